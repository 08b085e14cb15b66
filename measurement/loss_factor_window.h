#pragma once
// The loss-factor window: Ql of a built vented box from the driver's
// Thiele-Small parameters and five values of its impedance curve in the box
// (typed in or searched in an imported impedance slot). A calculator only:
// it publishes nothing and writes no file. The calculation lives in
// loss_factor.h.

#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "measurement/loss_factor.h"
#include "platform/form.h"

class TQLmess : public platform::Form {
public:
    TQLmess();

    platform::SpeedButton* SpeedButton1;   ///< close the window
    platform::SpeedButton* SpeedButton2;   ///< print the window
    platform::SpeedButton* SpeedButton3;   ///< help
    platform::SpeedButton* SpeedButton4;   ///< open the measurement import window
    platform::Button* Button1;             ///< "-": cancel button, Esc closes
    platform::ComboBox* ComboBox1;         ///< fill from impedance slot 1..3 (port open or closed)
    // The driver.
    platform::GroupBox* GroupBox1;   ///< "TSPs"
    platform::Button* Button4;       ///< "<": the values of the current driver
    platform::Label* Label1;
    platform::Edit* Edit1;   ///< Re, ohm
    platform::Label* Label2;
    platform::Edit* Edit2;   ///< Qts
    platform::Label* Label3;
    platform::Edit* Edit3;   ///< Qms
    platform::Label* Label4;
    platform::Edit* Edit4;   ///< Qes
    platform::Label* Label5;
    platform::Edit* Edit5;   ///< fs, Hz
    // The measurement in the box.
    platform::GroupBox* GroupBox2;   ///< "Messwerte"
    platform::Label* Label6;
    platform::Edit* Edit6;   ///< fl, lower peak, Hz
    platform::Label* Label7;
    platform::Edit* Edit7;   ///< fm, minimum between the peaks, Hz
    platform::Label* Label8;
    platform::Edit* Edit8;   ///< Rm, impedance at fm, ohm
    platform::Label* Label9;
    platform::Edit* Edit9;   ///< fh, upper peak, Hz
    platform::Label* Label10;
    platform::Edit* Edit10;  ///< fc, the peak with the port closed, Hz
    platform::Label* Label23;
    platform::Edit* Edit11;  ///< drivers in parallel
    platform::Label* Label24;
    platform::Edit* Edit12;  ///< drivers in series
    // Results.
    platform::GroupBox* GroupBox3;   ///< "Einzelwerte"
    platform::Label* Label13;   ///< fb
    platform::Label* Label14;   ///< fsb
    platform::Label* Label15;   ///< rm
    platform::Label* Label16;   ///< Qmsb
    platform::Label* Label17;   ///< Qesb
    platform::Label* Label18;   ///< Qtsb
    platform::Label* Label19;   ///< fb/fsb
    platform::Label* Label20;   ///< "a' ="
    platform::Label* Label21;   ///< a'
    platform::Image* Image1;    ///< sketch of the impedance curve in the box
    platform::Label* Label11;   ///< Ql (bold)
    platform::Label* Label12;   ///< the expected fb/fm
    platform::Label* Label22;   ///< its tolerance
    /// The window's frame: paint basics, print, help.
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};   ///< Edit1..Edit5 (GroupBox1), Edit6..Edit12 (GroupBox2)

    measurement::LossFactorResults Results;   ///< of the last calculation (Ql and the expected fb/fm are kept)

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void SpeedButton4Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// Every edit read and coloured, every result label rewritten.
    void CalcLossFactor();
    /// Fills from impedance slot k (1..3): port open (fl, Re, fm, Rm, fh) or closed (fc).
    void FillFromVentedMeasurement(int k);
    void FillFromClosedMeasurement(int k);

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    /// The slot list's placeholder again, after a choice that filled nothing.
    void resetSlotList();
    std::vector<frame::WindowText> captionTable();
    void fillDriverValues();
    void drawSketch();
};

extern TQLmess* QLmess;
