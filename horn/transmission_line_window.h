#pragma once
// The transmission-line window: for the current driver and one of four line
// types the line volume, resonance, lower cut-off and length from the
// empirical design table, the stuffing density of the chosen damping
// material, and the box dimensions of the type. It only dimensions; there is
// no response chart. The numbers are in transmission_line_design.h; the unit is split into
// the window and its calculation (transmission_line_window.cpp), the pictures of the four
// types (transmission_line_window_pictures.cpp) and the files (transmission_line_window_files.cpp).

#include <string>
#include <vector>

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "horn/transmission_line_design.h"
#include "platform/form.h"

class TTML : public platform::Form {
public:
    TTML();

    // Line type.
    platform::GroupBox* GroupBox2;        ///< "TML-Bauform"
    platform::RadioButton* RadioButton0;  ///< straight line
    platform::RadioButton* RadioButton1;  ///< tapered line 1:4 (checked at start)
    platform::RadioButton* RadioButton2;  ///< line with coupling volume
    platform::RadioButton* RadioButton3;  ///< offset driver line
    platform::CheckBox* CheckBoxtab;      ///< length from the empirical table instead of a quarter wave
    platform::Image* Image1;              ///< side section of the straight line
    platform::Image* Image2;              ///< side section of the tapered line
    platform::Image* Image3;              ///< side section of the line with coupling volume
    platform::Image* Image4;              ///< side section of the offset driver line
    // Results of the design table.
    platform::GroupBox* GroupBox1;        ///< "Berechnung"
    platform::CheckBox* CheckBox1;        ///< extended bass tuning: the extended rows of the table
    platform::Label* Label4;              ///< line volume Vp, l
    platform::Label* Label2;              ///< line resonance fp, Hz
    platform::Label* Label3;              ///< lower cut-off fgu, Hz
    platform::Label* Label5;              ///< line length l, cm
    platform::Label* Label1;              ///< coupling chamber and line volumes (type 2)
    // Box dimensions.
    platform::GroupBox* GroupBox3;        ///< "Boxengröße"
    platform::CheckBox* CheckBox2;        ///< square cross-section, t = b
    platform::Label* Label8;              ///< "Volumen (l) : "
    platform::Edit* Edit1;                ///< box volume V, from 0.1 l
    platform::Label* Label11;             ///< "Länge l (cm) : "
    platform::Edit* Edit2;                ///< line length l, from 2 cm
    platform::Label* Label9;              ///< "Tiefe t (cm) :", blue; a click offers 1.25 x the diameter
    platform::Edit* Edit3;                ///< depth t, above 0 cm as an input
    platform::RadioButton* Radt;          ///< type 2 computes t
    platform::Label* Label10;             ///< "Höhe b (cm) : ", blue; a click offers 1.25 x the diameter
    platform::Edit* Edit4;                ///< height b, cm
    platform::RadioButton* Radb;          ///< type 2 computes b
    platform::Label* Label12;             ///< "Länge l1 (cm) : ", blue
    platform::Edit* Edit5;                ///< chamber length l1 (type 2) or driver offset (type 3), cm
    platform::RadioButton* Radl1;         ///< type 2 computes l1
    platform::Label* Label13;             ///< line length l2 behind the chamber (type 2)
    platform::Label* Label20;             ///< mouth height d (types 1 and 2)
    platform::Label* Label21;             ///< closed cross-section Ar, cm²
    platform::Label* Label22;             ///< open cross-section Al, cm²
    // Damping.
    platform::GroupBox* GroupBox4;        ///< "Dämmung"
    platform::Label* Label7;              ///< "Material: "
    platform::ListBox* ListBox1;          ///< damping material 0..3
    platform::Label* Label6;              ///< stuffing density or "material not suitable"
    // Buttons.
    platform::SpeedButton* SpeedButton1;  ///< close
    platform::SpeedButton* SpeedButton2;  ///< print
    platform::SpeedButton* SpeedButton3;  ///< help
    platform::SpeedButton* SpeedButton4;  ///< save configuration
    platform::SpeedButton* SpeedButton5;  ///< load configuration
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    /// The module window frame: options, files, print, help.
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};          ///< Edit1, Edit2; the results Label2, Label5
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// The last line of the design table (`CalcTml`).
    horn::TmlLine Line;
    /// The last dimensions (`CalcTmlCrossSection`).
    horn::TmlSection Section;

    // Handlers.
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void RadioButton0Click(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void RadtClick(platform::Control& sender);
    void Label9Click(platform::Control& sender);
    void Label10Click(platform::Control& sender);
    void Label12Click(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // Calculation.
    void ShowTmlType();
    void CalcTml();
    void CalcTmlCrossSection();
    void DefaultTmlSection();

    // Files.
    void WriteModuleConfig(const std::string& fileName);
    void ReadModuleConfig(const platform::IniFile& ini);
    void ReadSettingsSection(const platform::IniFile& ini);
    void WriteSettingsSection(platform::IniText& text);

    /// The checked line type 0..3 (0 when none is checked).
    int lineType() const;
    /// Which of t, b, l1 type 2 computes: 1, 2, 3 (`dimensionset`).
    int dimensionSet() const;
    /// manufactor + " " + name + " in der Transmissionline (TML)" / " on Transmission Line (TML)".
    std::string plainCaption() const;

private:
    void createControls();
    void createDimensionControls();
    void createButtons();
    void drawPictures();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The range of t, b and l1 in their hints.
    void showSideHints(bool english);
    /// Sets the check boxes, the material and the line type from a section
    /// (the type only when it is 0..3), recomputes, then sets the edits.
    void restoreControls(const platform::IniFile& ini, const std::string& section);
    /// The check boxes' and the dimension edits' keys (after the fields' keys), each in the order they are written.
    std::vector<frame::KeyRow> choiceKeys();
    std::vector<frame::KeyRow> dimensionKeys();
    bool restorePending_ = false;   ///< [TML] is put back on the first activation after a show
};

extern TTML* TML;

namespace horn {
/// The side section of line type 0..3, 200 x 127 pixels, the letters beside the walls.
void drawTmlPicture(platform::Picture& picture, int type);
}  // namespace horn
