/*
 * Computes level and phase of the ladder at each grid point of the run's range and picks the
 * resonance estimate on the way. For each point the option networks give the load, the ladder
 * formula for the order gives the divider, and the estimate is taken before a measured response is
 * added. Points go straight into the caller's SectionResponse, and the estimate is returned for
 * resonanceEstimateText to format.
 */
#include "crossover/lowpass_response.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"

namespace crossover {

std::string resonanceEstimateText(const ResonanceEstimate& e) {
    if (!e.shown) return "-";
    return "Sim: fres= " + formatFixed(e.fres, 0) + " Hz, Q= " + LocalizeDecimalMark(formatFixed(e.q, 2), 0);
}

namespace {

TComplex add(TComplex a, TComplex b) { return ComplexAdd(a, b); }
TComplex mul(TComplex a, TComplex b) { return ComplexMul(a, b); }
TComplex div(TComplex a, TComplex b) { return ComplexDiv(a, b); }

}  // namespace

ResonanceEstimate SimulateLowPass(const LowPassDesign& d, int order, const SectionOptions& checked,
                                  const SectionCurves& curves, SectionResponse& out) {
    constexpr int branch = CrossoverBranch::LowPass;
    const auto [plainNetwork, networks, range] = beginSectionRun(branch, checked, curves, d.Z, d.Le, out);

    double fres = 0;
    double levelAtFres = 1.0;
    if (order >= 1 && order <= 4 && lowPassOrderValid(d, order)) {
        const LowPassParts& p = d.parts;
        // The search looks for the phase nearest to -45 degrees per order, -90 for order 2.
        // Starting best at the same size admits only phases strictly between 0 and twice the
        // target.
        const double target = -45.0 * order;
        double best = 45.0 * order;
        const bool cascade = checked.speakerResponse && curves.response.imported;
        for (int i = range.start; i <= range.end; ++i) {
            const double f = IndexToFrequency(i);
            const double w = 2 * std::numbers::pi * f;
            TComplex ze = networks.seriesAt(i);
            // With L2 and its resistance counted as part of the load branch, order 3 can use the
            // second-order formula below. Order 4 cannot, because C2 sits behind L2.
            if (order == 3) ze = add(ze, {d.RL2, w * p.L2 / 1000});
            const TComplex zb = networks.loadAt(i, w);
            const TComplex xl1{d.RL1, w * p.L1 / 1000};
            const TComplex w1 = add(ze, zb);
            TComplex a;
            if (order == 1) {
                a = add(xl1, w1);
            } else if (order <= 3) {
                const TComplex xc1{0, -1e6 / (w * p.C1)};
                // This is the input voltage for a unit current through the load branch. With 8
                // ohm, 0.900 mH and 7.03 µF at 2000 Hz, both reactances are 11.31 ohm, the 8 and
                // -8 cancel, and j11.31 remains: h is 0.707 at -90 degrees.
                a = add(add(zb, ze), add(xl1, div(mul(xl1, w1), xc1)));
            } else {
                const TComplex xc1{0, -1e6 / (w * p.C1)};
                const TComplex xc2{0, -1e6 / (w * p.C2)};
                const TComplex xl2{d.RL2, w * p.L2 / 1000};
                const TComplex l1l2c1 = div(mul(xl1, xl2), xc1);
                const TComplex inner = add(add(xl1, xl2), add(l1l2c1, div(mul(xl1, xc2), xc1)));
                a = add(add(add(w1, xl1), add(xl2, l1l2c1)), mul(div(w1, xc2), inner));
            }
            const TComplex h = div(zb, a);
            double level = ComplexToDb(h);
            double phase = ComplexPhaseDeg(h);
            // Must stay ahead of the cascade, so that the estimate describes the filter and not
            // the speaker.
            if (std::fabs(phase - target) < best) {
                best = std::fabs(phase - target);
                fres = f;
                levelAtFres = level;
            }
            if (cascade) {
                if (curves.response.hasPhase) {
                    TLevelPhase lp;
                    CascadeDbPhase(lp, level, curves.response.level[std::size_t(i)], phase,
                                   curves.response.phase[std::size_t(i)]);
                    level = lp.level;
                    phase = lp.phase;
                } else {
                    // Without a measured phase only the decibels add up, and the phase stays that
                    // of the filter.
                    level += curves.response.level[std::size_t(i)];
                }
            }
            out.Level[std::size_t(i)] = level;
            out.Phase[std::size_t(i)] = phase;
        }
    }
    // Slot 0 is set on every run, even when no order was simulated.
    out.Level[0] = 1.0;
    out.Phase[0] = 1.0;

    ResonanceEstimate e;
    // If no phase came near the target, fres is still 0 and fails the first limit. A level of
    // -3.01 dB gives Q = 0.707.
    if (order > 0 && fres > 10 && fres < 19999 && plainNetwork && levelAtFres > -40 && levelAtFres < 10) {
        e.shown = true;
        e.fres = fres;
        e.q = std::pow(10.0, levelAtFres / 20);
    }
    return e;
}

}  // namespace crossover
