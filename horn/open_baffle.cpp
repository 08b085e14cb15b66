/*
 * Computes the response of a driver in an open baffle as the sum of a box high-pass, a baffle
 * high-pass and a resistor loss. The effective Q and the loss are worked out first and go into the
 * model, which OpenBaffleLevel evaluates one frequency at a time. TraceOpenBaffle and
 * OpenBaffleF3AboveChart step through frequencies on top of it.
 */
#include "horn/open_baffle.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"

namespace horn {

double OpenEffectiveQts(const TDriverParams& driver, double Rs) {
    const double k = (Rs + driver.Re) / driver.Re;
    // With Re = 6 and Rs = 3, k is 1.5: Qes 0.4 becomes 0.6, and with Qms 3 the result is 0.5.
    if (driver.useQesQms != 0 && driver.Qes > 1e-11 && driver.Qts > 1e-11) {
        const double qes = driver.Qes * k;
        return qes * driver.Qms / (qes + driver.Qms);
    }
    return driver.Qts * k;
}

double OpenLevelLoss(double Re, double Rs) {
    if (!(Rs > 0)) return 0;
    return 20 * std::log10((Rs + Re) / Re);
}

double BaffleCutFrequency(double d) { return kOpenSoundSpeed / (4 * d); }

double OpenBaffleLevel(const OpenBaffleModel& m, double f, double c) {
    const double x = f / m.fs;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double re = x4 - c * x2;
    const double im = x2 * x / m.Qts;
    const double box = 20 * std::log10(x4 / std::sqrt(re * re + im * im));
    const double u = kOpenSoundSpeed / (4 * f * m.d);
    // At the baffle's cut frequency u is 1, which gives about -3 dB.
    const double baffle = 10 * std::log10(1 / (1 + u * u));
    return baffle - m.loss + box;
}

bool OpenChartGuardsHold(double Qts, double Vas, double fs, double Vb, double d, double Rs, double Re) {
    return Qts >= 0.01 && Vas >= 0.01 && fs >= 10 && Vb >= 0.01 && d >= 0.01 && d <= 5 && Rs >= 0 && Rs <= 10 * Re;
}

OpenBaffleTrace TraceOpenBaffle(const OpenBaffleModel& m, double threshold) {
    OpenBaffleTrace t;
    const double fsRounded = roundHalfEven(m.fs);
    // Once the level falls, the peak is fixed, so a later, higher maximum does not replace the
    // first.
    bool peakFrozen = false;
    for (int f = 10; f <= 400; ++f) {
        const double l = std::max(OpenBaffleLevel(m, f, kChartBoxFactor), -30.0);
        if (t.f3 == 0 && l >= threshold) t.f3 = f;
        // A level on the chart's floor gives no Q: the true level lies below it.
        if (f == fsRounded && l > -30) t.q = std::pow(10.0, l / 20);
        if (!peakFrozen) {
            if (l >= t.peakLevel) {
                t.peakLevel = l;
                t.peakFrequency = f;
            } else {
                peakFrozen = true;
            }
        }
    }
    return t;
}

int OpenBaffleF3AboveChart(const OpenBaffleModel& m, double threshold) {
    for (int f = 401; f <= 20000; ++f)
        if (OpenBaffleLevel(m, f, kChartBoxFactor) >= threshold) return f;
    return 0;
}

}  // namespace horn
