/*
 * Turns the band-pass inputs into parts, recognises which order a set of parts makes, and supplies
 * the texts and edit colours that go with both. A design runs from bandPassInputsValid through
 * bandPassPartsFor to the part values. The way back starts from parts that may have been retyped:
 * recognizeBandPassOrder maps them to an order code, and the slope, quality, order text and part
 * colours are chosen by that code. Nothing is remembered between calls, so the caller must pass an
 * order code that belongs to the same design.
 */
#include "crossover/bandpass_design.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "crossover/section_ranges.h"

namespace crossover {

using platform::Color;
namespace colors = platform::colors;

namespace {
// The smallest value that counts as entered. A part of -1 is therefore not present, but it is not
// zero either, and the order recognition relies on that difference.
constexpr double kTiny = 1e-11;
bool present(double x) { return x > kTiny; }
bool inBand(double f) { return f >= 10 && f <= 20000; }
}  // namespace

const std::array<BandPassCharacteristic, kBandPassCharacteristicCount>& BandPassCharacteristics() {
    static const std::array<BandPassCharacteristic, kBandPassCharacteristicCount> list{{
        {"2. O. Butterworth", "2nd o. Butterworth", 2},
        {"4. O. Linkwitz", "4th o. Linkwitz", 4},
        {"4. O. Bessel", "4th o. Bessel", 4},
        {"4. O. Butterworth", "4th o. Butterworth", 4},
        {"6. O. Bessel", "6th o. Bessel", 6},
        {"6. O. Butterworth", "6th o. Butterworth", 6},
        {"6. O. Phase-linear", "6th o. phase linear", 6},
    }};
    return list;
}

// A NaN fails these comparisons. Equal cut frequencies are refused too, since the pass band would
// have no width.
bool bandPassInputsValid(double z, double fu, double fo, double le) {
    return z > kTiny && withinRule(kImpedanceRange, z) && inBand(fu) && inBand(fo) && fu < fo && le >= 0 &&
           le < kLeLimit;
}

// The factors 1000 and 1e6 turn henry into mH and farad into µF. The high-pass coefficients are
// the reciprocals of their low-pass counterparts: C1 of L1, L2 of C2, C3 of L3. A coefficient
// changed on one side must be changed on the other, or the two flanks no longer share one
// characteristic.
BandPassParts bandPassPartsFor(int item, double z, double fu, double fo, double le) {
    BandPassParts p;
    if (!bandPassInputsValid(z, fu, fo, le)) return p;
    const double pi = std::numbers::pi;
    const double s2 = std::numbers::sqrt2;
    switch (item) {
    case -1:
    case 0:
        // With Z 8, fu 1000 and fo 5000, L1 is 8000 / 31416 = 0.255 mH and C1 is 1e6 / 50265 =
        // 19.9 µF.
        p.L1 = 1000 * z / (2 * pi * fo);
        p.C1 = 1e6 / (2 * pi * fu * z);
        break;
    case 1:
        p.L1 = 1000 * z / (2 * pi * 0.7775 * fo);
        p.C2 = 1e6 / (2 * pi * 3.11 * fo * z);
        // Written over 4 pi here and over pi below; over 2 pi the coefficients are 777500 and
        // 3110, which match the 0.7775 and 3.11 of the low-pass side.
        p.C1 = 1555000 / (4 * pi * fu * z);
        p.L2 = 1555 * z / (pi * fu);
        break;
    case 2:
        p.L1 = 1361.7 * z / (2 * pi * fo);
        p.C2 = 453900 / (2 * pi * fo * z);
        p.C1 = 1e6 / (2 * pi * 1.3617 * fu * z);
        p.L2 = 1000 * z / (2 * pi * 0.4539 * fu);
        break;
    case 3:
        // With Z 8, fu 1000 and fo 5000 this gives L1 0.360 mH, C2 2.81 µF, C1 14.1 µF and L2 1.80
        // mH.
        p.L1 = s2 * 1000 * z / (2 * pi * fo);
        p.C2 = 1e6 / (s2 * 2 * pi * fo * z);
        p.C1 = 1e6 / (s2 * 2 * pi * fu * z);
        p.L2 = s2 * 1000 * z / (2 * pi * fu);
        break;
    case 4:
        p.L1 = 1000 * 1.4753 * z / (2 * pi * fo);
        p.C2 = 850236 / (2 * pi * z * fo);
        p.L3 = (1000 / 3.388) * z / (2 * pi * fo);
        p.C1 = 677830 / (2 * pi * z * fu);
        p.L2 = 1000 * 1.17614 * z / (2 * pi * fu);
        p.C3 = 3388000 / (2 * pi * fu * z);
        break;
    case 5:
        p.L1 = 1500 * z / (2 * pi * fo);
        p.C2 = 1333333 / (2 * pi * fo * z);
        p.L3 = 500 * z / (2 * pi * fo);
        p.C1 = 1e6 / (3 * pi * z * fu);
        p.L2 = 1000 * z / (2 * pi * 1.3333 * fu);
        p.C3 = 1e6 / (pi * fu * z);
        break;
    case 6:
        p.L1 = 1501.8 * z / (2 * pi * fo);
        p.C2 = 932800 / (2 * pi * fo * z);
        p.L3 = 363.1 * z / (2 * pi * fo);
        p.C1 = 1e6 / (2 * pi * 1.5018 * z * fu);
        p.L2 = 1000 * z / (2 * pi * 0.9328 * fu);
        p.C3 = 1e6 / (2 * pi * 0.3631 * fu * z);
        break;
    default:
        break;
    }
    return p;
}

int recognizeBandPassOrder(const BandPassDesign& d, BandPassCircuit circuit) {
    const BandPassParts& p = d.parts;
    // A value beyond its range is no design: it would simulate to INF or NAN.
    if (!(withinRule(kImpedanceRange, d.Z) && d.Le < kLeLimit && withinRule(kFirstCoilRange, p.L1) &&
          withinRule(kFirstCapacitorRange, p.C1) && withinRule(kCoilRange, p.L2) && withinRule(kCapacitorRange, p.C2) &&
          withinRule(kCoilRange, p.L3) && withinRule(kCapacitorRange, p.C3) &&
          withinRule(kCoilResistanceRange, d.L1R) && withinRule(kCoilResistanceRange, d.L2R) &&
          withinRule(kCoilResistanceRange, d.L3R)))
        return 0;
    // L1 and C1 occur in every order, so both must be present; the resistances and Le may be 0.
    if (!(d.Z > kTiny && d.Le >= 0 && present(p.L1) && d.L1R >= 0 && present(p.C1) && d.L2R >= 0 && d.L3R >= 0))
        return 0;
    // The further stages must be filled in pairs. L2 without C2, or L3 and C3 without the second
    // stage, matches none of the three patterns and falls through to 0.
    if (IsZero(p.L2) && IsZero(p.C2) && IsZero(p.L3) && IsZero(p.C3)) return 2;
    if (present(p.L2) && present(p.C2) && IsZero(p.L3) && IsZero(p.C3)) return 40 + int(circuit);
    if (present(p.L2) && present(p.C2) && present(p.L3) && present(p.C3)) return 6;
    return 0;
}

std::string bandPassSlopeText(int order, bool english) {
    int db = 0;
    // Half of the order belongs to each flank, so a second-order band pass has two first-order
    // flanks of 6 dB.
    if (order == 2) db = 6;
    if (order >= 41 && order <= 43) db = 12;
    if (order == 6) db = 18;
    if (db == 0) return "";
    return "2 x " + std::to_string(db) + (english ? "dB/octave" : "dB/Oktave");
}

std::string bandPassInputReason(double z, double fu, double fo, double le, bool english) {
    // Tested first because both frequencies can lie within their own ranges and still be crossed,
    // as with 5000 and 1000; the field checks below would then find nothing to name.
    if (inBand(fu) && inBand(fo) && !(fu < fo))
        return english ? "the lower cut frequency must lie below the upper one"
                       : "die untere Frequenz muss unter der oberen liegen";
    const struct {
        const frame::RangeRule* rule;
        double value;
        const char* german;
        const char* english;
    } fields[] = {{&kImpedanceRange, z, "Impedanz Z", "impedance Z"},
                  {&kLowerCutRange, fu, "untere Frequenz", "lower cut frequency"},
                  {&kUpperCutRange, fo, "obere Frequenz", "upper cut frequency"}};
    for (const auto& f : fields)
        if (!f.rule->contains(f.value)) return std::string(english ? f.english : f.german) + ": " + f.rule->text(english);
    if (!(le >= 0 && le < kLeLimit))
        return std::string("Le: ") + (english ? "valid from 0 below " : "gültig ab 0 unter ") + std::to_string(int(kLeLimit)) +
               " µH";
    return "";
}

std::string bandPassQualityText(const BandPassDesign& d, int order, bool optionsTicked, bool english) {
    const BandPassParts& p = d.parts;
    auto number = [english](double x) {
        const std::string t = formatFixed(x, 3);
        return english ? t : PointToComma(t);
    };
    if (order == 2) {
        if (optionsTicked) return "-";
        // L1 * 1000 / C1 is L/C in ohm squared. 0.2546 mH and 19.89 µF give sqrt(12.8) = 3.58 ohm,
        // and divided by 8 ohm a quality of 0.447.
        const std::string q = number(std::sqrt(p.L1 * 1000 / p.C1) / d.Z);
        return english ? "2x Q= 0.707; Q total res. circuit " + q : "2x Q= 0,707; Gesamt-Schwingkreis-Güte " + q;
    }
    if (order >= 41 && order <= 43) {
        // Z * sqrt(C / L) for one flank: 8 ohm, 2.813 µF and 0.3601 mH give sqrt(0.5) = 0.707. The
        // divisors are above zero because the order code requires L1 and L2 to be present.
        const std::string qlp = number(std::sqrt(d.Z * d.Z * p.C2 / (p.L1 * 1000)));
        const std::string qhp = number(std::sqrt(d.Z * d.Z * p.C1 / (p.L2 * 1000)));
        return english ? "low pass Q= " + qlp + "; high pass Q= " + qhp
                       : "Tiefpass-Q= " + qlp + "; Hochpass-Q= " + qhp;
    }
    if (order == 6) return "-";
    return " ? ";
}

BandPassInputColours bandPassInputColours(double z, double fu, double fo, double le) {
    BandPassInputColours c{colors::Window, colors::Window, colors::Window, colors::Window};
    c.le = kLeRange.colour(le);
    c.z = kImpedanceRange.colour(z);
    c.fu = kLowerCutRange.colour(fu);
    c.fo = kUpperCutRange.colour(fo);
    // Comes after the single rules, because a crossed pair can pass both of them and must still
    // turn red.
    if (inBand(fu) && inBand(fo) && fu > fo) {
        c.fu = colors::Red;
        c.fo = colors::Red;
    }
    return c;
}

Color bandPassLeColour(double le) {
    if (le < 0 || le >= kLeLimit) return colors::Red;
    // The order recognition only doubts what the input colour refuses.
    return le < kLeRange.valid.hi ? colors::Window : colors::Yellow;
}

BandPassPartColours bandPassPartColours(const BandPassDesign& d, int order, const BandPassPartColours& current) {
    BandPassPartColours c = current;
    const BandPassParts& p = d.parts;
    // The first stage is coloured whatever the order, since L1 and C1 belong to each of them.
    c[0] = kFirstCapacitorRange.colour(p.C1);
    c[1] = kFirstCoilRange.colour(p.L1);
    c[2] = kCoilResistanceRange.colour(d.L1R);
    const bool fourth = order >= 41 && order <= 43;
    // The second and third stage: red below 0 whatever the order, the rest only for their order.
    auto stage = [&](std::size_t k, double cap, double l, double r, bool used) {
        const std::pair<const frame::RangeRule*, double> parts[3] = {
            {&kCapacitorRange, cap}, {&kCoilRange, l}, {&kCoilResistanceRange, r}};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& [rule, v] = parts[i];
            if (used) c[k + i] = v > usualTop(*rule) ? colors::Yellow : colors::Window;
            // Tested after the yellow case, so a value beyond its range ends up red even when it
            // also exceeds the usual top.
            if (!rule->contains(v)) c[k + i] = colors::Red;
        }
    };
    stage(3, p.C2, p.L2, d.L2R, fourth);
    stage(6, p.C3, p.L3, d.L3R, order == 6);
    return c;
}

std::string bandPassOrderText(int order, bool english) {
    switch (order) {
    case 2: return english ? " 2nd order" : " 2. Ordnung";
    case 41: return english ? " 4th order (SC)" : " 4. Ordnung (SK)";
    case 42: return english ? " 4th order (LPHP)" : " 4. Ordnung (TPHP)";
    case 43: return english ? " 4th order (HPLP)" : " 4. Ordnung (HPTP)";
    case 6: return english ? " 6th order" : " 6. Ordnung";
    default: return "";
    }
}

}  // namespace crossover
