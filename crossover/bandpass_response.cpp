/*
 * Computes the band-pass network's transfer function over the frequency grid and reads an estimate
 * of both flanks' quality from it. SimulateBandPass walks the range that beginSectionRun returns,
 * gets H for a point from bandPassTransfer and converts it to level and phase. The estimate picks
 * its points from these values before a measured response or box simulation is added, so it
 * describes the network alone. Level and phase then go into the caller's response, whose element 0
 * carries the order code.
 */
#include "crossover/bandpass_response.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"

namespace crossover {

namespace {

TComplex add(TComplex a, TComplex b) { return ComplexAdd(a, b); }
TComplex mul(TComplex a, TComplex b) { return ComplexMul(a, b); }
TComplex div(TComplex a, TComplex b) { return ComplexDiv(a, b); }

// Resistance plus j times omega L, with mH turned into henry: 1 mH at 1000 Hz is 6283 * 0.001 =
// 6.28 ohm.
TComplex coil(double r, double mH, double w) { return {r, w * mH / 1000}; }
// Divides by the capacitance, so the order test must have found the part present. 10 µF at 1000 Hz
// is -15.9 ohm.
TComplex capacitor(double uF, double w) { return {0, -1e6 / (w * uF)}; }

/// The side of the estimate: the point nearest to its target phase.
struct Side {
    // Starts at the target angle itself, so a phase of the wrong sign can't win: with a target of
    // 90, -5 degrees is 95 away and is refused, while 170 is 80 away and is taken until something
    // nearer comes.
    double best;
    double f = 0;
    double level = 0;
    bool locked = false;
    void offer(double phase, double target, double freq, double lvl) {
        const double d = std::fabs(phase - target);
        if (d < best) {
            best = d;
            f = freq;
            level = lvl;
        }
    }
};

}  // namespace

std::string bandPassEstimateText(const BandPassEstimate& e, bool english) {
    if (!e.shown) return "-";
    auto q = [](double x) { return LocalizeDecimalMark(formatFixed(x, 2), 0); };
    auto hz = [](double f) { return formatFixed(std::round(f), 0); };
    return "Sim: QHP=" + q(e.qHP) + "(@" + hz(e.fHP) + "Hz), " + (english ? "QLP=" : "QTP=") + q(e.qLP) + "(@" +
           hz(e.fLP) + "Hz)";
}

// In each circuit `den` is the source voltage per unit of load current, so H is zload / den. The
// coil resistances are part of the branch impedances.
TComplex bandPassTransfer(const BandPassDesign& d, int order, double w, TComplex zpre, TComplex zload) {
    const BandPassParts& p = d.parts;
    const TComplex l1 = coil(d.L1R, p.L1, w);
    const TComplex c1 = capacitor(p.C1, w);
    TComplex den;
    switch (order) {
    case 2:
        den = add(add(add(l1, c1), zpre), zload);
        break;
    case 41:
    case 6: {
        const TComplex za = add(l1, c1);
        const TComplex zb = ComplexParallel(coil(d.L2R, p.L2, w), capacitor(p.C2, w));
        // The fourth order's third arm is the options' series element alone.
        const TComplex zc = order == 6 ? add(add(coil(d.L3R, p.L3, w), capacitor(p.C3, w)), zpre) : zpre;
        // A T network of za, shunt zb and zc before the load: za + zc + zload + za * (zc + zload)
        // / zb.
        den = add(add(add(za, zc), zload), add(div(mul(za, zc), zb), div(mul(za, zload), zb)));
        break;
    }
    case 42:
    case 43: {
        const TComplex l2 = coil(d.L2R, p.L2, w);
        const TComplex c2 = capacitor(p.C2, w);
        // Both circuits are one ladder: a in series, b across, c in series, dd across, then the
        // options and the load. They differ only in which part takes which place.
        const TComplex a = order == 42 ? l1 : c1;
        const TComplex b = order == 42 ? c2 : l2;
        const TComplex c = order == 42 ? c1 : l1;
        const TComplex dd = order == 42 ? l2 : c2;
        const TComplex zt = add(zpre, zload);
        const TComplex ac_b = div(mul(a, c), b);
        const TComplex inner = add(add(div(mul(a, dd), b), ac_b), add(a, c));
        den = add(add(add(a, c), zt), add(mul(div(zt, dd), inner), ac_b));
        break;
    }
    default:
        return {0, 0};
    }
    return div(zload, den);
}

BandPassEstimate SimulateBandPass(const BandPassDesign& d, int order, const SectionOptions& checked,
                                  const SectionCurves& curves, SectionResponse& out) {
    constexpr int branch = CrossoverBranch::BandPass;
    const auto [plainNetwork, networks, range] = beginSectionRun(branch, checked, curves, d.Z, d.Le, out);

    const bool valid = order == 2 || order == 6 || (order >= 41 && order <= 43);
    // Half of a flank's final phase shift, 45 degrees for each order of the flank: 45, 90 or 135.
    const double target = order == 2 ? 45 : (order == 6 ? 135 : 90);
    Side high{target};
    Side low{target};
    if (valid) {
        const bool cascade = checked.speakerResponse && curves.response.imported;
        for (int i = range.start; i <= range.end; ++i) {
            const double f = IndexToFrequency(i);
            const double w = 2 * std::numbers::pi * f;
            const TComplex h = bandPassTransfer(d, order, w, networks.seriesAt(i), networks.loadAt(i, w));
            double level = ComplexToDb(h);
            double phase = ComplexPhaseDeg(h);
            if (order != 6) {
                low.offer(phase, -target, f, level);
                high.offer(phase, target, f, level);
            } else {
                // The sixth order's phase passes ±135° more than once: the
                // high-pass point first, then the low-pass point behind it.
                if (!low.locked) {
                    high.offer(phase, target, f, level);
                    if (high.best <= 2) high.locked = true;
                }
                // The low side is searched only once the high side came within 2 degrees. If that
                // doesn't happen, low.f stays 0 and the estimate is not shown.
                if (high.locked && !low.locked) {
                    low.offer(phase, -target, f, level);
                    if (low.best <= 2) low.locked = true;
                }
            }
            if (cascade) {
                if (curves.response.hasPhase) {
                    TLevelPhase lp;
                    CascadeDbPhase(lp, level, curves.response.level[std::size_t(i)], phase,
                                   curves.response.phase[std::size_t(i)]);
                    level = lp.level;
                    phase = lp.phase;
                } else {
                    // Without a measured phase the levels in dB are added and the phase remains
                    // that of the network.
                    level += curves.response.level[std::size_t(i)];
                }
            }
            out.Level[std::size_t(i)] = level;
            out.Phase[std::size_t(i)] = phase;
        }
    }
    out.Level[0] = order;
    out.Phase[0] = 1.0;

    BandPassEstimate e;
    // A side that found no point still has frequency 0 and fails here.
    if (order > 0 && low.f > 1e-11 && low.f < 19999 && high.f > 10 && high.f < 19999 && plainNetwork &&
        high.level > -40 && high.level < 10 && low.level > -40 && low.level < 10) {
        e.shown = true;
        e.fHP = high.f;
        // Level to linear gain: -3 dB gives 0.71. A second-order flank has a gain equal to its
        // quality where its phase is 90 degrees.
        e.qHP = std::pow(10.0, high.level / 20);
        e.fLP = low.f;
        e.qLP = std::pow(10.0, low.level / 20);
    }
    return e;
}

}  // namespace crossover
