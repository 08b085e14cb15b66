#pragma once
// The RMS tab's numbers: one period of a voltage given as a polyline of 2 to
// 101 points (t in per cent of the period, U in per cent of the peak), its
// RMS, average rectified value, form factor and DC offset, and the seven
// preset waveforms as the texts they write into the grid.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/range_rules.h"

namespace calc {

inline constexpr int kRmsMinPoints = 2;
inline constexpr int kRmsMaxPoints = 101;

/// The peak voltage Up (V) and the period T (ms).
extern const frame::RangeRule kRmsPeakRule;
extern const frame::RangeRule kRmsPeriodRule;

/// ∫ u dt over the straight segment (t1, u1)-(t2, u2); 0 when t2 - t1 <= 1e-11.
double SegmentIntegral(double t1, double t2, double u1, double u2);
/// ∫ u² dt over the segment.
double SegmentSquareIntegral(double t1, double t2, double u1, double u2);
/// ∫ |u| dt over the segment: split at the zero crossing into two triangles.
double SegmentAbsIntegral(double t1, double t2, double u1, double u2);

/// One point of the polyline: t in per cent 0 .. 100, u as a fraction of Up -1 .. 1.
struct RmsPoint {
    double t = 0;
    double u = 0;
};

/// What `CalcRms` shows: the computed grid columns (empty when Up or T is
/// out of its range, so that they keep their texts), whether every point
/// is valid, the points and the six result labels (`LabelRMSperc`,
/// `LabelRMSvolt`, `LabelRMSarvperc`, `LabelRMSarvvolt`, `LabelRMSARV`,
/// `LabelRMSresults`).
struct RmsResult {
    bool valid = false;
    std::vector<std::string> timeMs;   ///< column 1 of rows 1 .. N
    std::vector<std::string> volts;    ///< column 2 of rows 1 .. N
    std::vector<RmsPoint> points;      ///< rows 1 .. N, when valid
    std::vector<bool> tRed, uRed;      ///< rows 1 .. N: the typed t (U) is no point's
    std::array<std::string, 6> labels;
};
/// Up (V) and T (ms) as typed; the t (%) and U (%) texts of rows 1 .. N. A
/// point is valid with a whole t 0 .. 100 not below its predecessor's and
/// a U -100 .. 100; the first t must be 0 and the last 100.
RmsResult CalcRms(const std::string& peakText, const std::string& periodText, const std::vector<std::string>& tTexts,
                  const std::vector<std::string>& uTexts);

/// `RadioButtonRMS1` .. `RadioButtonRMS7` in the order of their numbers.
enum class RmsPreset { Sine = 1, Square, Triangle, SawtoothOffset, Pwm, SawtoothSymmetric, HalfSine };
/// The t and U texts of rows 1 .. N of a preset; N is the size.
struct RmsPresetPoints {
    std::vector<std::string> t, u;
};
/// The preset's points. `parameter` is the PWM duty cycle (`Edit35`) or the
/// conduction share of the sine presets (`Edit43`) as typed. Nothing for a
/// sine preset whose share is no whole number 2 .. 100: it writes no point.
std::optional<RmsPresetPoints> RmsPresetTexts(RmsPreset preset, const std::string& parameter);

/// `LabelRMS_F`: "f= 25 Hz" for 40 ms, "?" for a period out of its range.
std::string RmsFrequencyText(const std::string& periodText);

}  // namespace calc
