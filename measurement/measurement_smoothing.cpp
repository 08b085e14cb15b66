#include "measurement/measurement_smoothing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"

namespace measurement {

int OctaveFraction(int position) {
    switch (position) {
    case 11: return 12;
    case 12: return 24;
    case 13: return 48;
    case 14: return 96;
    default: return position >= 1 && position <= 10 ? position : 1;
    }
}

int smoothingSampleCount(int n) { return int(roundHalfEven(900.0 / (n > 0 ? n : 1))); }

namespace {

/// ln of the frequency below which `FrequencyToIndex` gives at most j: the
/// grid's rounding steps (0.1, 1, 10 and 100 Hz in its four decades).
const std::vector<double>& logUpperBounds() {
    static const std::vector<double> bounds = [] {
        std::vector<double> b(static_cast<std::size_t>(kGridPoints));
        for (int j = 0; j < kGridLastIndex; ++j) {
            const double f = j < 990    ? (j + 10.5) / 10
                             : j < 1890 ? j - 889.5
                             : j < 2790 ? 10 * (j - 1789.5)
                                        : 100 * (j - 2689.5);
            b[std::size_t(j)] = std::log(f);
        }
        b[std::size_t(kGridLastIndex)] = std::numeric_limits<double>::infinity();
        return b;
    }();
    return bounds;
}

}  // namespace

void smoothCurve(const GridArray& raw, int first, int last, int n, GridArray& out) {
    if (first < 0 || last < first || last > kGridLastIndex) return;
    const int a = smoothingSampleCount(n);
    const double b = 0.5 / (n > 0 ? n : 1);
    const double widen = PowerOf(2, b);
    // The samples lie at fl x (fu/fl)^((o-1)/(a-1)), the logarithmic
    // interpolation between fl and fu (with the program's e of 2.718281828),
    // and each stands for the grid point it rounds to, the range's end
    // points beyond it. Rather than rounding each sample, the samples are
    // counted: C(j), those below the upper bound B of grid point j, are the
    // o with o - 1 < (ln B - ln fl) (a-1) / (lnE ln(fu/fl)); the sum of the
    // samples is then a r(hi) + the sum of C(j) (r(j) - r(j+1)) up to the
    // last sample's point hi.
    constexpr double kE = 2.718281828;
    const double step = std::log(kE) * std::log(widen * widen);
    const double perLog = a > 1 ? (a - 1) / step : 0.0;
    const double lastFactor = a > 1 ? std::exp(step) : 1.0;
    const std::vector<double>& bounds = logUpperBounds();
    std::vector<double> value(static_cast<std::size_t>(kGridPoints)), fall(static_cast<std::size_t>(kGridPoints), 0.0);
    for (int j = 0; j < kGridPoints; ++j) value[std::size_t(j)] = raw[std::size_t(std::clamp(j, first, last))];
    for (int j = 0; j < kGridLastIndex; ++j) fall[std::size_t(j)] = value[std::size_t(j)] - value[std::size_t(j) + 1];
    const double count = a;
    for (int i = first; i <= last; ++i) {
        const double fl = IndexToFrequency(i) / widen;
        const std::size_t lo = std::size_t(FrequencyToIndex(fl));
        const std::size_t hi = std::size_t(FrequencyToIndex(fl * lastFactor));
        const double lnFl = std::log(fl);
        double sum = 0;
        for (std::size_t j = lo; j < hi; ++j) {
            // The ceiling of x in 0..a, without a library call.
            const double t = (bounds[j] - lnFl) * perLog;
            const double x = t < 0 ? 0.0 : t > count ? count : t;   // no call in an unoptimised build
            const int whole = int(x);
            sum += (whole < x ? whole + 1 : whole) * fall[j];
        }
        out[std::size_t(i)] = (sum + count * value[hi]) / count;
    }
}

void smoothPhaseCurve(const GridArray& raw, int first, int last, int n, GridArray& out) {
    if (first < 0 || last < first || last > kGridLastIndex) return;
    GridArray unwrapped = raw;
    std::vector<double> turns(std::size_t(kGridPoints), 0.0);
    for (int i = first + 1; i <= last; ++i) {
        const std::size_t k = std::size_t(i);
        const double step = raw[k] - raw[k - 1];
        turns[k] = turns[k - 1] - std::round(step / 360.0);
        unwrapped[k] = raw[k] + 360.0 * turns[k];
    }
    smoothCurve(unwrapped, first, last, n, out);
    if (std::all_of(turns.begin(), turns.end(), [](double t) { return t == 0; })) return;
    for (int i = first; i <= last; ++i) {
        const std::size_t k = std::size_t(i);
        out[k] -= 360.0 * turns[k];
        // Back into -180..180 when the point was there.
        if (std::fabs(raw[k]) <= 180 && std::fabs(out[k]) > 180) out[k] -= 360.0 * std::round(out[k] / 360.0);
    }
}

}  // namespace measurement
