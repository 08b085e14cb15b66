#pragma once
// Where a chart lies on a window surface or a printed page and how its axes
// map values to pixels: a frequency axis (linear over a range, or
// logarithmic from a lowest frequency with a fixed width per decade) and a
// level axis between a top and a bottom level. Plain functions, so every
// chart of the program configures the mapping instead of copying it.

namespace frame {

enum class FrequencyScale { Linear, Logarithmic };

/// The axes of a chart. The defaults are the box windows' chart: linear
/// 0..200 Hz, logarithmic from 10 Hz with 0.6221 of the width per decade
/// (about 405 Hz at the right edge), +10 dB at the top, -30 dB at the bottom.
struct ChartAxes {
    FrequencyScale scale = FrequencyScale::Logarithmic;
    double linearFrom = 0;        ///< Hz at the left edge of the linear axis
    double linearTo = 200;        ///< Hz at the right edge of the linear axis
    double logFrom = 10;          ///< Hz at the left edge of the logarithmic axis
    double decadeShare = 0.6221;  ///< width of one decade, as a share of the chart width
    double topLevel = 10;         ///< dB at the top edge
    double bottomLevel = -30;     ///< dB at the bottom edge
    double levelSpan() const { return topLevel - bottomLevel; }
};

/// The chart margins of [Options] (pixels).
struct ChartMargins {
    int side = 20;       ///< spaceside: left and right
    int bottom = 25;     ///< spacebottom: below the chart
    int text = 20;       ///< spacetext: frequency labels above the lower window edge
    int textSide = 3;    ///< spacetextside: x of the level labels
};
/// The margins as the last paint read them into `AppSettings`.
ChartMargins chartMarginsFromSettings();

/// Where a chart lies, in pixels of its surface, and its axes.
struct ChartFrame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int levelLabelX = 0;       ///< x of the level labels
    int topLabelY = 0;         ///< y of the top level's label
    int frequencyLabelY = 0;   ///< y of the frequency labels
    FrequencyScale scale = FrequencyScale::Logarithmic;
    ChartAxes axes;            ///< ranges; `scale` above chooses the frequency axis
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

/// The chart of a window's client area below its row of buttons: top =
/// max(100, buttonsBottom + 5), bottom = clientHeight - margins.bottom,
/// left and right margins.side from the edges.
ChartFrame windowChartFrame(int clientWidth, int clientHeight, int buttonsBottom, const ChartMargins& margins,
                            FrequencyScale scale, const ChartAxes& axes = {});
/// The logarithmic chart of a printed page W x H: left 15, right W - 15,
/// top 100, bottom H - 45, level labels at x = 1, the top label at y = 95.
ChartFrame pageChartFrame(int pageWidth, int pageHeight, const ChartAxes& axes = {});

/// x of frequency f (Hz): linear left + round(w (f - from) / (to - from));
/// logarithmic round(left - s w log10 from + s w log10 f) with s the decade share.
int chartX(const ChartFrame& frame, double f);
/// y of level L (dB): top + round(h top / span) - round(h L / span).
int chartY(const ChartFrame& frame, double level);
/// The frequency under x (the inverse of `chartX` without the rounding).
double chartFrequencyAt(const ChartFrame& frame, int x);
/// The level under y (the inverse of `chartY` without the rounding).
double chartLevelAt(const ChartFrame& frame, int y);
/// The pointer counts as over the chart of a window when top - 5 < y <
/// clientHeight - 5 and margins.side <= x < clientWidth - margins.side.
bool pointerOverChart(const ChartFrame& frame, int clientWidth, int clientHeight, const ChartMargins& margins, int x,
                      int y);

}  // namespace frame
