/*
 * Draws the RC filter designer's chart on a canvas: frequency response, step response, or sine
 * response over angle or over time. DrawRcChart works out the scales, checks that the input for
 * the kind is there and hands over to one drawing routine; the plot area comes ready in the input,
 * as chartGeometry lays it out. The routines turn values into pixels through the same small
 * mapping functions, so grid, curves and labels line up. Painting runs from grid to frame to
 * curves, while labels are collected on the way and painted after the curves. The canvas pen and
 * font are shared state that the routines change freely and DrawRcChart puts back.
 */
#include "rcfilter/rc_filter_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "frame/chart_style.h"

namespace rcf {

using namespace platform;

namespace {

int roundInt(double x) { return int(roundHalfEven(x)); }

const Color kGridText = rgb(128, 128, 128);
const Color kBlue = rgb(0, 0, 255);
const Color kGreen = rgb(0, 128, 0);
const Color kNavy = rgb(0, 0, 128);

// Pixels per axis unit, used both by the mapping functions and for the ChartScales handed to the
// caller, so the two agree. The divisors are the axis lengths: 5 decades from 1 Hz to 100 kHz, 360
// degrees of phase, 200 percent from -100 to 100, 11 units from -1 to 10 and 405 degrees from -45
// to 360. Changing one means changing the matching mapping function and the loops that draw its
// grid.
double sxFrequency(const ChartGeometry& g) { return g.width / 5.0; }
double syLevel(const ChartGeometry& g) { return g.height / kLevelSpan; }
double spPhase(const ChartGeometry& g) { return g.height / 360.0; }
double syPercent(const ChartGeometry& g) { return g.height / 200.0; }
double sxUnits(const ChartGeometry& g) { return g.width / 11.0; }
double sxAngle(const ChartGeometry& g) { return g.width / 405.0; }

/// An integer right-aligned in two characters.
std::string twoCharacters(int v) {
    // Pads only: 5 becomes " 5", while -40 keeps its three characters.
    std::string s = std::to_string(v);
    return s.size() < 2 ? " " + s : s;
}

// Holds a curve point inside the plot, so a value off the scale runs along the frame instead of
// across the margins. Needs top <= bottom, which holds because DrawRcChart returns early for a
// height of zero or less.
int clampY(const ChartGeometry& g, int y) { return std::clamp(y, g.top, g.bottom); }

void line(Canvas& c, int x0, int y0, int x1, int y1) {
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
}

/// The labels of one chart, drawn after its curves so that no curve crosses
/// them. A label whose box would cover one added before is left out, so that
/// crowded grid lines (a narrow decade, the corner of the two axes) keep
/// their labels legible.
class Labels {
public:
    // The first label added wins its place, so the order of the calls is the order of priority.
    // The box is measured with the canvas font of this moment, so the font must not change in size
    // or face before draw(). Boxes that merely touch do not count as overlapping.
    void add(const Canvas& c, int x, int y, const std::string& text, Color color = kGridText) {
        const Rect box = frame::textBackgroundRect(c, x, y, text, 1);
        for (const Item& i : items_)
            if (box.left < i.box.right && i.box.left < box.right && box.top < i.box.bottom && i.box.top < box.bottom)
                return;
        items_.push_back({box, x, y, text, color});
    }
    // Leaves the font in the last label's colour, so text drawn afterwards has to set its own.
    void draw(Canvas& c) const {
        for (const Item& i : items_) {
            c.font.color = i.color;
            frame::textOnBackground(c, i.x, i.y, i.text, 1);
        }
    }

private:
    struct Item {
        Rect box;
        int x, y;
        std::string text;
        Color color;
    };
    std::vector<Item> items_;
};

/// The plot's frame over its grid.
void drawFrame(Canvas& c, const ChartGeometry& g) {
    c.pen = frame::chartFramePen();
    // The clear brush keeps the rectangle from painting over the grid drawn before it.
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.rectangle(g.left, g.top, g.right + 1, g.bottom + 1);
}

/// The horizontal grid of the step and sine charts: every 20 %.
void drawPercentGrid(Canvas& c, const ChartGeometry& g) {
    c.pen = frame::chartGridPen();
    for (int v = -100; v <= 100; v += 20) line(c, g.left, percentY(g, v), g.right, percentY(g, v));
}
void percentLabels(Canvas& c, const ChartGeometry& g, Labels& labels) {
    for (int v = -100; v <= 100; v += 20) labels.add(c, g.spacetextside, percentY(g, v) - 5, twoCharacters(v));
    // The axis's unit between the two top labels, where the margin has room.
    labels.add(c, g.spacetextside + 4, percentY(g, 90) - 5, "%");
}

/// The vertical grid of the step and sine-over-time charts: -1 .. 10 units,
/// labelled with the unit or, over time, with the time in seconds.
void drawUnitGrid(Canvas& c, const ChartGeometry& g) {
    c.pen = frame::chartGridPen();
    for (int u = -1; u <= 10; ++u) line(c, unitX(g, u), g.top, unitX(g, u), g.bottom);
}
void unitLabels(Canvas& c, const ChartGeometry& g, bool timed, double timePerDivision, Labels& labels) {
    for (int u = -1; u <= 10; ++u) {
        // timePerDivision is in ms, hence the division by 1000: at 0.1 ms per division the tick u
        // = 5 stands for 0.0005 s.
        const std::string text = timed ? FormatSiPrefix(1, 0, u * timePerDivision / 1000) : twoCharacters(u);
        labels.add(c, unitX(g, u) - 7, g.clientHeight - g.spacetext, text);
    }
    // The axis's name between the last two ticks: multiples of tau, or seconds.
    labels.add(c, unitX(g, 9.5) - 8, g.clientHeight - g.spacetext, timed ? "t/s" : "t/τ");
}

void signalLabels(Canvas& c, const ChartGeometry& g, bool english, Labels& labels) {
    // Callers add these after the axis labels, so where space is short the axis keeps its text and
    // these are dropped.
    labels.add(c, g.left + 8, g.top + 4, english ? "input signal" : "Eingangssignal", kBlue);
    labels.add(c, g.left + 8, g.top + 22, english ? "output signal" : "Ausgangssignal", colors::Black);
}

void drawFrequencyChart(Canvas& c, const ChartInput& in, Shown* shownOut) {
    const ChartGeometry& g = in.geometry;
    // The level grid every step, the labels right-aligned in two characters.
    const int step = levelGridStep(kLevelSpan);
    c.pen = frame::chartGridPen();
    // The remainder test also works for negative levels and keeps 0 dB on a grid line whatever the
    // step is.
    for (int l = -40; l <= 5; ++l)
        if (l % step == 0) line(c, g.left, levelY(g, l), g.right, levelY(g, l));
    // The frequency grid: 1 .. 9 of every decade, and 100 kHz at the right edge.
    for (double decade = 1; decade <= 10000; decade *= 10)
        for (int m = 1; m <= 9; ++m) line(c, frequencyX(g, m * decade), g.top, frequencyX(g, m * decade), g.bottom);
    line(c, g.right, g.top, g.right, g.bottom);
    if (in.showPhase) {
        // The phase's reference lines, grey and dashed so that a phase curve
        // running along one stays visible; ±180° is the frame.
        c.pen = Pen{colors::Gray, 1, PenStyle::Dash};
        for (double degrees : {90.0, 0.0, -90.0}) line(c, g.left, phaseY(g, degrees), g.right, phaseY(g, degrees));
    }
    drawFrame(c, g);
    Labels labels;
    // Only the topmost label carries the unit: with a step of 5, l = 5 gives 10 > 5 and gets "
    // dB", while l = 0 gives 5 > 5, which is false.
    for (int l = -40; l <= 5; ++l)
        if (l % step == 0)
            labels.add(c, g.spacetextside, levelY(g, l) - 5, twoCharacters(l) + (l + step > 5 ? " dB" : ""));
    if (in.showPhase) {
        // With the equal side margins of chartGeometry this is the right edge of the plot, so the
        // phase labels stand just inside it.
        const int x = g.clientWidth - g.left;
        labels.add(c, x - 22, phaseY(g, 90) - 14, "+90°", kBlue);
        labels.add(c, x - 22, phaseY(g, -90) - 14, "-90°", kBlue);
        labels.add(c, x - 23, g.top + 1, "+180°", kBlue);
        labels.add(c, x - 22, g.bottom - 13, "-180°", kBlue);
        labels.add(c, x - 12, phaseY(g, 0) - 14, "0°", kBlue);
    }
    // Added before the decade labels so that the end of the axis keeps its label and a crowded
    // neighbour such as 70 kHz gives way.
    labels.add(c, g.right - 12, g.clientHeight - g.spacetext, "100k");
    for (double decade = 1; decade <= 10000; decade *= 10)
        for (int m : {1, 2, 3, 4, 5, 7})
            labels.add(c, frequencyX(g, m * decade) - 7, g.clientHeight - g.spacetext,
                       FormatSiPrefix(1, 0, m * decade) + (m * decade == 10 ? " Hz" : ""));

    // The chain is added only on request; with addChain set but no chain the plain response is
    // shown. The black and blue curves and the caller's copy all come from this one result, so
    // what is read out matches what is drawn.
    const Shown shown = shownResponse(*in.level, *in.phase, in.addChain ? in.chain : nullptr);
    // Joins all grid points into one polyline. The extra first point repeats the first sample at
    // the left edge, so the curve starts at the frame wherever grid index 0 falls.
    const auto curve = [&](const GridArray& values, auto y, Color color) {
        std::vector<Point> points;
        points.reserve(kGridPoints + 1);
        points.push_back({g.left, y(values[0])});
        for (int i = 0; i < kGridPoints; ++i) points.push_back({frequencyX(g, IndexToFrequency(i)), y(values[std::size_t(i)])});
        c.pen = frame::chartCurvePen(color);
        c.polyline(points);
    };
    curve(shown.level, [&](double l) { return clampY(g, levelY(g, l)); }, colors::Black);
    if (in.showPhase) curve(shown.phase, [&](double p) { return clampY(g, phaseY(g, p)); }, kBlue);
    // The reference is clamped only at the bottom.
    if (in.showRiaa && in.riaa) curve(*in.riaa, [&](double l) { return std::min(levelY(g, l), g.bottom); }, kGreen);
    // The chain's own level, independent of addChain: that flag changes the black curve, this one
    // draws a separate curve, and both can be on together.
    if (in.showChain && in.chain)
        curve(in.chain->TotalLevel, [&](double l) { return clampY(g, levelY(g, l)); }, kNavy);
    labels.draw(c);
    // Where curves share the chart, the legend names each, below the phase's +180° label.
    const bool english = in.english;
    // Each condition below repeats the one that draws the curve, so the two must be changed
    // together or the legend names a curve that is not there. The black curve alone gets no
    // legend.
    std::vector<frame::LegendEntry> legend;
    legend.push_back({frame::chartCurvePen(colors::Black),
                      in.addChain && in.chain ? (english ? "frequency response with RC filter export"
                                                         : "Frequenzgang mit RC-Filterexport")
                                              : (english ? "frequency response" : "Frequenzgang")});
    if (in.showPhase) legend.push_back({frame::chartCurvePen(kBlue), english ? "phase" : "Phase"});
    if (in.showRiaa && in.riaa)
        legend.push_back({frame::chartCurvePen(kGreen), english ? "RIAA reference" : "RIAA-Referenz"});
    if (in.showChain && in.chain)
        legend.push_back({frame::chartCurvePen(kNavy), english ? "RC filter export" : "RC-Filterexport"});
    if (legend.size() > 1) {
        c.font.color = colors::Black;
        frame::drawChartLegend(c, g.right - 40, g.top + 18, legend);
    }
    if (shownOut) *shownOut = shown;
}

// Serves the four step kinds and needs in.edge to be set, which DrawRcChart checks first.
void drawEdgeChart(Canvas& c, const ChartInput& in) {
    const ChartGeometry& g = in.geometry;
    const bool timed = overTime(in.kind);
    const bool rising = in.kind == RisingOverTau || in.kind == RisingOverTime;
    drawPercentGrid(c, g);
    drawUnitGrid(c, g);
    drawFrame(c, g);
    Labels labels;
    percentLabels(c, g, labels);
    unitLabels(c, g, timed, in.timePerDivision, labels);
    // The input: 0 before and 100 % after the edge, or the other way round.
    const int low = percentY(g, 0), x0 = unitX(g, 0);
    c.pen = frame::chartCurvePen(kBlue);
    c.polyline(rising ? std::vector<Point>{{g.left, low}, {x0, low}, {x0, g.top}, {g.right, g.top}}
                      : std::vector<Point>{{g.left, g.top}, {x0, g.top}, {x0, low}, {g.right, low}});
    const EdgeCurve& e = *in.edge;
    // The value just before the edge is held from the left border to the edge, then a vertical
    // stroke leads to the value just after it. This shows an output that jumps with the input as a
    // true step, not as a slope. From there element i lies at i/100 units, so e[250] is drawn at
    // 2.5.
    std::vector<Point> out{{g.left, percentY(g, e[-1])}, {x0, percentY(g, e[-1])}, {x0, percentY(g, e[0])}};
    for (int i = 1; i <= 1000; ++i) out.push_back({unitX(g, i / 100.0), percentY(g, e[i])});
    c.pen = frame::chartCurvePen(colors::Black);
    c.polyline(out);
    signalLabels(c, g, in.english, labels);
    labels.draw(c);
}

void drawSinePeriodChart(Canvas& c, const ChartInput& in) {
    const ChartGeometry& g = in.geometry;
    drawPercentGrid(c, g);
    c.pen = frame::chartGridPen();
    for (int a = -45; a <= 360; a += 45) line(c, angleX(g, a), g.top, angleX(g, a), g.bottom);
    drawFrame(c, g);
    Labels labels;
    percentLabels(c, g, labels);
    for (int a = -45; a <= 360; a += 45) labels.add(c, angleX(g, a) - 7, g.clientHeight - g.spacetext, formatFixed(a, 0));
    const auto curve = [&](const PeriodSamples& s, Color color) {
        std::vector<Point> points;
        // Four samples per degree: k runs from -180 to 1440, which k / 4.0 turns into -45 to 360
        // degrees, the full width of the axis.
        for (int k = PeriodSamples::lo; k <= PeriodSamples::hi; ++k) points.push_back({angleX(g, k / 4.0), percentY(g, s[k])});
        c.pen = frame::chartCurvePen(color);
        c.polyline(points);
    };
    curve(in.sine->periodInput, kBlue);
    curve(in.sine->periodOutput, colors::Black);
    signalLabels(c, g, in.english, labels);
    labels.draw(c);
}

void drawSineTimeChart(Canvas& c, const ChartInput& in) {
    const ChartGeometry& g = in.geometry;
    drawPercentGrid(c, g);
    drawUnitGrid(c, g);
    drawFrame(c, g);
    Labels labels;
    percentLabels(c, g, labels);
    unitLabels(c, g, true, in.timePerDivision, labels);
    const auto curve = [&](const TimeSamples& s, Color color) {
        std::vector<Point> points;
        // A hundred samples per division: k from -100 to 1000 covers -1 to 10 divisions.
        for (int k = TimeSamples::lo; k <= TimeSamples::hi; ++k) points.push_back({unitX(g, k / 100.0), percentY(g, s[k])});
        c.pen = frame::chartCurvePen(color);
        c.polyline(points);
    };
    curve(in.sine->timeInput, kBlue);
    curve(in.sine->timeOutput, colors::Black);
    signalLabels(c, g, in.english, labels);
    // The warning sits on the 0 % line and is added last, so it gives way to labels already there.
    // At 10 ms per division and 1000 Hz it reports 100 periods.
    if (underSampled(in.timePerDivision, in.simulationFrequency)) {
        const std::string n = formatFixed(periodsInView(in.timePerDivision, in.simulationFrequency), 0);
        labels.add(c, g.left + roundInt(5 * sxUnits(g)), g.top + roundInt(100 * syPercent(g)),
                   n + (in.english ? " periods inside this view lead to under-sampling!"
                                   : " Perioden im Bild führen zu einer Unterabtastung!"),
                   colors::Black);
    }
    labels.draw(c);
}

}  // namespace

ChartGeometry chartGeometry(int clientWidth, int clientHeight, int controlsBottom, int spaceside, int spacebottom,
                            int spacetext, int spacetextside) {
    ChartGeometry g;
    // The plot starts below the controls but never higher than 50 pixels. Width and height equal
    // right - left and bottom - top, and in a small window they can be zero or negative, which
    // DrawRcChart tests for.
    g.top = std::max(50, controlsBottom);
    g.left = spaceside;
    g.right = clientWidth - spaceside;
    g.bottom = clientHeight - spacebottom;
    g.width = clientWidth - 2 * spaceside;
    g.height = clientHeight - g.top - spacebottom;
    g.clientWidth = clientWidth;
    g.clientHeight = clientHeight;
    g.spacetext = spacetext;
    g.spacetextside = spacetextside;
    return g;
}

int levelY(const ChartGeometry& g, double level) {
    const double sy = syLevel(g);
    // +5 dB lies exactly on the top edge. The offset and the level are rounded separately: at 10
    // pixels per dB, -3 dB gives top + 50 + 30.
    return g.top + roundInt(5 * sy) - roundInt(level * sy);
}

// 1 Hz falls on the left edge and 100 kHz on the right; 1 kHz lies three fifths across. The
// frequency must be above zero for the logarithm.
int frequencyX(const ChartGeometry& g, double f) { return g.left + roundInt(std::log10(f) * sxFrequency(g)); }

int phaseY(const ChartGeometry& g, double degrees) {
    const double sp = spPhase(g);
    // +180° is the top edge and 0° the middle. As the two terms are rounded separately, -180° can
    // miss the bottom edge by a pixel when the height is odd.
    return g.top + roundInt(180 * sp) - roundInt(degrees * sp);
}

int percentY(const ChartGeometry& g, double percent) {
    const double sy = syPercent(g);
    // 100 % is the top edge and 0 % the middle: with a height of 400, 20 % lies at top + 200 - 40.
    return g.top + roundInt(100 * sy) - roundInt(percent * sy);
}

int unitX(const ChartGeometry& g, double u) {
    const double sx = sxUnits(g);
    // The last term shifts the origin one unit to the right to make room for the time before zero.
    // With a width of 550, u = -1 is the left edge, u = 0 is 50 pixels in and u = 10 is the right
    // edge.
    return g.left + roundInt(sx * u) + roundInt(sx);
}

int angleX(const ChartGeometry& g, double degrees) { return g.left + roundInt((degrees + 45) * sxAngle(g)); }

// Widens the grid step as the span grows, to keep the lines apart: 10 gives 2, 30 still gives 3
// and 45 gives 5.
int levelGridStep(double span) {
    if (span < 10) return 1;
    if (span < 20) return 2;
    if (span <= 30) return 3;
    return 5;
}

// Brings a phase into -180 to 180 by whole turns; both ends stay as they are, so 180 is not turned
// into -180.
double wrapPhase(double degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

Shown shownResponse(const GridArray& level, const GridArray& phase, const TFilterChain* chain) {
    Shown s;
    for (std::size_t i = 0; i < s.level.size(); ++i) {
        s.level[i] = chain ? chain->TotalLevel[i] + level[i] : level[i];
        // Levels in dB and phases simply add for stages in series. Wrapping comes after the sum,
        // since the sum of two wrapped phases can leave the range again: -120 and -100 give -220,
        // shown as 140.
        s.phase[i] = wrapPhase(chain ? chain->TotalPhase[i] + phase[i] : phase[i]);
    }
    return s;
}

// Ten divisions of timePerDivision ms are 0.01 * timePerDivision seconds, so 0.1 ms at 1000 Hz
// gives one period. The division before zero is not counted.
double periodsInView(double timePerDivision, double frequency) { return 0.01 * timePerDivision * frequency; }
// Above 50 periods, the 1000 sample steps over ten divisions leave fewer than 20 per period.
bool underSampled(double timePerDivision, double frequency) { return periodsInView(timePerDivision, frequency) > 50; }

ChartScales DrawRcChart(Canvas& c, const ChartInput& in, Shown* shown) {
    const ChartGeometry& g = in.geometry;
    ChartScales scales;
    // The scales are set before any early return, so the caller gets them even when nothing is
    // drawn. Only the frequency chart has a phase scale; the others report 0.
    if (in.kind == FrequencyResponse) {
        scales = {sxFrequency(g), syLevel(g), spPhase(g)};
    } else if (in.kind == SineOverPeriod) {
        scales = {sxAngle(g), syPercent(g), 0};
    } else {
        scales = {sxUnits(g), syPercent(g), 0};
    }
    // Too small for a chart.
    if (g.width <= 0 || g.height <= 0) return scales;
    const Pen pen = c.pen;
    const Font font = c.font;
    // The frequency chart needs the phase even while it is hidden, because shownResponse reads
    // both arrays.
    const bool hasData = in.kind == FrequencyResponse ? in.level && in.phase
                         : in.kind == SineOverPeriod || in.kind == SineOverTime ? in.sine != nullptr
                                                                                  : in.edge != nullptr;
    // Without a valid design the plot area shows the reason instead of curves, and the caller's
    // Shown stays untouched, as it does for the step and sine kinds.
    if (!in.valid || !hasData) {
        frame::ChartFrame area;
        area.left = g.left;
        area.right = g.right;
        area.top = g.top;
        area.bottom = g.bottom;
        c.font.color = colors::Black;
        frame::drawChartReason(c, area, frame::invalidDesignReason(in.english));
    } else if (in.kind == FrequencyResponse) {
        drawFrequencyChart(c, in, shown);
    } else if (in.kind == SineOverPeriod) {
        drawSinePeriodChart(c, in);
    } else if (in.kind == SineOverTime) {
        drawSineTimeChart(c, in);
    } else {
        drawEdgeChart(c, in);
    }
    c.pen = pen;
    c.font = font;
    // The text colour ends as black, whatever it was in the saved font.
    c.font.color = colors::Black;
    return scales;
}

}  // namespace rcf
