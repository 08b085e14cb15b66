#pragma once
// The response of the closed band-pass box: the level of its fourth-order
// transfer function, the curve walk of the window's chart (10..400 Hz on
// the logarithmic axis, +10..-30 dB) with its maximum and tuning markers,
// and the cursor readout of the window's caption. Values only; the window
// (closed_bandpass_window) draws them with the chart pieces of box_chart.h.

#include <array>
#include <string>
#include <vector>

#include "boxes/box_chart.h"
#include "boxes/closed_bandpass_design.h"
#include "core/shared_records.h"

namespace boxes {

/// What the level of a band-pass design depends on.
struct BandpassModel {
    double fs = 0;               ///< driver resonance, Hz
    double qts = 0;
    double vas = 0;              ///< litres
    double driverCount = 1;      ///< n
    double pushPullFactor = 1;   ///< k
    double sealedVolume = 0;     ///< Vg, litres
    double reflexVolume = 0;     ///< Vr, litres
    double portTuning = 0;       ///< ft, the tuning of the port (not the design tuning), Hz
    double ql = 10;              ///< loss factor
};
/// The model of the window's design for `driver`.
BandpassModel bandpassModelOf(const BandpassState& state, const TDriverParams& driver);

/// Level (dB) at f (Hz): with a = n Vas k / Vg and b = n Vas k / Vr,
///   Re = f⁴/ft² - f² (fs ((a + 1 + b) fs/ft + 1/(Qts Ql)) / ft + 1) + fs² (a + 1),
///   Im = f fs (1/Qts + fs (a + 1) / (ft Ql)) - f³ (1/Ql + fs/(ft Qts)) / ft,
///   L  = 20 log10(f² / sqrt(Re² + Im²)).
/// Meaningful for a model that one of the tests below accepts.
double bandpassLevelAt(const BandpassModel& model, double f);

/// Why the chart stays empty, in the window's language: a port shorter
/// than 2 cm with its length and what to do, else the fields marked red.
std::string bandpassEmptyChartReason(const BandpassState& state, bool english);

/// The chart is drawn at all: Qts >= 0.01, Vr >= 0.1 l, Vas >= 0.01 l,
/// fs >= 10 Hz and ft > 1 Hz (the port check gives ft only with Vg >= 0.1 l).
bool bandpassChartShown(const BandpassModel& model);
/// The cursor reads the curve: ft > 1, Ql > 0, Qts >= 0.01, Vg >= 0.1,
/// Vr >= 0.1, fs >= 10 and Vas >= 0.01.
bool bandpassCursorHasCurve(const BandpassModel& model);
/// The export into a comparison slot has data: Qts >= 0.01, fs >= 10,
/// Vas >= 0.01, Vg >= 0.1, Vr >= 0.1, ft > 1, fb > 1 and Ql > 0.
bool bandpassExportHasData(const BandpassModel& model, double designTuning);
/// The files carry the curve: the export test with k > 0 and n >= 1.
bool bandpassFileHasCurve(const BandpassModel& model, double designTuning);

/// The chart of the window's client area: top = max(180, bottom of
/// SpeedButton1 + 10), bottom = client height - spacebottom, spaceside
/// from both edges; level labels at x = spacetextside, the top label on
/// the top line, frequency labels at client height - spacetext.
ChartFrame bandpassChartFrame(int clientWidth, int clientHeight, int speedButton1Bottom, const ChartMargins& margins);
/// Level labels from the top line down (top, three grid lines, bottom - 8):
/// "10" .. "-30"; with the "- 10 dB" box "20" .. "-20".
std::array<const char*, 5> bandpassLevelLabels(bool minus10dB);
/// Frequency labels at left + round(width x factor): "20" .. "200Hz".
const std::vector<FrequencyLabel>& bandpassFrequencyLabels();

/// One point of the curve walk.
struct BandpassCurvePoint {
    int f = 0;                ///< Hz
    double level = 0;         ///< dB, 10 dB lower with the "- 10 dB" box
    double drawnLevel = 0;    ///< the level held to -30..11 dB
};
/// The curve walk of the chart and its markers.
struct BandpassCurve {
    /// 10..400 Hz in 1 Hz steps; the pen starts at the lower left corner.
    std::vector<BandpassCurvePoint> points;
    /// The maximum of the walked levels (the last of equal maxima), -30 dB
    /// when none reaches it; at 1 Hz then.
    double maximumLevel = kChartFloor;
    double maximumFrequency = 1;
    /// The maximum marker is shown: maximumLevel below 10.6 dB.
    bool maximumMarked = false;
    /// "max " + level + "dB @ " + frequency + "Hz": the level with one decimal
    /// and without the 10 dB shift, the frequency whole.
    std::string maximumText;
    /// The dashed tuning marker "ftune": 10 < ft < 400 Hz.
    bool tuningMarked = false;
    /// Its text stands left of the line: ft above 300 Hz.
    bool tuningTextLeft = false;
};
/// Walks the curve of `model` as the chart draws it.
BandpassCurve bandpassResponseCurve(const BandpassModel& model, bool minus10dB, bool english);

/// The window caption: manufacturer, name and " in sealed band pass
/// subwoofer" (with push-pull: "... with push-pull"), or the German twin.
std::string bandpassBaseCaption(const TDriverParams& driver, bool pushPull, bool english);

/// What the pointer over the window shows.
struct BandpassCursor {
    bool overChart = false;   ///< a cross cursor; else the arrow
    std::string caption;      ///< the window caption
};
/// The readout at (x, y): outside the chart the base caption; over it, with
/// the left button held, base + " (curve " + L + " dB at " + f + " Hz)"
/// (German " (Kurve " ... " dB bei " ... " Hz)") with the curve level (0
/// without a curve), otherwise base + " (cursor " + f + "Hz / " + level + "dB)"
/// with the level under the pointer (10 dB added with the "- 10 dB" box).
/// One decimal each, a comma in German. A chart without height reads as
/// outside it.
BandpassCursor bandpassCursorReadout(const ChartFrame& frame, int clientWidth, int clientHeight,
                                     const ChartMargins& margins, int x, int y, bool leftButton, bool minus10dB,
                                     const BandpassModel& model, const std::string& baseCaption, bool english);

}  // namespace boxes
