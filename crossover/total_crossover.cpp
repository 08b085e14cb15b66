/*
 * Adds the published low, band and high pass sections into one total level and phase curve, and
 * turns that curve into chart, labels and mouse read-outs. SumTotalCrossover writes the total into
 * the Total slots of the exchange and hands back the index range it holds for; the chart and the
 * curve caption take both, so the sum has to run before them. totalChartGeometry fixes the scales
 * once per window size and plot range, and the drawing and both captions share them, which keeps
 * the cursor values in step with the picture. The remaining functions format hints and labels or
 * choose grid steps, and keep no state.
 */
#include "crossover/total_crossover.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/arithmetic.h"
#include "core/complex_math.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/version.h"
#include "crossover/chart_curves.h"
#include "frame/chart_style.h"

namespace crossover {

using namespace platform;

namespace {

int roundInt(double x) { return int(roundHalfEven(x)); }

/// The skip threshold of a section: the low pass's points below the floor
/// are left out, the band and high pass's only below the level of zero.
double branchThreshold(int b) { return b == CrossoverBranch::LowPass ? -150.0 : -1001.0; }

}  // namespace

// Starts from a floor-level total over the whole range and adds the included branches one after
// another, so each step combines the running total with one section. False means that no branch is
// included and leaves the exchange and the range untouched. True does not promise a curve: when no
// included branch holds a section, level[0] stays 0 and the range stays at its full width.
bool SumTotalCrossover(const TotalInputs& in, TCrossoverExchange& x, TotalRange& range) {
    if (!in.branch[0].include && !in.branch[1].include && !in.branch[2].include) return false;
    const std::uint8_t flags = in.distanceLevel ? 128 : 0;
    GridArrayX& level = x.CrossoverLevel[CrossoverBranch::Total];
    GridArrayX& phase = x.CrossoverPhase[CrossoverBranch::Total];

    range.first = FrequencyToIndex(2);
    range.last = FrequencyToIndex(100000);
    for (int i = range.first; i <= range.last; ++i) {
        level[std::size_t(i)] = kTotalFloorDb;
        phase[std::size_t(i)] = 0;
    }
    // Slot 0 is a marker, not a grid point: 0 until a first point has been summed, then 1.
    level[0] = 0;

    for (int b = 0; b < 3; ++b) {
        const TotalBranchControls& c = in.branch[std::size_t(b)];
        const GridArrayX& sectionLevel = x.CrossoverLevel[std::size_t(b)];
        const GridArrayX& sectionPhase = x.CrossoverPhase[std::size_t(b)];
        // In a section's arrays slot 0 carries the valid range: the first index in the level
        // array, the last index in the phase array. A first index of 0.5 or less counts as no
        // section, and such a branch neither adds to the total nor narrows the range.
        if (!c.include || !(sectionLevel[0] > 0.5)) continue;
        const double g = branchLevelDb(c);
        // Reversed polarity is half a turn, added in radians to the section's phase; the level
        // gain g is added in dB.
        const double p = c.reversed ? std::numbers::pi : 0.0;
        const double d = branchDistanceMm(in, b);
        // The bounds only narrow, so they stay within 2 Hz .. 100 kHz.
        range.first = std::max(range.first, roundInt(sectionLevel[0]));
        // The total is valid just where all sections summed so far have data. Sections without a
        // common range leave last below first, and the loop below then does nothing.
        range.last = std::min(range.last, roundInt(sectionPhase[0]));
        const double threshold = branchThreshold(b);
        for (int i = range.first; i <= range.last; ++i) {
            const std::size_t k = std::size_t(i);
            // A point under the threshold in either curve resets the total there to the floor,
            // including what earlier branches had contributed. Because the running total is tested
            // too, kTotalFloorDb must not lie below the thresholds, or the first branch would skip
            // all its points.
            if (level[k] < threshold || sectionLevel[k] < threshold) {
                level[k] = kTotalFloorDb;
                phase[k] = 0;
                continue;
            }
            TLevelPhase sum;
            // The running total goes in as the source at distance 0, since the distances of
            // earlier branches are already part of its phase; the new section brings its own
            // distance d.
            AddSourcesWithDistance(flags, sum, level[k], sectionLevel[k] + g, phase[k], sectionPhase[k] + p, 0, d,
                                   IndexToFrequency(i), kTotalSoundSpeed);
            level[k] = sum.level;
            phase[k] = sum.phase;
            level[0] = 1.0;
        }
    }
    // The chart draws each segment from i to i + 1.
    if (range.last >= 0 && range.last + 1 < int(level.size())) {
        // Repeats the last value one index further, so that the segment starting at range.last
        // ends level instead of dropping to the floor or to a value left from a wider range.
        level[std::size_t(range.last + 1)] = level[std::size_t(range.last)];
        phase[std::size_t(range.last + 1)] = phase[std::size_t(range.last)];
    }
    return true;
}

// Maps a frequency to a bar whose step grows by decade: 1 Hz up to 100, 10 Hz up to 1000, 100 Hz
// up to 10000, then 1 kHz. The offsets make the pieces meet: 100 Hz gives 100, 1000 Hz gives 190,
// 10000 Hz gives 280, and 20000 Hz or more gives 290. For example 2500 Hz gives (2500 + 18000) /
// 100 = 205. Halves round to even, so 105 Hz gives 100.
int FrequencyToBarPosition(double f) {
    if (f <= 100) return roundInt(f);
    if (f <= 1000) return roundInt((f + 900) / 10);
    if (f <= 10000) return roundInt((f + 18000) / 100);
    if (f < 20000) return roundInt((f + 270000) / 1000);
    return 290;
}

// ---- hints and labels ------------------------------------------------------------

std::string branchPartsHint(int branch, const std::array<double, 12>& parts, bool english,
                            const std::string& previous) {
    // parts[0] is the order as a number, and below 0.5 there is no section. The other slots depend
    // on the branch: the low and band pass start with L1, the high pass with C1, and slot 5 is the
    // impedance for all three. A low pass with parts 2, 1.5, 10 and 8 in slot 5 reads "TP 2nd
    // order: L1=1.50 mH, C1=10.0 µF on 8.0 Ohm".
    const double o = parts[0];
    if (o < 0.5) return "-";
    const auto v = [&](int element, int decimals) {
        const std::string text = formatFixed(parts[std::size_t(element)], decimals);
        return english ? text : PointToComma(text);
    };
    const std::string order = formatFixed(o, 0);
    // Both bounds are exclusive, so an order exactly on a limit such as 2.5 matches no case and
    // the previous hint is kept.
    const auto in = [](double lo, double hi, double value) { return value > lo && value < hi; };
    const char* on = english ? " on " : " an ";
    if (branch == CrossoverBranch::LowPass) {
        const std::string head = "TP " + order;
        const std::string l1 = "L1=" + v(1, 2) + " mH";
        const std::string c1 = ", C1=" + v(2, 1) + " µF";
        const std::string l2 = ", L2=" + v(3, 2) + " mH";
        const std::string c2 = ", C2=" + v(4, 1) + " µF";
        const std::string z = v(5, 1);
        if (in(0.5, 1.5, o)) return head + (english ? "st order: " : ". Ordnung: ") + l1 + on + z + "Ohm ";
        if (in(1.5, 2.5, o)) return head + (english ? "nd order: " : ". Ordnung: ") + l1 + c1 + on + z + " Ohm";
        if (in(2.5, 3.5, o)) return head + (english ? "rd order: " : ". Ordnung: ") + l1 + c1 + l2 + on + z + " Ohm";
        if (in(3.5, 4.5, o))
            return head + (english ? "th order: " : ". Ordnung: ") + l1 + c1 + l2 + c2 + on + z + " Ohm";
        return previous;
    }
    if (branch == CrossoverBranch::BandPass) {
        const std::string l1 = "L1=" + v(1, 2) + " mH";
        const std::string c1 = ", C1=" + v(2, 1) + " µF";
        const std::string l2 = ", L2=" + v(3, 2) + " mH";
        const std::string c2 = ", C2=" + v(4, 1) + " µF";
        const std::string z = v(5, 1);
        const std::string l3 = ", L3=" + v(6, 1) + " mH";
        const std::string c3 = ", C3=" + v(7, 1) + " µF";
        if (in(1.5, 2.5, o))
            return (english ? "BP " + order + "nd order: " : std::string("BP 2. Ordnung: ")) + l1 + c1 + on + z + " Ohm";
        // Order values between 35 and 45 use the same four parts and text as order 4, which is why
        // the text has a fixed 4 instead of the formatted order.
        if (in(3.5, 4.5, o) || in(35, 45, o))
            return (english ? "BP 4th order: " : "BP 4. Ordnung: ") + l1 + c1 + l2 + c2 + on + z + " Ohm";
        if (in(4.5, 6.5, o))
            return (english ? "BP 6th order: " : "BP 6. Ordnung: ") + l1 + c1 + l2 + c2 + l3 + c3 + on + z + " Ohm";
        return previous;
    }
    const std::string head = "HP " + order;
    const std::string c1 = "C1=" + v(1, 1) + " µF";
    const std::string l1 = ", L1=" + v(2, 2) + " mH";
    const std::string c2 = ", C2=" + v(3, 1) + " µF";
    const std::string l2 = ", L2=" + v(4, 2) + " mH";
    const std::string z = v(5, 1);
    if (in(0.5, 1.5, o)) return head + (english ? "st order: " : ". Ordnung: ") + c1 + on + z + "Ohm ";
    if (in(1.5, 2.5, o)) return head + (english ? "nd order: " : ". Ordnung: ") + c1 + l1 + on + z + " Ohm";
    if (in(2.5, 3.5, o)) return head + (english ? "rd order: " : ". Ordnung: ") + c1 + l1 + c2 + on + z + " Ohm";
    if (in(3.5, 4.5, o))
        return head + (english ? "th order: " : ". Ordnung: ") + c1 + l1 + c2 + l2 + on + z + " Ohm";
    return previous;
}

// The bar counts half decibels: position -7 gives "-3.5 dB", or "-3,5 dB" in German.
std::string levelLabelText(int levelBar, bool english) {
    const std::string text = formatFixed(levelBar / 2.0, 1);
    return (english ? text : PointToComma(text)) + " dB";
}

std::string distanceLabelText(double distanceMm) { return formatFixed(distanceMm, 0) + " mm"; }

std::string distanceHint(double distanceMm, bool english) {
    if (IsZero(distanceMm)) return english ? "phase calculation ignored distance" : "Abstand bei Phasenberechnung ignoriert";
    return (english ? "distance listener to speaker X" : "Abstand Hörer zum Lautsprecher ") +
           distanceLabelText(distanceMm);
}

// The plot range is stored as a start and a width for the frequency, but as a top and a width for
// the level. With fmin 20, fbreite 19980, dbmax 10 and dbbreite 50 the text is "20...20000 Hz,
// -40...10 dB". One-digit numbers get a leading blank, except the upper level.
std::string rangeLabelText(const TotalPlotRange& r) {
    const auto wide = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? " " + s : s;
    };
    return wide(r.fmin) + "..." + wide(r.fmin + r.fbreite) + " Hz, " + wide(r.dbmax - r.dbbreite) + "..." +
           std::to_string(r.dbmax) + " dB";
}

// ---- the chart ---------------------------------------------------------------------

int TotalChartGeometry::x(double f) const {
    // Logarithmic axis with fmin on the left margin. Both f and fmin must be above zero, as both
    // go through log10.
    return margins.side + roundInt(pixelsPerDecade * std::log10(f) - pixelsPerDecade * std::log10(double(range.fmin)));
}

int TotalChartGeometry::yLevel(double level) const {
    // The two terms are rounded separately, so dbmax lands exactly on top. With 6 pixels per dB
    // and dbmax 10, a level of -20 lies at top + 60 + 120.
    return top + roundInt(range.dbmax * pixelsPerDb) - roundInt(level * pixelsPerDb);
}

// Holds the result inside the plot; the curve itself is drawn with yLevel and cut by the clip
// rectangle instead.
int TotalChartGeometry::yLevelClamped(double level) const {
    if (level > range.dbmax) return top;
    if (level < range.dbmax - range.dbbreite) return yLevel(range.dbmax - range.dbbreite);
    return yLevel(level);
}

int TotalChartGeometry::yPhase(double degrees) const { return top + roundInt(pixelsPerDegree * (180 - degrees)); }

TotalChartGeometry totalChartGeometry(int clientWidth, int clientHeight, int top, const frame::ChartMargins& margins,
                                      const TotalPlotRange& range) {
    TotalChartGeometry g;
    g.top = top;
    g.clientWidth = clientWidth;
    g.clientHeight = clientHeight;
    g.margins = margins;
    g.range = range;
    g.height = clientHeight - top - margins.bottom;
    g.width = clientWidth - 2 * margins.side;
    // An empty level or frequency span gives a scale of 0 rather than a division by zero, and the
    // read-outs test for that. From 20 to 20000 Hz there are 3 decades, so a plot 600 pixels wide
    // has 200 pixels per decade.
    g.pixelsPerDb = range.dbbreite != 0 ? double(g.height) / range.dbbreite : 0;
    const double decades = range.fmin > 0 ? std::log10(double(range.fmin + range.fbreite) / range.fmin) : 0;
    g.pixelsPerDecade = decades > 0 ? g.width / decades : 0;
    g.pixelsPerDegree = g.height / 360.0;
    return g;
}

int frequencyGridMode(int fmin, int fbreite) {
    // The limits apply to the natural logarithm of the span: up to 109 Hz is mode 1, up to 992 Hz
    // mode 2, up to 9897 Hz mode 3. The max keeps the logarithm defined for a span of zero or
    // less.
    const double l = std::log(double(std::max(fbreite, 1)));
    if (l <= 4.7) return 1;
    if (l <= 6.9) return 2;
    if (l <= 9.2) return 3;
    return fmin <= 8000 ? 4 : 5;
}

int frequencyGridSpacing(int f, int mode) {
    // Rows are the decade of f, columns the mode. In mode 4 the lines fall every 10 Hz up to 100,
    // every 100 Hz up to 1000, every 1000 Hz up to 10000, then every 5000 Hz. A result of 0 means
    // no line, and callers must test it before using it as a divisor.
    static const int kSpacing[4][5] = {
        {5, 10, 10, 10, 10}, {10, 50, 100, 100, 1000}, {100, 500, 1000, 1000, 2000}, {1000, 2000, 5000, 5000, 2000}};
    if (f < 10 || f > 20000 || mode < 1 || mode > 5) return 0;
    const int band = f <= 100 ? 0 : f <= 1000 ? 1 : f <= 10000 ? 2 : 3;
    return kSpacing[band][mode - 1];
}

int levelGridStep(int dbbreite) {
    if (dbbreite < 10) return 1;
    if (dbbreite <= 19) return 2;
    if (dbbreite <= 30) return 3;
    return 5;
}

std::string frequencyGridLabel(int f) {
    std::string text = std::to_string(f);
    // Cuts the last three characters wherever the zeros were found, so it relies on grid
    // frequencies being whole thousands once they contain "000": 15000 becomes "15k".
    if (text.find("000") != std::string::npos) text = text.substr(0, text.size() - 3) + "k";
    return text;
}

bool frequencyGridLabelled(int f, int fbreite) {
    if (f <= 0 || fbreite <= 1) return false;
    const double l = std::log10(double(f));
    // Drops labels in the crowded upper part of a decade, and more of them as the span widens. For
    // a span of 19980 Hz the limit is 7 / 9.90 = 0.707: 50 Hz (0.699) is labelled, 60 Hz (0.778)
    // is not. Up to a span of 1096 Hz the limit is at least 1 and all lines are labelled. Spans of
    // 1 or less are turned away above because their logarithm is not positive.
    return l - std::floor(l) <= 7 / std::log(double(fbreite));
}

void drawTotalCrossoverChart(Canvas& canvas, const TotalChartGeometry& g, const TotalChartColours& c,
                             const TCrossoverExchange& x, const TotalRange& range, bool showPhase) {
    const int cw = g.clientWidth;
    const int ch = g.clientHeight;
    const int side = g.margins.side;
    const int t = g.top;
    const TotalPlotRange& r = g.range;
    // Without the comparison colours the grid is the light chart grid, so
    // that a flat total on a grid line stays visible.
    const Pen gridPen = c.xover ? Pen{c.gridColour(), c.pengrid ? 2 : 1, PenStyle::Solid} : frame::chartGridPen();
    // The clear brush must stay set throughout: the frame rectangle is drawn after the grid and
    // would otherwise fill over it.
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.bold = false;

    // The version stamp in black, white on a black window.
    canvas.font.color = c.xover && c.background ? colors::White : colors::Black;
    canvas.textOut(side + 10, ch - g.margins.bottom - 20, std::string("Korvalde ") + kVersionText);

    // Level grid and labels.
    const int step = levelGridStep(r.dbbreite);
    canvas.font.color = c.xover ? c.level : colors::Black;
    canvas.pen = gridPen;
    // Lines sit on multiples of the step, not at distances from the lower edge: from -40 to 10
    // with step 5 they include 0.
    for (int level = r.dbmax - r.dbbreite; level <= r.dbmax; ++level) {
        if (level % step != 0) continue;
        const int y = g.yLevel(level);
        canvas.moveTo(side, y);
        canvas.lineTo(cw - side, y);
        std::string label = std::to_string(level);
        if (label.size() < 2) label = " " + label;
        if (level == 0) label = "0dB";   // the unit on the axis, as the box windows write it
        canvas.textOut(g.margins.textSide, y - 5, label);
    }

    // Phase grid: reference lines dashed grey, not in the phase curve's colour.
    if (showPhase) {
        canvas.pen = c.xover ? gridPen : Pen{colors::Gray, 1, PenStyle::Dash};
        const int middle = t + roundInt(g.height / 2.0);
        for (int y : {t, g.bottom(), middle}) {
            canvas.moveTo(side, y);
            canvas.lineTo(cw - side, y);
        }
        canvas.font.color = c.xover ? c.phase : colors::Blue;
        canvas.font.bold = c.xover && c.pen2;
        canvas.textOut(cw - side - 23, t + 1, "+180°");
        canvas.textOut(cw - side - 22, g.bottom() - 13, "-180°");
        canvas.textOut(cw - side - 12, middle - 14, "0°");
        canvas.font.bold = false;
    }

    // Frequency grid and labels.
    const int mode = frequencyGridMode(r.fmin, r.fbreite);
    canvas.pen = gridPen;
    canvas.font.color = c.xover ? c.gridColour() : colors::Black;
    bool labelled = false;
    // Tries each whole hertz, because the spacing changes from decade to decade. Below 10 and
    // above 20000 Hz there is no spacing, hence the bounds.
    for (int f = std::max(r.fmin, 10); f <= r.fmin + r.fbreite && f <= 20000; ++f) {
        const int spacing = frequencyGridSpacing(f, mode);
        if (spacing <= 0 || f % spacing != 0) continue;
        const int xf = g.x(f);
        canvas.moveTo(xf, t);
        canvas.lineTo(xf, g.bottom());
        if (!frequencyGridLabelled(f, r.fbreite)) continue;
        // The unit on the axis: with the first label, as the box windows write "20Hz".
        canvas.textOut(xf - 8, ch - g.margins.text, frequencyGridLabel(f) + (labelled ? "" : "Hz"));
        labelled = true;
    }

    // The curves, each one polyline; points on the pixel of the one before add nothing.
    const GridArrayX& level = x.CrossoverLevel[CrossoverBranch::Total];
    const GridArrayX& phase = x.CrossoverPhase[CrossoverBranch::Total];
    // The drawn part is where the summed range and the plotted frequencies overlap; it may be
    // empty, which the first <= last test in the loop catches.
    const int first = std::max(range.first, FrequencyToIndex(r.fmin));
    const int last = std::min(range.last, FrequencyToIndex(std::min(r.fmaxPlot, r.fmin + r.fbreite - 1)));
    // Without the comparison colours: the dark frame over the grid, as every chart has it.
    if (!c.xover) {
        canvas.pen = frame::chartFramePen();
        canvas.rectangle(side, t, cw - side + 1, g.bottom() + 1);
    }
    // The phase breaks where it wraps at ±180° instead of drawing a line across the chart.
    CurveRuns levelLine;
    CurveRuns phaseLine;
    constexpr double kDegrees = 180 / std::numbers::pi;
    double previousDeg = 0;
    // Runs one index past last to finish the final segment. At the end of the summed range that is
    // the point SumTotalCrossover repeated; at the plot edge it is a real point that the clip cuts
    // off. Levels are bounded at -2000 dB, which limits how far below the plot a pixel can land.
    for (int i = std::max(first, 0); i <= last + 1 && i < int(level.size()) && first <= last; ++i) {
        const int xi = g.x(IndexToFrequency(i));
        // Not held to the plot: the clip ends the curve at the frame instead of running it along.
        levelLine.add({xi, g.yLevel(std::max(level[std::size_t(i)], -2000.0))});
        if (!showPhase) continue;
        const double deg = phase[std::size_t(i)] * kDegrees;
        // The first point is exempt, since previousDeg then still has its start value and belongs
        // to no point.
        if (i > std::max(first, 0) && isPhaseWrap(previousDeg, deg)) phaseLine.breakRun();
        phaseLine.add({xi, g.yPhase(deg)});
        previousDeg = deg;
    }
    // The clip covers the same rectangle as the frame and has to be cleared after the curves, or
    // later drawing on this canvas would be cut to the plot.
    canvas.setClipRect({side, t, cw - side + 1, g.bottom() + 1});
    canvas.pen = c.xover ? Pen{c.level, c.pen1 ? 2 : 1, PenStyle::Solid} : frame::chartCurvePen(colors::Black);
    levelLine.draw(canvas);
    canvas.pen = c.xover ? Pen{c.phase, c.pen2 ? 2 : 1, PenStyle::Solid} : frame::chartCurvePen(colors::Blue);
    phaseLine.draw(canvas);
    canvas.clearClipRect();
    canvas.pen = Pen{colors::Black, canvas.pen.width, canvas.pen.style};
}

// ---- the read-outs -------------------------------------------------------------------

bool totalReadoutArea(const TotalChartGeometry& g, int x, int y) {
    // Reaches from 5 pixels above the plot down to the window's bottom edge, including the margins
    // and the axis labels.
    return y >= g.top - 5 && y < g.clientHeight && x > 0 && x < g.clientWidth;
}

std::string totalCurveCaption(const TotalChartGeometry& g, int x, const TCrossoverExchange& xc,
                              const TotalRange& range, bool english) {
    // Outside the plot f stays at 1 Hz, below the 2 Hz where the summed range starts at the
    // earliest. An index outside the range leaves the question marks in place.
    long long f = 1;
    if (x > g.margins.side && x < g.clientWidth - g.margins.side && g.pixelsPerDecade > 0)
        f = roundHalfEven(g.range.fmin * std::pow(10.0, (x - g.margins.side) / g.pixelsPerDecade));
    std::string fText = "?";
    std::string level = "?";
    std::string phase = "?";
    const int i = FrequencyToIndex(double(f));
    if (i >= range.first && i <= range.last) {
        fText = std::to_string(f);
        level = formatFixed(xc.CrossoverLevel[CrossoverBranch::Total][std::size_t(i)], 1);
        // The total's phase is stored in radians; the factor is 180 / pi.
        phase = formatFixed(xc.CrossoverPhase[CrossoverBranch::Total][std::size_t(i)] * 57.29577951308232, 1);
    }
    if (english) return "total crossover, curve f=" + fText + "Hz, " + level + "dB / " + phase + "°";
    return "Gesamtweiche, Kurve f=" + fText + "Hz, " + PointToComma(level) + "dB / " + phase + "°";
}

// Reads the position under the mouse from the scales alone, without the curve, and does not limit
// it to the plot. With dbmax 10, 6 pixels per dB and a height of 300, a point 60 pixels below top
// shows 0.0 dB and 180 - 72 = 108°. A scale of 0 shows 0 for its value.
std::string totalCursorCaption(const TotalChartGeometry& g, int x, int y, bool english) {
    long long f = 0;
    if (g.pixelsPerDecade > 0 && g.range.fmin > 0)
        f = roundHalfEven(g.range.fmin * std::pow(10.0, (x - g.margins.side) / g.pixelsPerDecade));
    const double level = g.pixelsPerDb > 0 ? g.range.dbmax - (y - g.top) / g.pixelsPerDb : 0;
    const double phase = g.pixelsPerDegree > 0 ? 180 - (y - g.top) / g.pixelsPerDegree : 0;
    const std::string levelText = formatFixed(level, 1);
    const std::string phaseText = formatFixed(phase, 0);
    if (english) return "total crossover, cursor f=" + std::to_string(f) + "Hz, " + levelText + "dB / " + phaseText + "°";
    return "Gesamtweiche, Cursor f=" + std::to_string(f) + "Hz, " + PointToComma(levelText) + "dB / " + phaseText + "°";
}

}  // namespace crossover
