#pragma once
// The general calculator: a converter and calculator on the tabs of one
// notebook. Tab 0 lengths (with feet and inches and inch fractions), areas
// and volumes; tab 1 levels, audio voltage levels and AC voltages; tab 2
// frequency, wavelength and period, run times and the line array; tab 3 Q,
// bandwidth and band edges; tab 4 masses and temperatures; tab 5
// interpolation and means; tab 6 music tempo and notes; tab 8 ADC resolution. Each group recomputes when one of its inputs
// changes; the numbers are in unit_conversion.h, levels_sound.h and
// bandpass_interpolation.h, music_tempo.h, adc_resolution.h and dmx_rgbw.h.

#include <array>

#include "calculator/bandpass_interpolation.h"
#include "calculator/music_tempo.h"
#include "frame/range_rules.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class Tunitcalc : public platform::Form {
public:
    Tunitcalc();

    // The frame.
    platform::SpeedButton* SpeedButton1;    ///< close
    platform::SpeedButton* SpeedButton3;    ///< print
    platform::SpeedButton* SpeedButton4;    ///< help
    platform::SpeedButton* SpeedButton2;    ///< save the RMS tab's section (enabled on tab 9)
    platform::SpeedButton* SpeedButton5;    ///< load the RMS tab's section (enabled on tab 9)
    platform::SpeedButton* SpeedButton11;   ///< redraw the RMS waveform (enabled on tab 9)
    platform::Button* Button8;              ///< "Kabel-Berechnung": shows the cable window
    platform::Button* Button1;              ///< "-", cancel: Escape closes
    platform::PageControl* TabbedNotebook1; ///< the eleven tabs
    platform::Timer* Timer1;                ///< the tap tempo's timer (music tab)

    // Tab 0: length.
    platform::GroupBox* GroupBox1;          ///< "Länge"
    platform::Edit* Edit1;                  ///< the length in the chosen unit
    platform::Edit* Edit2;                  ///< additional inches (foot/inch) or a fraction such as 3/4 (inch+fraction)
    /// `laenge7` mil, `laenge1` mm, `laenge2` cm, `laenge3` m, `laenge4` inch,
    /// `laenge5` foot/inch, `laenge6` inch plus fraction (top to bottom).
    std::array<platform::RadioButton*, 7> laenge;
    /// `Label40`, `Label1` .. `Label4`, `Labelftin` (feet and inches), `Label39` (inch fraction).
    std::array<platform::Label*, 7> lengthLabels;
    // Tab 0: area.
    platform::GroupBox* GroupBox2;          ///< "Fläche"
    platform::Edit* Edit3;                  ///< the area in the chosen unit
    std::array<platform::RadioButton*, 5> flaeche;   ///< `flaeche1` mm² .. `flaeche5` sq. ft.
    std::array<platform::Label*, 4> areaLabels;      ///< `Label5` .. `Label8`
    // Tab 0: volume.
    platform::GroupBox* GroupBox3;          ///< "Volumen"
    platform::Edit* Edit5;                  ///< the volume in the chosen unit
    /// `volu1` .. `volu7`, `volu11`, `volu13` (inputs), then the hidden `volu8`,
    /// `volu9`, `volu10`, `volu12` (units only shown), as `calc::VolumeUnit`.
    std::array<platform::RadioButton*, 13> volu;
    std::array<platform::Label*, 12> volumeLabels;   ///< `Label12` .. `Label23`

    // Tab 1: level and sound pressure.
    platform::GroupBox* GroupBox6;          ///< "Pegel, Schalldruck"
    platform::Edit* Edit9;                  ///< the level in the chosen unit
    std::array<platform::RadioButton*, 5> Pegel;     ///< `Pegel1` dB .. `Pegel5` neper
    std::array<platform::Label*, 5> levelLabels;     ///< `Label34` .. `Label38`
    // Tab 1: audio voltage levels.
    platform::GroupBox* GroupBox10;         ///< "dBu / dBV / U"
    platform::Edit* Edit14;                 ///< the value in the chosen unit
    std::array<platform::RadioButton*, 6> dBu;       ///< `dBu1` dBu, `dBu2` mV, `dBu3` V, `dBu4` %, `dBu5` dBV, `dBu6` dBm
    platform::Edit* Edit15;                 ///< R_in, ohm: a dBm input refers to it
    platform::Edit* Edit16;                 ///< R_out, ohm: the dBm result refers to it
    platform::Label* Label54;               ///< "an"
    platform::Label* Label55;               ///< "Ohm"
    platform::Label* Label56;               ///< "an"
    platform::Label* Label57;               ///< "Ohm"
    platform::Button* Button5;              ///< ">": R_in into R_out
    platform::Button* Button6;              ///< "<": R_out into R_in
    std::array<platform::Label*, 6> LabeldBu;        ///< `LabeldBu1` .. `LabeldBu6`
    // Tab 1: AC voltage.
    platform::GroupBox* GroupBox11;         ///< "Wechselspannung"
    platform::Edit* Edit17;                 ///< Urms, V
    platform::Edit* Edit18;                 ///< Up, V
    platform::Edit* Edit19;                 ///< Upp, V
    platform::Edit* Edit20;                 ///< crest factor Up / Urms
    platform::Label* Label64;               ///< "Ueff:"
    platform::Label* Label65;               ///< "Us:"
    platform::Label* Label66;               ///< "Uss:"
    platform::Label* Label67;               ///< "Crest-Faktor:"
    std::array<platform::RadioButton*, 5> Volt;      ///< `Volt1` .. `Volt5`: which two are given
    platform::Button* Button4;              ///< "Sinus": the crest factor of a sine
    platform::Button* Button7;              ///< "<-^": the volts of the dBu group into Urms

    // Tab 2: frequency.
    platform::GroupBox* GroupBox8;          ///< "Frequenz"
    platform::Edit* Edit10;                 ///< frequency, wavelength or period
    /// `RadioButtonHz`, `RadioButtonkHz`, `RadioButtonm`, `RadioButtoncm`,
    /// `RadioButtonmm`, `RadioButtons`, `RadioButtonms`, `RadioButtonus`.
    std::array<platform::RadioButton*, 8> frequencyUnits;
    platform::Label* Label43;               ///< "vs (m/s) = "
    platform::Edit* Edit11;                 ///< speed of sound, m/s
    platform::ComboBox* ComboBox1;          ///< media: the air items move the slider
    platform::Label* Label53;               ///< "Temperatur"
    platform::ScrollBar* ScrollBar2;        ///< air temperature, °C, -50 .. 80
    platform::Label* Label52;               ///< "T= 20°C"
    /// `Label44` f, `Label45` λ, `Label47` λ/2, `Label48` λ/4, `Label49` 2λ/3, `Label46` T.
    std::array<platform::Label*, 6> frequencyLabels;
    // Tab 2: run time.
    platform::GroupBox* GroupBox9;          ///< "Laufzeiten"
    platform::Edit* Edit12;                 ///< a time or a distance
    std::array<platform::RadioButton*, 6> runtime;   ///< `runtime1` µs .. `runtime3` s, `runtime4` mm .. `runtime6` m
    platform::Label* Label50;               ///< "v (m/s) "; double click: the speed of Edit11
    platform::Edit* Edit13;                 ///< speed of sound, m/s
    platform::ComboBox* ComboBox2;          ///< media
    platform::Label* Label51;               ///< the distance or the time
    // Tab 2: line array.
    platform::GroupBox* GroupBox12;         ///< "Line-Array"
    platform::Label* LabelLA;               ///< "Übergang von Nah- zu Fernfeld (Punktquelle)"
    std::array<platform::RadioButton*, 3> RadioButtonLA;   ///< `RadioButtonLA1` .. `3`: distance, height, frequency wanted
    std::array<platform::Edit*, 3> lineArrayEdits;         ///< `Edit21` d (m), `Edit22` h (m), `Edit23` f (Hz)
    platform::Label* LabelLA0;              ///< "Schallgeschwindigkeit (m/s)"; double click: the speed of Edit11
    platform::Edit* Edit24;                 ///< speed of sound, m/s

    // Tab 3: Q, bandwidth and band edges.
    platform::Label* Label103;              ///< the tab's title
    platform::ScrollBar* ScrollBar5;        ///< the variant 1 .. 14
    platform::Label* LabelQ_Var;            ///< what the variant gives and wants
    /// `LabelQ_f1`, `LabelQ_fm`, `LabelQ_f2`, `LabelQ_B`, `LabelQ_Q`, `LabelQ_d`.
    std::array<platform::Label*, 6> qCaptions;
    /// `EditQ_f1`, `EditQ_fm`, `EditQ_f2`, `EditQ_B`, `EditQ_Q`, `EditQ_d`.
    std::array<platform::Edit*, 6> qEdits;
    /// `LabelQ_Uf1`, `LabelQ_Ufm`, `LabelQ_Uf2`, `LabelQ_UB`: "Hz", "kHz" or "MHz".
    std::array<platform::Label*, 4> qUnits;
    platform::Label* LabelQ_oct;            ///< the bandwidth in octaves
    platform::Image* Image1;                ///< the band-pass picture

    // Tab 4: mass.
    platform::GroupBox* GroupBox4;          ///< "Masse, Gewicht"
    platform::Edit* Edit4;                  ///< the mass or force in the chosen unit
    /// `masse1` g, `masse2` kg, `masse3` oz, `masse4` lb, `masse5` N, `masse7`
    /// daN, `masse6` kN, `masse8` grain, `masse9` dram, `masse10` stone (top to bottom).
    std::array<platform::RadioButton*, 10> masse;
    platform::Label* Label68;               ///< "1G = "; double click: 9.81 again
    platform::Edit* Edit42;                 ///< gravity, m/s²
    platform::Label* Label137;              ///< " m/s²"
    /// `Label9`, `Label10`, `Label11`, `Label58`, `Label60`, `Label59`, `Label61`, `Label62`, `Label63`.
    std::array<platform::Label*, 9> massLabels;
    // Tab 4: temperature.
    platform::GroupBox* GroupBox14;         ///< "Temperatur"
    platform::Edit* Edit28;                 ///< the temperature in the chosen scale
    std::array<platform::RadioButton*, 6> RadioTemp; ///< `RadioTemp1` °C .. `RadioTemp6` °D
    std::array<platform::Label*, 7> temperatureLabels;   ///< `Label77` .. `Label83`

    // Tab 5: interpolation.
    platform::GroupBox* GroupBox7;          ///< "Interpolation"
    platform::RadioButton* inpol_l;         ///< linear
    platform::RadioButton* inpol_q;         ///< quadratic
    platform::RadioButton* inpol_k;         ///< cubic
    platform::RadioButton* inpol_log;       ///< logarithmic
    std::array<platform::Edit*, 4> EditX;   ///< `EditX1` .. `EditX4`: the points' x
    std::array<platform::Edit*, 4> EditY;   ///< `EditY1` .. `EditY4`: the points' y
    std::array<platform::Label*, 4> LabelX; ///< `LabelX1` .. `LabelX4`
    std::array<platform::Label*, 4> LabelY; ///< `LabelY1` .. `LabelY4`
    platform::Edit* EditXi;                 ///< the target abscissa
    platform::Label* Label122;              ///< "Xi"
    platform::Edit* EditYi;                 ///< the result, read-only
    platform::Label* Label135;              ///< "Yi"
    platform::Label* Label41;               ///< the result with an SI prefix; its hint with 6 decimals
    platform::Label* Label42;               ///< "==>"
    platform::Edit* Editxtab;               ///< column caption "Tabelle X-Wert"
    platform::Edit* Editytab;               ///< column caption "Tabelle Y-Wert"
    // Tab 5: means.
    platform::GroupBox* GroupBox20;         ///< "Mittelwert von X1 und X2"
    /// `Label127` arithmetic, `Label124` geometric, `Label123` harmonic,
    /// `Label126` logarithmic, `Label125` quadratic, `Label128` cubic.
    std::array<platform::Label*, 6> meanLabels;
    std::array<platform::CheckBox*, 4> CheckBoxX;    ///< `CheckBoxX1` .. `CheckBoxX4`, disabled

    // Tab 6: music tempo.
    platform::GroupBox* GroupBox13;         ///< "BPM"
    platform::RadioButton* RadioButtonBPM1; ///< the tempo given in beats per minute
    platform::Edit* Edit25;                 ///< beats per minute
    platform::RadioButton* RadioButtonBPM2; ///< the tempo given in beats per second
    platform::Edit* Edit26;                 ///< beats per second
    platform::RadioButton* RadioButtonBPM3; ///< the tempo given as the beat time
    platform::Edit* Edit27;                 ///< beat time, ms
    std::array<platform::Label*, 8> noteDurations;   ///< `Label69` .. `Label76`: T4 .. T1/16
    platform::Button* Button2;              ///< "tap": one tap on each beat
    platform::Label* Label134;              ///< the tap result
    platform::SpeedButton* SpeedButtonTapok;   ///< takes the tapped tempo over
    platform::Image* Image3;                ///< shown while a tap measurement runs; a click ends it
    // Tab 6: notes.
    platform::GroupBox* GroupBox15;         ///< "Frequenz-Ton-Umrechnung"
    platform::Label* Label133;              ///< "Kammerton a' : (Hz)"
    platform::Edit* EditKammerton;          ///< concert pitch a' (A4), Hz
    platform::CheckBox* CheckBox5;          ///< "^": ascending order
    platform::StringGrid* StringGrid3;      ///< the note table: index, English and German name, frequency

    // Tab 8: ADC resolution.
    platform::Label* Label92;               ///< "ADC-Auflösung Bit"
    platform::Edit* adcedit1;               ///< resolution, bits
    platform::Label* Label93;               ///< "Maximalwert ADC"
    platform::Edit* adcedit4;               ///< the largest code
    platform::Label* Label102;              ///< "Minimalwert ADC"
    platform::Edit* adcedit8;               ///< the smallest code, disabled
    platform::Label* Label94;               ///< "obere Referenz"
    platform::Edit* adcedit3;               ///< upper reference, mV
    platform::Label* Label96;               ///< "mV "
    platform::Label* Label95;               ///< "untere Referenz"
    platform::Edit* adcedit7;               ///< lower reference, mV, disabled
    platform::Label* Label97;               ///< "mV "
    platform::RadioButton* ADCRadioButton1; ///< the voltage is given
    platform::Edit* adcedit5;               ///< input voltage, mV
    platform::Label* Label98;               ///< "mV "
    platform::RadioButton* ADCRadioButton2; ///< the code is given
    platform::Edit* adcedit6;               ///< the code, decimal
    platform::Label* Label99;               ///< voltage per digit
    platform::Label* Label100;              ///< the code in hexadecimal
    platform::Label* Label101;              ///< signal-to-noise ratio
    platform::Gauge* Gauge1;                ///< the voltage as a share of the reference span, per cent

    // Tab 10: DMX banks.
    platform::GroupBox* GroupBox17;         ///< "Bank-Verwaltung"
    platform::ScrollBar* ScrollBar12;       ///< channels per bank, 5 .. 100
    platform::ScrollBar* ScrollBar13;       ///< highest DMX address in use, 128 .. 512
    platform::Label* Label113;              ///< channels per bank
    platform::Label* Label114;              ///< highest address
    platform::Label* Label119;              ///< number of banks
    platform::ComboBox* ComboBox6;          ///< the set-ups
    platform::StringGrid* StringGrid2;      ///< one row per bank: number, name, start, end, width
    platform::RadioButton* RadioButtonDMX1; ///< bank and channel given
    platform::Label* Label116;              ///< "Bank:"
    platform::Edit* Edit37;                 ///< bank
    platform::Label* Label117;              ///< "Kanal:"
    platform::Edit* Edit38;                 ///< channel
    platform::RadioButton* RadioButtonDMX2; ///< the address given
    platform::Label* Label118;              ///< "DMX-Adresse:"
    platform::Edit* Edit39;                 ///< DMX address
    // Tab 10: RGBW colour.
    platform::GroupBox* GroupBox19;         ///< "RGB(W) Farbdarstellung"
    std::array<platform::ScrollBar*, 4> colourBars;   ///< `ScrollBar7` .. `ScrollBar10`: red, green, blue, white
    std::array<platform::Label*, 4> colourLabels;     ///< `Label105` .. `Label108`
    platform::CheckBox* CheckBox1;          ///< white added to red, green and blue
    platform::Label* Label109;              ///< the resulting RGB values
    platform::Label* Label110;              ///< "HTML: " and the colour code; a double click copies the code
    platform::Panel* Panel2;                ///< shows the colour

    frame::WindowFrame Frame;

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void Button8Click(platform::Control& sender);
    void TabbedNotebook1Click(platform::Control& sender);
    void laenge5Click(platform::Control& sender);
    void laenge6Click(platform::Control& sender);
    void Label68DblClick(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void Button7Click(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void ComboBox1Click(platform::Control& sender);
    void ComboBox2Click(platform::Control& sender);
    void Label50DblClick(platform::Control& sender);
    void LabelLA0DblClick(platform::Control& sender);
    void ScrollBar5Change(platform::Control& sender);
    void inpol_lClick(platform::Control& sender);
    void inpol_qClick(platform::Control& sender);
    void inpol_kClick(platform::Control& sender);
    void inpol_logClick(platform::Control& sender);
    void Button2Click(platform::Control& sender);
    void Timer1Timer(platform::Control& sender);
    void Image3Click(platform::Control& sender);
    void SpeedButtonTapokClick(platform::Control& sender);
    void ComboBox6Change(platform::Control& sender);
    void RadioButtonDMX1Click(platform::Control& sender);
    void RadioButtonDMX2Click(platform::Control& sender);
    void Label108Click(platform::Control& sender);
    void Label110DblClick(platform::Control& sender);
    void adcedit1Change(platform::Control& sender);
    void adcedit5Change(platform::Control& sender);
    void adcedit6Change(platform::Control& sender);
    void ADCRadioButton1Click(platform::Control& sender);
    void ADCRadioButton2Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    void UpdateRmsButtons();

    void ConvertLength();
    void ConvertArea();
    void ConvertVolume();
    void ConvertMass();
    void ConvertTemperature();
    void ConvertLevel();
    void ConvertDbu();
    void CalcAcVoltage();
    void ConvertFrequency();
    void ConvertRuntime();
    void CalcLineArray();
    void SetupQVariant();
    void SolveQ();
    void InterpolateLinear();
    void InterpolateQuadratic();
    void InterpolateCubic();
    void InterpolateLog();
    void CalcMeans();
    void RecalcInterpolation();
    void CalcBeatTimes();
    void FillNoteTable();
    void TapBeat();
    void FinishTap();
    void SetGridHeaders();
    void CalcDmxBanks();
    void DmxAddressToBank();
    void BankToDmxAddress();
    void MixRgbw();
    void CalcAdcSnr();
    void CalcAdcValue();

    /// The largest denominator of the inch fractions, 2 .. 144.
    int MaxFraction = 12;
    /// The window was shown once.
    bool FirstShowDone = false;
    /// The tap tempo's measurement.
    calc::TapTempo Tap;

private:
    void createFrame();
    void createLengthTab(platform::Control* page);
    void createLevelTab(platform::Control* page);
    void createFrequencyTab(platform::Control* page);
    void createQTab(platform::Control* page);
    void createMassTab(platform::Control* page);
    void createInterpolationTab(platform::Control* page);
    void createMusicTab(platform::Control* page);
    void createAdcTab(platform::Control* page);
    void createDmxTab(platform::Control* page);
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    std::vector<frame::RangeHint> rangeHints();
    void applyCaptions(bool english);
    /// A result label: a double click copies its text and says so.
    platform::Label* resultLabel(platform::Control* parent, const std::string& name, int left, int top,
                                 const std::string& text = "");
    void copyToClipboard(const std::string& text);
    /// The two media lists in the language, the wood item with the density of the showing.
    void fillMediaLists();
    /// The result of the interpolation into `EditYi` and `Label41`.
    void showInterpolated(const calc::Interpolated& result);
    /// The interpolation table's texts.
    calc::InterpolationTexts interpolationTexts() const;
    /// The third and fourth point's edits and labels enabled as the method needs them.
    void enablePoints(bool third, bool fourth);
};

extern Tunitcalc* unitcalc;
