#pragma once
// The band-pass section window `TBP`: designs the midrange's passive branch
// between a lower and an upper cut frequency (a series circuit, three
// fourth-order circuits of the same four parts, or a sixth-order network),
// simulates it with the option networks and measured speaker data, draws
// level and phase with both -3 dB markers and its schematic, reads the
// chart out in the caption, and hands the section to the total crossover
// and to files. The computations live in bandpass_design.h,
// bandpass_response.h and bandpass_chart.h; this unit is split into the
// window (bandpass_window.cpp) and its chart, publishing and files (bandpass_window_files.cpp).

#include <array>
#include <string>
#include <vector>

#include "crossover/bandpass_chart.h"
#include "crossover/bandpass_design.h"
#include "crossover/bandpass_response.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"
#include "crossover/section_window.h"
#include "frame/chart_frame.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class TBP : public platform::Form, public crossover::SectionControls {
public:
    TBP();

    // Design inputs.
    platform::Label* Label1;        ///< "Impedanz  Z (Ohm)"
    platform::Edit* Edit1;          ///< Z, ohm
    platform::Button* Button2;      ///< "<": Z from the driver's nominal impedance
    platform::Label* Label2;        ///< "untere Frequenz fgu"
    platform::Edit* Edit2;          ///< fu, Hz
    platform::UpDown* UpDown2;
    platform::Label* Label3;        ///< "obere Frequenz fgo"
    platform::Edit* Edit3;          ///< fo, Hz
    platform::UpDown* UpDown3;
    platform::ComboBox* ComboBox1;  ///< the seven characteristics
    platform::Label* Label7;        ///< "Le (µH) :"
    platform::Edit* Edit8;          ///< Le, µH
    platform::Button* Button5;      ///< "<": Le from the driver
    // Parts with their steppers and coil resistances.
    platform::Edit* Edit4;          ///< L1, mH
    platform::UpDown* UpDown1;
    platform::Edit* Edit9;          ///< resistance of L1, ohm
    platform::Edit* Edit5;          ///< C1, µF
    platform::UpDown* UpDown4;
    platform::Edit* Edit6;          ///< L2, mH
    platform::UpDown* UpDown5;
    platform::Edit* Edit10;         ///< resistance of L2, ohm
    platform::Edit* Edit7;          ///< C2, µF
    platform::UpDown* UpDown6;
    platform::Edit* Edit11;         ///< L3, mH
    platform::UpDown* UpDown7;
    platform::Edit* Edit12;         ///< resistance of L3, ohm
    platform::Edit* Edit13;         ///< C3, µF
    platform::UpDown* UpDown8;
    std::vector<platform::Label*> PartLabels;   ///< names and units beside the parts
    platform::Label* Label17;       ///< the quality line
    platform::Label* Label24;       ///< the estimate from the simulation
    // Fourth-order circuit.
    platform::GroupBox* GroupBox2;  ///< "BP 4.Ordnung"
    platform::RadioButton* RadioButton1;   ///< SK
    platform::RadioButton* RadioButton2;   ///< TPHP
    platform::RadioButton* RadioButton3;   ///< HPTP
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // The section (one window, never destroyed).
    crossover::BandPassDesign Design;
    int BandPassOrder = 0;
    bool BandPassPartsBusy = false;   ///< false while CalcBandPassComponents writes the parts
    bool BandPassFirstActivation = true;
    crossover::BandPassMarkers Markers;     ///< the -3 dB markers of the last chart
    crossover::SectionCurves Curves;
    crossover::SectionResponse Response;    ///< the last simulation; Level[0] = order code
    crossover::BandPassEstimate Estimate;
    /// The shared controls' handlers and the steps of the section flows.
    crossover::SectionWindow Section;

    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void DesignChange(platform::Control& sender);   ///< Edit1..Edit3, ComboBox1
    void PartChange(platform::Control& sender);     ///< Edit4..Edit7, Edit9..Edit13, Edit8
    void OptionClick(platform::Control& sender);    ///< CheckBox1..CheckBox5
    void RadioButtonClick(platform::Control& sender);
    // Each control's own handler, wired to it; the grouped handlers above do the work.
    void Edit1Change(platform::Control& sender) { DesignChange(sender); }
    void Edit2Change(platform::Control& sender) { DesignChange(sender); }
    void Edit3Change(platform::Control& sender) { DesignChange(sender); }
    void ComboBox1Change(platform::Control& sender) { DesignChange(sender); }
    void Edit4Change(platform::Control& sender) { PartChange(sender); }
    void Edit5Change(platform::Control& sender) { PartChange(sender); }
    void Edit6Change(platform::Control& sender) { PartChange(sender); }
    void Edit7Change(platform::Control& sender) { PartChange(sender); }
    void Edit8Change(platform::Control& sender) { PartChange(sender); }
    void Edit9Change(platform::Control& sender) { PartChange(sender); }
    void Edit10Change(platform::Control& sender) { PartChange(sender); }
    void Edit11Change(platform::Control& sender) { PartChange(sender); }
    void Edit12Change(platform::Control& sender) { PartChange(sender); }
    void Edit13Change(platform::Control& sender) { PartChange(sender); }
    void CheckBox1Click(platform::Control& sender) { OptionClick(sender); }
    void CheckBox2Click(platform::Control& sender) { OptionClick(sender); }
    void CheckBox3Click(platform::Control& sender) { OptionClick(sender); }
    void CheckBox4Click(platform::Control& sender) { OptionClick(sender); }
    void CheckBox5Click(platform::Control& sender) { OptionClick(sender); }
    void RadioButton1Click(platform::Control& sender) { RadioButtonClick(sender); }
    void RadioButton2Click(platform::Control& sender) { RadioButtonClick(sender); }
    void RadioButton3Click(platform::Control& sender) { RadioButtonClick(sender); }
    void ComboBox3Change(platform::Control& sender);
    /// The hidden export list: publish, or the text file; the options are not exported.
    void ComboBox2Change(platform::Control& sender);
    void Button2Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcBandPassComponents();
    void ShowBandPassSlope();
    void SimulateBandPass();
    void DrawBandPassChart();
    void DrawBandPassSchematic();
    void UpdateBandPassOptions();
    void PublishBandPass();
    void WriteBandPassConfig(const std::string& fileName);
    void ReadBandPassConfig(const std::string& fileName);
    void WriteBandPassSimulationFile(const std::string& fileName);

    frame::ChartFrame chartFrame() const;
    /// The parts record: order, L1, C1, L2, C2, Z, L3, C3, Le, L1R, L2R, L3R.
    std::array<double, 12> partsRecord() const;

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The design and part edits' hints with their range.
    void applyRangeHints(bool english);
    void applyListTexts(bool english);
    crossover::BandPassCircuit circuit() const;
    void partChanged();
    /// Runs the simulation when the last one is not of the parts displayed.
    void simulateDisplayed();
    void stepPart(platform::Edit& edit, platform::UpDownDirection d);
    void setDriverHints();
    /// The stored design inputs of [Bandpass]; `readStoredParts` after the part calculation.
    void readSettingsSection();
    /// The stored L1, C1, L2 and C2 of [Bandpass], each within its limit.
    void readStoredParts();
    void writeSettingsSection();
};

extern TBP* BP;
