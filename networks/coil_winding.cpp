/*
 * Calculates coil windings, minimum wire and the missing quantity of impedance and resonance
 * measurements. The functions keep no state between calls apart from constant tables, and they
 * check their own input: a winding out of range is nullopt, the others answer with "?" texts.
 * CalcCoilWinding delivers numbers that windingTexts turns into lines for display, while the wire
 * and measurement functions return their text along with the values. Inputs are in µH, µF, Hz and
 * Ohm, wire length in cm and diameter in mm; the winding formulas work in inches inside.
 */
#include "networks/coil_winding.h"

#include <cmath>
#include <limits>
#include <cstdio>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace coil {

namespace {

constexpr double kZero = 1e-11;
constexpr double kPi = std::numbers::pi;

/// A number with `decimals` decimals, a comma in German.
std::string num(double v, int decimals, bool english) {
    const std::string s = formatFixed(v, decimals);
    return english ? s : PointToComma(s);
}

/// The support points of the minimum wire: current (A) against cross-section (mm²).
struct CurrentPoint {
    double current, area;
};
// Both columns must rise strictly, because the table is searched and interpolated by current as
// well as by area.
constexpr CurrentPoint kWireCurrentTable[] = {{1, 0.05},  {2, 0.14},  {4, 0.25},  {6, 0.35},  {9, 0.5},
                                              {12, 0.75}, {15, 1.0},  {18, 1.5},  {26, 2.5},  {34, 4.0}};
constexpr std::size_t kPoints = std::size(kWireCurrentTable);

/// The segment (k - 1, k) of the first support point k >= 1 that `x` does not
/// exceed, read by `key`; beyond the last point the last segment.
template <class Key>
std::size_t segmentEnd(double x, Key key) {
    // Starts at 1 so that the segment has a lower point k - 1. A current of 3 A stops at k = 2,
    // the segment from 2 A to 4 A; 40 A passes the last point and uses the segment from 26 A to 34
    // A.
    for (std::size_t k = 1; k < kPoints; ++k)
        if (x <= key(kWireCurrentTable[k])) return k;
    return kPoints - 1;
}

}  // namespace

// ---- winding --------------------------------------------------------------------------

const std::array<double, 93>& AwgDiameterTable() {
    static const std::array<double, 93> table = [] {
        std::array<double, 93> t{};
        // The index is the gauge number and the diameter is in mm: n = 36 gives 0.127, and smaller
        // numbers give thicker wire, up to about 8.25 for n = 0.
        for (std::size_t n = 0; n < t.size(); ++n) t[n] = 0.127 * PowerOf(92, (36.0 - double(n)) / 39.0);
        return t;
    }();
    return table;
}

// Linear search for the smallest difference in mm. With equal distances the lower number, the
// thicker wire, stays; diameters outside the table get the gauge at its end.
int nearestAwg(double d) {
    const auto& table = AwgDiameterTable();
    std::size_t best = 0;
    for (std::size_t n = 1; n < table.size(); ++n)
        if (std::fabs(table[n] - d) < std::fabs(table[best] - d)) best = n;
    return int(best);
}

std::optional<Winding> CalcCoilWinding(const WindingInput& in) {
    // Keeps zero and negative values out of the roots and divisors below. n isn't tested and must
    // be at least 1.
    if (in.L <= kZero || in.R <= kZero || in.mur <= 0.9) return std::nullopt;
    Winding w;
    const double a = std::sqrt(in.L / (in.mur * (in.smallCore ? 6170 : 5590) * in.R));
    w.dc = (in.smallCore ? 4 : 2) * a;
    w.H = a;
    w.N = (in.smallCore ? 2.61 : 3.94) * std::sqrt(in.L / (in.mur * a));
    const double d1 = (in.smallCore ? 0.738 : 0.841) * a / std::sqrt(w.N);
    // Converts inches to mm and splits the copper over n parallel wires: four wires have half the
    // diameter each, so the total area A and the resistance stay the same.
    w.d = 25.4 * d1 / std::sqrt(double(in.n));
    w.A1 = kPi / 4 * w.d * w.d;
    w.A = in.n * w.A1;
    // The turns lie between the core (dc) and dc + 2H: their mean length is
    // pi (dc + H), for each whole turn. The formulas' resistance holds for this length only on the
    // normal core; on the small core the wound wire is some 6 % longer.
    w.length = std::round(w.N) * kPi * (w.dc + w.H) * 0.0254;
    w.resistance = 0.0175 * w.length / w.A;
    w.awg = nearestAwg(w.d);
    return w;
}

// Formats a winding, or the same lines with "?" if there is none. dc and H arrive in inches and
// are shown in mm with the inches in brackets.
WindingTexts windingTexts(const std::optional<Winding>& winding, int n, bool english) {
    const Winding* w = winding ? &*winding : nullptr;
    // No winding: every value "?" beside its label and unit.
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    const Winding none{kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, 0};
    if (!w) w = &none;
    const auto inches = [&](double v) {
        return num(v * 25.4, 1, english) + " mm (" + num(v, 2, english) + "\")";
    };
    char gauge[8];
    // The gauge is an integer and can't carry NaN like the other values, so the missing winding
    // needs its own text.
    std::snprintf(gauge, sizeof gauge, "%2d", w->awg);
    if (w == &none) std::snprintf(gauge, sizeof gauge, " ?");
    const std::string wires = n == 1 ? (english ? "1 wire with d = " : "1 Draht mit je d = ")
                                     : std::to_string(n) + (english ? " wires with d = " : " Drähte mit je d = ");
    const char* sq = " mm²";
    return {(english ? "core diameter dc = " : "Kerndurchmesser dc = ") + inches(w->dc),
            (english ? "core height H = " : "Kernhöhe H = ") + inches(w->H),
            wires + num(w->d, 2, english) + " mm (" + num(w->A1, 2, english) + sq + ", AWG " + gauge + "), A= " +
                num(w->A, 2, english) + sq,
            (english ? "N = " : "Anzahl N = ") + formatFixed(w->N, 0) +
                (english ? " turns, wire length = " : " Windungen, Drahtlänge = ") + num(w->length, 2, english) + " m, R = " +
                num(w->resistance, 2, english) + " Ohm"};
}

// Five percent of the speaker's DC resistance; without a usable Re, a fixed 0.4 Ohm.
double ProposeCoilResistance(double re) { return re <= kZero ? 0.4 : 0.05 * re; }

// ---- minimum wire -------------------------------------------------------------------------

double MinCrossSectionForCurrent(double current) {
    const std::size_t k = segmentEnd(current, [](const CurrentPoint& p) { return p.current; });
    const CurrentPoint& a = kWireCurrentTable[k - 1];
    const CurrentPoint& b = kWireCurrentTable[k];
    return LinearInterpolate(a.current, a.area, b.current, b.area, current);
}

double MaxCurrentForCrossSection(double area) {
    const std::size_t k = segmentEnd(area, [](const CurrentPoint& p) { return p.area; });
    const CurrentPoint& a = kWireCurrentTable[k - 1];
    const CurrentPoint& b = kWireCurrentTable[k];
    return LinearInterpolate(a.area, a.current, b.area, b.current, area);
}

WireResult noWire() { return {"?", std::nullopt, "Ri ?", "U, I ?"}; }

WireResult CalcMinWireDiameter(const WireInput& in, bool english) {
    const WireResult none = noWire();
    const std::string length = "l= " + num(in.l / 100, 1, english) + " m, Ri = ";
    const auto voltageCurrent = [&](double U, double I) {
        return "U= " + num(U, 1, english) + " V, I= " + num(I, 1, english) + " A";
    };
    if (in.Z <= kZero || in.l <= kZero) return none;
    if (in.powerIsResult) {
        if (in.d <= kZero) return none;
        const double A = kPi / 4 * in.d * in.d;
        // Length in cm and area in mm² give mOhm; times I² the loss therefore comes out in mW.
        const double Ri = 17.5 * in.l / (100 * A);   // mOhm
        const double I = MaxCurrentForCrossSection(A);
        const double P = I * I * in.Z;
        const bool current = I > kZero;
        const std::string loss = current ? num(I * I * Ri, 1, english) : "-";
        return {formatFixed(P, 0), A, length + num(Ri, 1, english) + " mOhm, Pl = " + loss + " mW",
                voltageCurrent(current ? P / I : 0, I)};
    }
    if (in.P <= kZero) return none;
    const double I = std::sqrt(in.P / in.Z);
    const double A = MinCrossSectionForCurrent(I);
    // The extended first segment gives no wire for a current below 0.444 A.
    if (A <= kZero) return none;
    const double Ri = 17.5 * in.l / (100 * A);
    return {num(std::sqrt(A * 4 / kPi), 2, english), A, length + num(Ri, 1, english) + " mOhm",
            voltageCurrent(in.P / I, I)};
}

// ---- measurements ------------------------------------------------------------------------

ImpedanceOutcome InductanceFromImpedance(Impedance in, int result, bool english) {
    ImpedanceOutcome out;
    Impedance& v = out.v;
    v = in;
    // The order must match the numbers of the result constants. The wanted quantity is cleared
    // first, so an old value can't take part in the calculation, and it remains 0 if the input is
    // invalid.
    double* const quantity[] = {&v.rdc, &v.f, &v.z, &v.l};
    *quantity[result] = 0;
    // Has a meaning only where f and L are both given, that is for Rdc and Z; in the other two
    // cases one factor was just set to 0. With 3000 Hz and 222 µH it is 4.18 Ohm, and with Rdc =
    // 0.4 Ohm Z becomes 4.2 Ohm.
    const double XL = 2 * kPi * v.f * v.l / 1e6;
    switch (result) {
    case kRdc:
        // XL must stay below Z, or the difference under the root would not be positive.
        out.valid = v.f > 10 && v.l > kZero && v.z > kZero && XL < v.z;
        if (out.valid) v.rdc = std::sqrt(v.z * v.z - XL * XL);
        out.text = formatFixed(v.rdc * 1000, 0);
        break;
    case kImpF:
        out.valid = v.rdc >= 0 && v.l > kZero && v.rdc < v.z;
        if (out.valid) v.f = std::sqrt(v.z * v.z - v.rdc * v.rdc) / (2 * kPi * v.l / 1e6);
        out.text = formatFixed(v.f, 0);
        break;
    case kImpZ:
        out.valid = v.rdc >= 0 && v.l > kZero && v.f > 10;
        if (out.valid) v.z = std::sqrt(v.rdc * v.rdc + XL * XL);
        out.text = num(v.z, 1, english);
        break;
    default:
        // Rdc below Z keeps the root real, and f above 10 keeps the divisor away from zero. Z = 23
        // Ohm, Rdc = 0.4 Ohm and 3000 Hz give 1220 µH.
        out.valid = v.rdc >= 0 && v.f > 10 && v.rdc < v.z;
        if (out.valid) v.l = std::sqrt(v.z * v.z - v.rdc * v.rdc) * 1e6 / (2 * kPi * v.f);
        out.text = formatFixed(v.l, 0);
        break;
    }
    if (!out.valid) out.text = "?";
    return out;
}

// Solves the resonance formula f = 1 / (2 pi sqrt(L C)) in the same pattern: clear the wanted
// quantity, test the other two, calculate, and replace the text by "?" if the test failed.
ResonanceOutcome InductanceFromResonance(Resonance in, int result, bool english) {
    ResonanceOutcome out;
    Resonance& v = out.v;
    v = in;
    double* const quantity[] = {&v.f, &v.c, &v.l};
    *quantity[result] = 0;
    switch (result) {
    case kResF:
        out.valid = v.c > kZero && v.l > kZero;
        // Each 1e6 turns µH or µF into H or F; 166 µH with 10 µF gives 3906 Hz.
        if (out.valid) v.f = 1 / (2 * kPi * std::sqrt(v.l / 1e6 * v.c / 1e6));
        out.text = formatFixed(v.f, 0);
        break;
    case kResC:
        out.valid = v.f > 10 && v.l > kZero;
        if (out.valid) v.c = 1e6 / (4 * kPi * kPi * v.f * v.f * v.l / 1e6);
        out.text = num(v.c, 2, english);
        break;
    default:
        out.valid = v.f > 10 && v.c > kZero;
        // One 1e6 converts C to F, the other the result to µH: 6950 Hz and 10 µF give about 52 µH.
        if (out.valid) v.l = 1e6 / (4 * kPi * kPi * v.f * v.f * v.c / 1e6);
        out.text = formatFixed(v.l, 0);
        break;
    }
    if (!out.valid) out.text = "?";
    return out;
}

}  // namespace coil
