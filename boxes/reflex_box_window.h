#pragma once
// The bass-reflex window: a vented box for the current driver with one or
// more drivers and ports and a resistor in series, designed by the window's
// own rule ("Tip") or an alignment of the list, or from the volume and port
// geometry typed in; the response chart with its cursor readout, the
// printout, the export to a comparison slot, the configuration and
// simulation files and the hand-overs to the port tool and the
// volume-correction window. The computation lives in reflex_alignments.h,
// reflex_box.h and reflex_response.h; this unit is split into the window
// (reflex_box_window.cpp), its chart and printout (reflex_box_window_chart.cpp) and its files and
// export (reflex_box_window_files.cpp).

#include <string>
#include <vector>

#include "boxes/box_chart.h"
#include "boxes/box_frame.h"
#include "boxes/reflex_box.h"
#include "boxes/reflex_response.h"
#include "frame/hand_overs.h"
#include "platform/form.h"
#include "platform/services.h"

/// Help context of the bass-reflex window's questions.
inline constexpr int kReflexHelpContext = 5;

class TReflex : public platform::Form {
public:
    TReflex();

    // Inputs.
    platform::Edit* Edit1;             ///< inner diameter of one port, cm
    platform::Edit* Edit3;             ///< port length, cm
    platform::Edit* Edit4;             ///< series resistance in front of the drivers, ohm
    platform::Edit* Edit2;             ///< net box volume, litres
    platform::ComboBox* Box1;          ///< number of ports, "1" .. "8"
    platform::ComboBox* ComboBox1;     ///< number of drivers, "1" .. "8"
    platform::ComboBox* abstimm;       ///< alignment list: "Tip", QB3, BB4, C4 and the fixed ones
    platform::CheckBox* Autotip;       ///< "Auto: lr,Vr": the "Tip" design on every activation
    platform::ScrollBar* ScrollBar1;   ///< loss factor Ql, 1..100
    platform::CheckBox* CheckBox2;     ///< "Auto Ql": Ql estimated from the volume
    platform::CheckBox* log;           ///< logarithmic frequency axis
    platform::CheckBox* CheckBox1;     ///< move the -3 dB marker by the level loss
    platform::CheckBox* CheckBox3;     ///< "load TSPs with configuration" (invisible, read by nothing)
    platform::ComboBox* exportbox;     ///< export to comparison slot "# 1" .. "# 6"
    // Captions and results.
    platform::Label* Label1;           ///< "Rohrdurchmesser": a click hands the ports to the port tool
    platform::Label* Label6;           ///< "cm, Rohrlänge"
    platform::Label* Label22;          ///< "cm, Serienwiderstand"
    platform::Label* Label2;           ///< "Ohm, Volumen"
    platform::Label* Label8;           ///< "l "
    platform::Label* label_9;          ///< "Anzahl Rohre :"
    platform::Label* Label11;          ///< "Anzahl Chassis :"
    platform::Label* Label3;           ///< Ql text
    platform::Label* Label5;           ///< tuning text
    platform::Label* Label4;           ///< lower cut-off text
    platform::Label* Label7;           ///< port cross-section text
    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< update the simulation
    platform::SpeedButton* SpeedButton3;   ///< print
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save configuration or simulation file
    platform::SpeedButton* SpeedButton6;   ///< open configuration or simulation file
    platform::SpeedButton* SpeedButton7;   ///< the driver's data-sheet or manufacturer link
    platform::SpeedButton* SpeedButton8;   ///< hand the ports to the port tool
    platform::SpeedButton* SpeedButton9;   ///< hand the box to the volume-correction window
    platform::Button* Button1;             ///< "-", cancel button under the export box: Esc closes
    /// The window's frame: options, dialogs, chart redraw, files, print, help.
    frame::WindowFrame Frame;
    /// The design as the volume correction takes it, registered while the window exists.
    frame::HandOver<std::optional<frame::BoxDesign>()>::Registration DesignHandOver;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// The design values (PortDiameter, PortCount, DriverCount, PortLength,
    /// BoxVolume, SeriesResistance, EffectiveQts, LevelLoss, PortArea,
    /// TuningFrequency, CutoffFrequency, Ql).
    ReflexDesign Design;
    // Chart markers of the last curve walk on the window.
    double MarkerLevel = -3;
    double MarkerFrequency = 0;
    double PeakLevel = boxes::kChartFloor;
    double PeakFrequency = 0;

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void Box1Change(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void AutotipClick(platform::Control& sender);
    void abstimmChange(platform::Control& sender);
    void exportboxChange(platform::Control& sender);

    // The design rule, the recomputations after each input and the results.
    void CalcReflexTip();
    void UpdateReflexFromDiameter();
    void UpdateReflexFromVolume();
    void UpdateReflexFromLength();
    void ShowReflexResults();
    // Captions.
    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    // Chart.
    void DrawReflexResponse();
    // Export and files.
    void ExportToCompareSlot(int k);
    void WriteSimulationFile(const std::string& fileName);
    void ReadSimulationFile();
    void WriteModuleConfig();
    void ReadModuleConfig();
    /// The tuning and the ports into the port tool, which is then shown.
    void HandOverToPortTool();
    /// Volume, vent and driver count into the volume-correction window, which is then shown.
    void HandOverToVolumeCorrection();
    /// What the volume correction takes from this design ("take data from simulation").
    frame::BoxDesign designForVolumeCorrection() const;

    /// The chart area of the window for the `log` box.
    boxes::ChartFrame chartFrame() const;

private:
    /// Marks the program writing the design's edits (a design it computes, a
    /// restored section, a file read): their change handlers then know that
    /// no user changed the design.
    class ProgramWrites {
    public:
        explicit ProgramWrites(TReflex& w) : w_(w) { ++w_.programWrites_; }
        ~ProgramWrites() { --w_.programWrites_; }
        ProgramWrites(const ProgramWrites&) = delete;
        ProgramWrites& operator=(const ProgramWrites&) = delete;

    private:
        TReflex& w_;
    };
    /// A user's own design action (an alignment chosen, a volume, port
    /// diameter or length typed) unticks Auto "Tip", so that the next
    /// activation keeps the user's design.
    void userDesigned();
    int programWrites_ = 0;

    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<boxes::WindowText> captionTable();
    /// The captions, hints and range hints of a language.
    void applyTexts(bool english);

    /// Repaints (unless a paint is running, which draws the chart itself),
    /// then draws the chart when AutoBoxSim is on or `always`, unless
    /// the paint has just drawn it.
    void repaintWithChart(bool always = false);
    /// "manufactor name" of the current driver.
    std::string driverTitle() const;
    void printSimulation();
    void drawPrintPage(platform::Canvas& canvas, int width, int height);
};

extern TReflex* Reflex;
