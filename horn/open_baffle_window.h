#pragma once
// The open-baffle window: the current driver in an open baffle or an
// open-backed box, with a series resistor; its cut frequency, level loss
// and response chart with the -3 dB, peak and Q readouts, the export into a
// comparison slot, its settings section [Offen] and its files. The numbers
// are in open_baffle.h; this unit is split into the window (open_baffle_window.cpp), the
// chart and cursor readout (open_baffle_window_chart.cpp) and the files and the export
// (open_baffle_window_files.cpp).

#include <string>
#include <vector>

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "horn/open_baffle.h"
#include "platform/form.h"

class Toffen : public platform::Form {
public:
    Toffen();

    platform::Label* Label1;         ///< "kürzester Abstand zwischen Vorder- u. Rückseite der Membran"
    platform::Edit* Edit1;           ///< shortest path from the front to the back of the membrane, 2..1000 cm
    platform::Label* Label2;         ///< "cm"
    platform::Label* Label7;         ///< "Serienwiderstand Rs in Ohm"
    platform::Edit* Edit2;           ///< series resistance between amplifier and driver, 0..1000 ohm and 10 x Re
    platform::CheckBox* CheckBox2;   ///< the -3 dB marker moves down by the level loss
    platform::CheckBox* CheckBox1;   ///< "load TSPs with configuration": invisible, never read
    platform::Label* Label3;         ///< cut frequency and single baffle width
    platform::Label* Label4;         ///< level loss of the series resistor
    platform::Label* Label5;         ///< Q readout at fs, shown by a drawing
    platform::ComboBox* exportbox;   ///< export into comparison slot # 1 .. # 6
    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< update simulation
    platform::SpeedButton* SpeedButton3;   ///< print
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save configuration, text or export file
    platform::SpeedButton* SpeedButton6;   ///< load configuration or text file
    platform::SpeedButton* SpeedButton7;   ///< the driver's data-sheet or maker link
    platform::Button* Button1;             ///< "-", cancel: Escape closes
    /// The module window frame: options, print, help, settings section.
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};           ///< Edit1
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // Working values.
    double d = 0.5;          ///< half path, m (-1 when `Edit1` is no number)
    double Rs = 0;           ///< series resistance, ohm (-1 when `Edit2` is no number)
    double QtsEff = 0;       ///< Qts' with Rs
    double loss = 0;         ///< level loss of Rs, dB
    double Vb = 0;           ///< reference box volume, litres: 100 Vas
    double QValue = 0;       ///< the Q readout of the last drawing; 0 not shown

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void Edit1Change(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void exportboxChange(platform::Control& sender);
    void SpeedButton1Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void SpeedButton7Click(platform::Control& sender);
    void Button1Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // Calculation and chart.
    void CalcOpenBaffle();
    void DrawOpenResponse();
    /// The working values as the level model takes them.
    horn::OpenBaffleModel model() const;
    /// The chart guards on the working values and the current driver.
    bool chartGuardsHold() const;
    // Export and files.
    void ExportToCompareSlot(int slot);
    void WriteModuleConfig(const std::string& fileName);
    void ReadModuleConfig(const std::string& fileName);
    void WriteSimulationFile(const std::string& fileName, bool exportVariant);
    void ReadSimulationFile(const std::string& fileName);
    std::vector<std::string> simulationFileLines(bool exportVariant) const;

    /// manufactor + " " + name + " in open box" / " im offenen Gehäuse".
    std::string plainCaption() const;

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The series resistor's hint: its range, and the bound of the driver's Re.
    void showResistanceHint(bool english);
    void ReadSettingsSection(const platform::IniFile& ini);
    void WriteSettingsSection(platform::IniText& text);
    /// Repaints; the paint draws when AutoBoxSim is on, else with `always` the chart is drawn once.
    void redraw(bool always);
    bool restorePending_ = false;   ///< [Offen] is put back on the first activation after a show
};

extern Toffen* offen;
