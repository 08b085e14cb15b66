#pragma once
// The cuboid window: a standing box of panels of one thickness, from the
// inner volume (mode 1), the outer volume (mode 2) or the depth (mode 3),
// rectangular with optional corner rods or with a different rear width;
// the depth, both volumes, the rods' loss, the slant, the standing waves,
// the weight, the cut list and the drawing. The numbers are in
// cuboid_box.h, the drawing in cuboid_drawing.h; this unit is split into
// the window (cuboid_window.cpp) and its files (cuboid_window_files.cpp).

#include <array>

#include <optional>

#include "construction/cuboid_box.h"
#include "construction/module_windows.h"
#include "construction/port_fit.h"
#include "frame/fields.h"
#include "frame/mode_fields.h"
#include "frame/tool_window.h"
#include "platform/form.h"

class Tquaderbox : public platform::Form {
public:
    Tquaderbox();

    // Dimensions.
    platform::Label* Label5;                 ///< "Breite b 400 mm"
    platform::ScrollBar* breite;             ///< front width W, 100..1200 mm
    platform::Label* Label16;                ///< "Breite hinten 400 mm"
    platform::ScrollBar* ScrollBarBreiteback;  ///< rear width Wr, 100..1200 mm (not rectangular only)
    platform::CheckBox* CheckBox1;           ///< "Quader": rectangular, Wr = W
    platform::Label* Label6;                 ///< "Höhe h 500 mm"
    platform::ScrollBar* hoehe;              ///< height H, 100..2000 mm
    platform::Button* Button5;               ///< "min": the smallest front for the driver
    platform::Button* Button6;               ///< "cube": width = height = depth
    // Inputs.
    platform::Label* Label1;                 ///< "Innenvolumen Vi in l"
    platform::Edit* Edit1;                   ///< inner volume Vi, l (mode 1)
    platform::Label* Label2;                 ///< "Plattendicke in mm"
    platform::Edit* Edit2;                   ///< panel thickness T, mm
    platform::Label* Label3;                 ///< "Leistenquerschnitt in mm"
    platform::Edit* Edit3;                   ///< rod size a, mm
    platform::Edit* Edit4;                   ///< rod size b, mm
    platform::CheckBox* CheckBox;            ///< "Eckleisten innen verwenden": corner rods
    platform::Label* Label7;                 ///< "Außenvolumen Va"
    platform::Edit* Edit5;                   ///< outer volume Vo, l (mode 2)
    platform::Label* Label9;                 ///< "l,  Verlust durch Eckleisten ..."
    platform::Label* Label8;                 ///< depth caption, "?" when not computable
    platform::Edit* Edit6;                   ///< outer depth D, mm (mode 3)
    platform::GroupBox* GroupBox2;           ///< "Berechnung"
    platform::RadioButton* RadioButton1;     ///< mode 1: Vi, W, H => D, Vo
    platform::RadioButton* RadioButton2;     ///< mode 2: Vo, W, H => D, Vi
    platform::RadioButton* RadioButton3;     ///< mode 3: W, H, D => Vi, Vo
    // Results.
    platform::Label* Label17;                ///< slant angle, red and bold below -19°
    platform::Label* Label18;                ///< slant length
    platform::Label* Label10;                ///< standing-wave frequencies
    platform::Label* Label15;                ///< weight; its hint gives the density
    // Cut list.
    platform::GroupBox* GroupBox1;           ///< "Zuschnitt"
    platform::Label* Label11;                ///< glue thickness text
    platform::ScrollBar* leim;               ///< glue g = position/10 mm, 0..30
    platform::ComboBox* ComboBox1;           ///< panel arrangement "-", "1" .. "6"
    platform::Label* Label12;                ///< front / back
    platform::Label* Label13;                ///< sides
    platform::Label* Label14;                ///< lid / bottom
    platform::Label* LabelPort;              ///< a handed-over vent's cut-out and whether it fits
    // Buttons.
    /// close, update graphics, print, help, save and load the configuration
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    platform::Button* Button1;               ///< "-", cancel: Escape closes
    /// The module window frame: options, drawing on request, files, print, help.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;
    frame::Fields Inputs{*this};             ///< the six number edits

    // Working values (lengths mm, volumes l, angles degrees).
    cuboid::Panels Box;
    double D = 0;
    double Vi = 60;
    double Vo = 0;
    double Vr = 0;
    double alpha = 0;
    double s = 0;
    double m = 0;
    bool Computed = false;   ///< the last calculation of the mode succeeded
    /// The vent the volume correction handed over with the volume; none when it sent none.
    std::optional<construction::HandedPort> Port;

    // Handlers.
    void FormShow(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The three modes and the results.
    void CalcCuboidFromInnerVolume();
    void CalcCuboidFromOuterVolume();
    void CalcCuboidFromDepth();
    void ShowCuboidResults();
    /// Mode `mode` gave no box: its input red when the rest is valid, "?"
    /// and "-" in every result edit and label (the working values stay).
    void showNoResults(int mode);
    void ShowCuboidCutList();
    /// The handed-over vent's line under the cut list: cut-out and, red, a length that does not fit.
    void showPortLine();
    void DrawCuboidBox();
    // Files.
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);
    int selectedMode() const { return frame::checkedMode(modes()); }

private:
    void createControls();
    void createInputs();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    std::array<platform::RadioButton*, 3> modes() const { return {RadioButton1, RadioButton2, RadioButton3}; }
    /// Mode n's input edit: inner volume, outer volume, depth.
    platform::Edit& modeEdit(int mode) const;
    /// The panel thickness as typed, `noNumber` for a text that is no number.
    double thickness(double noNumber) const;
    /// The bars and the panels into `Box`, the edits coloured, the cut-variant
    /// box disabled and back to "-" below T = 5; returns mode `mode`'s input.
    double readInputs(int mode);
    /// The working values of a computed mode but its input and the volumes.
    void keep(const cuboid::Result& r);
    /// The selected mode.
    void calculate();
    /// Cut list, repaint and the drawing when it is wanted.
    void refresh();
    /// Selected mode, cut list, repaint and the drawing when it is wanted.
    void recomputeAll() {
        calculate();
        refresh();
    }
    /// The settings section (`config` false) or the configuration section.
    void readSection(const platform::IniFile& ini, bool config);
    void writeSection(platform::IniText& t, bool config);
};

extern Tquaderbox* quader;
