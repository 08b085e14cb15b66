#pragma once
// The driver window: the user types, checks and accepts the current
// driver's Thiele-Small parameters, sees the values derived from them, and
// saves or loads them as a driver file.

#include <array>
#include <string>
#include <vector>

#include "drivers/driver_values.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "frame/hand_overs.h"
#include "platform/form.h"

class TChassisform : public platform::Form {
public:
    TChassisform();

    // Inputs, one edit per field of the driver, each with its label (and unit).
    platform::Edit* Edit1;      ///< manufacturer
    platform::Edit* Edit2;      ///< name of the driver
    platform::Edit* Edit3;      ///< comment
    platform::Edit* Edit4;      ///< size text, e.g. "12 Zoll"
    platform::Edit* Edit5;      ///< Qts; read-only while it follows from Qes and Qms
    platform::Edit* Edit6;      ///< Qes
    platform::Edit* Edit7;      ///< Qms
    platform::Edit* Edit8;      ///< the driver's own volume, litres ("Eigenvolumen VLs")
    platform::Edit* Edit9;      ///< Vas, litres
    platform::Edit* Edit10;     ///< fs, Hz
    platform::Edit* Edit11;     ///< Re, ohm
    platform::Edit* Edit12;     ///< effective membrane diameter, cm
    platform::Edit* Edit13;     ///< Le, µH
    platform::Edit* Edit14;     ///< RMS power, W
    platform::Edit* Edit15;     ///< name of the extra parameter, e.g. "Xmax (mm)"
    platform::Edit* Edit16;     ///< value of the extra parameter
    platform::Edit* Edit17;     ///< manufacturer's web page
    platform::Edit* Edit18;     ///< data sheet address
    platform::CheckBox* CheckBox1;   ///< useQesQms: Qts follows from Qes and Qms
    platform::CheckBox* CheckBox2;   ///< useXparameter: the extra parameter is in use
    platform::Label* Label1;    ///< manufacturer
    platform::Label* Label2;    ///< name
    platform::Label* Label3;    ///< comment
    platform::Label* Label4;    ///< size
    platform::Label* Label5;    ///< Qts
    platform::Label* Label6;    ///< Qes
    platform::Label* Label7;    ///< Qms
    platform::Label* Label8;    ///< Vas
    platform::Label* Label9;    ///< fs
    platform::Label* Label10;   ///< Re
    platform::Label* Label11;   ///< diameter
    platform::Label* Label12;   ///< Le
    platform::Label* Label13;   ///< RMS power
    platform::Label* Label14;   ///< own volume; a double click opens the displacement tool
    platform::Label* Label15;   ///< manufacturer link
    platform::Label* Label16;   ///< data sheet link

    // The derived values, read-only, in their group box.
    platform::GroupBox* GroupBox1;
    platform::Edit* Edit19;     ///< nominal impedance, ohm
    platform::Edit* Edit20;     ///< Sd, cm²
    platform::Edit* Edit21;     ///< sensitivity, dB at 1 W / 1 m
    platform::Edit* Edit22;     ///< efficiency, %
    platform::Edit* Edit23;     ///< EBP, Hz
    platform::Edit* Edit24;     ///< BL, N/A
    platform::Edit* Edit25;     ///< Mms, g
    platform::Edit* Edit26;     ///< Cms, mm/N
    platform::Edit* Edit27;     ///< Rms, kg/s
    platform::Edit* Edit28;     ///< Cmes, µF
    std::array<platform::Label*, 10> DerivedLabel{};   ///< Label17 .. Label26

    platform::Button* Button1;  ///< accept: the typed driver becomes the current one
    platform::Button* Button2;  ///< save as driver file
    platform::Button* Button3;  ///< load a driver file
    platform::Button* Button4;  ///< help
    platform::Button* Button5;  ///< close without accepting

    /// The window's frame: help and the window row.
    frame::WindowFrame Frame;
    /// The displacement tool's volume into Edit8, registered while the window exists.
    frame::HandOver<void(const frame::DriverOwnVolume&)>::Registration ReceiveHandOver;
    /// A driver accepted elsewhere, shown while the window is open.
    frame::HandOver<void()>::Registration ReceiveCurrentDriver;

    // Handlers.
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    /// Every input edit: re-reads and re-checks the whole driver.
    void EditChange(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void Label14DblClick(platform::Control& sender);
    void Button1Click(platform::Control& sender);
    void Button2Click(platform::Control& sender);
    void Button3Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// Reads every field, checks it, colours the edits (red invalid, yellow
    /// doubtful), shows the derived values and enables accept and save only
    /// while nothing is invalid.
    void CalcDriver();
    /// The window's working values: the last check and the derived values.
    const DriverCheck& check() const { return check_; }
    const DriverDerivedValues& derived() const { return derived_; }

private:
    void createControls();
    void connectHandlers();
    /// Language and window colour from the settings file, then the captions.
    void applyOptions();
    std::vector<frame::WindowText> captionTable();
    DriverEntry readEntry() const;
    /// Puts an entry into the edits (numbers with the language's mark).
    void showEntry(const DriverEntry& entry);
    void showDerivedValues();
    /// What accept does: the checked driver becomes `CurrentDriver`, the
    /// settings file keeps it, panel 2 shows it.
    void acceptDriver();
    /// The accepted driver's sensitivity into the maximum-sound-pressure window's Edit1.
    void handSensitivityToMaxSpl();

    std::array<platform::Edit*, kDriverFieldCount> fieldEdit_{};
    std::array<platform::Label*, kDriverFieldCount> fieldLabel_{};   ///< nullptr: no label of its own
    DriverCheck check_;
    DriverDerivedValues derived_;
};

extern TChassisform* Chassisform;
