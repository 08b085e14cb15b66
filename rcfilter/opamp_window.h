#pragma once
// The op-amp window: a non-inverting or inverting gain stage dimensioned
// from three of U1, U2, R1, R2 and the gain (the definition variant chooses
// which), and the bandwidth of a stage from the op-amp's gain-bandwidth
// product. The numbers are in opamp_calc.h.

#include "frame/fields.h"
#include "frame/unit_switch.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TOPV : public platform::Form {
public:
    TOPV();

    platform::GroupBox* GroupBox4;           ///< "OP circuit"
    platform::RadioButton* RadioButtonNON;   ///< non-inverting stage
    platform::RadioButton* RadioButtonINV;   ///< inverting stage
    platform::RadioButton* RadioButtonINS;   ///< instrumentation amplifier, never enabled
    platform::Image* Image1;                 ///< the non-inverting schematic
    platform::Image* Image2;                 ///< the inverting schematic
    platform::ScrollBar* ScrollBar1;         ///< definition variant 1..8
    platform::Label* Label19;                ///< "variant 1, given: U1, U2, R1"

    platform::GroupBox* GroupBox1;           ///< "gain": the stage
    platform::Label *Label1, *Label2, *Label3, *Label4, *Label5;   ///< captions, enabled for the given values
    platform::Edit* Edit1;                   ///< U1 input voltage
    platform::Edit* Edit2;                   ///< U2 output voltage
    platform::Edit* Edit3;                   ///< R1
    platform::Edit* Edit4;                   ///< R2
    platform::Edit* Edit5;                   ///< the gain
    platform::Label *Label11, *Label12;      ///< "mV" / "V"
    platform::Label *Label13, *Label14;      ///< "Ohm" / "kOhm"
    platform::Label* Label15;                ///< "dB" / "x"
    platform::Label* Label6;                 ///< the gain in the other unit
    platform::Label* Label7;                 ///< "R2/R1=4,000"
    platform::Label* Label20;                ///< the gain formula
    platform::Label* Label21;                ///< the phase
    platform::Label* Label22;                ///< the input resistance

    platform::GroupBox* GroupBox3;           ///< "bandwidth, upper cut frequency"
    platform::Label* Label8;                 ///< "OP type"
    platform::ComboBox* ComboBox1;           ///< op-amp presets
    platform::Label* Label9;                 ///< caption of the gain-bandwidth product
    platform::Edit* Edit6;                   ///< gain-bandwidth product, MHz
    platform::Label* Label10;                ///< caption of the open-loop gain
    platform::Edit* Edit7;                   ///< open-loop gain, dB
    platform::RadioButton* RadioButton11;    ///< the gain is computed from the cut-off
    platform::Edit* Edit11;                  ///< gain, dB
    platform::Label* Label18;                ///< the gain as a factor
    platform::RadioButton* RadioButton12;    ///< the cut-off is computed from the gain
    platform::Edit* Edit12;                  ///< upper cut-off frequency
    platform::Label* Label17;                ///< "kHz"
    platform::CheckBox* CheckBox1;           ///< "add gain", invisible
    platform::Edit* Edit8;                   ///< invisible, read by nothing

    platform::SpeedButton* SpeedButton1;     ///< close
    platform::SpeedButton* SpeedButton2;     ///< print
    platform::SpeedButton* SpeedButton3;     ///< help
    platform::SpeedButton* SpeedButton4;     ///< adds the gain to the filter chain
    platform::SpeedButton* SpeedButton5;     ///< update: gain and bandwidth computed again
    platform::Button* Button1;               ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    /// The gain of the last valid solution, for the chain step and the button's hint.
    double OpampGainFactor = 0;
    double OpampGainDb = 0;

    void FormShow(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void Label19DblClick(platform::Control& sender);
    void Label7DblClick(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton4MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    /// The chain button's hint: the gain it adds, or why it is greyed.
    void showGainStepHint();

    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    void SetOpampVariant();
    void CalcOpampGain();
    void CalcOpampBandwidth();
    /// The stage's gain as a flat step of the filter chain (phase 0° or 180°).
    void AddOpampGainStep();

private:
    void createControls();
    void connectHandlers();
    void applyTexts(bool english);
    void toggleUnit(platform::Label& unit, platform::Edit& edit, const frame::UnitSwitch& units);
};

extern TOPV* OPV;
