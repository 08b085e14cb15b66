#pragma once
// The open baffle's numbers: the driver's total Q and level loss with a
// series resistor, the baffle's lower cut frequency, and the level model
// that combines the closed-box high-pass of the driver in a very large box
// with a first-order high-pass of the baffle; and the walk over the chart's
// frequencies that finds its -3 dB point, its first maximum and its Q.

#include "core/shared_records.h"

namespace horn {

/// Speed of sound the baffle is computed with, m/s.
inline constexpr double kOpenSoundSpeed = 340;
/// Box factors of the level model: the chart (1 + Vas / Vb with Vb = 100 Vas),
/// the cursor's curve readout, and the slot and files.
inline constexpr double kChartBoxFactor = 1.01;
inline constexpr double kReadoutBoxFactor = 1.0001;
inline constexpr double kStoredBoxFactor = 1;

/// Qts' of `driver` with `Rs` ohms in series (Rs >= 0): with k = (Rs + Re) / Re,
/// Qes' = k Qes and Qts' = Qes' Qms / (Qes' + Qms) when `useQesQms` is set and
/// Qes, Qts are above 1e-11; else k Qts.
double OpenEffectiveQts(const TDriverParams& driver, double Rs);
/// The level loss of the series resistor, dB: 20 log10((Rs + Re) / Re), exactly 0 for Rs = 0.
double OpenLevelLoss(double Re, double Rs);
/// The baffle's lower cut frequency 340 / (4 d), Hz, for the half path d in metres.
double BaffleCutFrequency(double d);

/// What the level model needs.
struct OpenBaffleModel {
    double fs = 0;        ///< driver resonance, Hz
    double Qts = 0;       ///< Qts' with the series resistor
    double d = 0;         ///< half path, m
    double loss = 0;      ///< level loss, dB
};
/// L(f; c), dB: 10 log10(1 / (1 + u²)) with u = 340 / (4 f d), minus the
/// loss, plus 20 log10(x⁴ / sqrt((x⁴ - c x²)² + (x³ / Qts')²)) with x = f / fs.
double OpenBaffleLevel(const OpenBaffleModel& m, double f, double c);

/// The chart guards: Qts' >= 0.01, Vas >= 0.01 l, fs >= 10 Hz, Vb >= 0.01 l,
/// 0.01 <= d <= 5 m and 0 <= Rs <= 10 Re.
bool OpenChartGuardsHold(double Qts, double Vas, double fs, double Vb, double d, double Rs, double Re);

/// The chart's walk over 10..400 Hz in 1 Hz steps on the levels limited to -30 dB.
struct OpenBaffleTrace {
    int f3 = 0;              ///< first frequency at or above the threshold; 0 none
    double peakLevel = -30;  ///< the first local maximum (ties move it on)
    int peakFrequency = 0;
    double q = 0;            ///< the linear level at fs rounded, 0 when that lies outside 10..400 Hz or on the -30 dB floor
};
OpenBaffleTrace TraceOpenBaffle(const OpenBaffleModel& m, double threshold);
/// The first frequency from 401 Hz up to 20 kHz (1 Hz steps) at or above the
/// threshold, for a -3 dB point beyond the chart's 400 Hz; 0 none.
int OpenBaffleF3AboveChart(const OpenBaffleModel& m, double threshold);

}  // namespace horn
