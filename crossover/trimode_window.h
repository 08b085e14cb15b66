#pragma once
// The trimode crossover window `TTri`: designs the coil and capacitors of a
// trimode car-audio network (two satellites and a bridged subwoofer on one
// stereo amplifier) from the impedances and the crossover frequency, shows
// the cut frequencies, Q and resonance the parts give, steps the parts
// through the E24 series and draws both responses or their sum. It stands
// alone: nothing passes to or from the other crossover windows. The
// computations live in trimode_design.h, the chart and picture in
// trimode_chart.h.

#include <initializer_list>
#include <string>
#include <vector>

#include "crossover/trimode_design.h"
#include "frame/chart_frame.h"
#include "frame/range_rules.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class TTri : public platform::Form {
public:
    TTri();

    // Inputs.
    platform::Label* Label1;        ///< "Subwoofer-Impedanz in Ohm"
    platform::Edit* Edit1;          ///< subwoofer impedance Zsub, ohm
    platform::Label* Label2;        ///< "Satelliten-Impedanz in Ohm"
    platform::Edit* Edit2;          ///< satellite impedance Zsat, ohm
    platform::Label* Label3;        ///< "Trennfrequenz fg in Hertz"
    platform::Edit* Edit3;          ///< crossover frequency fg, Hz
    platform::UpDown* UpDown1;      ///< fg up and down
    // Parts.
    platform::Label* Label7;        ///< "Tiefpass L (mH)"
    platform::Edit* Edit4;          ///< low-pass coil L, mH
    platform::UpDown* UpDown2;      ///< L through the E24 series
    platform::Label* Label6;        ///< "Tiefpass C1 (µF)"
    platform::Edit* Edit5;          ///< low-pass capacitor C1, µF
    platform::UpDown* UpDown3;      ///< C1 through the E24 series
    platform::Label* Label5;        ///< "Hochpass C2, C3 (µF)"
    platform::Edit* Edit6;          ///< high-pass capacitors C2 = C3, µF
    platform::UpDown* UpDown4;      ///< C2 through the E24 series
    // Results.
    platform::Label* Label4;        ///< the high pass's cut frequency
    platform::Label* Label8;        ///< the low pass's cut frequency, Q and resonance; the hint says why "-"
    // Chart mode and picture.
    platform::RadioButton* Buttonsingle;   ///< "einzeln": both responses
    platform::RadioButton* Buttonsumme;    ///< "Summe": their power sum
    platform::Image* Image1;               ///< the circuit
    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< update data and graphics
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::Button* Button1;             ///< "-", hidden cancel button: Esc closes
    /// The window's frame: options, chart redraw, settings section, print, help.
    frame::WindowFrame Frame;

    // The design (one window, never destroyed).
    double Zsub = 0;   ///< ohm, 0 for a field that is no number
    double Zsat = 0;   ///< ohm
    double fg = 0;     ///< Hz
    double L = 0;      ///< mH, parsed from its field
    double C1 = 0;     ///< µF
    double C2 = 0;     ///< µF

    // Handlers where the window departs from the frame's; the fields, the
    // chart mode and the arrows are wired by tables.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    /// Enter in a field recomputes and draws, as the update button.
    void EditKeyPress(platform::Control& sender, char& key);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The window's routines.
    void CalcTrimodeComponents();
    void ShowTrimodeCutoffs();
    void DrawTrimodeChart();

    /// The inputs and parts as last read from the fields.
    crossover::TrimodeInputs inputs() const { return {Zsub, Zsat, fg}; }
    crossover::TrimodeParts parts() const { return {L, C1, C2}; }
    /// The same, each value outside its field's range taken as 0 (no design, no result, no curve).
    crossover::TrimodeInputs validInputs() const;
    crossover::TrimodeParts validParts() const;
    /// "name: valid range" of the first of the fields `rows` (0..5 = Edit1..Edit6)
    /// whose value lies outside its range; empty when all lie inside.
    std::string invalidFieldReason(std::initializer_list<int> rows, bool english) const;
    /// The plot of the window's surface.
    frame::ChartFrame chartFrame() const;

private:
    /// A field with its value, its range and what it holds.
    struct InputRow {
        platform::Edit* edit;
        double value;
        const frame::RangeRule* rule;
        frame::Text name;
    };
    std::vector<InputRow> inputRows() const;
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyCaptions(bool english);
    /// Label4, Label8 and its hint from the current design, in the current language.
    void showCutoffTexts();
    /// After a change: repaint, and the chart when AutoFilterSim is on (or `always`).
    void redraw(bool always = false);
    void readSettingsSection();
    void writeSettingsSection();
};

extern TTri* Tri;
