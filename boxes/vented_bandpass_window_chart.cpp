// The vented band-pass response chart on the window and its cursor readout
// in the caption.

#include <cmath>
#include <vector>

#include "boxes/vented_bandpass_window.h"
#include "core/arithmetic.h"
#include "frame/chart_style.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using namespace boxes;

namespace {

/// x of f on the window's logarithmic axis, as the curve walk places its points.
int axisX(const ChartFrame& frame, double f) {
    // 10 Hz lies on frame.left because log10(1) is 0, and each further decade adds kDecadeShare of
    // the frame width, so 100 Hz lies one such step to the right. f has to be above zero, since
    // the logarithm has no finite value there.
    return frame.left + int(roundHalfEven(kDecadeShare * frame.width() * std::log10(f / 10)));
}

void plainPen(Canvas& canvas) {
    canvas.pen = Pen{};
    canvas.brush = Brush{colors::White, BrushStyle::Clear};
    canvas.font = Font{};
    canvas.font.color = colors::Black;
}

void line(Canvas& canvas, Point from, Point to) {
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
}

// Draws the dashed line at once but only queues the caption in texts. It leaves the canvas with
// the marker's pen and font colour, so the caller has to run plainPen before drawing anything
// else.
void drawTuningMarker(Canvas& canvas, const ChartFrame& frame, const VentpassTuningMarker& marker,
                      frame::ChartTexts& texts) {
    if (!marker.shown) return;
    canvas.pen = Pen{marker.color, 1, PenStyle::Dash};
    canvas.font.color = marker.color;
    line(canvas, {marker.x, frame.top}, {marker.x, frame.bottom});
    texts.add(canvas, marker.caption.at.x, marker.caption.at.y, marker.caption.text);
}

}  // namespace

void Tventpass::DrawVentpassResponse() {
    const VentpassModel model = refreshEffectiveVas();
    const ChartFrame frame = chartFrame();
    const bool minus10 = CheckBox6->checked();
    const VentpassChart chart = ventpassResponseChart(model, frame, minus10, isEnglish());
    // Without a chart to show, only the reason is drawn, and neither grid nor labels appear.
    if (!chart.shown) {
        frame::drawChartReason(canvas(), frame, frame::invalidDesignReason(isEnglish()));
        return;
    }
    Canvas& c = canvas();
    plainPen(c);

    // The grid first, light, then the frame over it.
    const int h = frame.height();
    c.pen = frame::chartGridPen();
    for (const double share : {0.25, 0.5, 0.75}) {
        const int y = frame.top + int(roundHalfEven(h * share));
        line(c, {frame.left, y}, {frame.right, y});
    }
    for (const int f : chartGridFrequencies(FrequencyScale::Logarithmic)) {
        const int x = axisX(frame, f);
        line(c, {x, frame.top}, {x, frame.bottom});
    }
    // The frame has a left, a bottom and a top line; the right side stays open.
    c.pen = frame::chartFramePen();
    line(c, {frame.left, frame.top}, {frame.left, frame.bottom});
    line(c, {frame.left, frame.bottom}, {frame.right, frame.bottom});
    line(c, {frame.left, frame.top}, {frame.right, frame.top});
    c.pen = Pen{};
    for (const ChartText& label : ventpassLevelLabels(frame, minus10)) c.textOut(label.at.x, label.at.y, label.text);
    for (const ChartText& label : ventpassFrequencyLabels(frame)) c.textOut(label.at.x, label.at.y, label.text);

    // The curve from the lower left corner.
    std::vector<Point> points;
    points.reserve(chart.points.size() + 1);
    points.push_back({frame.left, frame.bottom});
    for (const VentpassCurvePoint& p : chart.points) points.push_back(p.at);
    c.pen = frame::chartCurvePen();
    c.polyline(points);
    c.pen = Pen{};

    // Marker captions and the maximum's text are collected here and drawn together at the end, so
    // they come after every line and the curve.
    frame::ChartTexts texts;
    drawTuningMarker(c, frame, chart.tune1, texts);
    drawTuningMarker(c, frame, chart.tune2, texts);
    plainPen(c);

    if (chart.maximumMarked) {
        line(c, chart.maximumAt, chart.leaderEnd);
        texts.add(c, chart.maximumText.at.x, chart.maximumText.at.y, chart.maximumText.text, 2,
                  frame::ChartTexts::Leader{chart.maximumAt, chart.leaderEnd});
        // The box reaches from 2 before to 3 after the maximum in both directions; x = 100 gives
        // 98 and 103.
        c.rectangle(chart.maximumAt.x - 2, chart.maximumAt.y - 2, chart.maximumAt.x + 3, chart.maximumAt.y + 3);
    }
    texts.draw(c);
}

// Works from ventpassModel() and the existing Design, where the drawing calls
// refreshEffectiveVas(). Cursor and caption are both set on every move, so leaving the chart
// restores the default cursor.
void Tventpass::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const VentpassCursor readout = ventpassCursorReadout(chartFrame(), clientHeight(), x, y, shift.left,
                                                         CheckBox6->checked(), ventpassModel(), Design, title(),
                                                         isEnglish());
    setCursor(readout.overChart ? Cursor::Cross : Cursor::Default);
    setCaption(readout.caption);
}
