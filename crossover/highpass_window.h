#pragma once
// The high-pass section window `THP`: designs the tweeter's passive
// high-pass ladder (series capacitors, shunt coils) of order 1 to 4 for the
// speaker's impedance and a cut frequency, simulates it with the option
// networks and measured speaker data, draws level and phase with its
// schematic, reads the chart out in the caption, and hands the section to
// the total crossover and to files. The computations live in
// highpass_design.h and highpass_response.h, the pieces the sections share
// in section_*.h; this unit is split into the window (highpass_window.cpp) and its
// chart, publishing and files (highpass_window_files.cpp).

#include <array>
#include <string>
#include <vector>

#include "crossover/highpass_design.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"
#include "crossover/section_window.h"
#include "frame/chart_frame.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class THP : public platform::Form, public crossover::SectionControls {
public:
    THP();

    // Design inputs.
    platform::Label* Label1;        ///< "Impedanz Z (Ohm)"
    platform::Edit* Edit1;          ///< Z, ohm
    platform::Button* Button2;      ///< "<": Z from the driver's nominal impedance
    platform::Label* Label2;        ///< "Trennfrequenz f"
    platform::Edit* Edit2;          ///< cut frequency f, Hz
    platform::UpDown* UpDown3;      ///< f up and down
    platform::Label* Label12;       ///< "Hz"
    platform::ComboBox* ComboBox1;  ///< the 19 characteristics
    platform::Label* Label13;       ///< slope and quality of the recognised order
    // Parts.
    platform::Label* Label3;        ///< "C1"
    platform::Edit* Edit3;          ///< C1, µF
    platform::UpDown* UpDown1;
    platform::Label* Label7;        ///< "µF"
    platform::Label* Label4;        ///< "L1"
    platform::Edit* Edit4;          ///< L1, mH
    platform::UpDown* UpDown2;
    platform::Label* Label8;        ///< "mH"
    platform::Label* Label5;        ///< "C2"
    platform::Edit* Edit5;          ///< C2, µF
    platform::UpDown* UpDown4;
    platform::Label* Label9;        ///< "µF"
    platform::Label* Label6;        ///< "L2"
    platform::Edit* Edit6;          ///< L2, mH
    platform::UpDown* UpDown5;
    platform::Label* Label10;       ///< "mH"
    platform::Edit* Edit7;          ///< DC resistance of L1, ohm
    platform::Label* Label14;       ///< "Ohm"
    platform::Edit* Edit8;          ///< DC resistance of L2, ohm
    platform::Label* Label15;       ///< "Ohm"
    platform::Label* Label11;       ///< "Le (uH)"
    platform::Edit* Edit9;          ///< voice-coil inductance Le, µH
    platform::Button* Button3;      ///< "<": Z and Le from the driver
    platform::Label* Label16;       ///< resonance estimate of the plain network
    /// The window's frame: options, dialogs, chart redraw, files, print, help.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // The section (one window, never destroyed).
    crossover::HighPassDesign Design;
    int HighPassOrder = 0;
    bool HighPassPartsBusy = false;   ///< false while CalcHighPassComponents writes the parts
    bool HighPassFirstActivation = true;
    int HighPassCutMarker = 0;        ///< the -3 dB marker of the last chart (Hz), 0 none
    crossover::SectionCurves Curves;         ///< imported speaker impedance and response
    crossover::SectionResponse Response;     ///< the last simulation
    crossover::ResonanceEstimate Estimate;
    /// The shared controls' handlers and the steps of the section flows.
    crossover::SectionWindow Section;

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void ComboBox3Change(platform::Control& sender);
    /// The hidden export list: publish, or the text file "highpassfilter".
    void ComboBox2Change(platform::Control& sender);
    void Button2Click(platform::Control& sender);
    void Button3Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The section's routines.
    void CalcHighPassComponents();
    void ShowHighPassSlope();
    void SimulateHighPass();
    void DrawHighPassChart();
    void DrawHighPassSchematic();
    void UpdateHighPassOptions();
    void ImportHighPassSpeakerImpedance(int k);
    void ImportHighPassSpeakerResponse(int k);
    void ImportHighPassBoxSimulation(int n);
    void PublishHighPass();
    void WriteHighPassConfig(const std::string& fileName);
    void ReadHighPassConfig(const std::string& fileName);
    void WriteHighPassSimulationFile(const std::string& fileName);

    /// The plot of the window's surface.
    frame::ChartFrame chartFrame() const;
    /// The parts record of `CrossoverExchange`: order, C1, L1, C2, L2, Z, Le, L1R, L2R.
    std::array<double, 12> partsRecord() const;

private:
    void createControls();
    void connectHandlers();
    /// The edits' keys of the configuration section, in the file's order.
    std::array<frame::KeyRow, 9> configKeys();
    std::vector<frame::WindowText> captionTable();
    /// The design and part edits' hints with their range.
    void applyRangeHints(bool english);
    void applyListTexts(bool english);

    /// After a part change: simulate and draw when AutoFilterSim is on and the parts are ready.
    void partChanged();
    /// The value of a part edit: its number, -1 for text that is none.
    static double editValue(const platform::Edit& edit);
    void setDriverHints();
    void readSettingsSection();
    void writeSettingsSection();
};

extern THP* HP;
