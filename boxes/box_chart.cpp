/*
 * Draws a response chart on a canvas in separate passes for axes, curve and markers. The axes and
 * the curve place frequencies through the same ChartFrame, so both must be given the same frame to
 * line up. Each pass first resets pen, brush and font, so it does not depend on what the previous
 * one left behind. The curve pass also returns the marker and peak it found, while marker texts
 * are handed to a ChartTexts.
 */
#include "boxes/box_chart.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"

namespace boxes {

using platform::Canvas;
using platform::Point;

namespace {

int roundInt(double x) { return int(roundHalfEven(x)); }

/// The chart's plain pen, brush and font: black lines and text on the background.
void plainDrawing(Canvas& canvas) {
    canvas.pen = platform::Pen{};
    canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Clear};
    canvas.font = platform::Font{};
}

void horizontalLine(Canvas& canvas, const ChartFrame& frame, int y) {
    canvas.moveTo(frame.left, y);
    canvas.lineTo(frame.right, y);
}

}  // namespace

std::vector<int> chartGridFrequencies(FrequencyScale scale) {
    std::vector<int> f;
    if (scale == FrequencyScale::Linear) {
        for (int i = 10; i <= 200; i += 10) f.push_back(i);
    } else {
        for (int i = 10; i <= 100; i += 10) f.push_back(i);
        f.insert(f.end(), {200, 300, 400});
    }
    return f;
}

int curveFirstFrequency(FrequencyScale scale) { return scale == FrequencyScale::Linear ? 1 : 10; }

// The ends 200 and 400 are also the last grid lines in chartGridFrequencies; change both together,
// or the curve no longer ends on a grid line.
int curveLastFrequency(FrequencyScale scale) { return scale == FrequencyScale::Linear ? 200 : 400; }

void drawChartAxes(Canvas& canvas, const ChartFrame& frame, const std::vector<FrequencyLabel>& labels, int labelShift) {
    plainDrawing(canvas);
    const int h = frame.height();
    // The axis spans 40 dB, so a quarter of the height is 10 dB: a height of 400 puts 0, -10 and
    // -20 dB at 100, 200 and 300 below the top. Each is rounded from the full height, so rounding
    // errors do not add up.
    const int quarter = roundInt(h / 4.0);
    const int half = roundInt(h / 2.0);
    const int threeQuarters = roundInt(3 * h / 4.0);

    // The grid first, light, then the frame over it.
    canvas.pen = frame::chartGridPen();
    for (const int dy : {quarter, half, threeQuarters}) horizontalLine(canvas, frame, frame.top + dy);
    for (const int f : chartGridFrequencies(frame.scale)) {
        const int x = chartX(frame, f);
        canvas.moveTo(x, frame.top);
        canvas.lineTo(x, frame.bottom);
    }
    canvas.pen = frame::chartFramePen();
    canvas.moveTo(frame.left, frame.top);
    canvas.lineTo(frame.left, frame.bottom);
    horizontalLine(canvas, frame, frame.bottom);
    horizontalLine(canvas, frame, frame.top);
    canvas.pen = platform::Pen{};

    canvas.textOut(frame.levelLabelX, frame.topLabelY, "10");
    canvas.textOut(frame.levelLabelX, frame.top + quarter - 5, "0dB");
    canvas.textOut(frame.levelLabelX, frame.top + half - 5, "-10");
    canvas.textOut(frame.levelLabelX, frame.top + threeQuarters - 5, "-20");
    canvas.textOut(frame.levelLabelX, frame.bottom - 5, "-30");

    for (const FrequencyLabel& label : labels) {
        canvas.textOut(frame.left + labelShift + roundInt(frame.width() * label.factor), frame.frequencyLabelY,
                       label.text);
    }
}

CurveMarkers drawResponseCurve(Canvas& canvas, const ChartFrame& frame, const std::function<double(double)>& level,
                               double markerLevel) {
    plainDrawing(canvas);
    CurveMarkers found;
    found.markerLevel = markerLevel;
    const int first = curveFirstFrequency(frame.scale);
    const int last = curveLastFrequency(frame.scale);
    std::vector<Point> points;
    // One point per frequency plus the starting corner: 201 for 1..200, 392 for 10..400.
    points.reserve(std::size_t(last - first + 2));
    points.push_back({frame.left, frame.bottom});
    bool peakSearchEnded = false;
    for (int f = first; f <= last; ++f) {
        const double l = std::max(level(f), kChartFloor);
        points.push_back({chartX(frame, f), chartY(frame, l)});
        // Zero means not found yet, which works because the walk starts at 1 or 10 Hz. A curve
        // that starts above the marker level gets its first frequency.
        if (IsZero(found.markerFrequency) && l >= markerLevel) found.markerFrequency = f;
        if (!peakSearchEnded) {
            // Equal levels move the peak on, so -3, 0, 0, -1 dB at 20 to 23 Hz peaks at 22 Hz. The
            // first drop ends the search, even if the curve later rises higher.
            if (l >= found.peakLevel) {
                found.peakLevel = l;
                found.peakFrequency = f;
            } else {
                peakSearchEnded = true;
            }
        }
    }
    canvas.pen = frame::chartCurvePen();
    canvas.polyline(points);
    canvas.pen = platform::Pen{};
    return found;
}

void drawChartMarker(Canvas& canvas, Point at, int rise, const std::string& text, frame::ChartTexts& texts,
                     double scale) {
    plainDrawing(canvas);
    const auto px = [scale](int pixels) { return roundInt(pixels * scale); };
    canvas.rectangle(at.x - px(2), at.y - px(2), at.x + px(3), at.y + px(3));
    canvas.moveTo(at.x + px(2), at.y - px(2));
    canvas.lineTo(at.x + px(rise), at.y - px(rise));
    // The leader repeats the end points of the line just drawn, so change both together.
    texts.add(canvas, at.x + px(rise + 2), at.y - px(rise + 6), text, px(2), frame::ChartTexts::Leader{{at.x + px(2), at.y - px(2)}, {at.x + px(rise), at.y - px(rise)}});
}

}  // namespace boxes
