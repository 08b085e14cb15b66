/*
 * Lays out and paints a measured curve, and its phase if there is one, over a logarithmic
 * frequency axis. `measurementView` and `valueRangeFor` supply the limits,
 * `measurementChartGeometry` turns them and the window size into a `MeasurementChart`, and
 * `drawMeasurementChart` places grid, labels and curves with it. The same object converts pixels
 * back into frequency and value, so it has to be rebuilt whenever size, view or range changes.
 * Apart from the two constant views nothing is kept between calls.
 */
#include "measurement/measurement_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "frame/chart_style.h"

using namespace platform;

namespace measurement {

namespace {

/// Pixels left of the frame for the value labels beside the side margin.
constexpr int kValueLabelRoom = 40;

// Each loop starts one step after the end of the one before, so no frequency appears twice. The
// order has to stay ascending, because `drawMeasurementChart` drops a label by comparing it with
// the one drawn before it.
std::vector<int> normalGrid() {
    std::vector<int> f;
    for (int v = 10; v <= 100; v += 10) f.push_back(v);
    for (int v = 200; v <= 1000; v += 100) f.push_back(v);
    for (int v = 2000; v <= 10000; v += 1000) f.push_back(v);
    f.insert(f.end(), {12000, 16000, 20000});
    return f;
}

// Has the same lines as `normalGrid` from 10 Hz to 20 kHz and adds single hertz below and steps of
// 10 kHz above. It has to ascend for the same reason.
std::vector<int> fullGrid() {
    std::vector<int> f;
    for (int v = 1; v <= 10; ++v) f.push_back(v);
    for (int v = 20; v <= 100; v += 10) f.push_back(v);
    for (int v = 200; v <= 1000; v += 100) f.push_back(v);
    for (int v = 2000; v <= 10000; v += 1000) f.push_back(v);
    f.insert(f.end(), {12000, 16000, 20000});
    for (int v = 30000; v <= 100000; v += 10000) f.push_back(v);
    return f;
}

/// A pixel position of any value: far outside values stay far outside
/// without overflowing an int.
int pixel(double v) {
    // NaN is not below zero, so it lands at +1000000 together with plus infinity. Converting
    // either to int directly would be undefined.
    if (!std::isfinite(v)) return v < 0 ? -1000000 : 1000000;
    return int(roundHalfEven(std::clamp(v, -1e6, 1e6)));
}

void setColour(Canvas& canvas, Color colour) {
    canvas.pen.color = colour;
    canvas.font.color = colour;
}

}  // namespace

// Both views are built on first use and live until the program ends, so a caller may keep the
// reference.
const MeasurementView& measurementView(bool full) {
    static const MeasurementView normal{10, 20000, FrequencyToIndex(10), FrequencyToIndex(20000), normalGrid(), true};
    // fMax is 99999 so that fMax + fMin makes 100000: `measurementChartGeometry` takes the
    // logarithm of (fMax + fMin) / fMin, which here gives 5 decades. The index limit still uses
    // 100000.
    static const MeasurementView wide{1, 99999, FrequencyToIndex(1), FrequencyToIndex(100000), fullGrid(), false};
    return full ? wide : normal;
}

// Empty for an unknown unit, so the caller has to test the result before building a geometry. For
// an impedance neither flag makes a difference.
std::optional<ValueRange> valueRangeFor(CurveUnit unit, bool full, bool relative) {
    switch (unit) {
    case CurveUnit::Impedance: return ValueRange{100, 100};
    case CurveUnit::Response:
        if (full) return relative ? ValueRange{30, 120} : ValueRange{100, 120};
        return relative ? ValueRange{20, 100} : ValueRange{120, 100};
    case CurveUnit::Unknown: break;
    }
    return std::nullopt;
}

// A range of 9 gives 1, 19 gives 2, 30 gives 3 and 31 gives 5. The result is never 0, which the
// remainders in `drawMeasurementChart` rely on.
int valueGridStep(int range) {
    if (range < 10) return 1;
    if (range <= 19) return 2;
    if (range <= 30) return 3;
    return 5;
}

std::string frequencyLabelText(int f) {
    // Only whole thousands are shortened: 12000 becomes "12k", 1500 stays "1500". Shorter texts
    // are padded on the left to three characters, so 2000 gives " 2k".
    const std::string text = f >= 1000 && f % 1000 == 0 ? std::to_string(f / 1000) + "k" : std::to_string(f);
    return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

bool frequencyLabelShown(int f, int fMax) {
    // Labels only the lower part of each decade, where the lines stand further apart. For fMax =
    // 20000 the limit is 7 / 9.90 = 0.707, so 50 (0.699) gets a label and 60 (0.778) does not; for
    // 99999 it is 0.608, and 40 (0.602) is the last. f must be above zero.
    const double l = std::log10(double(f));
    double fraction = l - std::floor(l);
    // The logarithm may come out just below a whole number; its fraction near 1 would then hide
    // the label.
    if (fraction > 1 - 1e-9) fraction = 0;   // an exact power of ten
    return fraction <= 7 / std::log(double(fMax));
}

int MeasurementChart::x(double f) const { return frame::chartX(frame, f); }

int MeasurementChart::y(double value) const {
    // valueTop falls on the upper frame edge and larger values above it; nothing is clipped here.
    return pixel(double(valueTop) * yScale - value * yScale) + frame.top;
}

int MeasurementChart::yPhase(double degrees) const {
    return pixel(double(phaseTop) * phaseScale - degrees * phaseScale) + frame.top;
}

double MeasurementChart::frequencyAt(int px) const {
    // Undoes the logarithmic axis: every xScale pixels to the right multiply the frequency by ten.
    // A geometry without a scale gives 0. Positions outside the frame are extrapolated, and
    // `contains` tells them apart.
    if (xScale <= kZeroTolerance || fMin <= kZeroTolerance) return 0;
    return fMin * std::pow(10.0, (px - frame.left) / xScale);
}

double MeasurementChart::valueAt(int py) const {
    if (yScale <= 0) return 0;
    // The inverse of `y` apart from its rounding: with a top of 100 and 4 pixels per unit, 40
    // pixels below the frame top is 90.
    return valueTop - (py - frame.top) / yScale;
}

bool MeasurementChart::contains(int px, int py) const {
    return py >= frame.top && py <= frame.bottom && px >= frame.left && px <= frame.right;
}

std::string emptyChartReason(EmptyChart why, bool english) {
    switch (why) {
    case EmptyChart::NothingImported:
        return english ? "No measurement imported yet: import a file"
                       : "Noch keine Messung importiert: Datei importieren";
    case EmptyChart::NothingRead:
        return english ? "No readable data found: import another file"
                       : "Keine lesbaren Daten gefunden: andere Datei importieren";
    case EmptyChart::SlotEmpty:
        return english ? "This slot holds no measurement: export one into it"
                       : "Dieser Speicher enthält keine Messung: zuerst eine exportieren";
    case EmptyChart::OutsideView:
        return english ? "The curve lies outside 10 Hz to 20 kHz: tick \"Full range\""
                       : "Die Kurve liegt außerhalb 10 Hz bis 20 kHz: \"Vollbereich\" anwählen";
    }
    return {};
}

MeasurementChart measurementChartGeometry(int clientWidth, int clientHeight, int top,
                                          const frame::ChartMargins& margins, const MeasurementView& view,
                                          ValueRange range) {
    MeasurementChart c;
    c.clientWidth = clientWidth;
    c.clientHeight = clientHeight;
    c.fMin = view.fMin;
    c.fMax = view.fMax;
    c.valueTop = range.top;
    c.valueRange = range.range;
    // The value labels stand left of the frame, right-aligned.
    c.frame.left = margins.side + kValueLabelRoom;
    c.frame.right = clientWidth - margins.side;
    c.frame.top = top;
    c.frame.bottom = clientHeight - margins.bottom;
    c.frame.levelLabelX = margins.textSide;
    c.frame.frequencyLabelY = clientHeight - margins.text;
    c.frame.scale = frame::FrequencyScale::Logarithmic;
    const double h = clientHeight - top - margins.bottom;
    const double w = c.frame.right - c.frame.left;
    // fMin is added to fMax, so the axis ends slightly beyond fMax: 10 Hz to 20 kHz gives
    // log10(20010 / 10) = 3.30 decades. fMin must be above zero.
    const double decades = std::log(double(view.fMax + view.fMin) / view.fMin) / std::log(10.0);
    c.frame.axes.logFrom = view.fMin;
    // This share and xScale below both come from `decades`; changing only one would make `x` and
    // `frequencyAt` disagree.
    c.frame.axes.decadeShare = 1 / decades;
    c.frame.axes.topLevel = range.top;
    c.frame.axes.bottomLevel = range.top - range.range;
    // Pixels per unit: a height of 400 over a range of 100 gives 4. The range must not be zero.
    c.yScale = h / range.range;
    c.phaseScale = h / c.phaseRange;
    c.xScale = w / decades;
    return c;
}

std::pair<int, int> drawMeasurementChart(Canvas& canvas, const MeasurementChart& chart, const MeasurementView& view,
                                         const frame::ChartMargins& margins, const ChartCurve& curve) {
    canvas.brush = Brush{colors::White, BrushStyle::Clear};
    setColour(canvas, colors::Black);
    const int left = chart.frame.left;
    const int right = chart.frame.right;
    const int top = chart.frame.top;
    const int bottom = chart.frame.bottom;
    // Labels are drawn last on their own background, so that no line crosses them.
    frame::ChartTexts texts;

    // The light value grid; the unit stands beside the top label.
    canvas.pen = frame::chartGridPen();
    const int step = valueGridStep(chart.valueRange);
    // Labels on every grid line while they fit above each other, else on every second or third.
    int labelStep = step;
    while (labelStep * chart.yScale < canvas.textHeight("0") + 3 && labelStep < chart.valueRange) labelStep += step;
    // The highest grid line: it carries the unit.
    const int topLine = chart.valueTop - ((chart.valueTop % step) + step) % step;
    // topLine above is the largest multiple of step not beyond valueTop. The doubled remainder
    // makes this hold for negative tops too: with step 3 a top of 20 gives 18, and -20 gives -21.
    for (int i = chart.valueTop - chart.valueRange; i <= chart.valueTop; ++i) {
        if (i % step != 0) continue;
        canvas.moveTo(left, chart.y(i));
        canvas.lineTo(right, chart.y(i));
        // Counted from topLine and not from zero, so the line that carries the unit keeps its
        // label whatever labelStep is.
        if ((topLine - i) % labelStep != 0) continue;
        std::string text = std::to_string(i);
        if (i == topLine && curve.unit && *curve.unit) text += std::string(" ") + curve.unit;
        // Right-aligned left of the frame; the lowest stays above the frequency labels.
        const int textY = std::min(chart.y(i) - 5, bottom - canvas.textHeight(text) + 2);
        texts.add(canvas, left - 4 - canvas.textWidth(text), textY, text, 1);
    }
    const int yMid = pixel((bottom - top) / 2.0) + top;

    // The frequency grid. A label that would run into the one before it is
    // left out (10k to 20k of the full view on a narrow window).
    int labelEnd = std::numeric_limits<int>::min();
    bool unitShown = false;
    for (int f : view.gridFrequencies) {
        const int x = chart.x(f);
        canvas.moveTo(x, top);
        canvas.lineTo(x, bottom);
        if (!frequencyLabelShown(f, chart.fMax)) continue;
        std::string text = frequencyLabelText(f);
        // The flag is set only once a label is really drawn, so the unit goes to the first visible
        // one.
        if (!unitShown) text += " Hz";
        const int at = x - 8;
        const std::size_t lead = text.find_first_not_of(' ');
        // The padding spaces do not count as overlap. With labelEnd = 130, a label at 128 whose
        // leading space is 4 pixels wide starts visibly at 132 and is drawn.
        if (at + canvas.textWidth(text.substr(0, lead)) <= labelEnd) continue;
        texts.add(canvas, at, chart.clientHeight - margins.text, text, 1);
        labelEnd = at + canvas.textWidth(text) + 1;
        unitShown = true;
    }
    // The dark frame over the grid.
    canvas.pen = frame::chartFramePen();
    canvas.moveTo(left, top);
    canvas.lineTo(right, top);
    canvas.lineTo(right, bottom);
    canvas.lineTo(left, bottom);
    canvas.lineTo(left, top);

    // The grid indexes that view and curve have in common. If first ends up above last, no point
    // of the curve lies in the view; the caller gets the pair back either way.
    const int first = std::max(view.lowIndex, curve.first);
    const int last = std::min(view.highIndex, curve.last);

    // The reference marks at the curve's offset.
    if (curve.marks != ReferenceMarks::None) {
        canvas.pen = Pen{colors::Green, 1, PenStyle::Solid};
        const int yRef = chart.y(curve.reference);
        if (curve.marks == ReferenceMarks::Four) {
            // Two strokes one pixel apart make each mark two pixels thick, at the left and the
            // right frame edge.
            canvas.moveTo(left - 1, yRef);
            canvas.lineTo(left + 20, yRef);
            canvas.moveTo(left - 1, yRef - 1);
            canvas.lineTo(left + 20, yRef - 1);
            canvas.moveTo(right + 1, yRef);
            canvas.lineTo(right - 20, yRef);
            canvas.moveTo(right + 1, yRef - 1);
            canvas.lineTo(right - 20, yRef - 1);
        } else {
            canvas.moveTo(left - 2, yRef);
            canvas.lineTo(left + 20, yRef);
        }
    }

    // A curve as polylines, clipped where it leaves the range (it stops at
    // the frame instead of running along it) and, for the phase, broken at
    // a wrap from +180 to -180 degrees.
    const auto walk = [&](const std::function<double(int)>& valueAt, const std::function<int(double)>& toY,
                          double low, double high, bool breakAtWrap) {
        if (first > last) return;   // wholly outside the view
        std::vector<Point> line;
        const auto flush = [&] {
            // A single point makes no line, so a lone valid value between gaps is not drawn.
            if (line.size() >= 2) canvas.polyline(line);
            line.clear();
        };
        const auto add = [&](double x, double v) {
            const Point point{pixel(x), std::clamp(toY(v), top, bottom)};
            // Neighbouring grid points that fall on the same pixel are stored once. The clamp
            // above keeps rounding from pushing a point over the frame.
            if (line.empty() || line.back().x != point.x || line.back().y != point.y) line.push_back(point);
        };
        const auto inside = [&](double v) { return std::isfinite(v) && v >= low && v <= high; };
        bool havePrevious = false;
        double previousX = 0, previous = 0;
        for (int i = first; i <= last; ++i) {
            const double v = valueAt(i);
            const double x = chart.x(IndexToFrequency(i));
            // A value that is not finite leaves a gap: the line ends, and the next point must not
            // be joined to the one before the gap.
            if (!std::isfinite(v)) {
                flush();
                havePrevious = false;
                continue;
            }
            const bool in = inside(v);
            if (havePrevious) {
                const bool wasIn = inside(previous);
                // Where the segment crosses the edge it leaves or enters by.
                const auto crossing = [&](double edge) {
                    // Interpolates x at the edge value: from 90 at x = 200 to 110 at x = 204, an
                    // edge of 100 is crossed at 202. Equal values would divide by zero, so they
                    // give x itself.
                    return IsZero(v - previous) ? x : LinearInterpolate(previous, previousX, v, x, edge);
                };
                if (wasIn && in && breakAtWrap && std::fabs(v - previous) > 180) {
                    // From +175 to -175 the difference is 350, so the line ends here and a new one
                    // starts at the current point. Joined, the two would draw a stroke across
                    // nearly the whole height.
                    flush();
                } else if (wasIn && !in) {
                    const double edge = v > high ? high : low;
                    add(crossing(edge), edge);
                    flush();
                } else if (!wasIn && in) {
                    const double edge = previous > high ? high : low;
                    // Starts the new line on the frame edge; the point itself follows below. Two
                    // neighbours that both lie outside add nothing.
                    add(crossing(edge), edge);
                }
            }
            if (in) add(x, v);
            havePrevious = true;
            previousX = x;
            previous = v;
        }
        flush();
    };
    const double lowest = chart.valueTop - chart.valueRange;
    // The bounds on first keep the callback from being asked for an index outside the grid.
    if (curve.value && first >= 0 && first <= kGridLastIndex) {
        canvas.pen = frame::chartCurvePen(colors::Black);
        walk(curve.value, [&](double v) { return chart.y(v); }, lowest, chart.valueTop, false);
    }

    // The phase in blue over dashed grey reference lines at +180, 0 and -180 degrees.
    if (curve.phase) {
        canvas.pen = Pen{colors::Gray, 1, PenStyle::Dash};
        for (int y : {top, bottom, yMid}) {
            canvas.moveTo(left, y);
            canvas.lineTo(right, y);
        }
        const int w = chart.clientWidth;
        canvas.font.color = colors::Blue;
        texts.add(canvas, w - left - 23, top + 3, "+180°", 1);
        texts.add(canvas, w - left - 22, bottom - 16, "-180°", 1);
        texts.add(canvas, w - left - 12, yMid - 14, "0°", 1);
        canvas.pen = frame::chartCurvePen(colors::Blue);
        // Only the curve depends on this test; the reference lines and their labels appear even
        // when no point is in view.
        if (first >= 0 && first <= kGridLastIndex)
            walk(curve.phase, [&](double p) { return chart.yPhase(p); }, -180, 180, true);
    }
    texts.draw(canvas);
    // Leaves the canvas with a default pen and black text, so the blue of the phase does not carry
    // over into later drawing.
    canvas.pen = Pen{};
    setColour(canvas, colors::Black);
    return {first, last};
}

}  // namespace measurement
