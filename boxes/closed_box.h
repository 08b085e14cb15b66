#pragma once
// The closed box: the ideal second-order closed box with n identical drivers
// acting as one driver of n x Vas. Plain functions on doubles; the window
// (closed_box_window) reads its controls, calls them and shows the results.

#include "core/shared_records.h"

/// The driver's total Q with the series resistance `rs` (ohm) in front of it:
/// with useQesQms Qes' = Qes (Rs + Re) / Re and Qts' = Qes' Qms / (Qes' + Qms),
/// else Qts' = Qts (Rs + Re) / Re.
/// 0 (an invalid design) when Re is at or below 1e-11 or Rs is at or below
/// -1e-11, the mark of a series resistance that is no number.
double EffectiveQtsOf(const TDriverParams& driver, double rs);

/// Level loss (dB) of the series resistance: 20 log10((Rs + Re) / Re) when
/// Re and Rs are above 1e-11, else 0.
double LevelLossOf(double re, double rs);

/// The lower -3 dB frequency f3 (Hz) of a closed box of quality `qtc` and
/// resonance `fc`: with c = 1/Qtc² - 2, f3 = fc sqrt((c + sqrt(c² + 4)) / 2);
/// 0 unless fc > 10 and Qtc >= 0.2.
double LowerCutFrequency(double qtc, double fc);

/// Frequency (Hz) of the excursion maximum, fc sqrt(1 - 1/(2 Qtc²)), when
/// Qtc > 0.71 and fc > 1e-11; else 0.
double ExcursionPeakFrequencyOf(double qtc, double fc);

/// Net volume (l) that gives `qtc` for `driverCount` drivers of Vas litres
/// and quality Qts': n Vas / ((Qtc/Qts')² - 1).
double ClosedVolumeForQtc(double qtc, double qtsEff, double vas, int driverCount);
/// Qtc of `driverCount` drivers in `volume` litres: Qts' sqrt(n Vas / Vb + 1).
double ClosedQtcForVolume(double volume, double qtsEff, double vas, int driverCount);
/// Resonance frequency fc = Qtc fs / Qts' (Hz).
double ClosedResonance(double qtc, double fs, double qtsEff);

/// What the level model of a design needs.
struct ClosedModel {
    double fs = 0;          ///< driver resonance, Hz
    double alpha = 0;       ///< compliance ratio n Vas / Vb
    double qtsEff = 0;      ///< Qts' with the series resistance
    double levelLoss = 0;   ///< dB
};

/// Qtc lies above Qts' by more than the zero tolerance: a Qtc that equals
/// Qts' up to rounding would give a box of astronomic volume.
bool qtcAboveQts(double qtc, double qtsEff);

/// A design whose curve the printout, the export and the files carry:
/// Qts' >= 0.01, Vas >= 0.01 l, Rs > -1e-11, fs >= 10 Hz and Vb >= 0.1 l.
bool closedDesignHasCurve(double qtsEff, double rs, double vas, double fs, double volume);

/// The level model: with x = f / fs,
/// L(f) = 20 log10(x⁴ / sqrt((x⁴ - (α + 1) x²)² + (x³ / Qts')²)) - loss, in dB.
double ClosedLevelAt(const ClosedModel& model, double f);

/// Level (dB) of a series capacitor of `cMicrofarad` in front of a load of
/// `zOhm`: 20 log10 |Z / (Z - j 1e6 / (2 pi f C))|.
double SeriesCapacitorLevel(double f, double zOhm, double cMicrofarad);
/// Cut frequency (Hz) of that high pass: 1e6 / (2 pi C Z).
double SeriesCapacitorCutoff(double zOhm, double cMicrofarad);
/// The capacitor that suits the driver (µF): 265000 Qts / (fs Z).
double SuggestedSeriesCapacitor(double qts, double fs, double zOhm);

/// One of the four alignment presets offered in Qtc mode.
struct ClosedAlignment {
    const char* caption;   ///< the label's caption, written with a point
    const char* qtcText;   ///< the preset, written with a point
    double qtsLimit;       ///< the preset applies while Qts' is at or below this
};
/// Linkwitz, Bessel, Butterworth and Chebychev, in the order of their labels.
const ClosedAlignment (&closedAlignments())[4];
/// The Qtc text a preset click ends with, written with a point: the preset
/// when Qts' is at or below its limit, else 1.05 x Qts' with two decimals.
std::string alignmentQtcText(const ClosedAlignment& alignment, double qtsEff);
