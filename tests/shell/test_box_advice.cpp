// The box-type advice of the loudspeaker panel.

#include <gtest/gtest.h>

#include "shell/box_advice.h"

namespace {

// Sets just the three values the cases vary; the other members keep what a default TDriverParams
// holds.
TDriverParams driver(double qts, double qes, double fs) {
    TDriverParams d;
    d.Qts = qts;
    d.Qes = qes;
    d.fs = fs;
    return d;
}

struct AdviceCase {
    double qts, qes, fs;
    BoxRating closed, vented, bandPass;
};

TEST(BoxAdvice, RatesTheBoxTypesByEfficiencyBandwidthAndQts) {
    // The bandwidth product is fs / Qes, so the first row gives 24 / 0.60 = 40. The rows at
    // exactly 50 and 100 expect the same ratings as 64 between them, so both edges belong to the
    // middle band. The row with Qts 0.80 expects Poor throughout although 30 / 0.20 = 150.
    const AdviceCase cases[] = {
        {0.50, 0.60, 24, BoxRating::Good, BoxRating::Poor, BoxRating::Possible},      // EBP 40
        {0.41, 0.45, 29, BoxRating::Possible, BoxRating::Possible, BoxRating::Good},  // EBP 64
        {0.30, 0.32, 40, BoxRating::Poor, BoxRating::Good, BoxRating::Good},          // EBP 125
        {0.80, 0.20, 30, BoxRating::Poor, BoxRating::Poor, BoxRating::Poor},          // EBP 150, Qts high
        {0.40, 0.40, 20, BoxRating::Possible, BoxRating::Possible, BoxRating::Good},  // EBP 50 exactly
        {0.40, 0.40, 40, BoxRating::Possible, BoxRating::Possible, BoxRating::Good},  // EBP 100 exactly
    };
    for (const AdviceCase& c : cases) {
        const auto advice = adviseBoxTypes(driver(c.qts, c.qes, c.fs));
        // Asserted, because the indexed reads below need three entries.
        ASSERT_EQ(advice.size(), 3u);
        EXPECT_EQ(advice[0].box, BoxClosed);
        EXPECT_EQ(advice[0].rating, c.closed) << c.fs / c.qes;
        EXPECT_EQ(advice[1].rating, c.vented) << c.fs / c.qes;
        EXPECT_EQ(advice[2].rating, c.bandPass) << c.fs / c.qes;
        EXPECT_FALSE(advice[1].reasonGerman.empty());
        EXPECT_FALSE(advice[1].reasonEnglish.empty());
    }
}

TEST(BoxAdvice, ADriverWithoutValuesGetsNoRating) {
    for (const auto& a : adviseBoxTypes(TDriverParams{})) EXPECT_EQ(a.rating, BoxRating::Unknown);
    // Without values the product must be a plain 0, not an infinity or NaN.
    EXPECT_EQ(efficiencyBandwidthProduct(TDriverParams{}), 0);
}

}  // namespace
