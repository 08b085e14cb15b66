#pragma once
// The cursor read-out of the RC filter charts: what the window caption shows
// while the mouse moves over the chart drawn last, either the chart's
// coordinates under the pointer (cursor mode) or the simulated curve at the
// pointer's x (curve mode, left button held).

#include <optional>
#include <string>

#include "rcfilter/rc_filter_calc.h"
#include "rcfilter/rc_filter_chart.h"

namespace rcf {

struct ReadoutInput {
    ChartGeometry geometry;        ///< of the chart drawn last
    ChartScales scales;
    int kind = FrequencyResponse;
    int type = RcLowPass;
    bool curveMode = false;        ///< the left button is held
    bool showPhase = false;        ///< `CheckBox1`
    bool english = false;
    double edgeTau = -1;           ///< ms
    double timePerDivision = 0.1;  ///< ms
    double inputPeak = 1, inputRms = 0.707;   ///< V
    const Shown* shown = nullptr;
    const GridArray* riaa = nullptr;
    const EdgeCurve* edge = nullptr;
    const SineResult* sine = nullptr;
};

/// True when (x, y) lies on the chart: between the margins, from 5 px above
/// its top to its bottom, on a chart that has been drawn and has an area.
bool onChart(const ReadoutInput& in, int x, int y);
/// The caption for the pointer at (x, y); nullopt off the chart.
std::optional<std::string> readoutCaption(const ReadoutInput& in, int x, int y);

}  // namespace rcf
