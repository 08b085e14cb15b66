// The closed band-pass box's response chart on the window and the cursor
// readout in the caption.

#include <cmath>
#include <vector>

#include "boxes/closed_bandpass_window.h"
#include "core/arithmetic.h"
#include "frame/chart_style.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using namespace boxes;

namespace {

// Each rounded pixel position in this chart goes through here, so grid lines and labels computed
// from the same share of the frame land on the same pixel.
int roundInt(double x) { return int(roundHalfEven(x)); }

/// Black lines and text without a background box.
void plainDrawing(Canvas& canvas) {
    // Pen, brush and font are all replaced, so no colour or line style from an earlier drawing
    // step carries over.
    canvas.pen = Pen{};
    canvas.brush = Brush{colors::White, BrushStyle::Clear};
    canvas.font = Font{};
    canvas.font.color = colors::Black;
}

void horizontalLine(Canvas& canvas, const ChartFrame& frame, int y) {
    canvas.moveTo(frame.left, y);
    canvas.lineTo(frame.right, y);
}

/// Frame, grid and labels: +10 dB at the top, -30 dB at the bottom (with
/// the "- 10 dB" box the labels read 10 dB higher).
void drawBandpassAxes(Canvas& canvas, const ChartFrame& frame, bool minus10dB) {
    plainDrawing(canvas);
    const int h = frame.height();
    // The frame's height spans 40 dB, so the quarter lines lie 10 dB apart: with a height of 300
    // they are 75, 150 and 225 pixels below the top, at 0, -10 and -20 dB.
    const int grid[3] = {frame.top + roundInt(h / 4.0), frame.top + roundInt(h / 2.0),
                         frame.top + roundInt(3 * h / 4.0)};
    // The grid first, light, then the frame over it.
    canvas.pen = frame::chartGridPen();
    for (const int y : grid) horizontalLine(canvas, frame, y);
    for (const int f : chartGridFrequencies(FrequencyScale::Logarithmic)) {
        const int x = chartX(frame, f);
        canvas.moveTo(x, frame.top);
        canvas.lineTo(x, frame.bottom);
    }
    canvas.pen = frame::chartFramePen();
    canvas.moveTo(frame.left, frame.top);
    canvas.lineTo(frame.left, frame.bottom);
    horizontalLine(canvas, frame, frame.bottom);
    horizontalLine(canvas, frame, frame.top);
    canvas.pen = Pen{};

    const auto labels = bandpassLevelLabels(minus10dB);
    // One height per label, from the top down. The loop runs over labels.size(), so
    // bandpassLevelLabels must not return more than five entries.
    const int labelY[5] = {frame.topLabelY, grid[0], grid[1], grid[2], frame.bottom - 8};
    for (std::size_t i = 0; i < labels.size(); ++i) canvas.textOut(frame.levelLabelX, labelY[i], labels[i]);
    for (const FrequencyLabel& label : bandpassFrequencyLabels())
        canvas.textOut(frame.left + roundInt(frame.width() * label.factor), frame.frequencyLabelY, label.text);
}

}  // namespace

// The drawing and FormMouseMove both take their frame from here, so the cursor readout uses the
// scale of the drawn curve.
ChartFrame Tbandkiste::chartFrame() const {
    return bandpassChartFrame(clientWidth(), clientHeight(), SpeedButton1->top() + SpeedButton1->height(),
                              chartMarginsFromSettings());
}

// Draws in layers: axes, curve, the marks for tuning and maximum, and last the collected texts.
// Model and frame are taken once at the top, so the layers agree with each other.
void Tbandkiste::DrawBandpassResponse() {
    const BandpassModel model = bandpassModel();
    const ChartFrame frame = chartFrame();
    if (!bandpassChartShown(model)) {
        frame::drawChartReason(canvas(), frame, bandpassEmptyChartReason(Design, isEnglish()));
        return;
    }
    const ChartMargins margins = chartMarginsFromSettings();
    const bool minus10dB = CheckBox5->checked();
    Canvas& c = canvas();
    drawBandpassAxes(c, frame, minus10dB);

    // The curve from the lower left corner.
    const BandpassCurve curve = bandpassResponseCurve(model, minus10dB, isEnglish());
    std::vector<Point> points;
    points.reserve(curve.points.size() + 1);
    // This extra point is the one the reserve adds; without it the line would begin at the first
    // computed frequency instead of the corner.
    points.push_back({frame.left, frame.bottom});
    for (const BandpassCurvePoint& p : curve.points) points.push_back({chartX(frame, p.f), chartY(frame, p.drawnLevel)});
    c.pen = frame::chartCurvePen();
    c.polyline(points);
    c.pen = Pen{};

    frame::ChartTexts texts;
    if (curve.tuningMarked) {
        const int x = chartX(frame, model.portTuning);
        c.pen = Pen{colors::Green, 1, PenStyle::Dash};
        c.moveTo(x, frame.top);
        c.lineTo(x, frame.bottom);
        c.font.color = colors::Green;
        // The label is only collected here, while the font is green. plainDrawing then restores
        // black before the maximum is marked.
        texts.add(c, curve.tuningTextLeft ? x - 25 : x + 5, frame.bottom - 14, "ftune");
        plainDrawing(c);
    }

    if (curve.maximumMarked) {
        const int x = chartX(frame, curve.maximumFrequency);
        const int y = chartY(frame, curve.maximumLevel);
        // With the maximum at y = 120 and a bottom margin of 30, the text goes to 120 + 30 + 25 =
        // 175. The leader is given the same two end points as the line drawn here, so both must
        // change together.
        const int textY = y + margins.bottom + 25;
        c.moveTo(x, y);
        c.lineTo(x - 10, textY);
        texts.add(c, x + margins.text - 50, textY, curve.maximumText, 2, frame::ChartTexts::Leader{{x, y}, {x - 10, textY}});
        c.rectangle(x - 2, y - 2, x + 3, y + 3);
    }
    texts.draw(c);
}

void Tbandkiste::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    // The caption is built from baseCaption(), not from the caption now showing, so successive
    // readouts do not pile up.
    const BandpassCursor readout =
        bandpassCursorReadout(chartFrame(), clientWidth(), clientHeight(), chartMarginsFromSettings(), x, y,
                              shift.left, CheckBox5->checked(), bandpassModel(), baseCaption(), isEnglish());
    setCursor(readout.overChart ? Cursor::Cross : Cursor::Default);
    setCaption(readout.caption);
}
