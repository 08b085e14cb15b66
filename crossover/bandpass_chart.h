#pragma once
// The band-pass section's chart: level and phase of its simulation over
// 10 Hz .. about 21.5 kHz on the sections' axes, the level clamped to
// -30..11 dB, with the lower and the upper -3 dB marker.

#include "crossover/section_response.h"
#include "frame/chart_frame.h"
#include "platform/canvas.h"

namespace crossover {

/// The plot: as the other sections' but top = max(170, optionsBottom + 5).
frame::ChartFrame bandPassChartFrame(int clientWidth, int clientHeight, int optionsBottom,
                                     const frame::ChartMargins& margins);

struct BandPassMarkers {
    int lower = 0;   ///< Hz, rounded; 0 none
    int upper = 0;
};
/// Labels, frame, grid, the curves of the last run and, when `markers`,
/// the first point at or above -3 dB and after it the first at or below.
BandPassMarkers drawBandPassChart(platform::Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                                  const frame::ChartMargins& margins, const SectionResponse& response,
                                  bool showPhase, bool markers);

/// The marker texts, both "-3dB @ 451 Hz".
std::string bandPassLowerMarkerText(int hz);
std::string bandPassUpperMarkerText(int hz);

}  // namespace crossover
