/*
 * Computes a two-branch crossover without keeping any state: part values from impedances and a
 * frequency, then the cutoffs, quality and levels that given parts produce, and the next value for
 * an arrow click. Parts are passed in separately from the inputs, so the results describe the
 * parts in use, which may have been edited since the design. The cutoff search and the chart
 * levels share trimodeLowPassMagnitude, so the two agree. Coils are in mH and capacitors in µF,
 * which is why the formulas carry powers of ten.
 */
#include "crossover/trimode_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/complex_math.h"
#include "core/number_text.h"

namespace crossover {

using platform::UpDownDirection;

namespace {

constexpr double kPi = std::numbers::pi;
// Equals the bottom of kTrimodeAxes, so a limited level lies on the plot's lower edge; change both
// together.
constexpr double kFloorDb = -30;

/// A number with `decimals` decimals, with a decimal comma unless English.
std::string shown(double value, int decimals, bool english) {
    const std::string text = formatFixed(value, decimals);
    return english ? text : PointToComma(text);
}

}  // namespace

TrimodeDesign designTrimode(const TrimodeInputs& in) {
    TrimodeDesign d;
    // The branches are tested separately, so a bad Zsub still leaves C2 designed. For 8 ohm, 4 ohm
    // and 100 Hz the results are about L = 18.01 mH, C1 = 42.2 µF and C2 = 397.9 µF.
    if (in.Zsub >= 1 && in.fg > 20) {
        d.L = std::numbers::sqrt2 * in.Zsub * 1000 / (2 * kPi * in.fg);
        d.C1 = std::numbers::sqrt2 * 300000 / (4 * kPi * in.Zsub * in.fg);
    }
    if (in.Zsat >= 1 && in.fg > 20) d.C2 = 1e6 / (2 * kPi * in.fg * in.Zsat);
    return d;
}

double trimodeLowPassMagnitude(double f, double Zsub, double L, double C1) {
    const double w = 2 * kPi * f;
    // The subwoofer in parallel with C1, then the divider with the coil.
    const TComplex zp = ComplexDivPolar({1, 0}, {1 / Zsub, w * C1 / 1e6});
    const TComplex h = ComplexDivPolar(zp, {zp.re, zp.im + w * L / 1000});
    return std::hypot(h.re, h.im);
}

std::optional<double> trimodeHighPassCutoff(double C2, double Zsat) {
    // Written as a negated condition so that NaN is rejected too.
    if (!(C2 >= 1 && Zsat >= 1)) return std::nullopt;
    return 1e6 / (2 * kPi * C2 * Zsat);
}

std::optional<TrimodeLowPass> trimodeLowPass(double Zsub, double L, double C1) {
    if (!(C1 >= 1 && L > 1 && Zsub >= 1)) return std::nullopt;
    TrimodeLowPass lp;
    // mH times µF is 1e-9 in SI units, and its root is taken as 1e-4 times the root of a tenth.
    // With 18.01 mH and 42.2 µF this gives about 182.6 Hz.
    lp.fres = 1 / (2 * kPi * 1e-4 * std::sqrt(C1 * L / 10));
    lp.Q = std::sqrt(Zsub * Zsub * 0.001 * C1 / L);
    // The scan runs past both ends of inRange: a hit at 49 or 50 means the cutoff is too low, one
    // at 1001 too high. The 18.01 mH, 42.2 µF and 8 ohm example stops at 83.
    for (int f = 49; f <= 1001; ++f) {
        if (trimodeLowPassMagnitude(f, Zsub, L, C1) <= 0.70711) {
            lp.fc = f;
            break;
        }
    }
    return lp;
}

TrimodeCutoffTexts trimodeCutoffTexts(const TrimodeInputs& in, const TrimodeParts& parts, bool english) {
    TrimodeCutoffTexts t;
    if (const auto fu = trimodeHighPassCutoff(parts.C2, in.Zsat)) {
        t.highPass = (english ? "high pass cut frequency fu (-3dB) = "
                              : "untere Grenzfrequenz fu (-3dB) des Hochpasses (1.O.) = ") +
                     shown(*fu, 1, english) + " Hz";
    } else {
        t.highPass = "-";
    }
    const auto lp = trimodeLowPass(in.Zsub, parts.L, parts.C1);
    if (!lp || !lp->inRange()) {
        // TTri::showCutoffTexts compares against this exact "-" to choose the hint, so the two
        // must stay the same.
        t.lowPass = "-";
        t.hint = english ? "wrong values, cut frequency below 50Hz or above 1kHz"
                         : "falsche Werte, Grenzfrequenz unter 50Hz oder über 1kHz";
        return t;
    }
    const std::string fc = std::to_string(lp->fc);
    const std::string q = shown(lp->Q, 2, english);
    const std::string fres = shown(lp->fres, 1, english);
    t.lowPass = english ? "low pass cut frequency f= " + fc + " Hz, quality Q= " + q + ", res. frequ. f= " + fres + " Hz"
                        : "obere Grenzfrequenz des Tiefpasses f= " + fc + " Hz, Güte Q= " + q + ", Res.frequ. f= " +
                              fres + " Hz";
    return t;
}

bool trimodeChartDrawable(const TrimodeInputs& in, const TrimodeParts& parts) {
    // Looser than the limits in trimodeLowPass: a coil of 0.5 mH can be drawn though it yields no
    // cutoff.
    return parts.C2 > 0 && parts.C1 > 0 && in.Zsat >= 1 && in.Zsub >= 1 && parts.L > 0;
}

TrimodeLevels trimodeLevels(double f, const TrimodeInputs& in, const TrimodeParts& parts) {
    TrimodeLevels l;
    l.lowPass = std::max(kFloorDb, 20 * std::log10(trimodeLowPassMagnitude(f, in.Zsub, parts.L, parts.C1)));
    const double xc = 1e6 / (2 * kPi * f * parts.C2);
    l.highPass = std::max(kFloorDb, 20 * std::log10(in.Zsat / std::sqrt(in.Zsat * in.Zsat + xc * xc)));
    // The speakers add as powers, not as pressures.
    l.sum = 10 * std::log10(std::pow(10.0, l.lowPass / 10) + std::pow(10.0, l.highPass / 10));
    return l;
}

double stepTrimodeFrequency(double fg, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down:
        // A boundary value takes the finer step downwards and the coarser one upwards: 500 goes to
        // 499 or 510.
        if (fg > 20 && fg <= 500) return fg - 1;
        if (fg > 500 && fg <= 1000) return fg - 10;
        if (fg > 1000) return fg - 100;
        return fg;
    case UpDownDirection::Up:
        if (fg < 500) return fg + 1;
        if (fg < 1000) return fg + 10;
        if (fg < 10000) return fg + 100;
        return fg;
    default: return 100;
    }
}

double stepTrimodeCoil(double L, UpDownDirection direction) {
    switch (direction) {
    // The limit is tested before the step and does not clamp: 150 mH stays 150 on Up but still
    // steps on Down.
    case UpDownDirection::Down: return L > 0.1 ? NextE24Down(L) : L;
    case UpDownDirection::Up: return L < 100 ? NextE24Up(L) : L;   // NextE24Up gives 1 from 0 or below
    default: return 1;
    }
}

double stepTrimodeLowPassCapacitor(double C1, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down: return C1 > 1 ? NextE24Down(C1) : C1;
    case UpDownDirection::Up: return C1 < 1000 ? NextE24Up(C1) : C1;
    default: return 1;
    }
}

double stepTrimodeHighPassCapacitor(double C2, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down: return C2 > 10 ? NextE24Down(C2) : C2;
    case UpDownDirection::Up: return C2 > 10 && C2 < 2200 ? NextE24Up(C2) : C2;
    default: return 1;
    }
}

}  // namespace crossover
