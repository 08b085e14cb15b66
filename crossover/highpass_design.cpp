/*
 * Calculates the parts of passive high-pass sections of first to fourth order from impedance and
 * frequency, and works back from given parts to their order. A part of zero counts as absent, and
 * C1, L1, C2 and L2 must be filled in this sequence without a gap for an order to be found. The
 * order recognised from a design is passed by the caller into the slope text and the part colours,
 * which don't determine it themselves. A small table translates between list rows and stored
 * alignment codes. The functions keep no state, so results depend on the arguments alone.
 */
#include "crossover/highpass_design.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "crossover/section_ranges.h"

namespace crossover {

using platform::Color;
namespace colors = platform::colors;

namespace {
constexpr double kTiny = 1e-11;
bool present(double x) { return x > kTiny; }
}  // namespace

// High-pass and low-pass share one list, so a row number in highPassPartsFor must follow the
// sequence of that list.
const std::array<LowPassCharacteristic, kHighPassCharacteristicCount>& HighPassCharacteristics() {
    return LowPassCharacteristics();
}

// Both z and f must be above zero, as they are divisors and are not checked here. Row 0 with 8 ohm
// and 1000 Hz gives C1 = 1e6 / (2·π·1000·8) = 19.89 µF and no other part.
HighPassParts highPassPartsFor(int row, double z, double f) {
    const double pi = std::numbers::pi;
    const double sqrt2 = std::numbers::sqrt2;
    // Capacitors k/(m·π·f·Z) (µF) and coils k·Z/(m·π·f) (mH); rows 6, 7 and 16..18 divide by f alone.
    auto byPi = [&](double kc1, double mc1, double kl1, double ml1, double kc2, double mc2, double kl2, double ml2) {
        HighPassParts p;
        p.C1 = kc1 / (mc1 * pi * f * z);
        // A divisor of 0 marks a part the row doesn't have and avoids the division. C1 needs no
        // such test because each row has one.
        p.L1 = ml1 > 0 ? kl1 * z / (ml1 * pi * f) : 0;
        p.C2 = mc2 > 0 ? kc2 / (mc2 * pi * f * z) : 0;
        p.L2 = ml2 > 0 ? kl2 * z / (ml2 * pi * f) : 0;
        return p;
    };
    auto byF = [&](double c1, double l1, double c2, double l2) {
        // Row 6 with 8 ohm and 1000 Hz gives C1 = 159200 / 8000 = 19.9 µF and L1 = 159.2 · 8 /
        // 1000 = 1.274 mH.
        return HighPassParts{c1 / (z * f), l1 * z / f, c2 / (z * f), l2 * z / f};
    };
    switch (row) {
    case 0: return byPi(1e6, 2, 0, 0, 0, 0, 0, 0);
    case 1: return byPi(1e6, 4, 1000, 1, 0, 0, 0, 0);
    case 2: return byPi(1555000, 4, 1555, 1, 0, 0, 0, 0);
    case 3: return byPi(685617.1039844509, 2, 2058, 2, 0, 0, 0, 0);
    case 4: return byPi(735667.1525753158, 2, 2208.234, 2, 0, 0, 0, 0);
    case 5: return {1e6 / (sqrt2 * 2 * pi * z * f), sqrt2 * 1000 * z / (2 * pi * f), 0, 0};
    case 6: return byF(159200, 159.2, 0, 0);
    case 7: return byF(125290.4, 125.2904, 0, 0);
    case 8: return {677830 / (2 * pi * z * f), 1000 * 1.17614 * z / (2 * pi * f), 3388000 / (2 * pi * f * z), 0};
    case 9: return byPi(1e6, 3, 1000, 2.6666, 1e6, 1, 0, 0);
    case 10: return byPi(1e6, 3.0036, 1000, 1.8656, 1e6, 0.7262, 0, 0);
    case 11: return byPi(1e6, 3.772, 1000, 3.182, 1e6, 1.886, 1000, 0.7072);
    case 12: return byPi(1247000, 3.772, 1247, 3.182, 1247000, 1.886, 1247, 0.7072);
    case 13: return byPi(627528, 2, 963.104, 2, 1537640, 2, 4456, 2);
    case 14: return byPi(665807.208, 2, 1021.853344, 2, 1631436.04, 2, 4727.816, 2);
    case 15: return byPi(1e6, 3.0614, 1000, 3.1544, 1e6, 2.1648, 1000, 0.7654);
    case 16: return byF(110400, 107.3, 124600, 278.3);
    case 17: return byF(76700, 111.6, 149100, 325.1);
    case 18: return byF(74100, 107.9, 152400, 385.3);
    // An unknown row, such as -1, yields four zeros, which highPassOrderFromParts reads as order
    // 0.
    default: return {};
    }
}

int recognizeHighPassOrder(const HighPassDesign& d) {
    const HighPassParts& p = d.parts;
    // A value beyond its range is no design: it would simulate to INF or NAN.
    if (!(withinRule(kImpedanceRange, d.Z) && d.Le < kLeLimit && withinRule(kFirstCapacitorRange, p.C1) &&
          withinRule(kCoilRange, p.L1) && withinRule(kCapacitorRange, p.C2) && withinRule(kCoilRange, p.L2) &&
          withinRule(kHighPassCoilResistanceRange, d.L1R) && withinRule(kHighPassCoilResistanceRange, d.L2R)))
        return 0;
    // Le and the coil resistances may be zero, but Z and C1 may not.
    if (!(d.Z > kTiny && d.Le >= 0 && present(p.C1) && d.L1R >= 0 && d.L2R >= 0)) return 0;
    // A gap in the sequence, such as C2 without L1, or a negative part matches none of these lines
    // and ends as 0.
    if (IsZero(p.L1) && IsZero(p.C2) && IsZero(p.L2)) return 1;
    if (present(p.L1) && IsZero(p.C2) && IsZero(p.L2)) return 2;
    if (present(p.L1) && present(p.C2) && IsZero(p.L2)) return 3;
    if (present(p.L1) && present(p.C2) && present(p.L2)) return 4;
    return 0;
}

std::string highPassSlopeText(const HighPassDesign& d, int order, bool english) {
    const HighPassParts& p = d.parts;
    std::string text;
    const bool zOk = present(d.Z);
    if (zOk && present(p.C1) && IsZero(p.L1) && IsZero(p.C2) && IsZero(p.L2))
        text = english ? "6dB/octave, quality = 0.707" : "6dB/Oktave, Güte = 0,707";
    if (zOk && present(p.C1) && present(p.L1) && IsZero(p.C2) && IsZero(p.L2)) {
        // The factor 1000 reconciles µF with mH. Row 1 with 8 ohm and 1000 Hz has C1 = 9.947 and
        // L1 = 2.546, so the root of 64 · 9.947 / 2546 gives 0.500.
        const std::string q = formatFixed(std::sqrt(d.Z * d.Z * p.C1 / (p.L1 * 1000)), 3);
        text = english ? "12dB/octave, quality = " + q : "12dB/Oktave, Güte = " + PointToComma(q);
    }
    if (zOk && present(p.C1) && present(p.L1) && present(p.C2) && IsZero(p.L2))
        text = english ? "18dB/octave " : "18dB/Oktave ";
    if (zOk && present(p.C1) && present(p.L1) && present(p.C2) && present(p.L2))
        text = english ? "24dB/octave " : "24dB/Oktave ";
    // Comes last to override the text chosen from the parts: a complete set with a value out of
    // range has order 0 and shows the question mark.
    if (order < 1 || !zOk) text = english ? "? " : "?";
    return text;
}

std::array<Color, 6> highPassPartColours(const HighPassDesign& d, int order) {
    const HighPassParts& p = d.parts;
    // The sequence is C1, L1, C2, L2, L1R, L2R. The flag tells whether the recognised order
    // includes the part; the resistances pass false, since zero is valid for them.
    return {kFirstCapacitorRange.colour(p.C1),
            partColour(kCoilRange, p.L1, order > 1),
            partColour(kCapacitorRange, p.C2, order > 2),
            partColour(kCoilRange, p.L2, order > 3),
            partColour(kHighPassCoilResistanceRange, d.L1R, false),
            partColour(kHighPassCoilResistanceRange, d.L2R, false)};
}

namespace {
// Several rows can share a code, so the way back may change the row: order 2 with row 4 stores
// code 2, which restores row 3.
struct AlignmentCode {
    int order;
    int row;
    int code;
};
// The rows that store a code; the first row of a code is the one it restores.
constexpr AlignmentCode kAlignmentCodes[] = {
    {2, 5, 1},  {2, 3, 2},  {2, 4, 2},  {2, 1, 3},  {2, 2, 3},  {3, 9, 1},  {3, 8, 2},  {3, 10, 4},
    {4, 15, 1}, {4, 13, 2}, {4, 14, 2}, {4, 11, 3}, {4, 12, 3}, {4, 18, 4},
};
}  // namespace

int highPassAlignmentCode(int order, int row) {
    if (order == 1) return 1;
    for (const AlignmentCode& a : kAlignmentCodes)
        if (a.order == order && a.row == row) return a.code;
    // Rows without a code, such as 6 or 16, give 0, and so does a row paired with the wrong order.
    return 0;
}

int highPassRowForAlignment(int order, int code) {
    if (order == 1) return 0;
    for (const AlignmentCode& a : kAlignmentCodes)
        if (a.order == order && a.code == code) return a.row;
    // Here -1 means not found, because 0 is a valid row.
    return -1;
}

// Looks at the four parts alone, without the impedance, Le, resistance and range tests of
// recognizeHighPassOrder, so the two can differ for the same parts.
int highPassOrderFromParts(const HighPassParts& p) {
    if (present(p.C1) && IsZero(p.L1) && IsZero(p.C2) && IsZero(p.L2)) return 1;
    if (present(p.C1) && present(p.L1) && IsZero(p.C2) && IsZero(p.L2)) return 2;
    if (present(p.C1) && present(p.L1) && present(p.C2) && IsZero(p.L2)) return 3;
    if (present(p.C1) && present(p.L1) && present(p.C2) && present(p.L2)) return 4;
    return 0;
}

}  // namespace crossover
