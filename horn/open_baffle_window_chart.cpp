// The open baffle's response chart on the window: frame, grid and labels,
// the curve from the lower left corner, the -3 dB and peak markers, the Q
// readout, and the readout of the chart under the mouse in the caption.

#include <cmath>
#include <vector>

#include "boxes/box_chart.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"
#include "horn/open_baffle_window.h"

using namespace platform;

namespace {

int rnd(double v) { return int(roundHalfEven(v)); }

const std::vector<boxes::FrequencyLabel>& openFrequencyLabels() {
    static const std::vector<boxes::FrequencyLabel> labels{{"20Hz", 0.19}, {"40Hz", 0.38},  {"60Hz", 0.49},
                                                           {"80Hz", 0.57}, {"100Hz", 0.62}, {"200Hz", 0.81}};
    return labels;
}

/// The chart below the button row, logarithmic from 10 Hz, +10 .. -30 dB.
frame::ChartFrame openChartFrame(const Toffen& w) {
    // The chart's top lies 10 px below the buttons, at least at 100.
    const int buttonsBottom = w.SpeedButton1->top() + w.SpeedButton1->height() + 5;
    return frame::windowChartFrame(w.clientWidth(), w.clientHeight(), buttonsBottom, frame::chartMarginsFromSettings(),
                                   frame::FrequencyScale::Logarithmic);
}

/// A number of the caption readout: one decimal, a comma in German.
std::string readoutNumber(double v) {
    const std::string t = formatFixed(v, 1);
    return isEnglish() ? t : PointToComma(t);
}

/// The reason of an empty chart: a red field, or a driver the model cannot take.
std::string emptyChartReason(bool inputsValid, bool english) {
    if (!inputsValid) return frame::invalidDesignReason(english);
    return english ? "No response: the driver needs Qts, Vas and fs (from 10 Hz)"
                   : "Kein Frequenzgang: das Chassis braucht Qts, Vas und fs (ab 10 Hz)";
}

}  // namespace

void Toffen::DrawOpenResponse() {
    CalcOpenBaffle();
    const bool english = isEnglish();
    const frame::ChartFrame chart = openChartFrame(*this);
    Canvas& c = canvas();
    if (!chartGuardsHold()) {
        const bool inputsValid = d >= 0.01 && d <= 5 && Rs >= 0 && Rs <= 1000 && Rs <= 10 * CurrentDriver.Re;
        frame::drawChartReason(c, chart, emptyChartReason(inputsValid, english));
    } else {
        boxes::drawChartAxes(c, chart, openFrequencyLabels(), -10);
        const horn::OpenBaffleModel m = model();
        const double threshold = CheckBox2->checked() ? -3 - loss : -3.0;
        const horn::OpenBaffleTrace trace = horn::TraceOpenBaffle(m, threshold);
        QValue = trace.q;

        std::vector<Point> curve{{chart.left, chart.bottom}};
        for (int f = 10; f <= 400; ++f)
            curve.push_back({frame::chartX(chart, f),
                             frame::chartY(chart, std::max(horn::OpenBaffleLevel(m, f, horn::kChartBoxFactor), -30.0))});
        c.pen = frame::chartCurvePen();
        c.polyline(curve);
        c.pen = Pen{};

        // The markers: the leaders end at fixed heights over the chart's bottom.
        const int CH = clientHeight(), top = chart.top, sb = AppSettings.spacebottom, ss = AppSettings.spaceside;
        const double W = chart.width();
        const auto A = [W](double f) { return 0.6221 * W * (std::log10(f) - 1); };
        const auto square = [&](Point p) { c.rectangle(p.x - 2, p.y - 2, p.x + 3, p.y + 3); };
        frame::ChartTexts texts;
        const auto leader = [&](Point from, Point to, Point at, const std::string& text) {
            c.moveTo(from.x, from.y);
            c.lineTo(to.x, to.y);
            texts.add(c, at.x, at.y, text, 2, frame::ChartTexts::Leader{from, to});
        };
        if (trace.f3 > 0 && trace.f3 <= 400) {
            const Point p3{frame::chartX(chart, trace.f3), frame::chartY(chart, threshold)};
            const std::string level = CheckBox2->checked() ? formatFixed(threshold, 1) : "-3.0";
            const std::string text =
                LocalizeDecimalMark(level, 0) + " dB @ " + std::to_string(trace.f3) + " Hz";
            const double a = A(trace.f3);
            const int y = CH - top - sb;
            if (trace.f3 <= 200)
                leader(p3, {rnd(top + a), y}, {rnd(top - 30 + a), y}, text);
            else
                leader(p3, {rnd(a - top), y}, {rnd(a - top - 40), y}, text);
            square(p3);
        } else if (trace.f3 == 0) {
            // The -3 dB point lies beyond the chart: a note at its right edge says where.
            const int f3 = horn::OpenBaffleF3AboveChart(m, threshold);
            if (f3 > 0) {
                const std::string level = LocalizeDecimalMark(formatFixed(threshold, 1), 0);
                const std::string text = english ? level + " dB at " + std::to_string(f3) + " Hz (off the chart)"
                                                 : level + " dB bei " + std::to_string(f3) + " Hz (außerhalb)";
                texts.add(c, chart.right - c.textWidth(text) - 6, frame::chartY(chart, threshold) - c.textHeight(text) - 4,
                          text);
            }
        }
        if (trace.peakLevel >= -30 && trace.peakFrequency < 400) {
            const double fmax = trace.peakFrequency;
            const Point pm{frame::chartX(chart, fmax), frame::chartY(chart, trace.peakLevel)};
            const std::string text = "max." + LocalizeDecimalMark(formatFixed(trace.peakLevel, 0), 0) + "dB/" +
                                     LocalizeDecimalMark(formatFixed(fmax, 1), 0) + " Hz";
            const double a = A(fmax);
            const int y = CH - top - 50 - sb;
            // A peak at 200 Hz gets both leaders and both texts.
            if (fmax <= 200) leader(pm, {rnd(ss + 20 + a), y}, {pm.x, y}, text);
            if (fmax >= 200) leader(pm, {rnd(sb - top + a), y}, {rnd(sb - top - 40 + a), y}, text);
            square(pm);
        }
        texts.draw(c);
    }

    // The Q readout, also after a skipped chart (then with the Q that CalcOpenBaffle cleared).
    // A Q that rounds to 0.0 says nothing: the level at fs lies near the chart's floor.
    if (QValue < 0.05) {
        Label5->setVisible(false);
        return;
    }
    const std::string fs = formatFixed(CurrentDriver.fs, 0);
    const std::string q = formatFixed(QValue, 1);
    Label5->setCaption(english ? "Quality in box Qtc= " + q + " at " + fs + " Hz "
                               : "Einbaugüte Qtc= " + PointToComma(q) + " bei " + fs + " Hz ");
    Label5->setVisible(true);
}

void Toffen::FormMouseMove(Control&, ShiftState shift, int x, int y) {
    const bool english = isEnglish();
    const frame::ChartFrame chart = openChartFrame(*this);
    const std::string driver = CurrentDriver.manufactor + " " + CurrentDriver.name;
    if (!frame::pointerOverChart(chart, clientWidth(), clientHeight(), frame::chartMarginsFromSettings(), x, y)) {
        setCursor(Cursor::Default);
        setCaption(driver + (english ? " in open box" : " im offenen Gehäuse "));
        return;
    }
    setCursor(Cursor::Cross);
    const double f = frame::chartFrequencyAt(chart, x);
    if (shift.left) {
        const TDriverParams& drv = CurrentDriver;
        const double level =
            d >= 0.05 && QtsEff >= 0.01 && drv.fs >= 10 ? horn::OpenBaffleLevel(model(), f, horn::kReadoutBoxFactor) : 0;
        setCaption(driver + (english ? " in open box (curve " + readoutNumber(level) + " dB at " + readoutNumber(f) +
                                           " Hz)"
                                     : " im offenen Gehäuse (Kurve " + readoutNumber(level) + " dB bei " +
                                           readoutNumber(f) + " Hz)"));
        return;
    }
    const double level = frame::chartLevelAt(chart, y);
    setCaption(driver + (english ? " in open box (cursor " : " im offenen Gehäuse (Cursor ") + readoutNumber(f) +
               "Hz / " + readoutNumber(level) + "dB)");
}
