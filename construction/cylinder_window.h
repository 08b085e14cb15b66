#pragma once
// The cylinder window: a subwoofer tube from its inner volume, outer
// diameter, outer length or outer circumference (four modes), the further
// dimensions, the weight and a front and side drawing with the current
// driver. The numbers are in cylinder_box.h.

#include <array>

#include "construction/cylinder_box.h"
#include "construction/module_windows.h"
#include "frame/fields.h"
#include "frame/mode_fields.h"
#include "frame/tool_window.h"
#include "platform/form.h"

class TZylinderform : public platform::Form {
public:
    TZylinderform();

    platform::GroupBox* GroupBox1;          ///< "Berechnung": the modes
    /// Modes 1 Vin, do => lo; 2 Vi, lo => do; 3 lo, do => Vin; 4 Uo, lo => Vin.
    platform::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    /// The edits' captions, top to bottom.
    platform::Label *Label3, *Label4, *Label5, *Label6, *Label1, *Label2;
    platform::Edit* Edit_Vin;               ///< inner volume Vin, l
    platform::Edit* Edit_do;                ///< outer diameter do, mm
    platform::Edit* Edit_lo;                ///< outer length lo, mm
    platform::Edit* Edit_Uo;                ///< outer circumference Uo, cm
    platform::Edit* Edit_t1;                ///< disc thickness t1, mm
    platform::Edit* Edit_t2;                ///< wall thickness t2, mm
    platform::Button* Button4;              ///< "min": the smallest size for the driver
    platform::GroupBox* GroupBox2;          ///< "Weitere Werte"
    /// Inner diameter di, inner circumference Ui, outer volume Vo, inner length li.
    platform::Label *Label7, *Label8, *Label9, *Label10;
    platform::Label* Label11;               ///< weight; its hint gives the density
    /// close, update graphics, print, help, save and load the configuration
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    platform::Button* Button1;              ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;
    frame::Fields Inputs{*this};            ///< the six number edits

    cylinder::Values V;        ///< working values
    bool Computed = false;     ///< the last calculation of the mode succeeded
    double m = 0;              ///< weight, kg

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void Button4Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void RecalcCylinder();
    void CalcCylinderMode();
    void DrawCylinder();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);
    int selectedMode() const { return frame::checkedMode(modes()); }

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The captions, hints and window title of a language.
    void applyTexts(bool english, const char* caption);
    std::array<platform::RadioButton*, 4> modes() const {
        return {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    }
    /// The four edits that are an input in some modes and a result in the others: Vin, do, lo, Uo.
    platform::Edit& modeEdit(int i) const;
    /// Mode edit `i` is an input of the current mode.
    bool isInput(int i) const;
    /// Red where an input breaks a rule between inputs (a tube longer than its discs ...).
    void showChecks();
    /// Both sections: the mode first, then its inputs and the thicknesses, empty when missing.
    void readSection(const platform::IniFile& ini, const std::string& section);
    void writeSection(platform::IniText& t, const std::string& section);
};

extern TZylinderform* Zylinderform;
