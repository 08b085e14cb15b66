// The numbers of the cable pages and of the speaker variants against worked
// examples: the speaker cable's loss and minimum section, the capacitance
// solves, gauges and their texts, and the divisor tables.

#include <gtest/gtest.h>

#include <cmath>

#include "circuits/cable_math.h"

namespace {

using namespace circuits;

// Copper at 0.0175 gives the two conductors Rc = 2·10·0.0175/1.5 = 0.2333 ohm. 100 W into 8 ohm
// means 28.28 V, which drives 28.28/8.2333 = 3.44 A, so the driver gets I²·8 = 94.4 W and the
// cable I²·Rc = 2.75 W.
TEST(SpeakerCable, TheDesignCableOnAnEightOhmDriver) {
    const SpeakerCableLoss r = speakerCableLoss(5.5, 8, 100, 10, 1.5, 0.4);
    EXPECT_NEAR(r.rc, 0.2333, 1e-4);
    EXPECT_NEAR(r.i, 3.44, 5e-3);
    EXPECT_NEAR(r.pSpeaker, 94.4, 0.05);
    EXPECT_NEAR(r.pLoss, 2.75, 5e-3);
    EXPECT_NEAR(r.pAmp, 97.2, 0.05);
    EXPECT_NEAR(r.levelDrop, 0.25, 5e-3);
    // The rise in Q is Rc against Re, not against Z: 0.2333/5.5 = 4.2 %.
    EXPECT_NEAR(r.dQ, 4.2, 0.05);
    EXPECT_EQ(r.gauge, 94);
    EXPECT_DOUBLE_EQ(r.aMin, 0.5);
    // The better section is the one where Rc is 5 % of Re: 2·10·0.0175/(0.05·5.5) = 1.27 mm².
    EXPECT_NEAR(r.aBetter, 1.27, 5e-3);
    EXPECT_EQ(minSectionText(r, 1.5, false), "minimal nötiger Querschnitt 0,5 mm², besser mind. 1,3 mm²");
    EXPECT_EQ(minSectionText(r, 1.5, true), "min. necessary cross section 0.5 mm², better min. 1.3 mm²");
}

TEST(SpeakerCable, TheMinimumSectionFollowsTheCurrentAndMarksTooThinACable) {
    // P = I²·(Z + Rc)²/Z for a wanted current I through Z = 8 ohm, l = 4 m: Abetter 0.35 mm².
    const auto atCurrent = [](double i, double a) {
        const double rc = 2 * 4 * kCopperRho / a;
        return speakerCableLoss(8, 8, i * i * (8 + rc) * (8 + rc) / 8, 4, a, 0.4);
    };
    struct Case {
        double current, section;
        const char* text;
    };
    // Up to 6 mm² the recommendation is left out when it is below the minimum, as 0.35 is here.
    // The "!!!" marks a cable thinner than the minimum; at 44 A even 6.0 mm² counts as too thin.
    const Case cases[] = {
        {5.99, 1.5, "minimal nötiger Querschnitt 0,5 mm²"},
        {6.01, 1.5, "minimal nötiger Querschnitt 0,75 mm²"},
        {20, 1.5, "minimal nötiger Querschnitt 2,5 mm² !!!"},
        {43.9, 6.0, "minimal nötiger Querschnitt 6,0 mm²"},
        // No row from 44 A on: more than 6 mm², and the recommendation always follows.
        {44, 6.0, "minimal nötiger Querschnitt > 6,0 mm², besser mind. 0,35 mm² !!!"},
        {50, 8.0, "minimal nötiger Querschnitt > 6,0 mm², besser mind. 0,35 mm²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(minSectionText(atCurrent(c.current, c.section), c.section, false), c.text);
    }
    EXPECT_EQ(minSectionText(atCurrent(44, 6.0), 6.0, true),
              "min. necessary cross section > 6.0 mm², better min. 0.35 mm² !!!");
}

TEST(SpeakerCable, TheBoxItemsStandForTheirSectionsAndATypedTextForOneAndAHalf) {
    const double sections[] = {0.5, 0.75, 1.0, 1.5, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0};
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(speakerCableSection(i), sections[i]);
    // -1 is the index when no item of the box is chosen.
    EXPECT_DOUBLE_EQ(speakerCableSection(-1), 1.5);
}

TEST(LineLoss, CopperAtTwentyFiveDegrees) {
    // The coefficient is in percent per kelvin and counts from 20 °C: 0.01721·(1 + 0.00393·5) =
    // 0.017548.
    EXPECT_NEAR(resistivityAt(0.01721, 0.393, 25), 0.017548, 1e-6);
    EXPECT_STREQ(kMaterials[8].alpha, kMaterials[9].alpha);
}

TEST(CableCapacitance, TheDefaultBalancedCableAndTheCoaxialOne) {
    // The order is C_LL, C_LS, length, source resistance, cut-off. Balanced gives (90 + 170/2)·20
    // = 3500 pF and 1/(2π·600·3.5 nF) = 75.788 kHz; coaxial counts C_LS alone, 3400 pF.
    const std::array<double, 5> v{90, 170, 20, 600, 0};
    EXPECT_NEAR(solveCable(CableType::Balanced, kCutoff, v), 75.788, 5e-4);
    EXPECT_NEAR(solveCable(CableType::Coaxial, kCutoff, v), 78.017, 5e-4);
    EXPECT_NEAR(*phaseAt20kHz(3.5e-9, 600), -14.8, 0.05);
    EXPECT_FALSE(phaseAt20kHz(5e-12, 600)) << "10 pF or less has no phase";
    // Each quantity solved back from the others gives what the cut-off was computed from.
    std::array<double, 5> all{90, 170, 20, 600, solveCable(CableType::Balanced, kCutoff, v)};
    const double expected[] = {90, 170, 20, 600};
    for (int q = kCll; q <= kSource; ++q)
        EXPECT_NEAR(solveCable(CableType::Balanced, CableQuantity(q), all), expected[q], 1e-6) << q;
    // A C_LS too large for the others leaves a negative C_LL, as computed.
    all[kCls] = 1e6;
    // The cut-off still asks for 175 pF/m, so C_LL = 175 - 1000000/2, far below zero.
    EXPECT_LT(solveCable(CableType::Balanced, kCll, all), 0);
}

TEST(WireSize, GaugesAndTheirTexts) {
    EXPECT_NEAR(diameterFromGauge(16), 1.29, 5e-3);
    EXPECT_NEAR(areaFromDiameter(diameterFromGauge(16)), 1.3087, 5e-4);
    EXPECT_NEAR(diameterFromGauge(0), 8.25, 5e-3);
    EXPECT_NEAR(diameterFromGauge(-3), 11.68, 5e-3);
    // 70 mm² is 9.44 mm across, which lies between 2/0 (-1) and 3/0 (-2).
    EXPECT_NEAR(gaugeFromDiameter(diameterFromArea(70)), -1.161, 5e-4);
    struct Awg {
        const char* text;
        int gauge;
    };
    // n/0 stands for gauge 1 - n, so 4/0 is -3. Text that is no gauge yields 1, which a caller
    // can't tell from a typed "1".
    const Awg parsed[] = {{"", 1},    {"0", 0},   {"00", -1}, {"000", -2}, {"1/0", 0},  {"2/0", -1},
                          {"4/0", -3}, {"0/0", 1}, {"/0", 1},  {"x/0", 1},  {"2/00", 1}, {"abc", 1}};
    for (const Awg& a : parsed) EXPECT_EQ(ParseAwg(a.text), a.gauge) << a.text;
    EXPECT_EQ(gaugeText(16), "16.0");
    EXPECT_EQ(gaugeText(-1.161), "2/0");
    EXPECT_EQ(FormatAwg(16), "16.0");
    // FormatAwg keeps one decimal in the count of zeros too, where gaugeText rounds to a whole
    // one.
    EXPECT_EQ(FormatAwg(-1), "2.0/0");
    EXPECT_EQ(FormatAwg(0), "1.0/0");
}

TEST(Variants, DivisorsAndTheSuggestedVariants) {
    const VariantTables t = makeVariantTables();
    const int tips[] = {1, 1, 1, 2, 1, 2, 1, 2, 2, 2, 2, 3, 1, 2, 2, 3, 1, 3, 1, 3, 2, 2, 1, 4, 2,
                        2, 2, 3, 1, 4, 1, 3, 2, 2, 2, 5, 1, 2, 2, 4, 1, 4, 1, 3, 3, 2, 1, 5, 2, 3};
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(t.tip[std::size_t(n)], tips[n - 1]) << n;
    EXPECT_EQ(t.count[48], 10);
    // Places count from 1: the tenth and last divisor of 48 is 48 itself, and the fifth of 36 (1,
    // 2, 3, 4, 6) is 6.
    EXPECT_EQ(t.divisor[48][10], 48);
    EXPECT_EQ(t.count[2], 2);
    EXPECT_EQ(t.divisor[6][3], 3);
    EXPECT_EQ(t.divisor[36][5], 6);
    EXPECT_EQ(t.divisor[6][5], 0) << "places beyond the count hold 0";
}

}  // namespace
