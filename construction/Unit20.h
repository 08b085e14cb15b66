#pragma once
// The trapezoid window: a car-boot wedge from its inner volume, outer
// volume or width, with corner rods, resonances, weight, a cut list of six
// joints and a drawing. The numbers are in trapez_box.h, the drawing in
// trapez_drawing.h; the unit is split into the window (Unit20.cpp) and its
// files (Unit20_files.cpp).

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "construction/trapez_box.h"
#include "platform/form.h"

class Ttrapezbox : public platform::Form {
public:
    Ttrapezbox();

    platform::GroupBox* GroupBox2;         ///< "Berechnung"
    platform::RadioButton* RadioButton1;   ///< mode 1: Vin, tu, to, h => b, Vout
    platform::RadioButton* RadioButton2;   ///< mode 2: Vout, tu, to, h => b, Vin
    platform::RadioButton* RadioButton3;   ///< mode 3: to, tu, h, b => Vin, Vout
    platform::Label* Label1;               ///< "Innenvolumen in l"
    platform::Edit* Editvol;               ///< inner volume Vi, l
    platform::Label* Label10;              ///< "Außenvolumen Va"
    platform::Edit* Edit3;                 ///< outer volume Va, l
    platform::Label* Label8;               ///< "Breite (mm)"
    platform::Edit* Edit4;                 ///< outer width b, mm
    platform::Label* Label2;               ///< "Plattendicke in mm"
    platform::Edit* Editdicke;             ///< panel thickness s, mm
    platform::Label* Label3;               ///< "Leistenquerschnitt in mm"
    platform::Edit* Edit1;                 ///< rod side x, mm
    platform::Label* Label4;               ///< "x"
    platform::Edit* Edit2;                 ///< rod side y, mm
    platform::CheckBox* CheckBox1;         ///< "Eckleisten innen verwenden": corner rods
    platform::Label* Label5;               ///< upper depth text
    platform::ScrollBar* tiefeo;           ///< outer depth at the lid to, 50..1000 mm
    platform::Label* Label7;               ///< lower depth text
    platform::ScrollBar* tiefeu;           ///< outer depth at the bottom tu, 50..1200 mm
    platform::Label* Label6;               ///< height text
    platform::ScrollBar* hoehe;            ///< outer height h, 60..1500 mm
    platform::Button* Button5;             ///< "min": the smallest size for the driver
    platform::Label* Label9;               ///< tilt angle
    platform::Label* Label11;              ///< housing resonances
    platform::Label* Label12;              ///< rods' volume loss
    platform::Label* Label13;              ///< slant length
    platform::Label* Label21;              ///< weight; its hint gives the density
    platform::GroupBox* GroupBox1;         ///< "Zuschnitt"
    platform::ComboBox* ComboBox1;         ///< construction variant "-", "1" .. "6"
    platform::ScrollBar* leim;             ///< glue g = position/10 mm, 0..30
    platform::Label* Label14;              ///< glue thickness
    platform::Label* Label15;              ///< front
    platform::Label* Label16;              ///< bottom
    platform::Label* Label17;              ///< lid
    platform::Label* Label18;              ///< slant
    platform::Label* Label19;              ///< side
    platform::Label* Label20;              ///< cutting width
    platform::CheckBox* zoom;              ///< "zoom": the joint sketch instead of the side view
    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< update graphics
    platform::SpeedButton* SpeedButton3;   ///< print
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save configuration
    platform::SpeedButton* SpeedButton6;   ///< load configuration
    platform::Button* Button1;             ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    trapez::Working W;   ///< working values
    double m = 0;        ///< weight, kg

    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void EditvolChange(platform::Control& sender);
    void Edit1Change(platform::Control& sender);
    void Edit2Change(platform::Control& sender);
    void Edit3Change(platform::Control& sender);
    void Edit4Change(platform::Control& sender);
    void EditdickeChange(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void tiefeoChange(platform::Control& sender);
    void tiefeuChange(platform::Control& sender);
    void hoeheChange(platform::Control& sender);
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void RadioButton3Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void leimChange(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void zoomClick(platform::Control& sender);
    void SpeedButton1Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton3Click(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void Button1Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcTrapezFromInnerVolume();
    void CalcTrapezFromOuterVolume();
    void CalcTrapezFromWidth();
    void ShowTrapezResults();
    void ShowTrapezCutList();
    void DrawTrapezBox();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);
    void ReadSettingsSection(const platform::IniFile& ini);
    void WriteSettingsSection(platform::IniText& text);
    int selectedMode() const;

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The computation of the current mode.
    void calculate();
    /// Cut list, repaint and the drawing when it is wanted.
    void refresh();
    void readThickness();
    void enableModeInput(int mode);
    void writeKeys(platform::IniText& t, const std::string& section);
};

extern Ttrapezbox* trapezbox;
