#pragma once
// The maximum-sound-pressure window: up to three groups of loudspeakers at
// a listening distance (coil heating, placement, pressure addition), the
// total as a coloured bar or as a phon, weighted-band or excursion graph,
// the diaphragm-excursion solver, the air-absorption estimate and the
// [maxSPL] section of configuration files. The numbers live in
// analysis/max_spl.h; the unit is split into the window (max_spl_window.cpp), its
// calculations and graph (max_spl_window_calc.cpp) and its file (max_spl_window_files.cpp).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/max_spl.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "frame/hand_overs.h"
#include "platform/form.h"

class TDruck : public platform::Form {
public:
    TDruck();

    // The row of buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< print the window
    platform::SpeedButton* SpeedButton3;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save the inputs to a configuration file
    platform::SpeedButton* SpeedButton6;   ///< load the inputs from a configuration file
    platform::SpeedButton* SpeedButton7;   ///< the driver's data sheet or maker's page
    platform::Button* Button1;             ///< "-": default and cancel button, Enter or Esc closes

    // Group 1.
    platform::Label* Label1;               ///< "Kennschalldruck ..." caption
    platform::Edit* Edit1;                 ///< sensitivity of group 1, dB (1 W, 1 m)
    platform::Button* Button10;            ///< the current driver's sensitivity into Edit1
    platform::Label* Label11;              ///< efficiency of group 1
    platform::Label* Label2;               ///< "Leistung eines Chassis" caption
    platform::ScrollBar* scroll;           ///< power per driver of group 1, 1..1000 W
    platform::Edit* Edit5;                 ///< power per driver of group 1, W
    platform::Button* Button6;             ///< the driver's RMS power into scroll and Edit5
    platform::Label* Label5;               ///< "Anzahl der Chassis" caption
    platform::ScrollBar* ScrollBar1;       ///< drivers in group 1, 1..32
    platform::Label* Label6;               ///< drivers in group 1
    platform::Label* Label8;               ///< "Abstand zu Chassis" caption
    platform::ScrollBar* ScrollBar2;       ///< distance of group 1, tenths of a metre
    platform::Label* Label9;               ///< distance of group 1, m
    platform::Button* Button7;             ///< 1 m
    platform::Button* Button11;            ///< 2 m
    platform::Button* Button8;             ///< 5 m
    platform::Button* Button9;             ///< 10 m
    platform::CheckBox* CheckBoxDistance;  ///< cylindrical wave: 10 log10 r
    platform::CheckBox* CheckBox3;         ///< the drivers of group 1 add by pressure
    platform::GroupBox* RadioGroup1;       ///< placement of group 1
    platform::RadioButton* RadioButton1;   ///< free
    platform::RadioButton* RadioButton0;   ///< on the floor
    platform::RadioButton* RadioButton2;   ///< near a wall
    platform::RadioButton* RadioButton3;   ///< in a corner

    // Results, box type, coil and diaphragm of group 1.
    platform::Panel* Panel1;               ///< holds the total level
    platform::Label* Label4;               ///< total level, dB
    platform::Label* Label10;              ///< pressure and loudness
    platform::Label* Label7;               ///< power of all drivers; its hint lists the groups
    platform::GroupBox* GroupBox3;         ///< box type of group 1
    platform::RadioButton* RadioButton12;  ///< reflex or vented band-pass
    platform::RadioButton* RadioButton13;  ///< closed or closed band-pass
    platform::RadioButton* RadioButton14;  ///< front-loaded horn
    platform::RadioButton* RadioButton15;  ///< folded horn
    platform::Label* Label38;              ///< "Schwingspulentemperatur" caption
    platform::ScrollBar* ScrollBarTemp;    ///< coil temperature, 20..400 °C
    platform::Label* Label39;              ///< coil temperature, °C
    platform::CheckBox* CheckBox2;         ///< estimate the coil temperature from the power
    platform::Label* Label40;              ///< hot coil resistance and Qts
    platform::Label* Label43;              ///< "Membrandurchmesser (cm)" caption
    platform::Edit* Edit4;                 ///< diaphragm diameter of group 1, cm
    platform::Button* Button3;             ///< the driver's diameter into Edit4
    platform::Label* Label44;              ///< diaphragm area of one and of all drivers
    platform::GroupBox* GroupBox4;         ///< display
    platform::RadioButton* RadioButton_bar;
    platform::RadioButton* RadioButton_graph;
    platform::RadioButton* RadioButtondBA;
    platform::RadioButton* RadioButtonDBB;
    platform::RadioButton* RadioButtonDBC;
    platform::RadioButton* RadioButtondBD;
    platform::RadioButton* RadioButtonCCIR;
    platform::RadioButton* RadioButton_Xmax;
    platform::ScrollBar* SBar_draw;        ///< curve style (invisible), only 0 draws
    platform::CheckBox* CheckBoxcub;       ///< marks the upper edge of the graph (disabled)
    platform::Gauge* Gauge;                ///< the level bar, 80..170 dB
    std::array<platform::Label*, 8> ScaleLabels{};   ///< 90 dB .. 160 dB under the bar
    platform::Label* LabelBarLow;          ///< "80dB" at the bar's left end
    platform::Label* LabelBarHigh;         ///< "170dB" at the bar's right end
    platform::Label* LabelReason;          ///< in the bar's place: why no level is shown
    platform::Label* Label19;
    platform::Label* Label13;
    platform::Label* Label17;
    platform::Label* Label15;
    platform::Label* Label14;
    platform::Label* Label16;
    platform::Label* Label18;
    platform::Label* Label12;

    // The notebook.
    platform::PageControl* TabbedNotebook1;
    // Page 1: groups 2 and 3.
    platform::GroupBox* GroupBox1;         ///< group 2
    platform::CheckBox* CheckBox_2;        ///< group 2 is counted
    platform::Label* Label20;
    platform::Edit* Edit2;                 ///< sensitivity of group 2
    platform::Label* Label21;              ///< efficiency of group 2
    platform::Label* Label22;
    platform::Label* Label23;              ///< power per driver of group 2
    platform::ScrollBar* ScrollBar3;       ///< power per driver of group 2, W
    platform::Label* Label24;
    platform::Label* Label25;              ///< drivers in group 2
    platform::ScrollBar* ScrollBar4;       ///< drivers in group 2
    platform::Label* Label26;
    platform::Label* Label27;              ///< distance of group 2, m
    platform::ScrollBar* ScrollBar5;       ///< distance of group 2, tenths of a metre
    platform::Label* Label36;
    platform::RadioButton* RadioButton4;   ///< free
    platform::RadioButton* RadioButton5;   ///< floor
    platform::RadioButton* RadioButton6;   ///< wall
    platform::RadioButton* RadioButton7;   ///< corner
    platform::GroupBox* GroupBox2;         ///< group 3
    platform::CheckBox* CheckBox1;         ///< group 3 is counted
    platform::Label* Label28;
    platform::Edit* Edit3;
    platform::Label* Label29;
    platform::Label* Label30;
    platform::Label* Label31;
    platform::ScrollBar* ScrollBar6;
    platform::Label* Label32;
    platform::Label* Label33;
    platform::ScrollBar* ScrollBar7;
    platform::Label* Label34;
    platform::Label* Label35;
    platform::ScrollBar* ScrollBar8;
    platform::Label* Label37;
    platform::RadioButton* RadioButton8;
    platform::RadioButton* RadioButton9;
    platform::RadioButton* RadioButton10;
    platform::RadioButton* RadioButton11;
    platform::Button* Button4;             ///< "m >": group 1's distance to the used groups
    // Page 2: diaphragm excursion.
    platform::GroupBox* GroupBox5;
    platform::RadioButton* RadioPmax;
    platform::Edit* EditPmax;              ///< level at 1 m, dB
    platform::Button* ButtonPmax;          ///< the driver's level at its RMS power
    platform::RadioButton* RadioXmax;
    platform::Edit* EditXmax;              ///< peak excursion, mm
    platform::Button* ButtonXmax;          ///< the driver's Xmax
    platform::RadioButton* RadioD;
    platform::Edit* EditDia;               ///< diaphragm diameter, cm
    platform::Button* Buttondia;           ///< the driver's diameter
    platform::RadioButton* Radiofgu;
    platform::Edit* Editfgu;               ///< lowest frequency, Hz
    platform::Label* Label42;              ///< number of drivers
    platform::ScrollBar* ScrollBarLS;      ///< number of drivers, 1..8
    platform::CheckBox* CheckTyp;          ///< reflex box (+6 dB) instead of closed
    platform::Label* Label41;              ///< Sd and Vd
    // Page 3: air absorption.
    platform::GroupBox* GroupBox6;
    platform::Label* Label45;
    platform::ScrollBar* ScrollBar9;       ///< air temperature, -20..50 °C
    platform::Label* Label52;
    platform::Label* Label46;
    platform::ScrollBar* ScrollBar10;      ///< relative humidity, 10..100 %
    platform::Label* Label53;
    platform::Label* Label47;
    platform::ScrollBar* ScrollBar11;      ///< air pressure, 80..120 kPa
    platform::Label* Label54;
    platform::Label* Label48;
    platform::Edit* Edit6;                 ///< frequency, Hz
    platform::Label* Label50;              ///< "Hz"
    platform::Label* Label49;
    platform::Edit* Edit7;                 ///< distance, m
    platform::Label* Label51;              ///< "m" and the distance in feet
    platform::Label* Label55;              ///< absorption of a tone
    platform::Label* Label56;              ///< absorption of third-octave noise

    /// The window's frame: help, print, the paint basics and the dialogs.
    frame::WindowFrame Frame;
    /// The accepted driver's sensitivity into Edit1, registered while the window exists.
    frame::HandOver<void(double)>::Registration ReceiveHandOver;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // Variables of the last calculation (the graphs read them).
    double Sensitivity1 = 0, Sensitivity2 = 0, Sensitivity3 = 0;   ///< dB
    double Power1 = 0;                                             ///< W per driver
    int Power2 = 0, Power3 = 0;                                    ///< W per driver
    int Count1 = 0, Count2 = 0, Count3 = 0;
    double Distance1 = 0, Distance2 = 0, Distance3 = 0;            ///< m
    double Efficiency1 = 0, Efficiency2 = 0, Efficiency3 = 0;      ///< %
    double Level1 = 0, Level2 = 0, Level3 = 0;                     ///< dB at the listening position
    double EffectivePower = 0;                                     ///< W, group 1 with a hot coil
    double CoilTemperature = 20;                                   ///< °C
    double Ltot = 0;                                               ///< total level, dB
    bool LevelValid = false;                                       ///< the last run computed Ltot
    double OneMetreLevel = 0;                                      ///< Ls: group 1 at 1 m by power, dB
    std::array<double, 401> ExcursionCurve{};                      ///< mm at 30..400 Hz
    double ExcursionCurveValid = 0;
    std::array<double, maxspl::kBandCount + 1> BandCurve{};        ///< phon or weighted dB per band
    double RatedPowerLevel = 0;                                    ///< the driver at its RMS power at 1 m, dB

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void InputChange(platform::Control& sender);   ///< Edit1..5, ScrollBar1..8, ScrollBarTemp, SBar_draw, group 1 buttons
    void scrollChange(platform::Control& sender);
    void CheckBox_2Click(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void RadioButton_barClick(platform::Control& sender);
    void RadioButton_XmaxClick(platform::Control& sender);
    void DistanceButtonClick(platform::Control& sender);   ///< Button7, Button11, Button8, Button9
    void Button4Click(platform::Control& sender);
    void Button10Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void Button3Click(platform::Control& sender);
    void SelectorClick(platform::Control& sender);   ///< RadioPmax, RadioXmax, RadioD, Radiofgu
    void ExcursionInputChange(platform::Control& sender);   ///< CheckTyp, ScrollBarLS and the four edits
    void ButtonPmaxClick(platform::Control& sender);
    void ButtonXmaxClick(platform::Control& sender);
    void ButtondiaClick(platform::Control& sender);
    void AbsorptionChange(platform::Control& sender);   ///< ScrollBar9..11, Edit6, Edit7
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton7Click(platform::Control& sender);
    // The handlers the design names, each a line into the grouped one above.
    void Edit1Change(platform::Control& s) { InputChange(s); }
    void Edit2Change(platform::Control& s) { InputChange(s); }
    void Edit3Change(platform::Control& s) { InputChange(s); }
    void Edit4Change(platform::Control& s) { InputChange(s); }
    void Edit5Change(platform::Control& s) { InputChange(s); }
    void ScrollBar1Change(platform::Control& s) { InputChange(s); }
    void ScrollBar2Change(platform::Control& s) { InputChange(s); }
    void ScrollBar3Change(platform::Control& s) { InputChange(s); }
    void ScrollBar4Change(platform::Control& s) { InputChange(s); }
    void ScrollBar5Change(platform::Control& s) { InputChange(s); }
    void ScrollBar6Change(platform::Control& s) { InputChange(s); }
    void ScrollBar7Change(platform::Control& s) { InputChange(s); }
    void ScrollBar8Change(platform::Control& s) { InputChange(s); }
    void ScrollBarTempChange(platform::Control& s) { InputChange(s); }
    void SBar_drawChange(platform::Control& s) { InputChange(s); }
    void RadioButton0Click(platform::Control& s) { InputChange(s); }
    void RadioButton1Click(platform::Control& s) { InputChange(s); }
    void RadioButton2Click(platform::Control& s) { InputChange(s); }
    void RadioButton3Click(platform::Control& s) { InputChange(s); }
    void RadioButton4Click(platform::Control& s) { InputChange(s); }
    void RadioButton5Click(platform::Control& s) { InputChange(s); }
    void RadioButton6Click(platform::Control& s) { InputChange(s); }
    void RadioButton7Click(platform::Control& s) { InputChange(s); }
    void RadioButton8Click(platform::Control& s) { InputChange(s); }
    void RadioButton9Click(platform::Control& s) { InputChange(s); }
    void RadioButton10Click(platform::Control& s) { InputChange(s); }
    void RadioButton11Click(platform::Control& s) { InputChange(s); }
    void RadioButton12Click(platform::Control& s) { InputChange(s); }
    void RadioButton13Click(platform::Control& s) { InputChange(s); }
    void RadioButton14Click(platform::Control& s) { InputChange(s); }
    void RadioButton15Click(platform::Control& s) { InputChange(s); }
    void CheckBox2Click(platform::Control& s) { InputChange(s); }
    void CheckBox3Click(platform::Control& s) { InputChange(s); }
    void CheckBoxDistanceClick(platform::Control& s) { InputChange(s); }
    void RadioButton_graphClick(platform::Control& s) { InputChange(s); }
    void RadioButtondBAClick(platform::Control& s) { InputChange(s); }
    void RadioButtonDBBClick(platform::Control& s) { InputChange(s); }
    void RadioButtonDBCClick(platform::Control& s) { InputChange(s); }
    void RadioButtondBDClick(platform::Control& s) { InputChange(s); }
    void RadioButtonCCIRClick(platform::Control& s) { InputChange(s); }
    void Button7Click(platform::Control& s) { DistanceButtonClick(s); }
    void Button11Click(platform::Control& s) { DistanceButtonClick(s); }
    void Button8Click(platform::Control& s) { DistanceButtonClick(s); }
    void Button9Click(platform::Control& s) { DistanceButtonClick(s); }
    void RadioPmaxClick(platform::Control& s) { SelectorClick(s); }
    void RadioXmaxClick(platform::Control& s) { SelectorClick(s); }
    void RadioDClick(platform::Control& s) { SelectorClick(s); }
    void RadiofguClick(platform::Control& s) { SelectorClick(s); }
    void CheckTypClick(platform::Control& s) { ExcursionInputChange(s); }
    void ScrollBarLSChange(platform::Control& s) { ExcursionInputChange(s); }
    void EditPmaxChange(platform::Control& s) { ExcursionInputChange(s); }
    void EditXmaxChange(platform::Control& s) { ExcursionInputChange(s); }
    void EditDiaChange(platform::Control& s) { ExcursionInputChange(s); }
    void EditfguChange(platform::Control& s) { ExcursionInputChange(s); }
    void ScrollBar9Change(platform::Control& s) { AbsorptionChange(s); }
    void ScrollBar10Change(platform::Control& s) { AbsorptionChange(s); }
    void ScrollBar11Change(platform::Control& s) { AbsorptionChange(s); }
    void Edit6Change(platform::Control& s) { AbsorptionChange(s); }
    void Edit7Change(platform::Control& s) { AbsorptionChange(s); }

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// The whole calculation of the groups, the total and the excursion curve.
    void CalcMaxSpl();
    /// The excursion page: the selected quantity from the other three.
    void CalcDiaphragmExcursion();
    /// The air-absorption page.
    void CalcAirAbsorption();
    void EnableSecondGroup();
    void DisableSecondGroup();
    void EnableThirdGroup();
    void DisableThirdGroup();
    void UpdateSameDistanceButton();
    void FillPhonCurve();
    void ShowPhonGraph();
    void FillWeightedCurve();
    /// Frame, grid, labels and curve of the selected graph on the window's canvas.
    void DrawSplGraph();
    /// The current driver's Xmax (mm) when it has one, for the excursion graph.
    std::optional<double> driverXmax() const;
    /// The unit of the selected graph's level axis: "dB/phon", "dB(A)" .. or "Xmax (mm)".
    std::string graphUnitText() const;
    /// The current driver's sensitivity (fs >= 10, Vas >= 0.01, Qes >= 0.01), else nothing.
    std::optional<double> driverSensitivity() const;

    void SaveMaxSplConfig();
    void LoadMaxSplConfig(const platform::IniFile& ini);

private:
    void createControls();
    void createGroupOne();
    void createResults();
    void createNotebook();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The number edits' hints with their range.
    void applyRangeHints(bool english);
    maxspl::BoxKind boxKind() const;
    bool barSelected() const { return RadioButton_bar->checked(); }
    /// Repaints the window, whose paint draws the graph when the bar is not selected.
    void refreshGraph();
    /// The enabled state of the excursion page's take-over buttons.
    void updateTakeOverButtons();
    /// The bar's ticks every 10 dB on the window's canvas.
    void drawBarTicks();
    /// The first showing starts from the current driver.
    void startFromCurrentDriver();
    bool shownBefore_ = false;
    bool ratedLevelValid_ = false;
    bool xmaxAvailable_ = false;
};

extern TDruck* Druck;
