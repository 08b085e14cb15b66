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
    platform::Label* Label1;             ///< caption of Edit1; hint: when to leave it out
    /// Captions of Edit3 to Edit9 and Edit14.
    platform::Label *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label12;
    platform::Edit* Edit1;               ///< flange diameter d1, mm
    platform::CheckBox* CheckBox5;       ///< d1 estimated from d2
    platform::CheckBox* CheckBoxd2;      ///< Edit2 holds the cone area Sd2 (cm²); caption: Edit2's meaning
    platform::Edit* Edit2;               ///< cone diameter d2, mm (or its area, cm²)
    platform::Button* Button4;           ///< "<": the driver's diameter
    platform::Edit* Edit3;               ///< voice-coil diameter d3, mm
    platform::Edit* Edit4;               ///< magnet diameter d4, mm
    platform::Edit* Edit5;               ///< magnet-ring diameter d5, mm
    platform::CheckBox* CheckBox3;       ///< d5 follows d4
    platform::Edit* Edit6;               ///< flange thickness w, mm
    platform::Edit* Edit7;               ///< cone height x, mm
    platform::Edit* Edit8;               ///< magnet height y, mm
    platform::Edit* Edit9;               ///< magnet-ring height z, mm
    platform::Label* Label10;            ///< caption of Edit10 and Edit11
    platform::Edit* Edit10;              ///< number of struts n
    platform::Edit* Edit11;              ///< strut length s, mm
    platform::CheckBox* CheckBox4;       ///< s computed from d1, d2, d3 and x
    platform::Label* Label11;            ///< caption of Edit12 and Edit13
    platform::Edit* Edit12;              ///< strut thickness t, mm
    platform::Edit* Edit13;              ///< strut width b, mm
    platform::Edit* Edit14;              ///< baffle thickness f, mm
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
    /// Set while the computation writes Edit1: its change computes nothing.
    bool WritingEdit1 = false;

    void FormPaint(platform::Control& sender);
    void Edit4Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void CheckBox3Click(platform::Control& sender);
    void CheckBoxd2Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton8Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    void CalcDriverDisplacement();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);

private:
    void createControls();
    void createFields();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyCaptions(bool english);
    /// The option boxes of the section, in the order they are written.
    std::vector<frame::KeyRow> optionKeys();
};

extern Tdisplacement* displacement;
