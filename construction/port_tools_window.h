#pragma once
// The port-tool window: four tools for the vents of a vented or band-pass
// box (minimum diameter, length transformation by end correction, length
// recalculation for another port, tube/tunnel conversion) and the
// integrated Helmholtz absorber. Its state is the text of its controls;
// it keeps no section anywhere. The numbers are in port_tools.h.

#include <optional>
#include <string>
#include <vector>

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class TRDurch : public platform::Form {
public:
    TRDurch();

    platform::Label* Labelname;          ///< the current driver
    platform::Label* LabelFit;           ///< red when the given port does not fit the open cuboid
    platform::Label* LabelType;          ///< caption of ScrollBar6, the tunnel shape
    // Tool 1: minimum port diameter.
    platform::GroupBox* GroupBox1;       ///< "minimaler Rohrdurchmesser"
    platform::Label* Label40;            ///< caption of Edit10; hint: the cone area
    platform::Edit* Edit10;              ///< cone diameter d, cm
    platform::Button* Button4;           ///< "<": the driver's diameter
    platform::Label* Label1;             ///< caption of Edit1
    platform::Edit* Edit1;               ///< linear excursion Xmax, mm (one way)
    platform::Button* Button5;           ///< "<": the driver's Xmax
    platform::Label* Label4;             ///< caption of Edit2
    platform::Edit* Edit2;               ///< tuning frequency fb, Hz
    platform::Label* Label21;            ///< caption of ScrollBar1
    platform::ScrollBar* ScrollBar1;     ///< number of ports, 1..8
    platform::Label* Label26;            ///< ScrollBar1's position
    platform::Label* Label38;            ///< caption of ScrollBar9
    platform::ScrollBar* ScrollBar9;     ///< number of drivers, 1..8
    platform::Label* Label39;            ///< ScrollBar9's position
    platform::Label* Label2;             ///< minimum diameter
    platform::Label* Label3;             ///< recommended diameter
    platform::Label* LabelVerdict;       ///< the given port of tool 3 against both: passes, marginal, too narrow
    platform::Label* Label5;             ///< displaced volume
    platform::Label* Label37;            ///< total stroke
    platform::Label* Label41;            ///< wavelength
    platform::Label* Label34;            ///< a third of the cone area (PA rule)
    platform::Label* Label6;             ///< "wenn Auslenkung unbekannt, gilt annähernd:"
    platform::Label* Label7;             ///< a fifth of the cone area
    platform::Label* Label8;             ///< a tenth of the cone area
    // Tool 2: length transformation.
    platform::GroupBox* GroupBox2;       ///< "Rohrlängentransformation"
    platform::Label* Label9;             ///< caption of Edit3
    platform::Edit* Edit3;               ///< nominal port length L, cm
    platform::Label* Label10;            ///< caption of Edit4
    platform::Edit* Edit4;               ///< inner port diameter d, cm
    platform::Label* Label11;            ///< caption of Edit12
    platform::Edit* Edit12;              ///< end-correction factor K
    platform::ComboBox* ComboBoxKWert;   ///< the predefined K factors
    platform::Label* Label12;            ///< caption of Label42
    platform::Label* Label42;            ///< the new length; a click copies it
    platform::SpeedButton* SpeedButton4; ///< the new length back to the volume correction
    // Tool 3: length recalculation.
    platform::GroupBox* GroupBox4;       ///< "Rohrlängen-Umrechnung"
    platform::Label* Label18;            ///< caption of VorgabeD
    platform::Edit* VorgabeD;            ///< given diameter d1, cm
    platform::Label* Label17;            ///< caption of VorgabeL
    platform::Edit* VorgabeL;            ///< given length L1, cm
    platform::Label* Pfeil;              ///< ">": what the given length means
    platform::Label* Label23;            ///< caption of ScrollBar2
    platform::ScrollBar* ScrollBar2;     ///< given port count P1, 1..8
    platform::Label* Label24;            ///< ScrollBar2's position
    platform::Label* Label19;            ///< caption of Edit8
    platform::Edit* Edit8;               ///< desired diameter d2, cm
    platform::Label* Label20;            ///< caption of Edit11
    platform::Label* Label16;            ///< the recalculation's cross-section caption; no edit of its own, so never shown
    platform::Edit* Edit11;              ///< the needed length L2, cm (read-only)
    platform::Label* Label30;            ///< caption of ScrollBar3
    platform::ScrollBar* ScrollBar3;     ///< desired port count P2, 1..8
    platform::Label* Label25;            ///< ScrollBar3's position
    platform::CheckBox* CheckBox1;       ///< with the air-column correction
    platform::ComboBox* ComboBox1;       ///< send a combination to the volume correction
    // Tool 4: tube/tunnel conversion.
    platform::GroupBox* GroupBox3;       ///< "Rohr-Tunnel-Umrechnung"
    platform::RadioButton* RadioButton1; ///< the tube is given
    platform::RadioButton* RadioButton2; ///< the tunnel is given
    platform::RadioButton* RadioButton3; ///< the cross-section is given
    platform::Label* Label13;            ///< caption of Edit5
    platform::Edit* Edit5;               ///< tube inner diameter D, cm
    platform::Label* Label22;            ///< caption of ScrollBar5
    platform::ScrollBar* ScrollBar5;     ///< number of tubes nR, 1..8
    platform::Label* Label29;            ///< ScrollBar5's position
    platform::Label* Label27;            ///< caption of ScrollBar4
    platform::ScrollBar* ScrollBar4;     ///< number of tunnels nU, 1..8
    platform::Label* Label28;            ///< ScrollBar4's position
    platform::Label* Labelwarn;          ///< "!!!": another tunnel count changes the tuning
    platform::ScrollBar* ScrollBar6;     ///< tunnel type 1 round, 2 triangular, 3 rectangular
    platform::Image* Image1;             ///< round tunnel
    platform::Image* Image2;             ///< triangular tunnel
    platform::Image* Image3;             ///< rectangular tunnel
    platform::Label* Label14;            ///< caption of Edit6
    platform::Edit* Edit6;               ///< tunnel width a, cm
    platform::Button* Button6;           ///< "<": the width from the cross-section
    platform::Label* Label15;            ///< caption of Edit7
    platform::Edit* Edit7;               ///< tunnel height b (type 1: its diameter), cm
    platform::Edit* Edit9;               ///< total cross-section A, cm²
    // The Helmholtz absorber.
    platform::GroupBox* GroupBox5;       ///< "Integrierter Helmholtz-Absorber (IHA)"
    platform::CheckBox* CheckBoxIHA1;    ///< ticked: L1 is given and f follows
    platform::Edit* EditIHAL1;           ///< inner box length L1, mm
    platform::Button* ButtonIHAL1;       ///< L1 from the open cuboid's longest inside (while L1 is the input)
    platform::RadioButton* RadioButtonIHAF;   ///< solve f
    platform::Edit* EditIHAF;            ///< tuning frequency f, Hz
    platform::RadioButton* RadioButtonIHAV1;  ///< solve V1
    platform::Edit* EditIHAV1;           ///< chamber volume V1, l
    platform::RadioButton* RadioButtonIAHLr;  ///< solve Lr
    platform::Edit* EditIHALr;           ///< hole length Lr (board thickness), mm
    platform::RadioButton* RadioButtonIHAdr;  ///< solve Dr
    platform::Edit* EditIHADR;           ///< hole diameter Dr, mm
    platform::Label* Label35;            ///< the hole's cross-section and square side
    platform::Label* Label36;            ///< the hole's volume; a double click copies it
    platform::Image* Image4;             ///< the absorber
    // Buttons.
    platform::SpeedButton* SpeedButton1; ///< close
    platform::SpeedButton* SpeedButton2; ///< print
    platform::SpeedButton* SpeedButton3; ///< help
    platform::Button* Button1;           ///< "-", cancel and default: Escape and Enter close
    /// The module window frame: print and help.
    frame::WindowFrame Frame;
    /// Edit10, Edit1, Edit2; Edit3, Edit4, Edit12 and Label42; VorgabeD, VorgabeL, Edit8.
    frame::Fields Inputs{*this};

    /// The last absorber solution: hole area (cm²), volume (l, -1 failed) and its text.
    long double AbsorberAr = 0;
    long double AbsorberVr = -1;
    std::string AbsorberVrText;

    // Handlers.
    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void ScrollBar9Change(platform::Control& sender);
    void Edit12Change(platform::Control& sender);
    void ComboBoxKWertChange(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void ScrollBar3Change(platform::Control& sender);
    void ScrollBar6Change(platform::Control& sender);
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void RadioButton3Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void PfeilClick(platform::Control& sender);
    void AbsorberEditChange(platform::Control& sender);
    void Label36DblClick(platform::Control& sender);
    void Label42Click(platform::Control& sender);
    void ButtonIHAL1Click(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);

    /// The window's captions; set by the minimum-diameter tool when it computes.
    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The tools.
    void CalcMinPortDiameter();
    void TransformPortLength();
    void RecalcPortLength();
    void ConvertTubeTunnel();
    void SolveAbsorber();
    void UpdateAbsorberInputs();
    void SolveAbsorberFrequency();
    void SolveAbsorberVolume();
    void SolveAbsorberTubeLength();
    void SolveAbsorberTubeDiameter();
    // The handlers the tools share, by their names (the edits of tools 1 to 3 run them through the fields).
    void Edit1Change(platform::Control&) { CalcMinPortDiameter(); }
    void Edit2Change(platform::Control&) { CalcMinPortDiameter(); }
    void Edit10Change(platform::Control&) { CalcMinPortDiameter(); }
    void Edit3Change(platform::Control&) { TransformPortLength(); }
    void Edit4Change(platform::Control&) { TransformPortLength(); }
    void VorgabeDChange(platform::Control&) { RecalcPortLength(); }
    void VorgabeLChange(platform::Control&) { RecalcPortLength(); }
    void Edit8Change(platform::Control&) { RecalcPortLength(); }
    void CheckBox1Click(platform::Control&) { RecalcPortLength(); }
    void Edit5Change(platform::Control&) { ConvertTubeTunnel(); }
    void Edit6Change(platform::Control&) { ConvertTubeTunnel(); }
    void Edit7Change(platform::Control&) { ConvertTubeTunnel(); }
    void Edit9Change(platform::Control&) { ConvertTubeTunnel(); }
    void ScrollBar4Change(platform::Control&) { ConvertTubeTunnel(); }
    void ScrollBar5Change(platform::Control&) { ConvertTubeTunnel(); }
    void CheckBoxIHA1Click(platform::Control&) { UpdateAbsorberInputs(); }
    void RadioButtonIHAFClick(platform::Control&) { UpdateAbsorberInputs(); }
    void RadioButtonIHAV1Click(platform::Control&) { UpdateAbsorberInputs(); }
    void RadioButtonIAHLrClick(platform::Control&) { UpdateAbsorberInputs(); }
    void RadioButtonIHAdrClick(platform::Control&) { UpdateAbsorberInputs(); }
    void EditIHAL1Change(platform::Control& sender) { AbsorberEditChange(sender); }
    void EditIHAFChange(platform::Control& sender) { AbsorberEditChange(sender); }
    void EditIHAV1Change(platform::Control& sender) { AbsorberEditChange(sender); }
    void EditIHALrChange(platform::Control& sender) { AbsorberEditChange(sender); }
    void EditIHADRChange(platform::Control& sender) { AbsorberEditChange(sender); }

private:
    void createControls();
    void createAbsorber();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyCaptions(bool english);
    /// Yellow for a port length outside half to five diameters (the ranges colour the rest).
    void colourLengthRatios();
    /// `LabelVerdict`: the given diameter d1 with its port count P1 against
    /// the minimum and recommended diameter for P1 ports; "?" while either is unknown.
    void showDiameterVerdict();
    void showLists();
    /// The driver's Xmax when its X parameter is one, in mm; none otherwise.
    bool driverXmax(std::string& value) const;
    /// The pair L1/f: the frequency, 0 when the given one is unusable.
    double absorberPairFrequency();
    void showAbsorberHole(bool valid, double Dr, double Lr);
    /// A solved absorber value into its edit, "?" and red when it is none or not above zero.
    std::optional<double> showSolved(platform::Edit& e, std::optional<double> v, int decimals);
};

extern TRDurch* RDurch;
