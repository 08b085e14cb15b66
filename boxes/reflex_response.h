#pragma once
// The response of the bass-reflex box: the fourth-order vented box with the
// box losses Ql, the conditions under which the chart, the cursor readout,
// the printout, the export and the files carry a curve, and the markers of
// the chart (tuning, -3 dB point, first maximum) as data. The drawing
// itself runs on the box chart (box_chart.h): the window hands it the
// level function and reads the markers of its curve walk.

#include <string>

#include "boxes/box_chart.h"
#include "boxes/reflex_box.h"
#include "core/shared_records.h"

/// The coefficients of the vented-box response, computed once per curve.
struct ReflexModel {
    double fs = 0;          ///< driver resonance, Hz
    double levelLoss = 0;   ///< dB lost in the series resistance
    double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
};
/// With h = fr / fs, α = n Vas / Vb, Q = Qts' and the integer Ql:
/// a0 = h², a1 = h² / Q + h / Ql, a2 = h / (Ql Q) + h² + 1 + α, a3 = 1 / Q + h / Ql.
/// Meaningful for a design that passes one of the checks below.
ReflexModel ReflexModelOf(const ReflexDesign& design, const TDriverParams& driver);

/// Level (dB) at f (Hz), with x = f / fs:
/// 20 log10(x⁴ / √((x⁴ - a2 x² + a0)² + (a1 x - a3 x³)²)) - loss, without a
/// floor; -1000 dB (the program's level of nothing) for f at or below 0.
double ReflexLevelAt(const ReflexModel& model, double f);

/// The chart is drawn with Qts' >= 0.01, Rs > -1e-11, Vas >= 0.01, fs >=
/// 10, fr > 1e-11, d >= 2, L >= 2 and Ql >= 1, and Vb >= 0.01 (linear axis)
/// or Vb >= 0.1 (logarithmic axis).
bool reflexChartDrawable(const ReflexDesign& design, const TDriverParams& driver, boxes::FrequencyScale scale);
/// The cursor readout reads the curve with fs >= 10, Qts' >= 0.01, Rs >
/// -1e-11, Vb >= 0.1, Ql >= 1 and Vas >= 0.01.
bool reflexReadoutValid(const ReflexDesign& design, const TDriverParams& driver);
/// The curve under the cursor at f (Hz): the level without floor, 0 when
/// the readout is not valid.
double ReflexReadoutLevel(const ReflexDesign& design, const TDriverParams& driver, double f);
/// A design whose curve the files carry: Qts' >= 0.01, Vas >= 0.01, Rs >
/// -1e-11, fs >= 10, Vb >= 0.1, Ql >= 1 and fr > 0.
bool reflexDesignHasCurve(const ReflexDesign& design, const TDriverParams& driver);
/// A design the export accepts: that of the files, and the driver's own Qts
/// >= 0.01, fr > 1e-11, at least one driver, L >= 2 and d >= 2.
bool reflexDesignExportable(const ReflexDesign& design, const TDriverParams& driver);
/// A design the printout draws: Qts' >= 0.01, Vb >= 0.1, Rs > -1e-11, Vas
/// >= 0.01, fs >= 10, fr > 1e-11, L >= 2, d >= 2 and Ql >= 1.
bool reflexDesignPrintable(const ReflexDesign& design, const TDriverParams& driver);

/// The lower cut frequency of the design's own response: the first
/// frequency (Hz) at which the level reaches -3 dB, the point the chart's
/// -3 dB marker lies at; 0 when the design has no curve or the level never
/// gets there below 1000 Hz.
double ReflexResponseCutoff(const ReflexDesign& design, const TDriverParams& driver);

/// The level of the -3 dB marker: -3 - loss when the marker follows the
/// loss (`CheckBox1`), else -3.
double ReflexReferenceLevel(bool followLoss, double levelLoss);
/// Its text with a point: -3 - loss with one decimal, else "-3.0".
std::string ReflexReferenceText(bool followLoss, double levelLoss);

/// The tuning marker lies inside the axis: 1 < fr < 200 (linear), 10 < fr < 400 (logarithmic).
bool reflexShowsTuningMarker(boxes::FrequencyScale scale, double tuning);
/// "ftune" goes left of the marker from 150 Hz on (linear) or above 300 Hz (logarithmic).
bool reflexTuningTextLeft(boxes::FrequencyScale scale, double tuning);
/// The -3 dB marker on the window: 0 < f3 <= 140 Hz (linear), <= 200 Hz (logarithmic).
bool reflexShowsCutoffMarker(boxes::FrequencyScale scale, double f3);
/// The maximum marker on the window: a maximum of at least -30 dB at no
/// more than 160 Hz (linear) or 210 Hz (logarithmic).
bool reflexShowsPeakMarker(boxes::FrequencyScale scale, double peakLevel, double peakFrequency);

/// Reference text (decimal mark of the language) + " dB @ " + f3 without
/// decimals, padded with blanks to `frequencyWidth` characters, + " Hz".
/// The window pads to 3 on the logarithmic axis and not on the linear one.
std::string ReflexCutoffMarkerText(const std::string& referenceText, double f3, int frequencyWidth);
/// "max " + level (one decimal, decimal mark of the language) + " dB @ " +
/// frequency without decimals padded to `frequencyWidth` + " Hz".
std::string ReflexPeakMarkerText(double peakLevel, double peakFrequency, int frequencyWidth);
