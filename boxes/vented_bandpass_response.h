#pragma once
// The response of the vented band-pass box: the level of its sixth-order
// transfer function, the data of the window's chart (frame, labels, the
// curve walk over 10..400 Hz with its maximum, the two tuning markers) and
// the cursor readout of the window's caption. Values only; the window
// (vented_bandpass_window) draws them on its canvas.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "boxes/box_chart.h"
#include "boxes/vented_bandpass_design.h"
#include "core/shared_records.h"
#include "platform/graphics.h"

namespace boxes {

/// What the level of a design depends on.
struct VentpassModel {
    double fs = 0;             ///< driver resonance, Hz
    double qts = 0;
    double effectiveVas = 0;   ///< Vas', litres
    double volume1 = 0;        ///< V1, litres
    double volume2 = 0;        ///< V2, litres
    double tuning1 = 0;        ///< fb1, Hz
    double tuning2 = 0;        ///< fb2, Hz
    double ql = 0;             ///< Q, the loss factor
};
/// The model of the window's current values for `driver`; Vas' is computed
/// afresh (VentpassEffectiveVas), never taken from `state.EffectiveVas`.
VentpassModel ventpassModelOf(const VentpassState& state, const TDriverParams& driver, bool pushPull);

/// The model holds: Qts >= 0.01, V1 >= 0.1, V2 >= 0.1, Vas' >= 0.01,
/// fs >= 10, fb1 > 1, fb2 > 1, |fb1 - fb2| > 0.1 and Q > 1e-11. The chart
/// is drawn and the export has data only then.
bool ventpassModelValid(const VentpassModel& model);
/// The simulation file and the configuration carry the level table:
/// fb1 > 1, fb2 > 1, Q > 1e-11, V1 >= 0.1 and V2 >= 0.1.
bool ventpassFileHasCurve(const VentpassModel& model);

/// Level (dB) at f (Hz), with a1 = Vas'/V1, a2 = Vas'/V2 and s = jf:
///   L = 20 log10(f⁴ |fb2² - fb1²| / |P(jf)|),
///   P(s) = s⁶ + D5 s⁵ + C4 s⁴ + D3 s³ + C2 s² + D1 s + C0,
///   C4 = fs² (1 + a1 + a2) + fb1² + fb2² + fs/(Qts Q) (fb1²/fb2 + fb2),
///   C2 = fb1² fb2² + 2 fb1² fb2 fs/(Qts Q) + fs² (fb2² (1 + a1) + fb1² (1 + a2)),
///   C0 = fb1² fb2² fs²,
///   D5 = fb1²/(fb2 Q) + fs/Qts + fb2/Q,
///   D3 = 2 fb1² fb2/Q + (fb1² + fb2²) fs/Qts + fs² ((fb1²/fb2)(1 + a2) + fb2 (1 + a1))/Q,
///   D1 = (2 fs²/Q + fb2 fs/Qts) fb1² fb2.
/// None when the numerator is zero (`IsZero`), when Qts, Q, fb2, V1 or V2
/// is zero, or when the level has no finite value: the caller's fallback
/// applies (chart and slot -100 dB, text file -200 dB, configuration the
/// previous point).
std::optional<double> VentpassLevelAt(const VentpassModel& model, double f);
/// The level, or `fallback` where VentpassLevelAt has none.
double ventpassLevelOr(const VentpassModel& model, double f, double fallback);

/// The chart of the window's client area: top y0 = max(180, bottom of
/// SpeedButton1 + 10), bottom = client height - spacebottom, spaceside
/// from both edges; the frequency labels at client height - spacetext.
ChartFrame ventpassChartFrame(int clientWidth, int clientHeight, int speedButton1Bottom, const ChartMargins& margins);

/// A text and the top-left corner it is written at.
struct ChartText {
    platform::Point at;
    std::string text;
};
/// The level labels at x = spacetextside: at y0, at round(y0 + k h/4) for
/// k = 1..3 and at h + 167: "10", "0dB", "-10", "-20", "-30"; with the
/// "- 10 dB" box "20", "10", "0dB", "-10", "-20".
std::array<ChartText, 5> ventpassLevelLabels(const ChartFrame& frame, bool minus10dB);
/// "20Hz" .. "200Hz" at x = left - 10 + round(w k), on the frequency-label line.
std::vector<ChartText> ventpassFrequencyLabels(const ChartFrame& frame);

/// One tuning marker: a dashed line from the chart top to its bottom at x
/// and its caption.
struct VentpassTuningMarker {
    bool shown = false;                       ///< 10 < fb < 400 Hz
    int x = 0;
    ChartText caption;                        ///< "ftune1" / "ftune2"
    platform::Color color = platform::colors::Black;   ///< pen and font
};

/// One point of the curve walk.
struct VentpassCurvePoint {
    int f = 0;                  ///< Hz
    double level = 0;           ///< dB (-100 without a level), 10 dB lower with the "- 10 dB" box
    platform::Point at;         ///< where the line runs to, the level held to -30..11 dB
};

/// The chart's data.
struct VentpassChart {
    bool shown = false;                       ///< the model holds; else nothing is drawn
    /// The pen starts at the lower left corner and runs through these,
    /// 10..400 Hz in 1 Hz steps.
    std::vector<VentpassCurvePoint> points;
    /// The highest walked level (the last of equal ones), on the chart's
    /// scale; -30 dB at 1 Hz when no point reaches -30 dB.
    double maximumLevel = kChartFloor;
    int maximumFrequency = 1;
    /// The maximum readout: a walked point reached -30 dB and the maximum
    /// lies below 10.6 dB on the chart's scale.
    bool maximumMarked = false;
    platform::Point maximumAt;                ///< (x(fmax), y(vmax)); the square round it: -2..+3
    platform::Point leaderEnd;                ///< (xm - 10, round(h/4) + 225 - round(h vmax / 40))
    /// "max " + true level (one decimal, ',' unless English) + "dB @ " +
    /// frequency (whole, at least two characters wide) + "Hz", written at
    /// (xm - spaceside - 40, leader end).
    ChartText maximumText;
    VentpassTuningMarker tune1;               ///< green; caption 14 px above the bottom
    VentpassTuningMarker tune2;               ///< purple; caption 25 px above the bottom
};
/// The chart of `model` in `frame`, x(f) = left + round(0.6221 w log10(f/10)).
VentpassChart ventpassResponseChart(const VentpassModel& model, const ChartFrame& frame, bool minus10dB, bool english);

/// The window title: manufacturer, a blank, name and " im ventilierten
/// Bandpass 6. Ordnung" (push-pull: "... mit Push-Pull-Prinzip"), English
/// " in vented band pass box 6th order" ("... with push-pull").
std::string ventpassTitle(const TDriverParams& driver, bool pushPull, bool english);

/// The drag readout reads the curve: the model holds and both tube
/// diameters and lengths are at least 2 cm.
bool ventpassCursorReadsCurve(const VentpassModel& model, const VentpassState& state);

/// What the pointer over the window shows.
struct VentpassCursor {
    bool overChart = false;   ///< a cross cursor; else the arrow
    std::string caption;      ///< the window caption
};
/// The readout at (x, y) of a window chart (ventpassChartFrame), over the
/// chart when spaceside <= x < client width - spaceside and y0 - 5 <= y <
/// client height - 5 (a chart without
/// width or height reads as outside), at fx = 10 x 10^((x - spaceside) /
/// (0.6221 w)): with the left button held title + " (Kurve " + L + " dB bei
/// " + fx + " Hz)" (English " (curve " ... " dB at " ... " Hz)"), L the
/// curve's level (0 when it cannot be read), both with a comma in either
/// language; otherwise title + " (Cursor " + fx + " Hz / " + d + " dB)",
/// d = ((y - y0) - h/4)(-40/h) (+10 with the "- 10 dB" box), fx with a
/// comma always, d with a comma in German. One decimal each. Outside the
/// chart the plain title.
VentpassCursor ventpassCursorReadout(const ChartFrame& frame, int clientHeight, int x, int y, bool leftButton,
                                     bool minus10dB, const VentpassModel& model, const VentpassState& state,
                                     const std::string& title, bool english);

}  // namespace boxes
