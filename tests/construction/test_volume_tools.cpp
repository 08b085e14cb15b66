// The numbers of the volume balance, the port tools, the absorber and the
// driver's displacement against worked examples.

#include <gtest/gtest.h>

#include <cmath>

#include "construction/driver_displacement.h"
#include "construction/port_tools.h"
#include "construction/volume_balance.h"

namespace {

// The outer section grows only on sides that need their own wall. A tube adds its 5 mm wall twice,
// so 100 mm becomes 110 mm. A rectangle adds the 15 mm tunnel wall once or twice per direction,
// depending on the shape: shape 4 gives (100 + 2·15) x (50 + 15) = 130 x 65 mm. Dividing by 100
// turns mm² into cm².
TEST(VolumeBalance, EveryShapeHasItsInnerAndOuterSection) {
    // a = 100, b = 50 mm, tunnel wall y = 15, tube wall z = 5 mm.
    const struct {
        // Shape 9 lies outside the range 1 to 8 and is expected to give two zero sections rather
        // than an error value.
        int shape;
        double Ai;
        double Ao;
    } cases[] = {
        {1, M_PI * 100 * 100 / 400, M_PI * 110 * 110 / 400},
        {2, 25, (100 + 15 * std::sqrt(12500.0) / 50) * (50 + 15 * std::sqrt(12500.0) / 100) / 200},
        {3, 50, 115 * 65 / 100.0},
        {4, 50, 130 * 65 / 100.0},
        {5, 50, 80 * 115 / 100.0},
        {6, 50, 130 * 80 / 100.0},
        {7, 50, 100 * 65 / 100.0},
        {8, 50, 115 * 50 / 100.0},
        {9, 0, 0},
    };
    for (const auto& c : cases) {
        const volume::VentAreas a = volume::ventAreas(c.shape, 100, 50, 15, 5);
        EXPECT_NEAR(a.Ai, c.Ai, 1e-9) << c.shape;
        EXPECT_NEAR(a.Ao, c.Ao, 1e-9) << c.shape;
    }
    // The triangle of the edge cases: 50.0 and 73.46 cm².
    const volume::VentAreas t = volume::ventAreas(2, 100, 100, 15, 5);
    // Moving the hypotenuse out by 15 mm lengthens a leg by 15·hypotenuse/other leg. With both
    // legs 100 mm that is 15·141.42/100 = 21.21 mm, so the outer section is 121.21²/200 = 73.46
    // cm².
    EXPECT_NEAR(t.Ai, 50.0, 1e-9);
    EXPECT_NEAR(t.Ao, 73.46, 0.005);
}

// The loop includes the round tube, whose area needs only a: b = 0 still has to give -1. The value
// is compared exactly because it is a marker and not a measured area.
TEST(VolumeBalance, AMissingDimensionMakesTheOuterSectionUnusableForEveryShape) {
    for (int shape = 1; shape <= 8; ++shape) {
        EXPECT_EQ(volume::ventAreas(shape, 75, 0, 15, 5).Ao, -1) << shape;
        EXPECT_EQ(volume::ventAreas(shape, -1, 50, 15, 5).Ao, -1) << shape;
    }
}

TEST(VolumeBalance, TheFormDefaultsGiveTwentySevenLitres) {
    const volume::VentAreas a = volume::ventAreas(1, 75, 534, 15, 5);
    EXPECT_NEAR(a.Ai, 44.18, 0.005);
    EXPECT_NEAR(a.Ao, 56.745, 0.0005);
    // The length is in cm and the board in mm: the vent reaches (150 - 19) mm = 13.1 cm into the
    // box, and 13.1 x 56.745 cm² = 743 cm³.
    const double D1 = volume::ventDisplacement(15, 19, 1, a.Ao);
    EXPECT_NEAR(D1, 0.743, 0.0005);
    // Parts that are not set below have to count as zero, since the expected sum is just 25 + 1.5
    // + 0.743 = 27.243 l.
    volume::BalanceParts p;
    p.Vn = volume::stuffedNetVolume(25, 0, 20).Vn;
    p.Vd = 1.5;
    p.D1 = D1;
    ASSERT_TRUE(volume::balanceValid(p));
    EXPECT_NEAR(volume::grossVolume(p), 27.24, 0.005);
}

TEST(VolumeBalance, StuffingSavesPartOfTheNetVolume) {
    // Full stuffing with a 20 % gain divides the net volume by 1.2: 25/1.2 = 20.83 l remain and
    // 4.17 l are saved. The stuffing fills the whole remaining volume at 100 %, so Vf equals Vn
    // here.
    const volume::Stuffing full = volume::stuffedNetVolume(25, 100, 20);
    EXPECT_NEAR(full.Vn, 20.83, 0.005);
    EXPECT_NEAR(full.Vs, 4.17, 0.005);
    EXPECT_NEAR(full.Vf, 20.83, 0.005);
    EXPECT_NEAR(volume::stuffedNetVolume(25, 0, 20).Vs, 0, 1e-12);
}

TEST(VolumeBalance, TheValidityRulesOfTheGrossVolume) {
    const struct {
        const char* what;
        // The rows fill the parts by position: net volume, driver, first vent group, second vent
        // group, additional volume, shelf. A reordering of the members would silently change what
        // a row tests.
        volume::BalanceParts parts;
        bool valid;
    } cases[] = {
        {"all zero", {}, true},
        {"unreadable net volume", {-1, 0, 0, 0, 0, 0}, false},
        {"unreadable driver volume", {0, -10000, 0, 0, 0, 0}, false},
        {"a vent shorter than the wall", {0, 0, -0.01, 0, 0, 0}, false},
        {"second group negative", {0, 0, 0, -0.01, 0, 0}, false},
        {"additional volume -100 l", {200, 0, 0, 0, -100, 0}, true},
        {"additional volume -100.01 l", {200, 0, 0, 0, -100.01, 0}, false},
        {"unreadable shelf", {0, 0, 0, 0, 0, -1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(volume::balanceValid(c.parts), c.valid) << c.what;
    // Three lengths in mm and a count give mm³, and 1e6 mm³ are one litre, so this shelf takes
    // 2.28 l. A missing dimension gives -1, which the validity rule for the shelf then rejects.
    EXPECT_EQ(volume::shelfVolume(19, 200, 300, 2), 19 * 200 * 300 * 2 / 1e6);
    EXPECT_EQ(volume::shelfVolume(19, 0, 300, 2), -1);
}

TEST(VolumeBalance, ANewShapeKeepsTheCrossSection) {
    const double A = 44.2;
    for (int shape = 1; shape <= 8; ++shape) {
        // The dimensions derived from the area are fed back through ventAreas. The walls 15 and 5
        // passed there affect the outer section alone, so the inner one has to return to 44.2 cm².
        const volume::VentDimensions d = volume::VentDimensionsFromArea(shape, A, 16.5);
        const volume::VentAreas back = volume::ventAreas(shape, d.a, d.b, 15, 5);
        EXPECT_NEAR(back.Ai, A, 1e-9) << shape;
    }
    const volume::VentDimensions square = volume::VentDimensionsFromArea(3, A, 16.5);
    // The root of 44.2 cm² is 6.648 cm, and the factor 10 turns it into 66.48 mm.
    EXPECT_NEAR(square.a, 10 * std::sqrt(A), 1e-9);
    EXPECT_EQ(square.a, square.b);
    // A negative section (a negative dimension) gives no root of it.
    EXPECT_EQ(volume::VentDimensionsFromArea(3, -5, 16.5).a, 0);
}

TEST(PortTools, TheMinimumDiameterOfTheDefaults) {
    const porttools::MinDiameter r = porttools::CalcMinPortDiameter(26, 5, 30, 1, 1);
    ASSERT_TRUE(r.computed);
    // Sd = π/4·26² = 531 cm². The area rows are its fifth, tenth and third, the stroke is twice
    // the 5 mm given, and 531 cm² x 0.5 cm is the 0.27 l of Vd. The wavelength is 340/30 = 11.33
    // m.
    EXPECT_NEAR(r.Sd, 531, 0.5);
    EXPECT_NEAR(r.Dr, 8.9, 0.05);
    EXPECT_NEAR(r.Dmin, 6.7, 0.05);
    EXPECT_NEAR(r.Vd, 0.27, 0.005);
    EXPECT_NEAR(r.lambda, 11.33, 0.005);
    EXPECT_NEAR(r.A5, 106.2, 0.05);
    EXPECT_NEAR(r.d5, 11.6, 0.05);
    EXPECT_NEAR(r.A10, 53.1, 0.05);
    EXPECT_NEAR(r.d10, 8.2, 0.05);
    EXPECT_NEAR(r.A3, 177, 0.5);
    EXPECT_NEAR(r.d3, 15.0, 0.05);
    EXPECT_EQ(r.stroke, 10);
    // The tuning range: 400 computed, 400.1 not; the areas need only d.
    EXPECT_TRUE(porttools::CalcMinPortDiameter(26, 5, 400, 1, 1).computed);
    const porttools::MinDiameter off = porttools::CalcMinPortDiameter(26, 5, 400.1, 1, 1);
    EXPECT_FALSE(off.computed);
    EXPECT_NEAR(off.A5, 106.2, 0.05);
}

TEST(PortTools, TheLengthTransformationAndTheRecalculation) {
    // The new length is L + (0.732 - K)·D, so K = 0 gives 20 + 0.732·8 = 25.856 cm. K = 10 would
    // give -54.1 cm and still returns a value: the solver checks the ranges of its inputs, not the
    // sign of the result.
    EXPECT_NEAR(*porttools::TransformPortLength(20, 8, 0), 25.856, 1e-9);
    EXPECT_NEAR(*porttools::TransformPortLength(20, 8, 0.732), 20, 1e-9);
    EXPECT_TRUE(porttools::TransformPortLength(20, 8, 10).has_value());
    EXPECT_FALSE(porttools::TransformPortLength(20, 8, 10.01).has_value());
    EXPECT_FALSE(porttools::TransformPortLength(20, -1, 0.732).has_value());
    // With the end correction: (14.5 + 0.732·8)·(7.5/8)² - 0.732·7.5 = 12.4 cm. Without it the
    // length just scales with the area: 14.5·(7.5/8)² = 12.7 cm.
    EXPECT_NEAR(*porttools::RecalcPortLength(8, 14.5, 7.5, 1, 1, true), 12.4, 0.05);
    EXPECT_NEAR(*porttools::RecalcPortLength(8, 14.5, 7.5, 1, 1, false), 12.7, 0.05);
    EXPECT_FALSE(porttools::RecalcPortLength(8, 500, 7.5, 1, 1, true).has_value());
}

TEST(PortTools, TubesIntoTunnelsOfTheSameSection) {
    const struct {
        int type;
        double b;
    } cases[] = {{3, 5.03}, {2, 10.05}, {1, 8.0}};
    for (const auto& c : cases) {
        // A tube of 8 cm has 50.27 cm². At a height of 10 cm a rectangle needs a width of 5.03 cm,
        // a triangle twice that, and the round type returns the diameter itself.
        const porttools::TubeTunnel t = porttools::fromTube(c.type, 8, 1, 1, 10);
        EXPECT_NEAR(t.A, 50.27, 0.005);
        EXPECT_NEAR(t.b, c.b, 0.005) << c.type;
        // Back from the tunnel and from the section.
        EXPECT_NEAR(porttools::fromTunnel(c.type, t.b, 10, 1, 1).D, 8, 1e-9) << c.type;
        EXPECT_NEAR(porttools::fromCrossSection(c.type, t.A, 10, 1, 1).b, t.b, 1e-9) << c.type;
    }
    // A height of zero gives a width of zero instead of a division by it. The square width of two
    // tunnels sharing 50 cm² is √25 = 5 cm, and a round tunnel has no such width.
    EXPECT_EQ(porttools::fromTube(3, 8, 1, 1, 0).b, 0);
    EXPECT_NEAR(*porttools::tunnelWidthFromArea(3, 50, 2), 5, 1e-9);
    EXPECT_FALSE(porttools::tunnelWidthFromArea(1, 50, 2).has_value());
}

TEST(PortTools, TheAbsorberSolversAgree) {
    const double f = porttools::absorberFrequencyOfLength(1000);
    // The chamber length is half a wavelength: 343400 mm/s / (2·1000 mm) = 171.7 Hz.
    EXPECT_NEAR(f, 171.7, 1e-9);
    const double Dr = *porttools::absorberTubeDiameter(f, 10, 19);
    EXPECT_NEAR(Dr, 120.6, 0.05);
    EXPECT_NEAR(porttools::absorberHoleArea(Dr), 114.3, 0.05);
    EXPECT_NEAR(porttools::absorberHoleVolume(Dr, 19), 0.217, 0.0005);
    const double f121 = *porttools::absorberFrequency(10, 19, 121);
    EXPECT_NEAR(f121, 172.0, 0.05);
    EXPECT_NEAR(porttools::absorberLengthOfFrequency(f121), 998, 0.5);
    // Each solver gives back the quantity the model was built from.
    EXPECT_NEAR(*porttools::absorberVolume(f121, 19, 121), 10, 1e-9);
    EXPECT_NEAR(*porttools::absorberTubeLength(f121, 10, 121), 19, 1e-9);
    EXPECT_NEAR(*porttools::absorberTubeDiameter(f121, 10, 19), 121, 1e-9);
    // A large chamber with a large hole would need a negative board.
    EXPECT_LT(*porttools::absorberTubeLength(172, 100, 200), 0);
    // Invalid sets.
    EXPECT_FALSE(porttools::absorberFrequency(0, 19, 121));
    EXPECT_FALSE(porttools::absorberVolume(9.9, 19, 121));
    EXPECT_FALSE(porttools::absorberTubeLength(172, 10, 1));
    EXPECT_FALSE(porttools::absorberTubeDiameter(172, 10, 1));
}

TEST(DriverDisplacement, TheFourMountingsOfTheDefaults) {
    // The values are positional. The strut length starts at 0 and has to be filled from d1, d2, d3
    // and x before displacementTerms, or Vs would be zero: √(60² + 117.5²) = 131.9, rounded to
    // 132.
    displacementmodel::Dimensions d{300, 270, 50, 120, 140, 10, 60, 40, 0, 4, 0, 5, 20, 19};
    d.s = std::round(displacementmodel::strutLength(d.d1, d.d2, d.d3, d.x));
    EXPECT_EQ(d.s, 132);
    const displacementmodel::Terms t = displacementmodel::displacementTerms(d);
    EXPECT_NEAR(t.Vc, 1.396, 0.0005);
    EXPECT_NEAR(t.Vm, 0.452, 0.0005);
    EXPECT_NEAR(t.Vs, 0.053, 0.0005);
    EXPECT_NEAR(t.Vh, 1.088, 0.0005);
    const struct {
        bool inside, basketOutside;
        double V;
        const char* depth;
    } cases[] = {
        {false, false, 0.81, "dt = x + y - f = 81 mm"},
        {true, false, 2.61, "dt = w + x + y = 110 mm"},
        {true, true, -2.48, "0 mm"},
        {false, true, -1.26, "dt = w = 10 mm"},
    };
    for (const auto& c : cases) {
        // Front mounting adds cone, magnet and struts and takes off the baffle hole: 1.396 + 0.452
        // + 0.053 - 1.088 = 0.81 l. With the magnet outside the result is negative, because the
        // cone's space adds to the box.
        EXPECT_NEAR(displacementmodel::mountedVolume(t, c.inside, c.basketOutside), c.V, 0.005) << c.depth;
        EXPECT_EQ(displacementmodel::mountingDepthText(d, c.inside, c.basketOutside), c.depth);
    }
}

TEST(DriverDisplacement, NegativeInputsDropOnlyTheirTerms) {
    displacementmodel::Dimensions d{300, 270, 50, 120, 120, 10, 60, 40, 10, 4, 130, 5, 20, -19};
    const displacementmodel::Terms t = displacementmodel::displacementTerms(d);
    EXPECT_EQ(t.Vh, 0) << "a negative baffle";
    EXPECT_GT(t.Vf, 0) << "the flange ring stays";
    EXPECT_NEAR(t.Vr, M_PI / 4 * 120 * 120 * 10 / 1e6, 1e-12);
    // The ring's 10 mm are taken off the 40 mm magnet height, which leaves 30 mm for Vm; otherwise
    // that slice would be counted twice.
    EXPECT_NEAR(t.Vm, M_PI / 4 * 120 * 120 * 30 / 1e6, 1e-12);
    EXPECT_EQ(displacementmodel::estimatedFlange(270), 334);
    EXPECT_NEAR(displacementmodel::coneAreaOfDiameter(270), 572.6, 0.05);
    EXPECT_NEAR(displacementmodel::coneDiameterOfArea(573), 270.1, 0.05);
}

}  // namespace
