// The box chart's mapping of frequencies and levels to pixels, its axes and
// the curve walk with its markers.

#include "boxes/box_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boxes/closed_box.h"

namespace {

using namespace boxes;

/// A window of 720 x 600 with its buttons ending at y = 154 and the default margins.
ChartFrame windowFrame(FrequencyScale scale) { return windowChartFrame(720, 600, 154, ChartMargins{}, scale); }

TEST(BoxChart, TheWindowChartLiesBelowTheButtonsBetweenTheMargins) {
    const ChartFrame f = windowFrame(FrequencyScale::Logarithmic);
    EXPECT_EQ(f.top, 159);
    EXPECT_EQ(f.bottom, 575);
    EXPECT_EQ(f.left, 20);
    EXPECT_EQ(f.right, 700);
    EXPECT_EQ(f.levelLabelX, 3);
    EXPECT_EQ(f.frequencyLabelY, 580);
    // Buttons high up: the chart never starts above y = 100.
    EXPECT_EQ(windowChartFrame(720, 600, 30, ChartMargins{}, FrequencyScale::Linear).top, 100);

    const ChartFrame page = pageChartFrame(4961, 3508);
    EXPECT_EQ(page.left, 15);
    EXPECT_EQ(page.right, 4946);
    EXPECT_EQ(page.top, 100);
    EXPECT_EQ(page.bottom, 3463);
    EXPECT_EQ(page.levelLabelX, 1);
    EXPECT_EQ(page.topLabelY, 95);
}

TEST(BoxChart, FrequenciesAndLevelsMapToPixelsAndBack) {
    const ChartFrame lin = windowFrame(FrequencyScale::Linear);
    const ChartFrame log = windowFrame(FrequencyScale::Logarithmic);
    const int w = 680;
    struct Case {
        const ChartFrame* frame;
        double f;
        int x;
    } cases[] = {
        {&lin, 0, 20},
        {&lin, 100, 360},
        {&lin, 200, 700},
        {&log, 10, 20},
        {&log, 100, int(std::lround(20 + 0.6221 * w))},
        {&log, std::pow(10.0, 1 + 1 / 0.6221), 700},   // about 405 Hz on the right edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chartX(*c.frame, c.f), c.x) << c.f;
        EXPECT_NEAR(chartFrequencyAt(*c.frame, c.x), c.f, c.f * 0.005 + 0.3) << c.f;
    }
    // h = 416: +10 dB on the top edge, 0 dB a quarter down, -30 dB on the bottom edge.
    struct Level {
        double level;
        int y;
    } levels[] = {{10, 159}, {0, 263}, {-10, 367}, {-30, 575}, {2.5, 237}};
    for (const Level& l : levels) {
        EXPECT_EQ(chartY(lin, l.level), l.y) << l.level;
        EXPECT_NEAR(chartLevelAt(lin, l.y), l.level, 0.1) << l.level;
    }
}

TEST(BoxChart, ThePointerCountsOverTheChartInsideItsBand) {
    const ChartFrame f = windowFrame(FrequencyScale::Logarithmic);
    const ChartMargins m;
    EXPECT_TRUE(pointerOverChart(f, 720, 600, m, 20, 155));
    EXPECT_FALSE(pointerOverChart(f, 720, 600, m, 20, 154));   // top - 5
    EXPECT_FALSE(pointerOverChart(f, 720, 600, m, 19, 300));
    EXPECT_FALSE(pointerOverChart(f, 720, 600, m, 700, 300));  // client width - margin
    EXPECT_TRUE(pointerOverChart(f, 720, 600, m, 699, 594));
    EXPECT_FALSE(pointerOverChart(f, 720, 600, m, 699, 595));
}

TEST(BoxChart, AxesDrawFrameGridAndLabels) {
    platform::Canvas canvas;
    const ChartFrame f = windowFrame(FrequencyScale::Logarithmic);
    drawChartAxes(canvas, f, {{"20Hz", 0.19}, {"200Hz", 0.81}}, -10);
    int lines = 0;
    std::vector<std::pair<std::string, platform::Point>> texts;
    for (const auto& op : canvas.list().ops) {
        if (std::holds_alternative<platform::draw::Line>(op)) ++lines;
        if (const auto* t = std::get_if<platform::draw::Text>(&op)) texts.push_back({t->text, t->at});
    }
    // Left edge, bottom, top, three level lines and 13 frequency lines.
    EXPECT_EQ(lines, 6 + 13);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], (std::pair<std::string, platform::Point>{"10", {3, 154}}));
    EXPECT_EQ(texts[1], (std::pair<std::string, platform::Point>{"0dB", {3, 258}}));
    EXPECT_EQ(texts[4], (std::pair<std::string, platform::Point>{"-30", {3, 570}}));
    EXPECT_EQ(texts[5], (std::pair<std::string, platform::Point>{"20Hz", {20 - 10 + 129, 580}}));
    EXPECT_EQ(chartGridFrequencies(FrequencyScale::Linear).size(), 20u);
}

TEST(BoxChart, TheCurveWalkFindsTheMinus3dBPointAndTheFirstMaximum) {
    // Qtc 1.0 with Qts' 0.4 and fs 30 Hz: fc 75 Hz, the maximum at
    // fc / sqrt(1 - 1/(2 Qtc²)) = 106 Hz. Qtc 0.5 never falls: its maximum is the last point.
    struct Case {
        double alpha;
        FrequencyScale scale;
        double peakFrequency;
    } cases[] = {
        {5.25, FrequencyScale::Logarithmic, 106},
        {5.25, FrequencyScale::Linear, 106},
        {0.5625, FrequencyScale::Logarithmic, 400},
        {0.5625, FrequencyScale::Linear, 200},
    };
    for (const Case& c : cases) {
        const ClosedModel model{30, c.alpha, 0.4, 0};
        platform::Canvas canvas;
        const ChartFrame frame = windowFrame(c.scale);
        const CurveMarkers m = drawResponseCurve(canvas, frame, [&](double f) { return ClosedLevelAt(model, f); }, -3);
        EXPECT_EQ(m.peakFrequency, c.peakFrequency) << c.alpha;
        // The first point at or above -3 dB.
        const int f3 = int(m.markerFrequency);
        EXPECT_GE(ClosedLevelAt(model, f3), -3);
        EXPECT_LT(ClosedLevelAt(model, f3 - 1), -3);

        ASSERT_EQ(canvas.list().ops.size(), 1u);
        const auto& points = std::get<platform::draw::Polyline>(canvas.list().ops[0]).points;
        EXPECT_EQ(points.front(), (platform::Point{frame.left, frame.bottom}));
        EXPECT_EQ(points.size(), std::size_t(curveLastFrequency(c.scale) - curveFirstFrequency(c.scale) + 2));
        // Levels below -30 dB lie on the bottom edge.
        for (const auto& p : points) {
            EXPECT_LE(p.y, frame.bottom);
        }
        if (c.scale == FrequencyScale::Linear) {
            EXPECT_EQ(points[1].y, frame.bottom);
        }
    }
}

}  // namespace
