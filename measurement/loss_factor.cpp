/*
 * Computes the loss factor Ql as a chain of guarded steps, and searches an impedance curve for a
 * minimum. Each step runs when the values it needs are above a small threshold; a skipped step
 * leaves zeros, which usually stop the steps after it. The order of the steps therefore matters.
 */
#include "measurement/loss_factor.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"

namespace measurement {

namespace {
constexpr double kTiny = 1e-11;
}

LossFactorResults calcLossFactorValues(const LossFactorInputs& in) {
    LossFactorResults r;
    r.ratio = in.series > 0.5 ? in.parallel / in.series : 0;

    // Peaks 25 and 60 with fc 52 give 625 + 3600 - 2704 = 1521, so fb is 39 Hz.
    const double rest = in.fl * in.fl + in.fh * in.fh - in.fc * in.fc;
    if (in.Re > kTiny && in.fl >= 10 && in.fl < in.fm && in.fm < in.fh && in.fc >= 20 && rest > kTiny) {
        r.fbValid = true;
        r.fb = std::sqrt(rest);
        r.fsb = in.fl * in.fh / r.fb;
    }
    // Rm x ratio > Re makes rm exceed 1, keeping rm - 1 in the Ql formula positive.
    if (r.fb > kTiny && r.fsb > kTiny && in.Re > kTiny && in.Rm > kTiny && in.Qts > kTiny && in.Qts < in.Qes &&
        in.Qts < in.Qms && r.ratio > kTiny && in.Rm * r.ratio > in.Re) {
        r.boxValid = true;
        r.rm = in.Rm / in.Re * r.ratio;
        r.Qmsb = in.fs / r.fsb * in.Qms;
        r.Qesb = in.fs / r.fsb * in.Qes;
        r.Qtsb = in.fs / r.fsb * in.Qts;
        r.h = r.fb / r.fsb;
    }
    if (in.fl < in.fh && in.fl > 1 && r.h > kTiny) {
        r.aValid = true;
        const double fh2 = in.fh * in.fh, fl2 = in.fl * in.fl, fb2 = r.fb * r.fb;
        r.a = (fh2 - fb2) * (fb2 - fl2) / (fh2 * fl2);
    }
    if (r.a > kTiny && r.Qesb > kTiny && IsNonZero(r.rm - 1) && r.Qmsb > kTiny && r.h > kTiny) {
        r.qlValid = true;
        r.Ql = r.h / r.a * (1 / (r.Qesb * (r.rm - 1)) - 1 / r.Qmsb);
    }
    const double q2a = r.Ql * r.Ql * r.a;
    if (r.Ql > kTiny && r.a > kTiny && r.h > kTiny && q2a - 1 > kTiny) {
        r.checkValid = true;
        r.expected = std::sqrt(q2a * r.h * r.h / (q2a - 1));
        r.tolerance = std::fabs((r.expected - 1) * 100);
    }
    return r;
}

MinimumSearch searchFreezingMinimum(const GridArray& z, int from, int to, double start, int stopCount) {
    MinimumSearch s;
    s.value = start;
    int failures = 0;
    for (int i = std::max(from, 0); i <= std::min(to, kGridPoints - 1); ++i) {
        // Equal values move the index on, so the last of several equal minima wins.
        if (z[std::size_t(i)] <= s.value && failures <= stopCount - 1) {
            s.value = z[std::size_t(i)];
            s.index = i;
            s.found = true;
        } else {
            ++failures;
        }
    }
    return s;
}

}  // namespace measurement
