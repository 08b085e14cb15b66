#pragma once
// The valve window: the tube equation S · Ri · D = 100 with any one of S,
// Ri and D as the result and D or the voltage gain µ as the input, and a
// common-cathode stage with its anode voltage, the power in the anode
// resistor, the grid bias and the lower cut-off. The numbers are in
// tube_calc.h.

#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class Troehren : public platform::Form {
public:
    Troehren();

    // The tube equation.
    platform::GroupBox* GroupBox1;        ///< "Röhrengleichung"
    platform::RadioButton* RadioButton1;  ///< S is the result
    platform::RadioButton* RadioButton2;  ///< Ri is the result
    platform::RadioButton* RadioButton3;  ///< D is the result
    platform::Edit* Edit1;                ///< transconductance S, mA/V
    platform::ComboBox* ComboBox1;        ///< valve presets that fill Edit1
    platform::Edit* Edit2;                ///< internal resistance Ri, kOhm
    platform::Edit* Edit3;                ///< inverse amplification factor D, %
    platform::CheckBox* CheckBox1;        ///< with S or Ri as the result: D is the input (else µ)
    platform::Edit* Edit4;                ///< voltage gain µ
    platform::Label *Label1, *Label2, *Label3;   ///< units "mA/V", "kOhm", "% "
    platform::Label* Label4;              ///< µ in dB: "x = ... dB", or "x"

    // The stage.
    platform::GroupBox* GroupBox2;        ///< "Röhrenschaltung": circuit and schematic
    platform::RadioButton *RadioButton4, *RadioButton5, *RadioButton6;   ///< cathode, anode, grid basis
    platform::Image* Image1;              ///< the stage's schematic
    platform::Edit* Edit5;                ///< supply voltage U0, V
    platform::Edit* Edit6;                ///< anode current Ia, mA
    platform::Edit* Edit7;                ///< anode resistor Ra, kOhm
    platform::Edit* Edit8;                ///< cathode resistor Rk, ohm
    platform::Edit* Edit9;                ///< cathode capacitor Ck, µF (fixed)
    platform::Edit* Edit10;               ///< grid resistor Rg, kOhm
    platform::Edit* Edit11;               ///< input capacitor C1, nF
    platform::Edit* EditC2;               ///< output capacitor C2, nF
    platform::Edit* EditR3;               ///< input resistance R3 of the next stage, kOhm
    platform::Edit* Edit12;               ///< anode voltage Ua, V (result)
    platform::Edit* Edit13;               ///< grid voltage Ug, V (result)
    platform::Edit* Edit14;               ///< lower cut-off fg, Hz (result)
    platform::Label *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label15, *Label16;
    platform::Label *Label12, *Label13, *Label14;   ///< the results' captions
    platform::Label* Label17;             ///< power in the anode resistor, mW

    /// close, print, help, save and load the configuration
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    void FormShow(platform::Control& sender);
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void RadioButton3Click(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcTubeEquation();
    void CalcTubeStage();
    void SaveTubeConfig(platform::IniText& text);
    void LoadTubeConfig(const platform::IniFile& ini);

private:
    enum Group : std::size_t { kEquation, kStage };
    /// The edit's value, or -1 (not given) while it is red.
    double validValue(const platform::Edit& edit) const;
    void createControls();
    void connectHandlers();
    void applyTexts(bool english, const char* caption);
    /// D (checked) or µ as the input; the result's edit disabled, the others enabled.
    void enableEquationInputs();
    /// The declared edit whose configuration key is `key`.
    platform::Edit& fieldEdit(const char* key) const;
    void drawSchematic();

    bool calculating_ = false;   ///< a calculation writes its results
};

extern Troehren* roehren;
