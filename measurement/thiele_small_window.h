#pragma once
// The Thiele-Small determination window: the driver's parameters from
// values read off its impedance curve (typed in or searched in an imported
// impedance slot), adopted as the current driver or saved as a driver file.
// The calculation lives in thiele_small.h; this unit is split into the
// window (thiele_small_window.cpp) and its slot fills, accept and driver file
// (thiele_small_window_files.cpp).

#include <string>
#include <vector>

#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "measurement/thiele_small.h"
#include "frame/hand_overs.h"
#include "platform/form.h"

class Ttspara : public platform::Form {
public:
    Ttspara();

    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close without adopting
    platform::SpeedButton* SpeedButton2;   ///< accept the values as the current driver
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save as a driver file
    platform::SpeedButton* SpeedButton6;   ///< open the measurement import window
    platform::Button* Button1;             ///< "-": cancel button, Esc closes
    platform::ComboBox* ComboBox1;         ///< fill from impedance slot 1..3 (free air or second measurement)
    // The free-air measurement.
    platform::Label* Label1;
    platform::Edit* Edit1;    ///< DC resistance Re, ohm
    platform::Label* Label2;
    platform::Edit* Edit2;    ///< free-air resonance fs, Hz
    platform::Label* Label3;
    platform::Edit* Edit3;    ///< impedance peak Zmax, ohm
    platform::Label* Label4;  ///< "f1 (Hz) @ Z12 Ohm"
    platform::Edit* Edit4;    ///< f1, Hz
    platform::Label* Label5;
    platform::Edit* Edit5;    ///< f2, Hz
    platform::Label* Label6;
    platform::Edit* Edit6;    ///< measuring frequency of the inductance fL, kHz
    platform::Label* Label7;
    platform::Edit* Edit7;    ///< impedance at fL, ohm
    platform::Label* Label8;
    platform::Edit* Edit8;    ///< effective membrane diameter, cm
    // The second measurement.
    platform::RadioButton* RadioButton1;   ///< added-mass method
    platform::RadioButton* RadioButton2;   ///< closed-volume method
    platform::Label* Label9;
    platform::Edit* Edit9;    ///< new resonance fs', Hz
    platform::Label* Label10;
    platform::Edit* Edit10;   ///< added mass, g
    platform::Label* Label11;
    platform::Edit* Edit11;   ///< closed box volume, litres
    platform::Label* Label12;
    platform::Edit* Edit12;   ///< peak in the closed box, ohm
    platform::Label* Label14;
    platform::Edit* Edit13;   ///< f1' in the closed box, Hz
    platform::Label* Label16;
    platform::Edit* Edit14;   ///< f2' in the closed box, Hz
    platform::Label* Label37; ///< the closed-box Q values (always disabled)
    // The driver's texts.
    platform::Label* Label30; ///< click: the displacement tool
    platform::Edit* Edit15;   ///< the driver's own volume, litres
    platform::Label* Label31;
    platform::Edit* Edit16;   ///< manufacturer
    platform::Label* Label32;
    platform::Edit* Edit17;   ///< driver name
    platform::Label* Label34;
    platform::Edit* Edit18;   ///< comment
    platform::Label* Label35;
    platform::Edit* Edit19;   ///< RMS power, W
    platform::CheckBox* CheckBox1;   ///< use the extra parameter
    platform::Edit* Edit20;   ///< its name
    platform::Edit* Edit21;   ///< its value
    platform::Label* Label39;
    platform::Edit* Edit22;   ///< manufacturer link
    platform::Label* Label40;
    platform::Edit* Edit23;   ///< datasheet link
    // Results.
    platform::GroupBox* GroupBox1;   ///< the results
    platform::Label* Label26;   ///< fs
    platform::Label* Label29;   ///< Re
    platform::Label* Label27;   ///< nominal impedance
    platform::Label* Label28;   ///< Le
    platform::Label* Label23;   ///< Qts
    platform::Label* Label19;   ///< Qms
    platform::Label* Label24;   ///< Qes
    platform::Label* Label38;   ///< fs(f1,f2) and its deviation
    platform::Label* Label22;   ///< EBP
    platform::Label* Label20;   ///< Cmes
    platform::Label* Label15;   ///< Sd
    platform::Label* Label25;   ///< Vas
    platform::Label* Label17;   ///< Mms
    platform::Label* Label18;   ///< Cms
    platform::Label* Label21;   ///< Bl
    platform::Label* Label13;   ///< SPL
    platform::Label* Label36;   ///< efficiency
    platform::Label* Label33;   ///< Rms
    /// The window's frame: paint basics, print, help.
    frame::WindowFrame Frame;
    /// The displacement tool's volume into Edit15, registered while the window exists.
    frame::HandOver<void(const frame::DriverOwnVolume&)>::Registration ReceiveHandOver;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;

    // Working values, kept between events.
    measurement::TspInputs In;
    measurement::TspResults Out;
    std::string Manufacturer;   ///< cut to 30 characters by the calculation
    std::string DriverName;
    bool ExtraValid = true;
    bool ManuLinkValid = true;
    bool DataLinkValid = true;

    // Handlers.
    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormActivate(platform::Control&) {}
    void Edit1Change(platform::Control&) { CalcThieleSmall(); }
    void Edit4Change(platform::Control& sender);
    void Edit5Change(platform::Control& sender);
    void Edit8Change(platform::Control& sender);
    void Edit16Change(platform::Control& sender);
    void Edit17Change(platform::Control& sender);
    void Edit18Change(platform::Control&) {}
    void CheckBox1Click(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void SpeedButton1Click(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton3Click(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void Button1Click(platform::Control& sender);
    void Label30Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// Every input re-read, every result recomputed and shown, every input coloured.
    void CalcThieleSmall();
    void CalcAddedMassMethod();
    void CalcClosedBoxMethod();
    /// Fills from impedance slot k (1..3).
    void FillFromFreeAirMeasurement(int k);
    void FillFromSecondMeasurement(int k);
    /// Writes the plain driver file `fileName`; throws platform::IniFileError.
    void WriteTspDriverFile(const std::string& fileName);

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The number edits' hints with their range.
    void applyRangeHints(bool english);
    /// The settings file's [Info] and [Chassis] after an accept answered Yes.
    void writeAcceptedDriver();
    /// Why accept and save are greyed, as a hint's tail (" - first: ..."); empty when they are not.
    std::string acceptBlocker() const;
    /// The accept and save buttons' hints, with the reason while they are greyed.
    void applyAcceptHints();
    /// An empty link, or the bare scheme the link edits start with.
    static bool isEmptyLink(const std::string& link);
};

extern Ttspara* tspara;
