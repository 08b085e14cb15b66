#pragma once
// `SimulateHighPass`: the transfer function of the high-pass ladder (series
// C1, shunt L1, series C2, shunt L2) into its load with the option
// networks, at every grid point from 2 Hz to 100 kHz (narrowed to the
// measured curves used), with a measured response or a box simulation
// cascaded onto it, and the resonance estimate of the plain network.

#include "crossover/highpass_design.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"

namespace crossover {

/// Simulates `order` of `design` into `out` (points outside the range keep
/// their older values; with an order outside 1..4 none is computed) and
/// returns the estimate. Element 0 of the level holds the order afterwards,
/// of the phase 1.0. The branch's working simulated range in
/// `CrossoverExchange` is set as well.
ResonanceEstimate SimulateHighPass(const HighPassDesign& design, int order, const SectionOptions& checked,
                                   const SectionCurves& curves, SectionResponse& out);

}  // namespace crossover
