#pragma once
// The attenuator window: the L-pad that lowers a loudspeaker (typically a
// tweeter behind a passive crossover) and keeps the impedance the crossover
// sees, its one-resistor version and the practical pad of standard
// resistors (upper half); the power that reaches the pad, estimated from a
// music spectrum through a high-pass and a low-pass (lower half). The pad
// goes into a crossover section or the equalizer, or as a flat step into
// the filter chain. The numbers are in pad_calc.h and pad_spectrum.h.

#include <array>
#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/window_frame.h"
#include "networks/pad_calc.h"
#include "networks/pad_spectrum.h"
#include "platform/form.h"

class TDampfform : public platform::Form {
public:
    TDampfform();

    // The pad.
    platform::Label* Label1;              ///< "Lautsprecher-Impedanz (Ohm) :"
    platform::Edit* Edit1;                ///< loudspeaker impedance Z, ohm
    platform::Button* Button6;            ///< "<": the current driver's nominal impedance
    platform::Label* Label2;              ///< "abgegebene Leistung (Watt) :"
    platform::Edit* Edit2;                ///< power P into the pad, W
    platform::Button* Button4;            ///< "<": the estimated power
    platform::Label* Label3;              ///< "Dämpfung (3,0 dB) :"
    platform::ScrollBar* ScrollBar1;      ///< attenuation A in tenths of a dB, 1..300
    platform::CheckBox* CheckBox3;        ///< "neuer Gesamtwiderstand (Ohm)": enables Edit6
    platform::Edit* Edit6;                ///< new total impedance Zn, ohm; follows Edit1 while unticked
    platform::Label *Label4, *Label5, *Label6;   ///< R1, R2, R3 with their powers; a click on Label6 asks for Zn
    platform::Label* Label30;             ///< total impedance of the one-resistor version; a click asks for Zn
    platform::Label* Label10;             ///< voltage and current of the two-resistor pad
    platform::Label* Label8;              ///< voltage, current and power of the one-resistor version
    platform::Label* Label7;              ///< "relative Leistung nach den Widerständen"
    platform::Gauge* Gauge1;              ///< relative power after the pad, 0..100 %
    platform::Label* Label9;              ///< "neue relative Gesamtleistung mit R3"
    platform::Gauge* Gauge3;              ///< relative power with R3, 0..100 %
    platform::Image* Image1;              ///< both circuits, drawn by the program

    // The practical pad.
    platform::GroupBox* GroupBox2;        ///< "Berechnung mit Praxiswerten"
    platform::Label* Label31;             ///< "R1 (Ohm)"
    platform::Edit* Edit4;                ///< practical R1, ohm
    platform::UpDown* UpDown1;            ///< E24 steps of Edit4
    platform::Label* Label32;             ///< "R2 (Ohm)"; disabled without R2
    platform::Edit* Edit5;                ///< practical R2, ohm
    platform::UpDown* UpDown2;            ///< E24 steps of Edit5
    platform::CheckBox* CheckBox2;        ///< "ohne R2": a single series resistor
    platform::Button* Button7;            ///< the computed resistors rounded to E24
    platform::Button* Button8;            ///< the computed resistors unrounded
    platform::Label *Label33, *Label34, *Label35;   ///< L and Z, P(R1), P(R2) of the practical pad

    // The power estimate.
    platform::GroupBox* GroupBox1;        ///< "Abschätzung der Leistung"
    platform::Label* Label11;             ///< "Gesamtleistung (W) "
    platform::Edit* Edit3;                ///< total amplifier power P_total, W
    platform::Button* Button5;            ///< "< ": the current driver's RMS power
    platform::ComboBox* ComboBox1;        ///< the spectrum: six built in, four user spectra
    platform::GroupBox* GroupHP;          ///< "Hochpass"
    platform::RadioButton *RadioHP1, *RadioHP2, *RadioHP3, *RadioHP4, *RadioHP5;   ///< none, 1st .. 4th order
    platform::ScrollBar* ScrollBar3;      ///< high-pass cut band 24 - position, 0..23
    platform::Label* fgu;                 ///< the high-pass cut band
    platform::GroupBox* GroupTP;          ///< "Tiefpass"
    platform::RadioButton *RadioTP1, *RadioTP2, *RadioTP3, *RadioTP4, *RadioTP5;   ///< none, 1st .. 4th order
    platform::ScrollBar* ScrollBar2;      ///< low-pass cut band 24 - position, 0..23
    platform::Label* fgo;                 ///< the low-pass cut band
    platform::CheckBox* CheckBox1;        ///< "Spektrum mit Filter (hinter Weiche)": the bars show the filtered levels
    platform::ComboBox* ComboBox2;        ///< the bars' colour scheme
    std::array<platform::Gauge*, pad::kBands> spec{};   ///< spec1 .. spec24: band levels, 0..40 = -40..0 dB
    std::array<platform::Label*, 5> ScaleLabels{};     ///< "0dB" .. "-40dB" beside the bars
    std::vector<platform::Label*> BandLabels;   ///< every third bar's band below it
    platform::Label* Label29;             ///< the estimate; a click takes it into Edit2

    // Exports and buttons.
    platform::ComboBox* ComboBox3;        ///< export the practical pad to a crossover section or the equalizer
    platform::SpeedButton* SpeedButton6;  ///< add the attenuation to the filter chain
    platform::CheckBox* CheckBoxRCExportappend;   ///< invisible, ticked: steps are appended to a chain
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;   ///< close, print, help
    platform::SpeedButton *SpeedButton4, *SpeedButton5;   ///< save and load the configuration
    platform::SpeedButton* BitBtn3;       ///< save the filtered spectrum (*.spe)
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;
    platform::FileDialogRequest SaveDialog2;   ///< spectrum files

    /// The pad as last computed; R1..R3 keep their values while the inputs allow none.
    struct {
        double Attenuation = 0, Impedance = 0, NewImpedance = 0;
        double R1 = 0, R2 = 0, R3 = 0;
    } PadState;
    pad::Bands CurrentSpectrum{};
    pad::Bands HighPassWeight{}, LowPassWeight{};
    pad::Estimate PadSpectra;             ///< the last estimate
    int SpectrumIndex = 3;
    double EstimatedPower = 0;
    std::array<pad::UserSpectrumText, 4> UserSpectrumTexts;
    std::array<pad::Bands, 4> UserSpectrumLevels{};
    std::array<pad::Rgb, 6> CompareColors = pad::kDefaultSetupColours;

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void Edit1Change();
    void Edit2Change();
    void Edit6Change();
    void ScrollBar1Change(platform::Control& sender);
    void CheckBox3Click(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void UpDown1ChangingEx(platform::Control& sender, bool& allow, int newValue, platform::UpDownDirection direction);
    void UpDown2ChangingEx(platform::Control& sender, bool& allow, int newValue, platform::UpDownDirection direction);
    void Button4Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void Button7Click(platform::Control& sender);
    void Button8Click(platform::Control& sender);
    void Label29Click(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void ScrollBar3Change(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    void ComboBox3Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    /// The frame's save flow under the window's own English title.
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void SpeedButton6MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void BitBtn3Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcPad();
    void ShowPadStandardValues();
    void FillStandardResistors(bool rounded);
    void CalcPadForImpedance();
    void InitPadEstimate();
    void EstimatePadPower();
    void CalcHighPassWeights();
    void CalcLowPassWeights();
    void ShowSpectrumBands();
    void ColorSpectrumGauges();
    void ReadUserSpectra();
    void WriteUserSpectra();
    void WritePadConfig(platform::IniText& text);
    void ReadPadConfig(const platform::IniFile& ini);
    void WritePadSpectrumFile(const std::string& fileName);
    void ExportPadToFilter(int target);
    void AddPadStep();

private:
    /// The groups of `Inputs`.
    enum Group : std::size_t { kPad, kPractical, kEstimate };

    void createControls();
    void createPad();
    void createPractical();
    void createEstimate();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyTexts(bool english);
    /// The combo boxes' items and texts in the language.
    void setComboTexts(bool english);
    void showPad(const pad::PadResult& r);
    /// Edit6 takes the impedance while no own new impedance is chosen.
    void mirrorImpedance();
    frame::Outcome showPractical();
    void showEstimate(bool totalValid);
    /// The E24 step of an up-down's edit.
    void stepE24(platform::Edit& edit, platform::UpDownDirection direction, bool always);
    /// The chosen filter orders 0..4.
    int highPassOrder() const;
    int lowPassOrder() const;
    std::string attenuationText() const;
    void drawCircuits();
    void readSpectrumChoice(const platform::IniFile& ini, const std::string& section);
    /// The configuration key declared for a number edit.
    const char* configKey(const platform::Edit& edit) const;
};

extern TDampfform* Dampfform;
