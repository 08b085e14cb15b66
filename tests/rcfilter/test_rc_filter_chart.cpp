// The chart geometry of the RC filter designer as plain functions: where
// the axes put their values, the grid step, the shown response with the
// chain and its wrapped phase, and the under-sampling rule.

#include <gtest/gtest.h>

#include "rcfilter/rc_filter_chart.h"

namespace {

using namespace rcf;

TEST(RcChartGeometry, TheAxesOfTheWindow) {
    // 1040 x 600 with the default margins and the controls ending at 207.
    const ChartGeometry g = chartGeometry(1040, 600, 207, 20, 25, 20, 3);
    EXPECT_EQ(g.top, 207);
    EXPECT_EQ(g.width, 1000);
    EXPECT_EQ(g.height, 368);
    EXPECT_EQ(g.right, 1020);
    EXPECT_EQ(g.bottom, 575);
    EXPECT_EQ(chartGeometry(1040, 600, 10, 20, 25, 20, 3).top, 50) << "at least 50 px";
    struct Case { int got, expected; };
    const Case cases[] = {
        {levelY(g, 5), g.top},         {levelY(g, -40), g.bottom},   {levelY(g, 0), 207 + 41},
        {frequencyX(g, 1), 20},        {frequencyX(g, 100000), 1020}, {frequencyX(g, 1000), 620},
        {phaseY(g, 180), g.top},       {phaseY(g, -180), g.bottom},  {phaseY(g, 0), 207 + 184},
        {percentY(g, 100), g.top},     {percentY(g, -100), g.bottom}, {percentY(g, 0), 391},
        {unitX(g, -1), 20},            {unitX(g, 0), 20 + 91},       {unitX(g, 10), 20 + 909 + 91},
        {angleX(g, -45), 20},          {angleX(g, 360), 1020},       {angleX(g, 0), 20 + 111},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(RcChartGeometry, GridStepsAndTheUnderSamplingRule) {
    EXPECT_EQ(levelGridStep(45), 5);
    EXPECT_EQ(levelGridStep(30), 3);
    EXPECT_EQ(levelGridStep(19), 2);
    EXPECT_EQ(levelGridStep(9), 1);
    EXPECT_DOUBLE_EQ(periodsInView(1, 10000), 100);
    EXPECT_TRUE(underSampled(1, 10000));
    EXPECT_FALSE(underSampled(1, 5000)) << "50 periods exactly";
}

TEST(RcChartShown, TheChainTotalIsAddedAndThePhaseWrapped) {
    GridArray level{}, phase{};
    level.fill(-3);
    phase.fill(-60);
    const Shown alone = shownResponse(level, phase, nullptr);
    EXPECT_EQ(alone.level, level);
    TFilterChain chain;
    chain.TotalLevel.fill(-6);
    chain.TotalPhase.fill(-140);
    const Shown sum = shownResponse(level, phase, &chain);
    EXPECT_DOUBLE_EQ(sum.level[10], -9);
    EXPECT_DOUBLE_EQ(sum.phase[10], 160) << "-200° is drawn at +160°";
    EXPECT_DOUBLE_EQ(wrapPhase(540), 180);
    EXPECT_DOUBLE_EQ(wrapPhase(-181), 179);
}

}  // namespace
