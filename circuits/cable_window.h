#pragma once
// The cable window: four pages on one notebook. The loss of a speaker cable
// and the Qts rise of the current driver, the loss of a line of a chosen
// conductor material and temperature, the low-pass of a signal cable's
// capacitance, and conductor sizes between mm, mm², AWG, inch and kcmil.
// Nothing is saved; the numbers are in cable_math.h.

#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class Tcables : public platform::Form {
public:
    Tcables();

    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< print
    platform::SpeedButton* SpeedButton3;   ///< help
    platform::SpeedButton* SpeedButton4;   ///< reset the current page
    platform::Button* Button1;             ///< "-", cancel: Escape closes
    platform::Label* Label2;               ///< the copper resistivity all speaker-cable numbers use
    platform::PageControl* TabbedNotebook1;

    // Page 0: speaker cable.
    platform::Label* Label7;               ///< "DC-Widerstand Re (Ohm)"
    platform::Edit* Edit2;                 ///< Re of the speaker, ohm
    platform::Label* Label8;               ///< "Impedanz Z (Ohm)"
    platform::Edit* Edit3;                 ///< impedance Z of the speaker, ohm
    platform::Label* Label9;               ///< "Leistung P (Watt) an Z"
    platform::Edit* Edit4;                 ///< amplifier power at Z, W
    platform::Label* Label10;              ///< "einfache Kabellänge (m)"
    platform::Edit* Edit5;                 ///< cable length one way, m
    platform::Label* Label11;              ///< "Kabelquerschnitt (mm²)"
    platform::ComboBox* ComboBox1;         ///< cross-section, mm²
    platform::Label* Label17;              ///< "Anteil LS-Leistung:"
    platform::Gauge* Gauge1;               ///< share of the power at the speaker, per cent
    platform::Label* Label1;               ///< the driver the Qts rise refers to
    platform::Label* Label14;              ///< minimum and recommended cross-section
    platform::Label* Label15;              ///< Qts rise
    platform::Label* Label12;              ///< new amplifier power, voltage, current
    platform::Label* Label18;              ///< cable loss, series resistance, voltage drop
    platform::Label* Label13;              ///< power at the speaker
    platform::Label* Label16;              ///< level drop

    // Page 1: line loss.
    platform::Label* Label22;              ///< "Leitermaterial:"
    platform::ComboBox* ComboBox2;         ///< conductor material
    platform::Label* Label43;              ///< unit of the resistivity at 20 °C
    platform::Edit* LVREdit8;              ///< resistivity at 20 °C, ohm·mm²/m
    platform::Label* Label46;              ///< "Temperaturgradient:"
    platform::Edit* LVREdit9;              ///< temperature coefficient, %/K
    platform::Label* Label45;              ///< "%/K"
    platform::ScrollBar* ScrollBar3;       ///< conductor temperature, °C
    platform::Label* Label44;              ///< the temperature
    platform::RadioButton* LVRButton0;     ///< resistivity (never solved)
    platform::Edit* LVREdit0;              ///< resistivity the line is computed with, ohm·mm²/m
    platform::Label* Label35;              ///< its unit
    platform::Label* LabelSiemens;         ///< conductivity k
    platform::RadioButton* LVRButton1;     ///< solve for the cross-section
    platform::Edit* LVREdit1;              ///< cross-section, mm²
    platform::Label* Label36;              ///< "mm²"
    platform::RadioButton* LVRButton2;     ///< solve for the length
    platform::Edit* LVREdit2;              ///< single line length, in Label37's unit
    platform::Label* Label37;              ///< "m" or "mm"
    platform::CheckBox* CheckBox1;         ///< "x2": out and back
    platform::RadioButton* LVRButton7;     ///< solve for the resistance
    platform::Edit* LVREdit7;              ///< line resistance, in Label23's unit
    platform::Label* Label23;              ///< "Ohm" or "mOhm"
    platform::Label* Label4;               ///< resistance of the line
    platform::Label* Label20;              ///< total conductor length
    platform::Label* Label3;               ///< "Versorgungsspannung"
    platform::Edit* LVREdit6;              ///< supply voltage, V
    platform::Label* Label38;              ///< "V "
    platform::RadioButton* LVRButton3;     ///< current (always given)
    platform::Edit* LVREdit3;              ///< current, A
    platform::Label* Label39;              ///< "A  "
    platform::RadioButton* LVRButton4;     ///< voltage drop (always a result)
    platform::Edit* LVREdit4;              ///< voltage drop, in Label34's unit
    platform::Label* Label34;              ///< "V" or "mV"
    platform::RadioButton* LVRButton5;     ///< relative drop (always a result)
    platform::Edit* LVREdit5;              ///< relative voltage drop, per cent
    platform::Label* Label40;              ///< "% "
    platform::Label* Label21;              ///< power loss and supply power

    // Page 2: cable capacitance.
    platform::Label* Label5;               ///< "Benutzter Kabeltyp:"
    platform::ScrollBar* ScrollBar2;       ///< cable type 1 coaxial, 2 twin wire, 3 balanced shielded
    platform::Label* Label6;               ///< name of the cable type
    platform::RadioButton* CRButton1;      ///< solve for C_LL
    platform::Edit* CEdit1;                ///< capacitance between the conductors, pF/m
    platform::RadioButton* CRButton2;      ///< solve for C_LS
    platform::Edit* CEdit2;                ///< capacitance conductor to shield, pF/m
    platform::RadioButton* CRButton3;      ///< solve for the length
    platform::Edit* CEdit3;                ///< single cable length, m
    platform::RadioButton* CRButton4;      ///< solve for the source resistance
    platform::Edit* CEdit4;                ///< source resistance, ohm
    platform::RadioButton* CRButton5;      ///< solve for the cut-off frequency
    platform::Edit* CEdit5;                ///< upper cut-off frequency (-3 dB), kHz
    platform::Label* Label41;              ///< "@ -3dB (phi= -45°)"
    platform::Label* Label19;              ///< capacitance per metre and total
    platform::Label* Label42;              ///< phase at 20 kHz
    platform::Image* CapImage1;            ///< cross-section of a coaxial cable
    platform::Image* CapImage2;            ///< cross-section of a twin wire
    platform::Image* CapImage3;            ///< cross-section of a shielded pair
    platform::Button* Button4;             ///< "Cs Vorgabe" (not visible): the default capacitances

    // Page 3: conductor sizes.
    platform::GroupBox* GroupBox2;         ///< "Kabelquerschnitt-Umrechnung"
    platform::Edit* Edit6;                 ///< size of one conductor in the input unit
    platform::RadioButton* wire1;          ///< input in mm (diameter)
    platform::RadioButton* wire2;          ///< input in mm²
    platform::RadioButton* wire3;          ///< input in AWG
    platform::RadioButton* wire4;          ///< input in inch (diameter)
    platform::RadioButton* wire5;          ///< input in kcmil
    platform::Label* Label25;              ///< the other four units of one conductor
    platform::Label* Label26;
    platform::Label* Label27;
    platform::Label* Label28;
    platform::ScrollBar* ScrollBar1;       ///< conductors in parallel N, 1..10
    platform::Label* Label24;              ///< N + " x"
    platform::Label* Label29;              ///< N conductors as one: mm
    platform::Label* Label30;              ///< mm²
    platform::Label* Label31;              ///< AWG
    platform::Label* Label32;              ///< inch
    platform::Label* Label33;              ///< kcmil
    platform::Button* Button5;             ///< "<": the total cross-section to the line-loss page
    platform::Panel* Panel1;               ///< the strands
    platform::RadioButton* wire11;         ///< strand size in mm
    platform::RadioButton* wire12;         ///< mm²
    platform::RadioButton* wire13;         ///< AWG
    platform::RadioButton* wire14;         ///< inch
    platform::RadioButton* wire15;         ///< kcmil
    platform::RadioButton* wire16;         ///< cmil
    platform::Edit* Edit7;                 ///< strand size in the strand unit
    platform::CheckBox* CheckBoxnr;        ///< checked: the count from the size; else the size from the count
    platform::Edit* Edit8;                 ///< number of strands

    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void TabbedNotebook1Change(platform::Control& sender, int newIndex);
    void TabbedNotebook1Click(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    void LVREdit0Change(platform::Control& sender);
    void Label23DblClick(platform::Control& sender);
    void Label34DblClick(platform::Control& sender);
    void Label37DblClick(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void CheckBoxnrClick(platform::Control& sender);
    void Button5Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcSpeakerCableLoss();
    /// The chosen or typed cross-section in mm²; -1 for a text that is no number above 0.
    double typedSection() const;
    void CalcLineLoss();
    void ApplyConductorTemperature();
    void ShowCableType();
    void CalcCableCapacitance();
    void ConvertWireSize();
    /// Shows the window at its speaker-cable page (the several-speaker window's loss button).
    void showSpeakerCablePage();
    /// Shows the speaker-cable page computed for a load of `ohm` (the several-speakers window's total).
    void showSpeakerCablePage(double ohm);

private:
    void createControls();
    void createSpeakerCablePage(platform::Control* page);
    void createLineLossPage(platform::Control* page);
    void createCapacitancePage(platform::Control* page);
    void createWireSizePage(platform::Control* page);
    void drawCablePictures();
    void connectHandlers();
    void applyCaptions(bool english);
    /// The speaker-cable labels from the loss (zeros when there is none).
    void showSpeakerCableLoss(const frame::Values* values);
    /// The driver's Re and nominal impedance into Edit2 and Edit3.
    void takeDriverImpedances();
    /// Disables the edit of the checked solve button of page 1, enables the others.
    void applyLineSolveChoice();
    /// The ranges of the line-loss inputs in their hints, in the units shown.
    void applyLineHints(bool english);
    /// The index of the checked conductor unit (mm, mm², AWG, inch, kcmil) and strand unit (..., cmil).
    int conductorUnit() const;
    int strandUnit() const;
    /// The ranges of the conductor-size inputs in their hints, in the units chosen.
    void applyWireHints(bool english);
    platform::Edit* capacitanceEdit(int quantity) const;
    platform::RadioButton* capacitanceButton(int quantity) const;
};

extern Tcables* cables;
