/*
 * Turns a characteristic, an impedance and a cut frequency into ladder parts, and judges parts
 * that may have been typed by hand. The two directions are independent: lowPassPartsFor computes
 * from a row, while recognizeLowPassOrder looks only at the values and finds the order that the
 * slope text, the part colours and the simulation take as input. The row number ties the list, the
 * part formulas and the alignment codes together, so a row must mean the same in all three.
 */
#include "crossover/lowpass_design.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "crossover/section_ranges.h"

namespace crossover {

using platform::Color;
namespace colors = platform::colors;

namespace {
// Parts up to this value count as absent; C1 and C2, which the simulation divides by, must lie
// above it.
constexpr double kTiny = 1e-11;
}

const std::array<LowPassCharacteristic, kLowPassCharacteristicCount>& LowPassCharacteristics() {
    // The index is the row that the switch in lowPassPartsFor, kAlignmentCodes and
    // kLowPassDefaultRow refer to, so an item inserted in the middle would shift their meaning.
    static const std::array<LowPassCharacteristic, kLowPassCharacteristicCount> list{{
        {"1. O. Butterworth Q=0,71", "1st o. Butterworth Q=0.71", 1},
        {"2. O. Linkwitz Q=0,5", "2nd o. Linkwitz Q=0.5", 2},
        {"2. O. Linkwitz Q=0,5 (-3dB)", "2nd o. Linkwitz Q=0.5 (-3dB)", 2},
        {"2. O. Bessel Q=0,58", "2nd o. Bessel Q=0.58", 2},
        {"2. O. Bessel Q=0,58 (-3dB)", "2nd o. Bessel Q=0.58 (-3dB)", 2},
        {"2. O. Butterworth Q=0,71", "2nd o. Butterworth Q=0.71", 2},
        {"2. O. Tschebychew Q=1", "2nd o. Chebychev Q=1", 2},
        {"2. O. Tschebychew Q=1 (-3dB)", "2nd o. Chebychev Q=1 (-3dB)", 2},
        {"3. O. Bessel", "3rd o. Bessel", 3},
        {"3. O. Butterworth", "3rd o. Butterworth", 3},
        {"3. O. phase linear", "3rd o. phase linear", 3},
        {"4. O. Linkwitz", "4th o. Linkwitz", 4},
        {"4. O. Linkwitz (-3dB)", "4th o. Linkwitz (-3dB)", 4},
        {"4. O. Bessel", "4th o. Bessel", 4},
        {"4. O. Bessel (-3dB)", "4th o. Bessel (-3dB)", 4},
        {"4. O. Butterworth", "4th o. Butterworth", 4},
        {"4. O. Legendre", "4th o. Legendre", 4},
        {"4. O. Gauss", "4th o. Gauss", 4},
        {"4. O. Phase-linear", "4th o. phase linear", 4},
    }};
    return list;
}

// Both z and f are divisors and must be above zero; the window tests them before it calls. Row 5
// with 8 ohm and 2000 Hz has w = 12566, so L1 = 1.4142 * 8000 / 12566 = 0.900 mH and C1 = 1e6 /
// (1.4142 * 12566 * 8) = 7.03 µF.
LowPassParts lowPassPartsFor(int row, double z, double f) {
    const double pi = std::numbers::pi;
    const double w = 2 * pi * f;
    const double sqrt2 = std::numbers::sqrt2;
    // Coils k·Z/ω (mH) and capacitors k/(ω·Z) (µF); rows 6, 7, 16 and 17 take f instead of ω.
    auto byW = [&](double l1, double c1, double l2, double c2) {
        return LowPassParts{l1 * z / w, c1 / (w * z), l2 * z / w, c2 / (w * z)};
    };
    auto byF = [&](double l1, double c1, double l2, double c2) {
        return LowPassParts{l1 * z / f, c1 / (z * f), l2 * z / f, c2 / (z * f)};
    };
    switch (row) {
    case 0: return byW(1000, 0, 0, 0);
    case 1: return {1000 * z / (pi * f), 1e6 / (4 * pi * f * z), 0, 0};
    // The capacitor's constant is four times the coil's, as in row 1, which keeps the quality at
    // 0.5 while the frequency shifts.
    case 2: return {1000 * z / (4.885176576332128 * f), 1e6 / (19.540706305328514 * f * z), 0, 0};
    case 3: return byW(1458.5400425230333, 485908.6491739553, 0, 0);
    case 4: return byW(1363.7349397590361, 454324.5869776482, 0, 0);
    case 5: return {sqrt2 * 1000 * z / w, 1e6 / (sqrt2 * w * z), 0, 0};
    // Coefficients for byF are smaller by 2 * pi: 159.2 over f equals about 1000 over w, so the
    // two helpers must not be exchanged without rescaling.
    case 6: return byF(1000 * 0.1592, 159200, 0, 0);
    case 7: return byF(1265 * 0.1592, 201388, 0, 0);
    case 8: return byW(1000 * 1.4753, 850236, 295.15938606847698, 0);
    case 9: return byW(1500, 1333333, 500, 0);
    case 10: return byW(1501.8, 932800, 363.1, 0);
    case 11: return byW(1886, 1591000, 943, 353600);
    case 12: return byW(0.8 * 1886, 1272800, 0.8 * 943, 282880);
    case 13: return byW(1593.555, 1038300, 650.35, 224420);
    case 14: return byW(1502.722365, 979116.9, 613.28005, 211628.06);
    case 15: return byW(1530.7, 1577200, 1082.4, 382700);
    case 16: return byF(229.4, 236500, 203.4, 91000);
    case 17: return byF(325.3, 223500, 167.4, 76800);
    case 18: return byW(1521.1, 1044400, 739.5, 292500);
    default: return {};
    }
}

int recognizeLowPassOrder(const LowPassDesign& d) {
    const LowPassParts& p = d.parts;
    // A value beyond its range is no design: it would simulate to INF or NAN.
    if (!(withinRule(kImpedanceRange, d.Z) && d.Le < kLeLimit && withinRule(kFirstCoilRange, p.L1) &&
          withinRule(kCapacitorRange, p.C1) && withinRule(kCoilRange, p.L2) && withinRule(kCapacitorRange, p.C2) &&
          withinRule(kCoilResistanceRange, d.RL1) && d.RL2 <= kCoilResistanceRange.valid.hi))
        return 0;
    // Testing for the wanted state and negating it lets NaN end here too, since comparisons with
    // NaN are false.
    if (!(d.Z > kTiny && d.Le >= 0 && p.L1 > kTiny && d.RL1 >= 0)) return 0;
    int order = 0;
    // Above, RL2 was held only to its upper limit. Its lower one depends on the order: without L2
    // anything over -0.5 passes, with L2 it must be at least 0.
    if (IsZero(p.C1) && IsZero(p.L2) && IsZero(p.C2) && d.RL2 > -0.5) order = 1;
    if (p.C1 > kTiny && IsZero(p.L2) && IsZero(p.C2) && d.RL2 > -0.5) order = 2;
    if (p.C1 > kTiny && p.L2 > kTiny && d.RL2 >= 0 && IsZero(p.C2)) order = 3;
    if (p.C1 > kTiny && p.L2 > kTiny && d.RL2 >= 0 && p.C2 > kTiny) order = 4;
    return order;
}

// Weaker than the recognition: it has no upper limits and ignores parts the order does not use. It
// still keeps the simulation from dividing by an absent C1 or C2.
bool lowPassOrderValid(const LowPassDesign& d, int order) {
    const LowPassParts& p = d.parts;
    if (!(d.Z > kTiny && d.Le >= 0 && p.L1 > kTiny)) return false;
    switch (order) {
    case 1: return true;
    case 2: return p.C1 > kTiny;
    case 3: return p.C1 > kTiny && p.L2 > kTiny && d.RL2 >= 0;
    case 4: return d.RL1 >= 0 && p.C1 > kTiny && p.L2 > kTiny && p.C2 > kTiny && d.RL2 >= 0;
    default: return false;
    }
}

std::string lowPassSlopeText(const LowPassDesign& d, int order, bool english) {
    switch (order) {
    case 1: return english ? "6dB/octave, quality = 0.707" : "6dB/Oktave, Güte = 0,707";
    case 2: {
        // The 1000 reconciles µF with mH. With Z = 8, C1 = 7.03 and L1 = 0.9 this is the root of
        // 449.9 / 900, shown as 0.707. L1 must not be zero, which an order of 2 from the
        // recognition guarantees.
        const double q = std::sqrt(d.Z * d.Z * d.parts.C1 / (1000 * d.parts.L1));
        const std::string text = formatFixed(q, 3);
        return english ? "12dB/octave, quality = " + text : "12dB/Oktave, Güte = " + PointToComma(text);
    }
    case 3: return english ? "18dB/octave" : "18dB/Oktave";
    case 4: return english ? "24dB/octave" : "24dB/Oktave";
    default: return "?";
    }
}

Color impedanceColour(double z) { return kImpedanceRange.colour(z); }
Color cutFrequencyColour(double f) { return kCutFrequencyRange.colour(f); }
Color leColour(double le) { return kLeRange.colour(le); }

std::array<Color, 6> lowPassPartColours(const LowPassDesign& d, int order) {
    const LowPassParts& p = d.parts;
    std::array<Color, 6> c{};
    c[0] = kFirstCoilRange.colour(p.L1);
    c[1] = partColour(kCapacitorRange, p.C1, order > 1);
    c[2] = partColour(kCoilRange, p.L2, order > 2);
    c[3] = partColour(kCapacitorRange, p.C2, order > 3);
    c[4] = partColour(kCoilResistanceRange, d.RL1, false);
    c[5] = partColour(kCoilResistanceRange, d.RL2, false);
    // The resistance of a coil the order uses is never red.
    if (order > 0) c[4] = d.RL1 > usualTop(kCoilResistanceRange) ? colors::Yellow : colors::Window;
    if (order > 2) c[5] = d.RL2 > usualTop(kCoilResistanceRange) ? colors::Yellow : colors::Window;
    return c;
}

namespace {
// Searched in both directions, by row when settings are written and by code when they are read.
// Each (order, row) and each (order, code) pair may occur only once, or the first match hides the
// later one.
struct AlignmentCode {
    int order;
    int row;
    int code;
};
// Order 1 has the one code 1 whatever the row; it reads back as row 0.
constexpr AlignmentCode kAlignmentCodes[] = {
    {1, 0, 1},  {2, 5, 1},  {2, 3, 2},  {2, 1, 3},  {3, 9, 1}, {3, 8, 2},
    {3, 10, 4}, {4, 15, 1}, {4, 13, 2}, {4, 11, 3}, {4, 18, 4},
};
}  // namespace

int lowPassAlignmentCode(int order, int row) {
    if (order == 1) return 1;
    for (const AlignmentCode& a : kAlignmentCodes)
        if (a.order == order && a.row == row) return a.code;
    // Rows without a code, such as 4, end here, and so does a row whose order no longer fits the
    // parts, such as row 5 with third-order parts.
    return 0;
}

int lowPassRowForAlignment(int order, int code) {
    for (const AlignmentCode& a : kAlignmentCodes)
        if (a.order == order && a.code == code) return a.row;
    return -1;
}

// Neither ranges nor Z nor resistances count here, so a design that recognizeLowPassOrder refuses
// can still get an order.
int lowPassOrderFromParts(const LowPassParts& p) {
    if (p.L1 > kTiny && IsZero(p.C1) && IsZero(p.L2) && IsZero(p.C2)) return 1;
    if (p.L1 > kTiny && p.C1 > kTiny && IsZero(p.L2) && IsZero(p.C2)) return 2;
    if (p.L1 > kTiny && p.C1 > kTiny && p.L2 > kTiny && IsZero(p.C2)) return 3;
    if (p.L1 > kTiny && p.C1 > kTiny && p.L2 > kTiny && p.C2 > kTiny) return 4;
    return 0;
}

}  // namespace crossover
