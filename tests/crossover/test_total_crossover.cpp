// The total crossover's numbers: the pressure sum of the sections with
// level, polarity and distance, its ranges and thresholds; the bar position
// of a frequency; the hints and labels; the chart's grid and mapping; the
// caption read-outs.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/total_crossover.h"
#include "platform/canvas.h"

namespace {

using namespace crossover;

/// Publishes branch b flat at `level` dB and `phase` radians on first..last.
void publish(TCrossoverExchange& x, int b, int first, int last, double level, double phase = 0) {
    for (int i = first; i <= last; ++i) {
        x.CrossoverLevel[std::size_t(b)][std::size_t(i)] = level;
        x.CrossoverPhase[std::size_t(b)][std::size_t(i)] = phase;
    }
    // Element 0 is not a grid point: the level row keeps the first index there and the phase row
    // the last one. So first must be at least 1, or the loop's value at index 0 is overwritten
    // here.
    x.CrossoverLevel[std::size_t(b)][0] = first;
    x.CrossoverPhase[std::size_t(b)][0] = last;
}

// Leaves the other inputs at their defaults. The tests that expect plain 0 dB sums rely on those
// defaults meaning no gain, no reversal and no distance.
TotalInputs ticked(std::initializer_list<int> branches) {
    TotalInputs in;
    for (int b : branches) in.branch[std::size_t(b)].include = true;
    return in;
}

// Row 3 holds the total. Its element 0 is a flag and not a level, so i starts at 1 here as well.
double totalAt(const TCrossoverExchange& x, int i) { return x.CrossoverLevel[3][std::size_t(i)]; }

class TotalSum : public ::testing::Test {
protected:
    TCrossoverExchange x{};
    TotalRange range;
};

TEST_F(TotalSum, OneSectionAloneIsTheTotal) {
    publish(x, 2, 100, 3000, 0);
    // The ripple runs from 0 to -0.49 dB, so a value taken from a neighbouring index would show:
    // 777 % 50 is 27 and gives -0.27 dB, 1234 gives -0.34 dB.
    for (int i = 100; i <= 3000; ++i) x.CrossoverLevel[2][std::size_t(i)] = -0.01 * (i % 50);
    x.CrossoverPhase[2][1234] = 1.2;
    ASSERT_TRUE(SumTotalCrossover(ticked({2}), x, range));
    // In the total's row element 0 is 1.0 when there is something to draw. The bounds come back
    // through range and not through the row, unlike those of the sections.
    EXPECT_EQ(x.CrossoverLevel[3][0], 1.0);
    EXPECT_EQ(range.first, 100);
    EXPECT_EQ(range.last, 3000);
    for (int i : {100, 777, 1234, 3000}) EXPECT_NEAR(totalAt(x, i), x.CrossoverLevel[2][std::size_t(i)], 1e-6) << i;
    EXPECT_NEAR(x.CrossoverPhase[3][1234], 1.2, 1e-6);
    EXPECT_EQ(totalAt(x, 99), kTotalFloorDb) << "outside the section's range the floor stays";
    EXPECT_EQ(totalAt(x, 3001), totalAt(x, 3000)) << "the last point is copied one index on";
}

TEST_F(TotalSum, LevelsPolaritiesAndDistancesEnterAsPressures) {
    struct Case {
        const char* what;
        TotalInputs in;
        double expected;   // dB at 1 kHz
    };
    // Takes the inputs by value, so the change lands in a copy and the table rows stay independent
    // of each other.
    auto with = [](TotalInputs in, auto&& change) {
        change(in);
        return in;
    };
    // About 6.02 dB. Two equal pressures in phase give 1 + 1 = 2, and halving the distance from
    // 1000 to 500 mm also doubles the pressure, so both cases expect it.
    const double db6 = 20 * std::log10(2.0);
    const Case cases[] = {
        {"two equal sections", ticked({0, 2}), db6},
        {"one reversed", with(ticked({0, 2}), [](TotalInputs& in) { in.branch[2].reversed = true; }), -150},
        {"level bar 7 adds 3.5 dB", with(ticked({2}), [](TotalInputs& in) { in.branch[2].levelBar = 7; }), 3.5},
        {"500 mm with dB(distance)", with(ticked({2}), [](TotalInputs& in) {
             in.distance = in.distanceLevel = true;
             // The position bar counts from 1000 mm, so -500 stands for 500 mm.
             in.branch[2].positionBar = -500;
         }), db6},
        {"2500 mm with dB(distance)", with(ticked({2}), [](TotalInputs& in) {
             in.distance = in.distanceLevel = true;
             // 1000 + 1500 = 2500 mm, and 20 log10(1000 / 2500) is about -7.96 dB.
             in.branch[2].positionBar = 1500;
         }), -20 * std::log10(2.5)},
        {"2500 mm without dB(distance)", with(ticked({2}), [](TotalInputs& in) {
             // Without distanceLevel the distance turns the phase alone, so the level stays at 0
             // dB.
             in.distance = true;
             in.branch[2].positionBar = 1500;
         }), 0},
    };
    const int k = FrequencyToIndex(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's total. Both sections are then published even where one is
        // ticked, which proves that an unticked section stays out: with section 0 added, level bar
        // 7 would give about 7.9 dB and not 3.5.
        x = {};
        publish(x, 0, 10, 3690, 0);
        publish(x, 2, 10, 3690, 0);
        SumTotalCrossover(c.in, x, range);
        // Full cancellation leaves no exact level, just a value near -150 dB, so that case gets a
        // tolerance of 1 dB while the others must agree to a thousandth.
        EXPECT_NEAR(totalAt(x, k), c.expected, c.expected == -150 ? 1.0 : 1e-3);
    }
}

TEST_F(TotalSum, AllSectionsOneMetreAwayTurnByTheSamePhase) {
    publish(x, 0, 10, 3690, 0);
    TotalInputs in = ticked({0});
    in.distance = true;
    const int k = FrequencyToIndex(100);   // 2 pi 100 Hz 1 m / 343 m/s, wrapped
    // The angle is about -1.83 rad, already within -pi..pi, so the remainder leaves it alone. At
    // 200 Hz it would be -3.66 rad and wrap to +2.62.
    const double expected = std::remainder(-2 * std::numbers::pi * 100 / 343.0, 2 * std::numbers::pi);
    SumTotalCrossover(in, x, range);
    EXPECT_NEAR(totalAt(x, k), 0, 1e-3);
    EXPECT_NEAR(x.CrossoverPhase[3][std::size_t(k)], expected, 1e-6);
    in.distanceLevel = true;
    SumTotalCrossover(in, x, range);
    EXPECT_NEAR(totalAt(x, k), 0, 1e-3) << "1000 mm keeps the level";
}

TEST_F(TotalSum, TheRangeIsTheOverlapOfTheAddedSections) {
    publish(x, 0, 100, 2000, 0);
    publish(x, 1, 500, 3000, 0);
    // The range runs from the larger first index, max(100, 500), to the smaller last one,
    // min(2000, 3000).
    SumTotalCrossover(ticked({0, 1}), x, range);
    EXPECT_EQ(range.first, 500);
    EXPECT_EQ(range.last, 2000);
    EXPECT_NEAR(totalAt(x, 1000), 20 * std::log10(2.0), 1e-3);
    // Row 3 is also written outside the returned range, with whichever sections exist at that
    // index. Code that reads the row has to apply the range itself.
    EXPECT_NEAR(totalAt(x, 300), 0, 1e-3) << "the low pass alone, outside the total's range";
}

TEST_F(TotalSum, TheLowPassSkipsPointsBelowTheFloorTheOthersOnlyBelowZeroLevel) {
    for (int b : {0, 1}) {
        SCOPED_TRACE(b);
        x = {};
        // The same curve goes through branch 0 and then branch 1, so the branch index is the sole
        // cause of the different results.
        publish(x, b, 100, 200, -200, 0.5);
        SumTotalCrossover(ticked({b}), x, range);
        if (b == 0) {
            EXPECT_EQ(x.CrossoverLevel[3][0], 0.0) << "nothing added: nothing to draw";
            // The cleared row held 0 here, so the floor shows that the sum prepares the row even
            // when no point is added. The phase stays 0 and not the published 0.5.
            EXPECT_EQ(totalAt(x, 150), kTotalFloorDb);
            EXPECT_EQ(x.CrossoverPhase[3][150], 0.0);
        } else {
            EXPECT_EQ(x.CrossoverLevel[3][0], 1.0) << "a band-pass point at -200 dB is still added";
            EXPECT_GT(totalAt(x, 150), kTotalFloorDb);
        }
    }
}

TEST_F(TotalSum, NothingTickedChangesNothing) {
    publish(x, 0, 100, 2000, 0);
    SumTotalCrossover(ticked({0}), x, range);
    // The snapshot is taken after a successful sum, so an untouched total can be told from one
    // that was cleared or set to the floor.
    const TCrossoverExchange before = x;
    TotalRange kept = range;
    EXPECT_FALSE(SumTotalCrossover(TotalInputs{}, x, kept));
    EXPECT_EQ(x.CrossoverLevel[3], before.CrossoverLevel[3]);
    EXPECT_EQ(kept.first, range.first);
    EXPECT_EQ(kept.last, range.last);
}

TEST(TotalCrossover, FrequencyToBarPositionInvertsTheExportGrid) {
    // The bar steps by 1 Hz up to 100, by 10 Hz up to 1000, by 100 Hz up to 10000 and by 1000 Hz
    // above. So 150 Hz is 100 + 50 / 10 = 105 and 1500 Hz is 190 + 500 / 100 = 195. Values between
    // steps round to the nearest, as 1015 does to 190, and 25000 stops at 290.
    const std::pair<double, int> cases[] = {{5.5, 6},      {50, 50},       {100, 100},     {150, 105}, {1000, 190},
                                            {1500, 195},   {10000, 280},   {15000, 285},   {19999, 290},
                                            {20000, 290},  {25000, 290},   {1005, 190},    {1015, 190}};
    for (auto [f, position] : cases) EXPECT_EQ(FrequencyToBarPosition(f), position) << f;
    for (int n = 10; n <= 290; ++n) EXPECT_EQ(FrequencyToBarPosition(ExportFrequency(n)), n);
}

TEST(TotalCrossover, IncludeHintsListTheSectionsParts) {
    struct Case {
        int branch;
        // Element 0 is the order, with 42 and 6 for the two band passes shown, and element 5 the
        // load in Ohm. Elements 1 to 4 hold coils and capacitors in circuit order, so a low pass
        // starts with L1 and a high pass with C1. Elements 6 and 7 serve the 6th order band pass.
        std::array<double, 12> parts;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {0, {2, 0.391, 16.2, 0, 0, 8}, "TP 2. Ordnung: L1=0,39 mH, C1=16,2 µF an 8,0 Ohm",
         "TP 2nd order: L1=0.39 mH, C1=16.2 µF on 8.0 Ohm"},
        {0, {1, 0.5, 0, 0, 0, 4}, "TP 1. Ordnung: L1=0,50 mH an 4,0Ohm ", "TP 1st order: L1=0.50 mH on 4.0Ohm "},
        {1, {42, 1, 2, 3, 4, 8}, "BP 4. Ordnung: L1=1,00 mH, C1=2,0 µF, L2=3,00 mH, C2=4,0 µF an 8,0 Ohm",
         "BP 4th order: L1=1.00 mH, C1=2.0 µF, L2=3.00 mH, C2=4.0 µF on 8.0 Ohm"},
        {1, {6, 1, 2, 3, 4, 8, 5, 6}, "BP 6. Ordnung: L1=1,00 mH, C1=2,0 µF, L2=3,00 mH, C2=4,0 µF, L3=5,0 mH, "
                                      "C3=6,0 µF an 8,0 Ohm",
         "BP 6th order: L1=1.00 mH, C1=2.0 µF, L2=3.00 mH, C2=4.0 µF, L3=5.0 mH, C3=6.0 µF on 8.0 Ohm"},
        {2, {3, 10, 0.5, 20, 0, 8}, "HP 3. Ordnung: C1=10,0 µF, L1=0,50 mH, C2=20,0 µF an 8,0 Ohm",
         "HP 3rd order: C1=10.0 µF, L1=0.50 mH, C2=20.0 µF on 8.0 Ohm"},
        {2, {0, 10}, "-", "-"},
        {1, {2.5, 1}, "kept", "kept"},   // on a bound: no row
        {0, {5, 1}, "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.german);
        // The last argument comes back unchanged when the order matches no row, as with 2.5 and 5,
        // whereas order 0 gives a dash.
        EXPECT_EQ(branchPartsHint(c.branch, c.parts, false, "kept"), c.german);
        EXPECT_EQ(branchPartsHint(c.branch, c.parts, true, "kept"), c.english);
    }
}

TEST(TotalCrossover, LevelAndDistanceLabels) {
    // A bar step is half a decibel: -7 / 2 = -3.5.
    EXPECT_EQ(levelLabelText(-7, false), "-3,5 dB");
    EXPECT_EQ(levelLabelText(-7, true), "-3.5 dB");
    EXPECT_EQ(levelLabelText(0, false), "0,0 dB");
    EXPECT_EQ(distanceLabelText(1250), "1250 mm");
    EXPECT_EQ(distanceHint(0, false), "Abstand bei Phasenberechnung ignoriert");
    EXPECT_EQ(distanceHint(0, true), "phase calculation ignored distance");
    EXPECT_EQ(distanceHint(1250, false), "Abstand Hörer zum Lautsprecher 1250 mm");
    EXPECT_EQ(distanceHint(1250, true), "distance listener to speaker X1250 mm");
    EXPECT_EQ(rangeLabelText({}), "10...20000 Hz, -40...10 dB");
    // The fields are a start with a width and a top with a height: 10 + 19980 = 19990 Hz, and 10 -
    // 50 = -40 dB.
    EXPECT_EQ(rangeLabelText({10, 19980, 10, 50}), "10...19990 Hz, -40...10 dB");
    // Single-digit frequencies are padded to two characters, hence the blanks before 5 and 8.
    EXPECT_EQ(rangeLabelText({5, 3, 0, 9}), " 5... 8 Hz, -9...0 dB");
}

TEST(TotalChart, GridModesSpacingsAndLabels) {
    EXPECT_EQ(frequencyGridMode(10, 19990), 4);
    EXPECT_EQ(frequencyGridMode(10, 100), 1);    // ln 4.6
    EXPECT_EQ(frequencyGridMode(10, 900), 2);    // ln 6.8
    EXPECT_EQ(frequencyGridMode(10, 9000), 3);   // ln 9.1
    // The logarithm of the width does not decide alone: ln 11000 is 9.3, between the widths that
    // give modes 3 and 4, yet a start at 9000 Hz gives 5.
    EXPECT_EQ(frequencyGridMode(9000, 11000), 5);
    EXPECT_EQ(frequencyGridSpacing(50, 1), 5);
    EXPECT_EQ(frequencyGridSpacing(150, 1), 10);
    EXPECT_EQ(frequencyGridSpacing(12000, 5), 2000);
    EXPECT_EQ(frequencyGridSpacing(12000, 4), 5000);
    // Frequencies outside 10..20000 have no grid line and give 0.
    EXPECT_EQ(frequencyGridSpacing(9, 4), 0);
    EXPECT_EQ(frequencyGridSpacing(20001, 4), 0);
    // The pairs sit on both sides of each change. Note that 30 still belongs to step 3, while 10
    // and 20 already start the next step.
    const std::pair<int, int> steps[] = {{6, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {30, 3}, {31, 5}, {50, 5}};
    for (auto [height, step] : steps) EXPECT_EQ(levelGridStep(height), step) << height;
    EXPECT_EQ(frequencyGridLabel(2000), "2k");
    EXPECT_EQ(frequencyGridLabel(15000), "15k");
    EXPECT_EQ(frequencyGridLabel(100), "100");
    // The design range labels 10..50, 100..500, 1k..5k, 10k, 15k, 20k.
    std::vector<int> labelled;
    for (int f = 10; f <= 20000; ++f) {
        const int s = frequencyGridSpacing(f, 4);
        // The test for s > 0 must come first, since a spacing of 0 would make the modulo a
        // division by zero.
        if (s > 0 && f % s == 0 && frequencyGridLabelled(f, 19990)) labelled.push_back(f);
    }
    EXPECT_EQ(labelled, (std::vector<int>{10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 1000, 2000, 3000, 4000, 5000,
                                          10000, 15000, 20000}));
}

TEST(TotalChart, LevelsBeyondTheRangeAreDrawnOnTheEdges) {
    // The third argument is the top edge of the plot: 10 dB and +180 degrees both lie at y = 60.
    // The sides keep a margin of 20 pixels.
    const TotalChartGeometry g = totalChartGeometry(992, 526, 60, {}, {});
    EXPECT_EQ(g.yLevelClamped(12), 60);
    EXPECT_EQ(g.yLevelClamped(-45), g.yLevel(-40));
    EXPECT_EQ(g.yLevel(-40), g.bottom());
    EXPECT_EQ(g.x(10), 20);
    EXPECT_EQ(g.x(20000), 992 - 20);
    EXPECT_EQ(g.yPhase(180), 60);
}

TEST(TotalChart, ThePhaseOnlyWithItsBox) {
    TCrossoverExchange x{};
    publish(x, 0, 100, 2000, 0);
    TotalRange range;
    SumTotalCrossover(ticked({0}), x, range);
    const TotalChartGeometry g = totalChartGeometry(992, 526, 60, {}, {});
    for (bool phase : {true, false}) {
        platform::Canvas canvas;
        drawTotalCrossoverChart(canvas, g, {}, x, range, phase);
        // The level curve is one polyline and the phase curve a second. The count holds only while
        // grid and frame are drawn with other operations.
        int polylines = 0;
        bool phaseLabel = false;
        for (const platform::DrawOp& op : canvas.list().ops) {
            if (std::holds_alternative<platform::draw::Polyline>(op)) ++polylines;
            if (const auto* t = std::get_if<platform::draw::Text>(&op); t && t->text == "+180°") phaseLabel = true;
        }
        EXPECT_EQ(polylines, phase ? 2 : 1);
        EXPECT_EQ(phaseLabel, phase);
    }
}

TEST(TotalChart, ReadoutsInTheCaption) {
    TCrossoverExchange x{};
    publish(x, 0, FrequencyToIndex(100), FrequencyToIndex(2000), -3, std::numbers::pi / 4);
    const TotalRange range{FrequencyToIndex(100), FrequencyToIndex(2000)};
    const TotalChartGeometry g = totalChartGeometry(992, 526, 60, {}, {});
    const int x1k = g.x(1000);
    // Fills the total's row directly instead of summing, so the captions must return the published
    // -3 dB and pi / 4 = 45 degrees.
    x.CrossoverLevel[3] = x.CrossoverLevel[0];
    x.CrossoverPhase[3] = x.CrossoverPhase[0];
    // The caption reads the frequency back from the whole pixel. On the logarithmic axis 1000 Hz
    // lies 576.8 pixels from the left edge, is drawn at 577 and reads back as about 1002 Hz. The
    // phase keeps its decimal point in German too.
    EXPECT_EQ(totalCurveCaption(g, x1k, x, range, false), "Gesamtweiche, Kurve f=1002Hz, -3,0dB / 45.0°");
    // 5000 Hz lies beyond the range's upper end of 2000 Hz, so no value is shown.
    EXPECT_EQ(totalCurveCaption(g, g.x(5000), x, range, true), "total crossover, curve f=?Hz, ?dB / ?°");
    EXPECT_EQ(totalCurveCaption(g, 5, x, range, true), "total crossover, curve f=?Hz, ?dB / ?°")
        << "left of the plot the frequency is 1 Hz";
    // Pixel (20, 60) is the top left corner of the plot: lowest frequency, highest level and +180
    // degrees.
    EXPECT_EQ(totalCursorCaption(g, 20, 60, false), "Gesamtweiche, Cursor f=10Hz, 10,0dB / 180°");
    EXPECT_EQ(totalCursorCaption(g, 20, g.bottom(), true), "total crossover, cursor f=10Hz, -40.0dB / -180°");
    // The area begins 5 pixels above the plot's top edge at 60.
    EXPECT_TRUE(totalReadoutArea(g, 100, 55));
    EXPECT_FALSE(totalReadoutArea(g, 100, 54));
    EXPECT_FALSE(totalReadoutArea(g, 0, 200));
}

}  // namespace
