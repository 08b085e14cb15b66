/*
 * Solves an op-amp gain stage from three given quantities and relates gain and cut-off through the
 * gain-bandwidth product. variantOf folds a position into 1 to 8, givenOf turns it into flags, and
 * solve checks the flagged inputs before it fills in the other two. The functions share no state;
 * unusable input comes back as nullopt, an empty value or -1.
 */
#include "rcfilter/opamp_calc.h"

#include <cmath>

#include "core/arithmetic.h"

namespace opamp {

namespace {

constexpr double kZero = 1e-11;
bool positive(double x) { return x > kZero; }

}  // namespace

int variantOf(int position) { return position >= 1 && position <= 7 ? position : 8; }

GivenSet givenOf(int variant) {
    switch (variantOf(variant)) {
    case 1: return {true, true, true, false, false};
    case 2: return {true, true, false, true, false};
    case 3: return {true, false, true, true, false};
    case 4: return {false, true, true, true, false};
    case 5: return {true, false, true, false, true};
    case 6: return {false, true, true, false, true};
    case 7: return {false, true, false, true, true};
    default: return {true, false, false, true, true};
    }
}

std::optional<Solution> solve(int variant, bool inverting, const Stage& g) {
    const GivenSet given = givenOf(variant);
    for (const auto& [isGiven, value] : {std::pair{given.u1, g.u1}, std::pair{given.u2, g.u2},
                                         std::pair{given.r1, g.r1}, std::pair{given.r2, g.r2},
                                         std::pair{given.gain, g.v}})
        if (isGiven && !positive(value)) return std::nullopt;
    Solution r{g};
    Stage& s = r.s;
    // R2 / R1 of a gain: V - 1 without inversion, V with it.
    const auto ratioOf = [inverting](double v) { return inverting ? v : v - 1; };
    switch (variantOf(variant)) {
    case 1:
    case 2:
        if (!inverting && !(s.u2 > s.u1)) return std::nullopt;
        s.v = s.u2 / s.u1;
        // With U1 = 1, U2 = 5 and R1 = 1000, V is 5 and R2 becomes 4000 without inversion, 5000
        // with it.
        if (variant == 1)
            s.r2 = s.r1 * ratioOf(s.v);
        else
            s.r1 = s.r2 / ratioOf(s.v);
        break;
    case 3:
    case 4:
        s.v = inverting ? s.r2 / s.r1 : 1 + s.r2 / s.r1;
        if (variant == 3)
            s.u2 = s.u1 * s.v;
        else
            s.u1 = s.u2 / s.v;
        break;
    case 5:
    case 6:
        if (!inverting && s.v < 1) return std::nullopt;
        s.r2 = s.r1 * ratioOf(s.v);
        if (variant == 5)
            s.u2 = s.u1 * s.v;
        else
            s.u1 = s.u2 / s.v;
        break;
    default:
        if (!inverting && !(s.v > 1)) return std::nullopt;
        s.r1 = s.r2 / ratioOf(s.v);
        if (variant == 7)
            s.u1 = s.u2 / s.v;
        else
            s.u2 = s.u1 * s.v;
        break;
    }
    r.db = std::log(s.v) * 20 / std::log(10.0);
    r.ratio = s.r2 / s.r1;
    return r;
}

double gainFactorOfDb(double db) { return db < -200 || db > 200 ? -1 : PowerOf(10, db / 20); }

Bandwidth CalcOpampBandwidth(const BandwidthInput& in) {
    Bandwidth b;
    if (in.gainComputed) {
        b.cutoffKhz = in.cutoffHz / 1000;
        // A cut-off at or above the product leaves the gain empty. 8 MHz over 30 kHz is a factor
        // of 267, about 48.5 dB.
        if (!(in.cutoffHz >= in.gbwHz) && positive(in.cutoffHz)) b.gainDb = 20 * std::log10(in.gbwHz / in.cutoffHz);
    } else {
        b.gainDb = in.gainDb;
        // 8 MHz at 40 dB, a factor of 100, gives 80 kHz.
        if (in.gbwHz > 10000 && positive(in.gainDb)) b.cutoffKhz = in.gbwHz / (std::pow(10.0, in.gainDb / 20) * 1000);
    }
    return b;
}

double stagePhase(double totalPhase, double stepPhase) {
    // A total of 150 with a step of 180 gives -30; a total of -30 gives 150.
    return totalPhase > 0 ? totalPhase - stepPhase : totalPhase + stepPhase;
}

}  // namespace opamp
