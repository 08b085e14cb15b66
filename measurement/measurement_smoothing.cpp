#include "measurement/measurement_smoothing.h"

#include <algorithm>
#include <bit>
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

/// ln of every grid frequency.
const std::vector<double>& logGridFrequencies() {
    static const std::vector<double> logs = [] {
        std::vector<double> l(static_cast<std::size_t>(kGridPoints));
        for (int i = 0; i < kGridPoints; ++i) l[std::size_t(i)] = std::log(IndexToFrequency(i));
        return l;
    }();
    return logs;
}

/// Sums over ranges of positions 0..size-1, each made of whole tree nodes
/// inside the range: a value outside a range (a NaN, a huge one) takes no
/// part in its sum, as in a sum added up over the range itself.
class RangeSums {
public:
    /// All positions 0.
    explicit RangeSums(std::size_t size) : leaves_(std::bit_ceil(std::max<std::size_t>(size, 1))), node_(2 * leaves_) {}
    void add(std::size_t position, double x) {
        for (std::size_t k = leaves_ + position; k > 0; k /= 2) node_[k] += x;
    }
    /// The sum of positions from..to-1 (0 for an empty range). The nodes are
    /// chosen by selection rather than branches, which the range's bits
    /// would leave to chance.
    double sum(std::size_t from, std::size_t to) const {
        double left = 0, right = 0;
        for (std::size_t l = leaves_ + from, r = leaves_ + to; l < r; l /= 2, r /= 2) {
            const std::size_t takeLeft = l & 1, takeRight = r & 1;
            left += takeLeft ? node_[l] : 0.0;
            right += takeRight ? node_[r - 1] : 0.0;
            l += takeLeft;
            r -= takeRight;
        }
        return left + right;
    }

private:
    std::size_t leaves_;
    std::vector<double> node_;
};

/// Sums of a window from..to-1 of `values` that only moves up (neither end
/// ever falls, from <= to): a queue kept as two stacks, so that each sum too
/// adds values inside the window only.
class SlidingSums {
public:
    explicit SlidingSums(const std::vector<double>& values) : values_(values), suffix_(values.size() + 1, 0.0) {}
    double sum(std::size_t from, std::size_t to) {
        for (; end_ < to; ++end_) back_ += values_[end_];
        if (from > middle_) {
            // The front stack is empty: the back one turns over into suffix sums.
            middle_ = end_;
            suffix_[middle_] = 0;
            for (std::size_t k = middle_; k > from; --k) suffix_[k - 1] = values_[k - 1] + suffix_[k];
            back_ = 0;
        }
        return suffix_[from] + back_;
    }

private:
    const std::vector<double>& values_;
    std::vector<double> suffix_;   ///< from..middle_-1: the sums up to middle_
    std::size_t middle_ = 0, end_ = 0;
    double back_ = 0;              ///< the sum of middle_..end_-1
};

/// The positions of `key` (each in 0..1) by falling key: counted into as
/// many buckets as keys, then each bucket sorted.
std::vector<int> byFallingKey(const std::vector<double>& key) {
    const std::size_t count = key.size();
    if (count == 0) return {};
    auto bucketOf = [&](int p) { return std::min(count - 1, std::size_t((1 - key[std::size_t(p)]) * double(count))); };
    std::vector<int> start(count + 1, 0), order(count);
    for (std::size_t p = 0; p < count; ++p) ++start[bucketOf(int(p)) + 1];
    for (std::size_t b = 0; b < count; ++b) start[b + 1] += start[b];
    std::vector<int> next(start.begin(), start.end() - 1);
    for (std::size_t p = 0; p < count; ++p) order[std::size_t(next[bucketOf(int(p))]++)] = int(p);
    for (std::size_t b = 0; b < count; ++b)
        if (start[b + 1] - start[b] > 1)
            std::sort(order.begin() + start[b], order.begin() + start[b + 1],
                      [&](int p, int q) { return key[std::size_t(p)] > key[std::size_t(q)]; });
    return order;
}

/// Grid points of the windows added up point by point that take as long
/// as one point and one window through the sweep.
constexpr std::size_t kPointsPerSweepStep = 24;

}  // namespace

void smoothCurve(const GridArray& raw, int first, int last, int n, GridArray& out) {
    if (first < 0 || last < first || last > kGridLastIndex) return;
    const int a = smoothingSampleCount(n);
    const double b = 0.5 / (n > 0 ? n : 1);
    const double widen = PowerOf(2, b);
    // The samples lie at fl x (fu/fl)^((o-1)/(a-1)), o = 1..a, the
    // logarithmic interpolation between fl and fu (with the program's e of
    // 2.718281828), and each stands for the grid point it rounds to, the
    // range's end points beyond it. In units of the samples' spacing, with
    // y(j) = perLog ln B(j) for the upper bound B of grid point j and
    // c = perLog ln fl, C(j) = ceil(y(j) - c) samples lie below B(j), and the
    // sum of the samples of the window lo..hi is
    //   a r(hi) + sum over lo <= j < hi of C(j) (r(j) - r(j+1)).
    // Split y = Y + phi and c = K + psi into whole numbers and fractions:
    // C(j) = Y(j) - K + [phi(j) > psi]. The whole numbers give
    //   (Y(lo) - K) r(lo) + sum over lo < j < hi of (Y(j) - Y(j-1)) r(j) + (a - Y(hi-1) + K) r(hi),
    // a range sum; the fractions add the falls r(j) - r(j+1) of the points
    // with phi(j) > psi, summed by visiting the windows by falling psi and
    // adding each fall once its phi lies above. Narrow windows are quicker
    // added up point by point.
    constexpr double kE = 2.718281828;
    const double step = std::log(kE) * std::log(widen * widen);
    const double perLog = a > 1 ? (a - 1) / step : 0.0;
    const double lastFactor = a > 1 ? std::exp(step) : 1.0;
    const double lnWiden = std::log(widen);
    const std::vector<double>& bounds = logUpperBounds();
    const std::vector<double>& logF = logGridFrequencies();

    // The windows of first..last: the grid points lo..hi they cover, K and psi.
    const std::size_t windowCount = std::size_t(last - first + 1);
    std::vector<int> lo(windowCount), hi(windowCount);
    std::vector<double> whole(windowCount), psi(windowCount);
    for (std::size_t w = 0; w < windowCount; ++w) {
        const int i = first + int(w);
        const double fl = IndexToFrequency(i) / widen;
        const double c = (logF[std::size_t(i)] - lnWiden) * perLog;
        lo[w] = FrequencyToIndex(fl);
        hi[w] = FrequencyToIndex(fl * lastFactor);
        whole[w] = std::floor(c);
        psi[w] = c - whole[w];
    }
    // The grid points below the windows' last points, by position j - from:
    // Y and phi.
    const int from = lo.front();
    const std::size_t points = std::size_t(hi.back() - from);
    auto value = [&](int j) { return raw[std::size_t(std::clamp(j, first, last))]; };
    std::vector<double> y(points), phi(points);
    for (std::size_t k = 0; k < points; ++k) {
        const double yk = bounds[std::size_t(from) + k] * perLog;
        y[k] = std::floor(yk);
        phi[k] = yk - y[k];
    }
    // The sums go to `sums` rather than `out`, which may be `raw`.
    std::vector<double> sums(windowCount);
    auto finish = [&] {
        for (std::size_t w = 0; w < windowCount; ++w) out[std::size_t(first) + w] = sums[w] / a;
    };

    // Narrow windows are added up point by point, with the same C(j).
    std::size_t widths = 0;
    for (std::size_t w = 0; w < windowCount; ++w) widths += std::size_t(hi[w] - lo[w]);
    if (widths < kPointsPerSweepStep * (points + windowCount)) {
        std::vector<double> fall(points);
        for (std::size_t k = 0; k < points; ++k) fall[k] = value(from + int(k)) - value(from + int(k) + 1);
        for (std::size_t w = 0; w < windowCount; ++w) {
            double sum = 0;
            for (std::size_t k = std::size_t(lo[w] - from); k < std::size_t(hi[w] - from); ++k)
                sum += (y[k] - whole[w] + (phi[k] > psi[w] ? 1 : 0)) * fall[k];
            sums[w] = sum + a * value(hi[w]);
        }
        finish();
        return;
    }

    // The whole numbers' part, window by window up the grid.
    std::vector<double> weightedLevel(points, 0.0);
    for (std::size_t k = 1; k < points; ++k) weightedLevel[k] = (y[k] - y[k - 1]) * value(from + int(k));
    SlidingSums weighted(weightedLevel);
    for (std::size_t w = 0; w < windowCount; ++w) {
        double& sum = sums[w];
        sum = a * value(hi[w]);
        if (hi[w] > lo[w]) {
            const std::size_t l = std::size_t(lo[w] - from), h = std::size_t(hi[w] - from);
            sum = (y[l] - whole[w]) * value(lo[w]) + weighted.sum(l + 1, h) + (a - y[h - 1] + whole[w]) * value(hi[w]);
        }
    }
    // The fractions' part by falling psi: the falls of the points with phi
    // above (only first..last - 1 have a fall).
    const std::size_t fallTo = std::size_t(std::clamp(std::min(last, hi.back()) - from, 0, int(points)));
    const std::size_t fallFrom = std::min(std::size_t(first - from), fallTo);
    const std::vector<double> fallPhi(phi.begin() + std::ptrdiff_t(fallFrom), phi.begin() + std::ptrdiff_t(fallTo));
    const std::vector<int> byPhi = byFallingKey(fallPhi);
    RangeSums falls(points);
    std::size_t added = 0;
    for (const int w : byFallingKey(psi)) {
        const std::size_t at = std::size_t(w);
        for (; added < byPhi.size() && fallPhi[std::size_t(byPhi[added])] > psi[at]; ++added) {
            const std::size_t k = fallFrom + std::size_t(byPhi[added]);
            const int j = from + int(k);
            falls.add(k, value(j) - value(j + 1));
        }
        if (hi[at] > lo[at]) sums[at] += falls.sum(std::size_t(lo[at] - from), std::size_t(hi[at] - from));
    }
    finish();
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
