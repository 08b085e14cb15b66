#pragma once
// The closed band-pass window: a fourth-order band-pass box designed from
// the curve shape S and the total quality Qt (volumes and tube length
// computed) or from entered volumes, optionally with drivers in push-pull
// pairs; the response chart with its cursor readout, the export to a
// comparison slot, the configuration and simulation files, and the
// hand-overs to the port tool and the volume-correction window. The
// computation lives in closed_bandpass_design.h and closed_bandpass_response.h; this
// unit is split into the window (closed_bandpass_window.cpp), its chart (closed_bandpass_window_chart.cpp)
// and its files and export (closed_bandpass_window_files.cpp).

#include <string>
#include <vector>

#include "boxes/box_chart.h"
#include "boxes/box_frame.h"
#include "boxes/closed_bandpass_design.h"
#include "boxes/closed_bandpass_response.h"
#include "frame/hand_overs.h"
#include "platform/form.h"
#include "platform/services.h"

class Tbandkiste : public platform::Form {
public:
    Tbandkiste();

    // "Berechnung": the shape of the design.
    platform::GroupBox* GroupBox1;
    platform::ScrollBar* ScrollBar1;     ///< curve shape S x 10, 4..7
    platform::Label* Label1;             ///< "Kurvenform / S = ": opens the picture of the S values
    platform::ScrollBar* ScrollBar2;     ///< total quality Qt x 100, range by S
    platform::Label* Label2;             ///< "Gesamtgüte / Qt = ": opens the picture of the qualities
    platform::ScrollBar* ScrollBar5;     ///< drivers, or driver pairs in push-pull, 1..8
    platform::Label* Label21;            ///< the driver count
    platform::CheckBox* CheckBox1;       ///< "Push-Pull (Isobarik)"
    platform::Label* Label15;            ///< mid frequency fm: a link to the port tool
    platform::Label* Label11;            ///< design tuning fb
    platform::Label* Label5;             ///< lower cut-off
    platform::Label* Label6;             ///< upper cut-off
    platform::Label* well;               ///< pass-band ripple
    platform::Label* Label12;            ///< sensitivity
    // "Simulation": ports and chambers.
    platform::GroupBox* GroupBox2;
    platform::RadioButton* RadioButton1;   ///< tube mode
    platform::Edit* Edit1;               ///< inner tube diameter dr, cm
    platform::RadioButton* RadioButton2;   ///< tunnel mode
    platform::Edit* Edit2;               ///< tunnel width, cm
    platform::Label* Label8;             ///< "x"
    platform::Edit* Edit3;               ///< tunnel height, cm
    platform::Label* Label14;            ///< "cm"
    platform::ScrollBar* ScrollBar4;     ///< tubes or tunnels, 1..8
    platform::Label* Label19;            ///< "x  1": the tube count
    platform::Label* Label10;            ///< cross-section of all tubes: a link to the port tool
    platform::CheckBox* CheckBox3;       ///< "Auto: lr,Vr,Vg": volumes and length from the shape
    platform::Label* Label7;             ///< caption of Edit4
    platform::Edit* Edit4;               ///< tube length lr, cm
    platform::Label* Label4;             ///< caption of Edit6
    platform::Edit* Edit6;               ///< vented chamber Vr, litres
    platform::Label* Label3;             ///< caption of Edit5
    platform::Edit* Edit5;               ///< sealed chamber Vg, litres
    platform::CheckBox* CheckBox2;       ///< "&Auto Ql": loss factor from Vr
    platform::Label* Label16;            ///< loss factor Ql
    platform::ScrollBar* ScrollBar3;     ///< loss factor Ql, 1..100
    platform::Label* Label17;            ///< Qtc of the sealed chamber
    platform::Label* Label18;            ///< tuning of the port: a link to the port tool
    platform::Label* Label9;             ///< link to the port tool with the port's tuning
    platform::Label* Label20;            ///< total volume
    platform::Label* Label13;            ///< efficiency over a closed box
    // Pictures of the arrangement.
    platform::Image* Image1;             ///< driver between a sealed and a vented chamber
    platform::Image* Image2;             ///< the same with two drivers in push-pull, over Image1
    // Chart options, export and buttons.
    platform::CheckBox* CheckBox5;       ///< "- 10 dB": the curve 10 dB lower on the chart
    platform::ComboBox* exportbox;       ///< export to comparison slot "# 1" .. "# 6"
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< update the simulation
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save configuration or simulation file
    platform::SpeedButton* SpeedButton6;   ///< open configuration or simulation file
    platform::SpeedButton* SpeedButton7;   ///< the driver's data-sheet or manufacturer link
    platform::SpeedButton* SpeedButton8;   ///< ports into the port tool
    platform::SpeedButton* SpeedButton9;   ///< volumes and ports into the volume-correction window
    platform::Button* Button2;             ///< "-": default and cancel button, Enter and Esc close
    /// The window's frame: options, dialogs, chart redraw, files, print, help.
    frame::WindowFrame Frame;
    /// The design as the volume correction takes it, registered while the window exists.
    frame::HandOver<std::optional<frame::BoxDesign>()>::Registration DesignHandOver;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// The design values (one window, never destroyed).
    boxes::BandpassState Design;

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
    void ScrollBar5Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void RadioButton1Click(platform::Control& sender);
    void RadioButton2Click(platform::Control& sender);
    void exportboxChange(platform::Control& sender);

    // The design chain (closed_bandpass_design.h), reading and writing the controls.
    void DesignBandpassFromShape();
    void DesignBandpassFromVolumes();
    void UpdatePortResults();
    /// The result captions, then `EstimateQl`.
    void ShowBandpassResults();
    void EstimateQl();
    void UpdateQtRange();
    void UpdateDriverCount();
    void SetCaptionsEnglish();
    void SetCaptionsGerman();
    // Chart.
    void DrawBandpassResponse();
    // Export and files.
    void ExportToCompareSlot(int n);
    void WriteSimulationFile(const std::string& fileName);
    void ReadSimulationFile();
    void WriteModuleConfig();
    void ReadModuleConfig();
    // Hand-overs.
    /// The port tool gets the tuning, the port and driver counts, and is shown (tuning above 1 Hz only).
    void HandOverToPortToolShort(double tuning);
    /// As the short form, and the given tube with its diameter, length and count.
    void HandOverToPortToolFull(double tuning);
    /// The volume-correction window gets Vg + Vr, the drivers and the port, and is shown.
    void HandOverToVolumeCorrection();
    /// What the volume correction takes from this design ("take data from simulation").
    frame::BoxDesign designForVolumeCorrection() const;

    /// What the design reads of the controls.
    boxes::BandpassInputs designInputs() const;
    /// The level model of the current design.
    boxes::BandpassModel bandpassModel() const;
    /// The chart area of the window.
    boxes::ChartFrame chartFrame() const;
    /// "manufactor name in sealed band pass subwoofer", as the language and push-pull say.
    std::string baseCaption() const;

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<boxes::WindowText> captionTable();
    /// The captions, hints and range hints of a language.
    void applyTexts(bool english);

    /// `DesignBandpassFromShape` with Auto lr, Vr, Vg, else `DesignBandpassFromVolumes`.
    void design();
    /// Repaints, then draws the chart when AutoBoxSim is on (always with `always`).
    /// Asked for while the window paints, it does nothing: the paint draws last.
    void repaintWithChart(bool always = false);
    void applySizeColors(const boxes::SizeEditColors& colors);
    /// Tube mode: the diameter edit in use; tunnel mode: the two tunnel edits.
    void applyPortMode(bool tunnel);
};

extern Tbandkiste* bandkiste;
