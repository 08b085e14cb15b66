// The chart mapping: the box windows' default axes and axes configured for
// other charts map values to pixels and back.

#include "frame/chart_frame.h"

#include <gtest/gtest.h>

namespace {

using frame::ChartAxes;
using frame::ChartFrame;
using frame::FrequencyScale;

// The plot area is 600 by 400 px with its left edge at 20 and its top at 100, so expected pixels
// can be worked out by hand. Without axes the defaults of ChartAxes apply.
ChartFrame frameOf(FrequencyScale scale, const ChartAxes& axes = {}) {
    ChartFrame f;
    f.left = 20;
    f.right = 620;   // 600 px wide
    f.top = 100;
    f.bottom = 500;  // 400 px high
    f.scale = scale;
    f.axes = axes;
    return f;
}

TEST(ChartFrame, TheDefaultAxesAreTheBoxChart) {
    const ChartFrame log = frameOf(FrequencyScale::Logarithmic);
    EXPECT_EQ(frame::chartX(log, 10), 20);
    // 0.6221 * 600 = 373.3, which comes out as 373 px.
    EXPECT_EQ(frame::chartX(log, 100), 20 + 373);   // one decade: 0.6221 of 600 px
    const ChartFrame lin = frameOf(FrequencyScale::Linear);
    EXPECT_EQ(frame::chartX(lin, 100), 320);
    // Level 10 is the top edge and -30 the bottom: 40 units over 400 px give 10 px each, so level
    // 0 lies at 200.
    EXPECT_EQ(frame::chartY(lin, 10), 100);
    EXPECT_EQ(frame::chartY(lin, 0), 200);
    EXPECT_EQ(frame::chartY(lin, -30), 500);
}

TEST(ChartFrame, ConfiguredAxesMapTheirRangesOntoTheEdges) {
    struct Case {
        FrequencyScale scale;
        ChartAxes axes;
        double f;
        int x;
        double level;
        int y;
    };
    // With a third of the width per decade, 2000 Hz is two decades above 20 Hz and lands at 20 + 2
    // * 200 = 420. The 60 level units take 400 px, so level 0 lies at 100 + 20 * 6.67 = 233.
    ChartAxes wide;
    wide.linearFrom = 1000;
    wide.linearTo = 21000;
    wide.logFrom = 20;
    wide.decadeShare = 1.0 / 3;   // 20 Hz .. 20 kHz
    wide.topLevel = 20;
    wide.bottomLevel = -40;
    const Case cases[] = {
        {FrequencyScale::Linear, wide, 1000, 20, 20, 100},
        {FrequencyScale::Linear, wide, 21000, 620, -40, 500},
        {FrequencyScale::Linear, wide, 11000, 320, -10, 300},
        {FrequencyScale::Logarithmic, wide, 20, 20, 0, 233},
        {FrequencyScale::Logarithmic, wide, 20000, 620, 5, 200},
        {FrequencyScale::Logarithmic, wide, 2000, 420, -25, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const ChartFrame f = frameOf(c.scale, c.axes);
        EXPECT_EQ(frame::chartX(f, c.f), c.x);
        EXPECT_EQ(frame::chartY(f, c.level), c.y);
        // The way back starts from a whole pixel, so it is compared with a tolerance: level 0 was
        // rounded from 233.3 to 233, which alone shifts the level by 0.05.
        EXPECT_NEAR(frame::chartFrequencyAt(f, c.x), c.f, c.f * 1e-2);
        EXPECT_NEAR(frame::chartLevelAt(f, c.y), c.level, 0.2);
    }
}

}  // namespace
