#pragma once
// What the section simulation tests share: a simulated curve against the
// ladder oracle (tests/support/ladder_oracle.h) at points spread over the
// grid, and the oracle's option networks at a grid point, taken from the
// networks and the speaker impedance a test exported.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"
#include "ladder_oracle.h"

namespace sectiontest {

/// Level (dB) and phase (degrees) at the grid point with this index.
using Oracle = std::function<std::pair<double, double>(int index)>;

/// The curve against `oracle` at the grid points nearest to `frequencies`:
/// the level within 1e-7 dB, the phase within 1e-6 degrees (modulo 360).
inline void expectTheLadder(const crossover::SectionResponse& r, std::initializer_list<double> frequencies,
                            const Oracle& oracle, const std::string& what) {
    for (double f : frequencies) {
        const int i = FrequencyToIndex(f);
        const auto [level, phase] = oracle(i);
        EXPECT_NEAR(r.Level[std::size_t(i)], level, 1e-7) << what << " at " << f;
        EXPECT_NEAR(std::remainder(r.Phase[std::size_t(i)] - phase, 360), 0, 1e-6) << what << " at " << f;
    }
}

/// The option networks a case puts into the circuit.
struct Taken {
    bool pad = false, eq = false, impCorr = false, measured = false;
};

/// The oracle's networks at each grid point: the pad of 3 and 12 ohm, the
/// exported equalizer and impedance correction, the imported speaker impedance.
inline std::function<ladder::OptionNetworks(int)> optionNetworks(Taken taken, const TNetworkExport& eq,
                                                                 const TNetworkExport& ic,
                                                                 const crossover::SectionCurves& curves) {
    return [=, &eq, &ic, &curves](int i) {
        const auto k = std::size_t(i);
        ladder::OptionNetworks n;
        if (taken.pad) n.padR1 = 3, n.padR2 = 12;
        if (taken.eq) n.eq = {eq.ImpedanceReal[k], eq.ImpedanceImag[k]};
        if (taken.impCorr) n.impCorr = {ic.ImpedanceReal[k], ic.ImpedanceImag[k]};
        n.measured = taken.measured;
        n.speaker = {curves.impedance.re[k], curves.impedance.im[k]};
        return n;
    };
}

}  // namespace sectiontest
