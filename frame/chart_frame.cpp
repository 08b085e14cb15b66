/*
 * Computes where a chart sits on a window or a printed page and converts between axis values and
 * pixels in both directions. One builder derives the frame from the window's size, button row and
 * margins, the other from fixed page offsets. The conversion functions read nothing but that
 * frame, so drawing and pointer readout agree as long as both are given the same one. Level
 * conversions divide by the level span and the inverse ones by the width or height, so these must
 * not be zero.
 */
#include "frame/chart_frame.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/shared_records.h"

namespace frame {

namespace {

/// Rounded to a pixel, held far inside the int range (a level or frequency
/// off every scale must not overflow the geometry); NaN gives 0.
int roundInt(double x) {
    if (!(x == x)) return 0;
    // Clamping has to precede the cast: a logarithmic axis at 0 Hz yields minus infinity, which
    // becomes -1e9 here.
    return int(roundHalfEven(std::clamp(x, -1e9, 1e9)));
}

}  // namespace

ChartMargins chartMarginsFromSettings() {
    return {AppSettings.spaceside, AppSettings.spacebottom, AppSettings.spacetext, AppSettings.spacetextside};
}

ChartFrame windowChartFrame(int clientWidth, int clientHeight, int buttonsBottom, const ChartMargins& margins,
                            FrequencyScale scale, const ChartAxes& axes) {
    ChartFrame f;
    // Buttons ending at 60 leave the top at 100; buttons ending at 110 push it to 115.
    f.top = std::max(100, buttonsBottom + 5);
    f.bottom = clientHeight - margins.bottom;
    f.left = margins.side;
    f.right = clientWidth - margins.side;
    f.levelLabelX = margins.textSide;
    f.topLabelY = f.top - 5;
    f.frequencyLabelY = clientHeight - margins.text;
    f.scale = scale;
    f.axes = axes;
    return f;
}

ChartFrame pageChartFrame(int pageWidth, int pageHeight, const ChartAxes& axes) {
    ChartFrame f;
    f.left = 15;
    f.right = pageWidth - 15;
    f.top = 100;
    f.bottom = pageHeight - 45;
    f.levelLabelX = 1;
    f.topLabelY = 95;
    f.frequencyLabelY = pageHeight - 40;
    f.scale = FrequencyScale::Logarithmic;
    f.axes = axes;
    return f;
}

int chartX(const ChartFrame& frame, double f) {
    const double w = frame.width();
    const ChartAxes& a = frame.axes;
    if (frame.scale == FrequencyScale::Linear)
        return frame.left + roundInt(w * (f - a.linearFrom) / (a.linearTo - a.linearFrom));
    // With left 20, width 1000 and the default axes, 100 Hz gives 20 - 622.1 + 1244.2, so x = 642.
    return roundInt(frame.left - a.decadeShare * w * std::log10(a.logFrom) + a.decadeShare * w * std::log10(f));
}

int chartY(const ChartFrame& frame, double level) {
    const double h = frame.height();
    const ChartAxes& a = frame.axes;
    // Both terms round alike, so the top level lands exactly on the top edge. With height 400 and
    // +10 to -30 dB, 0 dB lies 100 px below it.
    return frame.top + roundInt(h * a.topLevel / a.levelSpan()) - roundInt(h * level / a.levelSpan());
}

double chartFrequencyAt(const ChartFrame& frame, int x) {
    const double share = double(x - frame.left) / frame.width();
    const ChartAxes& a = frame.axes;
    if (frame.scale == FrequencyScale::Linear) return a.linearFrom + share * (a.linearTo - a.linearFrom);
    return std::pow(10.0, std::log10(a.logFrom) + share / a.decadeShare);
}

double chartLevelAt(const ChartFrame& frame, int y) {
    const double h = frame.height();
    const ChartAxes& a = frame.axes;
    return (y - frame.top - h * a.topLevel / a.levelSpan()) * (-a.levelSpan() / h);
}

bool pointerOverChart(const ChartFrame& frame, int clientWidth, int clientHeight, const ChartMargins& margins, int x,
                      int y) {
    // The area reaches below the chart's bottom edge into the frequency labels, so a level read
    // there can lie under the bottom level.
    return frame.top - 5 < y && y < clientHeight - 5 && margins.side <= x && x < clientWidth - margins.side;
}

}  // namespace frame
