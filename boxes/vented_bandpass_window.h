#pragma once
// The vented band-pass window: the driver (or several, optionally in
// push-pull pairs) on the wall between a rear chamber 1 and a front chamber
// 2, each vented by one to eight tubes; the tunings, the loss factor and the
// three design recipes of the "Tip" list, the sixth-order response chart
// with its cursor readout, the export to a comparison slot, the
// configuration and simulation files, the settings section and the
// hand-overs to the port tool and the volume-correction window. The
// computation lives in vented_bandpass_design.h and vented_bandpass_response.h; this
// unit is split into the window (vented_bandpass_window.cpp), its chart
// (vented_bandpass_window_chart.cpp) and its files and export
// (vented_bandpass_window_files.cpp).

#include <string>
#include <vector>

#include "boxes/box_chart.h"
#include "boxes/box_frame.h"
#include "boxes/vented_bandpass_design.h"
#include "boxes/vented_bandpass_response.h"
#include "frame/hand_overs.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/services.h"

/// Help context of the vented band-pass window's questions.
inline constexpr int kVentpassHelpContext = 23;

class Tventpass : public platform::Form {
public:
    Tventpass();

    // "Berechnung": drivers, push-pull, loss factor and the recipes.
    platform::GroupBox* GroupBox3;     ///< "Berechnung"
    platform::Label* Label4;           ///< "Anzahl Lautsprecher"
    platform::ScrollBar* ScrollBar1;   ///< number of drivers (pairs in push-pull), 1..8
    platform::Label* Label6;           ///< the driver count as text
    platform::CheckBox* CheckBox1;     ///< "Push-Pull (Isobarik)": drivers in pairs, half the Vas
    platform::CheckBox* CheckBox2;     ///< "Auto Ql": Ql estimated from the volumes
    platform::ScrollBar* ScrollBar3;   ///< loss factor Ql, 1..100
    platform::Label* Label16;          ///< "Verlustfaktor Ql = " and the position
    platform::ComboBox* ComboBox1;     ///< design recipe "Tip": "BR1-2-2", "cBP1", "cBP2"
    platform::Label* Label7;           ///< the tube counts of both chambers
    // Chamber 1 (rear).
    platform::GroupBox* GroupBox1;     ///< "Kammer 1 (Rear)"
    platform::Label* Label1;           ///< "Volumen (l)"
    platform::Edit* Edit1;             ///< net volume of chamber 1, litres
    platform::Label* Label2;           ///< "Rohrdurchmesser (cm)": a click hands chamber 1 to the port tool
    platform::Edit* Edit2;             ///< inner diameter of one tube, cm (diameter mode)
    platform::Label* Label3;           ///< "Rohrlänge (cm)"
    platform::Edit* Edit3;             ///< tube length, cm
    platform::CheckBox* CheckBox3;     ///< "Rohrquerschnitt (qcm)": chamber 1 given by its cross-section
    platform::Edit* Edit4;             ///< cross-section of all tubes, cm² (cross-section mode)
    platform::Label* Label5;           ///< "Abstimmfrequenz (Hz)"
    platform::Edit* Edit9;             ///< tuning of chamber 1, Hz (output)
    platform::ScrollBar* ScrollBar2;   ///< number of tubes of chamber 1, 1..8
    // Chamber 2 (front).
    platform::GroupBox* GroupBox2;     ///< "Kammer 2 (Front)"
    platform::Label* Label11;          ///< "Volumen (l)"
    platform::Edit* Edit5;             ///< net volume of chamber 2, litres
    platform::Label* Label12;          ///< "Rohrdurchmesser (cm)": a click hands chamber 2 to the port tool
    platform::Edit* Edit6;             ///< inner diameter of one tube, cm (diameter mode)
    platform::Label* Label13;          ///< "Rohrlänge (cm)"
    platform::Edit* Edit7;             ///< tube length, cm
    platform::CheckBox* CheckBox4;     ///< "Rohrquerschnitt (qcm)": chamber 2 given by its cross-section
    platform::Edit* Edit8;             ///< cross-section of all tubes, cm² (cross-section mode)
    platform::Label* Label14;          ///< "Abstimmfrequenz (Hz)"
    platform::Edit* Edit10;            ///< tuning of chamber 2, Hz (output)
    platform::ScrollBar* ScrollBar4;   ///< number of tubes of chamber 2, 1..8
    // The box pictures, the chart option and the export.
    platform::Image* Image1;           ///< the box
    platform::Image* Image2;           ///< the push-pull box, over Image1, shown with push-pull only
    platform::CheckBox* CheckBox6;     ///< "- 10 dB": the chart 10 dB lower
    platform::ComboBox* exportbox;     ///< export to comparison slot "# 1" .. "# 6"
    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< update the simulation
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save configuration or simulation file
    platform::SpeedButton* SpeedButton6;   ///< open configuration or simulation file
    platform::SpeedButton* SpeedButton7;   ///< the driver's data-sheet or manufacturer link
    platform::SpeedButton* SpeedButton8;   ///< "advanced tube calculation": shows the port tool
    platform::SpeedButton* SpeedButton9;   ///< hand both chambers to the volume-correction window
    platform::Button* Button1;             ///< "-", the cancel button: Esc closes
    /// The window's frame: options, dialogs, chart redraw, files, print, help.
    frame::WindowFrame Frame;
    /// The design as the volume correction takes it, registered while the window exists.
    frame::HandOver<std::optional<frame::BoxDesign>()>::Registration DesignHandOver;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// The design values (DriverCount, TubeCount1/2, Volume1/2,
    /// TubeDiameter1/2, TubeArea1/2, TubeLength1/2, Tuning1/2, Ql,
    /// EffectiveVas).
    boxes::VentpassState Design;

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void ScrollBar1Change(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void ScrollBar4Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void CheckBox3Click(platform::Control& sender);
    void CheckBox4Click(platform::Control& sender);
    void exportboxChange(platform::Control& sender);

    // The chambers, the loss factor, the labels and the recipes.
    void CalcVentpassChambers();
    void SuggestVentpassDesign();
    void UpdateVentpassQl();
    void UpdateVentpassTubeLabel();
    void UpdateVentpassDriverLabel();
    // Captions.
    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    // Chart.
    void DrawVentpassResponse();
    // Export and files.
    void ExportVentpassToSlot(int n);
    void WriteVentpassSimulationFile(const std::string& fileName);
    void ReadVentpassSimulationFile();
    void WriteVentpassConfig();
    void ReadVentpassConfig();
    /// Chamber 1's tuning and tubes into the port tool, which is then shown.
    void HandOverChamber1ToPortTool();
    /// Chamber 2's tuning and tubes into the port tool, which is then shown.
    void HandOverChamber2ToPortTool();
    /// Both chambers, their tubes and the driver count into the
    /// volume-correction window, which is then shown.
    void HandOverToVolumeCorrection();
    /// What the volume correction takes from this design ("take data from simulation").
    frame::BoxDesign designForVolumeCorrection() const;

    /// The level model of the current design; Vas' from the current inputs.
    boxes::VentpassModel ventpassModel() const;
    /// The chart area of the window.
    boxes::ChartFrame chartFrame() const;
    /// The window title: driver and box, with push-pull when ticked.
    std::string title() const;

private:
    void createControls();
    void createChamberControls();
    void createButtons();
    void drawPictures();
    void connectHandlers();
    std::vector<boxes::WindowText> captionTable();
    /// The captions, hints and range hints of a language.
    void applyTexts(bool english);

    /// Repaints, then draws the chart when AutoBoxSim is on or
    /// `always`, unless the paint has just drawn it.
    void repaintWithChart(bool always = false);
    /// `EffectiveVas` afresh from the current inputs, and the model with it.
    boxes::VentpassModel refreshEffectiveVas();
    /// The edit texts and modes the chamber computation reads.
    boxes::VentpassInputs chamberInputs() const;
    /// The arrow and the plain title, over the input groups and the pictures.
    void showPlainTitle();
    /// Reads the settings or configuration section `vbandpass` into the controls.
    void readVentpassSection(const platform::IniFile& ini);
    /// Writes the keys of section `vbandpass` (without `key`) from the controls.
    void writeVentpassSection(platform::IniText& text) const;
};

extern Tventpass* ventpass;
