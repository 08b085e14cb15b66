/*
 * Turns a finished Simulation into drawing calls on a Canvas, and pointer positions back into
 * frequency, level and phase. chartGeometry condenses window size and margins into one
 * ChartGeometry; chartX, levelY and phaseY map values to pixels with it, and readoutCaption
 * applies their inverses, so both directions must be changed together. The schematic half does not
 * depend on a simulation: small painters take a starting x and a line height, and
 * DrawEqualizerSchematic chains them from left to right.
 */
#include "networks/equalizer_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "frame/chart_style.h"

using namespace platform;

namespace eq {

namespace {

/// The frequencies of the vertical grid lines.
std::vector<int> gridFrequencies() {
    std::vector<int> f;
    // Gives 10 to 90, 100 to 900 and 1000 to 9000 Hz; the lines from 10 kHz on follow by hand
    // because the chart ends at 20 kHz. The list must stay ascending, since the label pass in
    // DrawEqualizerChart compares each label with the one shown before it.
    for (int decade = 10; decade <= 1000; decade *= 10)
        for (int m = 1; m <= 9; ++m) f.push_back(m * decade);
    f.insert(f.end(), {10000, 12000, 16000, 20000});
    return f;
}

/// A curve over the simulated range within 10 Hz .. 20 kHz; a point outside
/// `lo`..`hi` lifts the pen, y is clipped to the bottom edge.
template <class Y>
void drawCurve(Canvas& canvas, const ChartGeometry& g, const Simulation& s, const GridArray& values, double lo,
               double hi, Y y) {
    // Intersects the simulated range with the chart's. Where the two do not meet, first lies above
    // last, the loop does not run and nothing is drawn.
    const int first = std::max(s.FirstIndex, FrequencyToIndex(10));
    const int last = std::min(s.LastIndex, FrequencyToIndex(20000));
    std::vector<Point> run;
    // Draws the points collected so far and starts a new run, which leaves a gap in the curve. A
    // run of a single point has no line and is dropped.
    const auto flush = [&] {
        if (run.size() > 1) canvas.polyline(run);
        run.clear();
    };
    for (int i = first; i <= last; ++i) {
        const double v = values[std::size_t(i)];
        if (v < lo || v > hi) {
            flush();
            continue;
        }
        run.push_back({chartX(g, IndexToFrequency(i)), std::min(y(v), g.bottom)});
    }
    // The last run has no out-of-range point behind it to flush it.
    flush();
}

std::string oneDecimal(double v, bool english) {
    const std::string s = formatFixed(v, 1);
    return english ? s : PointToComma(s);
}

}  // namespace

ChartGeometry chartGeometry(int clientWidth, int clientHeight, int chartTop, int spaceside, int spacebottom,
                            int spacetext, int spacetextside) {
    ChartGeometry g;
    g.ChartTop = chartTop;
    g.left = spaceside;
    g.right = clientWidth - spaceside;
    g.bottom = clientHeight - spacebottom;
    g.labelX = spacetextside;
    g.frequencyLabelY = clientHeight - spacetext;
    // May come out zero or negative in a small window. usable() is then false, and both the
    // drawing and the read-out return before they use the scales.
    const double h = clientHeight - chartTop - spacebottom;
    const double w = clientWidth - 2.0 * spaceside;
    // The same height carries 50 dB and 360 degrees, so +10 dB lies level with +180° and -40 dB
    // with -180°. A height of 500 px gives 10 px per dB and about 1.39 px per degree.
    g.PixelsPerDb = h / 50;
    g.PixelsPerDegree = h / 360;
    // From 10 Hz to 20 kHz there are log10(2000), about 3.3 decades, so 20 kHz falls on the right
    // edge. A width of 660 px gives about 200 px per decade.
    g.PixelsPerDecade = w / std::log10(2000.0);
    return g;
}

int chartX(const ChartGeometry& g, double f) {
    // Subtracting 1 puts 10 Hz on the left edge; f must be above zero. With left at 40 and 200 px
    // per decade, 1000 Hz lands at 40 + 2 * 200 = 440.
    return int(std::lround(g.left + (std::log10(f) - 1) * g.PixelsPerDecade));
}
int levelY(const ChartGeometry& g, double dB) { return int(std::lround(g.ChartTop + g.PixelsPerDb * (10 - dB))); }
int phaseY(const ChartGeometry& g, double degrees) {
    return int(std::lround(g.ChartTop + g.PixelsPerDegree * (180 - degrees)));
}

std::string frequencyLabel(int f) {
    // Reduces f to a mantissa from 1 to below 10: 5000 gives 5 and is labelled, 6000 gives 6 and
    // stays blank, 16000 gives 1.6 and is labelled.
    double m = f;
    while (m >= 10) m /= 10;
    if (m > 5.09) return "";
    std::string s = std::to_string(f);
    if (s.size() > 3 && s.ends_with("000")) s = s.substr(0, s.size() - 3) + "k";
    return f == 10 ? s + " Hz" : s;
}

void DrawEqualizerChart(Canvas& canvas, const ChartGeometry& g, const Simulation& s, bool phase) {
    if (!s.SimulationValid || !g.usable()) return;
    const Pen keptPen = canvas.pen;
    const Font keptFont = canvas.font;
    const Brush keptBrush = canvas.brush;
    // The frame rectangle is drawn after the grid lines; a filling brush would paint over them.
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = colors::Black;
    // Scale texts are collected here and drawn after the curves, so that a curve does not run
    // across a label.
    frame::ChartTexts texts;
    canvas.pen = frame::chartGridPen();
    for (int dB = -40; dB <= 10; dB += 5) {
        const int y = levelY(g, dB);
        canvas.moveTo(g.left, y);
        canvas.lineTo(g.right, y);
        char label[8];
        std::snprintf(label, sizeof label, dB == 10 ? "%2d dB" : "%2d", dB);
        // Above its line; the top line's label below it, where the controls above leave it room.
        const int h = canvas.textHeight(label);
        texts.add(canvas, g.labelX, dB == 10 ? y + 3 : y - 5 - h, label);
    }
    std::vector<std::pair<int, std::string>> frequencyLabels;
    for (int f : gridFrequencies()) {
        const int x = chartX(g, f);
        canvas.moveTo(x, g.ChartTop);
        canvas.lineTo(x, g.bottom);
        const std::string label = frequencyLabel(f);
        if (!label.empty()) frequencyLabels.emplace_back(x - 8, label);
    }
    canvas.pen = frame::chartFramePen();
    canvas.rectangle(g.left, g.ChartTop, g.right + 1, g.bottom + 1);
    // A frequency label that would run into the one before it is left out
    // (a narrow window), so that no two labels cross; the right end's label
    // stays and the one before it goes.
    std::vector<std::pair<int, std::string>> shown;
    // The first x at which the next label may start: text width plus a gap of 6 px. A label at 100
    // that is 20 px wide needs its neighbour at 126 or later.
    const auto end = [&](const std::pair<int, std::string>& l) { return l.first + canvas.textWidth(l.second) + 6; };
    for (const auto& l : frequencyLabels) {
        if (!shown.empty() && l.first < end(shown.back())) {
            // The last label is recognised by its address, so the loop has to run by reference;
            // with a copy the comparison would never match.
            if (&l != &frequencyLabels.back()) continue;
            shown.pop_back();
        }
        shown.push_back(l);
    }
    for (const auto& [x, label] : shown) frame::textOnBackground(canvas, x, g.frequencyLabelY, label);
    if (phase) {
        // The phase's reference lines under the curves, grey and dashed so
        // that a phase curve running along one stays visible; ±180° is the frame.
        canvas.pen = {colors::Gray, 1, PenStyle::Dash};
        for (double degrees : {90.0, 0.0, -90.0}) {
            canvas.moveTo(g.left, phaseY(g, degrees));
            canvas.lineTo(g.right, phaseY(g, degrees));
        }
    }
    canvas.pen = frame::chartCurvePen(colors::Black);
    drawCurve(canvas, g, s, s.Level, -40, 10, [&](double v) { return levelY(g, v); });
    if (phase) {
        canvas.pen = frame::chartCurvePen(colors::Blue);
        drawCurve(canvas, g, s, s.Phase, -180, 180, [&](double v) { return phaseY(g, v); });
        // The level labels are drawn while the font is still black. Emptying the list keeps the
        // draw call further down from putting them out a second time in blue.
        texts.draw(canvas);
        texts = {};
        canvas.font.color = colors::Blue;
        texts.add(canvas, g.right - 23, g.ChartTop + 3, "+180°");
        texts.add(canvas, g.right - 22, phaseY(g, 90) - 14, "+90°");
        texts.add(canvas, g.right - 12, phaseY(g, 0) - 14, "0°");
        texts.add(canvas, g.right - 22, phaseY(g, -90) - 14, "-90°");
        texts.add(canvas, g.right - 22, g.bottom - 16, "-180°");
    }
    texts.draw(canvas);
    canvas.pen = keptPen;
    canvas.font = keptFont;
    canvas.brush = keptBrush;
}

std::string windowCaption(const Readout& r) {
    // The closing bracket has to stay the last character: readoutCaption cuts it off and appends
    // its own bracket together with the values.
    return std::string(r.english ? "Equalizer (" : "Frequenzgangkorrektur / EQ (") + r.manufacturer + " " + r.name +
           ")";
}

std::optional<std::string> readoutCaption(const ChartGeometry& g, const Simulation& s, const Readout& r, int x,
                                          int y) {
    // A window too small for a chart has no scale to read.
    if (!s.SimulationValid || !g.usable()) return std::nullopt;
    if (y < g.ChartTop || y > g.bottom || x < g.left || x > g.right) return std::nullopt;
    // The inverse of chartX: with left at 40 and 200 px per decade, x = 440 gives 10 to the power
    // of 3, that is 1000 Hz.
    const double f = std::pow(10.0, 1 + (x - g.left) / g.PixelsPerDecade);
    const std::string fText = formatFixed(f, f >= 1000 ? 0 : 1);
    std::string level;
    std::string phase;
    if (r.leftButton) {
        const int i = FrequencyToIndex(f);
        // With the left button held the curve is read at the pointer's frequency, whatever the
        // pointer's height. Outside the simulated range the arrays are not read and "?" appears.
        const bool in = s.inRange(i);
        level = in ? formatFixed(s.Level[std::size_t(i)], 1) : "?";
        if (r.phase) phase = " / " + (in ? oneDecimal(s.Phase[std::size_t(i)], r.english) : std::string("?")) + "°";
    } else {
        // Without the button the pointer's own height is converted, the inverse of levelY: at 10
        // px per dB, 100 px below the top reads 0 dB.
        level = formatFixed(10 - (y - g.ChartTop) / g.PixelsPerDb, 1);
        if (r.phase) phase = " / " + oneDecimal(180 - (y - g.ChartTop) / g.PixelsPerDegree, r.english) + "°";
    }
    const std::string head = windowCaption(r);
    const std::string own = head.substr(0, head.size() - 1);
    if (r.english)
        return own + (r.leftButton ? "), curve f=" : "), cursor f=") + fText + " Hz / " + level +
               (r.leftButton ? " dB " : "dB ") + phase;
    // Frequency and level still carry the decimal point here and are converted now; the phase
    // already went through oneDecimal.
    return own + (r.leftButton ? "): Kurve f=" : "): Cursor f=") + PointToComma(fText) + " Hz / " +
           PointToComma(level) + (r.leftButton ? " dB " : "dB ") + phase;
}

// ---- schematic and pictures -------------------------------------------------------------

namespace {

/// A resistor box between (x, y) and (x + 40, y) on the line.
void resistor(Canvas& c, int x, int y) {
    c.moveTo(x, y);
    c.lineTo(x + 8, y);
    c.rectangle(x + 8, y - 5, x + 32, y + 6);
    c.moveTo(x + 32, y);
    c.lineTo(x + 40, y);
}

/// A vertical resistor box from (x, y) to (x, y + 40).
void shuntResistor(Canvas& c, int x, int y) {
    c.moveTo(x, y);
    c.lineTo(x, y + 8);
    c.rectangle(x - 5, y + 8, x + 6, y + 32);
    c.moveTo(x, y + 32);
    c.lineTo(x, y + 40);
}

/// The network between x and x + 40 at line height y: R on the line, L and C below in parallel.
void network(Canvas& c, Variant v, int x, int y) {
    resistor(c, x, y);
    int row = y;
    // Each call goes 18 px further down, extends the two side rails and then draws its part
    // between them. As row is shared between calls, C hangs below L when both are used and takes
    // the first row when it is alone.
    const auto branch = [&](auto part) {
        row += 18;
        c.moveTo(x, row - 18);
        c.lineTo(x, row);
        c.moveTo(x + 40, row - 18);
        c.lineTo(x + 40, row);
        part(row);
    };
    if (usesL(v))
        branch([&](int r) {
            c.moveTo(x, r);
            c.lineTo(x + 5, r);
            // Three arcs of 10 px each fill x + 5 to x + 35, where the second lead begins.
            for (int k = 0; k < 3; ++k) c.arc(x + 5 + 10 * k, r - 6, x + 15 + 10 * k, r + 6, x + 15 + 10 * k, r, x + 5 + 10 * k, r);
            c.moveTo(x + 35, r);
            c.lineTo(x + 40, r);
        });
    if (usesC(v))
        branch([&](int r) {
            c.moveTo(x, r);
            c.lineTo(x + 17, r);
            c.moveTo(x + 23, r);
            c.lineTo(x + 40, r);
            // Only the two plates are drawn thick; the pen is put back so that later lines keep
            // their width.
            const Pen kept = c.pen;
            c.pen.width = 3;
            c.moveTo(x + 17, r - 7);
            c.lineTo(x + 17, r + 8);
            c.moveTo(x + 23, r - 7);
            c.lineTo(x + 23, r + 8);
            c.pen = kept;
        });
}

/// The loudspeaker symbol 30 px right of x, between y and the return line at y + h.
void speaker(Canvas& c, int x, int y, int h) {
    const int s = x + 30;
    const int m = y + h / 2;
    c.moveTo(x, y);
    c.lineTo(s, y);
    c.lineTo(s, m - 8);
    c.rectangle(s - 5, m - 8, s + 6, m + 9);
    c.polygon({{s + 6, m - 8}, {s + 16, m - 16}, {s + 16, m + 17}, {s + 6, m + 9}});
    c.moveTo(s, m + 9);
    c.lineTo(s, y + h);
}

void begin(Canvas& c, int width, int height) {
    c.clear(colors::White, width, height);
    c.pen = {colors::Black, 1, PenStyle::Solid};
    c.brush.style = BrushStyle::Clear;
}

}  // namespace

void DrawEqualizerSchematic(Canvas& c, const SchematicParts& parts, int width, int height) {
    begin(c, width, height);
    const int y = 20;
    // At least 70 px below the upper line, so that the deepest part, the correction box ending at
    // y + 48, still fits above the return line. A height of 130 gives 118.
    const int bottomY = std::max(y + 70, height - 12);
    // Input terminals and the network.
    c.ellipse(6, y - 3, 13, y + 4);
    c.ellipse(6, bottomY - 3, 13, bottomY + 4);
    c.moveTo(13, y);
    c.lineTo(40, y);
    network(c, parts.variant, 40, y);
    c.moveTo(80, y);
    c.lineTo(120, y);
    // The x at which the speaker and the correction begin: 120 without the pad, 180 with it.
    int x = 120;
    if (parts.pad) {
        resistor(c, 120, y);
        c.moveTo(160, y);
        c.lineTo(180, y);
        if (parts.padShunt) {
            shuntResistor(c, 170, y);
            c.moveTo(170, y + 40);
            c.lineTo(170, bottomY);
        }
        x = 180;
    }
    if (parts.correction) {
        // The correction network in parallel to the loudspeaker.
        const int cx = x + 12;
        c.moveTo(cx, y);
        c.lineTo(cx, y + 18);
        c.rectangle(cx - 10, y + 18, cx + 11, y + 48);
        c.textOut(cx - 3, y + 26, "Z");
        c.moveTo(cx, y + 48);
        c.lineTo(cx, bottomY);
    }
    speaker(c, x, y, bottomY - y);
    c.moveTo(13, bottomY);
    c.lineTo(x + 30, bottomY);
}

void drawVariantPicture(Canvas& c, Variant v, int width, int height) {
    DrawEqualizerSchematic(c, {.variant = v}, width, height);
}

}  // namespace eq
