#pragma once
// The capacitor window: capacitors in series or in parallel, the impedance
// and resonance of R, L and C, the nearest standard value of a wanted
// capacitance with pairs that make it up, and the markings printed on
// capacitors. The numbers are in capacitor_calc.h.

#include <vector>

#include "components/capacitor_calc.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TCapacitor : public platform::Form {
public:
    TCapacitor();

    // Connection of capacitors.
    platform::GroupBox* GroupBox1;        ///< "Zusammenschalten von Kapazitäten"
    platform::Edit *Edit1, *Edit2, *Edit3;   ///< C1, C2, C3 in the units of Label1..Label3
    platform::Edit* Edit4;                ///< C total, in the unit of Label4
    platform::Label *Label1, *Label2, *Label3, *Label4;   ///< units "pF" / "nF" / "uF"; a double click moves on
    platform::CheckBox* CheckBox1;        ///< "C3": C3 is used
    platform::GroupBox* GroupBox4;        ///< "Schaltung"
    platform::RadioButton *RadioButton1, *RadioButton2;   ///< series, parallel
    platform::RadioButton *RadioButton3, *RadioButton4;   ///< C1 or C total is the result

    // Marking decoder.
    platform::GroupBox* GroupBox2;        ///< "Kennzeichnung von Kondensatoren"
    platform::Edit* EditKZ1;              ///< the marking as printed
    platform::RadioButton *RadioButtonKZ1, *RadioButtonKZ2, *RadioButtonKZ3;   ///< film/ceramic, tantalum, SMD electrolytic
    platform::Label* Label21;             ///< value, tolerance and voltage
    platform::Label* Label13;             ///< the marking form found, "Kennzeichnungsform n"
    platform::Image* ImageKZ1;            ///< empty picture area

    // Impedance and resonance.
    platform::GroupBox* GroupBox3;        ///< "Blindwiderstände von Spulen und Kondensatoren"
    platform::Edit* Edit5;                ///< R
    platform::Edit* Edit6;                ///< L of the coil
    platform::Edit* Edit7;                ///< Ri, the coil's DC resistance
    platform::Edit* Edit8;                ///< C
    platform::Edit* Edit9;                ///< frequency f
    platform::Edit* Edit10;               ///< |Z| (result)
    platform::Label *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;   ///< their units
    platform::Label* Label11;             ///< "phi= ...°, cos(phi)= ..."
    platform::Label* Label12;             ///< "Re= ...Ohm, Im= ...Ohm"
    platform::GroupBox* GroupBox5;        ///< "Schaltung"
    platform::RadioButton *RadioButtonXs, *RadioButtonXp;   ///< all in series, all in parallel
    platform::RadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8, *RadioButton9,
        *RadioButton10;                   ///< which quantity is the result; only Z is offered
    platform::Button* Button4;            ///< "Res.": the resonance frequency into Edit9
    platform::Button* Button5;            ///< "X": without the coil
    platform::Button* Button6;            ///< "X": without the resistor
    platform::Image *Image1, *Image2;     ///< the series and the parallel circuit

    // Standard values.
    platform::GroupBox* GroupBox6;        ///< "Ersatzkapazitäten"
    platform::Label* Label14;             ///< "Zielwert"
    platform::Edit* Edit11;               ///< wanted capacitance, in the unit of Label15
    platform::Label* Label15;             ///< its unit
    platform::GroupBox* GroupBox7;        ///< "Normreihe"
    platform::RadioButton *RadioButton11, *RadioButton12, *RadioButton13;   ///< E6, E12, E24
    platform::ScrollBar* ScrollBar1;      ///< tolerance, 1..10 %
    platform::ScrollBar* ScrollBar2;      ///< decades searched, 1..3
    platform::Label* Label16;             ///< decades text
    platform::Label* Label17;             ///< nearest standard value
    platform::Label* Label18;             ///< tolerance text
    platform::StringGrid* StringGrid1;    ///< the pairs found
    platform::CheckBox* CheckBox2;        ///< "sortiert nach Toleranz"

    /// close, print, help
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void RadioButton3Click(platform::Control& sender);
    void RadioButton4Click(platform::Control& sender);
    void CheckBox1Click(platform::Control& sender);
    void RadioButtonXsClick(platform::Control& sender);
    void RadioButtonXpClick(platform::Control& sender);
    void Button4Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void Button6Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcCapacitorConnection();
    void CalcReactance();
    void CalcResonanceFrequency();
    void FindStandardCapacitor();
    void FillCombinationGrid();
    void DecodeCapacitorMarking();

private:
    void createControls();
    void createConnection();
    void createMarkings();
    void createReactance();
    void createStandardValues();
    void connectHandlers();
    void applyTexts(bool english, const char* caption);
    void drawCircuits();

    std::vector<capacitor::Combination> pairs_;   ///< the last search, in the order found
};

extern TCapacitor* Capacitor;
