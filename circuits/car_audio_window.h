#pragma once
// The car-audio power wiring window: up to four amplifiers fed from the
// battery through one battery cable and, from the second amplifier on, a
// distribution point with one fused cable per amplifier. It proposes or
// checks cross-sections, cable counts and fuses, shows resistances, drops
// and the voltage left at each amplifier, and keeps amplifiers (*.amp) and
// whole wirings (*.ampcfg) in files of its own. The numbers are in
// car_audio_math.h.

#include <array>
#include <string>

#include "circuits/car_audio_math.h"
#include "frame/range_rules.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class Tcar : public platform::Form {
public:
    Tcar();

    /// The controls of one amplifier panel.
    struct AmpControls {
        platform::GroupBox* box;            ///< "1. Endstufe: " + name; a double click names it
        platform::CheckBox* use;            ///< use box (amplifier 1: checked, disabled)
        platform::Edit* power;              ///< RMS power per channel, W
        platform::Edit* inputPower;         ///< input power, W
        platform::Edit* current;            ///< supply current, A
        std::array<platform::RadioButton*, 3> mode;   ///< power, input power, current
        platform::ScrollBar* efficiency;    ///< per cent, 1..99
        platform::ScrollBar* channels;      ///< 1..6
        platform::ComboBox* amplifierClass; ///< sets the efficiency
        platform::Label* efficiencyLabel;
        platform::Label* factorLabel;       ///< 100 / efficiency
        platform::Label* voltageLabel;      ///< the voltage left at the amplifier
        platform::Label* channelLabel;      ///< "Ch :"
        platform::SpeedButton* open;
        platform::SpeedButton* save;
    };
    /// The controls of one cable position.
    struct CableControls {
        platform::GroupBox* cableBox;       ///< "Kabel Nr. k"
        platform::Label* lengthLabel;       ///< "Länge (cm)"
        platform::Edit* length;             ///< cm
        platform::ComboBox* crossSection;   ///< mm² of one cable
        platform::ScrollBar* count;         ///< 0..5; 6 - position cables in parallel
        platform::Label* countLabel;        ///< "Querschnitt 2x"
        platform::Label* resistance;        ///< "R= 32mOhm"
        platform::Label* drop;              ///< "dU= 667mV"
        platform::GroupBox* fuseBox;        ///< "Sicherung Si k"
        platform::ComboBox* fuse;           ///< A
    };

    std::array<AmpControls, circuits::kAmplifiers> Amps{};
    std::array<CableControls, circuits::kPositions> Cables{};

    // Amplifier panels (named as the panels' table of the window gives them).
    platform::GroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    platform::CheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    platform::Edit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    platform::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8, *RadioButton9, *RadioButton10, *RadioButton11, *RadioButton12;
    platform::ScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar8, *ScrollBar9, *ScrollBar10, *ScrollBar11, *ScrollBar12,
        *ScrollBar13;
    platform::ComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7, *SpeedButton8;

    // Cable positions 1..5.
    platform::GroupBox *GroupBox6, *GroupBox8, *GroupBox10, *GroupBox12, *GroupBox14;   ///< cables
    platform::GroupBox *GroupBox7, *GroupBox9, *GroupBox11, *GroupBox13, *GroupBox15;   ///< fuses
    platform::Edit *Edit13, *Edit14, *Edit15, *Edit16, *Edit17;                           ///< lengths, cm
    platform::ComboBox *ComboBox5, *ComboBox6, *ComboBox9, *ComboBox11, *ComboBox12;      ///< cross-sections
    platform::ComboBox *ComboBox7, *ComboBox8, *ComboBox10, *ComboBox13, *ComboBox14;     ///< fuses
    platform::ScrollBar *ScrollBar3, *ScrollBar4, *ScrollBar5, *ScrollBar6, *ScrollBar7;  ///< cable counts
    platform::Label* Lab8;      ///< total current
    platform::Label* Label42;   ///< drop of the short piece before Si 1

    // Supply and options.
    platform::GroupBox* GroupBoxBat;
    platform::Label* LabelUb;          ///< "Betriebsspannung (V)"
    platform::Edit* EditUb;            ///< supply voltage, V
    platform::Label *La1, *La2, *La3;  ///< 11.8, 13.5 and 14.4 V into EditUb
    platform::CheckBox* CheckBoxtip;   ///< the auto tip after every computation
    platform::CheckBox* CheckBoxlimit; ///< limit design
    platform::CheckBox* CheckBox5;     ///< the fuse follows the cable (only saved)
    platform::GroupBox* GroupBox5;     ///< ground cable
    platform::RadioButton* RadioButton13;   ///< ground losses ignored
    platform::RadioButton* RadioButton14;   ///< ground return as the plus path
    platform::RadioButton* RadioButton15;   ///< "Definition:", disabled
    platform::StatusBar* StatusBar1;   ///< the check's messages
    platform::Label* warning;          ///< "!!!" while there is a message

    // Schematic labels.
    platform::Label *lab1, *lab2, *lab3, *lab4, *lab5, *lab6, *lab7, *lab9, *lab10, *lab11, *lab12, *lab13, *lab14;

    platform::SpeedButton* SpeedButton11;   ///< close
    platform::SpeedButton* SpeedButton12;   ///< print
    platform::SpeedButton* SpeedButton13;   ///< help
    platform::SpeedButton* SpeedButton14;   ///< one auto tip now
    platform::SpeedButton* SpeedButton10;   ///< save the configuration
    platform::SpeedButton* SpeedButton9;    ///< load a configuration
    platform::Button* Button1;              ///< "-", cancel: Escape closes

    /// Amplifier files (load), amplifier files (save), configurations (load, save).
    platform::FileDialogRequest OpenDialog1, SaveDialog1, OpenDialog2, SaveDialog2;

    frame::WindowFrame Frame;

    double SupplyVoltage = 0;
    std::array<double, circuits::kAmplifiers> AmpCurrent{};
    double TotalCurrent = 0;
    std::array<bool, circuits::kAmplifiers> ampKnown_{};   ///< the amplifier's supply follows from valid inputs
    std::array<int, circuits::kPositions> CableCount{};
    std::array<std::string, circuits::kAmplifiers> AmpName{};

    void FormCreate(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void Edit3Change(platform::Control& sender);
    void CheckBoxtipClick(platform::Control& sender);
    void CheckBoxlimitClick(platform::Control& sender);
    void SpeedButton14Click(platform::Control& sender);
    void SpeedButton9Click(platform::Control& sender);
    void SpeedButton10Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcAmplifiers();
    void CalcCableDrop();
    void CheckWiring();
    void ApplyAutoTip();
    void ShowUsedBranches();

    // The files (car_audio_window_files.cpp). The writers return false after a failed write.
    bool WriteAmpFile(const std::string& fileName, int amp);
    void ReadAmpFile(const std::string& fileName, int amp);
    void ChooseAmplifier(const std::string& fileName, int amp);
    bool WriteWiringConfig(const std::string& fileName);
    void ReadWiringConfig(const std::string& fileName);
    /// The load and save buttons of amplifier `amp` (1..4).
    void loadAmplifier(int amp);
    void saveAmplifier(int amp);

    /// The wiring as the controls give it now.
    circuits::Wiring wiring() const;

private:
    void createControls();
    void createAmplifier(int k);
    void createCable(int p);
    void createSchematicLabels();
    void connectHandlers();
    void applyCaptions(bool english);
    void drawSchematic();
    void modeClick(int amp, int mode);
    void classChange(int amp);
    void nameAmplifier(int amp);
    void cableChoiceByHand();
    void countChange();
    /// Writes the panel of amplifier `amp` (0-based) from the values read.
    struct AmpValues {
        std::string name;
        int channels = 1;
        std::string className = "class AB";
        int efficiency = 56;
        std::string power, inputPower, current;
        int setup = 1;
    };
    void applyAmplifier(int amp, const AmpValues& v, bool classFirst);
    /// The save flow of both save buttons: the dialog, the overwrite rule, `write`.
    bool runSaveFlow(platform::FileDialogRequest& dialog, const std::string& ext,
                     const std::function<bool(const std::string&)>& write);
    /// The information box after a written amplifier or wiring file.
    void reportSaved();
    bool busy_ = false;   ///< a computation runs: the handlers its writes raise do nothing
};

/// Rules of the edits the window colours by hand.
namespace circuits {
extern const frame::RangeRule kSupplyRule;
extern const frame::RangeRule kPositiveWattRule;
extern const frame::RangeRule kPositiveAmpereRule;
extern const frame::RangeRule kLengthRule;
}  // namespace circuits

extern Tcar* car;
