// The horn's numbers: horn constant, mouth by placement and stacks, length,
// closed volume, nice axis ends, walls and the fold fill.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "horn/exponential_horn.h"

namespace {

using namespace horn;

TEST(ExpoHorn, FiftyHertzGivesTheDesignOfTheExample) {
    const double k = recommendedHornConstant(50);
    EXPECT_NEAR(k, 1.837, 0.0005);
    const double fu = cutFrequencyOfK(1.84);
    EXPECT_NEAR(fu, 50.1, 0.05);
    struct Case {
        int placement;
        double stacks;
        double Am, Xm;
    };
    // Each higher placement halves the mouth, and two stacks share it: 18342 becomes 9171 for
    // placement 3 or for two stacks, and 4586 for placement 4. The length follows from ln(Am /
    // 400) / 1.84 in metres: ln(45.855) is 3.8255, which gives 2079 mm.
    const Case cases[] = {{2, 1, 18342, 2079}, {4, 1, 4586, 1326}, {3, 1, 9171, 1702.4}, {2, 2, 9171, 1702.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement * 10 + c.stacks);
        const double Am = automaticMouthArea(fu, c.placement, c.stacks);
        EXPECT_NEAR(Am, c.Am, 0.6);
        EXPECT_NEAR(hornLength(Am, 400, 1.84), c.Xm, 0.6);
    }
    // The gain is ten times the decimal logarithm of mouth over throat: 18342 / 400 is 45.9, so
    // 16.6 dB.
    EXPECT_NEAR(hornGain(automaticMouthArea(fu, 2, 1), 400), 16.6, 0.05);
}

TEST(ExpoHorn, AMouthNotAboveTheThroatHasNoLength) {
    EXPECT_EQ(hornLength(300, 400, 1.84), -1);
    // A mouth of 5 is above the throat of 4 and still has no length: the mouth must also exceed 5,
    // as 5.01 does.
    EXPECT_EQ(hornLength(5, 4, 1.84), -1);
    EXPECT_GT(hornLength(5.01, 4, 1.84), 0);
}

TEST(ExpoHorn, InputBandsOfTheDesign) {
    EXPECT_FALSE(hornInputsValid(5, 1, 1));
    EXPECT_TRUE(hornInputsValid(5.01, 1, 1));
    EXPECT_FALSE(hornInputsValid(3000, 1, 1));
    EXPECT_TRUE(hornInputsValid(400, 0.0001, 1));
    EXPECT_FALSE(hornInputsValid(400, 20.01, 1));
    EXPECT_FALSE(lowerCutInRange(19));
    EXPECT_FALSE(lowerCutInRange(501));
    EXPECT_TRUE(lowerCutInRange(20));
}

TEST(ExpoHorn, TheClosedVolumeIsMarkedOnlyAboveVas) {
    // Starting with true shows that the function clears the flag itself and does not only set it.
    bool over = true;
    EXPECT_DOUBLE_EQ(closedVolume(50, 1, 100, 50, over), 100);
    EXPECT_FALSE(over);
    closedVolume(50, 1.0001, 100, 50, over);
    EXPECT_TRUE(over);
}

TEST(ExpoHorn, PressureChamberBounds) {
    EXPECT_FALSE(pressureChamberValid(49, 30, 400));
    EXPECT_FALSE(pressureChamberValid(60, 70, 400));
    EXPECT_TRUE(pressureChamberValid(600, 50, 400));
    EXPECT_NEAR(pressureChamberVolume(400, 500), 4.329, 0.001);
}

TEST(ExpoHorn, NiceAxisEnds) {
    // The end is the next whole step strictly above the value, so a value on a step moves on: 7
    // gives 8. An exact power of ten keeps the smaller step, so 10000 ends at 11000 in 11 steps of
    // 1000.
    const struct {
        double v, end;
        int steps;
    } cases[] = {{18342, 20000, 2}, {9171, 10000, 10}, {10000, 11000, 11}, {207.9, 300, 3}, {7, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        const NiceEnd e = niceAxisEnd(c.v);
        EXPECT_DOUBLE_EQ(e.end, c.end);
        EXPECT_EQ(e.steps, c.steps);
    }
}

TEST(ExpoHorn, ATinyHornConstantStopsTheReadoutAtOneHundredMetres) {
    const double Xm = hornLength(18342, 400, 0.0001);
    EXPECT_GT(Xm, 1e7);
    EXPECT_EQ(readoutMaximum(Xm), kMaxHornMm);
    // The length is about 38,255,000 mm, so the chart advances 383 mm at a time to stay within the
    // table's limit.
    EXPECT_EQ(chartStepMm(Xm), int(std::ceil(Xm / kMaxHornMm)));
    EXPECT_EQ(readoutMaximum(8), 10);
    auto table = std::make_unique<WallLengthTable>();
    const HornGeometry g{400, 0.0001, Xm, 20, 135.4};
    BuildHornWallLengthTable(g, Xm, *table);
    EXPECT_NEAR((*table)[kMaxHornMm], 10000, 1);
}

TEST(ExpoHorn, TheWallOfAStraightHornIsItsLength) {
    // k so small that the exponential side hardly grows over one metre.
    auto table = std::make_unique<WallLengthTable>();
    const HornGeometry g{400, 1e-6, 1000, 20, 20};
    EXPECT_NEAR(BuildHornWallLengthTable(g, 1000, *table), 100, 0.01);
    // The table is indexed in millimetres but holds centimetres: entry 500 is 50.
    EXPECT_NEAR((*table)[500], 50, 0.01);
    EXPECT_NEAR(HornOpeningAngle(g, 10), 0, 0.01);
}

TEST(ExpoHorn, ThreeFoldsOfTheExampleHornLieOnTheCourse) {
    FoldTable t;
    const HornGeometry g{400, 1.84, 2079, 20, 135.4};
    ASSERT_TRUE(fillFoldTable(t, 3, g));
    // X is in centimetres while the horn length is in millimetres: 207.9 cm in three folds gives
    // steps of 69.3. Rows count from 1.
    const double xs[] = {0, 69.3, 138.6, 207.9};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(t.rows[std::size_t(i)].X, xs[i - 1], 0.01);
        // The width grows linearly and the area exponentially, so the height is their quotient: at
        // 69.3 cm, 1431.6 / 58.47 is about 24.5.
        const double w = 20 + (135.4 - 20) * t.rows[std::size_t(i)].X * 10 / 2079;
        EXPECT_NEAR(t.rows[std::size_t(i)].A, 400 * std::exp(1.84 * t.rows[std::size_t(i)].X / 100), 1e-6);
        EXPECT_NEAR(t.rows[std::size_t(i)].Y * w, t.rows[std::size_t(i)].A, 1e-6);
    }
    EXPECT_NEAR(FoldedHornHeight(t, true, 2079, 69.3), t.rows[2].Y, 1e-9);
    EXPECT_EQ(FoldedHornHeight(t, false, 2079, 69.3), 0);
    FoldTable none;
    EXPECT_FALSE(fillFoldTable(none, 3, HornGeometry{400, 1.84, 10, 20, 20}));
}

}  // namespace
