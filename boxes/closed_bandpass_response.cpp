/*
 * Turns a band-pass design into levels, chart markers and caption texts, without drawing.
 * bandpassModelOf gathers the needed values from design and driver, bandpassLevelAt evaluates them
 * at one frequency, and both the curve walk and the cursor readout build on it. The level formula
 * checks nothing itself, so the range tests have to be asked first. With the 10 dB shift, curve
 * levels are lowered while axis labels and text readouts are raised, which keeps the displayed
 * values true.
 */
#include "boxes/closed_bandpass_response.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "frame/chart_style.h"

namespace boxes {

namespace {

std::string responseNumber(double value, int decimals, bool english) {
    const std::string text = formatFixed(value, decimals);
    return english ? text : PointToComma(text);
}

/// The walk's levels are drawn within -30..11 dB.
constexpr double kDrawCeiling = 11;
/// A maximum at or above this is not marked.
constexpr double kMaximumMarkLimit = 10.6;

}  // namespace

// The model is a copy, so a later change of the design needs a new model. It takes PortTuning, the
// tuning of the port as built, and not DesignTuning.
BandpassModel bandpassModelOf(const BandpassState& s, const TDriverParams& d) {
    BandpassModel m;
    m.fs = d.fs;
    m.qts = d.Qts;
    m.vas = d.Vas;
    m.driverCount = s.DriverCount;
    m.pushPullFactor = s.PushPullFactor;
    m.sealedVolume = s.SealedVolume;
    m.reflexVolume = s.ReflexVolume;
    m.portTuning = s.PortTuning;
    m.ql = s.Ql;
    return m;
}

// Volumes, port tuning, Qts and Ql are divisors and must not be zero, and f must be above zero, as
// log10 of 0 is minus infinity. Far below the band the f² on top makes the level rise by 12 dB an
// octave; far above it the f⁴ in the real part makes it fall by as much.
double bandpassLevelAt(const BandpassModel& m, double f) {
    const double drivers = m.driverCount * m.vas * m.pushPullFactor;
    // One driver with Vas 50 l and factor 1 on a sealed volume of 25 l gives a = 2.
    const double a = drivers / m.sealedVolume;
    const double b = drivers / m.reflexVolume;
    const double fs = m.fs;
    const double ft = m.portTuning;
    const double f2 = f * f;
    const double re = f2 * f2 / (ft * ft) - f2 * (fs * ((a + 1 + b) * fs / ft + 1 / (m.qts * m.ql)) / ft + 1) +
                      fs * fs * (a + 1);
    const double im = f * fs * (1 / m.qts + fs / (ft * m.ql) * (a + 1)) - f2 * f * (1 / m.ql + fs / (ft * m.qts)) / ft;
    return 20 * std::log10(f2 / std::sqrt(re * re + im * im));
}

std::string bandpassEmptyChartReason(const BandpassState& s, bool english) {
    // A length below 2 cm, negative ones included, is blamed on the port only when there is a tube
    // size; otherwise the general reason applies.
    if (s.TubeDiameter > kZeroTolerance && s.TubeLength < 2) {
        const std::string length = responseNumber(s.TubeLength, 1, english);
        return english ? "Port too short (" + length + " cm < 2 cm): choose a larger tube or more tubes"
                       : "Reflexrohr zu kurz (" + length + " cm < 2 cm): größeren Rohrdurchmesser oder mehr Rohre wählen";
    }
    return frame::invalidDesignReason(english);
}

bool bandpassChartShown(const BandpassModel& m) {
    return m.qts >= 0.01 && m.reflexVolume >= 0.1 && m.vas >= 0.01 && m.fs >= 10 && m.portTuning > 1;
}

bool bandpassCursorHasCurve(const BandpassModel& m) {
    return m.portTuning > 1 && m.ql > 0 && m.qts >= 0.01 && m.sealedVolume >= 0.1 && m.reflexVolume >= 0.1 &&
           m.fs >= 10 && m.vas >= 0.01;
}

// The same limits as bandpassCursorHasCurve, and the design tuning in addition. A limit changed in
// one belongs in the other too.
bool bandpassExportHasData(const BandpassModel& m, double designTuning) {
    return m.qts >= 0.01 && m.fs >= 10 && m.vas >= 0.01 && m.sealedVolume >= 0.1 && m.reflexVolume >= 0.1 &&
           m.portTuning > 1 && designTuning > 1 && m.ql > 0;
}

bool bandpassFileHasCurve(const BandpassModel& m, double designTuning) {
    return bandpassExportHasData(m, designTuning) && m.pushPullFactor > 0 && m.driverCount >= 1;
}

ChartFrame bandpassChartFrame(int clientWidth, int clientHeight, int speedButton1Bottom, const ChartMargins& margins) {
    ChartFrame f;
    f.left = margins.side;
    f.right = clientWidth - margins.side;
    // A button bottom at 300 puts the top line at 310, one at 100 leaves it at 180. In a low
    // window the bottom can end up above the top, which the cursor readout checks for.
    f.top = std::max(180, speedButton1Bottom + 10);
    f.bottom = clientHeight - margins.bottom;
    f.levelLabelX = margins.textSide;
    f.topLabelY = f.top;
    f.frequencyLabelY = clientHeight - margins.text;
    f.scale = FrequencyScale::Logarithmic;
    return f;
}

std::array<const char*, 5> bandpassLevelLabels(bool minus10dB) {
    if (minus10dB) return {"20", "10", "0dB", "-10", "-20"};
    return {"10", "0dB", "-10", "-20", "-30"};
}

const std::vector<FrequencyLabel>& bandpassFrequencyLabels() {
    // Static because a reference is returned: the table has to outlive the call.
    static const std::vector<FrequencyLabel> labels{{"20", 0.19},  {"40", 0.38},  {"60", 0.49},
                                                    {"80", 0.57},  {"100", 0.62}, {"200Hz", 0.81}};
    return labels;
}

BandpassCurve bandpassResponseCurve(const BandpassModel& m, bool minus10dB, bool english) {
    BandpassCurve c;
    const double shift = minus10dB ? 10 : 0;
    double maximumFrequency = 0;
    // 10 to 400 Hz inclusive are 391 points.
    c.points.reserve(391);
    for (int f = 10; f <= 400; ++f) {
        const double level = bandpassLevelAt(m, f) - shift;
        // The start value is the chart floor, so a curve that stays below it sets no maximum and
        // the frequency remains 0. The >= lets the last of equal levels win.
        if (level >= c.maximumLevel) {
            c.maximumLevel = level;
            maximumFrequency = f;
        }
        c.points.push_back({f, level, std::clamp(level, kChartFloor, kDrawCeiling)});
    }
    c.maximumFrequency = maximumFrequency == 0 ? 1 : maximumFrequency;
    // The shifted level is compared: a peak of 15 dB goes unmarked normally, but with the 10 dB
    // shift it stands at 5 dB and is marked.
    c.maximumMarked = c.maximumLevel < kMaximumMarkLimit;
    c.maximumText = "max " + responseNumber(c.maximumLevel + shift, 1, english) + "dB @ " +
                    responseNumber(c.maximumFrequency, 0, english) + "Hz";
    c.tuningMarked = m.portTuning > 10 && m.portTuning < 400;
    c.tuningTextLeft = m.portTuning > 300;
    return c;
}

std::string bandpassBaseCaption(const TDriverParams& d, bool pushPull, bool english) {
    const std::string caption = d.manufactor + " " + d.name;
    if (english) {
        return caption + (pushPull ? " in sealed band pass subwoofer with push-pull" : " in sealed band pass subwoofer");
    }
    return caption +
           (pushPull ? " im geschlossenem Bandpassgehäuse mit Push-Pull" : " im geschlossenem Bandpassgehäuse");
}

BandpassCursor bandpassCursorReadout(const ChartFrame& frame, int clientWidth, int clientHeight,
                                     const ChartMargins& margins, int x, int y, bool leftButton, bool minus10dB,
                                     const BandpassModel& model, const std::string& baseCaption, bool english) {
    BandpassCursor r;
    r.caption = baseCaption;
    // A window too small for a chart has nothing to read (and no height to divide by).
    if (frame.height() <= 0 || frame.width() <= 0) return r;
    if (!pointerOverChart(frame, clientWidth, clientHeight, margins, x, y)) return r;
    r.overChart = true;
    const double f = chartFrequencyAt(frame, x);
    if (leftButton) {
        // The test guards the divisions in the level formula; without a curve the readout shows 0.
        const double level = bandpassCursorHasCurve(model) ? bandpassLevelAt(model, f) : 0;
        r.caption += english ? " (curve " + responseNumber(level, 1, true) + " dB at " + responseNumber(f, 1, true) + " Hz)"
                             : " (Kurve " + responseNumber(level, 1, false) + " dB bei " + responseNumber(f, 1, false) + " Hz)";
    } else {
        // A pointer at the -5 dB height of the shifted chart reads as 5 dB.
        const double level = chartLevelAt(frame, y) + (minus10dB ? 10 : 0);
        r.caption += " (cursor " + responseNumber(f, 1, english) + "Hz / " + responseNumber(level, 1, english) + "dB)";
    }
    return r;
}

}  // namespace boxes
