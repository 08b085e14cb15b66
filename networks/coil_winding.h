#pragma once
// The numbers of the coil window: the winding of a core coil for a wanted
// inductance and DC resistance, the minimum wire for a power into an
// impedance (and the power a wire carries), and the inductance measured by
// impedance or by resonance. Plain routines on doubles; the texts they
// return are the window's result texts in either language.

#include <array>
#include <optional>
#include <string>

namespace coil {

// ---- winding --------------------------------------------------------------------------

/// Entry n (the AWG number, 0..92): 0.127 x 92^((36 - n) / 39) mm.
const std::array<double, 93>& AwgDiameterTable();
/// The AWG number whose diameter is nearest to `d` mm, searched over every
/// entry from gauge 0; a tie keeps the lower gauge.
int nearestAwg(double d);

struct WindingInput {
    double L = 0;          ///< wanted inductance, µH
    double R = 0;          ///< wanted DC resistance, ohm
    double mur = 1;        ///< relative permeability of the core
    int n = 1;             ///< parallel wires
    bool smallCore = false;
};
struct Winding {
    double dc = 0;         ///< core diameter, inch
    double H = 0;          ///< core height, inch
    double N = 0;          ///< turns
    double d = 0;          ///< diameter of each wire, mm
    double A1 = 0;         ///< cross-section of each wire, mm²
    double A = 0;          ///< total cross-section, mm²
    double length = 0;     ///< wound wire length, m: N turns of the mean diameter dc + H
    double resistance = 0; ///< DC resistance of that length, ohm (copper, 0.0175 ohm mm²/m)
    int awg = 0;           ///< gauge nearest to d
};
/// The winding; nullopt when L or R is not above 1e-11 or µr not above 0.9.
/// Normal core: a = sqrt(L / (µr 5590 R)) inch, dc = 2a, N = 3.94 sqrt(L / (µr a)),
/// d1 = 0.841 a / sqrt(N); small core: 6170, dc = 4a, 2.61 and 0.738; H = a;
/// each of the n wires d = 25.4 d1 / sqrt(n) mm.
std::optional<Winding> CalcCoilWinding(const WindingInput& in);

/// The four result texts of a winding: core diameter, core height, wire, turns and length.
struct WindingTexts {
    std::string core, height, wire, turns;
};
/// The texts of a winding; "?" for each value when there is none.
WindingTexts windingTexts(const std::optional<Winding>& w, int n, bool english);

/// The wanted DC resistance proposed for a loudspeaker of DC resistance
/// `re`: 0.05 re, or 0.4 ohm when re is not above 1e-11.
double ProposeCoilResistance(double re);

// ---- minimum wire -------------------------------------------------------------------------

/// Cross-section (mm²) that carries `current` A, piecewise linear over the
/// current table, its end segments extended beyond 34 A and below 1 A (so
/// that below about 0.444 A it is negative).
double MinCrossSectionForCurrent(double current);
/// The current (A) a cross-section of `area` mm² carries: the same curve read the other way.
double MaxCurrentForCrossSection(double area);

struct WireInput {
    double Z = 0;          ///< impedance, ohm
    double P = 0;          ///< power, W (an input when d is the result)
    double d = 0;          ///< wire diameter, mm (an input when P is the result)
    double l = 0;          ///< wire length, cm
    bool powerIsResult = false;
};
struct WireResult {
    std::string value;                ///< the result edit's text: P or d, "?" when not computed
    std::optional<double> area;       ///< cross-section, mm²
    std::string resistance;           ///< "l= .. m, Ri = .. mOhm[, Pl = .. mW]" or "Ri ?"
    std::string voltageCurrent;       ///< "U= .. V, I= .. A" or "U, I ?"
};
/// Not computed when an input it reads is not above 1e-11, or when the
/// cross-section for the power is not above 1e-11 (a current below 0.444 A).
WireResult CalcMinWireDiameter(const WireInput& in, bool english);
/// What is shown without a wire: "?", no cross-section, "Ri ?", "U, I ?".
WireResult noWire();

// ---- measurements ------------------------------------------------------------------------

/// The four quantities of the impedance measurement; the index of each is
/// its choice as the result.
struct Impedance {
    double rdc = 0;   ///< DC resistance, ohm
    double f = 0;     ///< Hz
    double z = 0;     ///< impedance magnitude, ohm
    double l = 0;     ///< µH
};
enum ImpedanceQuantity { kRdc = 0, kImpF = 1, kImpZ = 2, kImpL = 3 };
struct ImpedanceOutcome {
    Impedance v;        ///< the values after the calculation (the result 0 when not computed)
    bool valid = false;
    std::string text;   ///< the result edit's text, "?" when not computed
};
/// The quantity `result` from the other three (its own value in `in` is not read).
ImpedanceOutcome InductanceFromImpedance(Impedance in, int result, bool english);

struct Resonance {
    double f = 0;   ///< Hz
    double c = 0;   ///< µF
    double l = 0;   ///< µH
};
enum ResonanceQuantity { kResF = 0, kResC = 1, kResL = 2 };
struct ResonanceOutcome {
    Resonance v;
    bool valid = false;
    std::string text;
};
/// f = 1 / (2 pi sqrt(L C)), or C or L from the two others.
ResonanceOutcome InductanceFromResonance(Resonance in, int result, bool english);

}  // namespace coil
