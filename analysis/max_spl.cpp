/*
 * Computes loudspeaker levels, coil heating, cone excursion, perceived loudness and air
 * absorption, and picks the colours, scales and labels that show them. The functions keep no state
 * between calls, so their order is free; the tables are constant. Levels in dB, as groupLevel
 * gives them, become pressures through soundPressurePa, and totalLevel joins three pressures back
 * into one level. Band tables count from 1 with an unused entry 0, and the functions that take a
 * band number return the level unchanged for one out of range. Where an input allows no result,
 * solveExcursion and noiseBandAbsorption return an empty optional.
 */
#include "analysis/max_spl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace maxspl {

using platform::Color;
using platform::rgb;

Color shadeColor(Shade shade) {
    switch (shade) {
    case Shade::Yellow: return rgb(255, 255, 0);
    case Shade::Red: return rgb(255, 0, 0);
    default: return platform::colors::Window;
    }
}

// Translates the colour a range rule answers into a Shade; any colour other than red and yellow
// counts as Normal. shadeColor goes the opposite way.
Shade shadeOf(const frame::RangeRule& range, double v) {
    const Color c = range.colour(v);
    return c == platform::colors::Red ? Shade::Red : c == platform::colors::Yellow ? Shade::Yellow : Shade::Normal;
}

Shade sensitivityShade(double spl) { return shadeOf(kSensitivityRange, spl); }
Shade powerShade(double watts) { return shadeOf(kPowerRange, watts); }
Shade diameterShade(double cm) { return shadeOf(kDiameterRange, cm); }
bool sensitivityUsable(double spl) { return kSensitivityRange.contains(spl); }

// 112 dB stands for 100 %, and each 10 dB less is a tenth of it: 92 dB gives 1 %.
double efficiencyPercent(double spl) { return 100 * PowerOf(10, (spl - 112) / 10); }

std::string efficiencyText(double spl, int decimals, bool english) {
    const std::string number = formatFixed(efficiencyPercent(spl), decimals);
    return english ? "efficiency = " + number + " %" : "Wirkungsgrad = " + PointToComma(number) + " %";
}

double placementGain(Placement placement) {
    switch (placement) {
    case Placement::Floor: return 3.01;
    case Placement::Wall: return 6.02;
    case Placement::Corner: return 9.03;
    default: return 0;
    }
}

int estimateCoilTemperature(double watts, BoxKind box) {
    struct Pair {
        double a, b;
    };
    // Indexed by the numeric value of BoxKind, so the rows must stay in the order of that
    // enumeration, and a new kind needs a row of its own.
    static constexpr Pair kPairs[] = {{0.0001, 0.0014}, {0.02, 0.0022}, {0.12, 0.0027}, {0.2, 0.0045}};
    const Pair p = kPairs[int(box)];
    // A quadratic in the power above 20 degrees. For the first row, 100 W gives 0.01 + 20 + 14 =
    // 34.01, thus 34; for the last, 20 + 20 + 45 = 85.
    const double t = watts * p.a + 20 + watts * watts * p.b;
    return int(std::clamp<std::int64_t>(roundHalfEven(t), 20, 400));
}

CoilHeating coilHeating(double watts, double temperature, double re, double qes, double qms) {
    CoilHeating c;
    // The resistance rises by 0.4 % per degree above 20. At 120 degrees the factor is 1.4, so 8
    // ohms become 11.2 and 100 W shrink to about 71 W.
    c.factor = 1 + 0.004 * (temperature - 20);
    c.effectivePower = watts / c.factor;
    c.hotRe = c.factor * re;
    // A resistance of practically zero would be a divisor below, so the cold Qes is used as it is.
    if (re <= 1e-11) {
        c.hotQts = qms * qes / (qms + qes);
    } else {
        const double hotQes = qes * c.hotRe / re;
        // Qms and the raised Qes combine like parallel resistors. With Qms 4, Qes 0.4 and a factor
        // of 1.4, Qts goes from 0.364 to about 0.491.
        c.hotQts = qms * hotQes / (qms + hotQes);
    }
    return c;
}

double groupLevel(double spl, double watts, int count, double metres, bool pressureAddition, bool cylindrical,
                  Placement placement) {
    // Doubling the count adds 6.02 dB when pressures add and 3.01 dB otherwise. Doubling the
    // distance costs 6.02 dB, or 3.01 dB for a cylindrical wave.
    const double kN = pressureAddition ? 20 : 10;
    const double kd = cylindrical ? 10 : 20;
    // Watts, count and metres must be above 0 for a finite result. 90 dB, 100 W, two units with
    // pressure addition at 4 m give 90 + 20 + 6.02 - 12.04 = 103.98 dB before the placement gain.
    return spl + 10 * std::log10(watts) + kN * std::log10(double(count)) - kd * std::log10(metres) +
           placementGain(placement);
}

double soundPressurePa(double level) { return 2 * std::pow(10.0, level / 20 - 5); }

// Adds the squares of the pressures, so two equal sources give 3.01 dB more than one. A pressure
// of 0 contributes nothing; three zeros give minus infinity.
double totalLevel(double p1, double p2, double p3) {
    constexpr double p0 = 2e-5;
    const double sum = (p1 / p0) * (p1 / p0) + (p2 / p0) * (p2 / p0) + (p3 / p0) * (p3 / p0);
    return 20 * std::log10(std::sqrt(sum));
}

// 40 dB is 1 sone, and every 10 dB more doubles it.
double loudnessSone(double level) { return std::pow(2.0, (level - 40) / 10); }

int barProgress(double level) { return int(std::clamp<std::int64_t>(roundHalfEven(level), -100000, 100000)); }

namespace {

// One colour channel between two levels; the limit to 0 to 255 is applied before the result is
// narrowed to int.
int ramp(double x0, double y0, double x1, double y1, double x) {
    return int(std::clamp<std::int64_t>(roundHalfEven(LinearInterpolate(x0, y0, x1, y1, x)), 0, 255));
}

}  // namespace

// Runs from black through green, yellow and red to magenta. Each ramp ends on the value the next
// branch starts with, so the colour does not jump; at 105 dB red is halfway, 128, with full green.
// The limits must stay in rising order.
Color barColor(double level) {
    if (level < 80) return rgb(0, 0, 0);
    if (level < 100) return rgb(0, ramp(80, 0, 100, 255, level), 0);
    if (level < 110) return rgb(ramp(100, 0, 110, 255, level), 255, 0);
    if (level < 130) return rgb(255, ramp(110, 255, 130, 0, level), 0);
    if (level < 140) return rgb(255, 0, 0);
    if (level < 160) return rgb(255, 0, ramp(140, 0, 160, 255, level));
    return rgb(255, 0, 255);
}

double excursionBoxFactor(BoxKind box) {
    switch (box) {
    // The factor is a divisor in excursionMm, so a reflex box needs half the excursion of a closed
    // one for the same level.
    case BoxKind::Reflex: return 2 * kClosedBoxRmsFactor;
    case BoxKind::Closed: return kClosedBoxRmsFactor;
    default: return 10;
    }
}

double excursionMm(double level, double diameterCm, int count, double boxFactor, double f) {
    const double area = diameterCm * diameterCm * std::numbers::pi / 4 * count;
    // The excursion falls with the square of the frequency, so one octave up needs a quarter. A
    // frequency or area of 0 makes the quotient infinite, and the limit in the next line is
    // returned.
    const double x = 10 * std::pow(10.0, level / 20) / (boxFactor * area * f * f);
    return x >= kExcursionLimitMm ? kExcursionLimitMm : x;
}

// All four cases rearrange one relation: 10^(spl/20) = k * area * x/10 * f², with the area in cm²
// and x in mm. The case decides which quantity is unknown, and only the other three are checked.
std::optional<ExcursionSolution> solveExcursion(Solve solve, const ExcursionInputs& in) {
    const double k = in.boxFactor;
    const double n = in.count;
    auto area = [&](double d) { return n * std::numbers::pi / 4 * d * d; };
    ExcursionSolution s;
    // Holds the excursion for the volume at the end: the given one, except when Xmax is solved
    // for, where the result replaces it.
    double x = in.xmaxMm;
    switch (solve) {
    case Solve::Spl:
        // Written as a negated "all hold", so that a NaN input is turned down as well.
        if (!(in.xmaxMm > 1e-11 && in.diameterCm >= 2 && in.lowerHz >= 10)) return std::nullopt;
        s.areaCm2 = area(in.diameterCm);
        s.value = 20 * std::log10(k * s.areaCm2 * in.xmaxMm / 10 * in.lowerHz * in.lowerHz);
        break;
    case Solve::Xmax:
        if (!(in.spl > 1e-11 && in.diameterCm >= 2 && in.lowerHz >= 10)) return std::nullopt;
        s.areaCm2 = area(in.diameterCm);
        s.value = x = 10 * std::pow(10.0, in.spl / 20) / (k * s.areaCm2 * in.lowerHz * in.lowerHz);
        break;
    case Solve::Diameter:
        if (!(in.spl > 1e-11 && in.xmaxMm > 0 && in.lowerHz >= 10)) return std::nullopt;
        s.areaCm2 = std::pow(10.0, in.spl / 20) / (k * in.xmaxMm / 10 * in.lowerHz * in.lowerHz);
        // Inverts the area formula above: one unit with 314.16 cm² gives a diameter of 20 cm.
        s.value = std::sqrt(4 * s.areaCm2 / (n * std::numbers::pi));
        break;
    case Solve::LowerFrequency:
        if (!(in.spl > 1e-11 && in.xmaxMm > 1e-11 && in.diameterCm >= 2)) return std::nullopt;
        s.areaCm2 = area(in.diameterCm);
        s.value = std::sqrt(std::pow(10.0, in.spl / 20) / (k * s.areaCm2 * in.xmaxMm / 10));
        break;
    }
    // Square centimetres times millimetres, divided by 10, are cubic centimetres: 300 cm² at 5 mm
    // move 150 cm³.
    s.volumeCm3 = s.areaCm2 * x / 10;
    // Catches what the input checks let through, such as a count of 0, which makes the value
    // infinite.
    if (!std::isfinite(s.value)) return std::nullopt;
    return s;
}

// ---- bands ------------------------------------------------------------------------------

const std::array<double, kBandCount + 1> ThirdOctaveCentres = {
    0,      20,     25.1,   31.5,   39.688, 50.003, 63,    79.164, 99.476, 125,  157.49,
    198.43, 250,    314.98, 396.85, 500,    629.96, 793.7, 1000,   1259.9, 1587.4, 2000,
    2519.8, 3174.8, 4000,   5039.7, 6349.6, 8000,   10079, 12699,  16000};

// Rows are bands, and column c holds the correction at 10 c dB. The 1 kHz row is 0 from column 1
// on, so there loudness level and level agree.
const std::array<std::array<int, 14>, kBandCount + 1> EqualLoudnessTable = {{
    {},
    {71, 64, 58, 54, 48, 43, 39, 35, 31, 28, 25, 24, 25, 25},
    {62, 55, 50, 45, 41, 36, 32, 29, 25, 23, 20, 19, 18, 19},
    {54, 47, 43, 38, 34, 30, 26, 24, 20, 18, 15, 14, 13, 15},
    {47, 40, 36, 32, 28, 25, 22, 19, 16, 14, 12, 11, 10, 12},
    {40, 34, 30, 27, 23, 21, 18, 14, 12, 11, 9, 8, 8, 10},
    {34, 28, 24, 22, 18, 15, 14, 11, 9, 8, 7, 6, 6, 8},
    {29, 23, 19, 16, 14, 12, 10, 8, 7, 5, 5, 5, 5, 7},
    {24, 18, 16, 13, 10, 8, 7, 5, 3, 3, 3, 3, 4, 6},
    {20, 14, 12, 9, 7, 5, 4, 2, 2, 1, 1, 2, 3, 5},
    {16, 10, 8, 5, 4, 2, 1, 0, -1, -1, -1, 1, 2, 4},
    {13, 8, 5, 4, 2, 0, 0, -2, -2, -2, -2, -1, 2, 4},
    {10, 5, 3, 1, 0, -2, -2, -3, -3, -3, -3, -2, 1, 3},
    {9, 4, 1, 0, -2, -3, -4, -4, -4, -4, -4, -2, 0, 3},
    {7, 2, -1, -2, -2, -4, -5, -5, -5, -4, -3, -3, 0, 2},
    {6, 1, -2, -2, -3, -3, -4, -5, -4, -3, -3, -2, 0, 2},
    {5, 0, -2, -2, -2, -3, -3, -4, -3, -3, -2, -1, 0, 2},
    {4, 0, -1, -1, -1, -2, -1, -2, -2, -2, -1, -1, 0, 1},
    {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, -1, 0, 0, 1, 1, 1, 0, 0, 0, -1, -1, -1, -2},
    {3, -2, -2, -1, -1, 0, 0, -1, -1, -2, -2, -3, -3, -5},
    {1, -3, -3, -2, -2, -2, -2, -3, -3, -4, -5, -6, -7, -10},
    {-1, -5, -5, -5, -4, -5, -5, -6, -6, -7, -9, -10, -11, -13},
    {-3, -7, -7, -7, -7, -7, -7, -8, -9, -10, -12, -12, -14, -16},
    {-5, -8, -8, -7, -7, -8, -8, -8, -10, -10, -11, -12, -13, -16},
    {-1, -5, -5, -4, -5, -5, -5, -5, -6, -7, -7, -8, -9, -10},
    {8, 3, 4, 4, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0},
    {16, 11, 10, 9, 8, 8, 7, 7, 7, 7, 7, 7, 7, 7},
    {15, 10, 10, 7, 5, 5, 5, 4, 4, 4, 6, 8, 12, 12},
    {12, 6, 4, 2, 0, -2, -3, -3, -2, 0, 4, 11, 15, 15},
    {27, 21, 18, 15, 12, 8, 6, 5, 5, 6, 12, 18, 23, 25},
}};

double BandLoudnessLevel(int band, double level) {
    if (band < 1 || band > kBandCount) return level;
    const auto& row = EqualLoudnessTable[std::size_t(band)];
    if (level <= 10) return 0;
    if (level >= 130) return level - row[13];
    // The clamp keeps c and c + 1 within columns 1 to 13. For band 5 at 65 dB, c is 6, the
    // corrections 18 and 14 interpolate to 16, and the result is 49.
    const int c = std::clamp(int(truncToInt(double(truncToInt(level)) / 10)), 1, 12);
    return level - LinearInterpolate(c, row[std::size_t(c)], c + 1, row[std::size_t(c) + 1], level / 10);
}

namespace {

// A, B and C: the weighting formulas at the exact third-octave frequencies
// 1000 x 10^(k/10), 0 dB at 1 kHz, rounded to 0.1 dB (the tabulated values
// of the standards). D and CCIR-468 as this program has always drawn them.
const std::array<double, kBandCount + 1> kWeightA = {
    0,    -50.5, -44.7, -39.4, -34.6, -30.2, -26.2, -22.5, -19.1, -16.1, -13.4, -10.9, -8.6, -6.6, -4.8, -3.2,
    -1.9, -0.8,  0.0,   0.6,   1.0,   1.2,   1.3,   1.2,   1.0,   0.5,   -0.1,  -1.1,  -2.5, -4.3, -6.6};
const std::array<double, kBandCount + 1> kWeightB = {
    0,    -24.2, -20.4, -17.1, -14.2, -11.6, -9.3, -7.4, -5.6, -4.2, -3.0, -2.0, -1.3, -0.8, -0.5, -0.3,
    -0.1, 0.0,   0.0,   0.0,   0.0,   -0.1,  -0.2, -0.4, -0.7, -1.2, -1.9, -2.9, -4.3, -6.1, -8.4};
const std::array<double, kBandCount + 1> kWeightC = {
    0,   -6.2, -4.4, -3.0, -2.0, -1.3, -0.8, -0.5, -0.3, -0.2, -0.1, 0.0,  0.0,  0.0,  0.0, 0.0,
    0.0, 0.0,  0.0,  0.0,  -0.1, -0.2, -0.3, -0.5, -0.8, -1.3, -2.0, -3.0, -4.4, -6.2, -8.5};
const std::array<double, kBandCount + 1> kWeightD = {
    0,   -20.5, -18.5, -16.5, -14.5, -12.5, -11.0, -9.0, -7.5, -6.0, -4.5, -3.0, -2.0, -1.0, -0.5, 0.0,
    0.0, 0.0,   0.0,   2.0,   5.5,   8.0,   10.0,  11.0, 11.0, 10.0, 8.5,  6.0,  3.0,  0.0,  -4.0};
const std::array<double, kBandCount + 1> kWeightCcir = {
    0,    -32.1, -31.0, -29.9, -28.3, -26.4, -23.9, -22.0, -19.8, -18.3, -16.2, -13.8, -12.3, -10.4, -7.8, -6.3,
    -4.4, -1.9,  0.0,   1.4,   3.4,   5.6,   7.1,   9.0,   10.5,  11.7,  12.2,  11.4,  8.1,   0.0,   -11.7};

}  // namespace

const std::array<double, kBandCount + 1>& BandWeights(Weighting w) {
    switch (w) {
    case Weighting::A: return kWeightA;
    case Weighting::B: return kWeightB;
    case Weighting::C: return kWeightC;
    case Weighting::D: return kWeightD;
    default: return kWeightCcir;
    }
}

double WeightedLevel(Weighting w, int band, double level) {
    if (band < 1 || band > kBandCount) return level;
    // The weights are added in dB: 80 dB in band 9, 125 Hz, becomes 63.9 with A weighting.
    return level + BandWeights(w)[std::size_t(band)];
}
double WeightingA(int band, double level) { return WeightedLevel(Weighting::A, band, level); }
double WeightingB(int band, double level) { return WeightedLevel(Weighting::B, band, level); }
double WeightingC(int band, double level) { return WeightedLevel(Weighting::C, band, level); }
double WeightingD(int band, double level) { return WeightedLevel(Weighting::D, band, level); }
double WeightingCCIR(int band, double level) { return WeightedLevel(Weighting::Ccir468, band, level); }

// ---- air absorption ------------------------------------------------------------------------

double PositivePower(double base, double exponent) { return std::exp(exponent * std::log(base)); }

Shade absorptionFrequencyShade(double hz) { return shadeOf(kAbsorptionFrequencyRange, hz); }
Shade absorptionDistanceShade(double metres) { return shadeOf(kAbsorptionDistanceRange, metres); }

double airAbsorptionPerMetre(double celsius, double humidity, double pascal, double hz) {
    constexpr double pr = 101325;
    constexpr double t0 = 293.15;
    const double t = celsius + 273.15;
    const double pRel = pascal / pr;
    const double c = 4.6151 - 6.8346 * PositivePower(273.15 / t, 1.261);
    // The water vapour content of the air, from the relative humidity in percent and the
    // saturation pressure 10^c. A pressure of 0 would divide by zero here.
    const double h = humidity * std::pow(10.0, c) / pRel;
    // The relaxation frequencies of oxygen and, below, nitrogen. Both move with humidity and
    // pressure, which is why damp and dry air absorb differently at the same frequency.
    const double frO = pRel * (24 + 40400 * h * (0.02 + h) / (0.391 + h));
    const double frN =
        pRel * PositivePower(t / t0, -0.5) * (9 + 280 * h * std::exp(-4.17 * (PositivePower(t / t0, -1.0 / 3) - 1)));
    const double f2 = hz * hz;
    // The three terms are the classical absorption and the parts of oxygen and nitrogen; 8.686
    // converts nepers to dB.
    return 8.686 * f2 *
           (1.84e-11 / pRel * PositivePower(t / t0, 0.5) +
            PositivePower(t / t0, -2.5) * (0.01275 * std::exp(-2239.1 / t) / (frO + f2 / frO) +
                                           0.1068 * std::exp(-3352 / t) / (frN + f2 / frN)));
}

std::optional<double> noiseBandAbsorption(double toneDb) {
    const double base = 1 + 0.00533 * (1 - 0.2303 * toneDb);
    // The base falls as the tone's absorption grows and reaches 0 at about 819 dB, beyond which
    // the power has no real value.
    if (!(base > 0)) return std::nullopt;
    return toneDb * PositivePower(base, 1.6);
}

// ---- graph scales ------------------------------------------------------------------------------

int bandGraphTop(double totalLevel) {
    // The top lies about 30 dB above the level rounded to tens: 97 dB gives 130.
    return int(10 * std::clamp<std::int64_t>(roundHalfEven(totalLevel / 10), -10000, 10000) + 30);
}

int excursionGraphTop(double curveMaxMm, double xmaxMm) {
    // Leaves a tenth of room above the larger value: a curve up to 6 mm with an Xmax of 9 mm wants
    // 9.9 and gets a top of 10. Above 40 the scale stays at 50.
    const double wanted = 1.1 * std::max(curveMaxMm, xmaxMm);
    if (!(wanted > 0)) return 50;
    for (int top : {5, 8, 10, 14, 18, 24, 30, 40})
        if (wanted <= top) return top;
    return 50;
}

int gridStep(int span) {
    if (span < 10) return 1;
    if (span < 20) return 2;
    if (span <= 30) return 3;
    return 5;
}

bool frequencyGridLine(int f) {
    if (f >= 10 && f <= 100) return f % 10 == 0;
    if (f >= 101 && f <= 1000) return f % 100 == 0;
    if (f >= 1001 && f <= 10000) return f % 1000 == 0;
    // In the last range the lines stand at 12000, 15000 and 18000; 20000 is no multiple of 3000
    // and gets none.
    if (f >= 10001 && f <= 20000) return f % 3000 == 0;
    return false;
}

std::string frequencyLabelText(int f) {
    std::string text = std::to_string(f);
    // Padding is done before the zeros are replaced, so 1000 becomes "1k" with two characters
    // while 50 becomes " 50" with three.
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    const std::size_t zeros = text.rfind("000");
    if (zeros != std::string::npos && text.find("000") != std::string::npos) text.replace(zeros, 3, "k");
    return text;
}

bool frequencyLabelled(int f, int fmin, int fmax) {
    const double lg = std::log10(double(f));
    // The limit loosens as the axis gets shorter. For 10 to 1000 Hz it is 1.015, above any
    // fraction, so each line is labelled; for 20 to 20000 Hz it is 0.707. fmax must exceed fmin by
    // more than 1, or the logarithm is no usable divisor.
    return lg - std::floor(lg) <= 7 / std::log(double(fmax - fmin));
}

}  // namespace maxspl
