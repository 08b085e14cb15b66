#pragma once
// The chart of the crossover sections: level and phase of a section's
// simulation over 10 Hz .. about 21.5 kHz (0.3 of the width per decade),
// +10 dB / 180° at the top to -30 dB / -180° at the bottom, with the -3 dB
// marker; and the caption read-out of the curve or of the cursor.

#include <string>

#include "crossover/section_response.h"
#include "frame/chart_frame.h"
#include "platform/canvas.h"

namespace crossover {

/// The level axis: 0 dB a quarter down, 10 dB per quarter of the height.
inline constexpr frame::ChartAxes kSectionLevelAxes{frame::FrequencyScale::Logarithmic, 0, 200, 10, 0.3, 10, -30};
/// The phase axis in the same rectangle: 0° at half height, 360° over the height.
inline constexpr frame::ChartAxes kSectionPhaseAxes{frame::FrequencyScale::Logarithmic, 0, 200, 10, 0.3, 180, -180};

/// The plot of a section window: top = max(180, optionsBottom + 5), left
/// and right `side` from the edges, bottom `bottom` above the lower edge.
frame::ChartFrame sectionChartFrame(int clientWidth, int clientHeight, int optionsBottom,
                                    const frame::ChartMargins& margins);
/// The level labels of a section chart ("10dB" .. "-30dB", with the phase
/// "/180°" .. "/-180°" when it is shown), right-aligned left of the frame at
/// their grid lines, the top one below and the bottom one above its line;
/// the frequency labels with their unit below the frame.
void drawSectionAxisLabels(platform::Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                           const frame::ChartMargins& margins, bool showPhase);
/// The room left of a section chart's frame for its level labels, pixels.
inline constexpr int kSectionLabelRoom = 50;
/// y of a phase (degrees) in the plot.
int sectionPhaseY(const frame::ChartFrame& plot, double phaseDeg);

/// What the chart shows of a simulation.
struct SectionChartOptions {
    bool showPhase = true;       ///< the blue phase curve
    bool marker = true;          ///< the -3 dB marker (not with a cascaded response)
    /// A high pass rises through -3 dB: its marker sits at the first point at
    /// or above -3 dB, at that point's x; a low pass's at the first at or
    /// below, at the point before.
    bool rising = false;
    /// The phase curve starts at the low-frequency phase of this order of a
    /// high pass (90° per order, wrapped); 0 starts at the first point.
    int phaseStartOrder = 0;
};
/// Labels, frame, grid, the level (black, floored at -30 dB) and phase
/// (blue) curves between 10 Hz and 20 kHz of the last run and the marker;
/// returns the marker's frequency rounded to Hz, 0 when none was placed.
int drawSectionChart(platform::Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                      const frame::ChartMargins& margins, const SectionResponse& response,
                      const SectionChartOptions& options);

/// The frequencies of the 32 vertical grid lines (10 Hz .. 20 kHz).
const std::array<int, 32>& sectionGridFrequencies();

/// The caption while the pointer is at (x, y): the section's name and order
/// text, then in curve mode (left button held) the simulated level and
/// phase at the pointer's frequency ("?" outside the simulated range), in
/// cursor mode the level and phase under the pointer; just the name when
/// the pointer is outside the plot, the order is 0 or the plot has no size.
struct SectionReadout {
    const char* englishName;   ///< "low pass"
    const char* germanName;    ///< "Tiefpass"
    std::string orderText;     ///< " 2nd order" / " 2. Ordnung"; empty for no order
    bool hasOrder = false;
    bool showPhase = true;
    bool curveMode = false;
};
std::string sectionReadoutCaption(const SectionReadout& r, const frame::ChartFrame& plot, int clientWidth,
                                  int clientHeight, int x, int y, const SectionResponse& response, bool english);
/// " 1st order" .. " 4th order" / " 1. Ordnung" .. " 4. Ordnung"; empty outside 1..4.
std::string ladderOrderText(int order, bool english);

}  // namespace crossover
