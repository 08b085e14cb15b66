#pragma once
// `SimulateLowPass`: the transfer function of the low-pass ladder (series
// L1, shunt C1, series L2, shunt C2) into its load with the option networks,
// at every grid point from 2 Hz to 100 kHz (narrowed to the measured curves
// used), with a measured response or a box simulation cascaded onto it, and
// the resonance estimate of the plain network.

#include "crossover/lowpass_design.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"

namespace crossover {

/// Simulates `order` of `design` into `out` (points outside the range keep
/// their older values) and returns the estimate. The branch's working
/// simulated range in `CrossoverExchange` is set as well.
ResonanceEstimate SimulateLowPass(const LowPassDesign& design, int order, const SectionOptions& checked,
                                  const SectionCurves& curves, SectionResponse& out);

}  // namespace crossover
