#pragma once
// The response chart of the box windows: +10 to -30 dB over a linear
// (0..200 Hz) or logarithmic (10..about 405 Hz) frequency axis, drawn
// straight onto a window surface or a printed page. The mapping between
// values and pixels is frame/chart_frame.h; the drawing runs on a canvas.

#include <functional>
#include <string>
#include <vector>

#include "frame/chart_frame.h"
#include "frame/chart_style.h"
#include "platform/canvas.h"

namespace boxes {

using frame::ChartFrame;
using frame::ChartMargins;
using frame::FrequencyScale;
using frame::chartFrequencyAt;
using frame::chartLevelAt;
using frame::chartMarginsFromSettings;
using frame::chartX;
using frame::chartY;
using frame::pageChartFrame;
using frame::pointerOverChart;
using frame::windowChartFrame;

/// Width of one decade on the logarithmic axis, as a share of the chart width.
inline constexpr double kDecadeShare = frame::ChartAxes{}.decadeShare;
/// Levels below this are drawn on the bottom edge.
inline constexpr double kChartFloor = frame::ChartAxes{}.bottomLevel;

/// Frequencies (Hz) of the vertical grid lines: every 10 Hz from 10 to 200
/// (linear); 10, 20, ..., 100 and 200, 300, 400 (logarithmic).
std::vector<int> chartGridFrequencies(FrequencyScale scale);
/// The first and the last frequency (Hz) of a curve walk in 1 Hz steps:
/// 1..200 (linear), 10..400 (logarithmic).
int curveFirstFrequency(FrequencyScale scale);
int curveLastFrequency(FrequencyScale scale);

/// A frequency label under the chart at x = left + shift + round(w x factor).
struct FrequencyLabel {
    std::string text;
    double factor = 0;
};

/// Frame, horizontal grid at every 10 dB, level labels "10", "0dB", "-10",
/// "-20", "-30", vertical grid and the frequency labels, in the default pen.
void drawChartAxes(platform::Canvas& canvas, const ChartFrame& frame, const std::vector<FrequencyLabel>& labels,
                   int labelShift);

/// What a curve walk found: the first frequency at or above the marker
/// level (0 none) and the first maximum (a curve that never falls peaks at
/// its last point).
struct CurveMarkers {
    double markerLevel = -3;
    double markerFrequency = 0;
    double peakLevel = kChartFloor;
    double peakFrequency = 0;
};
/// Draws the curve from the lower left corner through level(f) for every
/// frequency of the walk, levels below -30 dB on the bottom edge, and
/// finds the markers on the drawn (floored) levels.
CurveMarkers drawResponseCurve(platform::Canvas& canvas, const ChartFrame& frame,
                               const std::function<double(double)>& level, double markerLevel);
/// A marker: a 5 x 5 square round `at`, a leader line `rise` pixels up and
/// to the right, and `text` at its end; all sizes times `scale` (a printed
/// page of 600 dpi takes 6.25 to keep the screen's proportions).
/// The text goes to `texts`, drawn after every line of the chart.
void drawChartMarker(platform::Canvas& canvas, platform::Point at, int rise, const std::string& text,
                     frame::ChartTexts& texts, double scale = 1);

}  // namespace boxes
