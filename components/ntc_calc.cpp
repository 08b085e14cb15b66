/*
 * Computes the Beta model of a thermistor in both directions and the voltage divider around it,
 * without any stored state. workingPoint picks an entry function by the source; each first checks
 * its inputs and returns an empty point when one fails, or a point marked outsideModel when the
 * formulas give no usable number. fillTables runs the same resistance and ratio formulas over the
 * whole temperature range, and the limit functions at the end round values for a chart axis.
 */
#include "components/ntc_calc.h"

#include <cmath>

namespace ntc {

namespace {

constexpr double kZero = 1e-11;
constexpr double kKelvin = 273.15;
constexpr double k25 = 298.15;

// A NaN fails this comparison too, so it counts as not given, just like a negative substitute.
bool given(double v) { return v > kZero; }

WorkingPoint outside() {
    WorkingPoint p;
    p.outsideModel = true;
    return p;
}

/// A temperature and voltage for `r` on the model, or invalid.
WorkingPoint fromResistance(double r, const Input& in) {
    const std::optional<double> t = temperatureOf(r, in.r25, in.b);
    const double ux = dividerVoltage(r, in.r2, in.u, in.ntcBelow);
    if (!t || !std::isfinite(ux)) return outside();
    return {true, r, *t, ux};
}

}  // namespace

double resistanceAt(double tCelsius, double r25, double b) {
    // At 25 °C the reciprocals cancel and the result is r25; with r25 10 and b 3500, 60 °C gives
    // 10 · exp(-1.233) = 2.91.
    return r25 * std::exp(b * (1 / (tCelsius + kKelvin) - 1 / k25));
}

std::optional<double> temperatureOf(double r, double r25, double b) {
    const double inverse = std::log(r / r25) / b + 1 / k25;
    // At or below zero the model has no temperature (or one below absolute zero).
    if (!std::isfinite(inverse) || inverse <= 0) return std::nullopt;
    const double kelvin = 1 / inverse;
    if (!std::isfinite(kelvin) || kelvin <= 0) return std::nullopt;
    return kelvin - kKelvin;
}

double dividerVoltage(double r, double r2, double u, bool ntcBelow) {
    return ntcBelow ? u * r / (r + r2) : u * r2 / (r2 + r);
}

double resistanceOfVoltage(double ux, double r2, double u, bool ntcBelow) {
    // With u 5, ux 2 and r2 10 the NTC has 15 on top and 6.67 below. Below, ux equal to u would
    // divide by zero, which NtcFromVoltage rules out beforehand.
    return ntcBelow ? r2 / (u / ux - 1) : u / ux * r2 - r2;
}

double dividerRatio(double r, double r2, bool ntcBelow) { return ntcBelow ? r / (r + r2) : r2 / (r2 + r); }

WorkingPoint NtcFromResistance(const Input& in) {
    if (!(given(in.r) && given(in.b) && given(in.r25) && given(in.u) && given(in.r2))) return {};
    return fromResistance(in.r, in);
}

WorkingPoint NtcFromTemperature(const Input& in) {
    if (!(in.t + kKelvin > 10 && in.b >= 1 && in.r25 >= 0.001 && given(in.u) && given(in.r2))) return {};
    const double r = resistanceAt(in.t, in.r25, in.b);
    const double ux = dividerVoltage(r, in.r2, in.u, in.ntcBelow);
    // A large B at a low temperature overflows.
    if (!std::isfinite(r) || !std::isfinite(ux)) return outside();
    return {true, r, in.t, ux};
}

WorkingPoint NtcFromVoltage(const Input& in) {
    if (!(given(in.ux) && voltageInRange(in.ux, in.u) && in.b >= 1 && in.r25 >= 0.001 && given(in.u) &&
          given(in.r2)))
        return {};
    const double r = resistanceOfVoltage(in.ux, in.r2, in.u, in.ntcBelow);
    if (!std::isfinite(r) || !given(r)) return outside();
    WorkingPoint p = fromResistance(r, in);
    // Keeps the voltage exactly as given instead of the one recomputed from r, which may differ by
    // rounding.
    if (p.valid) p.ux = in.ux;
    return p;
}

WorkingPoint workingPoint(const Input& in) {
    switch (in.source) {
    case Source::Resistance: return NtcFromResistance(in);
    case Source::Voltage: return NtcFromVoltage(in);
    default: return NtcFromTemperature(in);
    }
}

double adcFullScale(int bits) { return std::round(std::pow(2.0, bits)) - 1; }

Tables fillTables(double r25, double b, double r2, double u, bool ntcBelow, double nmax) {
    Tables t;
    // Without a divider just rt is filled; the other columns stay zero, so withDivider must be
    // asked before they are shown.
    t.withDivider = given(r2) && given(u);
    for (int c = kTableMin; c <= kTableMax; ++c) {
        const int i = Tables::index(c);
        const double rt = resistanceAt(c, r25, b);
        t.rt[i] = rt;
        if (!t.withDivider) continue;
        const double ratio = dividerRatio(rt, r2, ntcBelow);
        const double ut = u * ratio;
        t.ut[i] = ut;
        t.at[i] = std::trunc(nmax * ratio);
        const double overNtc = ntcBelow ? ut : u - ut;
        const double overR2 = ntcBelow ? u - ut : ut;
        // Volts squared over kOhm come out in mW without a factor.
        t.pt[i] = overNtc * overNtc / rt;
        t.pr[i] = overR2 * overR2 / r2;
    }
    for (const auto* column : {&t.rt, &t.ut, &t.at, &t.pt, &t.pr})
        for (double v : *column)
            if (!std::isfinite(v)) t.finite = false;
    return t;
}

bool voltageInRange(double ux, double u) { return ux > kZero && ux < u - kZero; }

namespace {

/// x as m · 10^e with m in [1, 10), by steps of ten.
void splitDecimal(double x, double& m, double& scale) {
    // x must be positive and finite: zero would never leave the second loop, infinity never the
    // first. Both callers test this.
    m = x;
    scale = 1;
    while (m >= 10) {
        m /= 10;
        scale *= 10;
    }
    while (m < 1) {
        m *= 10;
        scale /= 10;
    }
}

}  // namespace

double NiceUpperLimit(double x) {
    if (!(x > 0) || !std::isfinite(x)) return 0;
    double m, scale;
    splitDecimal(x, m, scale);
    // 3872 splits into 3.872 · 1000 and gives 4000; an exact 4000 gives 5000, so the limit lies
    // above x.
    return std::trunc(m + 1) * scale;
}

double NiceLowerLimit(double x) {
    if (!(x > 0) || !std::isfinite(x)) return 0;
    double m, scale;
    splitDecimal(x, m, scale);
    return std::trunc(m - 1) * scale;
}

MantissaExponent SplitMantissaExponent(double x) {
    if (!(x > 0) || !std::isfinite(x)) return {};
    int i = 0;
    if (x > 0.99999999999) {
        while (x >= 1) {
            x /= 10;
            ++i;
        }
        // The loop ends below 1, one step further than the leading digit: 4000 becomes 0.4 with i
        // = 4, hence digit 4 and exponent 3.
        return {int(std::round(10 * x)), i - 1};
    }
    while (x < 1) {
        x *= 10;
        ++i;
    }
    return {int(std::round(x)), -i};
}

}  // namespace ntc
