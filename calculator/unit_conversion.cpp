/*
 * Converts a typed quantity into one text for each unit of its group: length, area, volume, mass
 * with force, and temperature. Each conversion parses and checks the input, brings it to a common
 * base such as inches, litres or °C, and formats all rows from there, taking the typed unit's row
 * as directly as it can so that it repeats the input. For bad input the function calls itself with
 * a valid sample and blanks the numbers, so that the labels keep their units; that sample must
 * pass the function's own checks, or the recursion would not end.
 */
#include "calculator/unit_conversion.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/number_text.h"
#include "frame/fields.h"

namespace calc {

const frame::RangeRule kQuantityRule{frame::aboveUpTo(0, 1e9)};
const frame::RangeRule kLengthRule{frame::between(0, 1e9)};
const frame::RangeRule kAddedInchesRule{frame::Range{0, 12, true, false}, {}, "in"};
const frame::RangeRule kGravityRule{frame::aboveUpTo(0, 1000), {}, "m/s²"};


// Callers pass a substitute that their own check rejects, so one comparison covers both a text
// that is no number and a value out of range.
double numberOr(const std::string& text, double substitute) {
    return IsNumberText(text) ? ParseNumber(text) : substitute;
}

namespace {

std::string eq(double value, int decimals, const char* unit) { return "=" + localFixed(value, decimals) + unit; }

/// The texts with their numbers unknown; each keeps its "=" and unit ("=? mm").
template <std::size_t N>
std::array<std::string, N> unknownTexts(std::array<std::string, N> texts) {
    for (std::string& t : texts) t = frame::withUnknownNumbers(t);
    return texts;
}

}  // namespace

// ---- length ---------------------------------------------------------------------

Fraction NearestFraction(int maxDen, double x) {
    // A limit outside 2 .. 144 falls back to 12; InchFractionText repeats this rule for its
    // smallest step, so the two must change together.
    if (maxDen < 2 || maxDen > 144) maxDen = 12;
    const double f = x - std::floor(x);
    // 1/1 doubles as the sign for no fractional part, which InchFractionText tests for.
    if (f <= kZero) return {1, 1, false};
    // Every n/d from an unbounded error: a small part finds 1/maxDen, not the bound's leftover.
    Fraction best{1, 1, false};
    double bestError = std::numeric_limits<double>::infinity();
    for (int d = 1; d <= maxDen; ++d)
        for (int n = 1; n <= d; ++n) {
            const double error = std::fabs(double(n) / d - f);
            // The strict comparison keeps the first hit, so 1/2 wins over 2/4 and the result is in
            // lowest terms. All denominators up to the limit compete: 2.3 with a limit of 8 finds
            // 2/7 (error 0.014), not 1/4 or 3/8.
            if (error < bestError) {
                bestError = error;
                best = {n, d, false};
            }
        }
    best.inexact = bestError > kZero;
    // The fraction never rounds up to the next whole inch.
    if (best.numerator == 1 && best.denominator == 1 && f < 0.99999999999) {
        // For 2.95 and a limit of 8, 1/1 is nearest (0.05 off, against 0.075 for 7/8) and is
        // replaced by 7/8.
        best.numerator = maxDen - 1;
        best.denominator = maxDen;
    }
    return best;
}

bool IsFractionText(const std::string& text) {
    if (text.size() < 3) return false;
    const auto slash = text.find('/');
    // Exactly one slash is allowed, and it needs something in front of it.
    if (slash == std::string::npos || slash == 0 || text.find('/', slash + 1) != std::string::npos) return false;
    return IsNumberText(text.substr(0, slash)) && IsNumberText(text.substr(slash + 1));
}

// Expects a text that IsFractionText accepts; without a slash the whole text would serve as both
// parts. A divisor of practically 0 yields 0 instead of a division.
double ParseFraction(const std::string& text) {
    const auto slash = text.find('/');
    const double divisor = ParseNumber(text.substr(slash + 1));
    if (std::fabs(divisor) < kZero) return 0;
    return ParseNumber(text.substr(0, slash)) / divisor;
}

std::string InchFractionText(double inches, int maxFraction) {
    const Fraction fr = NearestFraction(maxFraction, inches);
    // Adding kZero lets a sum that rounding left a hair below a whole number still print as that
    // number.
    const std::string whole = "=" + formatFixed(std::trunc(inches + kZero), 0) + "\"";
    // A whole number of inches, or a part below half the smallest fraction, is the whole inches alone.
    const int smallest = maxFraction < 2 || maxFraction > 144 ? 12 : maxFraction;
    // With a limit of 8 the part must reach 0.0625: 3.05 prints as =3" and 3.3 as =3" + ca.2/7".
    if ((fr.numerator == 1 && fr.denominator == 1) || inches - std::floor(inches) < 0.5 / smallest) return whole;
    return whole + " " + (fr.inexact ? "+ ca." : "+") + std::to_string(fr.numerator) + "/" +
           std::to_string(fr.denominator) + "\"";
}

namespace {

/// "=F ft I in" of a length in feet, the inches rounded; 11.5 inches and more count as the next foot.
std::string feetAndInches(double ft) {
    double feet = std::trunc(ft);
    double inches = (ft - feet) * 12;
    // Such a rest would print as 12in: 5.97 ft leaves 11.64 in and becomes 6ft 0in.
    if (inches >= 11.5) {
        inches = 0;
        feet += 1;
    }
    return "=" + formatFixed(feet, 0) + "ft " + formatFixed(inches, 0) + "in";
}

}  // namespace

LengthTexts ConvertLength(LengthUnit unit, const std::string& value, const std::string& second, int maxFraction) {
    LengthTexts out;
    const auto unknown = [&] {
        // The sample uses the same unit and limit, because the wording of some labels depends on
        // the input unit. An inch fraction needs "1/2" here, since "0" is no fraction and would be
        // rejected again.
        out.labels = unknownTexts(ConvertLength(unit, "1", unit == LengthUnit::InchFraction ? "1/2" : "0", maxFraction).labels);
        return out;
    };
    const double v = kLengthRule.contains(numberOr(value, -1)) ? numberOr(value, -1) : -1;
    const double w = numberOr(second, -1);
    double in = 0;
    if (unit == LengthUnit::InchFraction) {
        const double f = IsFractionText(second) ? ParseFraction(second) : -1;
        if (v < 0 || f < 0) return unknown();
        in = v + f;
    } else {
        // The second text has to be from 0 to below 12 for each of these units, although FootInch
        // alone adds it in.
        if (v < 0 || w < 0 || w >= 12) return unknown();
        switch (unit) {
        case LengthUnit::Mil: in = v / 1000; break;
        case LengthUnit::Mm: in = v / 25.4; break;
        case LengthUnit::Cm: in = v / 2.54; break;
        case LengthUnit::M: in = v * 100 / 2.54; break;
        case LengthUnit::Inch: in = v; break;
        // 5 ft 6 in is (0.5 + 5) * 12 = 66 in.
        case LengthUnit::FootInch: in = (w / 12 + v) * 12; break;
        case LengthUnit::InchFraction: break;
        }
    }
    // The base values as each input unit gives them.
    double mm = 25.4 * in, cm = 2.54 * in, m = cm / 100, ft = in / 12, mil = in * 1000;
    // For typed metric units, the metric values come straight from v; going through inches and
    // back could disturb the last digits.
    if (unit == LengthUnit::Mm) {
        mm = v;
        cm = v / 10;
        m = cm / 100;
    } else if (unit == LengthUnit::Cm) {
        mm = v * 10;
        cm = v;
        m = v / 100;
    } else if (unit == LengthUnit::M) {
        mm = v * 1000;
        cm = v * 100;
        m = v;
    } else if (unit == LengthUnit::FootInch) {
        ft = w / 12 + v;
    }
    // One text per row of the group, in the order of its radio buttons; the chosen row repeats the input.
    const bool metres = unit == LengthUnit::M;
    const bool metric = unit == LengthUnit::Mm || unit == LengthUnit::Cm || metres;
    std::string feet = eq(ft, 3, " ft");
    // substr drops the "=" of the inner text: 5.5 ft gets " (5ft 6in)" appended.
    if (ft >= 1) feet += " (" + feetAndInches(ft).substr(1) + ")";
    out.labels = {eq(mil, 0, " mil"), eq(mm, metres ? 0 : 1, " mm"), eq(cm, metres ? 0 : 2, " cm"), eq(m, 3, " m"),
                  eq(in, unit == LengthUnit::Mil ? 3 : 2, metric ? " in." : " in"), feet, InchFractionText(in, maxFraction)};
    return out;
}

// ---- area ---------------------------------------------------------------------------

std::array<std::string, kAreaUnits> ConvertArea(AreaUnit unit, const std::string& value) {
    std::array<std::string, kAreaUnits> out;
    const double v = numberOr(value, 0);
    // A text that is no number arrives as 0 and ends here together with 0 and negative values.
    if (v <= kZero) return unknownTexts(ConvertArea(unit, "1"));
    double mm2 = 0;
    switch (unit) {
    case AreaUnit::Mm2: mm2 = v; break;
    case AreaUnit::Cm2: mm2 = v * 100; break;
    case AreaUnit::M2: mm2 = v * 1e6; break;
    case AreaUnit::SqIn: mm2 = 645.16 * v; break;
    case AreaUnit::SqFt: mm2 = 645.16 * 144 * v; break;
    }
    // Inputs in square inches or feet skip the way through mm², so 2 sq.ft gives 288 sq.in and
    // divides back to 2.
    const double in2 = unit == AreaUnit::SqIn ? v : unit == AreaUnit::SqFt ? v * 144 : mm2 / 645.16;
    const bool large = unit == AreaUnit::M2 || unit == AreaUnit::SqFt;
    // One text per row of the group, in the order of its radio buttons; the chosen row repeats the input.
    out = {eq(mm2, large ? 0 : 1, " mm²"), eq(mm2 / 100, large ? 1 : 2, " cm²"), eq(mm2 / 1e6, 3, " m²"),
           eq(in2, large ? 1 : 2, unit == AreaUnit::SqFt ? " sq.in" : " sq.in."),
           eq(in2 / 144, unit == AreaUnit::M2 ? 2 : 3, " sq.ft")};
    return out;
}

// ---- volume ---------------------------------------------------------------------------

namespace {

// The US units by their definitions in cubic inches.
constexpr double kMm3PerIn3 = 16387.064;
constexpr double kIn3PerGill = 7.21875;
constexpr double kIn3PerDryPint = 33.6003125;
constexpr double kIn3PerLiquidPint = 28.875;
// Cubic inches to mm³ to litres: 7.21875 * 16387.064 / 1e6 is about 0.1183 l. 32 gills make a
// gallon of 231 cubic inches.
constexpr double kLitresPerGill = kIn3PerGill * kMm3PerIn3 / 1e6;
constexpr double kLitresPerDryPint = kIn3PerDryPint * kMm3PerIn3 / 1e6;

using V = VolumeUnit;
constexpr int kVolumeUnits = int(kVolumeRows);

const char* volumeUnitText(V q, V input) {
    const bool metricInput = input == V::Mm3 || input == V::Cm3 || input == V::L || input == V::M3;
    switch (q) {
    case V::Mm3: return " mm³";
    case V::Cm3: return " cm³ (=ml)";
    case V::L: return input == V::M3 ? " l (dm³)" : " l (=dm³)";
    case V::M3: return " m³";
    case V::CuIn: return metricInput ? " cu.in." : " cu.in";
    case V::CuFt: return input == V::DryPint || input == V::LiquidPint ? " cu.ft." : " cu.ft";
    case V::DryPint: return " US dry pint";
    case V::DryQuart: return " US dry quart";
    case V::Peck: return " US peck";
    case V::Gill: return " US li. gill";
    case V::LiquidPint: return " US li. pint";
    case V::LiquidQuart: return " US li. quart";
    case V::Gallon: return " US gallon";
    }
    return "";
}

}  // namespace

std::array<std::string, kVolumeRows> ConvertVolume(VolumeUnit unit, const std::string& value) {
    std::array<std::string, kVolumeRows> out;
    const double v = numberOr(value, 0);
    if (v <= kZero) return unknownTexts(ConvertVolume(unit, "1"));
    // An empty entry means not derived yet. The output loop reads the entries unchecked, so each
    // must be filled by then.
    std::array<std::optional<double>, kVolumeUnits> q;
    const auto at = [&q](V u) -> std::optional<double>& { return q[std::size_t(u)]; };
    at(unit) = v;
    // The values the input gives directly.
    switch (unit) {
    // Each case leaves Mm3, Cm3, L and CuIn set, counting the input itself. The chain below reads
    // L and CuIn without a test and does not supply any of the four, so a further input unit needs
    // a case that does the same.
    case V::Mm3: at(V::Cm3) = v / 1000, at(V::L) = v / 1e6, at(V::CuIn) = v / kMm3PerIn3; break;
    case V::Cm3: at(V::Mm3) = v * 1000, at(V::L) = v / 1000, at(V::CuIn) = v * 1000 / kMm3PerIn3; break;
    case V::L: at(V::Mm3) = v * 1e6, at(V::Cm3) = v * 1000, at(V::CuIn) = v * 1e6 / kMm3PerIn3; break;
    case V::M3:
        at(V::L) = v * 1000, at(V::Cm3) = v * 1e6, at(V::Mm3) = v * 1e9, at(V::CuIn) = v * 1e9 / kMm3PerIn3;
        break;
    case V::CuIn:
        at(V::Mm3) = kMm3PerIn3 * v, at(V::Cm3) = kMm3PerIn3 * v / 1000, at(V::L) = kMm3PerIn3 * v / 1e6,
        at(V::CuFt) = v / 1728;
        break;
    case V::CuFt:
        // The comma operator works from left to right: Cm3 reads the Mm3 just stored, and L reads
        // that Cm3, so the order must stay.
        at(V::CuIn) = v * 1728, at(V::Mm3) = kMm3PerIn3 * v * 1728, at(V::Cm3) = *at(V::Mm3) / 1000,
        at(V::L) = *at(V::Cm3) / 1000;
        break;
    case V::DryPint:
        at(V::CuIn) = kIn3PerDryPint * v, at(V::Mm3) = kMm3PerIn3 * *at(V::CuIn), at(V::Cm3) = *at(V::Mm3) / 1000,
        at(V::L) = *at(V::Cm3) / 1000, at(V::DryQuart) = v / 2;
        break;
    case V::LiquidPint:
        at(V::CuIn) = kIn3PerLiquidPint * v, at(V::Mm3) = kMm3PerIn3 * *at(V::CuIn),
        at(V::Cm3) = *at(V::Mm3) / 1000, at(V::L) = *at(V::Cm3) / 1000, at(V::LiquidQuart) = v / 2;
        break;
    case V::Gallon:
        // The liquid units follow by whole factors and keep the input's digits; only the metric
        // values and cubic inches need the litre factor.
        at(V::LiquidQuart) = 4 * v, at(V::LiquidPint) = 8 * v, at(V::Gill) = 32 * v,
        at(V::L) = kLitresPerGill * 32 * v, at(V::Cm3) = *at(V::L) * 1000, at(V::Mm3) = *at(V::Cm3) * 1000,
        at(V::CuIn) = *at(V::Mm3) / kMm3PerIn3;
        break;
    default: break;
    }
    // Every other value by the chain.
    const auto fill = [&at](V u, double x) {
        // Values already set win, so the input and what was derived directly from it are not
        // overwritten.
        if (!at(u)) at(u) = x;
    };
    const double l = *at(V::L);
    fill(V::M3, l / 1000);
    fill(V::CuFt, *at(V::CuIn) / 1728);
    // The order matters, as steps read earlier results: dry pint, quart, peck, then gill, pint,
    // quart, gallon. 32 gills give 8 pints, 4 quarts and 1 gallon.
    fill(V::DryPint, l / kLitresPerDryPint);
    fill(V::DryQuart, *at(V::DryPint) / 2);
    fill(V::Peck, *at(V::DryQuart) / 8);
    fill(V::Gill, l / kLitresPerGill);
    fill(V::LiquidPint, *at(V::Gill) / 4);
    fill(V::LiquidQuart, *at(V::LiquidPint) / 2);
    fill(V::Gallon, *at(V::LiquidQuart) / 4);
    // One text per row, in the order of the units; the input's row repeats the input.
    static constexpr int decimals[kVolumeUnits] = {0, 1, 3, 3, 2, 3, 2, 3, 3, 2, 2, 3, 3};
    // For an input in mm³ each row but the first gets 3 decimals, since the other units are larger
    // and their numbers small.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = eq(*q[i], unit == V::Mm3 && i > 0 ? 3 : decimals[i], volumeUnitText(V(i), unit));
    return out;
}

// ---- mass ---------------------------------------------------------------------------

std::array<std::string, kMassUnits> ConvertMass(MassUnit unit, const std::string& value, const std::string& gravity) {
    using M = MassUnit;
    const double v = numberOr(value, -1);
    // Gravity is needed even when a mass is typed, because the rows in N, daN and kN depend on it;
    // a bad one makes the whole table unknown.
    const double G = kGravityRule.contains(numberOr(gravity, -1)) ? numberOr(gravity, -1) : -1;
    if (v <= kZero || G <= kZero) return unknownTexts(ConvertMass(unit, "1", "9.81"));
    double g = 0, kg = 0, N = 0;
    const bool force = unit == M::N || unit == M::DaN || unit == M::KN;
    if (force) {
        // daN is the case left over, at 10 N each. 98.1 N at 9.81 m/s² gives 10 kg.
        N = unit == M::N ? v : unit == M::KN ? 1000 * v : 10 * v;
        kg = N / G;
        g = kg * 1000;
    } else {
        switch (unit) {
        case M::G: g = v; break;
        case M::Kg: g = 1000 * v; break;
        case M::Oz: g = 28.35 * v; break;
        case M::Lb: g = 453.6 * v; break;
        case M::Grain: g = 0.06479895 * v; break;
        case M::Dram: g = 1.77185 * v; break;
        // Stone takes the default, as the force units do not reach this switch.
        default: g = 6350.3 * v; break;
        }
        kg = g / 1000;
        N = kg * G;
    }
    const double kN = N / 1000, daN = N / 10, stone = g / 6350.3, dram = g / 1.77185, grain = g / 0.06479895;
    double oz = 0, lb = 0;
    // 16 * 28.35 is 453.6, so the two factors agree with 16 ounces to the pound. A typed ounce or
    // pound value is copied and the other follows from it: 8 oz give 0.5 lb.
    if (unit == M::G || unit == M::Kg) {
        oz = g / 28.35;
        lb = g / 453.6;
    } else if (unit == M::Oz) {
        oz = v;
        lb = oz / 16;
    } else if (unit == M::Lb) {
        lb = v;
        oz = lb * 16;
    } else {
        lb = g / 453.6;
        oz = lb * 16;
    }
    const bool grams = unit == M::G || unit == M::Kg;
    const bool small = unit == M::Grain || unit == M::Dram || unit == M::Stone;
    // One text per row of the group, in the order of its radio buttons; the chosen row repeats the input.
    const double values[] = {g, kg, oz, lb, N, daN, kN, grain, dram, stone};
    // The entries run parallel to values and units, so a new row has to go into all three arrays
    // at the same place.
    const int decimals[] = {small ? 0 : 1, 3, grams ? 2 : 3, 3, force ? 2 : 1, 2, grams ? 3 : 2, 0, 2, 3};
    const char* const units[] = {" g", " kg", " oz av.", " lb av.", " N", " daN", " kN", " gr", " dr", " Stone"};
    std::array<std::string, kMassUnits> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = eq(values[i], decimals[i], units[i]);
    return out;
}

// ---- temperature ---------------------------------------------------------------------------

const frame::RangeRule& temperatureRule(TemperatureScale scale) {
    using frame::Range;
    // Indexed by the scale, so the rows must keep the enum's order. The limits are the Celsius
    // ones converted. Delisle falls as the temperature rises, so its ends swap: absolute zero,
    // (100 + 273.15) * 1.5 = 559.725, is its upper limit.
    static const frame::RangeRule rules[] = {
        {frame::between(-273.15, 1e6), frame::between(-100, 1000), "°C"},
        {frame::between(0, 1e6 + 273.15), frame::between(173.15, 1273.15), "K"},
        {frame::between(-459.67, 1.8e6 + 32), frame::between(-148, 1832), "°F"},
        {frame::between(-218.52, 0.8e6), frame::between(-80, 800), "°Ré"},
        {frame::between(0, 1.8 * (1e6 + 273.15)), frame::between(311.7, 2291.7), "°Ra"},
        {frame::between((100 - 1e6) * 1.5, 559.725), frame::between(-1350, 300), "°D"},
    };
    return rules[int(scale)];
}

std::array<std::string, kTemperatureRows> ConvertTemperature(TemperatureScale scale, const std::string& value) {
    using T = TemperatureScale;
    // A substitute such as 0 or -1 would not do, being a valid temperature in several scales; NaN
    // compares false with any limit.
    const double x = IsNumberText(value) ? ParseNumber(value) : std::numeric_limits<double>::quiet_NaN();
    // 0 lies in the range of each scale, for Kelvin and Rankine as the lower end, so the sample
    // conversion gets past this check.
    if (!temperatureRule(scale).contains(x)) return unknownTexts(ConvertTemperature(scale, "0"));
    std::array<std::string, kTemperatureRows> out;
    double C = 0;
    switch (scale) {
    case T::Celsius: C = x; break;
    case T::Kelvin: C = x - 273.15; break;
    case T::Fahrenheit: C = (x - 32) * 5 / 9; break;
    case T::Reaumur: C = x * 1.25; break;
    case T::Rankine: C = x * 5 / 9 - 273.15; break;
    // The scale runs downwards: 0 °D is 100 °C and 150 °D is 0 °C.
    case T::Delisle: C = 100 - x * 2 / 3; break;
    }
    // For Rankine, K comes straight from x, so 1.8 * K returns the input without subtracting and
    // adding 273.15.
    const double K = scale == T::Rankine ? x * 5 / 9 : C + 273.15;
    const auto t = [](double v, const char* unit) { return "= " + localFixed(v, 1) + unit; };
    // The six input scales in order, then Newton and Rømer; the input scale's row repeats the input.
    out = {t(C, " °C"),        t(K, " K"),         t(1.8 * C + 32, " °F"),     t(0.8 * C, " °Ré"),
           t(1.8 * K, " °Ra"), t((100 - C) * 1.5, " °D"), t(0.33 * C, " °N"), t(C * 21 / 40 + 7.5, " °Rø")};
    return out;
}

}  // namespace calc
