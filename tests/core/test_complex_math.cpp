/*
 * Checks complex arithmetic as used for impedances and for sound levels with phase. Results of the
 * basic operations go through one helper that compares both parts, while levels and phases are
 * compared directly. Two fixed values recur: 1e8 stands for the result of a division by zero, and
 * -1000 dB for the level of a vanishing magnitude. The last two tests reuse one output object
 * across calls, which each call overwrites.
 */
#include "core/complex_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

void expectComplex(TComplex z, double re, double im) {
    EXPECT_NEAR(z.re, re, 1e-9);
    EXPECT_NEAR(z.im, im, 1e-9);
}

TEST(ComplexMath, SumProductQuotientAndTheZeroDivisor) {
    expectComplex(ComplexAdd({1, 2}, {3, -5}), 4, -3);
    expectComplex(ComplexMul({1, 2}, {3, -5}), 13, 1);
    expectComplex(ComplexDiv({13, 1}, {3, -5}), 1, 2);
    expectComplex(ComplexDiv({1, 0}, {0, 2}), 0, -0.5);
    expectComplex(ComplexDiv({5, 5}, {0, 0}), 1e8, 0);
    // Both parts lie within the zero tolerance, so the divisor counts as zero and the true
    // quotient, above 1e12, is not returned.
    expectComplex(ComplexDiv({5, 5}, {1e-12, -1e-12}), 1e8, 0);
    expectComplex(ComplexDiv({1, 0}, {1e-11, 0}), 1e11, 0);  // 1e-11 is not zero

    expectComplex(ComplexDivPolar({13, 1}, {3, -5}), 1, 2);
    expectComplex(ComplexDivPolar({-2, 0}, {0, 1}), 0, 2);
    expectComplex(ComplexDivPolar({1, 1}, {0, 0}), 1e8, 0);
}

TEST(ComplexMath, ParallelImpedances) {
    expectComplex(ComplexParallel({8, 0}, {8, 0}), 4, 0);
    // The open branch shifts the result by roughly |z|^2 / 1e8 = 25 / 1e8 = 2.5e-7, too much for
    // expectComplex, hence the wider limit of 1e-6.
    const TComplex withOpen = ComplexParallel({4, 3}, {1e8, 0});  // an open branch changes next to nothing
    EXPECT_NEAR(withOpen.re, 4, 1e-6);
    EXPECT_NEAR(withOpen.im, 3, 1e-6);
    expectComplex(ComplexParallel({1, 1}, {-1, -1}), 1e8, 0);     // zero sum: open
}

TEST(ComplexMath, LevelsAndPhases) {
    EXPECT_NEAR(ComplexToDb({10, 0}), 20, 1e-12);
    EXPECT_NEAR(ComplexToDb({0, -0.1}), -20, 1e-12);
    EXPECT_DOUBLE_EQ(ComplexToDb({0, 0}), -1000);
    EXPECT_DOUBLE_EQ(ComplexToDb({1e-12, -1e-12}), -1000);

    struct Case {
        TComplex z;
        double degrees;
    };
    // Parts within the zero tolerance are dropped before the angle is taken: {1e-12, 1e-12} gives
    // 0, where a bare atan2 would give 45.
    const Case cases[] = {
        {{1, 1}, 45},  {{-1, 0}, 180}, {{-1, -1}, -135}, {{0, 1}, 90},  {{0, -1}, -90},
        {{1e-12, 5}, 90}, {{-1e-12, -5}, -90}, {{0, 0}, 0}, {{1e-12, 1e-12}, 0}, {{3, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ComplexPhaseDeg(c.z), c.degrees, 1e-9) << c.z.re << " " << c.z.im;

    expectComplex(complexFromDbDeg(20, 90), 0, 10);
}

TEST(ComplexMath, CascadeAddsLevelsAndWrapsPhases) {
    TLevelPhase out;
    CascadeDbPhase(out, -3, -3, -45, -45);
    EXPECT_NEAR(out.level, -6, 1e-9);
    EXPECT_NEAR(out.phase, -90, 1e-9);
    // Levels in dB add up, and the phase is brought back into the range of +-180 degrees: 170 + 20
    // = 190 becomes -170.
    CascadeDbPhase(out, 2, 4, 170, 20);
    EXPECT_NEAR(out.level, 6, 1e-9);
    EXPECT_NEAR(out.phase, -170, 1e-9);
    CascadeDbPhase(out, 0, 0, -120, -120);
    EXPECT_NEAR(out.phase, 120, 1e-9);
}

TEST(ComplexMath, TwoSourcesWithDistance) {
    TLevelPhase out;
    // The arguments after the output are two levels in dB, two phases in radians, two distances in
    // mm, the frequency and the speed of sound. Phases are in radians here, but in degrees in
    // CascadeDbPhase.
    AddSourcesWithDistance(0, out, 0, 0, 0, 0, 0, 0, 1000, 343);
    EXPECT_NEAR(out.level, 20 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(out.phase, 0, 1e-12);

    AddSourcesWithDistance(0, out, 0, 0, 0, kPi, 0, 0, 1000, 343);
    EXPECT_DOUBLE_EQ(out.level, -1000) << "cancelling sources";

    // 500 mm at 343 Hz is half a wavelength: the second source arrives inverted.
    AddSourcesWithDistance(0, out, 0, 0, 0, 0, 0, 500, 343, 343);
    EXPECT_DOUBLE_EQ(out.level, -1000);
    AddSourcesWithDistance(0, out, 0, 0, 0, 0, 0, 500, 343, 0.5);  // c below 1 counts as 343
    EXPECT_DOUBLE_EQ(out.level, -1000);

    // Bit 7: levels follow the distance, 1000 mm keeps, 500 mm gains 6.02 dB, 2500 mm loses 7.96 dB.
    AddSourcesWithDistance(0x80, out, -150, 0, 0, 0, 0, 1000, 0.0, 343);
    // At -150 dB the first source adds next to nothing, and at 0 Hz distance turns no phase, so
    // the sum shows the second source's level alone.
    EXPECT_NEAR(out.level, 0, 1e-6);
    AddSourcesWithDistance(0x80, out, -150, 0, 0, 0, 0, 500, 0.0, 343);
    EXPECT_NEAR(out.level, 6.0206, 1e-4);
    AddSourcesWithDistance(0x80, out, -150, 0, 0, 0, 0, 2500, 0.0, 343);
    EXPECT_NEAR(out.level, -7.9588, 1e-4);
    AddSourcesWithDistance(0x80, out, -150, 0, 0, 0, 0, 0.5, 0.0, 343);  // below 1 mm: unchanged
    EXPECT_NEAR(out.level, 0, 1e-6);

    // A sum on the imaginary axis has the angle +-pi/2.
    AddSourcesWithDistance(0, out, 0, 0, kPi / 2, kPi / 2, 0, 0, 100, 343);
    EXPECT_NEAR(out.phase, kPi / 2, 1e-12);
    AddSourcesWithDistance(0, out, 0, 0, -kPi / 2, -kPi / 2, 0, 0, 100, 343);
    EXPECT_NEAR(out.phase, -kPi / 2, 1e-12);
}

}  // namespace
