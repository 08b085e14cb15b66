#include "crossover/trimode_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "crossover/chart_curves.h"
#include "frame/chart_style.h"

namespace crossover {

using namespace platform;

namespace {

int roundToPixel(double x) { return int(roundHalfEven(x)); }

/// The vertical grid lines: 10..100 Hz, 100 Hz..1 kHz, 1..10 kHz by their decade's step, then 20 kHz.
std::vector<int> gridFrequencies() {
    std::vector<int> lines;
    for (int decade = 10; decade <= 1000; decade *= 10)
        for (int k = decade == 10 ? 1 : 2; k <= 10; ++k) lines.push_back(k * decade);
    lines.push_back(20000);
    return lines;
}

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// The satellites' high pass, the subwoofer's low pass and their sum.
constexpr Color kSatelliteColour = colors::Blue;
constexpr Color kSubwooferColour = colors::Black;
constexpr Color kSumColour = colors::Purple;

struct TrimodeCurve {
    const CurveRuns* runs;
    Color colour;
};

/// The legend in the upper right corner, above the 0 dB line where no curve
/// runs but a resonance peak: a short line in each curve's colour and its name.
void drawLegend(Canvas& canvas, const frame::ChartFrame& plot, TrimodeChartMode mode, bool english) {
    std::vector<frame::LegendEntry> entries;
    if (mode == TrimodeChartMode::Sum) {
        entries.push_back({frame::chartCurvePen(kSumColour), english ? "sum (Sat + Sub)" : "Summe (Sat + Sub)"});
    } else {
        entries.push_back({frame::chartCurvePen(kSatelliteColour), "HP (Sat)"});
        entries.push_back({frame::chartCurvePen(kSubwooferColour), english ? "LP (Sub)" : "TP (Sub)"});
    }
    frame::drawChartLegend(canvas, plot.right - 8, plot.top + 6, entries);
}

}  // namespace

frame::ChartFrame trimodeChartFrame(int clientWidth, int clientHeight, int upDownBottom,
                                    const frame::ChartMargins& margins) {
    frame::ChartFrame f;
    // Room for the level labels left of the frame, where no curve runs.
    f.left = margins.side + kTrimodeLabelRoom;
    f.right = clientWidth - margins.side;
    f.top = std::max(210, upDownBottom + 10);
    f.bottom = clientHeight - margins.bottom;
    f.levelLabelX = margins.textSide;
    f.topLabelY = f.top - 10;
    f.frequencyLabelY = clientHeight - margins.text;
    f.scale = frame::FrequencyScale::Logarithmic;
    f.axes = kTrimodeAxes;
    return f;
}

void drawTrimodeChart(Canvas& canvas, const frame::ChartFrame& plot, int clientHeight,
                      const frame::ChartMargins& margins, const TrimodeInputs& in, const TrimodeParts& parts,
                      TrimodeChartMode mode, bool english) {
    const int t = plot.top;
    const int b = plot.bottom;
    const int h = plot.height();
    const int w = plot.width();
    if (h <= 0 || w <= 0) return;   // no room for a plot
    if (!trimodeChartDrawable(in, parts)) {
        frame::drawChartReason(canvas, plot, frame::invalidDesignReason(english));
        return;
    }
    canvas.pen = Pen{};
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = colors::Black;

    canvas.pen = frame::chartGridPen();
    for (int k = 1; k <= 3; ++k) {
        const int y = t + roundToPixel(k * h / 4.0);
        line(canvas, plot.left, y, plot.right, y);
    }
    for (int f : gridFrequencies()) {
        const int x = frame::chartX(plot, f);
        line(canvas, x, t, x, b);
    }
    canvas.pen = frame::chartFramePen();
    canvas.moveTo(plot.left, t);
    canvas.lineTo(plot.left, b);
    canvas.lineTo(plot.right, b);
    line(canvas, plot.left, t, plot.right, t);

    // The level labels left of the frame.
    canvas.textOut(margins.textSide, t - 10, "10dB");
    const char* levelLabels[3] = {"0dB", "-10dB", "-20dB"};
    for (int k = 1; k <= 3; ++k) canvas.textOut(margins.textSide, roundToPixel(t + k * h / 4.0 - 13), levelLabels[k - 1]);
    canvas.textOut(margins.textSide, b - 13, "-30dB");
    const int labelY = clientHeight - margins.text;
    canvas.textOut(plot.left - 5, labelY, "10Hz");
    canvas.textOut(plot.left - 5 + roundToPixel(0.3 * w), labelY, "100");
    canvas.textOut(plot.left - 5 + roundToPixel(0.605 * w), labelY, "1k");
    canvas.textOut(plot.left - 5 + roundToPixel(0.9 * w), labelY, "10k");

    // Levels floored at -30 dB reach the bottom frame and stop there.
    CurveRuns low, high, sum;
    for (int f : ExportFrequencyGrid()) {
        const TrimodeLevels l = trimodeLevels(f, in, parts);
        const int x = frame::chartX(plot, f);
        auto add = [&](CurveRuns& curve, double level) {
            curve.add({x, frame::chartY(plot, level)}, level <= kTrimodeAxes.bottomLevel);
        };
        if (mode == TrimodeChartMode::Sum) {
            add(sum, l.sum);
        } else {
            add(high, l.highPass);
            add(low, l.lowPass);
        }
    }
    // A resonance peak above +10 dB ends at the top edge instead of running over the inputs.
    canvas.setClipRect({plot.left, t, plot.right + 1, b + 1});
    const TrimodeCurve curves[3] = {{&high, kSatelliteColour}, {&low, kSubwooferColour}, {&sum, kSumColour}};
    for (const TrimodeCurve& c : curves) {
        canvas.pen = frame::chartCurvePen(c.colour);
        c.runs->draw(canvas);
    }
    canvas.clearClipRect();
    drawLegend(canvas, plot, mode, english);
    canvas.pen = Pen{};
}

std::string trimodeCaption(bool english) {
    return english ? "trimode crossover for Car-HiFi" : "Trimode-Weiche für Car-HiFi ";
}

TrimodeReadout trimodeReadout(const frame::ChartFrame& plot, int clientWidth, int clientHeight, int x, int y,
                              bool english) {
    const int w = plot.width();
    const int h = plot.height();
    TrimodeReadout r;
    r.inside = x > 0 && x < clientWidth && y > plot.top - 15 && y < clientHeight && w > 0 && h > 0;
    if (!r.inside) {
        r.caption = trimodeCaption(english);
        return r;
    }
    const double f = 10 * std::pow(10.0, double(x - plot.left) / (0.3 * w));
    const double level = 10 - 40.0 * (y - plot.top) / h;
    auto mark = [english](const std::string& text) { return english ? text : PointToComma(text); };
    r.caption = (english ? "trimode crossover for Car-HiFi (cursor " : "Trimode-Weiche für Car-HiFi (Cursor ") +
                mark(formatFixed(f, 1)) + " Hz / " + mark(formatFixed(level, 1)) + " dB)";
    return r;
}

// ---- the picture ----------------------------------------------------------------

namespace {

/// A capacitor in series on a wire at height y, its plates at x and x + 4.
void seriesCapacitor(Canvas& c, int x, int y, const char* name) {
    c.pen.width = 2;
    line(c, x, y - 8, x, y + 8);
    line(c, x + 4, y - 8, x + 4, y + 8);
    c.pen.width = 1;
    c.textOut(x - 4, y + 9, name);
}

/// A coil of three arcs on a wire at height y from x to x + 36.
void seriesCoil(Canvas& c, int x, int y, const char* name) {
    for (int k = 0; k < 3; ++k) {
        const int left = x + k * 12;
        c.arc(left, y - 6, left + 12, y + 6, left + 12, y, left, y);
    }
    c.textOut(x + 14, y + 7, name);
}

/// A capacitor standing between two wires at x.
void shuntCapacitor(Canvas& c, int x, int top, int bottom, const char* name) {
    const int mid = (top + bottom) / 2;
    line(c, x, top, x, mid - 2);
    line(c, x, mid + 2, x, bottom);
    c.pen.width = 2;
    line(c, x - 8, mid - 2, x + 8, mid - 2);
    line(c, x - 8, mid + 2, x + 8, mid + 2);
    c.pen.width = 1;
    c.textOut(x + 10, mid - 6, name);
}

/// A speaker between two wires at x: its magnet and cone, and its name beside it.
void speaker(Canvas& c, int x, int top, int bottom, const char* name) {
    const int mid = (top + bottom) / 2;
    line(c, x, top, x, mid - 8);
    c.rectangle(x - 6, mid - 8, x + 7, mid + 9);
    c.polygon({{x + 7, mid - 8}, {x + 16, mid - 15}, {x + 16, mid + 16}, {x + 7, mid + 9}});
    line(c, x, mid + 9, x, bottom);
    c.textOut(x + 20, mid - 6, name);
}

/// A channel of the amplifier: a box with its + and - outputs at the right.
void channel(Canvas& c, int plus, int minus, const char* name) {
    c.rectangle(4, plus - 8, 44, minus + 9);
    c.textOut(10, (plus + minus) / 2 - 6, name);
    c.textOut(47, plus - 14, "+");
    c.textOut(48, minus - 14, "-");
}

void junction(Canvas& c, int x, int y) {
    c.brush.style = BrushStyle::Solid;
    c.brush.color = colors::Black;
    c.ellipse(x - 2, y - 2, x + 3, y + 3);
    c.brush.style = BrushStyle::Clear;
}

}  // namespace

void drawTrimodePicture(Canvas& canvas, int width, int height) {
    Canvas& c = canvas;
    c.clear(colors::White, width, height);
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    // The two channels; the satellites lie across their own channel.
    const int plus1 = 30, minus1 = 58, plus2 = 104, minus2 = 132;
    channel(c, plus1, minus1, "CH1");
    channel(c, plus2, minus2, "CH2");
    struct Satellite {
        int plus, minus;
        const char* cap;
        const char* name;
    };
    for (const Satellite& s : {Satellite{plus1, minus1, "C2", "Sat 1"}, Satellite{plus2, minus2, "C3", "Sat 2"}}) {
        line(c, 44, s.plus, 84, s.plus);
        seriesCapacitor(c, 84, s.plus, s.cap);
        line(c, 88, s.plus, 120, s.plus);
        speaker(c, 120, s.plus, s.minus, s.name);
        line(c, 120, s.minus, 44, s.minus);
    }
    // The subwoofer, bridged from the first channel's + to the second's -.
    const int top = 10, bottom = 150;
    junction(c, 60, plus1);
    line(c, 60, plus1, 60, top);
    line(c, 60, top, 170, top);
    seriesCoil(c, 170, top, "L");
    line(c, 206, top, 262, top);
    shuntCapacitor(c, 225, top, bottom, "C1");
    speaker(c, 262, top, bottom, "Sub");
    line(c, 262, bottom, 60, bottom);
    line(c, 60, bottom, 60, minus2);
    junction(c, 60, minus2);
    junction(c, 225, top);
    junction(c, 225, bottom);
}

}  // namespace crossover
