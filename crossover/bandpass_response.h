#pragma once
// `SimulateBandPass`: the transfer function of the band-pass network of an
// order code (the series circuit, the three fourth-order circuits or the
// sixth-order network) into its load with the option networks, at every
// grid point from 2 Hz to 100 kHz (narrowed to the measured curves used),
// with a measured response or a box simulation cascaded onto it, and the
// estimate of both sides' quality from the simulated phase.

#include <string>

#include "core/complex_math.h"
#include "crossover/bandpass_design.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"

namespace crossover {

/// The quality estimate of both sides, `Label24`.
struct BandPassEstimate {
    bool shown = false;
    double fHP = 0, qHP = 0;   ///< high-pass side: frequency (Hz) and linear gain there
    double fLP = 0, qLP = 0;   ///< low-pass side
};
/// "Sim: QHP=0.71(@854Hz), QLP=..." (German "QTP", decimal comma), or "-".
std::string bandPassEstimateText(const BandPassEstimate& e, bool english);

/// The network's transfer H at grid index i (ω = 2πf) for `order`, between
/// the series element `zpre` of the options and the load `zload`.
TComplex bandPassTransfer(const BandPassDesign& d, int order, double omega, TComplex zpre, TComplex zload);

/// Simulates `order` of `design` into `out` (points outside the range keep
/// their older values; an order code 0 computes none). Element 0 of the
/// level holds the order code afterwards, of the phase 1.0. The branch's
/// simulated range in `CrossoverExchange` is set as well.
BandPassEstimate SimulateBandPass(const BandPassDesign& design, int order, const SectionOptions& checked,
                                  const SectionCurves& curves, SectionResponse& out);

}  // namespace crossover
