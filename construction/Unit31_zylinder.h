#pragma once
// The cylinder window: a subwoofer tube from its inner volume, outer
// diameter, outer length or outer circumference (four modes), the further
// dimensions, the weight and a front and side drawing with the current
// driver. The numbers are in cylinder_box.h.

#include "construction/cylinder_box.h"
#include "construction/module_windows.h"
#include "frame/fields.h"
#include "platform/form.h"

class TZylinderform : public platform::Form {
public:
    TZylinderform();

    platform::GroupBox* GroupBox1;          ///< "Berechnung": the modes
    platform::RadioButton* RadioButton1;    ///< mode 1: Vin, do => lo
    platform::RadioButton* RadioButton2;    ///< mode 2: Vi, lo => do
    platform::RadioButton* RadioButton3;    ///< mode 3: lo, do => Vin
    platform::RadioButton* RadioButton4;    ///< mode 4: Uo, lo => Vin
    platform::Label* Label3;                ///< "Innenvolumen Vin (l)"
    platform::Edit* Edit_Vin;               ///< inner volume Vin, l
    platform::Label* Label4;                ///< "Außendurchmesser do (mm)"
    platform::Edit* Edit_do;                ///< outer diameter do, mm
    platform::Label* Label5;                ///< "Außenlänge lo (mm)"
    platform::Edit* Edit_lo;                ///< outer length lo, mm
    platform::Label* Label6;                ///< "Außenumfang Uo (cm)"
    platform::Edit* Edit_Uo;                ///< outer circumference Uo, cm
    platform::Label* Label1;                ///< "Dicke t1 (Scheibe) (mm)"
    platform::Edit* Edit_t1;                ///< disc thickness t1, mm
    platform::Label* Label2;                ///< "Dicke t2 (Zylinder) (mm)"
    platform::Edit* Edit_t2;                ///< wall thickness t2, mm
    platform::Button* Button4;              ///< "min": the smallest size for the driver
    platform::GroupBox* GroupBox2;          ///< "Weitere Werte"
    platform::Label* Label7;                ///< inner diameter di
    platform::Label* Label8;                ///< inner circumference Ui
    platform::Label* Label9;                ///< outer volume Vo
    platform::Label* Label10;               ///< inner length li
    platform::Label* Label11;               ///< weight; its hint gives the density
    platform::SpeedButton* SpeedButton1;    ///< close
    platform::SpeedButton* SpeedButton2;    ///< update graphics
    platform::SpeedButton* SpeedButton3;    ///< print
    platform::SpeedButton* SpeedButton4;    ///< help
    platform::SpeedButton* SpeedButton5;    ///< save configuration
    platform::SpeedButton* SpeedButton6;    ///< load configuration
    platform::Button* Button1;              ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    cylinder::Values V;        ///< working values
    bool Computed = false;     ///< the last calculation of the mode succeeded
    double m = 0;              ///< weight, kg

    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void RadioButton3Click(platform::Control& sender);
    void RadioButton4Click(platform::Control& sender);
    void Edit_VinChange(platform::Control& sender);
    void Edit_doChange(platform::Control& sender);
    void Edit_loChange(platform::Control& sender);
    void Edit_UoChange(platform::Control& sender);
    void Edit_t1Change(platform::Control& sender);
    void Edit_t2Change(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void SpeedButton1Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton3Click(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void Button1Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void RecalcCylinder();
    void CalcCylinderMode();
    void DrawCylinder();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);
    void ReadSettingsSection(const platform::IniFile& ini);
    void WriteSettingsSection(platform::IniText& text);
    int selectedMode() const;

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// A mode button: the mode's inputs enabled, calculation, repaint and drawing.
    void applyMode(int mode);
    void showWeight();
    void readSection(const platform::IniFile& ini, const std::string& section);
    void writeSection(platform::IniText& t, const std::string& section);
};

extern TZylinderform* Zylinderform;
