#pragma once
// The numbers of the op-amp gain stage: which three of U1, U2, R1, R2 and
// the gain a definition variant gives, the non-inverting and the inverting
// stage solved for the other two, and the bandwidth from the gain-bandwidth
// product.

#include <optional>

namespace opamp {

/// Any position outside 1..7 is variant 8.
int variantOf(int position);

/// The quantities a variant gives.
struct GivenSet {
    bool u1, u2, r1, r2, gain;
};
GivenSet givenOf(int variant);

/// Internal units: volts, ohms, the gain as a factor; -1 where not given.
struct Stage {
    double u1 = -1, u2 = -1, r1 = -1, r2 = -1, v = -1;
};
struct Solution {
    Stage s;              ///< every quantity
    double db = 0;        ///< 20 log10 V
    double ratio = 0;     ///< R2/R1
};
/// The stage of `variant` from its given values; nullopt when a given value
/// is not above 1e-11 or the stage cannot be built: a non-inverting stage
/// needs U2 > U1 (variants 1, 2), V >= 1 (5, 6: V = 1 is the follower with
/// R2 = 0) and V > 1 (7, 8: R1 = R2 / (V - 1)).
std::optional<Solution> solve(int variant, bool inverting, const Stage& given);

/// A gain typed in dB: V = 10^(dB / 20) within ±200 dB, else -1.
double gainFactorOfDb(double db);

/// The bandwidth group.
struct BandwidthInput {
    double gbwHz = -1;        ///< gain-bandwidth product
    double openLoopDb = -1;
    bool gainComputed = false;   ///< from the cut-off (else the cut-off from the gain)
    double cutoffHz = -1;
    double gainDb = -1;
};
struct Bandwidth {
    std::optional<double> gainDb;     ///< the gain, given or computed
    std::optional<double> cutoffKhz;  ///< the cut-off, given or computed
};
Bandwidth CalcOpampBandwidth(const BandwidthInput& in);

/// How the stage's phase (0° or 180°) joins the chain's phase: taken off a
/// positive total, added to any other, so that a total within ±180° stays there.
double stagePhase(double totalPhase, double stepPhase);

}  // namespace opamp
