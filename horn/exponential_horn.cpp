/*
 * Computes exponential horns: mouth area, length, gain, chamber volumes, wall angle and length,
 * and a table of folds. The cross-section grows as Ah·exp(k·x), and the height at a place is that
 * area divided by a width running linearly from `a0` to `az`. Areas are in cm², widths in cm, `Xm`
 * in mm and `k` per metre, hence the factors 10, 100 and 1000. The functions keep no state; most
 * formulas do not check their input, so the separate validity tests belong before them.
 */
#include "horn/exponential_horn.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"

namespace horn {

namespace {

constexpr double kPi = 3.14159265358979323846;
/// fu² x Am of a mouth that supports fu, free-standing (cm² Hz²).
constexpr double kMouthConstant = 91991557;

// Any placement other than 2, 3 or 4 counts as 1, so the divisor is never zero.
int placementFactor(int placement) {
    switch (placement) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 8;
    default: return 1;
    }
}

}  // namespace

double recommendedHornConstant(double fu) { return 12.566370614359173 * fu / 342; }

bool lowerCutInRange(double fu) { return fu >= 20 && fu <= 500; }

double ScaleHornMouthArea(double area, int placement, double stacks) {
    return area / (placementFactor(placement) * stacks);
}

// Inverse of `recommendedHornConstant`, as 27.2155 is 342 / 4π: 100 Hz gives k = 3.674, which
// leads back to 100 Hz.
double cutFrequencyOfK(double k) { return 27.2155 * k; }

// For fu = 50, placement 3 and one stack: 91991557 / 2500 = 36797 cm², divided by 4 gives 9199
// cm².
double automaticMouthArea(double fu, int placement, double stacks) {
    return ScaleHornMouthArea(kMouthConstant / (fu * fu), placement, stacks);
}

bool hornInputsValid(double Ah, double k, double stacks) {
    return Ah > 5 && Ah < 3000 && k >= 0.0001 && k <= 20 && stacks > 0.5;
}

// Solves Am = Ah·exp(k·x) for x in mm: 2000 and 200 cm² with k = 2 give 1151 mm. A result of -1
// marks unusable input; the negated test also catches a NaN area.
double hornLength(double Am, double Ah, double k) {
    if (!(Am > 5 && Am > Ah) || Ah <= 0 || k <= 0) return -1;
    return std::log(Am / Ah) * 1000 / k;
}

double hornGain(double Am, double Ah) { return 20 * std::log10(std::sqrt(Am / Ah)); }

double driverSensitivity(double fs, double Vas, double Qes) {
    return 112 + 10 * std::log10(kPi * kPi * fs * fs * 0.001 * fs * Vas / (Qes * 10088402));
}

// The result depends on fs·Qts/fu: 0.2 gives 0.2·Vas, while 1.5 gives 0.5·Vas with `overVas` set,
// so the volume must be read together with the flag.
double closedVolume(double fs, double Qts, double Vas, double fu, bool& overVas) {
    overVas = fs * Qts / fu > 1;
    return overVas ? Vas / fu * (fs * Qts - 1) : Vas / fu * fs * Qts;
}

double pressureChamberVolume(double Ah, double fo) { return 5.4113 * Ah / fo; }

bool pressureChamberValid(double fo, double fu, double Ah) {
    return fo >= 50 && fo >= fu && fo <= 10000 && Ah > 5 && Ah < 3000;
}

// The limit is applied in 64 bits before narrowing to int. NaN fails the comparison and yields 10.
int readoutMaximum(double Xm) {
    if (!(Xm > 10)) return 10;
    return int(std::min<std::int64_t>(roundHalfEven(Xm), kMaxHornMm));
}

// Smallest whole step that keeps the chart within `kMaxHornMm` steps: a horn 2.5 times that long
// gets 3.
int chartStepMm(double Xm) {
    if (!(Xm > kMaxHornMm)) return 1;
    return int(std::ceil(Xm / kMaxHornMm));
}

bool linearSidesValid(double a0, double az) { return a0 > 5 && az > 6 && az >= a0; }

// Widening in cm per cm. With `twoLinear` both walls share it: 20 cm over 1000 mm gives 0.2, or
// 0.1 for each wall.
double linearWallSlope(const HornGeometry& g) {
    if (g.Xm <= 10) return 0;
    return (g.az - g.a0) * (g.twoLinear ? 5 : 10) / g.Xm;
}

double HornOpeningAngle(const HornGeometry& g, double x) {
    const double kappa = g.k / 100;
    const double b = g.Xm > 10 ? (g.az - g.a0) * 10 / g.Xm : 1;
    const double f = g.twoExponential ? 0.5 : 1;
    const double w = g.a0 + b * x;
    const double e = g.Ah * std::exp(kappa * x);
    // Quotient rule for the height e / w, with `x` in cm; `w` must not be zero.
    const double dh = e * (kappa * w - b) / (w * w);
    return std::atan(f * dh) * 180 / kPi;
}

// Entry i is the wall length in cm after i mm, summed from 1 mm chords. Entries beyond the rounded
// length keep their old content.
double BuildHornWallLengthTable(const HornGeometry& g, double lengthMm, WallLengthTable& table) {
    const double b = g.Xm > 10 ? (g.az - g.a0) * 10 / g.Xm : 1;
    const double a0mm = 10 * g.a0;
    const double kmm = g.k / 1000;
    const double f = g.twoExponential ? 0.5 : 1;
    const std::int64_t n = std::min<std::int64_t>(roundHalfEven(lengthMm), kMaxHornMm);
    table[0] = 0;
    double sum = 0;
    double previous = a0mm > 0 ? 100 * g.Ah / a0mm : 0;
    const double grow = std::exp(kmm);
    double e = 1;
    for (std::int64_t i = 1; i <= n; ++i) {
        e *= grow;
        const double h = e * 100 * g.Ah / (b * double(i) + a0mm);
        const double d = f * (h - previous);
        sum += std::sqrt(d * d + 1);
        table[std::size_t(i)] = sum / 10;
        previous = h;
    }
    return sum / 10;
}

// Rounds up to the next whole leading digit, strictly above `v`: 2300 becomes 2.3 with e = 3, so 3
// steps of 1000 end at 3000.
NiceEnd niceAxisEnd(double v) {
    NiceEnd r;
    if (!(v > 0) || !std::isfinite(v)) return r;
    double m = v;
    int e = 0;
    while (m > 10) {
        m /= 10;
        ++e;
    }
    r.steps = int(std::trunc(m)) + 1;
    r.stepValue = std::pow(10.0, e);
    r.end = r.steps * r.stepValue;
    return r;
}

bool fillFoldTable(FoldTable& table, int n, const HornGeometry& g) {
    if (!(g.Xm > 10)) return false;
    n = std::clamp(n, kMinFolds, kMaxFolds);
    table.count = n;
    // n folds need n + 1 rows, counted from 1: 1000 mm in 4 folds puts X at 0, 25, 50, 75 and 100
    // cm.
    for (int i = 1; i <= n + 1; ++i) {
        FoldRow& row = table.rows[std::size_t(i)];
        row.X = LinearInterpolate(0, 0, n, g.Xm / 10, i - 1);
        const double w = g.a0 + (g.az - g.a0) * row.X * 10 / g.Xm;
        row.Y = g.Ah * std::exp(g.k * row.X / 100) / w;
        row.A = row.Y * w;
        row.XValid = row.YValid = true;
    }
    return true;
}

double foldLinearSide(const FoldBounds& b, double X) { return b.a0 + (b.az - b.a0) * X * 10 / b.Xm; }

double FoldedHornHeight(const FoldTable& table, bool valid, double Xm, double x) {
    if (!(Xm > 10) || !valid) return 0;
    int found = 0;
    for (int i = 1; i <= table.count; ++i) {
        const FoldRow& a = table.rows[std::size_t(i)];
        const FoldRow& b = table.rows[std::size_t(i + 1)];
        // The search runs on after a match, so an `x` on a shared boundary belongs to the later
        // fold; outside the table the height is 0.
        if (a.X <= x && x <= b.X) found = i;
    }
    if (found == 0) return 0;
    const FoldRow& a = table.rows[std::size_t(found)];
    const FoldRow& b = table.rows[std::size_t(found + 1)];
    return LinearInterpolate(a.X, a.Y, b.X, b.Y, x);
}

}  // namespace horn
