/*
 * Computes the ladder's complex transfer function at each grid point as the load impedance over a
 * denominator built for the given order, and stores level and phase. On the way it looks for the
 * point whose phase lies nearest to half the ladder's low-frequency lead; the network's own level
 * there, taken before any cascade, gives the estimate. The order must match the parts, because C1
 * and, from the third order, C2 are divisors.
 */
#include "crossover/highpass_response.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/shared_records.h"

namespace crossover {

namespace {

TComplex add(TComplex a, TComplex b) { return ComplexAdd(a, b); }
TComplex mul(TComplex a, TComplex b) { return ComplexMul(a, b); }
TComplex div(TComplex a, TComplex b) { return ComplexDiv(a, b); }

}  // namespace

ResonanceEstimate SimulateHighPass(const HighPassDesign& d, int order, const SectionOptions& checked,
                                   const SectionCurves& curves, SectionResponse& out) {
    constexpr int branch = CrossoverBranch::HighPass;
    const auto [plainNetwork, networks, range] = beginSectionRun(branch, checked, curves, d.Z, d.Le, out);

    double fres = 0;
    double levelAtFres = 0;
    if (order >= 1 && order <= 4) {
        const HighPassParts& p = d.parts;
        // Far below the cut a high pass leads by 90 degrees per order, far above it by none.
        // Halfway is 45 per order, so order 2 looks for 90.
        const double target = 45.0 * order;
        // Starting at the target itself keeps a phase of 0 or less from winning; without a match
        // fres stays 0 and no estimate is shown.
        double best = target;
        const bool cascade = checked.speakerResponse && curves.response.imported;
        for (int i = range.start; i <= range.end; ++i) {
            const double f = IndexToFrequency(i);
            const double w = 2 * std::numbers::pi * f;
            TComplex rs = networks.seriesAt(i);
            // The third order's C2 sits in series with the options' series element.
            if (order == 3) rs.im -= 1e6 / (w * p.C2);
            const TComplex zl = networks.loadAt(i, w);
            // The factor 1e6 converts µF: 10 µF at 1000 Hz gives 1e6 / (6283.2 * 10), about 15.9
            // ohm.
            const TComplex xc1{0, -1e6 / (w * p.C1)};
            TComplex den;
            if (order == 1) {
                den = add(add(xc1, rs), zl);
            } else if (order <= 3) {
                const TComplex zl1{d.L1R, w * p.L1 / 1000};
                const TComplex sum = add(div(mul(xc1, rs), zl1), div(mul(xc1, zl), zl1));
                den = add(add(add(sum, xc1), rs), zl);
            } else {
                const TComplex zl1{d.L1R, w * p.L1 / 1000};
                const TComplex xc2{0, -1e6 / (w * p.C2)};
                const TComplex zl2{d.L2R, w * p.L2 / 1000};
                const TComplex c1c2 = div(mul(xc1, xc2), zl1);
                const TComplex e = add(add(div(mul(xc1, zl2), zl1), c1c2), add(xc1, xc2));
                const TComplex g = add(rs, zl);
                den = add(add(mul(e, div(g, zl2)), c1c2), add(add(xc1, xc2), g));
            }
            const TComplex h = div(zl, den);
            double level = ComplexToDb(h);
            double phase = ComplexPhaseDeg(h);
            const double dev = std::fabs(phase - target);
            if (dev < best) {
                best = dev;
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
                    level += curves.response.level[std::size_t(i)];
                }
            }
            out.Level[std::size_t(i)] = level;
            out.Phase[std::size_t(i)] = phase;
        }
    }
    out.Level[0] = order;
    out.Phase[0] = 1.0;

    ResonanceEstimate e;
    if (order > 0 && fres > 10 && fres < 19999 && plainNetwork && levelAtFres > -40 && levelAtFres < 10) {
        e.shown = true;
        e.fres = fres;
        // For a second-order high pass the gain at the 90 degree point equals Q: -3.01 dB gives
        // 0.707.
        e.q = std::pow(10.0, levelAtFres / 20);
    }
    return e;
}

}  // namespace crossover
