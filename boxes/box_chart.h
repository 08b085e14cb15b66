#pragma once
// The response chart of the box windows: +10 to -30 dB over a linear
// (0..200 Hz) or logarithmic (10..about 405 Hz) frequency axis, drawn
// straight onto a window surface or a printed page. The mapping between
// values and pixels is plain functions; the drawing runs on a canvas.

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace boxes {

enum class FrequencyScale { Linear, Logarithmic };

/// Width of one decade on the logarithmic axis, as a share of the chart width.
inline constexpr double kDecadeShare = 0.6221;
/// Levels below this are drawn on the bottom edge.
inline constexpr double kChartFloor = -30;

/// The chart margins of [Options] (pixels).
struct ChartMargins {
    int side = 20;       ///< spaceside: left and right
    int bottom = 25;     ///< spacebottom: below the chart
    int text = 20;       ///< spacetext: frequency labels above the lower window edge
    int textSide = 3;    ///< spacetextside: x of the level labels
};
/// The margins as the last paint read them into `AppSettings`.
ChartMargins chartMarginsFromSettings();

/// Where a chart lies, in pixels of its surface.
struct ChartFrame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int levelLabelX = 0;       ///< x of the level labels
    int topLabelY = 0;         ///< y of the "10" label
    int frequencyLabelY = 0;   ///< y of the frequency labels
    FrequencyScale scale = FrequencyScale::Logarithmic;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

/// The chart of a window's client area below its row of buttons: top =
/// max(100, buttonsBottom + 5), bottom = clientHeight - margins.bottom,
/// left and right margins.side from the edges.
ChartFrame windowChartFrame(int clientWidth, int clientHeight, int buttonsBottom, const ChartMargins& margins,
                            FrequencyScale scale);
/// The logarithmic chart of a printed page W x H: left 15, right W - 15,
/// top 100, bottom H - 45, level labels at x = 1, the top label at y = 95.
ChartFrame pageChartFrame(int pageWidth, int pageHeight);

/// x of frequency f (Hz): linear left + round(w f / 200); logarithmic
/// round(left - 0.6221 w + 0.6221 w log10 f), so 10 Hz lies on the left edge.
int chartX(const ChartFrame& frame, double f);
/// y of level L (dB): top + round(h/4) - round(h L / 40); +10 dB at the top.
int chartY(const ChartFrame& frame, double level);
/// The frequency under x: (x - left) / w x 200 or 10^(1 + (x - left) / (0.6221 w)).
double chartFrequencyAt(const ChartFrame& frame, int x);
/// The level under y: (y - top - h/4) x (-40 / h).
double chartLevelAt(const ChartFrame& frame, int y);
/// The pointer counts as over the chart of a window when top - 5 < y <
/// clientHeight - 5 and margins.side <= x < clientWidth - margins.side.
bool pointerOverChart(const ChartFrame& frame, int clientWidth, int clientHeight, const ChartMargins& margins, int x,
                      int y);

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
void drawChartMarker(platform::Canvas& canvas, platform::Point at, int rise, const std::string& text,
                     double scale = 1);

}  // namespace boxes
