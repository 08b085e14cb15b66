// The numbers of the pyramid, trapezoid and cylinder windows: the start
// boxes of every mode, the corner counts the polygon formulas must hold
// for, the rods, the cut list of the joint variants and the "min" sizes.

#include <gtest/gtest.h>

#include <cmath>

#include "construction/cylinder_box.h"
#include "construction/pyramid_box.h"
#include "construction/trapezoid_box.h"

namespace {

// ---- pyramid ----------------------------------------------------------------------

struct PyramidCase {
    const char* name;
    int n;
    bool frustum;
    double Bi, Bt;
    double Bo, Bto, hi, alpha, Ho, Vo, leg, ph;
};

class PyramidShapes : public ::testing::TestWithParam<PyramidCase> {};

TEST_P(PyramidShapes, GiveTheEdgesHeightsAndPanelsOfTheRegularPolygon) {
    const PyramidCase& c = GetParam();
    pyramid::Input in;
    in.n = c.n;
    in.frustum = c.frustum;
    in.Bi = c.Bi;
    in.Bt = c.Bt;
    ASSERT_TRUE(pyramid::inputsValid(in));
    const pyramid::Result r = pyramid::CalcPyramidBox(in);
    EXPECT_NEAR(r.Bo, c.Bo, 0.5);
    if (c.frustum) {
        EXPECT_NEAR(r.Bto, c.Bto, 0.5);
    }
    EXPECT_NEAR(r.hi, c.hi, 0.5);
    EXPECT_NEAR(r.alpha, c.alpha, 0.05);
    EXPECT_NEAR(r.Ho, c.Ho, 0.5);
    if (c.Vo > 0) {
        EXPECT_NEAR(r.Vo, c.Vo, 0.05);
    }
    if (c.leg > 0) {
        EXPECT_NEAR(r.leg, c.leg, 0.5);
    }
    if (c.ph > 0) {
        EXPECT_NEAR(r.ph, c.ph, 0.5);
    }
}

// Bi 300, T 21, Vi 30 l throughout. The frustum's leg is the slanted edge of
// a panel 200 wider at its base than at its top and 741 high: 748, not 761.
INSTANTIATE_TEST_SUITE_P(
    Cases, PyramidShapes,
    ::testing::Values(PyramidCase{"FourCorners", 4, false, 300, 100, 342.5, 0, 1000, 81.5, 1162.6, 47.1, 1167, 1154},
                      PyramidCase{"FourCornerFrustum", 4, true, 300, 100, 342, 142, 692, 81.8, 734, 45.5, 748, 741},
                      PyramidCase{"ThreeCorners", 3, false, 300, 100, 372.8, 0, 2309.4, 87.85, 2891.0, 0, 0, 0},
                      PyramidCase{"SixCornerFrustum", 6, true, 300, 100, 324.2, 124.2, 266.5, 57.0, 308.5, 0, 0, 0},
                      PyramidCase{"FrustumAsWideAtTheTop", 4, true, 300, 300, 342, 342, 333.3, 90.0, 375.3, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PyramidShapes, ThreeCornersAndSixCornersKeepTheirPanelsConsistent) {
    // Six corners: the panel's height over the apothem's growth, its leg over half the edges' difference.
    pyramid::Input in;
    in.n = 6;
    in.frustum = true;
    const pyramid::Result r = pyramid::CalcPyramidBox(in);
    const double apothemRun = (r.Bo - r.Bto) * r.c / 2;
    EXPECT_NEAR(r.ph * r.ph, r.Ho * r.Ho + apothemRun * apothemRun, 1e-6);
    EXPECT_NEAR(r.leg * r.leg, r.ph * r.ph + std::pow((r.Bo - r.Bto) / 2, 2), 1e-6);
    in.n = 3;
    EXPECT_NEAR(pyramid::CalcPyramidBox(in).c, 0.577, 0.001);
}

// The outer faces of a pyramid from its panel planes: in a section through
// the axis and a face's centre (r from the axis, z from the floor) the inner
// face runs from its foot (apothem, T) on the bottom panel to the apex
// (0, T + hi); the outer face is that line moved T outwards along its normal.
TEST(PyramidShapes, TheOuterFacesLieOnePanelThicknessOutsideTheInnerOnes) {
    for (int n : {3, 4, 6, 16}) {
        pyramid::Input in;
        in.n = n;
        in.Vi = n == 16 ? 10 : 30;
        in.Bi = n == 16 ? 500 : 300;
        const pyramid::Result r = pyramid::CalcPyramidBox(in);
        const double T = in.T;
        const double cot = 1 / std::tan(M_PI / n);
        const double area = n * in.Bi * in.Bi * cot / 4;
        const double hi = 3 * in.Vi * 1e6 / area;
        const double foot = in.Bi * cot / 2;
        // Unit normal of the inner face pointing outwards and its offset line n·p = d.
        const double len = std::hypot(hi, foot);
        const double nr = hi / len, nz = foot / len;
        const double d = nr * foot + nz * T + T;   // through the foot, moved by T
        const double apex = d / nz;                // the outer face on the axis
        const double outerFoot = (d - nz * T) / nr;   // on the bottom panel's top
        EXPECT_NEAR(r.Ho, apex, 1e-6) << n;
        EXPECT_NEAR(r.Bo, 2 * outerFoot / cot, 1e-6) << n;
        const double outerArea = n * outerFoot * outerFoot / cot;
        EXPECT_NEAR(r.Vo, (outerArea * T + outerArea * (apex - T) / 3) / 1e6, 1e-9) << n;
        EXPECT_NEAR(r.ph, std::hypot(apex - T, outerFoot), 1e-6) << n;
        const double corner = outerFoot / std::cos(M_PI / n);
        EXPECT_NEAR(r.leg, std::hypot(apex - T, corner), 1e-6) << n;
    }
    // The default box: 1163 mm high, 47.1 l outside, 11.6 kg of wood at 680 kg/m³.
    const pyramid::Result r = pyramid::CalcPyramidBox({});
    EXPECT_EQ(std::lround(r.Ho), 1163);
    EXPECT_NEAR(pyramid::panelWeight(30, r.Vo, 680), 11.6, 0.05);
}

TEST(PyramidShapes, WeighTheWoodOnlyOfAValidBox) {
    EXPECT_NEAR(pyramid::panelWeight(30, 40.6, 680), 7.2, 0.05);
    EXPECT_EQ(pyramid::panelWeight(0.05, 40.6, 680), -1);
    EXPECT_EQ(pyramid::panelWeight(30, 40.6, 1), -1);
    EXPECT_EQ(pyramid::topEdgeMaximum(150), 135);
}

// ---- trapezoid --------------------------------------------------------------------

TEST(TrapezModes, TheDefaultsInAllThreeModes) {
    trapez::Working w;
    ASSERT_TRUE(trapez::CalcTrapezFromInnerVolume(w, false));
    EXPECT_NEAR(w.alpha, 75.96, 0.01);
    EXPECT_NEAR(w.sw, 21.65, 0.01);
    EXPECT_NEAR(w.hs, 412.3, 0.1);
    EXPECT_NEAR(w.b, 587.3, 0.1);
    EXPECT_NEAR(w.Va, 82.2, 0.05);
    EXPECT_EQ(trapez::resonanceText(w, false), "Gehäuseresonanzen (Hz) 315  479");
    EXPECT_NEAR(w.L, 7.8, 0.05) << "the loss is shown with the rods box off";
    const double width = w.b, va = w.Va;

    ASSERT_TRUE(trapez::CalcTrapezFromInnerVolume(w, true));
    EXPECT_NEAR(w.b, 658, 0.5);

    trapez::Working two;
    two.Va = va;
    ASSERT_TRUE(trapez::CalcTrapezFromOuterVolume(two, false));
    EXPECT_NEAR(two.b, width, 1e-9);
    EXPECT_NEAR(two.Vi, 60, 0.05);

    trapez::Working three;
    three.b = 587;
    ASSERT_TRUE(trapez::CalcTrapezFromWidth(three, true));
    EXPECT_NEAR(three.Vi, 52.6, 0.05);
    EXPECT_NEAR(three.Va, 82.2, 0.05);
    EXPECT_NEAR(three.L, 7.3, 0.05);
    three.Vi = 0;
    ASSERT_TRUE(trapez::CalcTrapezFromWidth(three, false));
    EXPECT_NEAR(three.Vi, 59.97, 0.01);
}

TEST(TrapezModes, FailedModesClearTheirOwnResultOnly) {
    trapez::Working w;
    w.tu = w.to;   // no slant
    EXPECT_FALSE(trapez::CalcTrapezFromInnerVolume(w, false));
    EXPECT_EQ(w.b, 0);
    EXPECT_EQ(w.alpha, 90) << "the geometry is computed before the test";
    trapez::Working three;
    three.b = 587;
    three.Va = 50;
    three.s = 200;
    EXPECT_FALSE(trapez::CalcTrapezFromWidth(three, false));
    EXPECT_EQ(three.Va, 0);
}

TEST(TrapezModes, RodsOutsideTenToHundredCostNothing) {
    for (double x : {9.0, 101.0}) {
        trapez::Working w;
        w.x = x;
        ASSERT_TRUE(trapez::CalcTrapezFromInnerVolume(w, true));
        EXPECT_EQ(w.L, 0) << x;
        EXPECT_NEAR(w.b, 587.3, 0.1) << x;
    }
}

TEST(TrapezModes, EqualResonancesShowOneNumber) {
    trapez::Working w;
    w.b = 400;
    EXPECT_EQ(trapez::resonanceText(w, true), "housing resonances (Hz) 479  ");
    w.b = 0;
    EXPECT_EQ(trapez::resonanceText(w, true), "-");
}

TEST(TrapezModes, MinFitsTheDriverAndLeavesTheDepthsWhereTheEdgeIsTooSmall) {
    const double e = trapez::smallestEdge(30, 21);
    EXPECT_NEAR(e, 402, 1e-9);
    trapez::Working w;
    EXPECT_EQ(trapez::smallestDepth(1, w, e), 505);
    EXPECT_EQ(trapez::smallestDepth(1, w, 42), -1) << "e <= 2s";
    EXPECT_EQ(trapez::smallestDepth(2, w, 0), -1);
    EXPECT_EQ(trapez::smallestDepth(2, w, -3), -1);
}

struct CutCase {
    int variant;
    std::array<const char*, 6> lines;
};

class TrapezCutList : public ::testing::TestWithParam<CutCase> {};

TEST_P(TrapezCutList, GivesThePanelsOfTheVariantOnTheDefaults) {
    trapez::Working w;
    ASSERT_TRUE(trapez::CalcTrapezFromInnerVolume(w, false));
    const auto lines = trapez::cutList(w, GetParam().variant, 1.5, false);
    EXPECT_EQ(lines[0], "Leimstärke: 1,5 mm");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i + 1], GetParam().lines[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, TrapezCutList,
    ::testing::Values(
        CutCase{0, {"Innere Breite 545 mm", "Innere Höhe 358 mm", "Innere Tiefe oben 263 mm", "Innere Tiefe unten 352 mm",
                    "- ", "- "}},
        CutCase{1, {"Front: 587 mm x 400 mm", "Boden: 587 mm x 354 mm", "Deckel: 587 mm x 260 mm",
                    "Schräge: 587 mm x 418 mm (Rest 5 mm)", "Seite: 355 mm, unten 349 mm, oben 260 mm",
                    "Schnittbreite (schräg): 22 mm"}},
        CutCase{3, {"Front: 587 mm x 355 mm", "Boden: 587 mm x 395 mm", "Deckel: 587 mm x 305 mm",
                    "Schräge: 587 mm x 371 mm (Rest 5 mm)", "Seite: 355 mm, unten 349 mm, oben 260 mm",
                    "Schnittbreite (schräg): 22 mm"}},
        CutCase{5, {"Front: 542 mm x 400 mm", "Boden: 542 mm x 354 mm", "Deckel: 542 mm x 260 mm",
                    "Schräge: 542 mm x 418 mm (Rest 5 mm)", "Seite: 400 mm, unten 400 mm, oben 300 mm",
                    "Schnittbreite (schräg): 22 mm"}}),
    [](const auto& info) { return "Variant" + std::to_string(info.param.variant); });

TEST(TrapezCutList, AnUnbuildableBoxListsNoBoards) {
    trapez::Working w;
    w.Vi = 0.05;   // mode 1 fails: the width is 0
    trapez::CalcTrapezFromInnerVolume(w, false);
    for (int variant : {0, 1, 6}) {
        const auto lines = trapez::cutList(w, variant, 1.5, true);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(lines[i], "-") << variant << " " << i;
    }
    trapez::Working thin;   // valid, but a front too narrow for two glue joints
    thin.b = 45;
    thin.s = 21;
    trapez::commonGeometry(thin);
    EXPECT_EQ(trapez::cutList(thin, 5, 3, false)[1], "-");
}

TEST(TrapezCutList, EachTenthOfGlueShortensTheFittedPanelsByTwoTenths) {
    trapez::Working w;
    ASSERT_TRUE(trapez::CalcTrapezFromInnerVolume(w, false));
    EXPECT_EQ(trapez::cutList(w, 5, 0, true)[2], "bottom: 545 mm x 357 mm");
    EXPECT_EQ(trapez::cutList(w, 5, 3, true)[2], "bottom: 539 mm x 351 mm");
}

// ---- cylinder ---------------------------------------------------------------------

cylinder::Values design() {
    cylinder::Values v;
    v.Vin = 40;
    v.dout = 400;
    v.lo = 400;
    v.Uo = 100;
    v.t1 = 19;
    v.t2 = 6;
    return v;
}

TEST(CylinderModes, ModeOneAndThreeOfTheDesignValues) {
    cylinder::Values v = design();
    ASSERT_TRUE(cylinder::CalcCylinderMode(1, v));
    EXPECT_NEAR(v.di, 388, 1e-9);
    EXPECT_NEAR(v.li, 338.3, 0.05);
    EXPECT_NEAR(v.lo, 376.3, 0.05);
    EXPECT_NEAR(v.Uo, 125.7, 0.05);
    EXPECT_NEAR(v.Ui, 121.9, 0.05);
    EXPECT_NEAR(v.Vo, 47.3, 0.05);
    EXPECT_NEAR(cylinder::woodWeight(v.Vin, v.Vo, 680), 4.96, 0.01);

    cylinder::Values three = design();
    three.lo = 376;
    ASSERT_TRUE(cylinder::CalcCylinderMode(3, three));
    EXPECT_NEAR(cylinder::woodWeight(three.Vin, three.Vo, 680), 4.96, 0.01);
}

TEST(CylinderModes, ModesTwoAndFourDeriveTheDiameter) {
    cylinder::Values v = design();
    v.lo = 376.3;
    ASSERT_TRUE(cylinder::CalcCylinderMode(2, v));
    EXPECT_NEAR(v.dout, 400, 0.1);
    cylinder::Values four = design();
    four.Uo = 125.66;
    four.lo = 376.3;
    ASSERT_TRUE(cylinder::CalcCylinderMode(4, four));
    EXPECT_NEAR(four.dout, 400, 0.1);
    EXPECT_NEAR(four.Vin, 40, 0.1);
    EXPECT_NEAR(four.Uo, 125.66, 1e-9) << "mode 4's circumference is its input";
}

TEST(CylinderModes, RulesOfEachMode) {
    cylinder::Values v = design();
    v.lo = 30;   // within the two discs
    EXPECT_FALSE(cylinder::checkMode(3, v).lo);
    EXPECT_FALSE(cylinder::CalcCylinderMode(3, v));
    // Mode 4: the outer diameter Uo/π must exceed both 6 mm walls, 12 mm, so Uo > 3.77 cm.
    for (const auto& [Uo, valid] : {std::pair{3.76, false}, {3.78, true}, {20.0, true}, {37.6, true}}) {
        cylinder::Values four = design();
        four.Uo = Uo;
        EXPECT_EQ(cylinder::checkMode(4, four).Uo, valid) << Uo;
    }
    cylinder::Values tube = design();
    tube.Uo = 20;
    ASSERT_TRUE(cylinder::CalcCylinderMode(4, tube));
    EXPECT_NEAR(tube.dout, 200 / M_PI, 1e-9);   // 63.7 mm
    EXPECT_NEAR(tube.di, 200 / M_PI - 12, 1e-9);   // 51.7 mm
    // No tube from a number so large that its results are none.
    const double huge = 9.99e307;
    for (int mode = 1; mode <= 4; ++mode) {
        for (double cylinder::Values::*input : {&cylinder::Values::Vin, &cylinder::Values::dout, &cylinder::Values::lo,
                                                &cylinder::Values::Uo, &cylinder::Values::t1, &cylinder::Values::t2}) {
            cylinder::Values v = design();
            v.*input = huge;
            const bool computed = cylinder::CalcCylinderMode(mode, v);
            if (!computed) continue;
            for (double x : {v.Vin, v.Vo, v.dout, v.di, v.lo, v.li, v.Uo, v.Ui}) EXPECT_TRUE(std::isfinite(x)) << mode;
        }
    }
    cylinder::Values big = design();
    big.Vin = 100000;
    EXPECT_FALSE(cylinder::checkMode(1, big).Vin) << "no more than 10000 l";
    cylinder::Values one = design();
    one.Vin = 0.1;
    EXPECT_FALSE(cylinder::checkMode(1, one).Vin);
}

TEST(CylinderModes, MinOfEachMode) {
    cylinder::Values v = design();
    EXPECT_NEAR(cylinder::smallestSize(1, 25, v), 318.67, 0.01);
    EXPECT_NEAR(cylinder::smallestSize(3, 25, v), 318.67, 0.01);
    EXPECT_NEAR(cylinder::smallestSize(4, 25, v), 100.11, 0.01);
    // Mode 2: the length that holds Vin in a tube of the driver's space.
    const double w = 250 + 15 + 250 / 6.0;
    EXPECT_NEAR(cylinder::smallestSize(2, 25, v), 40e6 / (0.7853981633974483 * w * w) + 38, 1e-9);
}

}  // namespace
