// The comparison chart's numbers and the legend's texts as plain functions.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/compare_chart.h"
#include "core/shared_records.h"

namespace {

using namespace analysis;

// Shared records are global, so they are reset on both sides of each test: before, so that
// leftovers cannot influence it, and after, so that it leaves none.
class CompareChart : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }
};

TEST_F(CompareChart, TheLevelGridStepsAtTheRangeBorders) {
    // The pairs 9/10, 19/20 and 30/31 sit on either side of each border where the step changes.
    const struct { int range, step; } cases[] = {{6, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {30, 3}, {31, 5}, {60, 5}};
    for (const auto& c : cases) EXPECT_EQ(levelGridStep(c.range), c.step) << c.range;
}

TEST_F(CompareChart, TheFrequencyGridModesByWidthAndLowestFrequency) {
    // Widths 54/55, 244/245 and 403/404 bracket the borders. The lowest frequency matters only
    // between 245 and 403, where 20 gives mode 3 and 80 gives mode 4; at 244 and 404 both give the
    // same mode.
    const struct { int width, fmin, mode; } cases[] = {
        {30, 20, 1}, {54, 20, 1}, {55, 20, 2}, {244, 20, 2}, {245, 20, 3}, {403, 20, 3},
        {403, 80, 4}, {245, 80, 4}, {244, 80, 2}, {404, 20, 5}, {404, 80, 5}, {900, 10, 5}};
    for (const auto& c : cases) EXPECT_EQ(frequencyGridMode(c.width, c.fmin), c.mode) << c.width << " " << c.fmin;
}

TEST_F(CompareChart, GridLinesFollowTheModesSpacings) {
    // The same frequency is tried under neighbouring modes: 15 is a line in mode 1 but not in 2,
    // and 120 in mode 4 but not in 3.
    EXPECT_TRUE(frequencyGridLineAt(15, 1));
    EXPECT_FALSE(frequencyGridLineAt(15, 2));
    EXPECT_TRUE(frequencyGridLineAt(150, 3));
    EXPECT_FALSE(frequencyGridLineAt(120, 3));
    EXPECT_TRUE(frequencyGridLineAt(120, 4));
    EXPECT_FALSE(frequencyGridLineAt(150, 5));
    EXPECT_TRUE(frequencyGridLineAt(1000, 5));
    EXPECT_FALSE(frequencyGridLineAt(1010, 1));
}

TEST_F(CompareChart, TheRangeCaptionPadsTheLevels) {
    // The second and fourth arguments are spans: 20 + 380 = 400 Hz at the top, 12 - 30 = -18 dB at
    // the bottom.
    EXPECT_EQ(rangeCaption(20, 380, 12, 30), "f= 20 ... 400 Hz, L= -18 ... 12 dB");
    // After the reset button.
    EXPECT_EQ(rangeCaption(20, 180, 12, 30), "f= 20 ... 200 Hz, L= -18 ... 12 dB");
    // The single digit 5 is padded to two characters, hence the double space.
    EXPECT_EQ(rangeCaption(10, 30, 5, 6), "f= 10 ... 40 Hz, L= -1 ...  5 dB");
    EXPECT_EQ(rangeCaption(20, 380, 104, 30), "f= 20 ... 400 Hz, L= 74 ... 104 dB");
}

TEST_F(CompareChart, PowerCountsFromOneWattToOneHundredKilowatts) {
    // Gain is 10 log10 of the watts, so 100 W gives 20 dB. Outside the range it is 0, the same as
    // for 1 W, so only the flag tells these apart.
    const struct { double watts; bool counts; double gain; } cases[] = {
        {0.5, false, 0}, {1, true, 0}, {100, true, 20}, {100000, true, 50}, {100001, false, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(powerInRange(c.watts), c.counts) << c.watts;
        EXPECT_NEAR(double(powerGainDb(c.watts)), c.gain, 1e-12) << c.watts;
    }
    // Text that is no number reads as 0, which powerInRange rejects.
    EXPECT_EQ(powerOfText(""), 0);
    EXPECT_EQ(powerOfText("abc"), 0);
    EXPECT_EQ(powerOfText("2,5"), 2.5);
}

TEST_F(CompareChart, TheAbsoluteOffsetRoundsHalvesToEven) {
    // The mean 92.5 goes down to 92 and, below, 93.5 goes up to 94: the even neighbour wins both
    // times.
    const std::vector<long double> two{90, 95};
    EXPECT_EQ(absoluteOffset(two), 92);
    const std::vector<long double> odd{93, 94};
    EXPECT_EQ(absoluteOffset(odd), 94);
    // No curves at all must give 0, not a division by zero.
    EXPECT_EQ(absoluteOffset({}), 0);
    EXPECT_EQ(roundHalfEven(-2.5L), -2);
}

TEST_F(CompareChart, TheDriverCountRaisesTheAbsoluteLevel) {
    // Two drivers add 10 log10(2) = 3.0103 dB; counts of 1 and 0 add nothing.
    EXPECT_NEAR(double(driverCountGainDb(2)), 3.0103, 1e-4);
    EXPECT_EQ(driverCountGainDb(1), 0);
    EXPECT_EQ(driverCountGainDb(0), 0);
}

TEST_F(CompareChart, LevelsOutsideTheRangeArePinnedToItsEdges) {
    // The range runs from 12 - 30 = -18 up to 12; a level inside it comes back unrounded.
    EXPECT_EQ(pinnedLevel(20, 12, 30), 12);
    EXPECT_EQ(pinnedLevel(-1000, 12, 30), -18);
    EXPECT_EQ(pinnedLevel(3.5L, 12, 30), 3.5L);
}

TEST_F(CompareChart, MaxOfRangeStartsFromMinusOneThousand) {
    // Every value lies below the starting maximum of -1000, so that start value is the result.
    // 1002 entries keep index 1000 valid.
    std::vector<long double> v(1002, -2000);
    EXPECT_EQ(MaxOfRange(v, 10, 1000), -1000);
    v[500] = 7;
    v[5] = 90;   // outside the range searched
    EXPECT_EQ(MaxOfRange(v, 10, 1000), 7);
    // A reversed range searches nothing and yields the start value.
    EXPECT_EQ(MaxOfRange(v, 20, 10), -1000);
}

// The same six values serve every type, since their meaning depends on it: BoxValue2 is the series
// resistance of a closed box but the second volume of a band-pass.
resultvalues box(std::uint8_t type) {
    resultvalues v;
    v.BoxType = type;
    v.Description = "Acme W8";
    v.DriverCount = 1;
    v.Ql = 7;
    v.BoxValue1 = 25.5;
    v.BoxValue2 = 0.35;
    v.BoxValue3 = 78.54;
    v.BoxValue4 = 12.26;
    v.BoxValue5 = 45.04;
    v.BoxValue6 = 0.707;
    return v;
}

TEST_F(CompareChart, LegendLinesOfEveryBoxTypeInBothLanguages) {
    struct Case {
        std::uint8_t type;
        std::array<std::string, 6> english;
        std::array<std::string, 6> german;
    };
    // With one decimal 0.35 is expected as 0.3, because its binary value lies just below 0.35. The
    // open baffle shows BoxValue4 times 100, 12.26 as 1226.0 cm. Type 7 matches no known box and
    // leaves all lines but the first empty.
    const Case cases[] = {
        {BoxOpenBaffle,
         {"Acme W8", "open", "baffle length ", "1226.0 cm", "serial resistance", "0.3 Ohm"},
         {"Acme W8", "offen", "Schallwandlänge:", "1226,0 cm", "Serienwiderstand", "0,3 Ohm"}},
        {BoxClosed,
         {"Acme W8", "contained", "volume 25.5 l", "Box quality Qtc 0.707", "Rseries 0.35 Ohm", "fc 45.0 Hz"},
         {"Acme W8", "geschlossen", "Volumen 25,5 l", "Einbaugüte Qtc 0,707", "Rserie 0,35 Ohm", "fc 45,0 Hz"}},
        {BoxReflex,
         {"Acme W8", "Reflex (Ql=7)", "volume 25.5 l", "tube square section 78.5 cm²", "tube length 12.3 cm",
          "Rseries 0.35 Ohm"},
         {"Acme W8", "Bassreflex (Ql=7)", "Volumen 25,5 l", "Rohrfläche 78,5 cm²", "Rohrlänge 12,3 cm",
          "Rserie 0,35 Ohm"}},
        {BoxClosedBandPass,
         {"Acme W8", "4th o. band pass (Ql=7)", "volume 1 (contained) 25.5 l", "volume 2 (vented) 0.3 l",
          "tube square section 78.5 cm²", "tube length 12.3 cm"},
         {"Acme W8", "Bandpass 4.O. (Ql=7)", "Volumen (geschl.) 25,5 l", "Volumen 2 (Reflex) 0,3 l",
          "Rohrfläche 78,5 cm²", "Rohrlänge 12,3 cm"}},
        {BoxClosedBandPassPushPull,
         {"Acme W8", "3rd o. band pass push-pull (Ql=7)", "volume 1 (contained) 25.5 l", "volume 2 (vented) 0.3 l",
          "tube square section 78.5 cm²", "tube length 12.3 cm"},
         {"Acme W8", "Bandpass 3.O. isobarik (Ql=7)", "Volumen (geschl.) 25,5 l", "Volumen 2 (Reflex) 0,3 l",
          "Rohrfläche 78,5 cm²", "Rohrlänge 12,3 cm"}},
        {BoxVentedBandPass,
         {"Acme W8", "6th o. band pass (Ql=7)", "volume 1 25.5 l", "volume 2 0.3 l", "tube 1 78.5 cm² / 12.3 cm",
          "tube 2 45.0 cm² / 0.7 cm"},
         {"Acme W8", "Bandpass 6.O. (Ql=7)", "Volumen 1 25,5 l", "Volumen 2 0,3 l", "Rohr 1 78,5 cm² / 12,3 cm",
          "Rohr 2 45,0 cm² / 0,7 cm"}},
        {BoxVentedBandPassPushPull,
         {"Acme W8", "6th o. band pass push-pull (Ql=7)", "volume 1 25.5 l", "volume 2 0.3 l",
          "tube 1 78.5 cm² / 12.3 cm", "tube 2 45.0 cm² / 0.7 cm"},
         {"Acme W8", "Bandpass 6.O. isobarik (Ql=7)", "Volumen 1 25,5 l", "Volumen 2 0,3 l",
          "Rohr 1 78,5 cm² / 12,3 cm", "Rohr 2 45,0 cm² / 0,7 cm"}},
        {BoxMeasurement, {"Acme W8", "measurement import", "", "", "", ""},
         {"Acme W8", "Messdaten-Import", "", "", "", ""}},
        {7, {"Acme W8", "", "", "", "", ""}, {"Acme W8", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The cast prints the type as a number; a std::uint8_t would print as a character.
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(legendLines(box(c.type), true), c.english);
        EXPECT_EQ(legendLines(box(c.type), false), c.german);
    }
}

TEST_F(CompareChart, LegendLineOneCountsTheDriversAboveOne) {
    resultvalues v = box(BoxClosed);
    v.DriverCount = 3;
    EXPECT_EQ(legendLines(v, true)[0], "3x Acme W8");
    // A count of 0 shows the bare name, just as 1 does.
    v.DriverCount = 0;
    EXPECT_EQ(legendLines(v, true)[0], "Acme W8");
    // For a closed box this value fills the last line, fc; at 1 a dash replaces it.
    v.BoxValue5 = 1;   // not above 1
    EXPECT_EQ(legendLines(v, false)[5], "-");
}

}  // namespace
