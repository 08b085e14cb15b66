#pragma once
// The impedance-correction window: the driver's values (Re, P, Le at its
// frequency, fr and the peak Zmax) propose an RC member R2-C2 against the
// inductance's rise and a series resonant member R1-L-C1 against the
// resonance peak; the parts as entered are rated and simulated over the
// frequency grid, alone or across a measured driver impedance, charted
// with the schematic beside, exported into the crossover sections, saved
// as section [Imp] and written as a simulation text file. The numbers are
// in impedance_correction.h, the exports in correction_exports.h.

#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "networks/correction_drawing.h"
#include "networks/impedance_correction.h"
#include "platform/form.h"

class TImp : public platform::Form {
public:
    TImp();

    // The driver.
    platform::Label* Label1;              ///< "DC-Widerstand Re"
    platform::Edit* Edit1;                ///< DC resistance Re, ohm
    platform::Button* Button8;            ///< "<": the current driver's Re
    platform::Label* Label7;              ///< "Ohm (Z= 8 Ohm)": Re's unit and the nominal impedance
    platform::Label* Label2;              ///< "max. Leistung P"
    platform::Edit* Edit2;                ///< amplifier power P, W
    platform::Button* Button6;            ///< "< ": the current driver's RMS power
    platform::Label* Label8;              ///< "Watt (8 Ohm)"
    platform::Label* Label3;              ///< "Schwingspulenind. Le"
    platform::Edit* Edit3;                ///< voice-coil inductance Le, µH
    platform::Button* Button7;            ///< "<": the current driver's Le
    platform::Label* Label9;              ///< "µH bei"
    platform::Edit* Edit11;               ///< the frequency of Le, kHz
    platform::Label* Label10;             ///< "kHz"
    platform::Label* Label4;              ///< "Frequenz der Überhöhung"
    platform::Edit* Edit4;                ///< resonance frequency fr, Hz
    platform::Label* Label11;             ///< "Hz"
    platform::Label* Label5;              ///< "Überhöhung bei Resonanz"
    platform::Edit* Edit5;                ///< impedance peak Zmax at fr, ohm
    platform::Label* Label12;             ///< "Ohm"
    platform::Label* Label19;             ///< "Schwingspulenind. Le": a second Le, not used, hidden
    platform::Edit* Edit12;               ///< second Le, µH: disabled, unread
    platform::Edit* Edit13;               ///< its frequency, kHz: disabled, unread

    // The parts.
    platform::Label* Label6;              ///< "Spule L (mH)": a click proposes the parts again
    platform::Edit* Edit6;                ///< coil L of the resonant member, mH
    platform::UpDown* UpDown1;            ///< steps L through E24
    platform::Button* Button5;            ///< "&?": proposes L from the driver's Qes
    platform::Label* Label16;             ///< "R1 (Ohm)"
    platform::Edit* Edit7;                ///< R1, ohm
    platform::UpDown* UpDown2;
    platform::Label* Label13;             ///< power rating of R1: "/ 16,7 W" or "R1 ?"
    platform::Label* Label17;             ///< "C1 (µF)"
    platform::Edit* Edit8;                ///< C1, µF
    platform::UpDown* UpDown3;
    platform::Label* Label18;             ///< "R2 (Ohm)"
    platform::Edit* Edit9;                ///< R2, ohm
    platform::UpDown* UpDown4;
    platform::Label* Label15;             ///< power rating of R2
    platform::Label* Label20;             ///< "C2 (µF)"
    platform::Edit* Edit10;               ///< C2, µF
    platform::UpDown* UpDown5;
    platform::Label* Label14;             ///< minimum voltage rating of the capacitors

    // The simulation.
    platform::GroupBox* GroupBox1;        ///< "Simulation"
    platform::RadioButton* RadioButton1;  ///< both members
    platform::RadioButton* RadioButton2;  ///< the resonant member only
    platform::RadioButton* RadioButton3;  ///< the RC member only
    platform::CheckBox* CheckBox1;        ///< across the measured driver impedance; enabled while one is loaded
    platform::ComboBox* ComboBox1;        ///< values from, or simulation with, impedance slot 1..3
    platform::CheckBox* CheckBox2;        ///< "°": the phase on the chart
    platform::ComboBox* ComboBox2;        ///< export to LP, BP, HP, EQ
    platform::PaintBox* PaintBox1;        ///< the schematic of the chosen members (hidden at first)
    platform::Image* Image1;              ///< the picture of both members across the driver

    platform::SpeedButton* SpeedButton1;  ///< close
    platform::SpeedButton* SpeedButton2;  ///< update data and graphics
    platform::SpeedButton* SpeedButton3;  ///< print
    platform::SpeedButton* SpeedButton4;  ///< help
    platform::SpeedButton* SpeedButton5;  ///< save or export
    platform::SpeedButton* SpeedButton6;  ///< open
    platform::SpeedButton* SpeedButton7;  ///< the driver's data-sheet or maker link
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void ComboBox1Change(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    void GroupBox1Click(platform::Control& sender);
    void Image1Click(platform::Control& sender);
    void PaintBox1Click(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcImpedanceCorrection();
    void CalcCorrectionPower();
    void SimulateImpedanceCorrection();
    void DrawImpedanceChart();
    void DrawCorrectionSchematic();
    void ProposeCorrectionCoil();
    void ExportCorrectionToFilter(int target);
    void FitSpeakerFromImpedance(int slot);
    void SimulateWithMeasuredImpedance(int slot);
    void WriteCorrectionConfig(const std::string& fileName);
    void ReadCorrectionConfig(const std::string& fileName);
    void WriteCorrectionSimulationFile(const std::string& fileName);

    /// The last simulation (`CorrectionCurves`) and the measured driver impedance.
    const impcorr::Curves& curves() const { return curves_; }
    const impcorr::SpeakerImpedance& speaker() const { return speaker_; }
    /// The members the radio buttons choose.
    impcorr::Members members() const;

private:
    /// The groups of `Inputs`.
    enum Group : std::size_t { kDriver, kLeFrequency, kParts };

    void createControls();
    void createPartRows();
    void createSimulationControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyCaptions(bool english);
    void showDriverHints();
    void showCaption();
    void showListTexts(bool english);   ///< the import and export lists
    /// Zmax above Re while both are valid; else the one typed last is red with the rule in its hint.
    bool peakAboveRe();
    /// A part edit's change: its rating, then the simulation.
    void partChanged();
    /// An up-down's step of its part edit.
    void stepPart(platform::Edit& edit, platform::UpDownDirection direction, double lower, bool lowerIncluded,
                  double upper);
    /// The chart's place on the window, from the [Options] margins.
    impcorr::ChartGeometry chartGeometry() const;
    /// Why the chart is empty while the automatic simulation is off.
    void drawChartOffReason();
    /// The caption with the driver, and the read-out part after it.
    std::string captionText(const std::string& readout) const;

    impcorr::DesignInputs in_;    ///< the inputs as last read
    double leFrequency_ = 0;      ///< kHz
    impcorr::Design design_;
    impcorr::Parts parts_;        ///< the parts as last read
    impcorr::Curves curves_;
    impcorr::SpeakerImpedance speaker_;
};

extern TImp* Imp;
