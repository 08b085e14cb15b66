// The band-pass solver in all fourteen variants, interpolation and means.

#include <gtest/gtest.h>

#include <cmath>

#include "calculator/bandpass_interpolation.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks three groups of calculator functions against results worked out by hand. SolveQ completes
// a band from two given quantities, and its tests feed it texts in the fixed order f1, fm, f2, B,
// Q, d, with these unit factors of 1 leaving the numbers as typed. The interpolation tests change
// one shared table step by step, so the order of their statements matters. The means come back as
// six finished lines, in which "-" stands for a mean that the two values do not have.
constexpr std::array<double, 4> kHz{1, 1, 1, 1};

/// The octave band from 1000 to 2000 Hz as the six fields read it.
const std::array<double, kQuantities> kOctave{1000, std::sqrt(2e6), 2000, 1000, std::sqrt(2e6) / 1000,
                                              1000 / std::sqrt(2e6)};

// Only the two fields that QGiven names for the variant get numbers; the others keep words, so a
// solver that read a field it should compute would fail. std::to_string writes six decimals, which
// makes d 0.707107 and explains the relative tolerance of 1e-6 in the test below.
std::array<std::string, kQuantities> given(int variant, const std::array<double, kQuantities>& band) {
    std::array<std::string, kQuantities> texts{"fm", "fm", "fm", "B", "Q", "d"};
    for (int g : QGiven(variant)) texts[g] = std::to_string(band[g]);
    return texts;
}

TEST(SolveQ, EveryVariantReproducesTheBandFromItsGivenPair) {
    // Six quantities form fifteen pairs, but Q and d are reciprocals and cannot fix a band
    // together, which leaves fourteen.
    for (int variant = 1; variant <= 14; ++variant) {
        SCOPED_TRACE(variant);
        const auto s = SolveQ(variant, given(variant, kOctave), kHz);
        ASSERT_TRUE(s);
        for (int q = 0; q < kQuantities; ++q) EXPECT_NEAR(s->values[q], kOctave[q], 1e-6 * kOctave[q]) << q;
    }
    EXPECT_NEAR(OctavesOfQ(kOctave[kQ]), 1.0, 1e-9);
}

TEST(SolveQ, TheConditionsOfTheVariants) {
    const auto solve = [](int variant, std::array<std::string, kQuantities> texts) {
        return SolveQ(variant, texts, kHz).has_value();
    };
    // Equal band limits leave a width of zero, so there is no Q to compute.
    EXPECT_FALSE(solve(1, {"1000", "", "1000", "", "", ""}));
    EXPECT_FALSE(solve(3, {"", "1", "2", "", "", ""}));
    EXPECT_TRUE(solve(2, {"0,5", "1", "", "", "", ""}));
    // B 0,5 with Q 2 would put fm at 1 and is refused, while variant 4 accepts the same B beside
    // an f1 of 100.
    EXPECT_FALSE(solve(13, {"", "", "", "0,5", "2", ""}));
    EXPECT_TRUE(solve(4, {"100", "", "", "0,5", "", ""}));
    EXPECT_FALSE(solve(14, {"", "", "", "0,5", "", "0,5"}));
    EXPECT_FALSE(solve(1, {"x", "", "2000", "", "", ""}));
    // B is fm / Q, so a Q of zero has no band.
    EXPECT_FALSE(solve(6, {"", "1000", "", "", "0", ""}));
    // B = 1000 / 1.414 = 707.2; with f1 * f2 = fm^2 = 1000000 and f2 - f1 = B this gives 707.07
    // and 1414.28.
    const auto v6 = SolveQ(6, {"", "1000", "", "", "1,414", ""}, kHz);
    ASSERT_TRUE(v6);
    EXPECT_NEAR(v6->values[kF1], 707.07, 0.01);
    EXPECT_NEAR(v6->values[kF2], 1414.28, 0.01);
}

TEST(SolveQ, UnitFactorsScaleTheGivenFrequencies) {
    // The third factor belongs to f2: 2000 * 1000 = 2e6, and fm = sqrt(1000 * 2e6) follows from
    // the scaled value.
    const auto s = SolveQ(1, {"1000", "", "2000", "", "", ""}, {1, 1, 1000, 1});
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->values[kF2], 2e6);
    EXPECT_NEAR(s->values[kFm], std::sqrt(2e9), 1e-6);
}

TEST(QVariantLine, NamesTheGivenAndTheWantedInBothLanguages) {
    EXPECT_EQ(QVariantLine(1, false), "Variante 1: geg: f1, f2 ; ges: fm, B, Q, d");
    EXPECT_EQ(QVariantLine(14, true), "variant 14: given: B, d ; wanted: f1, fm, f2, Q");
    EXPECT_EQ(QVariantLine(0, true), QVariantLine(14, true));
}

class Interpolation : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    InterpolationTexts t{{"10", "30", "40", "50"}, {"5", "8", "25", "50"}, "20"};
};

// Linear uses the first two points, 5 + 3 * 10 / 20 = 6.5, and the logarithmic result is sqrt(5 *
// 8) = 6.325. The quadratic takes three points, 5/3 + 8 - 25/3 = 1.333, and the cubic all four.
TEST_F(Interpolation, TheFourMethodsAtTheDefaults) {
    const Interpolated linear = InterpolateLinear(t);
    EXPECT_EQ(linear.yi, "6,500");
    EXPECT_EQ(linear.label, "= 6,50 ");
    EXPECT_EQ(linear.hint, "= 6,500000");
    EXPECT_EQ(InterpolateLog(t).yi, "6,325");
    EXPECT_EQ(InterpolateQuadratic(t).yi, "1,333");
    EXPECT_EQ(InterpolateCubic(t).yi, "0,750");
    t.xi = "60";   // beyond the table
    // The first segment is simply extended, 5 + 3 * 50 / 20 = 12.5; the points at 40 and 50 play
    // no part.
    EXPECT_EQ(InterpolateLinear(t).yi, "12,500");
}

TEST_F(Interpolation, EqualAbscissasAndTheLogarithmicBound) {
    t.x[1] = "10";
    const Interpolated equal = InterpolateLinear(t);
    EXPECT_EQ(equal.yi, "?");
    EXPECT_EQ(equal.label, "-");
    // x[1] goes back to 30 first, so that the only clash left is with the fourth point, which the
    // cubic needs. The cubic reports it differently from the linear method: empty result, "?" as
    // label and no hint.
    t.x[1] = "30";
    t.x[3] = "30";
    const Interpolated cubic = InterpolateCubic(t);
    EXPECT_EQ(cubic.yi, "");
    EXPECT_EQ(cubic.label, "?");
    EXPECT_FALSE(cubic.hint);
    t.xi = "0";
    EXPECT_EQ(InterpolateLog(t).label, "?");
    t.xi = "x";
    EXPECT_EQ(InterpolateLinear(t).label, "?");
}

TEST_F(Interpolation, TheSixMeans) {
    EXPECT_EQ(CalcMeans("10", "30", false),
              (std::array<std::string, 6>{"Arithmetischer Mittelwert: 20,000", "Geometrischer Mittelwert: 17,321",
                                          "Harmonischer Mittelwert: 15,000", "Logarithmischer Mittelwert: 18,205",
                                          "Quadratischer Mittelwert: 22,361", "Kubischer Mittelwert: 24,101"}));
    // The cubic mean survives mixed signs while the sum of cubes is not negative: (-8 + 27) / 2 =
    // 9.5, whose cube root is 2.118. For -2 and -3 that sum is negative, but the product 6 still
    // has a root.
    const auto mixed = CalcMeans("-2", "3", false);
    EXPECT_EQ(mixed[1], "Geometrischer Mittelwert: -");
    EXPECT_EQ(mixed[2], "Harmonischer Mittelwert: -");
    EXPECT_EQ(mixed[3], "Logarithmischer Mittelwert: -");
    EXPECT_EQ(mixed[5], "Kubischer Mittelwert: 2,118");
    const auto negative = CalcMeans("-2", "-3", false);
    EXPECT_EQ(negative[1], "Geometrischer Mittelwert: 2,449");
    EXPECT_EQ(negative[5], "Kubischer Mittelwert: -");
    EXPECT_EQ(CalcMeans("x", "3", false)[0], "?");
}

TEST_F(Interpolation, TheLogarithmicMeanOfEqualValuesAndTheCubicMeanOfOpposites) {
    // The quotient (b - a) / ln(b / a) becomes 0 / 0 for equal values, so the expected 5 is its
    // limit. Opposites put the cubic mean exactly on its bound, where zero still counts as a
    // result.
    EXPECT_EQ(CalcMeans("5", "5", false)[3], "Logarithmischer Mittelwert: 5,000");
    EXPECT_EQ(CalcMeans("-2", "2", false)[5], "Kubischer Mittelwert: 0,000");
    AppSettings.Language = "english";
    EXPECT_EQ(CalcMeans("5", "5", true)[3], "Logarithmic Mean: 5.000");
}

}  // namespace
