#pragma once
// The standard-circuits window: six small calculators on one notebook. The
// series resistor of an LED string, the transformer supply with its ripple,
// and the two feedback resistors of an adjustable regulator (whose ratio the
// resistor window turns into standard pairs); pages 3 to 5 hold the
// multivibrator, the Zener stabiliser and the real voltage source. Nothing
// is saved; the numbers are in standard_circuits_math.h.

#include <array>

#include "circuits/standard_circuits_math.h"
#include "frame/fields.h"
#include "frame/range_rules.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TElectroStandards : public platform::Form {
public:
    TElectroStandards();

    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< update graphics
    platform::SpeedButton* SpeedButton3;   ///< print
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::Button* Button6;             ///< "Spannungsteiler": the resistor window as a divider
    platform::Button* Button1;             ///< "-", cancel: Escape closes
    platform::PageControl* TabbedNotebook1;

    // Page 0: LED series resistor.
    platform::RadioButton* RadioButton1;   ///< supply voltage wanted
    platform::Edit* Edit1;                 ///< supply voltage U, V
    platform::Label* Label1;               ///< "V "
    platform::Label* Label2;               ///< "Anzahl LEDs in Reihe"
    platform::Edit* Edit2;                 ///< LEDs in series N
    platform::Button* Button4;             ///< "max?": the most LEDs for U
    platform::RadioButton* RadioButton4;   ///< LED current wanted
    platform::Edit* Edit6;                 ///< LED current I, mA
    platform::Label* Label6;               ///< "mA "
    platform::RadioButton* RadioButton3;   ///< series resistor wanted
    platform::Edit* Edit5;                 ///< series resistor R, ohm
    platform::Label* Label5;               ///< "Ohm"
    platform::RadioButton* RadioButton5;   ///< power loss in R (always a result)
    platform::Edit* Edit7;                 ///< power loss in R, mW
    platform::Label* Label7;               ///< "mW"
    platform::Label* Label3;               ///< "Flussspannung (V)"
    platform::Edit* Edit3;                 ///< LED forward voltage Uf, V
    platform::ComboBox* ComboBox1;         ///< LED type: fills Uf and I
    platform::ScrollBar* ScrollBar1;       ///< rows in parallel, 1..100
    platform::Label* Label10;              ///< the row count
    platform::Label* Label8;               ///< voltage drop on the resistor
    platform::Label* Label9;               ///< power of one LED
    platform::Label* Label79;              ///< power of all resistors
    platform::Label* Label11;              ///< power of all LEDs and resistors
    platform::Image* Image1;               ///< the LED strings

    // Page 1: transformer power supply.
    platform::GroupBox* GroupBox1;         ///< "Trafo-Spannungen"
    platform::RadioButton* RadioButton6;   ///< AC voltage wanted
    platform::Edit* Edit8;                 ///< transformer voltage, V RMS
    platform::RadioButton* RadioButton7;   ///< DC voltage wanted
    platform::Edit* Edit9;                 ///< DC peak after the diodes, V
    platform::Label* Label12;              ///< "Diodenflussspannung (V)"
    platform::Edit* Edit10;                ///< forward voltage of one diode, V
    platform::Label* Label14;              ///< diode power loss
    platform::Label* Label13;              ///< "Netzfrequenz (Hz)"
    platform::Edit* Edit11;                ///< mains frequency, Hz
    platform::RadioButton* RadioButton8;   ///< "Minimalspannung (V)" (always a result)
    platform::Edit* Edit12;                ///< minimum voltage, V
    platform::RadioButton* RadioButton9;   ///< "Ripple-Spannung (V)" (always a result)
    platform::Edit* Edit13;                ///< ripple, V
    platform::RadioButton* RadioButton10;  ///< "Speicherkondensator (uF)" (always given)
    platform::Edit* Edit14;                ///< reservoir capacitor, µF
    platform::CheckBox* CheckBox2;         ///< the load resistor is connected
    platform::Edit* Edit15;                ///< load resistor, ohm
    platform::Label* Label15;              ///< "konst. Laststrom (mA)"
    platform::Edit* Edit16;                ///< constant load current, mA
    platform::Label* Label17;              ///< "konst. Leistung (mW)"
    platform::Edit* Edit17;                ///< constant load power, mW
    platform::CheckBox* CheckBox1;         ///< bridge rectifier
    platform::Label* Label25;              ///< current of the constant power
    platform::Label* Label29;              ///< recharge start
    platform::Label* Label26;              ///< ripple in per cent and dB
    platform::Label* Label28;              ///< discharge start
    platform::Label* Label27;              ///< time constant and peak current
    platform::Label* Label4;               ///< RMS of the output
    platform::Image* Image2;               ///< bridge rectifier
    platform::Image* Image3;               ///< one diode
    platform::PaintBox* PaintBox1;         ///< one period of the output voltage

    // Page 2: adjustable voltage regulator.
    platform::Label* Label19;              ///< "Eingangsspannung (V)"
    platform::Edit* Edit23;                ///< input voltage, V
    platform::Button* Button5;             ///< "min?": the smallest input voltage
    platform::RadioButton* RadioButton16;  ///< output voltage wanted
    platform::Edit* Edit24;                ///< output voltage, V
    platform::RadioButton* RadioButton17;  ///< R1 wanted
    platform::Edit* Edit25;                ///< R1, ohm
    platform::Label* Label33;              ///< "Ohm"
    platform::RadioButton* RadioButton18;  ///< R2 wanted
    platform::Edit* Edit26;                ///< R2 in Label34's unit
    platform::Label* Label34;              ///< "Ohm" or "kOhm"
    platform::Label* Label20;              ///< resistor ratio; a double click hands it to the resistor window
    platform::ScrollBar* ScrollBar2;       ///< reference voltage, mV
    platform::Label* Label21;              ///< the reference voltage
    platform::ScrollBar* ScrollBar3;       ///< adjust-pin current, µA
    platform::Label* Label22;              ///< the adjust-pin current
    platform::Label* Label23;              ///< "Laststrom (mA)"
    platform::Edit* Edit27;                ///< load current, mA
    platform::Label* Label24;              ///< power loss in the IC
    platform::GroupBox* GroupBox3;         ///< "IC"
    platform::RadioButton* RadioButton22;  ///< LM317 family
    platform::RadioButton* RadioButton23;  ///< LM337 family
    platform::RadioButton* RadioButton24;  ///< LM2941
    platform::RadioButton* RadioButton25;  ///< LM2991
    platform::RadioButton* RadioButton26;  ///< LM2575 switching family
    platform::RadioButton* RadioButton27;  ///< "???" (never visible)
    std::array<platform::Image*, 5> ImageStabi{};  ///< ImageStabi01 .. ImageStabi05

    // Page 3: astable multivibrator.
    platform::RadioButton* RadioButton2;   ///< frequency wanted
    platform::Edit* Edit18;                ///< output frequency in Label40's unit
    platform::Label* Label40;              ///< "Hz", "kHz" or "MHz"
    platform::Label* Label32;              ///< the period
    platform::RadioButton* RadioButton14;  ///< R1 wanted
    platform::Edit* Edit19;                ///< R1 in Label35's unit
    platform::Label* Label35;              ///< "kOhm" or "Ohm"
    platform::RadioButton* RadioButton15;  ///< R2 wanted
    platform::Edit* Edit20;                ///< R2 in Label36's unit
    platform::Label* Label36;
    platform::RadioButton* RadioButton20;  ///< C1 wanted
    platform::Edit* Edit21;                ///< C1 in Label37's unit
    platform::Label* Label37;              ///< "nF" or "uF"
    platform::Label* Label18;              ///< "Kondensator C2"
    platform::Edit* Edit22;                ///< C2 in Label38's unit (two transistors)
    platform::Label* Label38;
    platform::Label* Label16;              ///< "Widerstand R3, R4" or "Widerstand R3"
    platform::Edit* Edit28;                ///< R3 (and R4) in Label39's unit
    platform::Label* Label39;              ///< "Ohm" or "kOhm"
    platform::Label* Label30;              ///< "Tastverhältnis"
    platform::Edit* Edit29;                ///< duty cycle, per cent
    platform::Label* Label41;              ///< "% "
    platform::Label* Label31;              ///< on/off ratio
    platform::GroupBox* GroupBox2;         ///< "Variante"
    platform::RadioButton* RadioButton11;  ///< two transistors
    platform::RadioButton* RadioButton12;  ///< gates
    platform::RadioButton* RadioButton19;  ///< op-amp
    platform::RadioButton* RadioButton21;  ///< 555 standard
    platform::RadioButton* RadioButton13;  ///< 555 with 50 % duty cycle
    std::array<platform::Image*, 5> ImageMultivibrator{};  ///< Image6 .. Image10 by variant index
    platform::Memo* Memo1;                 ///< the variant's hints

    // Page 4: Zener diode stabiliser.
    platform::Label* Label42;              ///< "Eingangsspannung U1 "
    platform::Edit* Edit4;                 ///< input voltage U1, V
    platform::Label* Label52;              ///< "V "
    platform::Label* Label43;              ///< "ZD-Spannung "
    platform::Edit* Edit30;                ///< Zener voltage, V
    platform::Label* Label53;              ///< "V "
    platform::Label* Label44;              ///< "Längswiderstand R1 "
    platform::Edit* Edit31;                ///< series resistor R1 in Label46's unit
    platform::Label* Label46;              ///< "Ohm" or "kOhm"
    platform::Button* Button7;             ///< "R1?": R1 for the larger load and 5 mA in the diode
    platform::Label* Label64;              ///< short-circuit current
    platform::Label* Label67;              ///< short-circuit power of R1
    platform::Label* Label68;              ///< diode power without load
    platform::Label* Label69;              ///< largest load current at the Zener voltage
    platform::Label* Label49;              ///< largest power of R1 over both cases
    platform::Label* Label50;              ///< largest power of the diode over both cases
    platform::GroupBox* GroupBox4;         ///< load case 1 (minimum)
    platform::CheckBox* CheckBoxZDMin;     ///< case 1: the load resistance is given
    platform::Label* Label62;              ///< "Lastwiderstand R2"
    platform::Edit* Edit32;                ///< case 1 load resistance in Label47's unit
    platform::Label* Label47;              ///< "kOhm" or "Ohm"
    platform::Label* Label45;              ///< "Laststrom I2"
    platform::Edit* Edit33;                ///< case 1 load current in Label48's unit
    platform::Label* Label48;              ///< "mA" or "A"
    platform::Label* Label51;              ///< case 1 load power
    platform::Label* Label54;              ///< case 1 output voltage
    platform::Label* Label55;              ///< case 1 Zener current
    platform::Label* Label65;              ///< case 1 current in R1
    platform::GroupBox* GroupBox5;         ///< load case 2 (maximum)
    platform::CheckBox* CheckBoxZDMax;     ///< case 2: the load resistance is given
    platform::Label* Label63;
    platform::Edit* Edit34;                ///< case 2 load resistance in Label60's unit
    platform::Label* Label60;
    platform::Label* Label56;
    platform::Edit* Edit35;                ///< case 2 load current in Label61's unit
    platform::Label* Label61;
    platform::Label* Label57;              ///< case 2 load power
    platform::Label* Label58;              ///< case 2 output voltage
    platform::Label* Label59;              ///< case 2 Zener current
    platform::Label* Label66;              ///< case 2 current in R1
    platform::PaintBox* PaintBox2;         ///< the source line against the Zener voltage
    platform::Image* Image11;              ///< U1, R1, ZD, U2 and R2

    // Page 5: real voltage source.
    platform::GroupBox* GroupBox6;         ///< "Innenwiderstand"
    platform::Label* Label70;              ///< "UL1"
    platform::Edit* EditRiUL1;             ///< load voltage of point 1
    platform::Label* LabelRiUL1u;          ///< "V" or "mV"
    platform::Label* Label71;              ///< "IL1"
    platform::Edit* EditRiIL1;             ///< load current of point 1
    platform::Label* LabelRiIL1u;          ///< "A" or "mA"
    platform::Label* Label77;              ///< "RL1"
    platform::Edit* EditRiRL1;             ///< load resistance of point 1
    platform::Label* LabelRiRL1u;          ///< "Ohm", "kOhm" or "mOhm"
    platform::Label* Label72;              ///< "UL2"
    platform::Edit* EditRiUL2;             ///< load voltage of point 2
    platform::Label* LabelRiUL2u;
    platform::Label* Label73;              ///< "IL2"
    platform::Edit* EditRiIL2;             ///< load current of point 2
    platform::Label* LabelRiIL2u;
    platform::Label* Label78;              ///< "RL2"
    platform::Edit* EditRiRL2;             ///< load resistance of point 2
    platform::Label* LabelRiRL2u;
    platform::Label* Label74;              ///< "U0"
    platform::Edit* EditRiU0;              ///< open-circuit voltage
    platform::Label* LabelRiU0u;
    platform::Label* Label75;              ///< "Isc"
    platform::Edit* EditRiIsc;             ///< short-circuit current
    platform::Label* LabelRiIscu;
    platform::Label* Label76;              ///< "Ri"
    platform::Edit* EditRiRi;              ///< internal resistance
    platform::Label* LabelRiRiu;
    platform::ScrollBar* ScrollBarRiVar;   ///< the variant of given quantities, 1..8
    platform::Label* LabelRi_Var;          ///< the variant's given quantities
    platform::Image* Image4;               ///< the characteristic U over I; a click shows Image5
    platform::Image* Image5;               ///< the equivalent circuit; a click shows Image4

    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void TabbedNotebook1Change(platform::Control& sender, int newIndex);
    void TabbedNotebook1Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void Label20DblClick(platform::Control& sender);
    void Label21DblClick(platform::Control& sender);
    void Label22DblClick(platform::Control& sender);
    void Label34DblClick(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void UpdateLedPage();
    void MaxLedsInSeries();
    void AcVoltageFromDc();
    void DcVoltageFromAc();
    void CalcTransformerSupply();
    void DrawRippleWaveform();
    void CalcAdjustableRegulator();
    void SetRegulatorIc();
    void MinInputVoltage();
    void CalcRealSource();
    void CalcMultivibrator();
    void SetMultivibratorVariant();
    void CalcZenerStabiliser();
    void ZenerSeriesResistor();
    void DrawZenerDiagram();

    /// Shows the window at that page (the menu items of the six circuits).
    void showPage(int page);
    /// The regulator's ratio R2/R1 as last computed; -1 when there is none.
    double regulatorRatio() const { return ratio_; }

private:
    frame::LastTyped typed_;   ///< the order of the user's changes, for the rules between edits
    void createControls();
    void createLedPage(platform::Control* page);
    void createSupplyPage(platform::Control* page);
    void createRegulatorPage(platform::Control* page);
    void createRealSourcePage(platform::Control* page);
    void createZenerPage(platform::Control* page);
    void createMultivibratorPage(platform::Control* page);
    circuits::MultivibratorVariant multivibratorVariant() const;
    void fillMultivibratorHints();
    /// Every page's hints and results from its inputs (on showing and after a change of language).
    void computeEveryPage();
    /// A load case's controls.
    struct ZenerCaseControls {
        platform::CheckBox* resistanceGiven;
        platform::Label* r2Caption;
        platform::Edit* r2;
        platform::Label* r2Unit;
        platform::Label* i2Caption;
        platform::Edit* i2;
        platform::Label* i2Unit;
        platform::Label* power;
        platform::Label* u2;
        platform::Label* iz;
        platform::Label* ir1;
    };
    std::array<ZenerCaseControls, 2> zenerCases() const;
    /// Its load as the page reads it (V, A, ohm).
    static circuits::ZenerLoad readZenerLoad(const ZenerCaseControls& c);
    /// The real source's edits and unit labels in the order of circuits::RealQuantity.
    std::array<platform::Edit*, circuits::kRealQuantities> realSourceEdits() const;
    std::array<platform::Label*, circuits::kRealQuantities> realSourceUnits() const;
    void drawPictures();
    /// The drawing box with its frame and nothing in it.
    void clearRippleBox();
    void connectHandlers();
    void applyCaptions(bool english);
    void applyLedChoice();
    circuits::RegulatorFamily regulatorFamily() const;
    /// The input voltage's hint with the chosen family's limits.
    void showInputVoltageHint();
    circuits::SupplyInputs readSupply();
    /// Every input of the transformer supply lies in its range.
    bool supplyInputsValid();

    circuits::RippleSimulation ripple_;
    bool rippleValid_ = false;   ///< the last simulation succeeded
    bool simulatedBridge_ = true;
    double ratio_ = -1;
    circuits::ZenerDiagramState zenerState_;
    /// The hints of variants 1..4 in English (0) and German (1), six lines each.
    std::array<std::array<std::array<std::string, 6>, 2>, 5> MultivibratorHints{};
};

extern TElectroStandards* ElectroStandards;
