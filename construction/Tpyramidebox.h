#pragma once
// The pyramid window: a regular pyramid or frustum of 3 to 16 corners from
// its inner volume, bottom edge and top edge; heights, outer edges, tilt,
// outer volume, the side panels, the weight, a side and a top view. The
// numbers are in pyramid_box.h.

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "construction/pyramid_box.h"
#include "platform/form.h"

class Tpyramidebox : public platform::Form {
public:
    Tpyramidebox();

    platform::ScrollBar* ScrollBar1;    ///< inner bottom edge Bi, 100..1000 mm
    platform::ScrollBar* ScrollBar2;    ///< corners n, 3..16
    platform::ScrollBar* ScrollBar3;    ///< inner top edge Bt, 50..Int(0.9 Bi) mm (frustum only)
    platform::CheckBox* CheckBox1;      ///< "Pyramidenstumpf": frustum
    platform::Label* Label2;            ///< "Innenvolumen in l"
    platform::Edit* Edit1;              ///< inner volume Vi, l
    platform::Label* Label4;            ///< "Plattendicke in mm"
    platform::Edit* Edit2;              ///< panel thickness T, mm
    platform::Label* Label1;            ///< corners text
    platform::Label* Label3;            ///< edge lengths and heights
    platform::Label* Label5;            ///< tilt angle
    platform::Label* Label6;            ///< outer volume
    platform::Label* Label7;            ///< leg length of a side panel
    platform::Label* Label8;            ///< top edges (frustum only)
    platform::Label* Label9;            ///< panel height
    platform::Label* Label10;           ///< weight; its hint gives the density
    platform::SpeedButton* SpeedButton1;  ///< close
    platform::SpeedButton* SpeedButton2;  ///< update graphics
    platform::SpeedButton* SpeedButton3;  ///< print
    platform::SpeedButton* SpeedButton4;  ///< help
    platform::SpeedButton* SpeedButton5;  ///< save configuration
    platform::SpeedButton* SpeedButton6;  ///< load configuration
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};          ///< Edit1, Edit2
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // Working values.
    pyramid::Input In;       ///< the inputs as last read
    pyramid::Result Res;     ///< the last valid computation
    bool Computed = false;   ///< the current inputs are valid
    double m = 0;            ///< weight, kg

    void FormCreate(platform::Control& sender);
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
    std::vector<frame::WindowText> captionTable();
    /// The top bar's maximum follows 90 % of the bottom edge for a frustum.
    void adaptTopEdge();
    /// The frustum's controls: the top bar and its label.
    void applyFrustum();
    /// The section's keys in the order they are written.
    std::vector<frame::KeyRow> sectionKeys();
    void readSection(const platform::IniFile& ini, const std::string& section);
    void writeSection(platform::IniText& t, const std::string& section);
};

extern Tpyramidebox* pyramide;
