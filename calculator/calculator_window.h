#pragma once
// The general calculator: a converter and calculator on the tabs of one
// notebook. Tab 0 lengths (with feet and inches and inch fractions), areas
// and volumes; tab 1 levels, audio voltage levels and AC voltages; tab 2
// frequency, wavelength and period, run times and the line array; tab 3 Q,
// bandwidth and band edges; tab 4 masses and temperatures; tab 5
// interpolation and means; tab 6 music tempo and notes; tab 7 file sizes, pictures and
// random numbers; tab 8 ADC
// resolution; tab 9 the RMS of a waveform. Each group recomputes when one
// of its inputs changes; the numbers are in unit_conversion.h, levels_sound.h and
// bandpass_interpolation.h, music_tempo.h, adc_resolution.h and dmx_rgbw.h.

#include <array>
#include <cstdint>
#include <random>

#include "calculator/bandpass_interpolation.h"
#include "calculator/music_tempo.h"
#include "calculator/rms_waveform.h"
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
    std::array<platform::Label*, 5> areaLabels;      ///< one per row: `Label5` .. `Label8`, `LabelArea5`
    // Tab 0: volume.
    platform::GroupBox* GroupBox3;          ///< "Volumen"
    platform::Edit* Edit5;                  ///< the volume in the chosen unit
    /// `volu1` .. `volu7`, `volu11`, `volu13` (inputs), then the hidden `volu8`,
    /// `volu9`, `volu10`, `volu12` (units only shown), as `calc::VolumeUnit`.
    std::array<platform::RadioButton*, 13> volu;
    std::array<platform::Label*, 13> volumeLabels;   ///< one per row: `Label12` .. `Label23`, `LabelVolume13`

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
    /// One per row: `Label9`, `Label10`, `Label11`, `Label58`, `Label60`, `Label59`,
    /// `Label61`, `Label62`, `Label63`, `LabelMass10`.
    std::array<platform::Label*, 10> massLabels;
    // Tab 4: temperature.
    platform::GroupBox* GroupBox14;         ///< "Temperatur"
    platform::Edit* Edit28;                 ///< the temperature in the chosen scale
    std::array<platform::RadioButton*, 6> RadioTemp; ///< `RadioTemp1` °C .. `RadioTemp6` °D
    std::array<platform::Label*, 8> temperatureLabels;   ///< one per row: `Label77` .. `Label83`, `LabelTemp8`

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
    platform::Image* Image2;                ///< a keyboard beside the table

    // Tab 7: LPCM data rate.
    platform::ScrollBar* ScrollBar1;        ///< channels 1 .. 8, hidden
    platform::ScrollBar* ScrollBar3;        ///< sample-width step 1 .. 6, hidden
    platform::ScrollBar* ScrollBar4;        ///< sample-rate step 1 .. 8, hidden
    platform::Label* Label25;               ///< channels; a click steps `ScrollBar1`
    platform::Label* Label26;               ///< sample width; a click steps `ScrollBar3`
    platform::Label* Label27;               ///< sample rate; a click steps `ScrollBar4`
    platform::Label* Label24;               ///< the LPCM rate in kbps, kB/s, MB/s
    platform::Label* Label28;               ///< the LPCM rate in MB/min, MB/h, GB/h
    platform::ComboBox* ComboBox4;          ///< media presets
    // Tab 7: data rate, file size, running time.
    platform::RadioButton* RadioButtonDR1;  ///< the data rate is computed
    platform::RadioButton* RadioButtonDR2;  ///< the file size is computed
    platform::RadioButton* RadioButtonDR3;  ///< the running time is computed
    platform::Edit* Edit6;                  ///< data rate in the unit of `Label29`
    platform::Label* Label29;               ///< "kbps", "kB/s", "Mbps", "MB/s"; double click: the next
    platform::ComboBox* ComboBox3;          ///< common data rates
    platform::Edit* Edit7;                  ///< file size in the unit of `Label30`
    platform::Label* Label30;               ///< "kB" .. "GiB"
    platform::Edit* Edit8;                  ///< running time in the unit of `Label31`
    platform::Label* Label31;               ///< "s", "min", "h", "min:s", "h:min", "h:min:s"
    platform::Label* Label32;               ///< the data rate in kiB/s
    // Tab 7: picture size.
    platform::GroupBox* GroupBox5;          ///< "Bildauflösung"
    platform::Label* Label33;               ///< "X (H)"
    platform::Edit* Edit29;                 ///< width, pixels
    platform::Label* Label84;               ///< "Y (V)"
    platform::Edit* Edit30;                 ///< height, pixels
    platform::Label* Label90;               ///< "Farbtiefe"
    platform::Edit* Edit31;                 ///< colour depth, bit
    platform::Label* Label91;               ///< "PAR:"
    platform::Edit* Edit32;                 ///< pixel aspect ratio, a number or a:b
    platform::ComboBox* ComboBox5;          ///< picture formats
    platform::Label* Label85;               ///< aspect ratio
    platform::Label* Label86;               ///< divisibility of X
    platform::Label* Label87;               ///< divisibility of Y
    platform::Label* Label88;               ///< what the depth is used for
    platform::Label* Label89;               ///< megapixels and memory
    platform::Label* Label136;              ///< the shown width; its hint how it was computed
    platform::Label* Label139;              ///< PAR as a number
    // Tab 7: random numbers.
    platform::GroupBox* GroupBox21;         ///< "Zufallszahl"
    platform::ComboBox* ComboBox7;          ///< range presets
    platform::Label* Label120;              ///< "min"
    platform::Edit* Edit40;                 ///< the smallest number
    platform::Label* Label121;              ///< "max"
    platform::Edit* Edit41;                 ///< the largest number
    platform::Label* Label130;              ///< the smallest number, hexadecimal
    platform::Label* Label131;              ///< the largest number, hexadecimal
    platform::SpeedButton* SpeedButtonRandom;   ///< draws a number
    platform::Label* Label129;              ///< the drawn number; a double click copies it
    platform::Label* Label132;              ///< the drawn number, hexadecimal; a double click copies it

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

    // Tab 9: RMS of a waveform.
    platform::Label* LabelRMS_U;            ///< "Uspitze Us (V)"
    platform::Edit* Edit33;                 ///< peak voltage Up, V
    platform::Label* LabelRMS_t;            ///< "Periodendauer T"
    platform::Edit* Edit34;                 ///< period T, ms
    platform::Label* LabelRMS_ms;           ///< "ms"
    platform::Label* LabelRMS_F;            ///< the frequency of T
    platform::ScrollBar* ScrollBar6;        ///< number of points N, 2 .. 101
    platform::Label* LabelRMS_Nr;           ///< "5 Punkte"
    platform::StringGrid* StringGrid1;      ///< the points: number, t (ms), U (V), t (%), U (%)
    platform::GroupBox* GroupBox16;         ///< "Signalform"
    /// `RadioButtonRMS1` .. `RadioButtonRMS7`: sine, square, triangle, sawtooth
    /// with offset, PWM, symmetric sawtooth, half sine.
    std::array<platform::RadioButton*, 7> RadioButtonRMS;
    platform::Edit* Edit35;                 ///< PWM duty cycle, %
    platform::Label* Label104;              ///< "% "
    platform::Edit* Edit43;                 ///< conduction share of the sine presets, %
    platform::Label* Label138;              ///< "%"
    platform::CheckBox* CheckBoxRMSAuto;    ///< hidden and always checked: every change recomputes
    platform::SpeedButton* SpeedButton12;   ///< the RMS tab's own save button, hidden: the toolbar's save
    platform::SpeedButton* SpeedButton13;   ///< the RMS tab's own load button, hidden: the toolbar's load
    platform::PaintBox* PaintBox1;          ///< the waveform
    /// `LabelRMSperc`, `LabelRMSvolt`, `LabelRMSarvperc`, `LabelRMSarvvolt`,
    /// `LabelRMSARV` (form factor), `LabelRMSresults` (DC offset).
    std::array<platform::Label*, 6> rmsResults;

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
    // Tab 10: DIP switches.
    platform::GroupBox* GroupBox18;         ///< "DIP-Schalter-Adresszuweisung"
    /// `ImageDIP1on` .. `ImageDIP9on` and `ImageDIP1off` .. `ImageDIP9off`: one of each pair visible.
    std::array<platform::Image*, 9> ImageDIPon;
    std::array<platform::Image*, 9> ImageDIPoff;
    platform::Image* ImageDIPtop;           ///< the switch block's frame
    platform::Image* ImageDIPnr12;          ///< numbering 1 .. 9 left to right
    platform::Image* ImageDIPnr98;          ///< numbering 9 .. 1, for reversed switches
    platform::ScrollBar* ScrollBar11;       ///< the address 1 .. 512
    platform::Edit* Edit36;                 ///< the address
    platform::Label* Label111;              ///< the switch value in hexadecimal
    platform::CheckBox* CheckBox2;          ///< "inv.->": switch order reversed
    platform::CheckBox* CheckBox3;          ///< "Adr.=DIP+1"
    platform::CheckBox* CheckBox4;          ///< "DIP -> Adresse": the switches are the input
    platform::Label* Label112;              ///< hidden
    platform::Label* Label115;              ///< hidden
    // Tab 10: RGBW colour.
    platform::GroupBox* GroupBox19;         ///< "RGB(W) Farbdarstellung"
    std::array<platform::ScrollBar*, 4> colourBars;   ///< `ScrollBar7` .. `ScrollBar10`: red, green, blue, white
    std::array<platform::Label*, 4> colourLabels;     ///< `Label105` .. `Label108`
    platform::CheckBox* CheckBox1;          ///< white added to red, green and blue
    platform::Label* Label109;              ///< the resulting RGB values
    platform::Label* Label110;              ///< "HTML: " and the colour code; a double click copies the code
    platform::Panel* Panel2;                ///< shows the colour

    frame::WindowFrame Frame;
    /// The order in which the AC voltages were typed: a rule between two given ones marks the later.
    frame::LastTyped AcTyped;

    void FormShow(platform::Control& sender);
    /// What a showing shows in the current language: the lists, captions and every tab's results.
    void showInLanguage();
    void FormPaint(platform::Control& sender);
    void FormActivate(platform::Control& sender);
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
    void Panel2DblClick(platform::Control& sender);
    void adcedit1Change(platform::Control& sender);
    void adcedit5Change(platform::Control& sender);
    void adcedit6Change(platform::Control& sender);
    void ADCRadioButton1Click(platform::Control& sender);
    void ADCRadioButton2Click(platform::Control& sender);

    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton12Click(platform::Control& sender);
    void SpeedButton13Click(platform::Control& sender);
    void SpeedButton11Click(platform::Control& sender);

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
    void CalcPcmRate();
    void CalcFileSize();
    void CalcPictureSize();
    void UpdateRandomRange();
    void DrawRandomNumber();
    void SetGridHeaders();
    void UpdateRmsPoints();
    void CalcRms();
    /// The computed columns of the table and the result labels, in the window's language and mark.
    void showRmsResults(const calc::RmsResult& r);
    /// The RMS tab's count of points, frequency and results in the window's
    /// language, from the grid as it stands; the drawing stays as it is.
    void ShowRmsTexts();
    void DrawWaveform();
    void PresetSine();
    void PresetHalfSine();
    void PresetSquare();
    void PresetTriangle();
    void PresetSawtoothOffset();
    void PresetSawtoothSymmetric();
    void PresetPwm();
    void WriteRmsConfig();
    void ReadRmsConfig();
    void CalcDmxBanks();
    void DmxAddressToBank();
    void BankToDmxAddress();
    void UpdateDipSwitches();
    void DipToAddress();
    void AddressToDip();
    void MixRgbw();
    void CalcAdcSnr();
    void CalcAdcValue();

    /// The largest denominator of the inch fractions, 2 .. 144.
    int MaxFraction = 12;
    /// The window was shown once.
    bool FirstShowDone = false;
    /// The six Q-tab texts of the last band solved: a new variant takes its given
    /// values from there where the old one left "?".
    std::array<std::string, 6> QSolved;
    /// The order in which the user changed the Q tab's edits, for the band's rule.
    frame::LastTyped QTyped;
    /// The language of the last showing.
    std::string ShownLanguage;
    /// The tap tempo's measurement.
    calc::TapTempo Tap;
    /// The LPCM rate in kbps with 1 decimal, localized: item 0 of `ComboBox3` writes it.
    std::string PcmRateText;
    /// The random-number range and whether each bound is a whole number.
    std::int64_t RandomMin = 1;
    std::int64_t RandomMax = 49;
    bool RandomMinValid = true;
    bool RandomMaxValid = true;
    /// Seeded from the clock at creation.
    std::mt19937_64 RandomEngine;
    /// The last `CalcRms` found every point valid; the drawing shows the waveform only then.
    bool RmsValid = false;
    /// The points of the last valid `CalcRms`.
    std::vector<calc::RmsPoint> RmsPoints;

private:
    /// `calc::CalcRms` of Up, T and the grid's first N points.
    calc::RmsResult rmsOfGrid() const;
    void createFrame();
    void createLengthTab(platform::Control* page);
    void createLevelTab(platform::Control* page);
    void createFrequencyTab(platform::Control* page);
    void createQTab(platform::Control* page);
    void createMassTab(platform::Control* page);
    void createInterpolationTab(platform::Control* page);
    void createMusicTab(platform::Control* page);
    void createAdcTab(platform::Control* page);
    void createFileSizeTab(platform::Control* page);
    void connectFileSizeHandlers();
    std::vector<frame::WindowText> fileSizeCaptions();
    std::vector<frame::RangeHint> fileSizeRangeHints();
    void createRmsTab(platform::Control* page);
    void createDmxTab(platform::Control* page);
    void connectRmsHandlers();
    void createDipGroup(platform::Control* page);
    void connectDipHandlers();
    std::vector<frame::WindowText> dipCaptions();
    std::vector<frame::RangeHint> dipRangeHints();
    std::vector<frame::WindowText> rmsCaptions();
    std::vector<frame::RangeHint> rmsRangeHints();
    void applyRmsPreset(calc::RmsPreset preset, const std::string& parameter);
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
