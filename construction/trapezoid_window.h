#pragma once
// The trapezoid window: a car-boot wedge from its inner volume, outer
// volume or width, with corner rods, resonances, weight, a cut list of six
// joints and a drawing. The numbers are in trapezoid_box.h, the drawing in
// trapezoid_drawing.h.

#include <array>

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "frame/mode_fields.h"
#include "construction/trapezoid_box.h"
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
    /// Tilt angle, housing resonances, the rods' volume loss, slant length.
    platform::Label *Label9, *Label11, *Label12, *Label13;
    platform::Label* Label21;              ///< weight; its hint gives the density
    platform::GroupBox* GroupBox1;         ///< "Zuschnitt"
    platform::ComboBox* ComboBox1;         ///< construction variant "-", "1" .. "6"
    platform::ScrollBar* leim;             ///< glue g = position/10 mm, 0..30
    /// The cut list: glue thickness, front, bottom, lid, slant, side, cutting width.
    platform::Label *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    platform::CheckBox* zoom;              ///< "zoom": the joint sketch instead of the side view
    /// close, update graphics, print, help, save and load the configuration
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    platform::Button* Button1;             ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;
    frame::Fields Inputs{*this};           ///< the six number edits

    trapez::Working W;   ///< working values
    double m = 0;        ///< weight, kg
    bool Computed = true;   ///< the last calculation of the mode gave a box
    bool HugeInput = false;  ///< it failed for a mode input too large to give finite numbers

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    /// The inner volume is kept in any mode; mode 1 computes from it.
    void EditvolChange();
    void Button5Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcTrapezFromInnerVolume();
    void CalcTrapezFromOuterVolume();
    void CalcTrapezFromWidth();
    void ShowTrapezResults();
    /// `computed` and every working value finite (`HugeInput` when only the latter fails).
    bool finite(bool computed);
    void ShowTrapezCutList();
    void DrawTrapezBox();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);
    int selectedMode() const { return frame::checkedMode(modes()); }

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    std::array<platform::RadioButton*, 3> modes() const { return {RadioButton1, RadioButton2, RadioButton3}; }
    /// Mode n's input edit: inner volume, outer volume, width.
    platform::Edit& modeEdit(int mode) const;
    /// The panel thickness as typed, `noNumber` for a text that is no number.
    double thickness(double noNumber) const;
    /// The computation of the current mode.
    void calculate();
    /// Cut list, repaint and the drawing when it is wanted.
    void refresh();
    void recalculate() {
        calculate();
        refresh();
    }
    /// The bars, the thickness and the rods into `W`, the edits coloured.
    void readInputs();
    /// The settings section (`config` false) or the configuration section.
    void readSection(const platform::IniFile& ini, bool config);
    void writeSection(platform::IniText& t, const std::string& section);
};

extern Ttrapezbox* trapezbox;
