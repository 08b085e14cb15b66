#pragma once
// The coil window: four calculators that share only the window. The winding
// of a core coil for a wanted inductance and DC resistance, the minimum wire
// for a power into an impedance (or the power a wire carries), and the
// inductance from an impedance or a resonance measurement. Each calculator
// is one group of declared fields whose result buttons choose the field it
// computes; the numbers and their texts are in coil_winding.h.

#include <optional>
#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/window_frame.h"
#include "networks/coil_winding.h"
#include "platform/form.h"

class Tcoils : public platform::Form {
public:
    Tcoils();

    // The winding.
    platform::Label* Label2;              ///< "Re vom Lautsprecher (Ohm)"
    platform::Edit* Edit2;                ///< Re of the loudspeaker, ohm: the source of the proposed R
    platform::Button* Button5;            ///< "<": the current driver's Re
    platform::Button* Button4;            ///< "?": proposes R from Re once more
    platform::Label* Label1;              ///< "gewünschte Induktivität (uH)"
    platform::Edit* Edit1;                ///< wanted inductance L, µH
    platform::Label* Label3;              ///< "gewünschter DC-Widerstand"
    platform::Edit* Edit3;                ///< wanted DC resistance R of the coil, ohm
    platform::Label* Label14;             ///< "relat. Permeabilität µr"
    platform::Edit* Edit4;                ///< relative permeability µr; writable only with [Options] awi
    platform::ComboBox* ComboBox1;        ///< core materials, each giving its µr; shown only with awi
    platform::Label* Label7;              ///< "Anzahl paralleler Drähte"
    platform::ScrollBar* ScrollBar1;      ///< parallel wires n, 1..6
    platform::Label* Label8;              ///< "n = " and n
    platform::GroupBox* GroupBox1;        ///< "Spulenform"
    platform::RadioButton* rH;            ///< normal core
    platform::RadioButton* r2H;           ///< small core, for higher frequencies
    platform::Label* Label4;              ///< core diameter
    platform::Label* Label15;             ///< core height
    platform::Label* Label5;              ///< wires, their diameter, cross-section and gauge
    platform::Label* Label6;              ///< turns and wire length

    // The minimum wire.
    platform::GroupBox* GroupBox2;        ///< "Minimaler Drahtdurchmesser"
    platform::Label* Label9;              ///< "Z (Ohm)"
    platform::Edit* EditZ;                ///< impedance Z, ohm
    platform::Button* Button6;            ///< "<": the current driver's nominal impedance
    platform::RadioButton* RadioPmax;     ///< P is the result
    platform::Edit* EditPmax;             ///< power P, W
    platform::Button* Button7;            ///< "<": the current driver's RMS power (while P is an input)
    platform::RadioButton* Radiod;        ///< d is the result
    platform::Edit* EditD;                ///< wire diameter d, mm
    platform::Label* Label10;             ///< "Länge (cm)"
    platform::Edit* EditL;                ///< wire length l, cm
    platform::Label* Label11;             ///< cross-section
    platform::Label* Label12;             ///< length, resistance and loss
    platform::Label* Label13;             ///< voltage and current

    // The measurements.
    platform::GroupBox* GroupBox3;        ///< "Messung der Induktivität"
    platform::GroupBox* GroupBox4;        ///< "Impedanzmessung"
    platform::RadioButton* RadioImp1;     ///< Rdc is the result (only with awi)
    platform::RadioButton* RadioImp2;     ///< f is the result
    platform::RadioButton* RadioImp3;     ///< Z is the result
    platform::RadioButton* RadioImp4;     ///< L is the result
    platform::Edit* EditImpRDC;           ///< DC resistance Rdc, milliohm
    platform::Edit* EditImpf;             ///< frequency f, Hz
    platform::Edit* EditImpZ;             ///< impedance magnitude Z, ohm
    platform::Edit* EditImpL;             ///< inductance L, µH
    platform::Label* Label16;             ///< L in mH
    platform::GroupBox* GroupBox5;        ///< "Resonanzmessung"
    platform::RadioButton* RadioRes1;     ///< f is the result
    platform::RadioButton* RadioResC;     ///< C is the result
    platform::RadioButton* RadioResL;     ///< L is the result
    platform::Edit* EditResf;             ///< resonance frequency f, Hz
    platform::Edit* EditResC;             ///< capacitance C, µF
    platform::Edit* EditResL;             ///< inductance L, µH
    platform::Label* Label17;             ///< L in mH

    platform::SpeedButton* SpeedButton1;  ///< close
    platform::SpeedButton* SpeedButton2;  ///< print
    platform::SpeedButton* SpeedButton3;  ///< help
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void CalcCoilWinding();
    void ProposeCoilResistance();
    void CalcMinWireDiameter() { Inputs.recompute(kWire); }
    void InductanceFromImpedance() { Inputs.recompute(kImpedance); }
    void InductanceFromResonance() { Inputs.recompute(kResonance); }

private:
    /// The groups of `Inputs`.
    enum Group : std::size_t { kRe, kWinding, kWire, kImpedance, kResonance };
    /// A "<" button: the current driver's value for an input, as its hint shows it.
    struct DriverValue { platform::Button* button; platform::Edit* edit; std::string text; const char* unit; };

    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    std::vector<DriverValue> driverValues() const;
    /// [Options] awi unlocks µr, the core materials and Rdc as a result.
    void applyAwi(bool awi);
    void showWinding(const std::optional<coil::Winding>& winding);
    /// The wire's labels and the power button; the cross-section and the result field for the frame.
    frame::Outcome showWire(const coil::WireResult& wire);
};

extern Tcoils* coils;
