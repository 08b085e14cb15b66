#pragma once
// The displacement window: the volume a driver takes from (or, mounted
// reversed, adds to) its box, from a model of its basket, cone, magnet and
// struts in four mountings; shown on the driver's picture, kept in the
// section displacement of configuration files and handed to the driver
// window or the parameter-determination window as the driver's own
// volume. The numbers are in driver_displacement.h.

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "platform/form.h"

class Tdisplacement : public platform::Form {
public:
    Tdisplacement();

    platform::Image* Image1;             ///< the driver mounted from inside (flange in the box)
    platform::Image* Image2;             ///< the driver mounted from outside
    platform::Label* Labelinout;         ///< "außen": marks the outside of the box on the picture
    platform::Label* LabelPic;           ///< the volume, on the picture
    /// The model's sizes in mm, in the order of the fields: flange d1, cone d2 (or its area Sd2, cm²), voice
    /// coil d3, magnet d4, magnet ring d5, flange thickness w, cone height x, magnet height y, ring height z,
    /// the struts' number n, length s, thickness t and width b, baffle thickness f.
    platform::Edit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11,
        *Edit12, *Edit13, *Edit14;
    /// Captions of Edit1 (its hint: when to leave it out), Edit3 to Edit9 and Edit14.
    platform::Label *Label1, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label12;
    platform::Label* Label10;            ///< caption of Edit10 and Edit11
    platform::Label* Label11;            ///< caption of Edit12 and Edit13
    platform::CheckBox* CheckBox5;       ///< d1 estimated from d2
    platform::CheckBox* CheckBoxd2;      ///< Edit2 holds the cone area Sd2 (cm²); caption: Edit2's meaning
    platform::Button* Button4;           ///< "<": the driver's diameter
    platform::CheckBox* CheckBox3;       ///< d5 follows d4
    platform::CheckBox* CheckBox4;       ///< s computed from d1, d2, d3 and x
    platform::CheckBox* CheckBox1;       ///< mounted from inside, behind the baffle
    platform::CheckBox* CheckBox2;       ///< basket outside (mounted reversed)
    platform::Label* Label13;            ///< caption of ScrollBar1
    platform::ScrollBar* ScrollBar1;     ///< decimals of the volume, 0..3
    platform::Label* Label2;             ///< total mounting depth
    /// Close, reset to the defaults, print, help, save and load the configuration.
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    platform::SpeedButton* SpeedButton7; ///< the driver's data sheet or maker's page
    platform::SpeedButton* SpeedButton8; ///< the volume into the driver window or the measurement window
    platform::Button* Buttonclose;       ///< "-", cancel: Escape closes
    /// The module window frame: settings, files, print, help.
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};         ///< Edit1 to Edit14
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// The volume, litres (negative when the box gains volume).
    long double V = 0;
    /// The driver's cone diameter (mm) the window last started from; 0 none yet.
    double StartDiameter = 0;

    void FormPaint(platform::Control& sender);
    void Edit4Change(platform::Control& sender);
    void CheckBox3Click(platform::Control& sender);
    void CheckBoxd2Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton8Click(platform::Control& sender);
    void FormShow(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    void CalcDriverDisplacement();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);

private:
    void createControls();
    void createFields();
    void connectHandlers();
    /// The fixed texts of both languages; CheckBoxd2's follows its state.
    std::vector<frame::WindowText> captionTable();
    /// The option boxes of the section, in the order they are written.
    std::vector<frame::KeyRow> optionKeys();
    /// The current driver's diameter, mm, as `Button4` takes it: the exact
    /// one while the driver window is visible.
    double driverDiameter() const;
    /// The cone diameter d2 from the current driver, as the box windows
    /// start from it; once per driver, so that a later showing keeps what
    /// the user typed or loaded.
    void startFromDriver();
};

extern Tdisplacement* displacement;
