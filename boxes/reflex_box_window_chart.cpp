// The bass-reflex box's response chart on the window, its cursor readout in
// the caption and its printout.

#include "boxes/reflex_box_window.h"

#include "boxes/box_frame.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/version.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace boxes;

namespace {

// The second number is the label's place along the axis. On the linear axis it is f / 200, so 60
// Hz gives 0.3, except that the last label sits at 0.989 instead of 1. On the logarithmic axis
// each doubling adds 0.19: 20, 40 and 80 Hz lie at 0.19, 0.38 and 0.57. The tables are function
// statics, so the returned reference stays valid after the call.
const std::vector<FrequencyLabel>& reflexFrequencyLabels(FrequencyScale scale) {
    static const std::vector<FrequencyLabel> linear{{"20", 0.1}, {"40", 0.2},  {"60", 0.3},
                                                    {"80", 0.4}, {"100", 0.5}, {"200", 0.989}};
    static const std::vector<FrequencyLabel> logarithmic{{"20", 0.19}, {"40", 0.38},  {"60", 0.49},
                                                         {"80", 0.57}, {"100", 0.62}, {"200", 0.81}};
    return scale == FrequencyScale::Linear ? linear : logarithmic;
}

/// Frequency labels begin this many pixels left of their place.
int labelShift(FrequencyScale scale) { return scale == FrequencyScale::Linear ? -5 : -10; }

/// Levels at which the leader lines of the -3 dB and the maximum marker end.
constexpr double kCutoffTextLevel = -22;
// The 9 dB between the two end levels put the two texts at different heights even when both
// markers lie at nearly the same frequency.
constexpr double kPeakTextLevel = -13;

/// Black lines and text, no filled boxes behind texts.
void plainDrawing(Canvas& canvas) {
    // Pen, brush and font are replaced whole, so neither the dashes nor the green of the tuning
    // marker carry over into what is drawn next.
    canvas.pen = Pen{};
    canvas.brush = Brush{colors::White, BrushStyle::Clear};
    canvas.font = Font{};
}

/// A marker of the window: a 5 x 5 square on the point, a leader line to
/// the right ending on the line y = `endY`, and the text at its end.
void drawLeaderMarker(Canvas& canvas, Point at, int endY, const std::string& text, frame::ChartTexts& texts) {
    plainDrawing(canvas);
    canvas.rectangle(at.x - 2, at.y - 2, at.x + 3, at.y + 3);
    canvas.moveTo(at.x, at.y);
    canvas.lineTo(at.x + 40, endY);
    // The text starts 2 pixels past the end of the line and 7 above it: for a point at x = 100 the
    // line ends at 140 and the text begins at 142. The text is only collected here;
    // DrawReflexResponse draws all of them at its end.
    texts.add(canvas, at.x + 42, endY - 7, text, 2, frame::ChartTexts::Leader{at, {at.x + 40, endY}});
}

/// The green dashed line at the tuning frequency with "ftune" beside it.
void drawTuningMarker(Canvas& canvas, const ChartFrame& frame, double tuning, frame::ChartTexts& texts) {
    const int x = chartX(frame, tuning);
    canvas.pen = Pen{colors::Green, 1, PenStyle::Dash};
    canvas.moveTo(x, frame.top);
    canvas.lineTo(x, frame.bottom);
    canvas.brush = Brush{colors::White, BrushStyle::Clear};
    canvas.font.color = colors::Green;
    // The text changes sides near the right end of the axis. On the logarithmic axis a tuning of
    // 40 Hz puts it at x + 5, one of 350 Hz at x - 25.
    texts.add(canvas, reflexTuningTextLeft(frame.scale, tuning) ? x - 25 : x + 5, frame.bottom - 14, "ftune");
    plainDrawing(canvas);
}

/// Numbers of the caption readout: one decimal, a comma in German.
std::string readoutNumber(double value) {
    const std::string text = formatFixed(value, 1);
    return isEnglish() ? text : PointToComma(text);
}

/// `text` with blanks in front up to `width` characters.
std::string paddedTo(std::string text, int width) {
    // A text that already has the width is returned uncut: "4" at width 2 becomes " 4", while
    // "12.5" stays as it is.
    if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

}  // namespace

// Draws in a fixed order: axes, curve, marker lines, then the collected texts. The curve walk also
// yields the marker values, which are kept in members; after the early return for an undrawable
// design they still hold those of the last drawn curve.
void TReflex::DrawReflexResponse() {
    const ChartFrame frame = chartFrame();
    if (!reflexChartDrawable(Design, CurrentDriver, frame.scale)) {
        frame::drawChartReason(canvas(), frame, frame::invalidDesignReason(isEnglish()));
        return;
    }
    Canvas& c = canvas();
    drawChartAxes(c, frame, reflexFrequencyLabels(frame.scale), labelShift(frame.scale));

    // The model divides by the resonance, the volume, the effective Qts and Ql. The check above
    // has made sure that none of them is zero.
    const ReflexModel model = ReflexModelOf(Design, CurrentDriver);
    const bool followLoss = CheckBox1->checked();
    // The curve already contains the series resistance loss. With a loss of 0.5 dB it levels out
    // at -0.5 dB, so a marker that follows the loss sits at -3.5 dB, still 3 dB below that level;
    // otherwise it stays at -3 dB.
    MarkerLevel = ReflexReferenceLevel(followLoss, Design.LevelLoss);
    const CurveMarkers found =
        drawResponseCurve(c, frame, [&](double f) { return ReflexLevelAt(model, f); }, MarkerLevel);
    MarkerFrequency = found.markerFrequency;
    PeakLevel = found.peakLevel;
    PeakFrequency = found.peakFrequency;

    frame::ChartTexts texts;
    if (reflexShowsTuningMarker(frame.scale, Design.TuningFrequency))
        drawTuningMarker(c, frame, Design.TuningFrequency, texts);
    // A marker frequency of 0 or less draws no marker, so the chart coordinates below are computed
    // only for a point within the limits of the axis.
    if (reflexShowsCutoffMarker(frame.scale, MarkerFrequency)) {
        const int width = frame.scale == FrequencyScale::Logarithmic ? 3 : 0;
        drawLeaderMarker(c, {chartX(frame, MarkerFrequency), chartY(frame, MarkerLevel)},
                         chartY(frame, kCutoffTextLevel),
                         ReflexCutoffMarkerText(ReflexReferenceText(followLoss, Design.LevelLoss), MarkerFrequency,
                                                width),
                         texts);
    }
    if (reflexShowsPeakMarker(frame.scale, PeakLevel, PeakFrequency)) {
        drawLeaderMarker(c, {chartX(frame, PeakFrequency), chartY(frame, PeakLevel)}, chartY(frame, kPeakTextLevel),
                         ReflexPeakMarkerText(PeakLevel, PeakFrequency, 0), texts);
    }
    texts.draw(c);
}

// Over the chart the caption shows a level and a frequency. With `shift.left` the level is that of
// the curve at the pointer's frequency and y is ignored; without it, both values come from the
// pointer's own position.
void TReflex::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    const ChartFrame frame = chartFrame();
    // The size tests come first, so an empty frame never reaches the pointer test or the
    // conversions from pixels to values.
    const bool over = frame.width() > 0 && frame.height() > 0 &&
                      pointerOverChart(frame, clientWidth(), clientHeight(), chartMarginsFromSettings(), x, y);
    if (!over) {
        setCursor(Cursor::Default);
        if (shift.left)
            setCaption(english ? "reflex vented box" : "Bassreflex-Gehäuse");
        else
            setCaption(driverTitle() + (english ? " in reflex vented box" : " im Bassreflex-Gehäuse "));
        return;
    }
    setCursor(Cursor::Cross);
    const double f = chartFrequencyAt(frame, x);
    double level = 0;
    std::string what;
    if (shift.left) {
        // The model is built anew on each move, so the readout follows the current design without
        // any stored curve. For an invalid design the level is 0 and the caption reads 0.0 dB.
        level = ReflexReadoutLevel(Design, CurrentDriver, f);
        what = english ? " in reflex vented box (curve " : " im Bassreflex-Gehäuse (Kurve ";
    } else {
        level = chartLevelAt(frame, y);
        what = english ? " in reflex vented box (cursor " : " im Bassreflex-Gehäuse (Cursor ";
    }
    setCaption(driverTitle() + what + readoutNumber(level) + (english ? " dB at " : " dB bei ") + readoutNumber(f) +
               " Hz)");
}

// ---- printout ---------------------------------------------------------------------

void TReflex::printSimulation() {
    // This is the only check before printing: drawPrintPage builds the model without testing the
    // design again.
    if (!reflexDesignPrintable(Design, CurrentDriver)) {
        showMessage("Keine Werte zum Simulieren vorhanden / No values for simulation");
        return;
    }
    Frame.printPage(caption(), [this](Canvas& canvas, int width, int height, int) {
        drawPrintPage(canvas, width, height);
    });
}

// Computes its own curve and markers for the page size and keeps them in locals, so printing
// leaves the marker members of the window unchanged.
void TReflex::drawPrintPage(Canvas& canvas, int width, int height) {
    // The title is German and carries points in both languages.
    const TDriverParams& d = CurrentDriver;
    const ReflexDesign& v = Design;
    canvas.textOut(70, 30, std::string("Korvalde ") + kVersionText + ": " + std::to_string(v.DriverCount) + "x " +
                               d.manufactor + " " + d.name + " in Reflexbox " + formatFixed(v.BoxVolume, 1) +
                               "l, R=" + formatFixed(v.SeriesResistance, 2) + " Ohm, " +
                               paddedTo(std::to_string(v.PortCount), 2) + " Rohre a " +
                               paddedTo(formatFixed(v.PortDiameter, 1), 2) + " cm, Länge " +
                               paddedTo(formatFixed(v.PortLength, 1), 2) + " cm, Verl.Faktor " +
                               paddedTo(std::to_string(v.Ql), 2));

    // The frame comes from the page and not from the window, so pixel positions of the window
    // chart must not be reused here.
    const ChartFrame frame = pageChartFrame(width, height);
    drawChartAxes(canvas, frame, reflexFrequencyLabels(frame.scale), labelShift(frame.scale));
    const ReflexModel model = ReflexModelOf(v, d);
    const bool followLoss = CheckBox1->checked();
    const CurveMarkers found = drawResponseCurve(canvas, frame, [&](double f) { return ReflexLevelAt(model, f); },
                                                 ReflexReferenceLevel(followLoss, v.LevelLoss));

    // On paper: leader lines to fixed heights, no squares, no tuning marker,
    // and a maximum only from 0 dB on.
    plainDrawing(canvas);
    // The limit is 200 Hz on both axes, whereas the window stops at 140 Hz on the linear one. A
    // cutoff at 150 Hz is therefore marked on a linear printout but not on the linear window
    // chart.
    if (found.markerFrequency > 0 && found.markerFrequency <= 200) {
        const int x = chartX(frame, found.markerFrequency);
        canvas.moveTo(x, chartY(frame, found.markerLevel));
        canvas.lineTo(x + 85, height - 120);
        // The text begins 55 units right of the point, 30 before the end of the leader line, and
        // hangs below that end.
        canvas.textOut(x + 55, height - 120,
                       ReflexCutoffMarkerText(ReflexReferenceText(followLoss, v.LevelLoss), found.markerFrequency, 3));
    }
    // Its text stands 80 units higher on the page than that of the cutoff, which keeps the two
    // lines of text apart.
    if (found.peakLevel >= 0 && found.peakFrequency <= 210) {
        const int x = chartX(frame, found.peakFrequency);
        canvas.moveTo(x, chartY(frame, found.peakLevel));
        canvas.lineTo(x + 20, height - 200);
        canvas.textOut(x, height - 200, ReflexPeakMarkerText(found.peakLevel, found.peakFrequency, 2));
    }
}
