/*
 * Sizes, rates and simulates a correction network of two series members lying in parallel: R2 with
 * C2, and R1 with L and C1. Peak, minimum and voice coil inductance are read from a measurement
 * slot, and proposeCorrection turns such figures into part values. simulate runs over the
 * frequency grid and puts the network in parallel with the loudspeaker when loadSpeaker has
 * prepared one. The functions keep nothing between calls; all use ohm, mH for L, µH for Le and µF
 * for capacitors.
 */
#include "networks/impedance_correction.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace impcorr {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = kTwoPi / 2;

/// 1 / z; a zero divisor gives the open branch (1e8, 0).
TComplex inverse(TComplex z) { return ComplexDiv({1, 0}, z); }

/// The RC member R2 - j/(ωC2) and the resonant member R1 + j(ωL - 1/(ωC1)) at ω (rad/s).
TComplex rcMember(double r2, double c2, double w) { return {r2, -1e6 / (w * c2)}; }
// With L in mH and C1 in µF, the factors 1/1000 and 1e6 bring both reactances to ohm. They cancel
// at the resonance, which leaves R1 alone.
TComplex resonantMember(double r1, double l, double c1, double w) { return {r1, w * l / 1000 - 1e6 / (w * c1)}; }

}  // namespace

Design proposeCorrection(const DesignInputs& in) {
    Design d;
    // Set before the guard, so the nominal impedance is there even when the rest cannot be
    // computed.
    d.nominalZ = in.re >= 0.5 ? NominalImpedance(in.re) : 0;
    d.computed = in.re > kZero && in.le > 1 && in.p > kZero && in.zmax > in.re && in.l > kZero && in.fr >= 10;
    if (!d.computed) return d;
    d.r2 = 1.5 * in.re;
    // µH over ohm squared gives µF directly: Re 6 and Le 810 give R2 = 9 and C2 = 810 / 81 = 10
    // µF.
    d.c2 = in.le / (d.r2 * d.r2);
    // R1 in parallel with Zmax gives 1.3 Re at fr; at Zmax = 1.3 Re there is no such R1.
    const double g = 1 / (1.3 * in.re) - 1 / in.zmax;
    // Re 6 and Zmax 30 give g = 1/7.8 - 1/30 = 0.0949, so R1 is about 10.5 ohm. Without a solution
    // R1 is 0 while computed stays true, so r1Computable must be checked before R1 is used.
    d.r1Computable = g > kZero;
    d.r1 = d.r1Computable ? 1 / g : 0;
    d.c1 = 1e9 / (4 * kPi * kPi * in.fr * in.fr * in.l);
    const double u = std::sqrt(in.p * in.re);
    d.powerR1 = std::min(10 * in.p / in.fr, in.p);
    // The 5 % share of the power at the divider of R2 and the reactance of C2 at 10 kHz.
    d.powerR2 = 0.05 * in.p * d.r2 / (100 / (kTwoPi * d.c2) + d.r2);
    const double x = 1e6 / (kTwoPi * d.c2);
    d.voltageC2 = u * x / (x + in.re);
    d.capacitorVoltage =
        std::max({std::sqrt(1.3 * in.re * in.p), std::sqrt(d.nominalZ * in.p), d.voltageC2});
    return d;
}

PartRatings rateParts(double p, double re, const Parts& parts) {
    PartRatings r;
    if (p > kZero && re > kZero && parts.r2 > kZero && parts.c2 > kZero) {
        // sqrt(P Re) x 0.05 sqrt(P / Re): the voltage times the current share, without the overflow of P Re.
        r.powerR2 = 0.05 * p * parts.r2 / (100 / (kTwoPi * parts.c2) + parts.r2);
    }
    if (p > kZero && re > kZero && parts.r1 > kZero && parts.c1 > kZero && parts.l > kZero) {
        // 10 mH and 100 µF resonate at about 159 Hz; 50 W then gives 10 * 50 / 159 = 3.1 W. The
        // cap at P takes effect only below 10 Hz.
        r.f0 = 1 / (kTwoPi * std::sqrt(parts.l / 1000 * parts.c1 / 1e6));
        r.powerR1 = std::min(10 * p / r.f0, p);
    }
    return r;
}

std::string powerText(const std::optional<double>& power, const char* part) {
    if (!power) return std::string(part) + " ?";
    return "/ " + localFixed(*power, 1) + " W";
}

std::string powerR1Text(const PartRatings& ratings, double fr) {
    if (!ratings.powerR1) return "R1 ?";
    // The resonance of the chosen parts is shown only when it is at least 1 Hz away from fr. f0
    // may be read here because rateParts sets it together with powerR1.
    const std::string note = std::fabs(ratings.f0 - fr) >= 1 ? "(" + formatFixed(ratings.f0, 0) + "Hz)" : "";
    return "/ " + localFixed(*ratings.powerR1, 1) + " W " + note;
}

std::string capacitorVoltageText(double volts, bool english) {
    if (!(volts > kZero)) return english ? "min. voltage of C1, C2: ?" : "min. Spannung C1, C2: ?";
    if (english) return "min. voltage of C1, C2: " + formatFixed(volts, 1) + " VAC";
    return "min. Spannung C1, C2: " + PointToComma(formatFixed(volts, 1)) + " V(AC)";
}

// An unused member stays in the sum with kOpenCircuit as its resistance, so its L and C still
// enter the calculation and must not be zero.
TComplex membersImpedance(Members members, const Parts& parts, double f) {
    const double w = kTwoPi * f;
    const double r1 = members == Members::RcOnly ? kOpenCircuit : parts.r1;
    const double r2 = members == Members::ResonantOnly ? kOpenCircuit : parts.r2;
    const TComplex y2 = inverse(rcMember(r2, parts.c2, w));
    const TComplex y1 = inverse(resonantMember(r1, parts.l, parts.c1, w));
    return inverse(ComplexAdd(y1, y2));
}

// Unlike membersImpedance, a single member is returned exactly, with no open branch in parallel.
TComplex exportedImpedance(Members members, const Parts& parts, double f) {
    const double w = kTwoPi * f;
    const TComplex za = rcMember(parts.r2, parts.c2, w);
    const TComplex zb = resonantMember(parts.r1, parts.l, parts.c1, w);
    switch (members) {
    case Members::RcOnly: return za;
    case Members::ResonantOnly: return zb;
    case Members::Both: break;
    }
    return inverse(ComplexAdd(inverse(za), inverse(zb)));
}

void simulate(Members members, const Parts& parts, double re, double fr, const SpeakerImpedance* speaker,
              Curves& out) {
    // Cleared first, so that an early return cannot leave an older result marked as valid.
    out.valid = false;
    if (!(parts.c1 > kZero && parts.c2 > kZero && re > kZero && parts.r2 > kZero && parts.l > kZero && fr >= 10))
        return;
    int first = FrequencyToIndex(2) - 1;
    int last = FrequencyToIndex(100000);
    if (speaker && speaker->valid) {
        // The loudspeaker's range narrows the simulated one. Entries outside first to last are not
        // written and may hold older values.
        first = std::max(first, speaker->first);
        last = std::min(last, speaker->last);
    }
    out.first = first;
    out.last = last;
    for (int i = first; i <= last; ++i) {
        const std::size_t k = std::size_t(i);
        const TComplex zn = membersImpedance(members, parts, IndexToFrequency(i));
        out.NetworkRe[k] = zn.re;
        out.NetworkIm[k] = zn.im;
        const TComplex total =
            speaker && speaker->valid ? ComplexParallel(zn, {speaker->re[k], speaker->im[k]}) : zn;
        out.TotalMagnitude[k] = std::sqrt(total.re * total.re + total.im * total.im);
        out.TotalPhase[k] = ComplexPhaseDeg(total);
    }
    out.withSpeaker = speaker && speaker->valid;
    out.valid = true;
}

SpeakerPeak findPeak(const TMeasurementSlot& slot) {
    SpeakerPeak r;
    const int from = std::max(FrequencyToIndex(10), slot.FirstIndex);
    const int to = std::min(FrequencyToIndex(1000), slot.LastIndex);
    double p = 0;
    int ip = 0;
    int n = 0;
    for (int i = from; i <= to; ++i) {
        const double v = slot.Values[std::size_t(i)];
        // Once 201 values in a row lay below the peak, it stays.
        if (v < p || n > 200) {
            ++n;
        } else {
            p = v;
            ip = i;
            n = 0;
        }
    }
    // A curve still rising at the end of the range, or falling for too few points, reports no
    // resonance.
    if (ip >= 1 && n > 200) {
        r.fr = IndexToFrequency(ip);
        r.zmax = p;
    }
    double m = p;
    const int end = std::max(slot.FirstIndex + 1, ip);
    // The minimum is sought from the start of the slot up to the peak, skipping values that are
    // not positive.
    for (int j = slot.FirstIndex + 1; j <= end && j <= kGridLastIndex; ++j) {
        const double v = slot.Values[std::size_t(j)];
        if (v <= m && v > kZero) m = v;
    }
    r.minimum = m;
    return r;
}

LeEstimate estimateLe(const TMeasurementSlot& slot, double re, double leKhz) {
    LeEstimate r;
    if (!(leKhz >= 0.5)) return r;
    const int i = FrequencyToIndex(leKhz * 1000);
    if (i < slot.FirstIndex || i > slot.LastIndex) {
        r.kind = LeEstimate::Empty;
        return r;
    }
    const double z = slot.Values[std::size_t(i)];
    r.kind = LeEstimate::Value;
    // Solves Z² = Re² + (ωLe)²: Re 6 and Z 10 at 1 kHz leave 8 ohm, about 1273 µH. Where Z does
    // not exceed Re the result is 1, which proposeCorrection refuses as Le.
    r.le = re > kZero && z > re ? std::sqrt(z * z - re * re) * 1e6 / (6283.185307179586 * leKhz) : 1;
    return r;
}

SpeakerImpedance loadSpeaker(const TMeasurementSlot& slot) {
    SpeakerImpedance s;
    s.first = std::max(0, slot.FirstIndex);
    s.last = std::min(kGridLastIndex, slot.LastIndex);
    const bool phase = slot.HasPhase != False32;
    for (int i = s.first; i <= s.last; ++i) {
        const std::size_t k = std::size_t(i);
        // Without a measured phase the impedance counts as purely resistive.
        const double phi = phase ? slot.Phase[k] * kPi / 180 : 0;
        s.re[k] = slot.Values[k] * std::cos(phi);
        s.im[k] = slot.Values[k] * std::sin(phi);
    }
    s.valid = true;
    return s;
}

// The limits are tested against the value before the step; a value outside them comes back
// unchanged.
double stepPart(double value, platform::UpDownDirection direction, double lower, bool lowerIncluded, double upper) {
    switch (direction) {
    case platform::UpDownDirection::Down:
        return (lowerIncluded ? value >= lower : value > lower) ? NextE24Down(value) : value;
    case platform::UpDownDirection::Up: return value > 1e-4 && value < upper ? NextE24Up(value) : value;
    case platform::UpDownDirection::None: break;
    }
    return 1;
}

std::optional<double> proposeCoil(double qes, double re, double fr) {
    if (!(re > kZero && fr >= 10)) return std::nullopt;
    // The factor as the Windows version has it, not 1000/(2π) = 159.15.
    return qes * 159.2 * re / fr;
}

}  // namespace impcorr
