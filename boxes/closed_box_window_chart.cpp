// The closed box's response chart on the window, its cursor readout in the
// caption and its printout.

#include "boxes/closed_box_window.h"

#include "boxes/box_frame.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/version.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace boxes;

namespace {

// The second number of a label is its place as a fraction along the frequency axis. Linear places
// grow by 0.005 per Hz, so 80 Hz lies at 0.4; 200 Hz would come to 1.0 but is held at 0.98. On the
// logarithmic scale a doubling adds 0.19, as from 20 to 40 Hz and from 100 to 200 Hz. Both lists
// are static, so the returned reference stays valid.
const std::vector<FrequencyLabel>& closedFrequencyLabels(FrequencyScale scale) {
    static const std::vector<FrequencyLabel> linear{{"20Hz", 0.1},  {"40Hz", 0.2},  {"60Hz", 0.3},
                                                    {"80Hz", 0.4},  {"100Hz", 0.5}, {"200Hz", 0.98}};
    static const std::vector<FrequencyLabel> logarithmic{{"20Hz", 0.19}, {"40Hz", 0.38},  {"60Hz", 0.49},
                                                         {"80Hz", 0.57}, {"100Hz", 0.62}, {"200Hz", 0.81}};
    return scale == FrequencyScale::Linear ? linear : logarithmic;
}

/// Frequency labels begin 10 pixels left of their place.
constexpr int kLabelShift = -10;

/// Numbers of the caption readout: one decimal, a comma in German.
std::string readoutNumber(double value) {
    const std::string text = formatFixed(value, 1);
    return isEnglish() ? text : PointToComma(text);
}

}  // namespace

// Refreshes EffectiveQts from the current driver and series resistance before testing anything,
// since FormMouseMove and printSimulation read the stored member instead of computing it. A design
// that fails the test gets a reason drawn in place of axes and curve.
void Tclosed::DrawClosedResponse() {
    EffectiveQts = EffectiveQtsOf(CurrentDriver, SeriesResistance);
    const TDriverParams& d = CurrentDriver;
    // Written as a negated conjunction, so a NaN in a compared number also counts as invalid. The
    // tolerance lets a series resistance of 0 through, rounding noise included. HighPassZ and
    // HighPassC must be positive even while CheckBox4 keeps the capacitor out of the curve.
    if (!(EffectiveQts >= 0.01 && SeriesResistance > -kZeroTolerance && d.Vas >= 0.01 && Qtc >= 0.01 &&
          qtcAboveQts(Qtc, EffectiveQts) && d.fs >= 10 && BoxVolume >= 0.01 && HighPassZ > kZeroTolerance &&
          HighPassC > kZeroTolerance)) {
        frame::drawChartReason(canvas(), chartFrame(), frame::invalidDesignReason(isEnglish()));
        return;
    }
    const ChartFrame frame = chartFrame();
    drawChartAxes(canvas(), frame, closedFrequencyLabels(frame.scale), kLabelShift);
    drawCurveAndMarkers(canvas(), frame, CheckBox4->checked());
}

// Serves both the window and the printed page. Marker level, marker frequency and peak are left in
// members, so a printout overwrites what the last screen drawing stored. The capacitor's level is
// added because both are in dB.
void Tclosed::drawCurveAndMarkers(Canvas& canvas, const ChartFrame& frame, bool withCapacitor, double markerScale) {
    const ClosedModel model = closedModel();
    const double z = HighPassZ;
    const double c = HighPassC;
    // With CheckBox2 on, the marker level moves down by LevelLoss: a loss of 0.5 dB puts it at
    // -3.5 dB.
    MarkerLevel = CheckBox2->checked() ? -3 - LevelLoss : -3.0;
    const CurveMarkers found = drawResponseCurve(
        canvas, frame,
        [&](double f) {
            const double level = ClosedLevelAt(model, f);
            return withCapacitor ? level + SeriesCapacitorLevel(f, z, c) : level;
        },
        MarkerLevel);
    MarkerFrequency = found.markerFrequency;
    PeakLevel = found.peakLevel;
    PeakFrequency = found.peakFrequency;

    const bool linear = frame.scale == FrequencyScale::Linear;
    frame::ChartTexts texts;
    // A frequency of 0 draws no marker, and the upper limit depends on the scale: 150 Hz is marked
    // on the logarithmic axis but not on the linear one.
    if (MarkerFrequency > kZeroTolerance && MarkerFrequency <= (linear ? 140 : 200)) {
        const std::string level = CheckBox2->checked() ? formatFixed(-3 - LevelLoss, 1) : "-3.0";
        drawChartMarker(canvas, {chartX(frame, MarkerFrequency), chartY(frame, MarkerLevel)}, 20,
                        LocalizeDecimalMark(level, 0) + " dB @ " + formatFixed(MarkerFrequency, 0) + " Hz", texts,
                        markerScale);
    }
    // The peak has wider limits than the marker, and one below the chart's floor is left out.
    if (PeakLevel >= kChartFloor && PeakFrequency <= (linear ? 160 : 210)) {
        drawChartMarker(canvas, {chartX(frame, PeakFrequency), chartY(frame, PeakLevel)}, 40,
                        "max " + LocalizeDecimalMark(formatFixed(PeakLevel, 1), 0) + " dB @ " +
                            formatFixed(PeakFrequency, 0) + " Hz",
                        texts, markerScale);
    }
    texts.draw(canvas);
}

void Tclosed::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    for (Label* l : {linkwitz, bessel, butterw, Label12}) l->setFontColor(colors::WindowText);

    const bool english = isEnglish();
    const ChartFrame frame = chartFrame();
    // Outside the chart the caption falls back to driver and box type, so no old readout stays
    // behind.
    if (!pointerOverChart(frame, clientWidth(), clientHeight(), chartMarginsFromSettings(), x, y)) {
        setCursor(Cursor::Default);
        const char* tail = english ? " in contained box" : shift.left ? " im geschlossenem Gehäuse " : " im geschlossenen Gehäuse ";
        setCaption(driverTitle() + tail);
        return;
    }
    const double f = chartFrequencyAt(frame, x);
    if (shift.left) {
        setCursor(Cursor::Help);
        const TDriverParams& d = CurrentDriver;
        // While the left button is held, the level comes from the model at the pointer's frequency
        // and y is ignored. It stays 0 when the inputs fail the test below, which also keeps
        // frequencies near zero out of the model.
        double level = 0;
        if (BoxVolume >= 0.01 && EffectiveQts >= 0.01 && SeriesResistance > -kZeroTolerance && d.fs >= 10 && f > 0.1)
            level = ClosedLevelAt(closedModel(), f);
        setCaption(driverTitle() + (english ? " in contained box (curve " + readoutNumber(level) + " dB at " +
                                                  readoutNumber(f) + " Hz)"
                                            : " im geschlossenen Gehäuse (Kurve " + readoutNumber(level) +
                                                  " dB bei " + readoutNumber(f) + " Hz)"));
        return;
    }
    setCursor(Cursor::Cross);
    const double level = chartLevelAt(frame, y);
    setCaption(driverTitle() + (english ? " in contained box (cursor " : " im geschlossenen Gehäuse (Cursor ") +
               readoutNumber(f) + "Hz / " + readoutNumber(level) + "dB)");
}

void Tclosed::printSimulation() {
    const TDriverParams& d = CurrentDriver;
    // Relies on the stored EffectiveQts and refuses before the page is begun.
    if (!closedDesignHasCurve(EffectiveQts, SeriesResistance, d.Vas, d.fs, BoxVolume)) {
        tell("no values for simulation", "Keine richtigen Werte zum Simulieren vorhanden");
        return;
    }
    Frame.printPage(caption(), [this](Canvas& canvas, int width, int height, int dpi) {
        drawPrintPage(canvas, width, height, dpi);
    });
}

// The chart is laid out anew from the page size. Passing false leaves the series capacitor out of
// the printed curve whatever CheckBox4 says. The marker scale is 3.125 at 300 dpi, and 1 when the
// resolution is unknown (0 or less).
void Tclosed::drawPrintPage(Canvas& canvas, int width, int height, int dpi) {
    const TDriverParams& d = CurrentDriver;
    canvas.textOut(70, 30, std::string("Korvalde ") + kVersionText + ": " + std::to_string(DriverCount) + "x " +
                               d.manufactor + " " + d.name + " in geschl. Volumen" +
                               LocalizeDecimalMark(formatFixed(BoxVolume, 1), 0) + "l, R " +
                               LocalizeDecimalMark(formatFixed(SeriesResistance, 2), 0) + " Ohm");
    const ChartFrame frame = pageChartFrame(width, height);
    drawChartAxes(canvas, frame, closedFrequencyLabels(frame.scale), kLabelShift);
    // The markers keep their size on paper as on a screen of 96 dpi.
    drawCurveAndMarkers(canvas, frame, false, dpi > 0 ? dpi / 96.0 : 1);
}
