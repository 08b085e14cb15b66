#pragma once
// The measurement import window: a measured impedance or frequency
// response read from a measuring program's file, smoothed, named, given a
// reference level and a correction, exported into the shared measurement
// slots or a comparison slot, and any filled slot viewed, cut or stretched.
// The file formats, smoothing, slots and chart live beside it
// (measurement_file.h, measurement_smoothing.h, measurement_slots.h,
// measurement_chart.h); this unit is split into the window (measurement_window.cpp),
// its import (measurement_window_import.cpp) and its chart, read-out and limits
// (measurement_window_chart.cpp).

#include <string>
#include <vector>

#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "measurement/measurement_chart.h"
#include "measurement/measurement_file.h"
#include "measurement/measurement_slots.h"
#include "platform/form.h"
#include "platform/services.h"

class TMessenform : public platform::Form {
public:
    TMessenform();

    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< update data and chart
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< import a file
    platform::Button* Button2;             ///< "-": cancel button, Esc closes
    // The import.
    platform::Label* Label1;               ///< status of an import, hidden until the first
    platform::ListBox* ListBox1;           ///< information on the last import
    platform::CheckBox* CheckBox1;         ///< "antialiasing": import with interpolation
    platform::ScrollBar* ScrollBar3;       ///< divider d: every d-th data line is read
    platform::Label* Label2;               ///< the divider's text
    // What is shown.
    platform::GroupBox* GroupBox1;         ///< "display measurement"
    platform::RadioButton* RadioButton1;   ///< the imported curve
    platform::RadioButton* RadioButton2;   ///< frequency responses 1..3 (slots 4..6)
    platform::RadioButton* RadioButton3;
    platform::RadioButton* RadioButton4;
    platform::RadioButton* RadioButton5;   ///< impedances 1..3 (slots 1..3)
    platform::RadioButton* RadioButton6;
    platform::RadioButton* RadioButton7;
    platform::CheckBox* CheckBox3;         ///< full range 1 Hz .. 100 kHz
    platform::CheckBox* CheckBoxPhase;     ///< show and export the phase
    platform::CheckBox* CheckBox2;         ///< response relative to its offset
    platform::CheckBox* CheckBoxUpdate;    ///< hidden; the main window's delete buttons toggle it
    // Smoothing.
    platform::GroupBox* GroupBox3;         ///< level averaging
    platform::RadioButton* avgButton1;     ///< "without"
    platform::RadioButton* avgButton2;     ///< 1/n octave
    platform::ScrollBar* ScrollBar1;       ///< n of the level, positions 1..14
    platform::GroupBox* GroupBox4;         ///< phase averaging
    platform::RadioButton* avgZButton1;
    platform::RadioButton* avgZButton2;
    platform::ScrollBar* ScrollBar2;
    // Curve edits and export.
    platform::Edit* Edit2;                 ///< name of the curve shown
    platform::Label* Label3;               ///< "Offset:"
    platform::Edit* Edit1;                 ///< reference level of the curve shown, dB
    platform::Label* Label4;               ///< "adjustment"
    platform::Edit* Edit3;                 ///< correction of the imported response, dB
    platform::Label* Label5;               ///< "from/to (Hz)": the limits
    platform::Edit* Edit4;                 ///< lower frequency of the curve shown, Hz
    platform::Edit* Edit5;                 ///< upper frequency, Hz
    platform::Button* Button4;             ///< "!": apply Edit4 and Edit5 as limits
    platform::ComboBox* ComboBox1;         ///< export target: six measurement and six comparison slots
    /// The window's frame: paint basics, redraw, print, help.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // The imported curve (one import at a time).
    measurement::ImportedPoints FilePoints;   ///< `FileFrequency`, `FileLevel`, `FilePhase` and the counts
    GridArray RawLevel{};
    GridArray RawPhase{};
    measurement::WorkingCurve Working;        ///< `WorkingLevel`, `WorkingFirst`, ..., `ImportCorrection`
    std::string ImportFileName;
    std::string ImportedCurveName;            ///< the name an import gave the curve (its file's)
    std::string AveragingCaption;
    bool ExportInProgress = false;
    bool ImportAttempted = false;             ///< a file was read (the empty chart says what it found)
    double CurrentOffset = 0;
    // The chart of the last draw.
    measurement::MeasurementChart Plot;
    int PlotMarginLeft = 0;
    int PlotMarginRight = 0;
    int PlotMarginBottom = 0;
    int PlotFirstIndex = 0;
    int PlotLastIndex = 0;

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void CheckBoxUpdateClick(platform::Control& sender);
    void ScrollBar3Change(platform::Control& sender);
    void Edit1Change(platform::Control& sender);
    void Edit2Change(platform::Control& sender);
    void Edit3Change(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);

    void SetMeasurementCaptionsGerman();
    void SetMeasurementCaptionsEnglish();
    void SetCaptionsGerman() { SetMeasurementCaptionsGerman(); }
    void SetCaptionsEnglish() { SetMeasurementCaptionsEnglish(); }

    /// Every control in line with the current choice.
    void UpdateMeasurementWindow();
    /// The working curve from the raw one (copied or smoothed), then update and redraw.
    void RecomputeWorkingCurve();
    void ApplySlotEdits();
    void ShowSlotEdits();
    /// The number of the selected radio button, 1..7.
    int DisplayChoice() const;
    /// The import of the dialog's file in the format of its filter index.
    void ImportMeasurementFile(measurement::FileFormat format);
    void ImportRewText() { ImportMeasurementFile(measurement::FileFormat::Rew); }
    void ImportArtaText() { ImportMeasurementFile(measurement::FileFormat::Arta); }
    void ImportFrdFile() { ImportMeasurementFile(measurement::FileFormat::Frd); }
    void ImportZmaFile() { ImportMeasurementFile(measurement::FileFormat::Zma); }
    /// File statistics and the questions before the reading pass.
    void PrepareImport(const std::string& fileName);
    void RedrawMeasurementChart();
    void DrawMeasurementChart() { drawChart(false); }
    void DrawMeasurementChartFull() { drawChart(true); }

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The level edits' hints with their range.
    void applyRangeHints(bool english);
    /// The slot radio buttons by the names every measurement window uses.
    void applySlotNames(bool english);
    /// Repaints, then redraws the chart.
    void repaintWithChart();
    /// A radio button of the display group: update, repaint, redraw.
    void showChoice();
    void drawChart(bool full);
    /// The line of an empty chart, in the middle of the chart area.
    void drawEmptyChartReason(measurement::EmptyChart why, const frame::ChartMargins& margins);
    /// The chart's top edge: 10 pixels below the display group.
    int plotTop() const;
    /// The main window's panel shown or refreshed by its auto-panel box.
    void announcePanel(int panel);
    void exportToMeasurementSlot(int k);
    void exportToComparisonSlot(int n);
};

extern TMessenform* Messenform;
