// The transmission line's numbers: the design ratios at and beside the split
// values and outside the table, the line it gives, the length and density
// tables, and the cross-sections of the four types.

#include <gtest/gtest.h>

#include "horn/transmission_line_design.h"

namespace {

using namespace horn;

TEST(TmlRatios, RowsAtAndBesideTheSplitValuesAndOutsideTheTable) {
    struct Case {
        int type;
        bool extended;
        double qts, kV, kF, kG;
    };
    const Case cases[] = {
        {kTaperedLine, false, 0.40, 2.66, 0.44, 1.84},      // the worked example
        {kStraightLine, true, 0.20, 1.8125, 0.3375, 2.25},  // extrapolated below the extended rows
        {kStraightLine, true, 0.33, 1.0, 0.5, 1.6},         // a split value takes the second row
        {kStraightLine, true, 0.30, 1.1875, 0.4625, 1.75},  // below it the first row
        {kStraightLine, true, 0.36, 0.85, 0.543125, 1.4875},
        {kCoupledLine, false, 0.39, 1.35, 0.5, 1.6},
        {kCoupledLine, false, 0.35, 1.745, 0.45, 1.8},
        {kCoupledLine, true, 0.45, 0.538182, 0.574182, 1.236364},
        {kOffsetLine, false, 0.46, 2.0, 0.75, 1.6},
        {kOffsetLine, false, 0.52, 1.6, 0.8365, 1.45},
        {kTaperedLine, false, 0.76, 0.0, 0.7875, 0.85},      // the volume ratio reaches zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " Qts " << c.qts);
        const TmlRatios k = tmlRatios(c.type, c.extended, c.qts);
        EXPECT_NEAR(k.kV, c.kV, 1e-6);
        EXPECT_NEAR(k.kF, c.kF, 1e-6);
        EXPECT_NEAR(k.kG, c.kG, 1e-6);
    }
}

TEST(TmlLine, VolumeResonanceCutOffAndLengthOfOneDriver) {
    // Qts 0.4, Vas 50 l, fs 30 Hz in the tapered line, normal tuning.
    const TmlLine t = tmlLine(kTaperedLine, false, true, 0.4, 50, 30);
    ASSERT_TRUE(t.valid);
    EXPECT_NEAR(t.Vp, 50 / 2.66, 1e-9);
    EXPECT_NEAR(t.fp, 30 / 0.44, 1e-9);
    EXPECT_NEAR(t.fgu, 1.84 * 30, 1e-9);
    EXPECT_NEAR(t.length, tmlTableLength(30 / 0.44), 1e-9);

    const TmlLine straight = tmlLine(kStraightLine, false, false, 0.4, 50, 30);
    EXPECT_EQ(straight.fgu, 0) << "the straight line has no lower cut-off";
    // A quarter wave in centimetres, with sound travelling 34400 cm/s.
    EXPECT_NEAR(straight.length, 34400 / (4 * straight.fp), 1e-9);

    const TmlLine coupled = tmlLine(kCoupledLine, false, true, 0.4, 50, 30);
    // The coupled line divides its volume one to two between the coupling chamber and the pipe, so
    // the two parts add up to Vp.
    EXPECT_NEAR(coupled.Vk, coupled.Vp / 3, 1e-9);
    EXPECT_NEAR(coupled.Vline, coupled.Vp * 2 / 3, 1e-9);

    // An fs of 0 would make fp 0 as well and put a zero under the quarter-wave length.
    EXPECT_EQ(tmlLine(kTaperedLine, false, false, 0.4, 0, 0).fp, 1) << "no driver: fp becomes 1 Hz";
}

// Vp = Vas / kV has no finite value at Qts 0.76, where kV reaches zero, and would turn negative
// above. At 0.75 there is still a line.
TEST(TmlLine, AQtsBeyondTheTableGivesNoLineInsteadOfANegativeVolume) {
    for (double qts : {0.76, 0.8, 1.5}) {
        SCOPED_TRACE(qts);
        EXPECT_FALSE(tmlLine(kTaperedLine, false, true, qts, 50, 30).valid);
    }
    EXPECT_TRUE(tmlLine(kTaperedLine, false, true, 0.75, 50, 30).valid);
}

// The table is interpolated linearly: from 244 cm at 36 Hz to 183 cm at 48 Hz it falls 5.083 cm
// per Hz, which gives 183.0508 at 47.99. The end rows simply run on, so 30 Hz gives 274.5 cm and
// 200 Hz 21.87 cm.
TEST(TmlTables, LengthOverFpAndQuarterWave) {
    struct Case {
        double fp, cm;
    };
    const Case cases[] = {{36, 244}, {30, 274.5}, {47.99, 183.0508}, {48, 183}, {71, 122},
                          {94, 91},  {140, 61},   {200, 21.8696}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fp);
        EXPECT_NEAR(tmlTableLength(c.fp), c.cm, 1e-3);
    }
    EXPECT_NEAR(tmlLine(kStraightLine, false, false, 0.4, 50, 86 * 0.44).length, 100, 1e-9);
}

// Material 2 ends at 122 cm, and material -1 has no row; both give 0. The other rows run on past
// their ends, so a very long line can yield a negative density and a nonsensical length a far too
// high one.
TEST(TmlTables, StuffingDensityOverTheLineLength) {
    struct Case {
        int material;
        double cm, lb;
        bool suitable;
    };
    const Case cases[] = {
        {0, 61, 1.7, true},     {0, 152.5, 0.875, true}, {1, 244, 0.65, true},  {3, 91, 0.55, true},
        {2, 121.9, 0.6003, true}, {2, 122, 0, false},    {2, 244, 0, false},    {0, 400, -0.1393, false},
        {0, 10, 2.38, true},    {-1, 100, 0, false},     {0, -500, 9.18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "material " << c.material << " at " << c.cm << " cm");
        const double rho = stuffingDensity(c.material, c.cm);
        EXPECT_NEAR(rho, c.lb, 1e-3);
        EXPECT_EQ(densitySuitable(rho), c.suitable);
    }
    // The suitable range starts a little above zero, not at zero, and still includes 6; the 9.18
    // in the table above lies beyond its upper end.
    EXPECT_FALSE(densitySuitable(0.00001));
    EXPECT_TRUE(densitySuitable(6));
}

// The areas follow from the mean section V / l, here 100000 cm³ / 200 cm = 500 cm². The tapered
// line starts with 1.6 times this (800) and ends with 0.4 times (200). In the coupled line a third
// of the volume fills the chamber: 33333 / 20 = 1666.7 cm², a square side of 40.8 cm, and the rest
// over 180 cm gives 370.4 cm².
TEST(TmlSections, TheFourTypesAndTheirGuards) {
    // The last input names the dimension to compute: 1 is t, 2 is b and 3 is l1. The expected
    // section lists t, b, l1, l2, d, Ar and Al.
    struct Case {
        const char* what;
        TmlSectionInput in;
        TmlSection out;
    };
    // type, V, l, t, b, l1, square, computed
    const Case cases[] = {
        {"straight, square", {kStraightLine, 100, 200, 0, 0, 0, true, 3}, {22.3607, 22.3607, 0, 0, 0, 500, 500}},
        {"straight, b given", {kStraightLine, 100, 200, 0, 40, 0, false, 3}, {12.5, 40, 0, 0, 0, 500, 500}},
        {"tapered, square", {kTaperedLine, 100, 200, 0, 0, 0, true, 3}, {28.2843, 28.2843, 0, 0, 7.0711, 800, 200}},
        {"coupled, square, t from l1",
         {kCoupledLine, 100, 200, 0, 0, 20, true, 1},
         {40.8248, 40.8248, 20, 180, 9.0722, 1666.667, 370.370}},
        {"coupled, square, l1 from t",
         {kCoupledLine, 100, 200, 25, 0, 0, true, 3},
         {25, 25, 53.3333, 146.6667, 18.1818, 625, 454.545}},
        {"coupled, b from t and l1",
         {kCoupledLine, 100, 200, 25, 0, 20, false, 2},
         {25, 66.6667, 20, 180, 14.8148, 1666.667, 370.370}},
        {"coupled, l1 from t and b",
         {kCoupledLine, 100, 200, 30, 40, 0, false, 3},
         {30, 40, 27.7778, 172.2222, 12.9032, 1200, 387.097}},
        {"coupled, l1 not below l", {kCoupledLine, 100, 20, 0, 0, 25, true, 2}, {36.5148, 36.5148, 25, 0, 0, 1333.333, 0}},
        {"offset, square", {kOffsetLine, 100, 200, 0, 0, 0, true, 3}, {22.3607, 22.3607, 50, 0, 0, 500, 500}},
        {"straight, V too small", {kStraightLine, 0.05, 200, 0, 0, 0, true, 3}, {}},
        {"tapered, b given, V too small", {kTaperedLine, 0.05, 200, 0, 40, 0, false, 3}, {0, 40, 0, 0, 10, 0, 0}},
        {"coupled, V too small", {kCoupledLine, 0.05, 200, 0, 0, 20, true, 1}, {0, 0, 20, 180, 0, 0, 0}},
        {"straight, l too short", {kStraightLine, 100, 1, 0, 0, 0, true, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed guard yields zeros only for what can't be computed. A chamber longer than the
        // line still gets its t, b and Ar, while l2, d and Al become 0.
        const TmlSection s = tmlSection(c.in);
        EXPECT_NEAR(s.t, c.out.t, 1e-3);
        EXPECT_NEAR(s.b, c.out.b, 1e-3);
        EXPECT_NEAR(s.l1, c.out.l1, 1e-3);
        EXPECT_NEAR(s.l2, c.out.l2, 1e-3);
        EXPECT_NEAR(s.d, c.out.d, 1e-3);
        EXPECT_NEAR(s.Ar, c.out.Ar, 1e-2);
        EXPECT_NEAR(s.Al, c.out.Al, 1e-2);
    }
}

}  // namespace
