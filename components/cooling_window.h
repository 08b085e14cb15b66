#pragma once
// The cooling window: the junction temperature of a surface-mount part and
// of a through-hole part with or without a heat sink, and the energetic
// heating of a body, with package and material presets. The numbers are in
// cooling_calc.h; nothing is stored.

#include "components/cooling_calc.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class Tcooling : public platform::Form {
public:
    Tcooling();

    // Surface-mount part.
    platform::GroupBox* GroupBox1;        ///< "SMD-Bauteile"
    platform::Edit* Edit1;                ///< ambient temperature Ta, °C
    platform::Edit* Edit2;                ///< power P1, mW
    platform::Edit* Edit3;                ///< Rth(ja1), K/W
    platform::Edit* Edit4;                ///< Rth(jc1), K/W
    platform::Edit* Edit5;                ///< junction temperature Tj1, °C (solved at start)
    platform::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton5;   ///< the solved quantity
    platform::Label* Label1;              ///< caption of Rth(jc1)
    platform::Label *Label2, *Label3;     ///< dT(ja) and dT(jc)
    platform::Label* Label7;              ///< "SMD: "
    platform::ComboBox* ComboBox1;        ///< surface-mount package presets

    // Through-hole part.
    platform::GroupBox* GroupBox2;        ///< "konventionelle (Thru-Hole) Bauteile"
    platform::Edit* Edit11;               ///< ambient temperature Ta, °C
    platform::Edit* Edit12;               ///< power P2, mW
    platform::Edit* Edit13;               ///< Rth(ja2) without heat sink, K/W
    platform::Edit* Edit14;               ///< Rth(ha) heat sink to air, K/W
    platform::Edit* Edit15;               ///< junction temperature Tj2, °C (solved at start)
    platform::Edit* Edit6;                ///< Rth(ch) case to heat sink, K/W
    platform::Edit* Edit7;                ///< Rth(jc2) junction to case, K/W
    platform::RadioButton *RadioButton11, *RadioButton12, *RadioButton13, *RadioButton14,
        *RadioButton15;                   ///< the solved quantity
    platform::Label *Label4, *Label5;     ///< captions of Rth(jc2) and Rth(ch)
    platform::Label* Label6;              ///< the temperature differences
    platform::CheckBox* CheckBox1;        ///< a heat sink is used
    platform::Label* Label8;              ///< "THD: "
    platform::ComboBox* ComboBox2;        ///< through-hole package presets

    // Heating.
    platform::GroupBox* GroupBox3;        ///< "Energetisches Aufheizen"
    platform::ComboBox* ComboBox3;        ///< material presets
    platform::Edit* Edit8;                ///< density, kg/m³
    platform::Edit* Edit9;                ///< specific heat, J/(kg K)
    platform::Edit* Edit10;               ///< mass, kg or g
    platform::Edit* Edit16;               ///< volume, l or ml
    platform::Edit* Edit17;               ///< power, W
    platform::Edit* Edit18;               ///< start temperature, °C
    platform::Edit* Edit19;               ///< end temperature, °C
    platform::Edit* Edit20;               ///< time, s or min (solved at start)
    platform::CheckBox* CheckBox2;        ///< the volume is given, the mass derived
    platform::ScrollBar* ScrollBar1;      ///< efficiency, %
    platform::Label* Label14;             ///< the efficiency in %
    platform::Label *Label15, *Label16, *Label19, *Label20, *Label21;   ///< fixed units
    platform::Label *Label17, *Label18, *Label22;   ///< unit toggles of mass, volume and time
    platform::Label *Label23, *Label24, *Label25;   ///< density in g/cm³, energy, temperature rise
    platform::Label *Label9, *Label10, *Label11, *Label12, *Label13;   ///< captions
    platform::RadioButton *RadioButton4, *RadioButton6, *RadioButton7;   ///< power, end temperature, time solved

    platform::Image* Image1;              ///< the two parts on a board, the one on a heat sink
    /// close, print, help
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormShow(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    void ComboBox3Change(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void Label17DblClick(platform::Control& sender);
    void Label18DblClick(platform::Control& sender);
    void Label22DblClick(platform::Control& sender);
    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcSmdTemperature();
    void UpdateThdInputs();
    void CalcThdTemperature();
    void SolveHeatingTime();
    void SolveHeatingPower();
    void SolveHeatingEndTemp();
    void CalcHeating();

private:
    void createControls();
    void createSmd();
    void createThd();
    void createHeating();
    void connectHandlers();
    void applyTexts(bool english, const char* caption);
    void drawImage(bool english);
    void chooseSmdQuantity(platform::RadioButton& button);
    thermal::JunctionSolve thdSolved() const;
    /// The body of the heating group, the steps every solver begins with:
    /// density, specific heat, the mass or volume given and the other one
    /// derived, the efficiency; a mass that cannot be had reads as -1.
    void readBody(thermal::Heating& h);
    /// The energy and temperature rise of a solved heating, or "?" in them and in `result`.
    void showHeating(const std::optional<double>& solved, platform::Edit& result, const thermal::Heating& h);
    void applyHeatingHints();
    /// The package and material lists' hints: what a choice sets, or why
    /// the list is greyed.
    void hintLists();
    /// The start and (unless it is solved) the end temperature, coloured, with the rule between them.
    void readTemperatures(thermal::Heating& h, bool endGiven);
    /// The time given, s; -1 outside its range.
    double readTime() const;

    bool movingChoice_ = false;   ///< `UpdateThdInputs` moves the solved quantity: its click does nothing
    bool drawnEnglish_ = false;   ///< the language `Image1` was drawn in
    bool drawn_ = false;
    frame::LastTyped typed_;      ///< the order of the user's changes, for the rules between temperatures
};

extern Tcooling* cooling;
