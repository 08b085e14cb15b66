#pragma once
// The PCB window: the size of a track for a current and temperature rise,
// the vias that carry a current and the conductor spacing for a voltage.
// The numbers are in pcb_calc.h; nothing is stored.

#include "components/pcb_calc.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TPCBform : public platform::Form {
public:
    TPCBform();

    // Track dimensions.
    platform::GroupBox* GroupBox1;        ///< "Minimale Leiterbahnmaße"
    platform::Edit* Edittemp;             ///< ambient temperature, °C
    platform::Edit* Edit1;                ///< maximum track temperature, °C
    platform::Edit* Editdicke;            ///< copper thickness, µm
    platform::Edit* Edit3;                ///< track width, mm (solved at start)
    platform::Edit* Edit4;                ///< track length, mm
    platform::Edit* Editstrom;            ///< current, A
    platform::Edit* Edit2;                ///< pulse time, ms (energy-limited model)
    platform::Label *Label2, *Label3;     ///< "°C = ...°F"
    platform::Label *Label1, *Label8, *Label11, *Label4, *Label7;   ///< units of thickness, width, length, current, time
    platform::Label* LengthLabel;         ///< "Länge"
    platform::Label* Label14;             ///< "Berechnungsmethode:"
    platform::ComboBox* ComboBox1;        ///< the model: IPC-2221A or energy limited
    platform::ComboBox* ComboBox2;        ///< tg presets of the maximum temperature
    platform::CheckBox* CheckBox1;        ///< inner layer
    platform::RadioButton *ambtempbutton, *MaxTempButton, *CuButton, *BreiteButton, *StromButton,
        *ZeitButton;                      ///< the solved quantity
    platform::GroupBox* GroupBox4;        ///< "Detailinformationen"
    platform::Label *Label5, *Label6, *Label9, *Label10, *Label12, *Label13, *Label15;   ///< detail values

    // Vias.
    platform::GroupBox* GroupBox2;        ///< "Durchkontaktierungen (nach IPC D 275)"
    platform::Edit* EditLP;               ///< board thickness, mm
    platform::Edit* Editdia;              ///< drill diameter, µm
    platform::Edit* Editgalvanic;         ///< plating, µm
    platform::Edit* AnzahlEdit;           ///< number of vias (solved at start)
    platform::Edit* StromviaEdit;         ///< current, A
    platform::Label *Label16, *Label17, *Label18, *Label24, *Label25, *Label26;   ///< units behind the edits
    platform::Label *Label19, *Label20, *Label21, *Label22, *Label23;   ///< cross-sections and aspect ratio
    platform::Label *Label28, *Label29, *Label30, *Label31;   ///< resistance, power, drop, rest diameter
    platform::CheckBox* CheckBox2;        ///< buried vias
    platform::RadioButton *bohrbutton, *cuviabutton, *Anzahlbutton, *stromviabutton;   ///< the solved quantity

    // Spacing.
    platform::GroupBox* GroupBox3;        ///< "Minimale Leiterbahnabstände"
    platform::Edit* Edit5;                ///< voltage, V
    platform::Edit* Edit6;                ///< spacing, µm (solved at start)
    platform::Edit* Edit7;                ///< spacing, mil (always a result)
    platform::Label *Label33, *Label34;   ///< the spacing in mm and inch
    platform::Label* Label35;             ///< which column of the spacing table the figures are
    platform::Label* Label36;             ///< the outer layers' spacing for bare copper, mm
    platform::ComboBox* ComboBox3;        ///< the standard; always disabled
    platform::CheckBox* CheckBox8;        ///< inner layers
    platform::RadioButton *RadioButton1, *RadioButton2, *RadioButton3;   ///< voltage, spacing µm, spacing mil (disabled)

    /// close, print, help
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormShow(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void RecalcTrack();
    void ShowTrackResults();
    void RecalcVias();
    void ShowViaResults();
    void TrackSpacing();

private:
    void createControls();
    void createTrack();
    void createVias();
    void createSpacing();
    void connectHandlers();
    void applyTexts(bool english, const char* caption);
    void chooseTrackQuantity(platform::RadioButton& button);
    pcb::Track readTrack() const;
    pcb::Vias readVias();

    pcb::Track track_;   ///< the last track values read or solved
    pcb::Vias vias_;     ///< the last via values read or solved
    bool unread_ = false;   ///< a track input holds no number: nothing is solved
};

extern TPCBform* PCBform;
