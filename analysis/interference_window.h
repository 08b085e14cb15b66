#pragma once
// The interference window: how two loudspeakers playing the same tone add
// up over a 480 x 480 cm area in front of them. The inputs (speed of sound
// or air temperature, frequency or wavelength, phase, delay and level of
// each speaker, their distance and gaps), the coloured map with its legend
// and speaker markers, the level at one point and its frequency response,
// and the section [interferenz] of configuration files. The numbers live in
// interference_field.h; this unit is split into the window (interference_window.cpp) and
// its drawing and files (interference_window_map.cpp).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/interference_field.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class Tdezibelarea : public platform::Form {
public:
    Tdezibelarea();

    // Tool buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< recompute and redraw
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< reset to the start values
    platform::SpeedButton* SpeedButton6;   ///< save the configuration
    platform::SpeedButton* SpeedButton7;   ///< open a configuration
    platform::Button* Button1;             ///< "-": the cancel button, Esc closes
    // Presets.
    platform::GroupBox* GroupBox1;
    platform::CheckBox* CheckBox1;         ///< temperature mode
    platform::Label* Label1;               ///< "air temperature (°C)"; a click toggles CheckBox1
    platform::Edit* Edit1;                 ///< air temperature, deg C
    platform::Label* Label2;
    platform::Edit* Edit2;                 ///< speed of sound, m/s
    platform::RadioButton* RadioButton1;   ///< frequency mode
    platform::Edit* Edit3;                 ///< frequency, Hz
    platform::RadioButton* RadioButton2;   ///< wavelength mode
    platform::Edit* Edit4;                 ///< wavelength, cm
    platform::RadioButton* RadioButton3;   ///< period (always disabled)
    platform::Edit* Edit13;                ///< period, ms (display only)
    platform::Label* Label4;
    platform::Edit* Edit5;                 ///< phase shift 1L, degrees
    platform::UpDown* UpDown5;
    platform::Label* Label5;
    platform::Edit* Edit6;                 ///< phase shift 2R, degrees
    platform::UpDown* UpDown6;
    platform::Label* Label24;
    platform::Edit* Edit11;                ///< delay 1L, ms
    platform::UpDown* UpDown9;
    platform::Label* Label25;
    platform::Edit* Edit12;                ///< delay 2R, ms
    platform::UpDown* UpDown10;
    platform::Label* Label6;
    platform::Edit* Edit7;                 ///< level 1L, dB SPL at 1 m
    platform::UpDown* UpDown7;
    platform::Label* Label7;
    platform::Edit* Edit8;                 ///< level 2R, dB SPL at 1 m
    platform::UpDown* UpDown8;
    // Environment (stored only).
    platform::GroupBox* GroupBox2;
    platform::RadioButton* Radioenv1;      ///< free field
    platform::RadioButton* Radioenv2;      ///< with ground (disabled)
    platform::RadioButton* Radioenv3;      ///< with wall and ground (disabled)
    // Single value.
    platform::GroupBox* GroupBox3;
    platform::Label* Label12;
    platform::Edit* Edit9;                 ///< distance of the point to speaker 1, cm
    platform::Label* Label20;              ///< "cm"
    platform::Label* Label15;
    platform::Edit* Edit10;                ///< distance of the point to speaker 2, cm
    platform::Label* Label21;              ///< "cm"
    platform::Label* Label16;              ///< level at the point (bold)
    platform::Label* Label17;              ///< phase at the point
    platform::Label* Label18;              ///< speaker 1 alone at the point
    platform::Label* Label19;              ///< speaker 2 alone at the point
    platform::CheckBox* CheckBox3;         ///< show the frequency response at the point
    // Information.
    platform::GroupBox* GroupBox4;
    platform::Label* Label10;              ///< phase 1 in rad
    platform::Label* Label11;              ///< phase 2 in rad
    platform::Label* Label8;               ///< pressure 1
    platform::Label* Label9;               ///< pressure 2
    // Legend.
    platform::GroupBox* GroupBox5;
    platform::ComboBox* ComboBox1;         ///< palette list, entries 0..12
    std::array<platform::Gauge*, 25> Gauge{};    ///< Gauge1..Gauge24: colour k of the palette in use
    std::array<platform::Label*, 13> LabelL{};   ///< LabelL1..LabelL12: level of colours 2m-1, 2m
    // Map and markers.
    platform::PaintBox* PaintBox1;         ///< the map, 480 x 480 pixels, 1 pixel = 1 cm
    platform::Image* Image1;               ///< marker of speaker 1L
    platform::Image* Image2;               ///< marker of speaker 2R
    platform::Image* Image3;               ///< overlap warning
    // Geometry.
    platform::ScrollBar* ScrollBar2;       ///< D, distance between the speakers, 3..450 cm
    platform::Label* Label14;
    platform::ScrollBar* ScrollBar3;       ///< gap of speaker 1, 20..100 cm
    platform::Label* Label13;
    platform::CheckBox* CheckBox2;         ///< speaker 2 at the gap of speaker 1
    platform::ScrollBar* ScrollBar5;       ///< gap of speaker 2, 20..100 cm
    platform::Label* Label23;
    platform::ScrollBar* ScrollBar1;       ///< resolution position 0..6
    platform::Label* Label3;

    /// The window's frame: help, print, the file dialogs.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // The calculation variables, kept between calculations.
    double SoundSpeed = 343;         ///< m/s; -1 not a number
    float Frequency = 440;           ///< Hz; -1 not a number
    double Wavelength = 78;          ///< cm
    double Phase1 = 0;               ///< rad; -10 not a number
    double Phase2 = 0;
    double Spl1 = 90;                ///< dB at 1 m; -1 not a number
    double Spl2 = 90;
    double Pressure1 = 0;            ///< Pa
    double Pressure2 = 0;
    double Delay1 = 0;               ///< ms; -10000 not a number
    double Delay2 = 0;
    float SpeakerDistance = 100;     ///< cm
    float SourceX1 = 190, SourceY1 = -50, SourceX2 = 290, SourceY2 = -50;   ///< cm
    int PixelStep = 4;               ///< cm
    double ReferenceLevel = 0;       ///< dB: the louder entered level of the last valid map
    bool MapValid = false;
    bool CalcReady = false;
    analysis::InterferenceGrids Grids;
    // The single value and its response.
    bool SingleValueValid = false;
    double LoneLevel1 = 0;           ///< dB
    double LoneLevel2 = 0;
    std::vector<double> PositionResponse;   ///< dB per `FrequencyGrid` index
    bool ChartShown = false;
    // Palettes: row 0 in use, rows 1..13 the list entries 0..12.
    analysis::PaletteTable PaletteTable;
    analysis::Palette ActivePalette{};
    platform::Point LastMousePosition;

    // Handlers where the window departs from the frame's.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormHide(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void Edit1Change(platform::Control& sender);
    void RecalculateChange(platform::Control& sender);   ///< Edit2..Edit8, Edit11, Edit12, ScrollBar1..3Change
    void ScrollBar5Change(platform::Control& sender);
    void Edit9Change(platform::Control& sender);          ///< also Edit10Change
    void CheckBox1Click(platform::Control& sender);
    void Label1Click(platform::Control& sender);
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void CheckBox3Click(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void SpeedButton7Click(platform::Control& sender);
    void PaintBox1Paint(platform::Control& sender);
    void PaintBox1MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void PaintBox1Click(platform::Control& sender);
    void Image1MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void Image2MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    /// UpDown5..UpDown10: the field of the sender stepped by the table of the up-downs.
    void UpDownChangingEx(platform::Control& sender, bool& allow, int newValue, platform::UpDownDirection direction);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// The main calculation: reads every input, fills the grids, the derived
    /// fields and labels, the single value, and paints the map.
    void ComputeInterferenceField();
    /// The level at the point of Edit9, Edit10; ends with `ComputePositionResponse`.
    void ComputeSingleValue();
    void ComputePositionResponse();
    /// Colours 1..24 of the palette in use on the legend.
    void ApplyLegendColors();
    void SetLegendLabels();
    /// Repaints the map box.
    void PaintInterferenceMap();
    void PlaceSpeakerMarkers();
    void DrawPositionResponseChart();
    void WriteInterferenceConfig();
    void ReadInterferenceConfig();

    /// The inputs of the last calculation.
    analysis::FieldInputs fieldInputs() const;

private:
    void createControls();
    void createLegend();
    /// Steps 1..15 of `ComputeInterferenceField`.
    void calculateField();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The number edits' hints with their range.
    void applyRangeHints(bool english);
    /// [Info], [Options] and [CompareColor] as the showing reads them.
    void readShowSettings();
    void drawMarkerPictures();
    /// The palette list's entry as the palette in use, the legend recoloured.
    void usePaletteOfList();
    /// Makes the map's mapping of pixels to points for the read-out and the click.
    bool pointUnder(int x, int y, int& a, int& b) const;
    /// Repaints the window (the paint draws the map and the chart); nothing while a paint runs.
    void redraw();
    /// Without a valid point but with the chart wanted: why it is empty.
    void drawChartReasonIfWanted();
    /// Whether the window leaves room for the response chart.
    bool responseChartFits() const;
    /// The one line said instead of a response chart that does not fit.
    void drawTooSmallNote();
    /// The metre ticks along the map's top and left edges and the cross at the single value's point.
    void drawMapScale(platform::Canvas& c);
    /// Nesting depth of `ComputeInterferenceField` (a derived field's change starts a nested one).
    int calculating_ = 0;
    /// A repaint was asked for while a calculation ran; the outermost one does it.
    bool repaintWanted_ = false;
    /// The inputs and palette of the grids' last fill: the same again gives the same grids.
    bool filled_ = false;
    analysis::FieldInputs filledInputs_;
    analysis::Palette filledPalette_{};
    /// The inputs of the last position response: a nested calculation may
    /// have computed it from the same ones.
    struct ResponseInputs {
        analysis::FieldInputs field;
        double d1 = 0, d2 = 0, referenceLevel = 0;
        bool operator==(const ResponseInputs&) const = default;
    };
    std::optional<ResponseInputs> responseInputs_;
};

extern Tdezibelarea* dezibelarea;

/// The lowest level (dB) the read-outs show as a number; below it (an
/// exact cancellation reaches the sum's floor) they say "below".
inline constexpr double kLowestShownLevel = -100;
/// "< -100 dB" for a level below the scale, or with a reference level L0
/// the absolute level below it, "< L0 - 100 dB".
std::string belowScaleText(double referenceLevel);
