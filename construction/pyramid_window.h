#pragma once
// The pyramid window: a regular pyramid or frustum of 3 to 16 corners from
// its inner volume, bottom edge and top edge; heights, outer edges, tilt,
// outer volume, the side panels, the weight, a side and a top view. The
// numbers are in pyramid_box.h.

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "frame/tool_window.h"
#include "construction/pyramid_box.h"
#include "platform/form.h"

class Tpyramidebox : public platform::Form {
public:
    Tpyramidebox();

    platform::ScrollBar* ScrollBar1;    ///< inner bottom edge Bi, 100..1000 mm
    platform::ScrollBar* ScrollBar2;    ///< corners n, 3..16
    platform::ScrollBar* ScrollBar3;    ///< inner top edge Bt, 50..Int(0.9 Bi) mm (frustum only)
    platform::CheckBox* CheckBox1;      ///< "Pyramidenstumpf": frustum
    platform::Label *Label2, *Label4;   ///< the edits' captions
    platform::Edit* Edit1;              ///< inner volume Vi, l
    platform::Edit* Edit2;              ///< panel thickness T, mm
    platform::Label* Label1;            ///< corners text
    /// Edges and heights, tilt angle, outer volume, a side panel's leg, the top edges (frustum only), panel height.
    platform::Label *Label3, *Label5, *Label6, *Label7, *Label8, *Label9;
    platform::Label* Label11;   ///< the inner bottom edge above its bar
    platform::Label* Label10;           ///< weight; its hint gives the density
    /// close, update graphics, print, help, save and load the configuration
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};          ///< the two number edits
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    pyramid::Input In;       ///< the inputs as last read
    pyramid::Result Res = pyramid::CalcPyramidBox(In);   ///< the last valid computation
    bool Computed = true;    ///< the current inputs are valid
    double m = 0;            ///< weight, kg

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void ScrollBar1Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcPyramidBox();
    void ShowPyramidResults();
    void DrawPyramidBox();
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);

private:
    void createControls();
    void connectHandlers();
    /// The captions, hints and window title of a language: the standard buttons, the frustum box, the fields.
    void applyTexts(bool english, const char* caption);
    /// The top bar's maximum follows 90 % of the bottom edge for a frustum.
    void adaptTopEdge();
    /// The section's keys in the order they are written.
    std::vector<frame::KeyRow> sectionKeys();
    void readSection(const platform::IniFile& ini, const std::string& section);
    void writeSection(platform::IniText& t, const std::string& section);
};

extern Tpyramidebox* pyramide;
