#pragma once
// The low-pass section window `TP`: designs a passive low-pass ladder of
// order 1 to 4 for the speaker's impedance and a cut frequency, simulates
// it with the option networks and measured speaker data, draws level and
// phase with its schematic, reads the chart out in the caption, and hands
// the section to the total crossover and to files. The computations live
// in lowpass_design.h and lowpass_response.h, the pieces the other
// sections share in section_*.h; this unit is split into the window
// (lowpass_window.cpp) and its chart, publishing and files (lowpass_window_files.cpp).

#include <array>
#include <string>
#include <vector>

#include "crossover/lowpass_design.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"
#include "crossover/section_window.h"
#include "frame/chart_frame.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class TTP : public platform::Form, public crossover::SectionControls {
public:
    TTP();

    // Design inputs.
    platform::Label* Label1;        ///< "Impedanz Z"
    platform::Edit* Edit1;          ///< Z, ohm
    platform::Button* Button2;      ///< "<": Z from the driver's nominal impedance
    platform::Label* Label2;        ///< "Trennfrequenz f"
    platform::Edit* Edit2;          ///< cut frequency f, Hz
    platform::UpDown* UpDown5;      ///< f up and down
    platform::ComboBox* ComboBox1;  ///< the 19 characteristics
    platform::Label* Label5;        ///< slope and quality of the recognised order
    // Parts.
    platform::Label* Label3;        ///< "L1 (mH)"
    platform::Edit* Edit3;          ///< L1, mH
    platform::UpDown* UpDown1;
    platform::Label* Label4;        ///< "C1 (uF)"
    platform::Edit* Edit4;          ///< C1, µF
    platform::UpDown* UpDown2;
    platform::Label* Label6;        ///< "L2 (mH)"
    platform::Edit* Edit5;          ///< L2, mH
    platform::UpDown* UpDown3;
    platform::Label* Label7;        ///< "C2 (uF)"
    platform::Edit* Edit6;          ///< C2, µF
    platform::UpDown* UpDown4;
    platform::Label* Label8;        ///< "RL1 (Ohm)"
    platform::Edit* Edit7;          ///< DC resistance of L1, ohm
    platform::Label* Label9;        ///< "RL2 (Ohm)"
    platform::Edit* Edit8;          ///< DC resistance of L2, ohm
    platform::Label* Label10;       ///< "Le (uH)"
    platform::Edit* Edit9;          ///< voice-coil inductance Le, µH
    platform::Button* Button5;      ///< "<": Z and Le from the driver
    platform::Label* Label16;       ///< resonance estimate of the plain network
    /// The window's frame: options, dialogs, chart redraw, files, print, help.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // The section (one window, never destroyed).
    crossover::LowPassDesign Design;
    int LowPassOrder = 0;
    bool ComponentsReady = true;     ///< false while CalcLowPassComponents runs
    bool FirstActivation = true;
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
    void Button2Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The section's routines.
    void CalcLowPassComponents();
    void ShowLowPassSlope();
    void SimulateLowPass();
    void DrawLowPassChart();
    void DrawLowPassSchematic();
    void UpdateLowPassOptions();
    void ImportSpeakerImpedance(int k);
    void ImportSpeakerResponse(int k);
    void ImportBoxSimulation(int n);
    void PublishLowPass();
    void WriteLowPassConfig(const std::string& fileName);
    void ReadLowPassConfig(const std::string& fileName);
    void WriteLowPassSimulationFile(const std::string& fileName);

    /// The plot of the window's surface.
    frame::ChartFrame chartFrame() const;
    /// The parts record of `CrossoverExchange`: order, L1, C1, L2, C2, Z, Le, RL1, RL2.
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
    /// Steps an edit with a stepper rule and writes the text.
    void stepPart(platform::Edit& edit, double (*rule)(double, platform::UpDownDirection),
                  platform::UpDownDirection direction, bool fixedThreeDecimals);
    void setDriverHints();
    void readSettingsSection();
    void writeSettingsSection();
};

extern TTP* TP;
