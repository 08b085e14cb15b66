/*
 * Computes the level of a vented box over frequency and decides which designs and markers may be
 * shown. ReflexModelOf condenses design and driver into a few coefficients, which ReflexLevelAt
 * then evaluates for one frequency after another. The division in the first step is unguarded, so
 * the checks, all built on curveBasics, belong before it. Nothing here keeps state: the marker
 * functions work on the numbers handed to them and return conditions or finished texts.
 */
#include "boxes/reflex_response.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"

using boxes::FrequencyScale;

namespace {

/// The checks every use of the curve shares.
bool curveBasics(const ReflexDesign& d, const TDriverParams& driver) {
    // The tolerance lets a resistance of 0 pass that rounding has made slightly negative. The box
    // volume is left to the callers because their limits differ.
    return d.EffectiveQts >= 0.01 && d.SeriesResistance > -kZeroTolerance && driver.Vas >= 0.01 && driver.fs >= 10 &&
           d.Ql >= 1;
}

/// `text` with blanks in front up to `width` characters.
std::string padded(std::string text, int width) {
    if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

}  // namespace

ReflexModel ReflexModelOf(const ReflexDesign& d, const TDriverParams& driver) {
    ReflexModel m;
    m.fs = driver.fs;
    m.levelLoss = d.LevelLoss;
    // With fr = fs = 40 Hz, two drivers of 50 l in 100 l, Q = 0.4 and Ql = 10, h and alpha are
    // both 1. That gives a0 = 1, a1 = 2.6, a2 = 0.25 + 3 = 3.25 and a3 = 2.6.
    const double h = d.TuningFrequency / driver.fs;
    const double alpha = d.DriverCount * driver.Vas / d.BoxVolume;
    const double q = d.EffectiveQts;
    const double ql = d.Ql;
    m.a0 = h * h;
    m.a1 = h * h / q + h / ql;
    m.a2 = h / (ql * q) + h * h + 1 + alpha;
    m.a3 = 1 / q + h / ql;
    return m;
}

// Continuing that example at f = fs: x = 1, the real part is 1 - 3.25 + 1 = -1.25, the imaginary
// part 0, and 20 log10(1 / 1.25) = -1.9 dB before the loss. Far above resonance the quotient nears
// 1 and the level nears minus the loss.
double ReflexLevelAt(const ReflexModel& m, double f) {
    if (f <= 0) return -1000;
    const double x = f / m.fs;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double real = x4 - m.a2 * x2 + m.a0;
    const double imag = m.a1 * x - m.a3 * x2 * x;
    return 20 * std::log10(x4 / std::sqrt(real * real + imag * imag)) - m.levelLoss;
}

bool reflexChartDrawable(const ReflexDesign& d, const TDriverParams& driver, FrequencyScale scale) {
    const double minVolume = scale == FrequencyScale::Linear ? 0.01 : 0.1;
    return curveBasics(d, driver) && d.BoxVolume >= minVolume && d.TuningFrequency > kZeroTolerance &&
           d.PortDiameter >= 2 && d.PortLength >= 2;
}

bool reflexReadoutValid(const ReflexDesign& d, const TDriverParams& driver) {
    return curveBasics(d, driver) && d.BoxVolume >= 0.1;
}

double ReflexReadoutLevel(const ReflexDesign& d, const TDriverParams& driver, double f) {
    return reflexReadoutValid(d, driver) ? ReflexLevelAt(ReflexModelOf(d, driver), f) : 0;
}

bool reflexDesignHasCurve(const ReflexDesign& d, const TDriverParams& driver) {
    return curveBasics(d, driver) && d.BoxVolume >= 0.1 && d.TuningFrequency > 0;
}

bool reflexDesignExportable(const ReflexDesign& d, const TDriverParams& driver) {
    return reflexDesignHasCurve(d, driver) && driver.Qts >= 0.01 && d.TuningFrequency > kZeroTolerance &&
           d.DriverCount >= 1 && d.PortLength >= 2 && d.PortDiameter >= 2;
}

bool reflexDesignPrintable(const ReflexDesign& d, const TDriverParams& driver) {
    return reflexChartDrawable(d, driver, FrequencyScale::Logarithmic);
}

double ReflexResponseCutoff(const ReflexDesign& design, const TDriverParams& driver) {
    if (!reflexDesignHasCurve(design, driver)) return 0;
    const ReflexModel model = ReflexModelOf(design, driver);
    // The level includes the loss while the limit is a fixed -3 dB. A curve without a peak and
    // with 3.5 dB of loss never gets there, and the result is 0.
    const auto above = [&](double f) { return ReflexLevelAt(model, f) >= -3; };
    // The chart's walk in 1 Hz steps, then the crossing within the step.
    for (int f = 1; f <= 1000; ++f) {
        if (!above(f)) continue;
        double low = f - 1, high = f;
        // Already at 1 Hz the level is high enough; there is no valid lower end to search from.
        if (low <= 0) return high;
        // The level is below -3 dB at `low` and at least -3 dB at `high` throughout. Forty
        // halvings shrink the 1 Hz step to about 1e-12 Hz, and returning `high` keeps the result
        // on the reached side.
        for (int i = 0; i < 40; ++i) {
            const double mid = (low + high) / 2;
            (above(mid) ? high : low) = mid;
        }
        return high;
    }
    return 0;
}

double ReflexReferenceLevel(bool followLoss, double levelLoss) { return followLoss ? -3 - levelLoss : -3.0; }

std::string ReflexReferenceText(bool followLoss, double levelLoss) {
    // The decimal point is kept here because ReflexCutoffMarkerText puts in the mark of the
    // language.
    return followLoss ? formatFixed(-3 - levelLoss, 1) : "-3.0";
}

bool reflexShowsTuningMarker(FrequencyScale scale, double fr) {
    return scale == FrequencyScale::Linear ? fr > 1 && fr < 200 : fr > 10 && fr < 400;
}

bool reflexTuningTextLeft(FrequencyScale scale, double fr) {
    return scale == FrequencyScale::Linear ? fr >= 150 : fr > 300;
}

bool reflexShowsCutoffMarker(FrequencyScale scale, double f3) {
    return f3 > 0 && f3 <= (scale == FrequencyScale::Linear ? 140 : 200);
}

bool reflexShowsPeakMarker(FrequencyScale scale, double peakLevel, double peakFrequency) {
    return peakLevel >= boxes::kChartFloor && peakFrequency <= (scale == FrequencyScale::Linear ? 160 : 210);
}

std::string ReflexCutoffMarkerText(const std::string& referenceText, double f3, int frequencyWidth) {
    // "-3.0", 45.4 Hz and width 3 give "-3.0 dB @  45 Hz" in English, with one blank of padding
    // before the 45.
    return LocalizeDecimalMark(referenceText, 0) + " dB @ " + padded(formatFixed(f3, 0), frequencyWidth) + " Hz";
}

std::string ReflexPeakMarkerText(double peakLevel, double peakFrequency, int frequencyWidth) {
    return "max " + LocalizeDecimalMark(formatFixed(peakLevel, 1), 0) + " dB @ " +
           padded(formatFixed(peakFrequency, 0), frequencyWidth) + " Hz";
}
