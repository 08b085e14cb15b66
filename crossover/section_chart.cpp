/*
 * Turns a section's simulated level and phase into a chart and turns a pointer position back into
 * numbers. sectionChartFrame fixes the plot rectangle; drawing and read-out both work from it, so
 * its scale of 0.3 of the width per decade and 40 dB or 360° over the height must agree in all of
 * them. drawSectionChart first collects the curves and looks for the -3 dB crossing in one pass
 * over the frequency points, then paints from back to front. Nothing is kept between calls except
 * the constant grid table.
 */
#include "crossover/section_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "crossover/chart_curves.h"
#include "frame/chart_style.h"

namespace crossover {

using namespace platform;

namespace {
int roundInt(double x) { return int(roundHalfEven(x)); }
}  // namespace

frame::ChartFrame sectionChartFrame(int clientWidth, int clientHeight, int optionsBottom,
                                    const frame::ChartMargins& margins) {
    frame::ChartFrame f;
    // Room for the level labels left of the frame.
    f.left = margins.side + kSectionLabelRoom;
    f.right = clientWidth - margins.side;
    // The plot starts 5 pixels below the options but never higher than 180: options ending at 150
    // give 180, options ending at 200 give 205.
    f.top = std::max(180, optionsBottom + 5);
    f.bottom = clientHeight - margins.bottom;
    f.levelLabelX = margins.textSide;
    f.topLabelY = f.top - 5;
    f.frequencyLabelY = clientHeight - margins.text;
    f.scale = frame::FrequencyScale::Logarithmic;
    f.axes = kSectionLevelAxes;
    return f;
}

void drawSectionAxisLabels(Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                           const frame::ChartMargins& margins, bool showPhase) {
    const int t = plot.top;
    const int h = plot.height();
    const int w = plot.width();
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = colors::Black;
    static const char* const levels[5] = {"10dB", "0dB", "-10dB", "-20dB", "-30dB"};
    static const char* const phases[5] = {"/180°", "/90°", "/0°", "/-90°", "/-180°"};
    for (int k = 0; k < 5; ++k) {
        const std::string text = std::string(levels[k]) + (showPhase ? phases[k] : "");
        const int height = canvas.textHeight(text);
        // Same expression as for the grid lines in drawSectionChart, so label and line round to
        // the same pixel.
        const int line = t + roundInt(k * h / 4.0);
        int y = line - height / 2;
        if (k == 0) y = t;                    // below the top line, clear of the options above
        if (k == 4) y = plot.bottom - height;  // above the bottom line, clear of the frequency labels
        // Right-aligned 4 pixels before the frame. A text too wide for that room is held at the
        // text margin and runs towards the frame instead of out of the window.
        canvas.textOut(std::max(margins.textSide, plot.left - 4 - canvas.textWidth(text)), y, text);
    }
    const int labelY = clientHeight - margins.text;
    const int x0 = plot.left;
    canvas.textOut(x0 - 5, labelY, "10 Hz");
    // One decade is 0.3 of the width: in a plot 600 pixels wide the 100 Hz label is set 180 pixels
    // after the 10 Hz label.
    canvas.textOut(x0 - 5 + roundInt(0.3 * w), labelY, "100 Hz");
    canvas.textOut(x0 - 5 + roundInt(0.605 * w), labelY, "1 kHz");
    canvas.textOut(x0 - 5 + roundInt(0.9 * w), labelY, "10 kHz");
}

int sectionPhaseY(const frame::ChartFrame& plot, double phaseDeg) {
    const int h = plot.height();
    // 0° lies at half height and positive phase above it: with a height of 200, 90° gives top + 50
    // and -180° gives top + 200, the bottom line.
    return plot.top + roundInt(h / 2.0) - roundInt(h * phaseDeg / 360);
}

const std::array<int, 32>& sectionGridFrequencies() {
    // Built once on the first call; the returned reference stays valid afterwards. Each decade
    // starts again at its own border, so 100, 1000 and 10000 occur twice and the 32 entries give
    // 29 different lines.
    static const std::array<int, 32> lines = [] {
        std::array<int, 32> l{};
        for (int k = 1; k <= 32; ++k) {
            int f = 0;
            if (k <= 10)
                f = k * 10;
            else if (k <= 20)
                f = (k - 10) * 100;
            else if (k <= 30)
                f = (k - 20) * 1000;
            else
                f = (k - 30) * 10000;
            l[std::size_t(k - 1)] = f;
        }
        return l;
    }();
    return lines;
}

int drawSectionChart(Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                      const frame::ChartMargins& margins, const SectionResponse& response,
                      const SectionChartOptions& options) {
    const int t = plot.top;
    const int b = plot.bottom;
    const int h = plot.height();
    const int w = plot.width();
    const int x0 = plot.left;
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen = Pen{};
    canvas.font.color = colors::Black;

    // The light grid, then the frame (left, bottom, top) over it.
    canvas.pen = frame::chartGridPen();
    // Only the three inner level lines; the top and bottom ones belong to the frame.
    for (int k = 1; k <= 3; ++k) {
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
    // The axis labels outside the frame, where no curve runs; the marker's
    // text last on its own background (a curve or an earlier text moves it).
    drawSectionAxisLabels(canvas, plot, clientHeight, margins, options.showPhase);
    frame::ChartTexts texts;

    // The curves of the last run between 10 Hz and 20 kHz.
    const int first = std::max(response.start, FrequencyToIndex(10));
    const int last = std::min(response.end, FrequencyToIndex(20000));
    bool markerFound = false;
    int marker = 0;
    Point previousLevel{};
    Point previousPhase{};
    bool havePrevious = false;
    bool havePreviousPhase = false;
    if (options.phaseStartOrder >= 1 && options.phaseStartOrder <= 4 && first <= last) {
        // Start heights as shares from the top, for 90° per order wrapped to ±180°: order 1 is 90°
        // (0.25), order 2 is 180° (0), order 3 is 270° or -90° (0.75), order 4 is 360° or 0°
        // (0.5).
        static const double startShare[4] = {0.25, 0, 0.75, 0.5};
        previousPhase = {frame::chartX(plot, IndexToFrequency(first)),
                         t + int(h * startShare[options.phaseStartOrder - 1])};
        havePreviousPhase = true;
    }
    // Each curve is a polyline per run: the level stops where it reaches the
    // -30 dB floor, the phase breaks where it wraps at ±180°.
    CurveRuns levelLine;
    CurveRuns phaseLine;
    double previousPhaseDeg = 0;
    bool phaseStarted = false;
    struct Marker {
        int x = 0, y = 0;
        double f = 0;
    };
    std::optional<Marker> markerAt;
    for (int i = first; i <= last; ++i) {
        const double f = IndexToFrequency(i);
        // Limited to the floor for drawing only. The floor flags and the marker test below read
        // the unclamped level.
        const double level = std::max(response.Level[std::size_t(i)], kSectionLevelAxes.bottomLevel);
        const int x = frame::chartX(plot, f);
        const Point pl{x, frame::chartY(plot, level)};
        const Point pp{x, sectionPhaseY(plot, response.Phase[std::size_t(i)])};
        const double phaseDeg = response.Phase[std::size_t(i)];
        if (havePrevious && f > 10) {
            // The first point of the loop is only remembered. While no run exists, the point
            // before is added first with its own floor flag, so the line begins there and not one
            // point late. Index i - 1 is valid because havePrevious implies i > first.
            if (levelLine.runs().empty())
                levelLine.add(previousLevel, response.Level[std::size_t(i - 1)] <= kSectionLevelAxes.bottomLevel);
            levelLine.add(pl, response.Level[std::size_t(i)] <= kSectionLevelAxes.bottomLevel);
        }
        if ((havePrevious || havePreviousPhase) && f > 10 && options.showPhase) {
            if (!phaseStarted) {
                phaseLine.add(previousPhase);
                phaseStarted = true;
            } else if (isPhaseWrap(previousPhaseDeg, phaseDeg)) {
                // Without the break, a step from -179° to 179° would draw a line across the whole
                // plot height. The point added next then begins a new run.
                phaseLine.breakRun();
            }
            phaseLine.add(pp);
        }
        previousPhaseDeg = phaseDeg;
        const double atPoint = response.Level[std::size_t(i)];
        // Only where the curve crosses -3 dB: a curve that starts beyond it has no cut frequency here.
        const double before = havePrevious ? response.Level[std::size_t(i - 1)] : atPoint;
        const bool crosses = havePrevious && (options.rising ? before < -3 : before > -3);
        // Takes the first crossing only. For a low pass, -2.9 dB followed by -3.1 dB sets the
        // marker at the x of the -2.9 dB point; for a rising curve, -3.1 followed by -2.9 sets it
        // at the x of the -2.9 dB point as well.
        if (options.marker && !markerFound && crosses && (options.rising ? atPoint >= -3 : atPoint <= -3)) {
            markerFound = true;
            marker = roundInt(f);
            markerAt = Marker{options.rising || !havePrevious ? x : previousLevel.x, options.rising ? t + 6 : t + 5, f};
        }
        // Must come after the marker test, which still needs the x of the point before.
        previousLevel = pl;
        previousPhase = pp;
        havePrevious = true;
        havePreviousPhase = true;
    }
    // The marker's line under the curves, its text last on its own background.
    if (markerAt) {
        canvas.pen = Pen{colors::Green, 1, PenStyle::Solid};
        canvas.moveTo(markerAt->x, markerAt->y);
        canvas.lineTo(markerAt->x, b);
    }
    // Curves end at the frame instead of running over the options above the chart.
    canvas.setClipRect({x0, t, x0 + w + 1, b + 1});
    canvas.pen = frame::chartCurvePen(colors::Black);
    levelLine.draw(canvas);
    canvas.pen = frame::chartCurvePen(colors::Blue);
    phaseLine.draw(canvas);
    // Lifted before the marker text, which would otherwise be cut at the frame.
    canvas.clearClipRect();
    if (markerAt) {
        const std::string text = "-3dB @ " + formatFixed(std::round(markerAt->f), 0) + " Hz";
        const Rect box = frame::textBackgroundRect(canvas, markerAt->x, markerAt->y, text);
        int x = markerAt->x;
        // Near the right edge the text stands left of its line, inside the window.
        if (x + (box.right - box.left) > x0 + w) x = markerAt->x - (box.right - box.left) - 2;
        texts.add(canvas, x, markerAt->y, text);
    }
    texts.draw(canvas);
    // Leaves black text and the default pen for whatever is drawn on this canvas next.
    canvas.font.color = colors::Black;
    canvas.pen = Pen{};
    return marker;
}

std::string ladderOrderText(int order, bool english) {
    static const char* const en[4] = {" 1st order", " 2nd order", " 3rd order", " 4th order"};
    static const char* const de[4] = {" 1. Ordnung", " 2. Ordnung", " 3. Ordnung", " 4. Ordnung"};
    // Guards the table index order - 1.
    if (order < 1 || order > 4) return "";
    return english ? en[order - 1] : de[order - 1];
}

std::string sectionReadoutCaption(const SectionReadout& r, const frame::ChartFrame& plot, int clientWidth,
                                  int clientHeight, int x, int y, const SectionResponse& response, bool english) {
    const std::string name = english ? r.englishName : r.germanName;
    const int w = plot.width();
    const int h = plot.height();
    // Sideways and downwards the test uses the window's edges, not the frame's. Beside or below
    // the plot the formulas therefore extrapolate: left of the frame the frequency falls below 10
    // Hz.
    const bool inside = x > 0 && x < clientWidth && y > plot.top && y < clientHeight && r.hasOrder;
    // A window too small for a plot has nothing to read.
    if (!inside || w <= 0 || h <= 0) return name;
    // Inverse of the logarithmic axis: with w = 600, 180 pixels from the left edge give 100 Hz and
    // 360 give 1000 Hz. The size check above keeps w and h from being zero divisors here and
    // below.
    const double f = std::pow(10.0, double(x - plot.left) / (0.3 * w) + 1);
    std::string level = "?";
    std::string phase = "?";
    if (r.curveMode) {
        const int i = FrequencyToIndex(f);
        // Both texts stay "?" when no simulation has finished or the pointer's frequency lies
        // outside the simulated range.
        if (response.finished() && response.inRange(i)) {
            level = formatFixed(response.Level[std::size_t(i)], 1);
            phase = formatFixed(response.Phase[std::size_t(i)], 0);
        }
    } else {
        // With h = 200, a pointer 50 pixels below the top reads 0 dB and 90°; the top line reads
        // 10 dB and the bottom line -30 dB.
        level = formatFixed((h / 4.0 - (y - plot.top)) * 40 / h, 1);
        phase = formatFixed((h / 2.0 - (y - plot.top)) * 360 / h, 0);
    }
    const std::string phasePart = r.showPhase ? " / " + phase + "°" : "";
    const std::string mode = english ? (r.curveMode ? ": curve " : ": cursor ") : (r.curveMode ? ": Kurve " : ": Cursor ");
    // Applied to frequency and level only, since the phase has no decimals.
    auto mark = [english](const std::string& text) { return english ? text : PointToComma(text); };
    return name + r.orderText + mode + mark(formatFixed(f, 1)) + " Hz / " + mark(level) + " dB " + phasePart;
}

}  // namespace crossover
