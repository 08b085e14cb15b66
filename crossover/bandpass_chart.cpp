/*
 * Draws a band-pass response as a level curve with an optional phase curve, and finds the two
 * frequencies where the level crosses -3 dB. One pass over the response collects the curve points
 * and the markers, and the drawing follows in layers: grid and frame, marker lines, clipped
 * curves, then the marker texts on top. The crossings go back to the caller, with 0 for one that
 * was not found.
 */
#include "crossover/bandpass_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "crossover/chart_curves.h"
#include "crossover/section_chart.h"
#include "frame/chart_style.h"

namespace crossover {

using namespace platform;

namespace {
// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int roundInt(double x) { return int(roundHalfEven(x)); }
}  // namespace

// One spelling for both markers (the right-aligned padding gave "@4460" beside "@  54").
std::string bandPassLowerMarkerText(int hz) { return "-3dB @ " + std::to_string(hz) + " Hz"; }
std::string bandPassUpperMarkerText(int hz) { return bandPassLowerMarkerText(hz); }

frame::ChartFrame bandPassChartFrame(int clientWidth, int clientHeight, int optionsBottom,
                                     const frame::ChartMargins& margins) {
    frame::ChartFrame f = sectionChartFrame(clientWidth, clientHeight, optionsBottom, margins);
    // The top is at least 170 and otherwise 5 pixels below the options: an optionsBottom of 150
    // gives 170, one of 200 gives 205. The label position must be derived again after this change.
    f.top = std::max(170, optionsBottom + 5);
    f.topLabelY = f.top + 8;
    return f;
}

BandPassMarkers drawBandPassChart(Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                                  const frame::ChartMargins& margins, const SectionResponse& response,
                                  bool showPhase, bool markers) {
    const int t = plot.top;
    const int b = plot.bottom;
    const int h = plot.height();
    const int w = plot.width();
    const int x0 = plot.left;
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = colors::Black;

    // The labels of the low and high pass, left of the frame and below it.
    drawSectionAxisLabels(canvas, plot, clientHeight, margins, showPhase);

    canvas.pen = frame::chartGridPen();
    for (int k = 1; k <= 3; ++k) {
        // Lines at one, two and three quarters of the height. With h = 202 the offsets are 50, 101
        // and 152, as 50.5 and 151.5 round to even.
        const int y = t + roundInt(k * h / 4.0);
        canvas.moveTo(x0, y);
        canvas.lineTo(x0 + w, y);
    }
    for (int f : sectionGridFrequencies()) {
        const int x = frame::chartX(plot, f);
        canvas.moveTo(x, t);
        canvas.lineTo(x, b);
    }
    canvas.pen = frame::chartFramePen();
    canvas.moveTo(x0, t);
    canvas.lineTo(x0, b);
    canvas.lineTo(x0 + w, b);
    canvas.moveTo(x0, t);
    canvas.lineTo(x0 + w, t);

    // The range is the overlap of the response with 10 Hz to 20 kHz. The loop starts at first + 1
    // because each step also reads the point before it; an overlap of fewer than two points draws
    // no curve and finds no marker.
    const int first = std::max(response.start, FrequencyToIndex(10));
    const int last = std::min(response.end, FrequencyToIndex(20000));
    // Keeps points within the scale: -45 becomes -30 and 14 becomes 11. The -3 dB tests are
    // unaffected, as that level lies inside the limits.
    auto levelAt = [&](int i) { return std::clamp(response.Level[std::size_t(i)], -30.0, 11.0); };
    // The level stops where it reaches the -30 dB floor, the phase breaks where it wraps at ±180°.
    CurveRuns levelLine;
    CurveRuns phaseLine;
    auto floored = [&](int i) { return response.Level[std::size_t(i)] <= -30; };
    BandPassMarkers found;
    struct Placed {
        int x;
        std::string text;
    };
    std::vector<Placed> placed;
    for (int i = first + 1; i <= last; ++i) {
        const double f = IndexToFrequency(i);
        const double fPrev = IndexToFrequency(i - 1);
        const Point prev{frame::chartX(plot, fPrev), frame::chartY(plot, levelAt(i - 1))};
        const Point cur{frame::chartX(plot, f), frame::chartY(plot, levelAt(i))};
        const double level = levelAt(i);
        // Zero can mean "not found yet" because the frequencies start at about 10 Hz. With levels
        // of -5, -3.5 and -2 at 48, 50 and 52 Hz, the text says 52 while the line stands at the x
        // of 50. A response already at -3 dB or above gets its lower marker at the first step. The
        // upper marker needs a later point, and further crossings are ignored.
        if (markers && found.lower == 0 && level >= -3) {
            found.lower = roundInt(f);
            placed.push_back({prev.x, bandPassLowerMarkerText(found.lower)});
        } else if (markers && found.lower != 0 && found.upper == 0 && level <= -3) {
            found.upper = roundInt(f);
            placed.push_back({prev.x, bandPassUpperMarkerText(found.upper)});
        }
        if (i == first + 1) levelLine.add(prev, floored(i - 1));
        levelLine.add(cur, floored(i));
        if (showPhase) {
            const double before = response.Phase[std::size_t(i - 1)];
            const double now = response.Phase[std::size_t(i)];
            if (i == first + 1) phaseLine.add({prev.x, sectionPhaseY(plot, before)});
            // The break must come before the new point is added, or a vertical stroke would join
            // both ends of the wrap.
            if (isPhaseWrap(before, now)) phaseLine.breakRun();
            phaseLine.add({cur.x, sectionPhaseY(plot, now)});
        }
    }
    canvas.pen = Pen{colors::Green, 1, PenStyle::Solid};
    for (const Placed& m : placed) {
        canvas.moveTo(m.x, t + 2);
        canvas.lineTo(m.x, b);
    }
    canvas.setClipRect({x0, t, x0 + w + 1, b + 1});
    canvas.pen = frame::chartCurvePen(colors::Black);
    levelLine.draw(canvas);
    canvas.pen = frame::chartCurvePen(colors::Blue);
    phaseLine.draw(canvas);
    // Clipping ends before the texts, so a marker label near the right edge is not cut off by the
    // plot's border.
    canvas.clearClipRect();
    frame::ChartTexts texts;
    canvas.font.color = colors::Black;
    for (const Placed& m : placed) texts.add(canvas, m.x, t + 4, m.text);   // clear of the top line
    texts.draw(canvas);
    canvas.pen = Pen{};
    return found;
}

}  // namespace crossover
