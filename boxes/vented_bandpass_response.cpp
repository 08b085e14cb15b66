/*
 * Computes the level curve of the vented band-pass box and lays out its chart, captions and cursor
 * readout. ventpassModelOf condenses the window state and driver into a VentpassModel;
 * VentpassLevelAt evaluates that model at one frequency, and both the chart and the cursor take
 * their levels from it. A ChartFrame from ventpassChartFrame fixes the geometry, and the chart and
 * the cursor readout need the same frame to agree. The 10 dB shift is applied to the drawn levels
 * and the axis texts, while levels given as text are the unshifted ones. Nothing is painted here;
 * the functions return positions, texts and colours.
 */
#include "boxes/vented_bandpass_response.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace boxes {

namespace {

// Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
int roundInt(double x) { return int(roundHalfEven(x)); }

/// The walk's levels are drawn within -30..11 dB.
constexpr double kDrawCeiling = 11;
/// A maximum at or above this (on the chart's scale) is not marked.
constexpr double kMaximumMarkLimit = 10.6;
/// The level of a walked point without a level.
constexpr double kNoLevel = -100;
constexpr int kFirstFrequency = 10;
constexpr int kLastFrequency = 400;

// Logarithmic axis: 10 Hz lies on the left border and 100 Hz kDecadeShare of the width further
// right. ventpassCursorReadout holds the inverse, so the two must change together. `f` has to be
// above 0.
int ventpassX(const ChartFrame& frame, double f) {
    return frame.left + roundInt(kDecadeShare * frame.width() * std::log10(f / 10));
}

std::string oneDecimal(double value, bool comma) {
    const std::string text = formatFixed(value, 1);
    return comma ? PointToComma(text) : text;
}

VentpassTuningMarker tuningMarker(const ChartFrame& frame, double tuning, const char* text, int rise,
                                  platform::Color color) {
    VentpassTuningMarker m;
    m.color = color;
    // Tunings on or outside the axis limits get no marker, and the negated form also drops NaN.
    // The result then carries just its colour.
    if (!(tuning > kFirstFrequency && tuning < kLastFrequency)) return m;
    m.shown = true;
    m.x = ventpassX(frame, tuning);
    // Above 300 Hz the caption moves to the left of the line, so that it does not run past the
    // right border. `rise` differs between the two callers, which keeps the captions apart when
    // the tunings lie close together.
    m.caption = {{tuning > 300 ? m.x - 35 : m.x + 5, frame.bottom - rise}, text};
    return m;
}

}  // namespace

VentpassModel ventpassModelOf(const VentpassState& s, const TDriverParams& d, bool pushPull) {
    VentpassModel m;
    m.fs = d.fs;
    m.qts = d.Qts;
    // Recomputed from the driver and the count, because the EffectiveVas in the state may date
    // from an earlier recipe or chart.
    m.effectiveVas = VentpassEffectiveVas(s.DriverCount, d.Vas, pushPull);
    m.volume1 = s.Volume1;
    m.volume2 = s.Volume2;
    m.tuning1 = s.Tuning1;
    m.tuning2 = s.Tuning2;
    m.ql = s.Ql;
    return m;
}

// The tunings must differ by more than 0.1 Hz because the level's numerator contains the
// difference of their squares: equal tunings would leave no output at all.
bool ventpassModelValid(const VentpassModel& m) {
    return m.qts >= 0.01 && m.volume1 >= 0.1 && m.volume2 >= 0.1 && m.effectiveVas >= 0.01 && m.fs >= 10 &&
           m.tuning1 > 1 && m.tuning2 > 1 && std::fabs(m.tuning1 - m.tuning2) > 0.1 && m.ql > kZeroTolerance;
}

// Looser than ventpassModelValid: Qts, fs, Vas' and the distance of the tunings are not tested, so
// single points may still come back without a level.
bool ventpassFileHasCurve(const VentpassModel& m) {
    return m.tuning1 > 1 && m.tuning2 > 1 && m.ql > kZeroTolerance && m.volume1 >= 0.1 && m.volume2 >= 0.1;
}

std::optional<double> VentpassLevelAt(const VentpassModel& m, double f) {
    const double fb1 = m.tuning1;
    const double fb2 = m.tuning2;
    const double f2 = f * f;
    const double f4 = f2 * f2;
    // Grows with the fourth power of the frequency while the denominator reaches the sixth, so the
    // curve rises by 24 dB per octave far below the pass band and falls by 12 dB per octave far
    // above it.
    const double numerator = f4 * std::fabs(fb2 * fb2 - fb1 * fb1);
    // Catches f = 0 and equal tunings, whose logarithm would be minus infinity. The next line
    // covers the values used as divisors; tuning1 is not among them.
    if (IsZero(numerator)) return std::nullopt;
    if (IsZero(m.qts) || IsZero(m.ql) || IsZero(fb2) || IsZero(m.volume1) || IsZero(m.volume2)) return std::nullopt;

    const double fs = m.fs;
    const double q = m.ql;
    const double a1 = m.effectiveVas / m.volume1;
    const double a2 = m.effectiveVas / m.volume2;
    const double fs2 = fs * fs;
    const double b1 = fb1 * fb1;
    const double b2 = fb2 * fb2;
    const double damping = fs / (m.qts * q);

    // Coefficients of the sixth-order denominator, named after the power of f they belong to: c
    // for the even powers, d for the odd ones. The leading coefficient is 1.
    const double c4 = fs2 * (1 + a1 + a2) + b1 + b2 + damping * (b1 / fb2 + fb2);
    const double c2 = b1 * b2 + 2 * b1 * fb2 * damping + fs2 * (b2 * (1 + a1) + b1 * (1 + a2));
    const double c0 = b1 * b2 * fs2;
    const double d5 = b1 / (fb2 * q) + fs / m.qts + fb2 / q;
    const double d3 = 2 * b1 * fb2 / q + (b1 + b2) * fs / m.qts + fs2 * ((b1 / fb2) * (1 + a2) + fb2 * (1 + a1)) / q;
    const double d1 = (2 * fs2 / q + fb2 * fs / m.qts) * b1 * fb2;

    // On the imaginary axis the even powers form the real part and the odd ones the imaginary
    // part, with signs alternating from power to power. The magnitude of both divides the
    // numerator.
    const double re = -f4 * f2 + c4 * f4 - c2 * f2 + c0;
    const double im = d5 * f4 * f - d3 * f2 * f + d1 * f;
    const double level = 20 * std::log10(numerator / std::sqrt(re * re + im * im));
    if (!std::isfinite(level)) return std::nullopt;
    return level;
}

double ventpassLevelOr(const VentpassModel& m, double f, double fallback) {
    return VentpassLevelAt(m, f).value_or(fallback);
}

ChartFrame ventpassChartFrame(int clientWidth, int clientHeight, int speedButton1Bottom, const ChartMargins& margins) {
    ChartFrame f;
    f.left = margins.side;
    f.right = clientWidth - margins.side;
    // Keeps the chart below the controls: a button ending at 174 puts the top at 184, and the top
    // never goes above 180.
    f.top = std::max(180, speedButton1Bottom + 10);
    f.bottom = clientHeight - margins.bottom;
    f.levelLabelX = margins.textSide;
    f.topLabelY = f.top;
    f.frequencyLabelY = clientHeight - margins.text;
    f.scale = FrequencyScale::Logarithmic;
    return f;
}

std::array<ChartText, 5> ventpassLevelLabels(const ChartFrame& frame, bool minus10dB) {
    static const char* const plain[5] = {"10", "0dB", "-10", "-20", "-30"};
    static const char* const lowered[5] = {"20", "10", "0dB", "-10", "-20"};
    // The chart always spans 40 dB. The shift only changes the texts, each by +10, to match the
    // curve that ventpassResponseChart draws 10 dB lower.
    const char* const* texts = minus10dB ? lowered : plain;
    const int x = frame.levelLabelX;
    const double h = frame.height();
    return {{{{x, frame.top}, texts[0]},
             {{x, roundInt(frame.top + h / 4)}, texts[1]},
             {{x, roundInt(frame.top + h / 2)}, texts[2]},
             {{x, roundInt(frame.top + 3 * h / 4)}, texts[3]},
             // 17 pixels above the bottom axis on the window's own layout (top 184).
             {{x, frame.height() + 167}, texts[4]}}};
}

std::vector<ChartText> ventpassFrequencyLabels(const ChartFrame& frame) {
    // The positions are fixed shares of the width, not results of ventpassX, so a change of the
    // axis scale has to be carried over here by hand. The 10 pixels subtracted below move each
    // text left of its share.
    static const std::pair<const char*, double> labels[] = {{"20Hz", 0.19}, {"40Hz", 0.38},  {"60Hz", 0.49},
                                                            {"80Hz", 0.57}, {"100Hz", 0.62}, {"200Hz", 0.81}};
    std::vector<ChartText> out;
    for (const auto& [text, share] : labels) {
        out.push_back({{frame.left - 10 + roundInt(share * frame.width()), frame.frequencyLabelY}, text});
    }
    return out;
}

VentpassChart ventpassResponseChart(const VentpassModel& m, const ChartFrame& frame, bool minus10dB, bool english) {
    VentpassChart c;
    if (!ventpassModelValid(m)) return c;
    c.shown = true;
    const double shift = minus10dB ? 10 : 0;
    bool reached = false;
    c.points.reserve(kLastFrequency - kFirstFrequency + 1);
    for (int f = kFirstFrequency; f <= kLastFrequency; ++f) {
        const double v = ventpassLevelOr(m, f, kNoLevel) - shift;
        // With >= the last of several equal levels wins, so a flat top is reported at its highest
        // frequency. `reached` records that a point really set the maximum.
        if (v >= c.maximumLevel) {
            c.maximumLevel = v;
            c.maximumFrequency = f;
            reached = true;
        }
        // The clamp affects the drawn position only; the point and the maximum keep the true
        // value. A point without a level is drawn on the floor.
        const double drawn = std::clamp(v, kChartFloor, kDrawCeiling);
        c.points.push_back({f, v, {ventpassX(frame, f), chartY(frame, drawn)}});
    }
    // Without a point at -30 dB or above the maximum would stand at 1 Hz,
    // left of the chart: no readout then.
    c.maximumMarked = reached && c.maximumLevel < kMaximumMarkLimit;
    const double h = frame.height();
    c.maximumAt = {ventpassX(frame, c.maximumFrequency), chartY(frame, c.maximumLevel)};
    // 40 dB take the full height and 0 dB lies a quarter below the top, so with h = 400 and a
    // maximum of 2 dB the end is at 100 + 225 - 20 = 305.
    c.leaderEnd = {c.maximumAt.x - 10, roundInt(h / 4) + 225 - roundInt(h * c.maximumLevel / 40)};
    std::string frequency = std::to_string(c.maximumFrequency);
    if (frequency.size() < 2) frequency.insert(0, 2 - frequency.size(), ' ');
    // Adds the shift again, so a peak of 3 dB drawn at -7 still reads "max 3.0dB".
    c.maximumText = {{c.maximumAt.x - frame.left - 40, c.leaderEnd.y},
                     "max " + oneDecimal(c.maximumLevel + shift, !english) + "dB @ " + frequency + "Hz"};
    c.tune1 = tuningMarker(frame, m.tuning1, "ftune1", 14, platform::colors::Green);
    c.tune2 = tuningMarker(frame, m.tuning2, "ftune2", 25, platform::colors::Purple);
    return c;
}

std::string ventpassTitle(const TDriverParams& d, bool pushPull, bool english) {
    std::string title = d.manufactor + " " + d.name;
    if (english) {
        return title + (pushPull ? " in vented band pass box 6th order with push-pull"
                                 : " in vented band pass box 6th order");
    }
    return title + (pushPull ? " im ventilierten Bandpass 6. Ordnung mit Push-Pull-Prinzip"
                             : " im ventilierten Bandpass 6. Ordnung");
}

bool ventpassCursorReadsCurve(const VentpassModel& m, const VentpassState& s) {
    // Beyond a valid model the tubes must have the 2 cm minimum of diameter and length that the
    // tuning computation asks for.
    return ventpassModelValid(m) && s.TubeDiameter1 >= 2 && s.TubeDiameter2 >= 2 && s.TubeLength1 >= 2 &&
           s.TubeLength2 >= 2;
}

VentpassCursor ventpassCursorReadout(const ChartFrame& frame, int clientHeight, int x, int y, bool leftButton,
                                     bool minus10dB, const VentpassModel& m, const VentpassState& s,
                                     const std::string& title, bool english) {
    VentpassCursor r;
    // Set before the early returns, so a pointer that leaves the chart gets the plain title back.
    r.caption = title;
    // A window too small for a chart has nothing to read (and nothing to divide by).
    if (frame.width() <= 0 || frame.height() <= 0) return r;
    // The zone reaches 5 pixels above the frame and down past the bottom axis to 5 pixels above
    // the window's lower edge; the right border itself is excluded.
    if (!(frame.left <= x && x < frame.right && frame.top - 5 <= y && y < clientHeight - 5)) return r;
    r.overChart = true;
    const double w = frame.width();
    const double h = frame.height();
    // Inverse of ventpassX: at the left border 10 Hz, kDecadeShare of the width further on 100 Hz.
    const double fx = 10 * std::pow(10.0, (x - frame.left) / (kDecadeShare * w));
    if (leftButton) {
        // With the button held the level is that of the curve at this frequency, whatever the
        // height of the pointer; it shows 0 when the curve cannot be read.
        const double level = ventpassCursorReadsCurve(m, s) ? ventpassLevelOr(m, fx, 0) : 0;
        r.caption += english ? " (curve " + oneDecimal(level, true) + " dB at " + oneDecimal(fx, true) + " Hz)"
                             : " (Kurve " + oneDecimal(level, true) + " dB bei " + oneDecimal(fx, true) + " Hz)";
    } else {
        // Reads the height against the axis texts: with h = 400, a pointer 200 pixels below the
        // top gives (200 - 100) * -0.1 = -10 dB, or 0 dB with the lowered scale, as the middle
        // label says.
        const double d = ((y - frame.top) - h / 4) * (-40 / h) + (minus10dB ? 10 : 0);
        r.caption += " (Cursor " + oneDecimal(fx, true) + " Hz / " + oneDecimal(d, !english) + " dB)";
    }
    return r;
}

}  // namespace boxes
