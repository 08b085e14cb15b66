#pragma once
// The closed-box window: the box volume for a wanted Qtc (Qtc mode) or Qtc,
// fc and f3 for a given volume (volume mode), the response chart with its
// cursor readout, the printout, the export to a comparison slot, the
// configuration and simulation files and the hand-over to the
// volume-correction window. The computation lives in closed_box.h; this
// unit is split into the window (closed_box_window.cpp), its chart and printout
// (closed_box_window_chart.cpp) and its files and export (closed_box_window_files.cpp).

#include <vector>

#include "boxes/box_chart.h"
#include "boxes/box_frame.h"
#include "boxes/closed_box.h"
#include "frame/hand_overs.h"
#include "platform/form.h"
#include "platform/services.h"

class Tclosed : public platform::Form {
public:
    Tclosed();

    // Inputs.
    platform::CheckBox* CheckBox1;     ///< Qtc mode: Qtc given, volume computed
    platform::Edit* Edit1;             ///< target Qtc; the computed Qtc in volume mode
    platform::Edit* Edit2;             ///< net box volume, litres
    platform::Edit* Edit3;             ///< series resistance in front of the drivers, ohm
    platform::ComboBox* ComboBox1;     ///< number of drivers, "1" .. "8"
    platform::CheckBox* log;           ///< logarithmic frequency axis
    platform::CheckBox* CheckBox2;     ///< move the -3 dB marker by the level loss
    platform::GroupBox* GroupBox1;     ///< "GHP": series capacitor in front of the driver
    platform::CheckBox* CheckBox4;     ///< "use HP": the capacitor in the chart (never enabled)
    platform::Edit* Edit4;             ///< impedance Z of that high pass, ohm
    platform::Edit* Edit5;             ///< capacitor C of that high pass, µF
    platform::Button* Button7;         ///< "<": Z from the driver's Re
    platform::Button* Button8;         ///< "<": C that suits the driver
    platform::ComboBox* exportbox;     ///< export to comparison slot "# 1" .. "# 6"
    // Alignment presets (Qtc mode only).
    platform::Label* linkwitz;         ///< "Linkwitz (0,5)" / "Linkwitz (0.5)"
    platform::Label* bessel;           ///< "Bessel (0,58)"
    platform::Label* butterw;          ///< "Butterworth (0,71)"
    platform::Label* Label12;          ///< "Chebychev (1)"
    platform::Label* Label1;           ///< " ? ": opens the picture of the Qtc responses
    // Outputs and captions.
    platform::Label* Label4;           ///< f3 text
    platform::Label* Label5;           ///< fc text
    platform::Label* Label11;          ///< "l"
    platform::Label* Label7;           ///< "Qtc-min = " and Qts' x 1.01
    platform::Label* labelfxmax;       ///< frequency of the excursion maximum
    platform::Label* Label10;          ///< cut frequency of the series capacitor
    platform::Label* Label20;          ///< "Serienwiderstand"
    platform::Label* Label2;           ///< "Ohm, Chassis-Anzahl"
    platform::Label* Label6;           ///< "Volumen"
    platform::Label* Label8;           ///< "Z (Ohm)"
    platform::Label* Label9;           ///< "C (uF)"
    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< update the simulation
    platform::SpeedButton* SpeedButton3;   ///< help
    platform::SpeedButton* SpeedButton4;   ///< print
    platform::SpeedButton* SpeedButton5;   ///< advice: start values
    platform::SpeedButton* SpeedButton6;   ///< save configuration or simulation file
    platform::SpeedButton* SpeedButton7;   ///< hand the volume to the volume-correction window
    platform::SpeedButton* SpeedButton8;   ///< open configuration or simulation file
    platform::SpeedButton* SpeedButton9;   ///< the driver's data-sheet or manufacturer link
    platform::Button* Button1;             ///< cancel button under the group box: Esc closes
    /// The window's frame: options, dialogs, chart redraw, files, print, help.
    frame::WindowFrame Frame;
    /// The design as the volume correction takes it, registered while the window exists.
    frame::HandOver<std::optional<frame::BoxDesign>()>::Registration DesignHandOver;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // The design (one window, never destroyed).
    double Qtc = 0;
    double BoxVolume = 0;            ///< net volume Vb, litres
    double SeriesResistance = 0;     ///< Rs, ohm; -1 while Edit3 holds no number
    double EffectiveQts = 0;         ///< Qts' with Rs; 0 for an invalid Rs or Re
    int DriverCount = 1;
    double ResonanceFrequency = 0;   ///< fc, Hz
    double CutoffFrequency = 0;      ///< f3, Hz
    double ExcursionPeakFrequency = 0;   ///< Hz, 0 when none
    double LevelLoss = 0;            ///< dB caused by Rs
    double HighPassZ = 0;            ///< ohm
    double HighPassC = 0;            ///< µF
    double LastQts = 0;              ///< the driver of the last calculation
    double LastFs = 0;
    double LastVas = 0;
    // Chart markers of the last curve walk.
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
    void Edit1Change(platform::Control& sender);
    void Edit2Change(platform::Control& sender);
    void Edit3Change(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void Button8Click(platform::Control& sender);
    void exportboxChange(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The calculations of the two modes, the start values and the high pass.
    void CalcClosedFromQtc();
    void CalcClosedFromVolume();
    void SetClosedStartValues();
    void ShowHighPassCutoff();
    // Chart and printout.
    void DrawClosedResponse();
    // Export and files.
    void ExportToCompareSlot(int n);
    void WriteSimulationFile(const std::string& fileName);
    void ReadSimulationFile();
    void WriteModuleConfig();
    void ReadModuleConfig();
    /// The volume and the driver count into the volume-correction window, which is then shown.
    void HandOverToVolumeCorrection();
    /// What the volume correction takes from this design ("take data from simulation").
    frame::BoxDesign designForVolumeCorrection() const;

    /// Every computed value of the design is a finite number (numbers at
    /// the edge of the double range can overflow on the way).
    bool finiteDesign() const;
    /// No design: the computed values back at 0, so that no file or slot
    /// takes a value of the numbers that overflowed.
    void clearDesign();
    /// The level model of the current design (no capacitor, no floor).
    ClosedModel closedModel() const;
    /// The chart area of the window for the `log` box.
    boxes::ChartFrame chartFrame() const;

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<boxes::WindowText> captionTable();
    /// The captions, hints and range hints of a language.
    void applyTexts(bool english);

    /// `CalcClosedFromQtc` in Qtc mode, else `CalcClosedFromVolume`.
    void calculate();
    /// Repaints, then draws the chart when AutoBoxSim is on (always with `always`).
    void repaintWithChart(bool always = false);
    /// Rs from Edit3 (-1 for no number) and Qts' with it.
    void readSeriesResistance();
    void colourSeriesResistance();
    void setAlignmentLabelsEnabled(bool enabled);
    void applyAlignment(int index);
    void applyQtcMode(bool qtcMode);
    /// "manufactor name" of the current driver.
    std::string driverTitle() const;
    void printSimulation();
    void drawPrintPage(platform::Canvas& canvas, int width, int height, int dpi);
    /// Draws the curve, the -3 dB and the maximum marker into `frame`, the markers' sizes times `markerScale`.
    void drawCurveAndMarkers(platform::Canvas& canvas, const boxes::ChartFrame& frame, bool withCapacitor,
                             double markerScale = 1);
};

extern Tclosed* closed;
