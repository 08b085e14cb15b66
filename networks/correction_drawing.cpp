/*
 * Turns a simulated impedance correction into pixels: an impedance chart with an optional phase
 * curve, a schematic, and the text for the point under the mouse. One geometry value, built from
 * window size and margins, gives the scales for drawing; the read-out inverts the same scales, so
 * factors must change in both places together. The chart is painted in layers: grid and frame,
 * reference lines, curves, then labels and legend. The schematic consists of fixed pixel strokes
 * moved by one horizontal offset, with the optional branches hung between the same two rails.
 */
#include "networks/correction_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "frame/chart_style.h"

using namespace platform;

namespace impcorr {

// With a width of 640 and a side of 20, a decade takes 180 pixels, so 1000 Hz lands at 20 + 180 *
// 2 = 380. 20 kHz lies 3.301 decades up, at 0.990 of the plot width, just inside the right edge. f
// must be positive.
int ChartGeometry::x(double f) const {
    return int(std::lround(side + (width - 2 * side) * 0.3 * (std::log10(f) - 1)));
}

// Pixels count downwards, hence the subtraction. With height 500, top 200 and bottom 25, 1 ohm is
// at 475, 10 ohms at 383 and 1000 ohms at 200. z must be positive; the chart clamps its curve
// values before calling.
int ChartGeometry::y(double z) const {
    return int(std::lround((height - bottom) - std::log10(z) * (height - top - bottom) * 0.333));
}

// Dividing by 2.0 keeps the half pixel of the centre: with height 500, top 200 and bottom 25 it is
// 337.5, so +90° gives 269 and ±180° give exactly 200 and 475.
int ChartGeometry::yPhase(double degrees) const {
    return int(std::lround((height + top - bottom) / 2.0 - degrees * (height - top - bottom) / 360.0));
}

frame::ChartFrame ChartGeometry::frame() const {
    // Here `bottom` changes meaning: in the geometry it is a margin, in the chart frame a pixel
    // row.
    frame::ChartFrame f;
    f.left = side;
    f.right = width - side;
    f.top = top;
    f.bottom = height - bottom;
    return f;
}

ChartGeometry chartGeometry(int clientWidth, int clientHeight, const frame::ChartMargins& margins, int buttonsBottom) {
    // The values are matched by position, so reordering the int fields of ChartGeometry would
    // still compile and mix up the margins.
    return {clientWidth,  clientHeight, margins.side, margins.bottom, margins.text, margins.textSide,
            std::max(200, buttonsBottom + 10)};
}

namespace {

/// 1, 2, .. 9 of each decade from `from` to `to` and `to` itself.
std::vector<double> decadeSteps(double from, double to) {
    // `from` must be positive, or the multiplication by ten would never reach `to`. The last
    // decade is written out in full, so `to` should be `from` times a power of ten: 1 to 1000
    // gives 27 steps plus 1000.
    std::vector<double> v;
    for (double d = from; d < to; d *= 10)
        for (int k = 1; k <= 9; ++k) v.push_back(k * d);
    v.push_back(to);
    return v;
}

void line(Canvas& c, int x0, int y0, int x1, int y1) {
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
}

/// The title in the upper left corner and the legend in the upper right
/// one: a short line in each curve's pen and what it shows.
void drawImpedanceLegend(Canvas& c, const ChartGeometry& g, bool withSpeaker, const ChartOptions& o) {
    c.font.color = colors::Black;
    frame::textOnBackground(c, g.side + 50, g.top + 4, o.english ? "impedance" : "Impedanz", 1);
    std::vector<frame::LegendEntry> entries;
    if (withSpeaker)
        entries.push_back({frame::chartCurvePen(colors::Black),
                           o.english ? "|Z| of the driver (measured) with the correction"
                                     : "|Z| Treiber (gemessen) mit Korrektur"});
    else
        entries.push_back({frame::chartCurvePen(colors::Black),
                           o.english ? "|Z| of the correction network" : "|Z| des Korrekturnetzwerks"});
    if (o.phase) entries.push_back({frame::chartCurvePen(colors::Blue), o.english ? "phase" : "Phase"});
    // The same threshold as for the green line in drawImpedanceChart, so line and legend entry
    // appear together.
    if (o.nominalZ >= 1) {
        const std::string z = formatFixed(o.nominalZ, 0) + " Ohm";
        entries.push_back({Pen{colors::Green, 1}, o.english ? "nominal impedance " + z + " (about 1.25 x Re)"
                                                            : "Nennimpedanz " + z + " (etwa 1,25 x Re)"});
    }
    frame::drawChartLegend(c, g.width - g.side - 48, g.top + 4, entries);
}

}  // namespace

void drawImpedanceChart(Canvas& c, const ChartGeometry& g, const Curves& curves, const ChartOptions& o) {
    c.pen = Pen{};
    c.font.color = colors::Black;
    c.brush.style = BrushStyle::Clear;
    const int left = g.side;
    const int right = g.width - g.side;
    const int bottom = g.height - g.bottom;
    // Without a valid simulation there are no curves to scale, so the reason replaces grid, labels
    // and legend alike.
    if (!curves.valid) {
        frame::drawChartReason(c, g.frame(), frame::invalidDesignReason(o.english));
        return;
    }
    c.pen = frame::chartGridPen();
    for (double z : decadeSteps(1, 1000)) line(c, left, g.y(z), right, g.y(z));
    std::vector<double> frequencies = decadeSteps(10, 10000);
    // The frequency axis runs past its last full decade, so its closing line at 20 kHz is added by
    // hand.
    frequencies.push_back(20000);
    for (double f : frequencies) line(c, g.x(f), g.top, g.x(f), bottom);
    c.pen = frame::chartFramePen();
    c.rectangle(left, g.top, right + 1, bottom + 1);

    // Labels are collected here but drawn after the curves, which therefore can't run across them.
    frame::ChartTexts texts;
    const int span = g.height - g.top - g.bottom;
    texts.add(c, g.textSide, g.top, "1 kOhm");
    texts.add(c, g.textSide, g.top + span / 3 - 13, "100 Ohm");
    texts.add(c, g.textSide, g.top + 2 * span / 3 - 13, "10 Ohm");
    texts.add(c, g.textSide, bottom - 13, "1 Ohm");
    const int labelY = g.height - g.text;
    const int w = g.width - 2 * g.side;
    texts.add(c, left - 5, labelY, "10 Hz");
    // The fractions are close to the 0.3, 0.6 and 0.9 at which x() puts 100 Hz, 1 kHz and 10 kHz;
    // the small differences only shift the text.
    texts.add(c, left - 5 + int(std::lround(0.295 * w)), labelY, "100 Hz");
    texts.add(c, left - 5 + int(std::lround(0.605 * w)), labelY, "1 kHz");
    texts.add(c, left - 5 + int(std::lround(0.9 * w)), labelY, "10 kHz");

    // Overlap of the chart's frequency range with the simulated indices. If they don't meet,
    // `first` exceeds `last`, no points are gathered and no curve is drawn.
    const int first = std::max(FrequencyToIndex(10), curves.first);
    const int last = std::min(FrequencyToIndex(21028), curves.last);
    const auto curve = [&](const GridArray& values, auto toY) {
        std::vector<Point> points;
        for (int i = first; i <= last; ++i)
            points.push_back({g.x(IndexToFrequency(i)), toY(values[std::size_t(i)])});
        if (points.size() >= 2) c.polyline(points);
    };
    if (o.phase) {
        // The phase's reference lines under the curves, grey and dashed so
        // that a phase curve running along one stays visible; ±180° is the frame.
        c.pen = Pen{colors::Gray, 1, PenStyle::Dash};
        for (double phi : {90.0, 0.0, -90.0}) line(c, left, g.yPhase(phi), right, g.yPhase(phi));
        c.font.color = colors::Blue;
        texts.add(c, right - 15, g.top + 5, "+180°");
        texts.add(c, right - 15, g.yPhase(90) - 5, "+90°");
        texts.add(c, right - 10, g.yPhase(0) - 5, "0°");
        texts.add(c, right - 15, g.yPhase(-90) - 5, "-90°");
        texts.add(c, right - 15, bottom - 15, "-180°");
        c.font.color = colors::Black;
    }
    // Below 1 ohm the logarithm turns negative and the line would fall under the plot; the default
    // of 0 therefore means no line.
    if (o.nominalZ >= 1) {
        c.pen = Pen{colors::Green, 1};
        line(c, left, g.y(o.nominalZ), right, g.y(o.nominalZ));
    }
    // NaN must be caught before std::clamp, which would pass it on to the rounding in y(). A zero
    // is raised to 1 ohm, so log10 never sees it.
    c.pen = frame::chartCurvePen(colors::Black);
    // Out of the range on the bottom or the top line; a value that is no number on the top.
    curve(curves.TotalMagnitude, [&](double z) { return g.y(std::isnan(z) ? 1000.0 : std::clamp(z, 1.0, 1000.0)); });
    if (o.phase) {
        c.pen = frame::chartCurvePen(colors::Blue);
        // A phase that is infinite or no number is drawn at 0° to keep the rounding defined.
        curve(curves.TotalPhase, [&](double phi) { return g.yPhase(std::isfinite(phi) ? phi : 0); });
    }
    c.pen = Pen{};
    texts.draw(c);
    drawImpedanceLegend(c, g, curves.withSpeaker, o);
}

namespace {

/// The source, the wires and the driver of the schematic, `dx` to the right.
void drawFrameOfSchematic(Canvas& c, int dx) {
    // The members rely on the two rails at y = 10 and y = 130: their wires start and end there.
    line(c, dx + 20, 10, dx + 20, 58);
    line(c, dx + 20, 130, dx + 20, 82);
    c.rectangle(dx + 10, 58, dx + 30, 83);
    line(c, dx + 20, 63, dx + 20, 78);
    line(c, dx + 17, 63, dx + 24, 63);
    line(c, dx + 17, 78, dx + 24, 78);
    // Width 2 is for the two short strokes alone; the width goes back to 1 because later strokes
    // share this pen.
    c.pen.width = 2;
    line(c, dx + 60, 68, dx + 66, 68);
    line(c, dx + 60, 72, dx + 66, 72);
    c.pen.width = 1;
    line(c, dx + 230, 60, dx + 230, 10);
    line(c, dx + 230, 80, dx + 230, 130);
    c.rectangle(dx + 220, 60, dx + 240, 80);
    line(c, dx + 240, 60, dx + 249, 50);
    line(c, dx + 240, 80, dx + 249, 90);
    line(c, dx + 248, 90, dx + 248, 50);
    line(c, dx + 230, 114, dx + 230, 130);
    line(c, dx + 80, 10, dx + 231, 10);
    line(c, dx + 80, 130, dx + 231, 130);
}

void drawResonantMember(Canvas& c, int dx) {
    line(c, dx + 95, 10, dx + 95, 30);
    c.rectangle(dx + 90, 30, dx + 100, 45);
    line(c, dx + 95, 45, dx + 95, 70);
    c.textOut(dx + 110, 30, "R1");
    // Three arcs of 10 pixels each fill y = 70 to 100 between the wires. Their start and end
    // points lie below and above the centre of the box, so each is a half turn.
    for (int k = 0; k < 3; ++k)
        c.arc(dx + 91, 70 + 10 * k, dx + 101, 80 + 10 * k, dx + 96, 90 + 10 * k, dx + 96, 70 + 10 * k);
    c.textOut(dx + 110, 75, "L");
    line(c, dx + 95, 100, dx + 95, 115);
    c.pen.width = 2;
    line(c, dx + 90, 115, dx + 100, 115);
    line(c, dx + 90, 120, dx + 100, 120);
    c.pen.width = 1;
    c.textOut(dx + 110, 110, "C1");
    line(c, dx + 95, 120, dx + 95, 130);
}

void drawRcMember(Canvas& c, int dx) {
    // This branch stands 60 pixels right of the resonant one, so both can be drawn together.
    line(c, dx + 155, 10, dx + 155, 50);
    c.rectangle(dx + 150, 50, dx + 160, 65);
    line(c, dx + 155, 65, dx + 155, 95);
    c.textOut(dx + 170, 50, "R2");
    c.pen.width = 2;
    line(c, dx + 150, 95, dx + 160, 95);
    line(c, dx + 150, 100, dx + 160, 100);
    c.pen.width = 1;
    c.textOut(dx + 170, 90, "C2");
    line(c, dx + 155, 100, dx + 155, 130);
}

void drawSchematicAt(Canvas& c, int dx, bool resonant, bool rc) {
    // Pen, brush and font are reset first, so the result doesn't depend on what was drawn on the
    // canvas before.
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    drawFrameOfSchematic(c, dx);
    if (resonant) drawResonantMember(c, dx);
    if (rc) drawRcMember(c, dx);
}

}  // namespace

void drawCorrectionSchematic(Canvas& c, bool resonant, bool rc) { drawSchematicAt(c, 0, resonant, rc); }

void drawCorrectionPicture(Canvas& c) {
    c.clear(colors::White, 287, 140);
    // The strokes span 10 to 249; shifted by 14 they span 24 to 263, leaving 24 pixels on either
    // side of the 287.
    drawSchematicAt(c, 14, true, true);
}

Readout chartReadout(const ChartGeometry& g, const Curves& curves, bool phase, ShiftState shift, int x, int y,
                     bool english) {
    Readout r;
    const double decade = 0.3 * (g.width - 2 * g.side);
    const double span = g.height - g.top - g.bottom;
    // The margins with the axis labels count as chart too, plus a few pixels above the top line.
    r.onChart = x > 0 && x < g.width && y > g.top - 5 && y < g.height;
    // Off the chart, or a window too small for one: the plain caption.
    if (!r.onChart || decade <= 0 || span <= 0) {
        r.text = "";
        return r;
    }
    // Right shift alone freezes the caption: `text` stays nullopt. This test follows the one
    // above, so leaving the chart still clears the caption.
    if (shift.right && !shift.left) return r;
    // Inverse of ChartGeometry::x: with 180 pixels per decade and a side of 20, x = 380 gives
    // 10^(1 + 2) = 1000 Hz.
    const double f = std::pow(10.0, 1 + (x - g.side) / decade);
    const auto mark = [&](double v) {
        const std::string t = formatFixed(v, 1);
        return english ? t : PointToComma(t);
    };
    std::string z;
    std::string angle;
    // Left shift reads the simulated curve at the mouse's frequency and ignores y; otherwise the
    // mouse position itself is converted. Outside the simulated range the value is "?" and the
    // phase is left out.
    if (shift.left) {
        const int i = FrequencyToIndex(f);
        if (curves.inRange(i)) {
            z = mark(curves.TotalMagnitude[std::size_t(i)]);
            if (phase) angle = localFixed(curves.TotalPhase[std::size_t(i)], 1);
        } else {
            z = "?";
        }
    } else {
        // Inverse of ChartGeometry::y: 6.9147 is ln 10 / 0.333. With height 500, top 200 and
        // bottom 25, y = 383 gives exp(6.9147 * 92 / 275), about 10.1 ohms.
        z = mark(std::exp(6.9147 * (g.height - g.bottom - y) / span));
        if (phase) angle = localFixed(-360 * (y - (g.top + g.height - g.bottom) / 2.0) / span, 1);
    }
    const char* kind = shift.left ? (english ? "curve" : "Kurve") : (english ? "cursor" : "Cursor");
    std::string text = std::string(": ") + kind + " " + mark(f) + " Hz / " + z + (english ? " ohms" : " Ohm");
    if (!angle.empty()) text += " / " + angle + "°";
    r.text = text;
    return r;
}

}  // namespace impcorr
