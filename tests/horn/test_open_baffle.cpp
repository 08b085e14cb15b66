// The open baffle's numbers: Q and loss with a series resistor, the level
// model with its box factors, and the chart walk's -3 dB point, peak and Q.

#include <gtest/gtest.h>

#include <cmath>

#include "horn/open_baffle.h"

namespace {

using namespace horn;

TDriverParams exampleDriver() {
    TDriverParams d;
    d.Qts = 0.41;
    d.Qes = 0.513;
    d.Qms = 2.04;
    d.fs = 29;
    d.Re = 6.8;
    d.Vas = 100;
    return d;
}

TEST(OpenBaffleNumbers, SeriesResistanceRaisesQAndCostsLevel) {
    TDriverParams d = exampleDriver();
    EXPECT_NEAR(OpenEffectiveQts(d, 1), 0.4703, 5e-5);
    EXPECT_DOUBLE_EQ(OpenEffectiveQts(d, 0), 0.41);
    d.useQesQms = 1;
    EXPECT_NEAR(OpenEffectiveQts(d, 1), 0.4567, 5e-5);
    d.Qes = 0;   // no Qes to scale: Qts is scaled instead
    EXPECT_NEAR(OpenEffectiveQts(d, 1), 0.4703, 5e-5);
    EXPECT_NEAR(OpenLevelLoss(6.8, 1), 1.19, 5e-3);
    EXPECT_EQ(OpenLevelLoss(6.8, 0), 0.0);
    EXPECT_DOUBLE_EQ(BaffleCutFrequency(0.5), 170);
}

TEST(OpenBaffleNumbers, TheLevelModelGivesTheExampleLevels) {
    const OpenBaffleModel m{29, 0.41, 0.5, 0};
    const struct {
        double f, c, level;
    } cases[] = {{29, kChartBoxFactor, -23.23},   {100, kChartBoxFactor, -7.16}, {170, kChartBoxFactor, -3.48},
                 {400, kChartBoxFactor, -0.81},   {100, kStoredBoxFactor, -7.17},
                 {10, kReadoutBoxFactor, -44.83}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_NEAR(OpenBaffleLevel(m, c.f, c.c), c.level, 0.005);
    }
    const OpenBaffleModel lossy{29, 0.41, 0.5, 1.5};
    EXPECT_NEAR(OpenBaffleLevel(lossy, 100, 1), OpenBaffleLevel(m, 100, 1) - 1.5, 1e-12);
}

TEST(OpenBaffleNumbers, TheChartWalkFindsThresholdPeakAndQ) {
    const OpenBaffleTrace rising = TraceOpenBaffle({29, 0.41, 0.5, 0}, -3);
    EXPECT_EQ(rising.f3, 188);
    EXPECT_EQ(rising.peakFrequency, 400) << "a curve that only rises peaks at its end";
    EXPECT_NEAR(rising.q, 0.069, 0.001);
    EXPECT_GT(TraceOpenBaffle({29, 0.41, 0.5, 0}, -4.2).f3, 0);
    EXPECT_LT(TraceOpenBaffle({29, 0.41, 0.5, 0}, -4.2).f3, 188);
    EXPECT_EQ(TraceOpenBaffle({29, 0.41, 0.5, 0}, 5).f3, 0) << "no point reaches +5 dB";

    EXPECT_EQ(TraceOpenBaffle({60, 2, 0.2, 0}, -3).peakFrequency, 73);
    EXPECT_EQ(TraceOpenBaffle({200, 2, 0.05, 0}, -3).peakFrequency, 243);
    EXPECT_EQ(TraceOpenBaffle({5, 0.41, 0.5, 0}, -3).q, 0) << "fs below the chart: no Q";
    // Below -30 dB the walk sees the bottom line, whose level is no Q of the driver.
    EXPECT_EQ(TraceOpenBaffle({29, 0.41, 0.02, 0}, -3).q, 0);
}

TEST(OpenBaffleNumbers, AMinusThreeDecibelPointBeyondTheChartIsFound) {
    // A 30 cm path: the baffle alone is -3 dB where (c / (4 f d))^2 = 10^0.3 - 1, about 568 Hz
    // (c = 340 m/s, d = 0.15 m); the driver far above fs takes a few hundredths of a dB more.
    const OpenBaffleModel m{29, 0.41, 0.15, 0};
    const double f3 = 340 / (4 * 0.15) / std::sqrt(std::pow(10, 0.3) - 1);
    EXPECT_EQ(TraceOpenBaffle(m, -3).f3, 0) << "not on the chart";
    EXPECT_NEAR(OpenBaffleF3AboveChart(m, -3), f3, 0.015 * f3);
    EXPECT_EQ(OpenBaffleF3AboveChart({29, 0.41, 0.001, 0}, -3), 0) << "beyond 20 kHz";
}

TEST(OpenBaffleNumbers, ChartGuards) {
    EXPECT_TRUE(OpenChartGuardsHold(0.41, 100, 29, 10000, 0.01, 68, 6.8));
    EXPECT_TRUE(OpenChartGuardsHold(0.41, 100, 29, 10000, 5, 0, 6.8));
    EXPECT_FALSE(OpenChartGuardsHold(0.41, 100, 29, 10000, 5.001, 0, 6.8));
    EXPECT_FALSE(OpenChartGuardsHold(0.41, 100, 29, 10000, 0.5, 68.1, 6.8));
    EXPECT_FALSE(OpenChartGuardsHold(0.41, 100, 29, 10000, 0.5, -1, 6.8));
    EXPECT_FALSE(OpenChartGuardsHold(0.41, 100, 9.9, 10000, 0.5, 0, 6.8));
    EXPECT_FALSE(OpenChartGuardsHold(0.009, 100, 29, 10000, 0.5, 0, 6.8));
}

}  // namespace
