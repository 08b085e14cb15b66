#pragma once
// The several-speaker window: N identical speakers (2 to 50) wired as P
// parallel branches of S in series, P·S = N; every divisor P of N is one
// variant. It names the arrangement, gives the total impedance and draws
// the wiring. Nothing is saved.

#include "circuits/cable_math.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class Tmehrbox : public platform::Form {
public:
    Tmehrbox();

    platform::Label* Label1;              ///< "Impedanz Z eines LS (Ohm)"
    platform::Edit* Edit1;                ///< impedance of one speaker, ohm
    platform::Button* Button7;            ///< "<": the driver's nominal impedance into Edit1
    platform::ScrollBar* ScrollBar1;      ///< number of speakers N, 2..50
    platform::Label* Label2;              ///< N
    platform::ScrollBar* ScrollBar2;      ///< variant v, 1..number of divisors of N
    platform::Label* Label3;              ///< variant
    platform::Button* Button3;            ///< "&?": the suggested variant for N
    platform::Button* Button4;            ///< "?": a nearby N with more variants, then its suggestion
    platform::Label* Label6;              ///< P x S
    platform::Label* Label5;              ///< total impedance
    platform::Label* Label4;              ///< the arrangement in words
    platform::PaintBox* PaintBox1;        ///< the wiring diagram
    platform::Image* Image1;              ///< 3 parallel groups of 2 speakers in series
    platform::Label* LabelExample;        ///< captions Image1 as the example a double click applies
    platform::Button* Button6;            ///< opens the cable window at its speaker-cable page
    platform::SpeedButton* SpeedButton1;  ///< close
    platform::SpeedButton* SpeedButton2;  ///< print
    platform::SpeedButton* SpeedButton3;  ///< help
    platform::Button* Button1;            ///< "-", cancel: Escape closes

    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    double SpeakerImpedance = 4.0;        ///< Z of one speaker, ohm
    int SpeakerCount = 2;                 ///< N
    int VariantIndex = 1;                 ///< v
    int ParallelCount = 0;                ///< P
    int SeriesCount = 0;                  ///< S
    double TotalImpedance = 0;            ///< Z·S/P, ohm
    circuits::VariantTables Variants;     ///< divisors and suggestions of 1..50

    void FormCreate(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void Button3Click(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void Button7Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);
    void Image1DblClick(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void UpdateVariantRange();
    void CalcSpeakerWiring();
    void DrawSpeakerWiring();

private:
    void createControls();
    void connectHandlers();
    void applyCaptions(bool english);
    /// The labels of a valid impedance; nullptr: the impedance is red.
    void showWiring(bool valid);
    void drawPicture();
};

/// The driver's nominal impedance as `Button7` writes it: 1 decimal unless whole.
std::string nominalImpedanceText(double re);

extern Tmehrbox* mehrbox;
