/*
 * Pins down numeric helpers: zero tolerance, rounding, decimal exponents, clamping, interpolation,
 * and the loudspeaker and resistor values. Many tests feed a table of rows to a function and
 * compare with fixed results, while the port and sensitivity tests recompute the physics on their
 * own in SI units. No state is shared, so the tests can run in any order. Much of the weight lies
 * on edge inputs, where a fixed value is returned instead of a division by zero or an overflow.
 */
#include "core/arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

TEST(Arithmetic, ZeroToleranceIsStrictOnBothSides) {
    EXPECT_TRUE(IsZero(0));
    EXPECT_TRUE(IsZero(-9.9e-12));
    // A value exactly at 1e-11 is neither zero nor non-zero, so !IsZero(x) cannot be swapped for
    // IsNonZero(x).
    EXPECT_FALSE(IsZero(1e-11));
    EXPECT_FALSE(IsNonZero(1e-11));
    EXPECT_TRUE(IsNonZero(-1.1e-11));
}

TEST(Arithmetic, RoundingRules) {
    struct Case {
        double x;
        std::int64_t halfEven;
        std::int64_t trunc;
    };
    const Case cases[] = {{0.5, 0, 0}, {1.5, 2, 1}, {2.5, 2, 2}, {-2.5, -2, -2}, {-3.5, -4, -3}, {2.7, 3, 2}, {-2.7, -3, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.x), c.halfEven) << c.x;
        EXPECT_EQ(truncToInt(c.x), c.trunc) << c.x;
    }
    // A plain cast of NaN or 1e300 to a 64-bit integer is undefined in C++, so both have a fixed
    // result.
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<std::int64_t>::max());

    struct ModeCase {
        int mode;
        double x;
        int expected;
    };
    // Mode 0 rounds down and mode 1 up, both forgiving a tiny overshoot: -3.000000000001 is 1e-12
    // past -3 and stays -3, while -3.1 drops to -4. Mode 2 sends halves away from zero. Results
    // too large for an int saturate.
    const ModeCase modes[] = {
        {0, 2.9999999999, 2},     {0, -3.000000000001, -3}, {0, -3.1, -4},         {0, 3.0, 3},
        {1, 3.000000000001, 3},   {1, 3.1, 4},              {1, -2.999999999999, -2}, {1, 0.0, 0},
        {2, 2.5, 3},              {2, -2.5, -3},            {2, 2.4, 2},           {7, 2.5, 2},
        {1, 1e20, INT_MAX},       {0, -1e20, INT_MIN},
    };
    for (const ModeCase& c : modes) EXPECT_EQ(RoundToInt(c.mode, c.x), c.expected) << c.mode << " " << c.x;
}

TEST(Arithmetic, PowersAndDecimalExponents) {
    EXPECT_NEAR(PowerOf(10, 2.5), std::pow(10.0, 2.5), 1e-9);
    EXPECT_DOUBLE_EQ(TenToPower(3), 1000);
    EXPECT_DOUBLE_EQ(TenToPower(-16), 1e-16);
    EXPECT_DOUBLE_EQ(TenToPower(17), 1);
    EXPECT_DOUBLE_EQ(TenToPower(0), 1);
    EXPECT_DOUBLE_EQ(TenToMinus(3), 0.001);
    EXPECT_DOUBLE_EQ(TenToMinus(0), 1);
    EXPECT_DOUBLE_EQ(TenToMinus(17), 1);

    struct Case {
        long double x;
        int e;
    };
    // The exponent is not rounded up near a power of ten: 0.999999999995 is only 5e-12 below 1 and
    // still gives -1.
    const Case cases[] = {
        {1, 0},      {9.99, 0},   {10, 1},       {123456, 5},      {0.05L, -2},
        {0.5L, -1},  {0.999999999995L, -1},      {0.99999999998L, -1},
        {0, 0},      {5e-12L, 0},                // IsZero
        {-50, 1},                                // the magnitude's exponent, instead of an endless loop
        {std::numeric_limits<long double>::infinity(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DecimalExponent(c.x), c.e) << double(c.x);
    EXPECT_DOUBLE_EQ(Log10Safe(1000), 3);
    EXPECT_DOUBLE_EQ(Log10Safe(1e-11), -1e11);
}

TEST(Arithmetic, MinimaMaximaAndClamps) {
    EXPECT_EQ(MaxInt(3, -4), 3);
    EXPECT_EQ(MinInt(3, -4), -4);
    EXPECT_DOUBLE_EQ(MaxFloat(1.5, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(MinFloat(1.5, 2.5), 1.5);
    EXPECT_FALSE(std::signbit(MaxFloat(0.0, -0.0))) << "a when they are equal";
    EXPECT_EQ(ClampInt(-5, 0, 10), 0);
    EXPECT_EQ(ClampInt(15, 0, 10), 10);
    EXPECT_EQ(ClampInt(5, 10, 0), 10) << "the lower bound is tested first";
    // The bounds come first here and in ClampFloat, but last in ClampInt: this call limits 9 to
    // the range 1 to 8.
    EXPECT_EQ(ClampIntRange(1, 8, 9), 8);
    EXPECT_EQ(ClampIntRange(1, 8, 0), 1);
    EXPECT_EQ(ClampIntRange(1, 8, 4), 4);
    EXPECT_EQ(ClampFloat(0, 1, 1.5L), 1.0L);
    EXPECT_EQ(ClampFloat(0, 1, -0.5L), 0.0L);
}

TEST(Arithmetic, Interpolation) {
    EXPECT_DOUBLE_EQ(LinearInterpolate(1, 10, 3, 20, 2), 15);
    EXPECT_DOUBLE_EQ(LinearInterpolate(1, 10, 3, 20, 5), 30) << "extrapolates";
    EXPECT_DOUBLE_EQ(LinearInterpolate(1, 10, 1, 20, 5), 0);
    // The logarithm of y is interpolated, so halfway between 1 and 100 lies 10, not 50.5. Since a
    // valid result is positive, -1 can mark bad input: a negative x, a y that is not positive, or
    // two equal x values.
    EXPECT_NEAR(InterpolateLogarithmic(0, 1, 2, 100, 1), 10, 1e-6);
    EXPECT_DOUBLE_EQ(InterpolateLogarithmic(-1, 1, 2, 100, 1), -1);
    EXPECT_DOUBLE_EQ(InterpolateLogarithmic(0, 0, 2, 100, 1), -1);
    EXPECT_DOUBLE_EQ(InterpolateLogarithmic(0, 1, 2, -5, 1), -1);
    EXPECT_DOUBLE_EQ(InterpolateLogarithmic(2, 1, 2, 100, 2), -1);
    EXPECT_DOUBLE_EQ(InterpolateLogarithmic(0, 1, 2, 100, -1), -1);
}

TEST(Arithmetic, NominalImpedanceSteps) {
    struct Case {
        double re;
        double z;
    };
    // The limits lie below the step values, so 2.69 gives 3 but 2.7 already gives 4. At 32 the
    // steps end and the result is 1.3 times the input: 32 * 1.3 = 41.6.
    const Case cases[] = {
        {0, 0},    {1e-11, 0},  {0.3, 0.5}, {0.5, 1},  {1.9, 2},  {2.69, 3}, {2.7, 4}, {3.2, 4},
        {5.0, 6},  {5.1, 8},    {6.4, 8},   {8, 12},   {10.9, 12}, {14, 16}, {15, 32}, {31.9, 32},
        {32, 41.6}, {100, 130},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NominalImpedance(c.re), c.z) << c.re;
}

TEST(Arithmetic, PortTuningFrequencyIsTheHelmholtzResonance) {
    // fb = c / (2 pi) * sqrt(S / (V * Leff)) with S = pi D^2 / 4 and Leff = L + k D, in SI units.
    const auto helmholtz = [](double dCm, double n, double lCm, double vbLitres, double k) {
        // The area grows with the number of ports n, but the end correction below uses the
        // diameter of a single port.
        const double s = n * std::numbers::pi * std::pow(dCm / 100, 2) / 4;
        const double leff = (lCm + k * dCm) / 100;
        return 343.4 / (2 * std::numbers::pi) * std::sqrt(s / (vbLitres / 1000 * leff));
    };
    EXPECT_NEAR(PortTuningFrequency(10, 1, 20, 50, 0.732), helmholtz(10, 1, 20, 50, 0.732), 1e-9);
    EXPECT_NEAR(PortTuningFrequency(7, 2, 15.5, 30, 0.732), helmholtz(7, 2, 15.5, 30, 0.732), 1e-9);
    EXPECT_DOUBLE_EQ(PortTuningFrequency(0, 1, 20, 50, 0.732), 0);
    EXPECT_DOUBLE_EQ(PortTuningFrequency(10, 0, 20, 50, 0.732), 0);
    // A length within the zero tolerance gives 0, although the end correction alone would leave a
    // positive effective length.
    EXPECT_DOUBLE_EQ(PortTuningFrequency(10, 1, 1e-12, 50, 0.732), 0);
    EXPECT_DOUBLE_EQ(PortTuningFrequency(10, 1, 20, 0, 0.732), 0);
}

TEST(Arithmetic, SensitivityFromTheReferenceEfficiency) {
    // eta0 = 4 pi^2 fs^3 Vas / (c^3 Qes) with c = 343 m/s; 112 dB + 10 log10(eta0).
    const double eta0 = 4 * std::numbers::pi * std::numbers::pi * std::pow(30.0, 3) * 0.1 / (std::pow(343.0, 3) * 0.35);
    EXPECT_NEAR(driverSensitivity(30, 100, 0.35), 112 + 10 * std::log10(eta0), 1e-6);
    EXPECT_DOUBLE_EQ(driverSensitivity(30, 100, 0), 0);
}

TEST(Arithmetic, E24StepsAcrossDecades) {
    struct Case {
        double x;
        double up;
        double down;
    };
    // Both directions leave the current value: 1.0 steps to 1.1 or 0.91. An input within rounding
    // error of a step counts as that step, so 1.00000000001 goes down to 0.91, not to 1.0.
    const Case cases[] = {
        {1.0, 1.1, 0.91},     {2.5, 2.7, 2.4},     {2.7, 3.0, 2.4},      {9.1, 10, 8.2},
        {9.5, 10, 9.1},       {10, 11, 9.1},       {100, 110, 91},       {0.33, 0.36, 0.3},
        {4.7e-6, 5.1e-6, 4.3e-6}, {0.91, 1.0, 0.82}, {15000, 16000, 13000}, {1.00000000001, 1.1, 0.91},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NextE24Up(c.x), c.up) << c.x;
        EXPECT_DOUBLE_EQ(NextE24Down(c.x), c.down) << c.x;
    }
    // Outside the defined range: no endless loop, no garbage.
    EXPECT_DOUBLE_EQ(NextE24Up(0), 1.0);
    EXPECT_DOUBLE_EQ(NextE24Up(-3), 1.0);
    EXPECT_DOUBLE_EQ(NextE24Down(0), 0);

    EXPECT_TRUE(IsE24Value(4.7));
    // The match is tolerant: 4700.5 is about 0.01 % off 4700 and passes, 4.8 is 2 % off 4.7 and
    // fails.
    EXPECT_TRUE(IsE24Value(4700.5));
    EXPECT_TRUE(IsE24Value(0.0999999));
    EXPECT_FALSE(IsE24Value(4.8));
    EXPECT_FALSE(IsE24Value(0));
}

}  // namespace
