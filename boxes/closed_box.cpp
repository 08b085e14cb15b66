/*
 * Calculates closed-box designs from the driver data and Qts', the driver's quality including any
 * series resistance. EffectiveQtsOf comes first, since the volume, quality and resonance formulas
 * and the level model build on its result. ClosedVolumeForQtc and ClosedQtcForVolume are inverses
 * of each other. Nothing is remembered between calls. The volume and level formulas divide without
 * testing their input, so qtcAboveQts and closedDesignHasCurve belong before them.
 */
#include "boxes/closed_box.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/complex_math.h"
#include "core/number_text.h"

double EffectiveQtsOf(const TDriverParams& driver, double rs) {
    if (driver.Re <= kZeroTolerance || rs <= -kZeroTolerance) return 0;
    const double factor = (rs + driver.Re) / driver.Re;
    if (driver.useQesQms == 0) return driver.Qts * factor;
    const double qes = driver.Qes * factor;
    if (IsZero(qes + driver.Qms)) return 0;
    return qes * driver.Qms / (qes + driver.Qms);
}

double LevelLossOf(double re, double rs) {
    if (re > kZeroTolerance && rs > kZeroTolerance) return 20 * std::log10((rs + re) / re);
    return 0;
}

double LowerCutFrequency(double qtc, double fc) {
    // The negated test also catches NaN, for which both comparisons are false.
    if (!(fc > 10 && qtc >= 0.2)) return 0;
    const double c = 1 / (qtc * qtc) - 2;
    return fc * std::sqrt((c + std::sqrt(c * c + 4)) / 2);
}

double ExcursionPeakFrequencyOf(double qtc, double fc) {
    // The root needs Qtc above about 0.7071; at lower values there is no peak and its argument
    // would be negative.
    if (qtc > 0.71 && fc > kZeroTolerance) return fc * std::sqrt(1 - 1 / (2 * qtc * qtc));
    return 0;
}

double ClosedVolumeForQtc(double qtc, double qtsEff, double vas, int driverCount) {
    // Qts' 0.35 and Qtc 0.7 give a ratio of 2, so one driver with Vas 60 l needs 60 / 3 = 20 l.
    // Equal qualities would divide by zero.
    const double ratio = qtc / qtsEff;
    return driverCount * vas / (ratio * ratio - 1);
}

double ClosedQtcForVolume(double volume, double qtsEff, double vas, int driverCount) {
    return qtsEff * std::sqrt(driverCount * vas / volume + 1);
}

double ClosedResonance(double qtc, double fs, double qtsEff) { return qtc * fs / qtsEff; }

bool qtcAboveQts(double qtc, double qtsEff) { return qtc > qtsEff && !IsZero(qtc - qtsEff); }

bool closedDesignHasCurve(double qtsEff, double rs, double vas, double fs, double volume) {
    return qtsEff >= 0.01 && vas >= 0.01 && rs > -kZeroTolerance && fs >= 10 && volume >= 0.1;
}

double ClosedLevelAt(const ClosedModel& m, double f) {
    const double x = f / m.fs;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double real = x4 - (m.alpha + 1) * x2;
    const double imag = x2 * x / m.qtsEff;
    // f must be above 0, or this becomes 0 / 0. Far above resonance x4 dominates and the level
    // approaches -levelLoss.
    return 20 * std::log10(x4 / std::sqrt(real * real + imag * imag)) - m.levelLoss;
}

double SeriesCapacitorLevel(double f, double zOhm, double cMicrofarad) {
    const double reactance = 1e6 / (2 * std::numbers::pi * f * cMicrofarad);
    return ComplexToDb(ComplexDiv({zOhm, 0}, {zOhm, -reactance}));
}

double SeriesCapacitorCutoff(double zOhm, double cMicrofarad) {
    return 1e6 / (2 * std::numbers::pi * cMicrofarad * zOhm);
}

double SuggestedSeriesCapacitor(double qts, double fs, double zOhm) { return 265000 * qts / (fs * zOhm); }

const ClosedAlignment (&closedAlignments())[4] {
    static const ClosedAlignment table[4] = {
        {"Linkwitz (0.5)", "0.50", 0.53},
        {"Bessel (0.58)", "0.577", 0.58},
        {"Butterworth (0.71)", "0.707", 0.71},
        {"Chebychev (1)", "1.0", 0.95},
    };
    return table;
}

std::string alignmentQtcText(const ClosedAlignment& alignment, double qtsEff) {
    if (qtsEff <= alignment.qtsLimit) return alignment.qtcText;
    // For Qts' 0.6 the Linkwitz limit of 0.53 is exceeded, and the text becomes 0.63.
    return formatFixed(1.05 * qtsEff, 2);
}
