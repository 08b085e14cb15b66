#pragma once
// The RC filter designer: ten passive RC networks dimensioned from the
// values the user gives (the definition variant chooses which), simulated
// as frequency response, step responses and sine responses and drawn below
// the controls. The numbers are in rc_filter_calc.h, the charts in
// rc_filter_chart.h, the caption's read-out in rc_filter_readout.h; the
// window reads its edits, calls them and shows the results. Its section
// RCfilter is rc_filter_window_files.cpp, its simulation text file rc_filter_window_text.cpp,
// its export into the filter chain rc_filter_window_chain.cpp.

#include <array>
#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/unit_switch.h"
#include "frame/window_frame.h"
#include "platform/form.h"
#include "rcfilter/rc_filter_calc.h"
#include "rcfilter/rc_filter_chart.h"

/// The window's computation state in internal units (ohm, µF, Hz, ms, V).
/// A unit caption as the Windows version's files write it: micro as "u" ("uF", "us").
std::string rcFileUnit(std::string caption);

struct RcFilterState {
    int FilterType = rcf::RcLowPass;
    int DefinitionVariantIndex = 1;
    int CurrentSimulationKind = rcf::FrequencyResponse;
    rcf::Values values{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};   ///< R1 .. Tau3
    double InputPeak = 1, InputRms = 0.707;
    double SimulationFrequency = 1000;
    double TimePerDivision = 0.1;
    double EdgeTau = -1;
    double PassbandGain = 1;
    bool SimulationValid = false;
    bool EditsLive = true;
    GridArray RcLevel{}, RcPhase{};
    GridArray RiaaReference{};
    double MaxDelta = 0;
    rcf::EdgeCurve EdgeCurve;
    rcf::SineResult Sine;
    /// The response the frequency chart showed last, and the scales of the last chart.
    rcf::Shown Shown;
    rcf::ChartScales Scales;
    rcf::ChartGeometry Geometry;
};

class TRCForm : public platform::Form {
public:
    TRCForm();

    // The network type.
    platform::GroupBox* GroupBox2;            ///< "Typ"
    platform::RadioButton* RadioButtonTyp1;   ///< RC low pass
    platform::RadioButton* RadioButtonTyp2;   ///< RCR low pass
    platform::RadioButton* RadioButtonTyp3;   ///< RIAA standard
    platform::RadioButton* RadioButtonTyp4;   ///< RC high pass
    platform::RadioButton* RadioButtonTyp5;   ///< RCR high pass
    platform::RadioButton* RadioButtonTyp6;   ///< RIAA real
    platform::RadioButton* RadioButtonTyp7;   ///< CRRC band pass
    platform::RadioButton* RadioButtonTyp8;   ///< RC-RC low pass
    platform::RadioButton* RadioButtonTyp9;   ///< CR-CR high pass
    platform::RadioButton* RadioButtonTyp10;  ///< RCCR band pass
    std::array<platform::Image*, 10> Images{};   ///< Image1 .. Image10: the schematic of each type, one shown

    // The definition variant.
    platform::ScrollBar* ScrollBar1;          ///< which values are given, 1..5
    platform::Label* LabelVariante;           ///< "1st: def. R1, fc1"

    // The values; each with its caption label and its unit label.
    platform::Edit* EditR1;                   ///< R1, unit by LabelR1u
    platform::Edit* EditR2;                   ///< R2
    platform::Edit* EditR3;                   ///< R3, the load of the RIAA real network
    platform::Edit* EditC0;                   ///< C0, the coupling capacitor in front of R1
    platform::Edit* EditC1;                   ///< C1
    platform::Edit* EditC2;                   ///< C2
    platform::Edit* EditFC1;                  ///< fc1
    platform::Edit* EditFC2;                  ///< fc2
    platform::Edit* EditTau1;                 ///< tau1 = R1 C2
    platform::Edit* EditTau2;                 ///< tau2 = R2 C1
    platform::Edit* EditTau3;                 ///< tau3 = R2 C2, always in µs
    platform::Label *LabelR1, *LabelR2, *LabelR3, *LabelC1, *LabelC2, *Labelfc1, *LabelFC2, *LabelTau1, *LabelTau2,
        *LabelTau3;
    platform::Label *LabelR1u, *LabelR2u, *LabelR3u;       ///< "kOhm" / "Ohm"
    platform::Label *LabelC0u, *LabelC1u, *LabelC2u;       ///< "nF" / "uF"
    platform::Label *LabelFC1u, *LabelFC2u;                ///< "kHz" / "Hz"
    platform::Label *LabelTau1u, *LabelTau2u, *LabelTau3u; ///< "us" / "ms"; tau3 always "us"
    platform::CheckBox* CheckBoxC0;           ///< C0 in circuit

    // The input voltage.
    platform::Label* LabelUin;                ///< "Uinp"
    platform::Edit* Edit1;                    ///< peak input voltage
    platform::Label* LabelUinu;               ///< "mV" / "V"
    platform::Edit* Edit2;                    ///< RMS input voltage
    platform::Label* LabelUinRMSu;            ///< "mV" / "V"
    platform::CheckBox* CheckBoxURMS;         ///< the RMS value is the input

    // The simulation.
    platform::GroupBox* GroupBox1;            ///< "Simulation"
    platform::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7;                        ///< G(f), the four edges, SIN(phi), SIN(t)
    platform::Image *ImageTyp2, *ImageTyp3, *ImageTyp4, *ImageTyp5;   ///< the edges' pictures
    platform::CheckBox* CheckBox1;            ///< "°": the phase curve
    platform::ScrollBar* ScrollBar2;          ///< time range, 10^p s per division, -6..0
    platform::Label* Labeltimerange;          ///< "100 us/div"
    platform::Label* Label1;                  ///< "f="
    platform::Edit* EditSimuFreq;             ///< frequency of the sine simulations
    platform::Label* Label2;                  ///< "Hz" / "kHz"
    platform::Label* Label3;                  ///< the period "T=1.00 ms"

    // The RIAA reference and the filter chain.
    platform::CheckBox* CheckBoxRIAA;         ///< shows the RIAA reference curve
    platform::Label* LabelRIAAdelta;          ///< "max. delta = 0.35 dB" or the sine read-out
    platform::CheckBox* CheckBox2;            ///< the saved chain is the input
    platform::CheckBox* CheckBox3;            ///< shows the saved chain

    platform::SpeedButton* SpeedButton1;      ///< close
    platform::SpeedButton* SpeedButton2;      ///< update
    platform::SpeedButton* SpeedButton3;      ///< print
    platform::SpeedButton* SpeedButton4;      ///< help
    platform::SpeedButton* SpeedButton5;      ///< save configuration
    platform::SpeedButton* SpeedButton6;      ///< load configuration
    platform::SpeedButton* SpeedButton7;      ///< reset to the default values
    platform::SpeedButton* SpeedButton8;      ///< design tip
    platform::SpeedButton* SpeedButton9;      ///< export to the filter chain
    platform::Button* Button1;                ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};
    RcFilterState State;

    // Handlers where the window departs from the frame.
    void FormCreate();
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void CheckBoxURMSClick(platform::Control& sender);
    void CheckBoxC0Click(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton7Click(platform::Control& sender);
    void SpeedButton8Click(platform::Control& sender);
    void Label2DblClick(platform::Control& sender);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void SpeedButton9Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The routines of the design.
    void SetupRcFilterType();
    void ShowDefinitionVariant();
    void SetTypeDefaultValues();
    void EnableChainOptions();
    void RecalcRcFilter();
    void SimulateRcFilter();
    void UpdateTimeRange();
    void DrawRcChart();
    void SetRiaaStartValues();
    void CheckRiaaTimeConstants();
    void ApplyRcRcTip();
    void ApplyCrCrTip();

    // The export into the filter chain.
    /// A new chain or, with `CheckBox2` ticked, one more step of the current filter.
    void ExportRcFilterStep();
    /// The title of a step: the selected type's caption.
    std::string DescribeRcFilterType() const;
    /// The value line of a step: the type's edits as typed, each with its unit.
    std::string DescribeRcFilterValues() const;

    // The section RCfilter of a configuration file.
    void SaveRcConfig(platform::IniText& t);
    void LoadRcConfig(const platform::IniFile& ini);
    /// "The additional filter-steps ... cannot be restored" when the section says chain steps were used.
    void tellOfChainSteps(const platform::IniFile& ini);
    /// The simulation text file of the current kind; nothing but a message while the simulation is not valid.
    void WriteRcSimulationFile(const std::string& fileName, bool exportVariant);
    /// Its lines in the text or the export variant.
    std::vector<std::string> simulationTextLines(bool exportVariant) const;

    /// The type radio buttons, type 1 first.
    std::array<platform::RadioButton*, 10> typeButtons() const;
    /// The simulation kind radio buttons, kind 1 first.
    std::array<platform::RadioButton*, 7> kindButtons() const;

    /// A value's edit, caption label and unit label.
    struct ValueControls {
        platform::Edit* edit;
        platform::Control* caption;   ///< its caption label (C0: the check box)
        platform::Label* unit;
    };
    ValueControls controlsOf(rcf::Quantity q) const;

private:
    void createControls();
    void createValueFields();
    void createSimulationControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyTexts(bool english);
    /// A value edit's change: recalculates while the edits are live and it is given.
    void valueChanged(platform::Edit& edit);
    /// A unit label's double click: the other caption, then the recalculation while live.
    void toggleUnit(platform::Label& unit, platform::Edit& edit, const frame::UnitSwitch& units);
    void selectKind(int kind);
    /// The chain button: greyed with the reason while no frequency response is shown.
    void showExportButton();
    /// The value of a quantity's edit in internal units (-1 when no number).
    double readValue(rcf::Quantity q) const;
    /// Writes a computed value in the unit its label shows.
    void showValue(rcf::Quantity q, double value);
    void solveValues();
    void readInputVoltage();
    void readSimulationFrequency();
    rcf::Parts parts();
    void runFrequencyResponse();
    void runEdge();
    void runSine();
    /// Repaints (the paint draws the chart) and draws once more when the paint did not.
    void repaintChart();
    /// The bottom edge of the controls above the chart, plus 5 px.
    int controlsBottom() const;
};

extern TRCForm* RCForm;
