/*
 * Pure functions that keep no state, so calls may come in any order. Many answer unusable input
 * with a fixed fallback instead of an error; a caller that must tell a fallback from a result has
 * to check its input first. Rounding takes two steps: a floating-point rounding picks the whole
 * number, then one shared template bounds it to the target type. The E24 functions split a value
 * into mantissa and decade, compare the mantissa with one table of tenths and, for a neighbour,
 * rebuild the value from integers.
 */
#include "core/arithmetic.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

/// The E24 series (IEC 60063) as tenths: 1.0 .. 9.1.
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

template <typename T>
T boundedToInteger(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = double(std::numeric_limits<T>::min());
    constexpr double hi = double(std::numeric_limits<T>::max());
    if (v <= lo) return std::numeric_limits<T>::min();
    // For 64 bits, hi rounds up to 2^63, which the type cannot hold, so >= must catch equality
    // before the cast.
    if (v >= hi) return std::numeric_limits<T>::max();
    return T(v);
}

/// x = m x 10^e with m in [1, 10); x > 0 and finite.
void splitDecade(double x, double& m, int& e) {
    e = int(std::floor(std::log10(x)));
    // log10 may round across a power of ten, so the mantissa is checked and moved by one decade if
    // needed.
    m = double(x / std::pow(10.0L, e));
    if (m >= 10) {
        m /= 10;
        ++e;
    } else if (m < 1) {
        m *= 10;
        --e;
    }
}

/// tenths x 10^(e - 1), computed so that the result is the double nearest the decimal value.
double e24Value(int tenths, int e) {
    const int p = e - 1;
    // Divides by a positive power, which is exact where 10^-n is not: tenths 47 with e = -2 gives
    // 47 / 1000 = 0.047.
    const long double v = p >= 0 ? tenths * std::pow(10.0L, p) : tenths / std::pow(10.0L, -p);
    return double(v);
}

}  // namespace

bool IsZero(double x) { return std::fabs(x) < kZeroTolerance; }
bool IsNonZero(double x) { return std::fabs(x) > kZeroTolerance; }

std::int64_t roundHalfEven(double x) {
    return boundedToInteger<std::int64_t>(std::nearbyint(x));  // the default rounding mode: halves to even
}

std::int64_t truncToInt(double x) { return boundedToInteger<std::int64_t>(std::trunc(x)); }

int RoundToInt(int mode, double x) {
    double r;
    switch (mode) {
    case 0: {
        const double t = std::trunc(x);
        // Keeps computing noise from costing a whole step: -2.000000000001 gives -2, not -3.
        r = (x < 0 && t - x <= kZeroTolerance) ? t : std::floor(x);
        break;
    }
    case 1: {
        const double t = std::trunc(x);
        r = (x >= 0 && x - t <= kZeroTolerance) ? t : std::ceil(x);
        break;
    }
    case 2:
        r = std::round(x);
        break;
    default:
        r = std::nearbyint(x);
        break;
    }
    return boundedToInteger<int>(r);
}

double PowerOf(double base, double exponent) { return std::exp(std::log(base) * exponent); }

double TenToPower(int n) {
    if (n == 0 || n < -16 || n > 16) return 1.0;
    return n > 0 ? double(std::pow(10.0L, n)) : double(1.0L / std::pow(10.0L, -n));
}

double TenToMinus(int n) {
    if (n < 1 || n > 16) return 1.0;
    return double(1.0L / std::pow(10.0L, n));
}

int DecimalExponent(long double x) {
    // Defined for positive x; the magnitude keeps the loops finite for any other.
    if (!std::isfinite(x) || IsZero(double(x))) return 0;
    x = std::fabs(x);
    int e = 0;
    if (x < 0.99999999999L) {
        while (x < 0.99999999999L) {
            x *= 10;
            --e;
        }
        return e;
    }
    // The loop counts one division too many, hence the start at -1: 250 takes three divisions and
    // gives 2.
    e = -1;
    while (x >= 1) {
        x /= 10;
        ++e;
    }
    return e;
}

double Log10Safe(double x) { return x <= kZeroTolerance ? -1e11 : std::log10(x); }

int MaxInt(int a, int b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }
// A NaN in either argument makes the comparison false, so a is returned.
double MaxFloat(double a, double b) { return b > a ? b : a; }
double MinFloat(double a, double b) { return b < a ? b : a; }
int ClampInt(int value, int lo, int hi) { return value < lo ? lo : std::min(value, hi); }

// Takes the value last, unlike ClampInt, and tests hi first: with crossed bounds lo 5, hi 3 and
// value 4 it gives 3, ClampInt 5.
int ClampIntRange(int lo, int hi, int value) {
    if (value > hi) return hi;
    if (value < lo) return lo;
    return value;
}

long double ClampFloat(long double lo, long double hi, long double value) {
    if (value > hi) return hi;
    if (value < lo) return lo;
    return value;
}

double LinearInterpolate(double x0, double y0, double x1, double y1, double x) {
    if (IsZero(x1 - x0)) return 0;
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

double InterpolateLogarithmic(double x0, double y0, double x1, double y1, double x) {
    if (x0 < 0 || x1 < 0 || x < 0 || y0 <= 0 || y1 <= 0 || std::fabs(x1 - x0) <= kZeroTolerance) return -1;
    return y0 * std::pow(2.718281828, std::log(y1 / y0) * (x - x0) / (x1 - x0));
}

double NominalImpedance(double re) {
    if (re <= kZeroTolerance) return 0;
    static constexpr struct {
        double below;
        double nominal;
    } kSteps[] = {{0.5, 0.5}, {1, 1}, {2, 2}, {2.7, 3}, {4, 4}, {5.1, 6},
                  {8, 8},     {11, 12}, {15, 16}, {32, 32}};
    // The first match wins, so the limits must stay ascending; 5.6 passes 5.1 and gives 8.
    for (const auto& s : kSteps) {
        if (re < s.below) return s.nominal;
    }
    return 1.3 * re;
}

double PortTuningFrequency(double d, double n, double l, double vb, double k) {
    if (d <= kZeroTolerance || l <= kZeroTolerance || vb <= kZeroTolerance || n <= 0) return 0;
    constexpr double c = 343.4;
    const double denominator = 16 * std::numbers::pi * vb * (l + k * d);
    // A negative k can outweigh l and would put a negative number under the root.
    if (denominator <= 0) return 0;
    // The 10 joins the units: c² in cm²/s² brings 10^4, litres in cm³ bring 1000.
    return std::sqrt(10 * c * c * d * d * n / denominator);
}

double driverSensitivity(double fs, double vas, double qes) {
    if (fs <= kZeroTolerance || vas <= kZeroTolerance || qes <= kZeroTolerance) return 0;
    return 112 + 10 * std::log10(std::numbers::pi * std::numbers::pi * fs * fs * fs * (vas * 0.001) / (qes * 10088402));
}

bool IsE24Value(double x) {
    if (!(x > 0) || !std::isfinite(x)) return false;
    double m;
    int e;
    splitDecade(x, m, e);
    for (const int t : kE24) {
        if (std::fabs(m - t / 10.0) <= 0.01) return true;
    }
    return std::fabs(m - 10.0) <= 0.01;  // a mantissa just below 10 is 1.0 of the next decade
}

double NextE24Up(double x) {
    if (!(x > 0) || !std::isfinite(x)) return 1.0;
    double m;
    int e;
    splitDecade(x, m, e);
    // The value after the largest series value not above m (with the tolerance).
    std::size_t j = 0;
    while (j + 1 < kE24.size() && kE24[j + 1] / 10.0 <= m + kZeroTolerance) ++j;
    // Past 9.1 the next value is 100 tenths, so 9.5 gives 10.
    return j + 1 < kE24.size() ? e24Value(kE24[j + 1], e) : e24Value(100, e);
}

double NextE24Down(double x) {
    if (!(x > 0) || !std::isfinite(x)) return x;
    double m;
    int e;
    splitDecade(x, m, e);
    for (std::size_t j = kE24.size(); j-- > 0;) {
        // The tolerance keeps a mantissa a hair above a series value from returning that same
        // value.
        if (kE24[j] / 10.0 < m - kZeroTolerance) return e24Value(kE24[j], e);
    }
    return e24Value(91, e - 1);
}
