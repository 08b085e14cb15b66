// The car-audio wiring's rules and numbers on plain values: the band edges
// of the cable and fuse tables, the limit-design curve, the amplifier
// currents, the drops of the default installation, the auto tip and the check.

#include <gtest/gtest.h>

#include "circuits/car_audio_math.h"

namespace {

using namespace circuits;

// The x of a case goes through both tables, so 43 means two things: a 43 mm² cable may take a fuse
// up to 110 A, and a 43 A fuse needs 10 mm². A size between two bands counts as the next band up:
// 2.6 mm² already allows 25 A, while 2.5 mm² allows 20 A. Outside the tables both functions answer
// 0, as for 96 mm² and for a fuse of 201 A.
TEST(CarRules, BandEdgesOfCrossSectionsAndFuses) {
    struct Case {
        double x, maxFuse, minCross;
    };
    // x as cross-section for the largest fuse, and as fuse for the smallest cross-section.
    const Case cases[] = {{2.5, 20, 2.5}, {2.6, 25, 2.5}, {16, 63, 2.5}, {43, 110, 10}, {95, 200, 35},
                          {96, 0, 35},    {0, 0, 0},      {20, 70, 2.5}, {50, 125, 10}, {63, 160, 16},
                          {64, 160, 20},  {110, 0, 43},   {175, 0, 86},  {200, 0, 95},  {201, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MaxFuseForCrossSection(c.x), c.maxFuse) << c.x;
        EXPECT_DOUBLE_EQ(MinCrossSectionForFuse(c.x), c.minCross) << c.x;
    }
}

// The permitted current does not rise steadily with the fuse. Up to 80 A the cases show factors of
// 1.5 (10 A gives 15) and 1.35 (80 A gives 108), then 81 A permits only 106.5 A. A search for a
// fuse by current must therefore not assume that the next larger fuse always carries more.
TEST(CarRules, LimitDesignCurrentStepsDownAbove80A) {
    struct Case {
        double fuse, limit;
    };
    const Case cases[] = {{9.99, 0}, {10, 15}, {16, 21.6}, {80, 108}, {81, 106.5}, {200, 250}, {201, 0}};
    for (const Case& c : cases) EXPECT_NEAR(LimitDesignCurrent(c.fuse, true), c.limit, 1e-9) << c.fuse;
    // Without limit design the rating itself is the limit and no range is applied: 250 A comes
    // back unchanged, although 201 A already gives 0 with limit design.
    EXPECT_DOUBLE_EQ(LimitDesignCurrent(250, false), 250);
}

// The same 2.5 mm² ends at 26 A with limit design and at 20 A without. Zero and negative currents
// give the smallest size, 2.5, rather than an error. Above the last band (250 A or 200 A) the
// answer is 100, a marker for "more than 95 mm²".
TEST(CarRules, CrossSectionForCurrentInBothDesigns) {
    struct Case {
        double current;
        bool limit;
        double crossSection;
    };
    const Case cases[] = {{26, true, 2.5},  {26.01, true, 4},  {250, true, 95}, {251, true, 100}, {0, true, 2.5},
                          {-5, false, 2.5}, {20, false, 2.5}, {20.5, false, 4}, {150, true, 43},  {201, false, 100}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(CrossSectionForCurrent(c.current, c.limit), c.crossSection) << c.current;
}

// A value must match a list entry to get an index; 12 mm² is not rounded to a neighbour. The
// exception is 100, the answer for currents above the last band, which shares index 13 with 95 so
// that it still selects a cable.
TEST(CarRules, ListIndexesAndTheirRangeRules) {
    EXPECT_EQ(CrossSectionIndex(1), 0);
    EXPECT_EQ(CrossSectionIndex(43), 9);
    EXPECT_EQ(CrossSectionIndex(95), 13);
    EXPECT_EQ(CrossSectionIndex(100), 13);
    EXPECT_EQ(CrossSectionIndex(12), kNoIndex);
    EXPECT_EQ(FuseIndex(63), 7);
    EXPECT_EQ(FuseIndex(200), 13);
    // 110 and 175 are edges of the cable table but not fuses of the list, so they have no index.
    for (double none : {110.0, 175.0, 0.0, 250.0, 5.0}) EXPECT_EQ(FuseIndex(none), kNoIndex) << none;
    // Sizes are compared with a tolerance, because they can come out of arithmetic: 1e-12 apart is
    // equal, 1e-4 apart is not.
    EXPECT_TRUE(SameValue(4, 4 + 1e-12));
    EXPECT_FALSE(SameValue(4, 4.0001));
}

// The table limit of a cable need not be a listed fuse. 43 mm² allows 110 A, which the list lacks,
// so the tip goes down to 100 A; 2.5 mm² allows 20 A, which is listed and taken as it is.
TEST(CarRules, AutoTipFuseIsTheLargestListedOneTheCableMayCarry) {
    EXPECT_EQ(kFuseRatings[std::size_t(TipFuseIndex(43))], 100);
    EXPECT_EQ(kFuseRatings[std::size_t(TipFuseIndex(86))], 160);
    EXPECT_EQ(kFuseRatings[std::size_t(TipFuseIndex(100))], 200);
    EXPECT_EQ(kFuseRatings[std::size_t(TipFuseIndex(2.5))], 20);
}

// Letters before and after the number are skipped, with or without a space. A text without digits
// gives 0, the value that the check reports as a position without a value.
TEST(CarRules, BoxTextsAreReadByTheirDigits) {
    EXPECT_DOUBLE_EQ(NumberInText("25qmm"), 25);
    EXPECT_DOUBLE_EQ(NumberInText("2.5 qmm"), 2.5);
    EXPECT_DOUBLE_EQ(NumberInText("63 A"), 63);
    EXPECT_DOUBLE_EQ(NumberInText("Box5"), 5);
    EXPECT_DOUBLE_EQ(NumberInText("keiner"), 0);
    EXPECT_EQ(ClassEfficiency(3), 90);
    // An index below the list, as with no class chosen, falls back to 50 %.
    EXPECT_EQ(ClassEfficiency(-1), 50);
}

TEST(CarAmplifier, EachModeCompletesTheOthers) {
    const AmpPanel power{.mode = AmpMode::Power, .power = 80, .efficiency = 56, .channels = 2};
    // 80 W on each of 2 channels at 56 % takes 160 / 0.56 = 285.714 W, and at 13.5 V that is
    // 21.164 A.
    const auto s = ampSupply(power, 13.5);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->inputPower, 285.714, 1e-3);
    EXPECT_NEAR(s->current, 21.164, 1e-3);
    // The other way round: 10 A at 12 V is 120 W of input, of which 50 % reaches the single
    // channel.
    const auto c = ampSupply({.mode = AmpMode::Current, .current = 10, .efficiency = 50, .channels = 1}, 12);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->inputPower, 120);
    EXPECT_DOUBLE_EQ(c->power, 60);
    // A supply of 1 V or an input power of 0 gives no result at all, not a zero.
    EXPECT_FALSE(ampSupply(power, 1));
    EXPECT_FALSE(ampSupply({.mode = AmpMode::InputPower, .inputPower = 0}, 13.5));
}

/// The defaults: amplifier 1 alone, 450 cm of one 2.5 mm² cable.
Wiring defaults() {
    Wiring w;
    w.supply = 13.5;
    w.ampCurrent[0] = 80 * 100.0 / 56 * 2 / 13.5;
    w.lengthCm = {450, 50, 50, 50, 50};
    // Only position 1 is in use. The others merely have to be nonzero, or the check would report
    // them as missing; 12, for one, is not even a listed size.
    w.crossSection = {2.5, 6, 9, 11, 12};
    w.fuse = {20, 8, 10, 13, 14};
    return w;
}

// With 21.164 A the source drops 44.4 mV and the cable, 4.5 m * 0.0175 / 2.5 = 31.5 mOhm, drops
// 666.7 mV. The ground path counts the cable drop twice: 13.5 - 0.044 - 2 * 0.667 = 12.12 V. With
// groundAsPlus off it counts once, giving 12.79 V.
TEST(CarDrops, DefaultInstallationWithAndWithoutGround) {
    Wiring w = defaults();
    WiringDrops d = cableDrops(w);
    ASSERT_TRUE(d.cable1.computed);
    EXPECT_NEAR(d.dUs * 1000, 44.4, 0.1);
    EXPECT_NEAR(d.cable1.r * 1000, 31.5, 1e-9);
    EXPECT_NEAR(d.cable1.dU * 1000, 666.7, 0.1);
    EXPECT_NEAR(d.cable1.u, 12.12, 0.005);
    EXPECT_NEAR(d.cable1.loss, 10.2, 0.05);
    w.groundAsPlus = false;
    d = cableDrops(w);
    EXPECT_NEAR(d.cable1.u, 12.79, 0.005);
    EXPECT_NEAR(d.cable1.loss, 5.3, 0.05);
    EXPECT_FALSE(d.others[0].computed);
}

// Both amplifiers share cable 1, so its drop uses the total of 31.16 A. Amplifier 3 subtracts that
// drop once and its own cable 4 twice; amplifier 1 subtracts both cable 1 and its own cable 2
// twice. others[0] belongs to amplifier 2, so others[1] is amplifier 3.
TEST(CarDrops, TheGroundOfCable1CountsForAmplifier1Only) {
    Wiring w = defaults();
    w.ampUsed[2] = true;
    w.ampCurrent[2] = 10;
    w.crossSection[0] = 10;
    w.crossSection[1] = w.crossSection[3] = 4;
    const WiringDrops d = cableDrops(w);
    ASSERT_TRUE(d.others[1].computed);
    const double total = w.totalCurrent();
    const double dUs = 0.00525 / 10 * total, dU1 = 4.5 * 0.0175 / 10 * total, dU = 0.5 * 0.0175 / 4 * 10;
    EXPECT_NEAR(d.others[1].u, 13.5 - dUs - dU1 - 2 * dU, 1e-12);
    EXPECT_NEAR(d.cable1.u, 13.5 - dUs - 2 * dU1 - 2 * 0.5 * 0.0175 / 4 * w.ampCurrent[0], 1e-12);
}

// Cable 1 is computed as soon as the total is above zero, here the 20 A of amplifier 2. Cable 2
// feeds amplifier 1 alone and stays uncomputed without its current.
TEST(CarDrops, Cable1DropsTheTotalCurrentWhileAmplifier1HasNone) {
    Wiring w = defaults();
    w.ampCurrent[0] = 0;
    w.ampUsed[1] = true;
    w.ampCurrent[1] = 20;
    w.crossSection[2] = 4;
    const WiringDrops d = cableDrops(w);
    EXPECT_TRUE(d.cable1.computed);
    EXPECT_FALSE(d.cable2.computed);
    const double dUs = 0.00525 / 2.5 * 20, dU1 = 4.5 * 0.0175 / 2.5 * 20, dU = 0.5 * 0.0175 / 4 * 20;
    EXPECT_NEAR(d.others[0].u, 13.5 - dUs - dU1 - 2 * dU, 1e-12);
}

TEST(CarAutoTip, ThreeHundredAmperesTakeTwoCablesOf50WithLimitDesign) {
    Wiring w = defaults();
    w.ampCurrent[0] = 300;
    const AutoTip tip = autoTip(w);
    EXPECT_EQ(tip.count[0], 2);
    // 150 A a cable: 43 mm² would do, but its largest fuse, 100 A, carries
    // 135 A with limit design; 50 mm² takes 125 A, which carries 175 A.
    EXPECT_STREQ(kCrossSectionTexts[std::size_t(tip.crossIndex[0])], "50qmm");
    EXPECT_STREQ(kFuseTexts[std::size_t(tip.fuseIndex[0])], "125 A");
    EXPECT_FALSE(tip.selects[1]);
}

TEST(CarAutoTip, WhatTheTipSetsPassesTheCheck) {
    const struct {
        double current;
        bool limitDesign;
        const char* cable;
        const char* fuse;
    } cases[] = {
        {12, true, "2.5 qmm", "20 A"},   {30, true, "4.0 qmm", "25 A"},  {145.5, true, "50qmm", "125 A"},
        {145.5, false, "70qmm", "160 A"}, {160, true, "50qmm", "125 A"}, {205, true, "70qmm", "160 A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " A, limit design " << c.limitDesign);
        Wiring w = defaults();
        w.limitDesign = c.limitDesign;
        w.ampCurrent[0] = c.current;
        const AutoTip tip = autoTip(w);
        EXPECT_STREQ(kCrossSectionTexts[std::size_t(tip.crossIndex[0])], c.cable);
        EXPECT_STREQ(kFuseTexts[std::size_t(tip.fuseIndex[0])], c.fuse);
        // Count, cable and fuse go back into the wiring together, since the check judges them
        // against each other. At 145.5 A a 100 A fuse, good for 135 A, is too small, hence 50 mm²
        // with 125 A; without limit design 125 A falls short as well and 160 A on 70 mm² is
        // needed.
        w.count = tip.count;
        w.crossSection[0] = kCableCrossSections[std::size_t(tip.crossIndex[0])];
        w.fuse[0] = kFuseRatings[std::size_t(tip.fuseIndex[0])];
        EXPECT_EQ(wiringWarnings(w, true), "");
    }
}

// The limit of six wins over the load: 2000 A on six cables is still 333 A each, more than the 250
// A of the largest size, and the tip settles on 95 mm². Cable 2 carries just 100 A and stays
// single.
TEST(CarAutoTip, EveryPositionIsRaisedToAtMostSixCables) {
    Wiring w = defaults();
    w.ampUsed = {true, true, true, true};
    w.ampCurrent = {100, 100, 100, 2000};
    const AutoTip tip = autoTip(w);
    EXPECT_EQ(tip.count[0], 6);   // 2300 A
    EXPECT_EQ(tip.count[4], 6);   // 2000 A on cable 5
    EXPECT_EQ(tip.count[1], 1);
    EXPECT_STREQ(kCrossSectionTexts[std::size_t(tip.crossIndex[4])], "95qmm");
}

TEST(CarCheck, MessagesInTheirOrder) {
    Wiring w = defaults();
    w.ampCurrent[0] = 30;
    // 30 A is above both limits of this cable, 26 A and 20 A, so the two designs give the same
    // messages.
    for (bool limit : {true, false}) {
        w.limitDesign = limit;
        EXPECT_EQ(wiringWarnings(w, false), "Kabel 1 zu dünn für 30 A: dickeres Kabel 1 wählen; "
                                            "Sicherung 1 zu klein für 30 A: dickeres Kabel 1 wählen")
            << limit;
    }
    w.limitDesign = true;
    w.ampCurrent[0] = 21.2;
    EXPECT_EQ(wiringWarnings(w, false), "");
    // 250 A is not a listed fuse and counts as no value, yet it is also compared with the current.
    // The cable of 0 gets no "too thin" message besides its missing value.
    w.fuse[0] = 250;
    w.crossSection[0] = 0;
    EXPECT_EQ(wiringWarnings(w, true), "fuse 1 without a value: choose fuse 1; "
                                       "cable 1 without a value: choose cable 1; "
                                       "fuse 1 too low for 21 A: choose a thicker cable 1");
    // Amplifier 3 beside amplifier 1: position 2 is in use and too thin.
    w = defaults();
    w.ampUsed[2] = true;
    w.ampCurrent[2] = 5;
    w.crossSection = {2.5, 2.5, 9, 2.5, 12};
    w.fuse = {20, 20, 10, 20, 14};
    w.ampCurrent[0] = 30;
    // The battery cable carries 30 + 5 A, cable 2 the 30 A of amplifier 1.
    EXPECT_EQ(wiringWarnings(w, false), "Kabel 1 zu dünn für 35 A: dickeres Kabel 1 wählen; "
                                        "Kabel 2 zu dünn für 30 A: dickeres Kabel 2 wählen; "
                                        "Sicherung 1 zu klein für 35 A: dickeres Kabel 1 wählen; "
                                        "Sicherung 2 zu klein für 30 A: dickeres Kabel 2 wählen");
}

// Unused positions have no current to compare, but missing values and fuses too high for their
// cable are still reported. Missing values come first, fuses before cables. Cable 5 has no value,
// so its 100 A fuse is not also called too high.
TEST(CarCheck, HiddenPositionsAreTestedForValuesAndTooHighFuses) {
    Wiring w = defaults();
    w.fuse = {20, 0, 63, 13, 100};
    w.crossSection = {2.5, 6, 9, 11, 0};
    w.ampCurrent[0] = 21.2;
    EXPECT_EQ(wiringWarnings(w, false), "Sicherung 2 ohne Wert: Sicherung 2 wählen; "
                                        "Kabel 5 ohne Wert: Kabel 5 wählen; "
                                        "Sicherung 3 zu groß für Kabel 3: kleinere Sicherung 3 wählen");
}

}  // namespace
