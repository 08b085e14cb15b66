/*
 * Computes the RMS, the average rectified value and the DC offset of one period of a waveform made
 * of straight segments, and supplies preset waveforms as texts. CalcRms parses the typed rows,
 * marks the bad ones, scales the points to fractions of the peak and sums three integrals over the
 * segments. Two points at the same t form a vertical edge, which adds nothing to an integral; the
 * presets rely on that for their jumps.
 */
#include "calculator/rms_waveform.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace calc {

namespace {

constexpr double kTiny = 1e-11;

/// The value of a number text; -1 for a text that is none.
double typedOrNegative(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : -1; }

/// s(t) = 100 sin(2π t / 100) with 3 decimals and '.'.
std::string sineText(int t) { return formatFixed(100 * std::sin(2 * std::numbers::pi * t / 100), 3); }

}  // namespace

const frame::RangeRule kRmsPeakRule{frame::aboveUpTo(0, 1e6), {}, "V"};
const frame::RangeRule kRmsPeriodRule{frame::aboveUpTo(0, 1e9), {}, "ms"};

// Integrates u1 + k x from 0 to d. A vertical edge has d = 0 and leaves before the division; a
// rise from 0 to 1 over 25 gives 0.04 * 625 / 2 = 12.5.
double SegmentIntegral(double t1, double t2, double u1, double u2) {
    const double d = t2 - t1;
    if (d <= kTiny) return 0;
    const double k = (u2 - u1) / d;
    return k * d * d / 2 + u1 * d;
}

double SegmentSquareIntegral(double t1, double t2, double u1, double u2) {
    const double d = t2 - t1;
    if (d <= kTiny) return 0;
    const double k = (u2 - u1) / d;
    return u1 * u1 * d + u1 * k * d * d + k * k * d * d * d / 3;
}

double SegmentAbsIntegral(double t1, double t2, double u1, double u2) {
    const double d = t2 - t1;
    if (d <= kTiny) return 0;
    const double k = (u2 - u1) / d;
    // Without a change of sign the whole area counts at once. Past this test the signs differ, so
    // k is not 0: 1 to -1 over 50 crosses at x0 = 25 and gives 12.5 + 12.5 = 25.
    if (-u1 * u2 <= kTiny) return std::abs(k * d * d / 2 + u1 * d);
    const double x0 = -u1 / k;   // the zero crossing, from t1
    return std::abs(k * x0 * x0 / 2 + u1 * x0) + std::abs(k * (d - x0) * (d - x0) / 2);
}

RmsResult CalcRms(const std::string& peakText, const std::string& periodText, const std::vector<std::string>& tTexts,
                  const std::vector<std::string>& uTexts) {
    RmsResult r;
    const double up = typedOrNegative(peakText), period = typedOrNegative(periodText);
    const bool upOk = kRmsPeakRule.contains(up), periodOk = kRmsPeriodRule.contains(period);
    const std::size_t n = std::min(tTexts.size(), uTexts.size());
    bool valid = upOk && periodOk && n >= 2;
    // Each typed t and U by the point's rules, whatever Up and T are.
    r.tRed.resize(n);
    r.uRed.resize(n);
    int lastT = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int t = IsSmallIntegerText(tTexts[i]) ? std::stoi(tTexts[i]) : -1;
        const bool tOk = t >= lastT && t <= 100 && (i > 0 || t == 0) && (i + 1 < n || t == 100);
        // Only a good t moves the bound, so one bad entry does not redden the rows after it: in 0,
        // 80, 50, 100 just the 50 is marked.
        if (tOk) lastT = t;
        r.tRed[i] = !tOk;
        const double u = IsNumberText(uTexts[i]) ? ParseNumber(uTexts[i]) : 1000;
        r.uRed[i] = !(u >= -100 && u <= 100);
    }
    if (upOk && periodOk) {
        r.timeMs.resize(n);
        r.volts.resize(n);
        r.points.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const bool tOk = IsSmallIntegerText(tTexts[i]);
            const int t = tOk ? std::stoi(tTexts[i]) : -1;
            // A point before its predecessor would add nothing: the waveform is invalid.
            if (tOk && t >= 0 && t <= 100 && (i == 0 || r.points[i - 1].t <= t)) {
                r.timeMs[i] = formatFixed(t / 100.0 * period, 2);
                r.points[i].t = t;
            } else {
                // The point keeps its default t of 0, so the next row is compared with 0 and can
                // still show its time.
                r.timeMs[i] = "?";
                valid = false;
            }
            const double u = IsNumberText(uTexts[i]) ? ParseNumber(uTexts[i]) : 1000;
            if (u >= -100 && u <= 100) {
                r.volts[i] = formatFixed(u / 100 * up, 2);
                r.points[i].u = u / 100;
            } else {
                r.volts[i] = "?";
                valid = false;
            }
        }
        // valid already implies at least two points, so front and back are not reached on an empty
        // vector.
        valid = valid && r.points.front().t == 0 && r.points.back().t == 100;
    }
    r.valid = valid;
    if (!valid) {
        // The columns computed above stay, so good rows keep their values beside the "?" of the
        // bad ones.
        r.points.clear();
        r.labels = {"Urms = ?", "Urms = ?", "Uarv = ?", "Uarv = ?", "form factor = ?", "DC offset = ?"};
        return r;
    }
    double s0 = 0, s1 = 0, s2 = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const RmsPoint &a = r.points[i - 1], &b = r.points[i];
        s0 += SegmentIntegral(a.t, b.t, a.u, b.u);
        s1 += SegmentAbsIntegral(a.t, b.t, a.u, b.u);
        s2 += SegmentSquareIntegral(a.t, b.t, a.u, b.u);
    }
    // t runs over 0 .. 100, so dividing by 100 turns the integrals into means over the period. The
    // triangle preset has s2 = 33.33 and s1 = 50, hence an RMS of 0.577 and a form factor of
    // 1.155.
    const double rms = std::sqrt(s2 / 100), arv = s1 / 100, mean = s0 / 100;
    // A waveform that is 0 throughout would divide by 0; its form factor is given as 0.
    const double ff = arv > kTiny ? rms / arv : 0;
    r.labels = {"Urms = " + localFixed(100 * rms, 2) + " %", "Urms = " + localFixed(up * rms, 3) + " V",
                "Uarv = " + localFixed(100 * arv, 2) + " %", "Uarv = " + localFixed(up * arv, 3) + " V",
                "form factor = " + localFixed(ff, 3),     "DC-Offset = " + localFixed(100 * mean, 2) + " %"};
    return r;
}

std::optional<RmsPresetPoints> RmsPresetTexts(RmsPreset preset, const std::string& parameter) {
    RmsPresetPoints p;
    const auto add = [&p](const std::string& t, const std::string& u) {
        p.t.push_back(t);
        p.u.push_back(u);
    };
    const int value = IsSmallIntegerText(parameter) ? std::stoi(parameter) : -1;
    switch (preset) {
    case RmsPreset::Square:
        for (auto [t, u] : {std::pair{"0", "100"}, {"50", "100"}, {"50", "-100"}, {"100", "-100"}}) add(t, u);
        return p;
    case RmsPreset::Triangle:
        for (auto [t, u] : {std::pair{"0", "0"}, {"25", "100"}, {"75", "-100"}, {"100", "0"}}) add(t, u);
        return p;
    case RmsPreset::SawtoothOffset:
        for (auto [t, u] : {std::pair{"0", "0"}, {"100", "100"}, {"100", "0"}}) add(t, u);
        return p;
    case RmsPreset::SawtoothSymmetric:
        for (auto [t, u] : {std::pair{"0", "-100"}, {"100", "100"}, {"100", "-100"}}) add(t, u);
        return p;
    case RmsPreset::Pwm: {
        // Without a duty cycle 1 .. 99 the middle two t stay empty: the results show "?".
        const std::string d = value > 0 && value < 100 ? std::to_string(value) : "";
        for (auto [t, u] : {std::pair{std::string("0"), "100"}, {d, "100"}, {d, "0"}, {std::string("100"), "0"}})
            add(t, u);
        return p;
    }
    case RmsPreset::Sine:
    case RmsPreset::HalfSine: break;
    }
    const int c = value;
    if (c <= 1 || c > 100) return std::nullopt;
    const bool half = preset == RmsPreset::HalfSine;
    // Phase cut: each half-wave conducts for its last c % of half a period.
    const int start1 = c == 100 ? 0 : 50 - c / 2, start2 = start1 + 50;
    for (int t = 0; t <= (half ? 50 : 100); ++t) {
        // With c = 50 the half-waves switch on at 25 and 75, so 25 .. 49 and 75 .. 100 conduct.
        const bool conducts = c == 100 || (half ? t >= start1 : (t >= start1 && t < 50) || t >= start2);
        add(std::to_string(t), conducts ? sineText(t) : "0");
    }
    // One row was added per per cent, so a row's index equals its t: for c = 50, row 24 becomes
    // (25, 0) just before (25, 100).
    if (c < 100) {
        // The zero points just before the switch-on instants move onto them: vertical
        // edges. Row 1 keeps t = 0, else the waveform would not start the period.
        if (start1 > 1) p.t[std::size_t(start1 - 1)] = std::to_string(start1);
        if (!half) p.t[std::size_t(start2 - 1)] = std::to_string(start2);
    }
    // One segment from t = 50 to 100 covers the idle half and ends the period at 100, as CalcRms
    // demands.
    if (half) add("100", "0");
    return p;
}

std::string RmsFrequencyText(const std::string& periodText) {
    const double period = typedOrNegative(periodText);
    // This check also keeps 0 out of the division below. The period is in ms, hence 1000 / 40 = 25
    // Hz.
    if (!kRmsPeriodRule.contains(period)) return "?";
    return "f= " + LocalizeDecimalMark(FormatSiPrefix(3, 2, 1000 / period), 0) + "Hz";
}

}  // namespace calc
