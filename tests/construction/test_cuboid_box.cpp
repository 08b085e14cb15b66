// The cuboid's three modes, the slanted depth search, the standing waves and
// the six cut arrangements.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "construction/cuboid_box.h"

namespace {

using namespace cuboid;

// Sizes are in millimetres. The rear width follows W, so a box from here has parallel sides; the
// defaults leave 358 mm x 458 mm inside the 21 mm panels.
Panels rectangular(double W = 400, double H = 500, double T = 21) {
    Panels p;
    p.W = p.Wr = W;
    p.H = H;
    p.T = T;
    return p;
}

// Clears the flag even if Wr equals W, so the depth then comes from the slanted search and not
// from the plain division.
Panels slanted(double W, double Wr, double H = 500, double T = 21) {
    Panels p = rectangular(W, H, T);
    p.Wr = Wr;
    p.rectangular = false;
    return p;
}

// Works on its own copy, so the panels passed in stay without rods.
Panels withRods(Panels p, double a = 35, double b = 50) {
    p.rods = true;
    p.a = a;
    p.b = b;
    return p;
}

TEST(CuboidModes, TheStartValuesGiveTheDepthAndOuterVolume) {
    const Result r = CalcCuboidFromInnerVolume(rectangular(), 60);
    ASSERT_TRUE(r.computed);
    // 60 l over the inner 358 · 458 mm² need 365.93 mm, and the two panels add 42. Outside, 400 ·
    // 500 · 407.93 / 1e6 gives 81.59 l.
    EXPECT_NEAR(r.D, 407.93, 0.005);
    EXPECT_NEAR(r.Vo, 81.59, 0.01);
    EXPECT_EQ(r.Vr, 0);
    EXPECT_EQ(r.alpha, 0);
    EXPECT_EQ(r.s, r.D);
}

TEST(CuboidModes, CornerRodsDeepenTheBoxAndKeepTheInnerVolume) {
    const Result r = CalcCuboidFromInnerVolume(withRods(rectangular()), 60);
    ASSERT_TRUE(r.computed);
    // The inner depth grows to 411.06 mm: 358 · 458 · 411.06 / 1e6 = 67.4 l, which holds the 60 l
    // asked for plus 7.4 l of rods.
    EXPECT_NEAR(r.D, 453.06, 0.005);
    EXPECT_NEAR(r.Vr, 7.399, 0.0005);
    EXPECT_NEAR(r.Vo, 90.6, 0.05);
    EXPECT_EQ(r.Vi, 60);
    // Mode 3 at that depth gives the same inner volume back.
    const Result back = CalcCuboidFromDepth(withRods(rectangular()), r.D);
    EXPECT_NEAR(back.Vi, 60, 1e-9);
    EXPECT_NEAR(back.Vr, r.Vr, 1e-9);
}

TEST(CuboidModes, TheThreeModesAgreeOnOneBox) {
    struct Case {
        const char* name;
        Panels panels;
    };
    const Case cases[] = {
        {"rectangular", rectangular()},
        {"rods", withRods(rectangular(600, 900, 19))},
        {"narrower rear", slanted(400, 300)},
        {"wider rear", slanted(400, 520)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The depth of 420 mm supplies both volumes, and the other two modes must lead from these
        // back to the same depth.
        const Result fromDepth = CalcCuboidFromDepth(c.panels, 420);
        ASSERT_TRUE(fromDepth.computed);
        const Result fromOuter = CalcCuboidFromOuterVolume(c.panels, fromDepth.Vo);
        ASSERT_TRUE(fromOuter.computed);
        EXPECT_NEAR(fromOuter.D, 420, 1e-9);
        EXPECT_NEAR(fromOuter.Vi, fromDepth.Vi, 1e-9);
        EXPECT_NEAR(fromOuter.alpha, fromDepth.alpha, 1e-9);
        const Result fromInner = CalcCuboidFromInnerVolume(c.panels, fromDepth.Vi);
        ASSERT_TRUE(fromInner.computed);
        // The slanted box's depth is a whole millimetre.
        EXPECT_NEAR(fromInner.D, 420, c.panels.rectangular ? 1e-9 : 0.5);
    }
}

TEST(CuboidModes, TheSlantFollowsTheRearWidth) {
    const Result narrower = CalcCuboidFromInnerVolume(slanted(400, 300), 60);
    ASSERT_TRUE(narrower.computed);
    EXPECT_GT(narrower.alpha, 1);
    EXPECT_EQ(narrower.D, std::round(narrower.D));
    // Each side leans in by half the difference of the widths, 50 mm over the outer depth; s is
    // the length of the side along that slope, so it is longer than D.
    EXPECT_NEAR(narrower.alpha, std::atan(100 / (2 * narrower.D)) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(narrower.s, narrower.D / std::cos(narrower.alpha * M_PI / 180), 1e-9);
    // The outer volume takes the mean of the front and rear widths, (400 + 300) / 2 = 350 mm.
    EXPECT_NEAR(narrower.Vo, 500 * narrower.D * 350 / 1e6, 1e-9);

    // A wider rear turns the sign: (400 - 1200) / (2 · 100) = -4 gives an angle of about -76
    // degrees.
    const Result wider = CalcCuboidFromDepth(slanted(400, 1200), 100);
    ASSERT_TRUE(wider.computed);
    EXPECT_LT(wider.alpha, -19);
}

TEST(CuboidModes, InputsOutsideTheirRangesAreNotComputed) {
    struct Case {
        const char* name;
        Panels panels;
        // Litres in modes 1 and 2, millimetres of depth in mode 3.
        double value;
        int mode;
    };
    Panels smallRods = rectangular();
    smallRods.a = 5;   // checked even when the rods are not used
    // The limits depend on each other: an outer volume of 0.5 l on 400 mm x 500 mm would be 2.5 mm
    // deep, less than the 42 mm of panels, and a depth of 55 mm passes the lower limit of 50 but
    // not the 60 mm of two 30 mm panels. Four rods of 50 mm x 50 mm cover the whole 100 mm x 100
    // mm inside the 142 mm box, which leaves a divisor of zero.
    const Case cases[] = {
        {"inner volume too small", rectangular(), 0.05, 1},
        {"inner volume too large", rectangular(), 10001, 1},
        {"thickness of a text that is no number", rectangular(400, 500, -5), 60, 1},
        {"thickness above 100", rectangular(400, 500, 101), 60, 1},
        {"rods too small while unused", smallRods, 60, 1},
        {"rods too small, mode 2", smallRods, 80, 2},
        {"rods too small, mode 3", smallRods, 400, 3},
        {"outer volume within the panels", rectangular(), 0.5, 2},
        {"depth below 50", rectangular(), 40, 3},
        {"depth below 2T", rectangular(400, 500, 30), 55, 3},
        // Divisors that pass the range checks.
        {"width exactly 2T", rectangular(100, 500, 50), 10, 1},
        {"height exactly 2T", rectangular(400, 100, 50), 10, 1},
        {"rods filling the cross-section", withRods(rectangular(142, 142, 21), 50, 50), 10, 1},
        {"rear exactly 2T", slanted(400, 100, 500, 50), 10, 1},
        {"slanted, height exactly 2T", slanted(400, 300, 100, 50), 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = c.mode == 1   ? CalcCuboidFromInnerVolume(c.panels, c.value)
                         : c.mode == 2 ? CalcCuboidFromOuterVolume(c.panels, c.value)
                                       : CalcCuboidFromDepth(c.panels, c.value);
        EXPECT_FALSE(r.computed);
        // A refused box must not carry an infinity or NAN from a division by zero to a caller that
        // reads D anyway.
        EXPECT_TRUE(std::isfinite(r.D));
    }
}

TEST(SlantedDepth, BisectionFindsTheDepthOfTheScan) {
    int compared = 0;
    for (double T : {2.0, 12.5, 21.0, 40.0})
        for (double W : {100.0, 250.0, 400.0, 900.0})
            for (double Wr : {100.0, 180.0, 400.0, 1200.0})
                for (double A0 : {1e3, 5e4, 2e5, 1e6}) {
                    // A box with no inner width at its narrower end has no depth to compare. The
                    // present values all pass, since 2T is at most 80 and the smallest width is
                    // 100.
                    if (std::min(W, Wr) <= 2 * T) continue;
                    SCOPED_TRACE(std::to_string(T) + " " + std::to_string(W) + " " + std::to_string(Wr) + " " +
                                 std::to_string(A0));
                    // The scan is the reference, and both return whole millimetres, so the
                    // comparison is exact.
                    EXPECT_EQ(FindSlantedDepth(A0, W, Wr, T), FindSlantedDepthByScan(A0, W, Wr, T));
                    ++compared;
                }
    // The grid yields 256 comparisons; the bound keeps a later change of values from skipping most
    // of them unnoticed.
    EXPECT_GT(compared, 150);
}

TEST(SlantedDepth, TiesGoToTheDeeperBoxAndHalvesRoundToEven) {
    // With W = Wr and W - 2T = 2 the area is 2d: A0 = 5 lies halfway between d = 2 and d = 3.
    EXPECT_EQ(FindSlantedDepthByScan(5, 44, 44, 21), 45);
    // The areas at d = 2 and d = 3 are 4 and 6, both 1 away from 5. The deeper one wins, and the
    // panels make it 42 + 3 = 45; the bisection has to settle the tie just as the scan does.
    EXPECT_EQ(FindSlantedDepth(5, 44, 44, 21), 45);
    // 2T = 40.5: 2T + 3 = 43.5 and 2T + 4 = 44.5 both round to 44.
    EXPECT_EQ(FindSlantedDepth(5, 42.5, 42.5, 20.25), 44);
    // 7 lies halfway between the areas 6 and 8, so d = 4 is taken before rounding.
    EXPECT_EQ(FindSlantedDepth(7, 42.5, 42.5, 20.25), 44);
}

TEST(SlantedDepth, ANarrowRearOnThickPanelsIsFoundAtOnce) {
    // T 49, H 100, rear 100 mm, 10000 l: the bounds span two billion depths.
    const double A0 = 10000 * 1e6 / (100 - 98);
    // The inner depth comes out near 33 million millimetres, so there is no comparison with the
    // scan here; the result is checked against its two neighbours instead.
    const int D = FindSlantedDepth(A0, 400, 100, 49);
    ASSERT_GT(D, 98);
    // The inner area as a trapezoid: the mean of the two inner widths times d. A slanted panel
    // takes T / cos(alpha) of the width, and four of these, two in front and two at the rear, make
    // the 196. The angle uses the outer depth d + 98.
    auto area = [](double d) {
        const double alpha = std::atan(300 / (2 * (d + 98)));
        return d / 2 * (500 - 196 / std::cos(alpha));
    };
    const double d = D - 98;
    EXPECT_LE(std::fabs(area(d) - A0), std::fabs(area(d - 1) - A0));
    EXPECT_LE(std::fabs(area(d) - A0), std::fabs(area(d + 1) - A0));
    EXPECT_EQ(FindSlantedDepth(A0, 400, 98, 49), 0) << "rear exactly 2T: not computable";
}

TEST(StandingWaves, LeaveOutTextsThatRepeatAndTheWidthOfASlantedBox) {
    const StandingWaves start = standingWaves(rectangular(), 407.93);
    // The values belong to the inner width, height and depth: half a wavelength over 358 mm is 479
    // Hz, over 458 mm 374 Hz and over 366 mm 469 Hz.
    EXPECT_EQ(resonanceText(start, 0, false), "Resonanzfrequenzen (Hz) : 479  374  469");
    EXPECT_EQ(resonanceText(start, 0, true), "resonance frequencies (Hz) : 479  374  469");
    // An angle other than zero drops the first value, because slanted sides have no single width
    // between them.
    EXPECT_EQ(resonanceText(start, 5, true), "resonance frequencies (Hz) : 374  469");
    const StandingWaves cube = standingWaves(rectangular(400, 400), 400);
    // A repeated value becomes an empty text but keeps its separator, hence the four trailing
    // blanks for two repeats. Trimming the line would break this expectation.
    EXPECT_EQ(resonanceText(cube, 0, true), "resonance frequencies (Hz) : 479    ");
    EXPECT_EQ(resonanceText(cube, -3, true), "resonance frequencies (Hz) : 479  ");
    EXPECT_EQ(standingWaves(rectangular(), 42).fD, 0) << "no inner depth";
}

TEST(PanelWeight, NeedsUsableVolumesAndADensity) {
    // The difference of the volumes is the wood: (81.59 - 60) · 680 / 1000 = 14.68 kg. A negative
    // result means that no weight can be given.
    EXPECT_NEAR(panelWeight(60, 81.59, 680), 14.68, 0.01);
    EXPECT_LT(panelWeight(60, 81.59, 1), 0);
    EXPECT_LT(panelWeight(60, 50, 680), 0);
    EXPECT_LT(panelWeight(0.05, 50, 680), 0);
}

TEST(CutList, TheSixArrangementsAndTheInnerSizes) {
    struct Case {
        int item;
        const char* front;
        const char* sides;
        const char* lid;
    };
    // A joint takes the panel and its glue, 21 + 1.5 mm, so a part set between two others loses
    // 45: 400 becomes 355, 500 becomes 455 and 407.93 becomes 363. Item 0 gives the inner sizes,
    // which lose only the 42 mm of panels.
    const Case cases[] = {
        {0, "inner width: 358 mm, rear : 358 mm", "inner height: 458 mm", "inner depth: 366 mm"},
        {1, "front / back: 400 mm x 500 mm", "Sides: 455 mm x 363 mm", "lid / bottom: 400 mm x 363 mm"},
        {2, "front / back: 400 mm x 500 mm", "Sides: 500 mm x 363 mm", "lid / bottom: 355 mm x 363 mm"},
        {3, "front / back: 400 mm x 455 mm", "Sides: 455 mm x 363 mm", "lid / bottom: 400 mm x 408 mm"},
        {4, "front / back: 355 mm x 455 mm", "Sides: 455 mm x 408 mm", "lid / bottom: 400 mm x 408 mm"},
        {5, "front / back: 355 mm x 500 mm", "Sides: 500 mm x 408 mm", "lid / bottom: 355 mm x 363 mm"},
        {6, "front / back: 355 mm x 455 mm", "Sides: 500 mm x 408 mm", "lid / bottom: 355 mm x 408 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto lines = cutListLines(rectangular(), 407.93, c.item, 1.5, true);
        EXPECT_EQ(lines[0], c.front);
        EXPECT_EQ(lines[1], c.sides);
        EXPECT_EQ(lines[2], c.lid);
    }
    const auto german = cutListLines(rectangular(), 407.93, 1, 1.5, false);
    EXPECT_EQ(german[0], "Front / Rückseite: 400 mm x 500 mm");
    EXPECT_EQ(german[1], "Seiten: 455 mm x 363 mm");
    EXPECT_EQ(german[2], "Deckel / Boden: 400 mm x 363 mm");
}

TEST(CutList, ASlantedRearInsetsTheInnerWidths) {
    const auto lines = cutListLines(slanted(400, 300), 400, 0, 1.5, false);
    // The slope is 100 / 400 mm, so behind the 21 mm front the outer width is 394.75 and before
    // the rear panel 305.25. The two sides take 42 / cos(7.1°) = 42.3 from each, which leaves 352
    // and 263.
    EXPECT_EQ(lines[0], "innere Breite: 352 mm, hinten: 263 mm");
    EXPECT_EQ(lines[1], "innere Höhe: 458 mm");
    EXPECT_EQ(lines[2], "innere Tiefe: 358 mm");
}

TEST(CutList, IsADashOutsideItsLimits) {
    const std::array<std::string, 3> dashes{"-", "-", "-"};
    EXPECT_EQ(cutListLines(rectangular(), 49, 1, 1.5, true), dashes) << "depth below 50";
    EXPECT_EQ(cutListLines(rectangular(400, 100), 400, 1, 1.5, true), dashes) << "height not above 100";
    EXPECT_EQ(cutListLines(rectangular(400, 500, 4), 400, 0, 1.5, true), dashes) << "thickness below 5";
    // Height 101 and depth 50 are just inside the limits, so the refusals above come from the
    // limits themselves.
    EXPECT_NE(cutListLines(rectangular(400, 101), 50, 1, 1.5, true), dashes);
}

}  // namespace
