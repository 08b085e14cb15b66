#include "calculator/unit_conversion.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/number_text.h"

namespace calc {

const frame::RangeRule kQuantityRule{frame::aboveUpTo(0, 1e9)};


double numberOr(const std::string& text, double substitute) {
    return IsNumberText(text) ? ParseNumber(text) : substitute;
}

namespace {

std::string eq(double value, int decimals, const char* unit) { return "=" + localFixed(value, decimals) + unit; }

}  // namespace

// ---- length ---------------------------------------------------------------------

Fraction NearestFraction(int maxDen, double x) {
    if (maxDen < 2 || maxDen > 144) maxDen = 12;
    const double f = x - std::floor(x);
    if (f <= kZero) return {1, 1, false};
    // Every n/d from an unbounded error: a small part finds 1/maxDen, not the bound's leftover.
    Fraction best{1, 1, false};
    double bestError = std::numeric_limits<double>::infinity();
    for (int d = 1; d <= maxDen; ++d)
        for (int n = 1; n <= d; ++n) {
            const double error = std::fabs(double(n) / d - f);
            if (error < bestError) {
                bestError = error;
                best = {n, d, false};
            }
        }
    best.inexact = bestError > kZero;
    // The fraction never rounds up to the next whole inch.
    if (best.numerator == 1 && best.denominator == 1 && f < 0.99999999999) {
        best.numerator = maxDen - 1;
        best.denominator = maxDen;
    }
    return best;
}

bool IsFractionText(const std::string& text) {
    if (text.size() < 3) return false;
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || text.find('/', slash + 1) != std::string::npos) return false;
    return IsNumberText(text.substr(0, slash)) && IsNumberText(text.substr(slash + 1));
}

double ParseFraction(const std::string& text) {
    const auto slash = text.find('/');
    const double divisor = ParseNumber(text.substr(slash + 1));
    if (std::fabs(divisor) < kZero) return 0;
    return ParseNumber(text.substr(0, slash)) / divisor;
}

std::string InchFractionText(double inches, int maxFraction) {
    const Fraction fr = NearestFraction(maxFraction, inches);
    const std::string whole = "=" + formatFixed(std::trunc(inches + kZero), 0) + "\"";
    // A whole number of inches, or a part below half the smallest fraction, is the whole inches alone.
    const int smallest = maxFraction < 2 || maxFraction > 144 ? 12 : maxFraction;
    if ((fr.numerator == 1 && fr.denominator == 1) || inches - std::floor(inches) < 0.5 / smallest) return whole;
    return whole + " " + (fr.inexact ? "+ ca." : "+") + std::to_string(fr.numerator) + "/" +
           std::to_string(fr.denominator) + "\"";
}

namespace {

/// "=F ft I in" of a length in feet, the inches rounded; 11.5 inches and more count as the next foot.
std::string feetAndInches(double ft) {
    double feet = std::trunc(ft);
    double inches = (ft - feet) * 12;
    if (inches >= 11.5) {
        inches = 0;
        feet += 1;
    }
    return "=" + formatFixed(feet, 0) + "ft " + formatFixed(inches, 0) + "in";
}

}  // namespace

LengthTexts ConvertLength(LengthUnit unit, const std::string& value, const std::string& second, int maxFraction) {
    LengthTexts out;
    const auto unknown = [&out] {
        out.labels.fill("?");
        out.keepFeetInches = true;
        return out;
    };
    const double v = numberOr(value, -1);
    const double w = numberOr(second, -1);
    double in = 0;
    if (unit == LengthUnit::InchFraction) {
        const double f = IsFractionText(second) ? ParseFraction(second) : -1;
        if (v < 0 || f < 0) return unknown();
        in = v + f;
    } else {
        if (v < 0 || w < 0 || w >= 12) return unknown();
        switch (unit) {
        case LengthUnit::Mil: in = v / 1000; break;
        case LengthUnit::Mm: in = v / 25.4; break;
        case LengthUnit::Cm: in = v / 2.54; break;
        case LengthUnit::M: in = v * 100 / 2.54; break;
        case LengthUnit::Inch: in = v; break;
        case LengthUnit::FootInch: in = (w / 12 + v) * 12; break;
        case LengthUnit::InchFraction: break;
        }
    }
    // The base values as each input unit gives them.
    double mm = 25.4 * in, cm = 2.54 * in, m = cm / 100, ft = in / 12, mil = in * 1000;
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
    auto& l = out.labels;
    switch (unit) {
    case LengthUnit::Mil:
        l = {eq(mm, 1, " mm"), eq(cm, 2, " cm"), eq(m, 3, " m"), eq(in, 3, " in"), eq(ft, 3, " ft"), "", ""};
        break;
    case LengthUnit::Mm:
        l = {eq(mil, 0, " mil"), eq(cm, 2, " cm"), eq(m, 3, " m"), eq(in, 2, " in."), eq(ft, 3, " ft"), "", ""};
        break;
    case LengthUnit::Cm:
        l = {eq(mil, 0, " mil"), eq(mm, 1, " mm"), eq(m, 3, " m"), eq(in, 2, " in."), eq(ft, 3, " ft"), "", ""};
        break;
    case LengthUnit::M:
        l = {eq(mil, 0, " mil"), eq(mm, 0, " mm"), eq(cm, 0, " cm"), eq(in, 2, " in."), eq(ft, 3, " ft"), "", ""};
        break;
    case LengthUnit::Inch:
        l = {eq(mil, 0, " mil"), eq(mm, 1, " mm"), eq(cm, 2, " cm"), eq(m, 3, " m"), eq(ft, 3, " ft"), "", ""};
        break;
    case LengthUnit::FootInch:
        l = {eq(mil, 0, " mil"), eq(mm, 1, " mm"), eq(cm, 2, " cm"), eq(m, 3, " m"), eq(in, 2, " in"), "", ""};
        break;
    case LengthUnit::InchFraction:
        l = {eq(mil, 0, " mil"), eq(mm, 1, " mm"), eq(cm, 2, " cm"), eq(m, 3, " m"), eq(ft, 2, " ft"), "", ""};
        break;
    }
    if (unit != LengthUnit::FootInch && ft >= 1) {
        l[kFeetInches] = feetAndInches(ft);
        out.feetInchesShown = true;
    }
    if (unit != LengthUnit::InchFraction) l[kInchFraction] = InchFractionText(in, maxFraction);
    return out;
}

// ---- area ---------------------------------------------------------------------------

std::array<std::string, 4> ConvertArea(AreaUnit unit, const std::string& value) {
    const double v = numberOr(value, 0);
    if (v <= kZero) return {"?", "?", "?", "?"};
    double mm2 = 0, cm2 = 0, m2 = 0, in2 = 0, ft2 = 0;
    switch (unit) {
    case AreaUnit::Mm2:
        cm2 = v / 100, m2 = cm2 / 10000, in2 = v / 645.16, ft2 = in2 / 144;
        return {eq(cm2, 2, " cm²"), eq(m2, 3, " m²"), eq(in2, 2, " sq.in."), eq(ft2, 3, " sq.ft")};
    case AreaUnit::Cm2:
        mm2 = v * 100, m2 = v / 10000, in2 = mm2 / 645.16, ft2 = in2 / 144;
        return {eq(mm2, 1, " mm²"), eq(m2, 3, " m²"), eq(in2, 2, " sq.in."), eq(ft2, 3, " sq.ft")};
    case AreaUnit::M2:
        cm2 = v * 10000, mm2 = cm2 * 100, in2 = mm2 / 645.16, ft2 = in2 / 144;
        return {eq(mm2, 0, " mm²"), eq(cm2, 1, " cm²"), eq(in2, 1, " sq.in."), eq(ft2, 2, " sq.ft")};
    case AreaUnit::SqIn:
        mm2 = 645.16 * v, cm2 = mm2 / 100, m2 = cm2 / 10000, ft2 = v / 144;
        return {eq(mm2, 1, " mm²"), eq(cm2, 2, " cm²"), eq(m2, 3, " m²"), eq(ft2, 3, " sq.ft")};
    case AreaUnit::SqFt:
        in2 = v * 144, mm2 = 645.16 * in2, cm2 = mm2 / 100, m2 = cm2 / 10000;
        return {eq(mm2, 0, " mm²"), eq(cm2, 1, " cm²"), eq(m2, 3, " m²"), eq(in2, 1, " sq.in")};
    }
    return {};
}

// ---- volume ---------------------------------------------------------------------------

namespace {

// The US units by their definitions in cubic inches.
constexpr double kMm3PerIn3 = 16387.064;
constexpr double kIn3PerGill = 7.21875;
constexpr double kIn3PerDryPint = 33.6003125;
constexpr double kIn3PerLiquidPint = 28.875;
constexpr double kLitresPerGill = kIn3PerGill * kMm3PerIn3 / 1e6;
constexpr double kLitresPerDryPint = kIn3PerDryPint * kMm3PerIn3 / 1e6;

using V = VolumeUnit;
constexpr int kVolumeUnits = 13;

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

struct Shown {
    V unit;
    int decimals;
};
using VolumeRow = std::array<Shown, 12>;
const VolumeRow& volumeRow(V input) {
    static const VolumeRow mm3{{{V::Cm3, 3}, {V::L, 3}, {V::M3, 3}, {V::CuIn, 3}, {V::CuFt, 3}, {V::DryPint, 3},
                                {V::DryQuart, 3}, {V::Peck, 3}, {V::Gill, 3}, {V::LiquidPint, 3},
                                {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow cm3{{{V::Mm3, 0}, {V::L, 3}, {V::M3, 3}, {V::CuIn, 2}, {V::CuFt, 3}, {V::DryPint, 2},
                                {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3}, {V::LiquidPint, 3},
                                {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow l{{{V::Mm3, 0}, {V::Cm3, 0}, {V::M3, 3}, {V::CuIn, 2}, {V::CuFt, 3}, {V::DryPint, 2},
                              {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3}, {V::LiquidPint, 3},
                              {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow m3{{{V::Mm3, 0}, {V::Cm3, 1}, {V::L, 2}, {V::CuIn, 2}, {V::CuFt, 3}, {V::DryPint, 2},
                               {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3}, {V::LiquidPint, 3},
                               {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow cuin{{{V::Mm3, 0}, {V::Cm3, 1}, {V::L, 3}, {V::M3, 3}, {V::CuFt, 3}, {V::DryPint, 2},
                                 {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3}, {V::LiquidPint, 3},
                                 {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow cuft{{{V::Mm3, 0}, {V::Cm3, 1}, {V::L, 3}, {V::M3, 3}, {V::CuIn, 3}, {V::DryPint, 2},
                                 {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3}, {V::LiquidPint, 3},
                                 {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow dryPint{{{V::Mm3, 0}, {V::Cm3, 1}, {V::L, 3}, {V::M3, 3}, {V::CuIn, 3}, {V::CuFt, 2},
                                    {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3}, {V::LiquidPint, 3},
                                    {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow liquidPint{{{V::Mm3, 0}, {V::Cm3, 1}, {V::L, 3}, {V::M3, 3}, {V::CuIn, 3}, {V::CuFt, 2},
                                       {V::DryQuart, 2}, {V::DryPint, 2}, {V::Peck, 2}, {V::Gill, 3},
                                       {V::LiquidQuart, 3}, {V::Gallon, 3}}};
    static const VolumeRow gallon{{{V::Mm3, 0}, {V::Cm3, 1}, {V::L, 3}, {V::M3, 3}, {V::CuIn, 3}, {V::CuFt, 3},
                                   {V::DryPint, 2}, {V::DryQuart, 2}, {V::Peck, 2}, {V::Gill, 3},
                                   {V::LiquidPint, 3}, {V::LiquidQuart, 3}}};
    switch (input) {
    case V::Mm3: return mm3;
    case V::Cm3: return cm3;
    case V::L: return l;
    case V::M3: return m3;
    case V::CuIn: return cuin;
    case V::CuFt: return cuft;
    case V::DryPint: return dryPint;
    case V::LiquidPint: return liquidPint;
    default: return gallon;
    }
}

}  // namespace

std::array<std::string, 12> ConvertVolume(VolumeUnit unit, const std::string& value) {
    std::array<std::string, 12> out;
    const double v = numberOr(value, 0);
    if (v <= kZero) {
        out.fill("?");
        return out;
    }
    std::array<std::optional<double>, kVolumeUnits> q;
    const auto at = [&q](V u) -> std::optional<double>& { return q[std::size_t(u)]; };
    at(unit) = v;
    // The values the input gives directly.
    switch (unit) {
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
        at(V::LiquidQuart) = 4 * v, at(V::LiquidPint) = 8 * v, at(V::Gill) = 32 * v,
        at(V::L) = kLitresPerGill * 32 * v, at(V::Cm3) = *at(V::L) * 1000, at(V::Mm3) = *at(V::Cm3) * 1000,
        at(V::CuIn) = *at(V::Mm3) / kMm3PerIn3;
        break;
    default: break;
    }
    // Every other value by the chain.
    const auto fill = [&at](V u, double x) {
        if (!at(u)) at(u) = x;
    };
    const double l = *at(V::L);
    fill(V::M3, l / 1000);
    fill(V::CuFt, *at(V::CuIn) / 1728);
    fill(V::DryPint, l / kLitresPerDryPint);
    fill(V::DryQuart, *at(V::DryPint) / 2);
    fill(V::Peck, *at(V::DryQuart) / 8);
    fill(V::Gill, l / kLitresPerGill);
    fill(V::LiquidPint, *at(V::Gill) / 4);
    fill(V::LiquidQuart, *at(V::LiquidPint) / 2);
    fill(V::Gallon, *at(V::LiquidQuart) / 4);
    const VolumeRow& row = volumeRow(unit);
    for (std::size_t i = 0; i < row.size(); ++i)
        out[i] = eq(*at(row[i].unit), row[i].decimals, volumeUnitText(row[i].unit, unit));
    return out;
}

// ---- mass ---------------------------------------------------------------------------

std::array<std::string, 9> ConvertMass(MassUnit unit, const std::string& value, const std::string& gravity) {
    using M = MassUnit;
    const double v = numberOr(value, -1);
    const double G = numberOr(gravity, -1);
    if (v <= kZero || G <= kZero) return {"?", "?", "?", "?", "?", "?", "?", "?", "?"};
    double g = 0, kg = 0, N = 0;
    const bool force = unit == M::N || unit == M::DaN || unit == M::KN;
    if (force) {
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
        default: g = 6350.3 * v; break;
        }
        kg = g / 1000;
        N = kg * G;
    }
    const double kN = N / 1000, daN = N / 10, stone = g / 6350.3, dram = g / 1.77185, grain = g / 0.06479895;
    double oz = 0, lb = 0;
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
    const std::string gT1 = eq(g, 1, " g"), gT0 = eq(g, 0, " g"), kgT = eq(kg, 3, " kg"),
                      ozT = eq(oz, 3, " oz av."), lbT = eq(lb, 3, " lb av."), kNT = eq(kN, 2, " kN"),
                      NT = eq(N, 2, " N"), daNT = eq(daN, 2, " daN"), stT = eq(stone, 3, " Stone"),
                      drT = eq(dram, 2, " dr"), grT = eq(grain, 0, " gr");
    switch (unit) {
    case M::G:
    case M::Kg:
        return {unit == M::G ? eq(kg, 1, " kg") : gT1, eq(oz, 2, " oz av."), lbT, eq(N, 1, " N"),
                eq(daN, 2, " daN"), eq(kN, 3, " kN"), stT, drT, grT};
    case M::Oz: return {gT1, kgT, lbT, eq(N, 1, " N"), daNT, kNT, stT, drT, grT};
    case M::Lb: return {gT1, kgT, ozT, eq(N, 1, " N"), daNT, kNT, stT, drT, grT};
    case M::N: return {gT1, kgT, ozT, lbT, daNT, kNT, stT, drT, grT};
    case M::KN: return {gT1, kgT, ozT, lbT, daNT, eq(N, 1, " N"), stT, drT, grT};
    case M::DaN: return {gT1, kgT, ozT, lbT, kNT, NT, stT, drT, grT};
    case M::Grain: return {gT0, kgT, ozT, lbT, kNT, NT, daNT, drT, stT};
    case M::Dram: return {gT0, kgT, ozT, lbT, kNT, NT, daNT, grT, stT};
    case M::Stone: return {gT0, kgT, ozT, lbT, kNT, NT, daNT, grT, drT};
    }
    return {};
}

// ---- temperature ---------------------------------------------------------------------------

const frame::RangeRule& temperatureRule(TemperatureScale scale) {
    using frame::Range;
    static const frame::RangeRule rules[] = {
        {frame::from(-273.15), frame::between(-100, 1000), "°C"},
        {frame::from(0), frame::between(173.15, 1273.15), "K"},
        {frame::from(-459.67), frame::between(-148, 1832), "°F"},
        {frame::from(-218.52), frame::between(-80, 800), "°Ré"},
        {frame::from(0), frame::between(311.7, 2291.7), "°Ra"},
        {frame::upTo(559.725), frame::between(-1350, 300), "°D"},
    };
    return rules[int(scale)];
}

std::array<std::string, 7> ConvertTemperature(TemperatureScale scale, const std::string& value) {
    using T = TemperatureScale;
    std::array<std::string, 7> out;
    out.fill("?");
    if (!IsNumberText(value)) return out;
    const double x = ParseNumber(value);
    if (!temperatureRule(scale).contains(x)) return out;
    double C = 0;
    switch (scale) {
    case T::Celsius: C = x; break;
    case T::Kelvin: C = x - 273.15; break;
    case T::Fahrenheit: C = (x - 32) * 5 / 9; break;
    case T::Reaumur: C = x * 1.25; break;
    case T::Rankine: C = x * 5 / 9 - 273.15; break;
    case T::Delisle: C = (100 - x) * 2 / 3; break;
    }
    const double K = scale == T::Rankine ? x * 5 / 9 : C + 273.15;
    const auto t = [](double v, const char* unit) { return "= " + localFixed(v, 1) + unit; };
    // The six input scales in order, then Newton and Rømer; the input scale is left out.
    const std::string all[] = {t(C, " °C"),        t(K, " K"),         t(1.8 * C + 32, " °F"),
                               t(0.8 * C, " °Ré"), t(1.8 * K, " °Ra"), t((100 - C) * 1.5, " °D"),
                               t(0.33 * C, " °N"), t(C * 21 / 40 + 7.5, " °Rø")};
    std::size_t i = 0;
    for (std::size_t k = 0; k < 8; ++k)
        if (k != std::size_t(scale)) out[i++] = all[k];
    return out;
}

}  // namespace calc
