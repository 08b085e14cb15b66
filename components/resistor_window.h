#pragma once
// The resistor window: the standard pairs nearest to a ratio or a divider,
// SMD markings, series and parallel networks, Ohm's law with the nearest
// standard value, the colour code, and a divider from two resistors whose
// attenuation can join the filter chain. The numbers are in resistor_calc.h.

#include <string>
#include <vector>

#include "components/resistor_calc.h"
#include "frame/range_rules.h"
#include "frame/resistor_hand_overs.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TResistorform : public platform::Form {
public:
    TResistorform();

    // Ratio into standard pairs.
    platform::GroupBox* GroupBox1;        ///< "Verhältnis zu Widerstandswerten"
    platform::RadioButton *RadioButton1, *RadioButton2, *RadioButton3;   ///< divider, two values, ratio value
    platform::Edit* Edit1;                ///< Uin, numerator or total voltage
    platform::Edit* Edit2;                ///< Uout or denominator
    platform::Edit* Edit3;                ///< the ratio R2/R1 (typed in mode 3)
    platform::Label *Label3, *Label4, *Label5;   ///< their captions by mode
    platform::Label* Label43;             ///< voltage ratio of the divider
    platform::Button* ButtonRez;          ///< "1/x"
    platform::GroupBox* GroupBox4;        ///< "Widerstandbereich R1"
    platform::RadioButton *Radioohm1, *Radioohm2, *Radioohm3, *Radioohm4, *Radioohm5, *Radioohm6;   ///< R1 decade
    platform::CheckBox* E24E;             ///< use the E24 series
    platform::CheckBox* E96;              ///< use the E96 series
    platform::CheckBox* CheckBox2;        ///< list sorted by deviation
    platform::StringGrid* StringGrid1;    ///< the pairs found
    platform::Image* Image1;              ///< the divider; a double click searches again

    // SMD marking.
    platform::GroupBox* GroupBox3;        ///< "SMD-Markierung"
    platform::Edit* Edit4;                ///< the marking as printed
    platform::Label* Label1;              ///< its resistance
    platform::Label* Label2;              ///< the kind of code

    // Series and parallel.
    platform::GroupBox* GroupBox2;        ///< "Zusammenschalten von Widerständen"
    platform::GroupBox* GroupBox5;        ///< "Schaltung"
    platform::RadioButton *RadioButton6, *RadioButton7;   ///< series, parallel
    platform::RadioButton* RadioButton4;  ///< R1 is the result
    platform::RadioButton* RadioButton5;  ///< the total is the result
    platform::CheckBox* CheckBox1;        ///< " R3" takes part
    platform::Edit *Edit5, *Edit6, *Edit7;   ///< R1, R2, R3 in the units of Label30..Label32
    platform::Edit* Edit8;                ///< total, in the unit of Label33
    platform::Edit* Edit9;                ///< total voltage, V
    platform::Label *Label30, *Label31, *Label32, *Label33;   ///< "kOhm" / "Ohm"; a double click toggles
    platform::Label* Label6;              ///< "Spannung U"
    platform::Label *Label8, *Label9, *Label10;   ///< voltage, current and power of R1, R2, R3
    platform::Label* Label11;             ///< total current and power

    // Ohm's law.
    platform::GroupBox* GroupBox6;        ///< "Ohmsches Gesetz"
    platform::Edit* Edit10;               ///< U, V
    platform::Edit* Edit11;               ///< I, in the unit of Label27
    platform::Edit* Edit12;               ///< R, in the unit of Label28
    platform::Edit* Edit13;               ///< P, in the unit of Label29
    platform::Label *Label12, *Label13, *Label14, *Label15;   ///< their captions
    platform::Label *Label26, *Label27, *Label28, *Label29;   ///< units; 27..29 toggle on a double click
    platform::ScrollBar* ScrollBar1;      ///< variant 1..6
    platform::Label* Label25;             ///< "Variante n"; a double click moves on
    platform::Label* Label16;             ///< nearest standard value

    // Colour code.
    platform::GroupBox* GroupBox7;        ///< "Widerstands-Farbcode"
    platform::ScrollBar* ScrollBar2;      ///< ring count 3..6
    platform::Label* Label24;             ///< ring count and standard; a double click moves on
    platform::Panel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6;   ///< the rings
    platform::Label *Label18, *Label19, *Label20, *Label21, *Label22, *Label23;   ///< their colour names
    platform::UpDown *UpDown1, *UpDown2, *UpDown3, *UpDown4, *UpDown5, *UpDown6;   ///< step a ring
    platform::Label* Label17;             ///< the resistance

    // Divider from two resistors.
    platform::GroupBox* GroupBox8;        ///< "Widerstandswerte zu Verhältnis"
    platform::Edit* Edit14;               ///< R2, the upper resistor, kOhm
    platform::Edit* Edit15;               ///< R1, the lower resistor, kOhm
    platform::Edit* Edit16;               ///< the given voltage, V
    platform::Label *Label34, *Label35;   ///< their captions
    platform::Label *Label36, *Label37, *Label42;   ///< units
    platform::Label* Label41;             ///< which voltage is given; a click switches
    platform::CheckBox* CheckBox3;        ///< hidden: the given voltage is Uout
    platform::Label* Label39;             ///< R2/R1
    platform::Label* Label40;             ///< Uin/Uout with its dB
    platform::Label* Label38;             ///< the computed voltage; a click switches
    platform::Button* ButtonRez2;         ///< "1/x": R1 and R2 exchanged

    /// close, update, print, help; SpeedButton5 adds the divider to the filter chain
    platform::SpeedButton *SpeedButton1, *SpeedButton4, *SpeedButton2, *SpeedButton3, *SpeedButton5;
    platform::CheckBox* CheckBoxRCExportappend;  ///< hidden and ticked: the divider step extends a chain
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton5MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    /// The divider step's hint, kept with the divider's values so that it shows from the start.
    void showDividerStepHint();
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void RadioButton3Click(platform::Control& sender);
    void ButtonRezClick(platform::Control& sender);
    void ButtonRez2Click(platform::Control& sender);
    void RadioButton4Click(platform::Control& sender);
    void RadioButton5Click(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void Label41Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void PrepareSeriesSearch();
    void FindResistorPair();
    void RatioFromVoltages();
    void RatioFromTwoValues();
    void RatioFromValue();
    void RecalcRatioMode();
    void ShowRatioModeLabels();
    /// The "1/x" button's hint: what it does in the chosen mode, or why it
    /// is greyed.
    void hintInverse();
    void DecodeSmdMarking();
    void CalcResistorNetwork();
    void ShowOhmsLawVariant();
    void CalcOhmsLaw();
    void ShowRingCount();
    void ShowColorCode();
    void CalcRatioFromValues();
    void AddDividerStep();

    double DividerRatio = -1;          ///< the wanted R2/R1; -1 none
    frame::LastTyped typed_;           ///< the order of the user's changes, for the divider's rule
    double DividerInputVoltage = -1;   ///< V, for the power column
    double DividerAttenuation = 0;     ///< dB of the last valid divider
    resistor::Rings RingValues = resistor::kStartRings;

private:
    void createControls();
    void createRatioSearch();
    void createSmd();
    void createNetwork();
    void createOhmsLaw();
    void createColourCode();
    void createDivider();
    void connectHandlers();
    void applyTexts(bool english, const char* caption);
    void drawDivider();
    void stepRing(int ring, platform::UpDownDirection direction);
    /// The power column's input voltage; none: "?".
    std::optional<double> powerVoltage() const;

    frame::HandOver<void(const std::string&)>::Registration ReceiveRatio;
    frame::HandOver<void()>::Registration ReceiveDivider;
    frame::HandOver<void(const frame::ResistorRatio&)>::Registration ReceiveDividerRatio;
    bool FirstActivation = true;
    std::string shownLanguage_;   ///< the language the numbers were last written in
    resistor::Series series_ = resistor::seriesFor(true, true);
    double decadeFactor_ = 1000;
};

extern TResistorform* Resistorform;
