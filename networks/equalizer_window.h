#pragma once
// The passive equalizer window: the loudspeaker, the wish (centre
// frequency and band width) and the parts of an RC, RL or RLC network in
// series before it; the level and phase chart of the voltage at the
// loudspeaker, a drawn schematic or the picture of the variant, the cursor
// read-out, part steppers, measured curves from the measurement slots, the
// export into a crossover section, the [EQ] section and the simulation
// text file. The numbers are in equalizer.h.

#include <string>

#include "frame/fields.h"
#include "frame/hand_overs.h"
#include "platform/ini_file.h"
#include "frame/window_frame.h"
#include "networks/equalizer.h"
#include "networks/equalizer_chart.h"
#include "platform/form.h"

class TEQ : public platform::Form {
public:
    TEQ();

    platform::Label* Label5;              ///< "LS Re (Ohm)"
    platform::Edit* Edit5;                ///< loudspeaker Re, ohm
    platform::Button* Button2;            ///< "<": nominal impedance of the current driver
    platform::Button* Button4;            ///< "<": Re and Le of the current driver
    platform::Label* Label6;              ///< "Le (uH):"
    platform::Edit* Edit6;                ///< loudspeaker Le, µH
    platform::Label* Label7;              ///< "fm (Hz)"
    platform::Edit* Edit7;                ///< centre frequency of the wish, Hz
    platform::UpDown* UpDown3;            ///< steps fm
    platform::ScrollBar* ScrollBar1;      ///< relative band width of the wish, 1..100 %
    platform::Label* Label8;              ///< "B= 50%"
    platform::Label* Label9;              ///< band width in Hz
    platform::Button* Button5;            ///< ">": propose the parts
    platform::Label* Label1;              ///< "R (Ohm)"
    platform::Edit* Edit1;                ///< R, ohm
    platform::UpDown* UpDown1;            ///< steps R by E24
    platform::Label* Label2;              ///< "L (uH)"
    platform::Edit* Edit2;                ///< L, µH
    platform::UpDown* UpDown2;            ///< steps L by E24
    platform::Label* Label3;              ///< "Ri von L (Ohm)"
    platform::Edit* Edit3;                ///< Ri of the coil, ohm
    platform::Label* Label4;              ///< "C (uF)"
    platform::Edit* Edit4;                ///< C, µF
    platform::UpDown* UpDown4;            ///< steps C by E24
    platform::Label* Label10;             ///< the RLC resonance, or "Ri!"
    platform::GroupBox* GroupBox1;        ///< "Variante"
    platform::RadioButton* RadioButton1;  ///< RC, against too much bass
    platform::RadioButton* RadioButton2;  ///< RL, against too much treble
    platform::RadioButton* RadioButton3;  ///< RLC block circuit
    platform::GroupBox* GroupBox2;        ///< "Simulation"
    platform::CheckBox* CheckBox1;        ///< use the imported response
    platform::CheckBox* CheckBoxphase;    ///< draw the phase
    platform::CheckBox* CheckBox2;        ///< use the imported impedance
    platform::CheckBox* CheckBox3;        ///< use the attenuator exported to the equalizer
    platform::CheckBox* CheckBox4;        ///< use the impedance correction exported to the equalizer
    platform::RadioButton* RadioButtonF;  ///< "Frequenzgang" (disabled)
    platform::RadioButton* RadioButtonZ;  ///< "Impedanzgang" (disabled)
    platform::Image* Image1;              ///< picture of the RC network
    platform::Image* Image2;              ///< picture of the RL network
    platform::Image* Image3;              ///< picture of the RLC network
    platform::PaintBox* PaintBox1;        ///< the drawn schematic with pad and correction
    platform::ComboBox* ComboBox1;        ///< import of a measured curve
    platform::ComboBox* ComboBox2;        ///< export into a section
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    platform::SpeedButton* SpeedButton1;  ///< close
    platform::SpeedButton* SpeedButton2;  ///< update
    platform::SpeedButton* SpeedButton3;  ///< print
    platform::SpeedButton* SpeedButton4;  ///< help
    platform::SpeedButton* SpeedButton5;  ///< save or export
    platform::SpeedButton* SpeedButton6;  ///< open
    platform::SpeedButton* SpeedButton7;  ///< the current driver's link
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    /// The last simulation, the inputs it used and the measured curves.
    eq::Parts State;
    eq::Simulation Sim;
    eq::Measurement Measured;
    eq::ChartGeometry Chart;

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void ComboBox1Change(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    void Button2Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void SimulateEqualizer();
    void CalcEqualizerBandwidth();
    void ImportEqualizerMeasurement(bool response, int n);
    void PublishEqualizer(int target);
    void UpdateEqualizerOptions();
    void ShowVariantPicture();
    void DrawEqualizerChart();
    void DrawEqualizerSchematic();
    void WriteEqualizerConfig(const std::string& fileName);
    void ReadEqualizerConfig(const platform::IniFile& ini);
    void WriteEqualizerSimulationFile(const std::string& fileName, bool exportVariant);

    eq::Variant variant() const;

private:
    void createControls();
    void connectHandlers();
    void applyTexts(bool english);
    void applyListTexts(bool english);
    /// The part edits the variant does not use are greyed and get the window colour.
    void colourParts();
    eq::Options options() const;
    std::string driverButton2Text() const;
    /// The main window's filter panel after an import or export.
    void announceFilterPanel(bool untickTotal);
    /// Answers a pad or correction export while the window exists.
    frame::HandOver<void()>::Registration receiveExports_;
};

extern TEQ* EQ;
