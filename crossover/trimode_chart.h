#pragma once
// The trimode window's chart: the satellite's high pass and the
// subwoofer's low pass (or their power sum) at the points of
// `ExportFrequencyGrid`, 10 Hz at the left edge with 0.3 of the width per
// decade, +10 dB at the top to -30 dB at the bottom; the caption readout
// under the pointer; and the picture of the circuit.

#include <string>

#include "crossover/trimode_design.h"
#include "frame/chart_frame.h"
#include "platform/canvas.h"

namespace crossover {

/// 10 Hz at the left edge, 0.3 of the width per decade; +10 dB at the top, -30 dB at the bottom.
inline constexpr frame::ChartAxes kTrimodeAxes{frame::FrequencyScale::Logarithmic, 0, 200, 10, 0.3, 10, -30};

/// The room left of the trimode chart's frame for its level labels, pixels.
inline constexpr int kTrimodeLabelRoom = 20;

/// The plot on the window's client area: top = max(210, bottom of the
/// coil's up-down + 10), `side` (plus the labels' room on the left) from
/// the left and right edges, `bottom` above the lower edge.
frame::ChartFrame trimodeChartFrame(int clientWidth, int clientHeight, int upDownBottom,
                                    const frame::ChartMargins& margins);

/// What the chart shows.
enum class TrimodeChartMode {
    Single,   ///< both branches as two curves
    Sum,      ///< their power sum as one curve
};

/// Labels, grid, frame, the curves (satellites' high pass blue, subwoofer's
/// low pass black, their sum purple; each stops where it reaches the -30 dB
/// floor) and their legend. When the parts give no curve
/// (`trimodeChartDrawable`), only the reason in the middle of the plot.
void drawTrimodeChart(platform::Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                      const frame::ChartMargins& margins, const TrimodeInputs& in, const TrimodeParts& parts,
                      TrimodeChartMode mode, bool english);

/// The caption while the pointer is at (x, y), and whether the readout's
/// cross-hair cursor shows: inside 0 < x < clientWidth, top - 15 < y <
/// clientHeight the frequency and level under the pointer with one decimal
/// (decimal commas in German), else the plain caption. A plot without
/// width or height has nothing to read.
struct TrimodeReadout {
    std::string caption;
    bool inside = false;
};
TrimodeReadout trimodeReadout(const frame::ChartFrame& plot, int clientWidth, int clientHeight, int x, int y,
                              bool english);
/// The window's caption without a readout.
std::string trimodeCaption(bool english);

/// The picture `Image1`: the amplifier's two channels, C2 and C3 in series
/// to the satellites, L in series and C1 across the bridged subwoofer.
void drawTrimodePicture(platform::Canvas& canvas, int width, int height);

}  // namespace crossover
