/*
 * Computes how passive resistor-capacitor networks respond over frequency, to an edge and to a
 * sine, and derives missing part values from cut-off frequencies or time constants. The response
 * and sine functions check the parts first and then take the complex gain from the same
 * transfer(), while edges use a closed exponential instead. For the part values, a table row found
 * by solverFor() is passed to solve(), which overwrites the derived entries of the caller's
 * Values. Units are by convention ohm, µF, Hz and ms, so the factors 1000 and 1000000 belong to
 * them. The constant solver table is the sole data kept between calls.
 */
#include "rcfilter/rc_filter_calc.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace rcf {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.14159265358979323846;
constexpr double kZero = 1e-11;

// One threshold serves ohm, µF, Hz and ms alike, so anything up to 1e-11 counts as missing. NaN
// fails the comparison too and is rejected.
bool positive(double x) { return x > kZero; }

TComplex resistor(double ohm) { return {ohm, 0}; }
/// A capacitor of `microfarad` at `f` Hz.
TComplex capacitor(double microfarad, double f) { return {0, -1000000.0 / (kTwoPi * f * microfarad)}; }

/// u / (z + u): the divider of a series part z into a shunt part u.
TComplex divider(TComplex series, TComplex shunt) { return ComplexDiv(shunt, ComplexAdd(series, shunt)); }

}  // namespace

// These four types have a single capacitor and so a single time constant, which is what lets
// CalcRcEdge() use one exponential.
bool hasEdges(int type) { return type == RcLowPass || type == RcrLowPass || type == RcHighPass || type == RcrHighPass; }

bool overTime(int kind) { return kind == RisingOverTime || kind == FallingOverTime || kind == SineOverTime; }

// Must agree with the rows of solvers(): a variant beyond this count finds no row there and
// solverFor() returns null.
int variantCount(int type) { return type == RcLowPass || type == RcHighPass ? 5 : 2; }

// Tests just the parts that transfer() reads for the type, so leftover values in the other fields
// do no harm. An unknown type fails, which keeps the zero gain of transfer()'s default branch away
// from the dB conversion in the callers here.
bool partsValid(int type, const Parts& p) {
    switch (type) {
    case RcLowPass: return positive(p.r1) && positive(p.c2);
    case RcrLowPass: return positive(p.r1) && positive(p.r2) && positive(p.c2);
    case RcHighPass: return positive(p.r2) && positive(p.c1);
    case RcrHighPass: return positive(p.r1) && positive(p.r2) && positive(p.c1);
    case RiaaReal:
        return positive(p.r1) && positive(p.r2) && positive(p.r3) && positive(p.c1) && positive(p.c2) &&
               (!p.c0Used || positive(p.c0));
    case RiaaStandard:
    case CrrcBandPass:
    case RcRcLowPass:
    case CrCrHighPass:
    case RccrBandPass: return positive(p.r1) && positive(p.r2) && positive(p.c1) && positive(p.c2);
    default: return false;
    }
}

TComplex transfer(int type, const Parts& p, double f) {
    const TComplex r1 = resistor(p.r1), r2 = resistor(p.r2);
    // Both capacitors are converted before the type is known. If a type lacks one and its value is
    // 0, the resulting infinite reactance stays unread by that type's branch.
    const TComplex zc1 = capacitor(p.c1, f), zc2 = capacitor(p.c2, f);
    switch (type) {
    case RcLowPass: return divider(r1, zc2);
    case RcrLowPass: return divider(r1, ComplexParallel(r2, zc2));
    case RiaaStandard: return divider(r1, ComplexParallel(ComplexAdd(r2, zc1), zc2));
    case RcHighPass: return divider(zc1, r2);
    case RcrHighPass: return divider(ComplexAdd(r1, zc1), r2);
    case RiaaReal: {
        // An unused C0 becomes zero impedance, a short circuit in series with R1, so the same
        // expression covers both circuits.
        const TComplex zc0 = p.c0Used ? capacitor(p.c0, f) : TComplex{0, 0};
        const TComplex shunt = ComplexParallel(ComplexParallel(ComplexAdd(r2, zc1), zc2), resistor(p.r3));
        return divider(ComplexAdd(r1, zc0), shunt);
    }
    // Two stages: the junction voltage (the first stage loaded by the whole
    // second stage) times the second stage's own divider.
    case CrrcBandPass:
        // R1 with C2 and R2 with C1 form the two stages in all four two-stage types; only their
        // order and the position of the capacitor change. That pairing is why solve() can treat
        // these types in one branch.
        return ComplexMul(divider(zc1, ComplexParallel(r2, ComplexAdd(r1, zc2))), divider(r1, zc2));
    case RcRcLowPass:
        return ComplexMul(divider(r1, ComplexParallel(zc2, ComplexAdd(r2, zc1))), divider(r2, zc1));
    case CrCrHighPass:
        return ComplexMul(divider(zc1, ComplexParallel(r2, ComplexAdd(zc2, r1))), divider(zc2, r1));
    case RccrBandPass:
        return ComplexMul(divider(r1, ComplexParallel(zc2, ComplexAdd(zc1, r2))), divider(zc1, r2));
    default: return {0, 0};
    }
}

std::optional<Response> CalcRcResponse(int type, const Parts& p) {
    if (!partsValid(type, p)) return std::nullopt;
    Response r;
    for (int i = 0; i < kGridPoints; ++i) {
        const TComplex h = transfer(type, p, IndexToFrequency(i));
        r.level[std::size_t(i)] = ComplexToDb(h);
        r.phase[std::size_t(i)] = ComplexPhaseDeg(h);
    }
    return r;
}

GridArray CalcRiaaReference() {
    GridArray ref{};
    for (int i = 0; i < kGridPoints; ++i) {
        const double w = kTwoPi * IndexToFrequency(i);
        // Time constants in seconds: a zero at 318 µs, poles at 3180 µs and 75 µs. The curve is
        // relative to DC, not to 1 kHz: there the magnitude is about 2.234 / (20.0 * 1.106) =
        // 0.101, or -19.9 dB. Any level compared with it needs the same reference.
        const TComplex h = ComplexDiv({1, w * 0.000318}, ComplexMul({1, w * 0.00318}, {1, w * 0.000075}));
        ref[std::size_t(i)] = ComplexToDb(h);
    }
    return ref;
}

// Takes the largest absolute difference without aligning the curves first, so a constant offset
// between them counts in full.
double maxDelta(const GridArray& level, const GridArray& reference) {
    double delta = 0;
    for (std::size_t i = 0; i < level.size(); ++i) delta = std::max(delta, std::fabs(level[i] - reference[i]));
    return delta;
}

std::string maxDeltaText(double delta, bool english) {
    return std::string(english ? "max. delta = " : "max. Delta = ") + localFixed(delta, 2) + " dB";
}

std::optional<EdgeCurve> CalcRcEdge(const EdgeInput& in) {
    if (!hasEdges(in.type) || !partsValid(in.type, in.parts)) return std::nullopt;
    const bool timed = overTime(in.kind);
    if (timed && !positive(in.edgeTau)) return std::nullopt;
    const bool rising = in.kind == RisingOverTau || in.kind == RisingOverTime;
    const bool lowPass = in.type == RcLowPass || in.type == RcrLowPass;
    // A plain RC stage passes its full amplitude; with the extra resistor the divider's gain has
    // to come from the caller in passbandGain.
    const double g = in.type == RcLowPass || in.type == RcHighPass ? 1.0 : in.passbandGain;
    EdgeCurve e;
    if (lowPass) {
        // Index -1 is the point before the edge and 0 the edge itself. The capacitor voltage
        // cannot jump, so a low pass has the same value at both.
        e[-1] = e[0] = rising ? 0 : g * 100;
    } else {
        // A high pass passes the jump at once: it rests at 0 and leaps to plus or minus the full
        // gain at index 0, giving a vertical line in the curve.
        e[-1] = 0;
        e[0] = rising ? g * 100 : -g * 100;
    }
    for (int i = 1; i <= 1000; ++i) {
        // x is the elapsed time in time constants, 100 samples per division. timePerDivision and
        // edgeTau must share a unit: with 1 ms per division and a tau of 0.5 ms, i = 50 gives x =
        // 1, and a rising low pass with g = 1 stands at 63.2 %.
        const double x = timed ? (i / 100.0 * in.timePerDivision) / in.edgeTau : i / 100.0;
        const double decay = std::exp(-x);
        if (lowPass)
            e[i] = rising ? (1 - decay) * g * 100 : decay * g * 100;
        else
            e[i] = decay * g * (rising ? 100 : -100);
    }
    return e;
}

std::optional<SineResult> CalcRcSine(const SineInput& in) {
    if (!partsValid(in.type, in.parts) || !positive(in.frequency)) return std::nullopt;
    const double w = kTwoPi * in.frequency;
    const TComplex h = transfer(in.type, in.parts, in.frequency);
    SineResult s;
    s.level = ComplexToDb(h);
    s.phase = ComplexPhaseDeg(h);
    s.gain = PowerOf(10, s.level / 20);
    // The phase is negative when the output lags, so adding it to the angle below moves the output
    // curve later.
    const double shift = s.phase / 180 * kPi;
    for (int k = PeriodSamples::lo; k <= PeriodSamples::hi; ++k) {
        // Four samples per degree: k = 360 is 90°, where the input reaches its peak of 100.
        const double a = (k / 4.0) / 180 * kPi;
        s.periodInput[k] = std::sin(a) * 100;
        s.periodOutput[k] = std::sin(a + shift) * s.gain * 100;
    }
    for (int k = TimeSamples::lo; k <= TimeSamples::hi; ++k) {
        // timePerDivision is in ms, hence the division by 1000 to get seconds for w * t. With 1 ms
        // per division, k = 100 is 0.001 s.
        const double t = k * 0.01 * in.timePerDivision / 1000;
        s.timeInput[k] = std::sin(w * t) * 100;
        s.timeOutput[k] = std::sin(w * t + shift) * s.gain * 100;
    }
    return s;
}

std::string sineText(const SineResult& s) {
    return "U= " + localFixed(s.level, 1) + " dB, Phase= " + localFixed(s.phase, 1) + "°";
}

// The position is a power of ten in seconds, returned in ms: -3 gives 1. timeRangeText() formats
// the same power directly in seconds.
double timePerDivision(int position) { return std::pow(10.0, position) * 1000; }

std::string timeRangeText(int position) {
    return LocalizeDecimalMark(FormatSiPrefix(1, 2, std::pow(10.0L, position)), 0) + "s/div";
}

std::string periodText(double frequency) {
    return "T=" + LocalizeDecimalMark(FormatSiPrefix(3, 2, 1.0L / frequency), 0) + "s";
}

// Inverse of the sample spacing in CalcRcEdge(): 2.5 tau gives index 250. Positions outside the
// curve are clamped to its ends, -1 and 1000, so the result can index the curve directly.
int EdgeIndexOfTau(double x) {
    if (x < 0) return -1;
    if (x >= 10) return 1000;
    return int(roundHalfEven(x * 100));
}

// t is in seconds but tpd in ms, so tpd / 1000 is the length of a division: 0.0025 s at 1 ms per
// division is 2.5 divisions, index 250.
int EdgeIndexOfTime(double t, double tpd) {
    const double d = t / (tpd / 1000);
    if (t < 0) return -1;
    if (d >= 10) return 1000;
    return int(roundHalfEven(d * 100));
}

// Inverse of the quarter-degree spacing in CalcRcSine(): 90° gives 360. The limits -45° and 360°
// map to the indices -180 and 1440.
int SineIndexOfAngle(double a) {
    if (a < -45) return -180;
    if (a >= 360) return 1440;
    return int(roundHalfEven(a * 4));
}

// Unlike the edge curve, the sine has a full division before zero, so clamping starts at -1
// division, index -100.
int SineIndexOfTime(double t, double tpd) {
    const double d = t / (tpd / 1000);
    if (d < -1) return -100;
    if (d >= 10) return 1000;
    return int(roundHalfEven(d * 100));
}

// ---- the value solvers --------------------------------------------------------------

double cutFrequency(double r, double c) { return 1000000.0 / (kTwoPi * r * c); }
// Ohm times µF is µs, and the division by 1000 makes it ms: 1000 ohm and 0.1 µF give 0.1 ms, with
// a cut-off of about 1592 Hz.
double timeConstant(double r, double c) { return r * c / 1000; }

namespace {

double capacitanceOfFrequency(double f, double r) { return 1000000.0 / (kTwoPi * f * r); }
double resistanceOfFrequency(double f, double c) { return 1000000.0 / (kTwoPi * f * c); }
double capacitanceOfTau(double tau, double r) { return 1000 * tau / r; }
double resistanceOfTau(double tau, double c) { return 1000 * tau / c; }
double parallel(double a, double b) { return a * b / (a + b); }

// Each row holds type, variant, German and English caption, the given quantities and the computed
// ones. The type numbers are compared with the filter type constants, and the computed list has to
// match what solve() writes for that variant.
const std::vector<Solver>& solvers() {
    static const std::vector<Solver> table = {
        {1, 1, "1: geg. R1, fc1", "1st: def. R1, fc1", {R1, Fc1}, {C2, Tau1}},
        {1, 2, "2: geg. R1, C2", "2nd: def. R1, C2", {R1, C2}, {Fc1, Tau1}},
        {1, 3, "3: geg. C2, fc1", "3rd: def. C2, fc1", {Fc1, C2}, {R1, Tau1}},
        {1, 4, "4: geg. R1, tau1", "4th: def. R1, tau1", {R1, Tau1}, {C2, Fc1}},
        {1, 5, "5: geg. C2, tau1", "5th: def. C2, tau1", {C2, Tau1}, {R1, Fc1}},
        {2, 1, "1: geg. R1, R2, fc1", "1st: def. R1, R2, fc1", {R1, R2, Fc1}, {C2, Tau1}},
        {2, 2, "2: geg. R1, R2, C2", "2nd: def. R1, R2, C2", {R1, R2, C2}, {Fc1, Tau1}},
        {3, 1, "1: geg. R1, tau1, tau2, tau3", "1st: def. R1, tau1, tau2, tau3", {R1, Tau1, Tau2, Tau3},
         {C2, Fc1, R2, C1, Fc2}},
        {3, 2, "2: geg. R1, R2, C1, C2", "2nd: def. R1, R2, C1, C2", {R1, R2, C1, C2}, {Fc1, Tau1, Fc2, Tau2, Tau3}},
        {4, 1, "1: geg. R2, fc2", "1st: def. R2, fc2", {R2, Fc2}, {C1, Tau2}},
        {4, 2, "2: geg. R2, C1", "2nd: def. R2, C1", {R2, C1}, {Fc2, Tau2}},
        {4, 3, "3: geg. C1, fc2", "3rd: def. C1, fc2", {Fc2, C1}, {R2, Tau2}},
        {4, 4, "4: geg. R2, tau2", "4th: def. R2, tau2", {R2, Tau2}, {C1, Fc2}},
        {4, 5, "5: geg. C1, tau2", "5th: def. C1, tau2", {C1, Tau2}, {R2, Fc2}},
        // The RCR high pass shows the RC high pass's captions, although R1 is given as well.
        {5, 1, "1: geg. R2, fc2", "1st: def. R2, fc2", {R1, R2, Fc2}, {C1, Tau2}},
        {5, 2, "2: geg. R2, C1", "2nd: def. R2, C1", {R1, R2, C1}, {Fc2, Tau2}},
        {6, 1, "1: geg. R1, R3, tau1, tau2, tau3", "1st: def. R1, R3, tau1, tau2, tau3",
         {R1, C0, R3, Tau1, Tau2, Tau3}, {C2, Fc1, R2, C1, Fc2}},
        {6, 2, "2: geg. R1, R2, R3, C1, C2", "2nd: def. R1, R2, R3, C1, C2", {C0, R1, R2, R3, C1, C2},
         {Fc1, Tau1, Fc2, Tau2, Tau3}},
        // Types 7 to 10 share one pair.
        {7, 1, "1: geg. R1, R2, fc1, fc2", "1st: def. R1, R2, fc1, fc2", {R1, R2, Fc1, Fc2}, {C2, C1, Tau1, Tau2}},
        {7, 2, "2: geg. R1, R2, C1, C2", "2nd: def. R1, R2, C1, C2", {R1, R2, C1, C2}, {Fc1, Fc2, Tau1, Tau2}},
    };
    return table;
}

}  // namespace

// The returned pointer refers to the static table and stays valid until the program ends; the
// caller does not own it. Types 7 to 10 are looked up as 7, so the row's type can differ from the
// one asked for.
const Solver* solverFor(int type, int variant) {
    const int key = type >= CrrcBandPass && type <= RccrBandPass ? CrrcBandPass : type;
    for (const Solver& s : solvers())
        if (s.type == key && s.variant == variant) return &s;
    return nullptr;
}

// Reads the given entries of v and overwrites the computed ones in place. Nothing is checked here
// and several formulas divide by the inputs, so the given values should pass givenValid() first.
void solve(const Solver& s, Values& v) {
    const int type = s.type, variant = s.variant;
    switch (type) {
    case RcLowPass:
    case RcHighPass: {
        // The RC high pass is the low pass with R2, C1, fc2 and tau2.
        const bool low = type == RcLowPass;
        const Quantity r = low ? R1 : R2, c = low ? C2 : C1, f = low ? Fc1 : Fc2, tau = low ? Tau1 : Tau2;
        switch (variant) {
        // The order matters: the time constant is taken from the capacitance just computed. With
        // 1000 ohm and 1592 Hz, C becomes about 0.1 µF and tau then 0.1 ms.
        case 1: v[c] = capacitanceOfFrequency(v[f], v[r]); v[tau] = timeConstant(v[r], v[c]); break;
        case 2: v[f] = cutFrequency(v[r], v[c]); v[tau] = timeConstant(v[r], v[c]); break;
        case 3: v[r] = resistanceOfFrequency(v[f], v[c]); v[tau] = timeConstant(v[r], v[c]); break;
        case 4: v[c] = capacitanceOfTau(v[tau], v[r]); v[f] = cutFrequency(v[r], v[c]); break;
        case 5: v[r] = resistanceOfTau(v[tau], v[c]); v[f] = cutFrequency(v[r], v[c]); break;
        default: break;
        }
        break;
    }
    case RcrLowPass: {
        // Seen from the capacitor, R1 and R2 lie in parallel, the source counting as a short
        // circuit. Two 1000 ohm resistors act as 500 ohm, so 0.1 µF cuts at about 3183 Hz rather
        // than 1592 Hz.
        const double r = parallel(v[R1], v[R2]);
        if (variant == 1) v[C2] = capacitanceOfFrequency(v[Fc1], r);
        else v[Fc1] = cutFrequency(r, v[C2]);
        v[Tau1] = timeConstant(r, v[C2]);
        break;
    }
    case RcrHighPass: {
        // Here the capacitor's current flows through both resistors in turn, so their sum sets the
        // cut-off.
        const double r = v[R1] + v[R2];
        if (variant == 1) v[C1] = capacitanceOfFrequency(v[Fc2], r);
        else v[Fc2] = cutFrequency(r, v[C1]);
        v[Tau2] = timeConstant(r, v[C1]);
        break;
    }
    case RiaaStandard:
    case RiaaReal:
        if (variant == 1) {
            // Each step needs the one before: C2 from Tau1, R2 from Tau3 and C2, C1 from Tau2 and
            // R2. For R1 = 100000 ohm and 0.75, 0.318 and 0.109 ms this gives C2 = 0.0075 µF, R2 =
            // 14533 ohm and C1 = 0.0219 µF. R3 and C0 take no part; they act only through
            // transfer().
            v[C2] = capacitanceOfTau(v[Tau1], v[R1]);
            v[Fc1] = cutFrequency(v[R1], v[C2]);
            v[R2] = resistanceOfTau(v[Tau3], v[C2]);
            v[C1] = capacitanceOfTau(v[Tau2], v[R2]);
            v[Fc2] = cutFrequency(v[R2], v[C1]);
        } else {
            v[Fc1] = cutFrequency(v[R1], v[C2]);
            v[Tau1] = timeConstant(v[R1], v[C2]);
            v[Fc2] = cutFrequency(v[R2], v[C1]);
            v[Tau2] = timeConstant(v[R2], v[C1]);
            v[Tau3] = timeConstant(v[R2], v[C2]);
        }
        break;
    // Reached by the shared row of types 7 to 10. Each pair is solved as if it stood alone, so the
    // loading of one stage by the other appears in transfer() but not in these cut-offs.
    default:
        if (variant == 1) {
            v[C2] = capacitanceOfFrequency(v[Fc1], v[R1]);
            v[C1] = capacitanceOfFrequency(v[Fc2], v[R2]);
        } else {
            v[Fc1] = cutFrequency(v[R1], v[C2]);
            v[Fc2] = cutFrequency(v[R2], v[C1]);
        }
        v[Tau1] = timeConstant(v[R1], v[C2]);
        v[Tau2] = timeConstant(v[R2], v[C1]);
        break;
    }
}

int shownDecimals(int type, Quantity q) { return type == RiaaStandard && q == Tau3 ? 1 : 3; }

// The limits are in the units of the stored values, not of the display. The default branch covers
// the time constants.
double largestGiven(Quantity q) {
    switch (q) {
    case R1: case R2: case R3: return 1e8;             // 100 MOhm
    case C0: case C1: case C2: return 1e4;             // 10 mF in µF
    case Fc1: case Fc2: return 1e7;                    // 10 MHz
    default: return 1e6;                               // 1000 s in ms
    }
}

bool givenValid(int type, Quantity q, double value, bool c0Used) {
    // An unused C0 may hold anything, even 0, since transfer() then does not read it.
    if (type == RiaaReal && q == C0 && !c0Used) return true;
    return positive(value) && value <= largestGiven(q);
}

bool riaaTimeConstantsPlausible(double tau1, double tau2, double tau3) {
    return tau1 >= 0.625 && tau1 <= 0.9 && tau2 >= 0.265 && tau2 <= 0.382 && tau3 >= 0.09 && tau3 <= 0.131;
}

}  // namespace rcf
