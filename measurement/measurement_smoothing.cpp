#include "measurement/measurement_smoothing.h"

#include <algorithm>
#include <cmath>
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

void smoothCurve(const GridArray& raw, int first, int last, int n, GridArray& out) {
    if (first < 0 || last < first || last > kGridLastIndex) return;
    const int a = smoothingSampleCount(n);
    const double b = 0.5 / (n > 0 ? n : 1);
    const double widen = PowerOf(2, b);
    // The samples lie at fl x (fu/fl)^((o-1)/(a-1)), the logarithmic
    // interpolation between fl and fu; fu/fl is the same at every grid
    // point, so the factors are computed once.
    constexpr double kE = 2.718281828;
    const double lnE = std::log(kE);
    const double lnRatio = std::log(widen * widen);
    std::vector<double> factor(std::size_t(a) + 1, 1.0);
    for (int o = 1; o <= a; ++o) factor[std::size_t(o)] = a > 1 ? std::exp(lnE * lnRatio * (o - 1) / (a - 1)) : 1.0;
    for (int i = first; i <= last; ++i) {
        const double f = IndexToFrequency(i);
        const double fl = f / widen;
        double sum = 0;
        for (int o = 1; o <= a; ++o) {
            int j = FrequencyToIndex(fl * factor[std::size_t(o)]);
            if (j < first) j = first;
            if (j > last) j = last;
            sum += raw[std::size_t(j)];
        }
        out[std::size_t(i)] = sum / a;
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
