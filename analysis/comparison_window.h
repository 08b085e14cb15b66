#pragma once
// The comparison window: up to six stored box simulations (or measured
// responses) over each other on one chart of level over a logarithmic
// frequency axis, in relative or absolute dB, at each slot's amplifier
// power, with the filter chain's level on top and a legend of the boxes;
// any slot can also be filled from a configuration or simulation text file.
// The numbers live in compare_chart.h and the file parsing in
// compare_import.h; this unit is split into the window (comparison_window.cpp) and
// its chart, legend and imports (comparison_window_chart.cpp).

#include <array>
#include <vector>

#include "analysis/compare_import.h"
#include "core/shared_records.h"
#include "frame/chart_frame.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

/// The colour set of [CompareColor], read each time the window is shown.
struct CompareColours {
    bool background = false;            ///< black window with white texts
    bool pengrid = false;               ///< grid pen 2 pixels wide
    int gridGrey = 0;                   ///< RGBgrid: grey level of frame, grid and numbers, 0..255
    std::array<bool, 7> pen{};          ///< slot k drawn 2 pixels wide and named in bold (1..6)
    std::array<platform::Color, 7> slot{};   ///< colour of slot k (1..6)
};

/// The state at the last mouse-button press: where, and the four bars' positions.
struct CompareDragAnchor {
    int x = 0;
    int y = 0;
    int fMin = 20;
    int fWidth = 380;
    int dbMax = 12;
    int dbRange = 30;
};

class TResultCompare : public platform::Form {
public:
    TResultCompare();

    // The row of buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< update: tick the used slots and redraw
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< reset the ranges in view
    platform::ComboBox* ComboBox1;         ///< import a file into slot "#1" .. "#6"
    platform::Button* Button1;             ///< "-": the cancel button, Esc closes
    // Slots: shown, filter-chain overlay, amplifier power.
    std::array<platform::CheckBox*, 7> SlotBox{};        ///< slot k's box (CheckBox1..4, CheckBox8, CheckBox9)
    platform::CheckBox* CheckBox1;
    platform::CheckBox* CheckBox2;
    platform::CheckBox* CheckBox3;
    platform::CheckBox* CheckBox4;
    platform::CheckBox* CheckBox8;
    platform::CheckBox* CheckBox9;
    std::array<platform::CheckBox*, 7> CheckBoxRCFilter{};   ///< 1..6: the filter chain's level over slot k
    platform::CheckBox* CheckBoxRCFilterAll;                  ///< "<RC-Filter": all six overlay boxes
    std::array<platform::Edit*, 7> PowerEdit{};              ///< Edit1 .. Edit6: amplifier power of slot k, W
    platform::Button* RMSButton;           ///< "<": each ticked slot's maximum power
    platform::Button* RMSButton1W;         ///< "1": 1 W for each ticked slot
    platform::Button* Button6;             ///< "^": the smallest maximum power for every ticked slot
    platform::Label* LabelMaxRCWarn;       ///< "!!!": the filter chain rises above 0 dB
    // What the chart shows.
    platform::CheckBox* CheckBox5;         ///< "abs": absolute levels
    platform::CheckBox* CheckBox6;         ///< "Legende": the legend box
    platform::CheckBox* CheckBox7;         ///< "Power": per-slot amplifier power
    platform::ScrollBar* BarFMin;          ///< lowest frequency, 10..100 Hz
    platform::ScrollBar* BarFBreite;       ///< frequency span, 30..900 Hz
    platform::ScrollBar* BarDBMax;         ///< level at the top edge, -40..30 dB (hidden)
    platform::ScrollBar* BarDBBreite;      ///< level span, 6..60 dB (hidden)
    platform::Label* Label1;               ///< range caption
    platform::Label* LabelBarFMin;         ///< "f" beside BarFMin
    platform::Label* LabelBarFBreite;      ///< "Bereich" beside BarFBreite
    /// The window's frame: help, print, the open dialog, the paint scope.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // Chart state of the last drawing (the cursor read-out reads it).
    int ChartMarginLeft = 15;
    int ChartMarginRight = 15;
    int ChartMarginBottom = 45;
    int ChartFMin = 20;            ///< Hz
    int ChartDbTop = 12;           ///< dB
    long double PixelsPerDecade = 0;
    long double PixelsPerDb = 0;
    int VisibleCount = 0;
    std::array<resultvalues, 7> VisibleSlots{};   ///< 1..VisibleCount: copies with SlotNumber set
    int UsedSlotCount = 0;
    CompareColours Colours;
    CompareDragAnchor DragAnchor;

    // Handlers where the window departs from the frame's; the bars, slots,
    // power edits, overlays and the legend box redraw.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormMouseDown(platform::Control& sender, platform::MouseButton button, platform::ShiftState shift, int x,
                       int y);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void FormMouseWheelDown(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void FormMouseWheelUp(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void CheckBox5Click(platform::Control& sender);
    void CheckBox7Click(platform::Control& sender);
    void RMSButtonClick(platform::Control& sender);
    void RMSButton1WClick(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void CheckBoxRCFilterAllClick(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// Draws the whole chart onto the window's canvas and keeps the
    /// filter-chain boxes, the warning, the power edits and the range caption in step.
    void DrawComparison();
    /// `UsedSlotCount` and the underlining of the used slots' boxes.
    void MarkUsedSlots();
    /// Imports the file of `OpenDialog1` into slot k (1..6; another k writes no slot).
    void ImportSimulationConfig(int k);
    /// The text-file part of the import.
    void ImportSimulationText(int k);

    /// Where the chart of the last drawing lies and its axes.
    frame::ChartFrame chartFrame() const;
    /// Top of the chart: the larger of 37 and 10 below the power edits.
    int chartTop() const;

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The power edits' hints with their range.
    void applyPowerHints(bool english);
    /// [Info], [Options] and [CompareColor] as the showing reads them.
    void readShowSettings();
    void applyColours();
    /// Ticks exactly the used slots.
    void tickUsedSlots();
    /// Repaints the window, which draws the chart; nothing while a paint or an update runs.
    void redraw();
    void drawLegend(const frame::ChartFrame& chart);
    /// A swatch of each slot's colour beside its box.
    void drawSlotSwatches();
    /// Ticks the slots that became used since the window last looked.
    void tickNewSlots();
    std::array<bool, 7> seenUsed_{};
    /// Stores an import's outcome, ticks the slot and tells the user.
    void finishImport(int k, const analysis::ImportResult& result, bool textFile);
    int updating_ = 0;
};

extern TResultCompare* ResultCompare;
