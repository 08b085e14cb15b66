#pragma once
// The simulated response of a crossover section on the grid: level in dB
// and phase in degrees per grid index, element 0 of both 1.0 once a
// simulation finished, and the grid range of the last run.

#include <string>

#include "core/types.h"

namespace crossover {

struct SectionResponse {
    GridArray Level{};   ///< element 0: 1.0 after a finished run; else dB per grid index
    GridArray Phase{};   ///< element 0 as Level; else degrees
    int start = 0;       ///< grid indices of the last run
    int end = 0;

    bool finished() const { return Level[0] > 0.5; }
    bool inRange(int i) const { return i >= start && i <= end && end > 0; }
};

/// The resonance estimate of the plain network, `Label16`.
struct ResonanceEstimate {
    bool shown = false;
    double fres = 0;   ///< Hz
    double q = 0;
};
/// "Sim: fres= ... Hz, Q= ..." with the language's decimal mark, or "-".
std::string resonanceEstimateText(const ResonanceEstimate& e);

}  // namespace crossover
