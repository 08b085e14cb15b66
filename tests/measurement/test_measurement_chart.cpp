// The measurement chart: views, value ranges, labels, the pixel mapping and
// what a draw puts on the canvas.

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_grid.h"
#include "frame/chart_style.h"
#include "measurement/measurement_chart.h"

namespace {

using namespace measurement;
using namespace platform;

TEST(MeasurementChart, ViewsAndValueRangesFollowTheirTables) {
    const MeasurementView& normal = measurementView(false);
    const MeasurementView& full = measurementView(true);
    // The grid has 900 points a decade from 10 Hz up: index 90 is 10 Hz, 190 is 20 Hz and 2890 is
    // 20 kHz. The full view runs over the whole grid, from 1 Hz to 100 kHz.
    EXPECT_EQ(normal.lowIndex, 90);
    EXPECT_EQ(normal.highIndex, 2890);
    EXPECT_EQ(full.lowIndex, 0);
    EXPECT_EQ(full.highIndex, 3690);
    EXPECT_EQ(normal.gridFrequencies.size(), 31u);
    EXPECT_EQ(full.gridFrequencies.size(), 48u);
    EXPECT_TRUE(normal.addsCorrection);
    EXPECT_FALSE(full.addsCorrection);

    // A range hangs from its top, so the bottom is top minus range: 120 and 100 reach down to 20,
    // the relative 30 and 120 down to -90. Impedance starts at 0 and takes no notice of the two
    // flags.
    struct Case {
        CurveUnit unit;
        bool full, relative;
        int top, range;
    };
    const Case cases[] = {
        {CurveUnit::Response, false, false, 120, 100}, {CurveUnit::Response, false, true, 20, 100},
        {CurveUnit::Response, true, false, 100, 120},  {CurveUnit::Response, true, true, 30, 120},
        {CurveUnit::Impedance, false, true, 100, 100}, {CurveUnit::Impedance, true, false, 100, 100},
    };
    for (const Case& c : cases) {
        const auto range = valueRangeFor(c.unit, c.full, c.relative);
        ASSERT_TRUE(range);
        EXPECT_EQ(range->top, c.top);
        EXPECT_EQ(range->range, c.range);
    }
    // An unknown unit has no scale, and the result is empty instead of a default range.
    EXPECT_FALSE(valueRangeFor(CurveUnit::Unknown, false, false));
    // The pairs stand on both sides of each change of step, 19 and 20, then 30 and 31. A range of
    // 100 gets step 5, which makes the 21 value lines counted further down.
    const int steps[][2] = {{5, 1}, {10, 2}, {19, 2}, {20, 3}, {30, 3}, {31, 5}, {100, 5}, {120, 5}};
    for (const auto& s : steps) EXPECT_EQ(valueGridStep(s[0]), s[1]) << s[0];
}

TEST(MeasurementChart, LabelsReadInThousandsAndOnlyWhereTheLimitAllows) {
    // Shorter texts are filled with blanks on the left to three characters; only 100k is longer.
    const std::pair<int, const char*> texts[] = {{1, "  1"}, {10, " 10"}, {100, "100"}, {1000, " 1k"},
                                                 {12000, "12k"}, {100000, "100k"}, {500, "500"}};
    for (const auto& [f, text] : texts) EXPECT_EQ(frequencyLabelText(f), text);
    // The second argument is the upper limit of the view. The wider view drops more labels: 5 is
    // left out there while 50 stays in the normal view. 100000 is shown although it lies above the
    // limit 99999.
    EXPECT_TRUE(frequencyLabelShown(50, 20000));
    EXPECT_FALSE(frequencyLabelShown(60, 20000));
    EXPECT_TRUE(frequencyLabelShown(1000, 20000));
    EXPECT_TRUE(frequencyLabelShown(4, 99999));
    EXPECT_FALSE(frequencyLabelShown(5, 99999));
    EXPECT_FALSE(frequencyLabelShown(50000, 99999));
    EXPECT_TRUE(frequencyLabelShown(100000, 99999));
}

TEST(MeasurementChart, MapsFrequenciesAndValuesOntoTheClientArea) {
    // The frame follows from the margins: left 20 + 40 = 60, right 920 - 20 = 900, bottom 600 - 25
    // = 575. Its top is the 222 passed in.
    const frame::ChartMargins margins{20, 25, 20, 3};
    const MeasurementChart c =
        measurementChartGeometry(920, 600, 222, margins, measurementView(false), ValueRange{120, 100});
    // The value labels take 40 pixels left of the frame.
    EXPECT_EQ(c.x(10), 60);
    EXPECT_EQ(c.x(20010), 900);
    EXPECT_EQ(c.y(120), 222);
    EXPECT_EQ(c.y(20), 575);
    EXPECT_EQ(c.yPhase(180), 222);
    EXPECT_EQ(c.yPhase(-180), 575);
    // 840 pixels for 3.3 decades make one pixel about 9 Hz wide at 1 kHz, and 353 pixels for 100
    // dB make one about 0.28 dB high. The tolerances allow for that rounding.
    EXPECT_NEAR(c.frequencyAt(c.x(1000)), 1000, 10);
    EXPECT_NEAR(c.valueAt(c.y(85)), 85, 0.3);
    // The frame lines themselves count as inside; one pixel further out does not.
    EXPECT_TRUE(c.contains(60, 222));
    EXPECT_TRUE(c.contains(900, 575));
    EXPECT_FALSE(c.contains(59, 300));
    EXPECT_FALSE(c.contains(100, 576));
    // Before the first draw there is no scale to read.
    EXPECT_EQ(MeasurementChart{}.frequencyAt(100), 0);
    EXPECT_EQ(MeasurementChart{}.valueAt(100), 0);
}

/// The lines of one colour on a canvas.
std::vector<draw::Line> linesOf(const Canvas& canvas, Color colour) {
    // Lines are told apart only by the colour of their pen, so lines of different purpose in one
    // colour would be counted together.
    std::vector<draw::Line> lines;
    for (const DrawOp& op : canvas.list().ops)
        if (const auto* line = std::get_if<draw::Line>(&op); line && line->pen.color == colour) lines.push_back(*line);
    return lines;
}
/// The polylines of one colour on a canvas.
std::vector<draw::Polyline> curvesOf(const Canvas& canvas, Color colour) {
    std::vector<draw::Polyline> curves;
    for (const DrawOp& op : canvas.list().ops)
        if (const auto* line = std::get_if<draw::Polyline>(&op); line && line->pen.color == colour)
            curves.push_back(*line);
    return curves;
}

TEST(MeasurementChart, DrawsALightGridADarkFrameAndCurvesClippedAtTheFrame) {
    const frame::ChartMargins margins{20, 25, 20, 3};
    const MeasurementView& view = measurementView(false);
    const MeasurementChart c = measurementChartGeometry(920, 600, 222, margins, view, ValueRange{120, 100});
    const int first = FrequencyToIndex(100);
    ChartCurve curve;
    curve.first = first;
    curve.last = first + 4;
    // 80 dB, above the top, 80, below the bottom, 80: three pieces, each ending at the frame.
    curve.value = [first](int i) { return i == first + 1 ? 130.0 : i == first + 3 ? 0.0 : 80.0; };
    curve.phase = [](int) { return 0.0; };
    curve.marks = ReferenceMarks::Four;
    curve.reference = 90;
    curve.unit = "dB";
    Canvas canvas;
    canvas.clear(colors::White, 920, 600);
    // The returned pair is the range of grid indexes drawn. The curve lies wholly in the view, so
    // it comes back unchanged.
    const auto drawn = drawMeasurementChart(canvas, c, view, margins, curve);
    EXPECT_EQ(drawn.first, first);
    EXPECT_EQ(drawn.second, first + 4);
    const auto green = linesOf(canvas, colors::Green);
    ASSERT_EQ(green.size(), 4u);
    // The marks begin one pixel outside the frame, at 59 and 901, on the height of the reference
    // level 90.
    EXPECT_EQ(green[0].from, (Point{59, c.y(90)}));
    EXPECT_EQ(green[2].from, (Point{901, c.y(90)}));
    // 21 value lines and 31 frequency lines in the light grid, the frame over it.
    const auto grid = linesOf(canvas, frame::chartGridPen().color);
    // 100 / 5 + 1 = 21 value lines, and one line for each of the view's 31 grid frequencies.
    EXPECT_EQ(grid.size(), 21u + 31u);
    for (const draw::Line& line : grid) EXPECT_EQ(line.pen.width, 1);
    EXPECT_EQ(linesOf(canvas, frame::chartFramePen().color).size(), 4u);
    const auto level = curvesOf(canvas, colors::Black);
    // The first piece rises from 80 to the top edge, the second falls from the top edge through 80
    // to the bottom, the third climbs back to 80. Points beyond the range are cut at the edge, not
    // moved onto it.
    ASSERT_EQ(level.size(), 3u);
    for (const draw::Polyline& piece : level) {
        EXPECT_EQ(piece.pen.width, 2);
        for (const Point& p : piece.points) {
            EXPECT_GE(p.y, 222);
            EXPECT_LE(p.y, 575);
        }
    }
    EXPECT_EQ(level[0].points.front().y, c.y(80));
    EXPECT_EQ(level[0].points.back().y, 222) << "the curve stops at the top edge";
    EXPECT_EQ(level[1].points.front().y, 222);
    EXPECT_EQ(level[1].points.back().y, 575) << "and at the bottom edge";
    // The phase in blue, 2 px, over dashed grey reference lines.
    const auto phase = curvesOf(canvas, colors::Blue);
    ASSERT_EQ(phase.size(), 1u);
    EXPECT_EQ(phase[0].pen.width, 2);
    const auto references = linesOf(canvas, colors::Gray);
    ASSERT_EQ(references.size(), 3u);
    for (const draw::Line& line : references) EXPECT_EQ(line.pen.style, PenStyle::Dash);
    EXPECT_TRUE(linesOf(canvas, colors::Blue).empty());
    // The value axis carries its unit.
    bool unit = false;
    for (const DrawOp& op : canvas.list().ops)
        if (const auto* text = std::get_if<draw::Text>(&op)) unit = unit || text->text == "120 dB";
    EXPECT_TRUE(unit);

    // A curve wholly outside the view: grid and marks, no curve line.
    curve.first = 3000;
    curve.last = 3100;
    curve.phase = nullptr;
    Canvas outside;
    outside.clear(colors::White, 920, 600);
    drawMeasurementChart(outside, c, view, margins, curve);
    EXPECT_EQ(linesOf(outside, frame::chartGridPen().color).size(), 52u);
    EXPECT_TRUE(curvesOf(outside, colors::Black).empty());
    EXPECT_EQ(linesOf(outside, colors::Green).size(), 4u);
}

TEST(MeasurementChart, BreaksThePhaseAtAWrapInsteadOfDrawingAVerticalLine) {
    const frame::ChartMargins margins{20, 25, 20, 3};
    const MeasurementView& view = measurementView(false);
    const MeasurementChart c = measurementChartGeometry(920, 600, 222, margins, view, ValueRange{120, 100});
    ChartCurve curve;
    // 21 points falling by 20 degrees run from -120 to -520, which passes -180 once and so needs
    // at least two pieces.
    curve.first = FrequencyToIndex(1000);
    curve.last = curve.first + 20;
    curve.value = [](int) { return 80.0; };
    // Falling by 20 degrees a point, wrapping from -170 to +170.
    curve.phase = [&curve](int i) { return std::remainder(-120.0 - 20 * (i - curve.first), 360.0); };
    Canvas canvas;
    canvas.clear(colors::White, 920, 600);
    drawMeasurementChart(canvas, c, view, margins, curve);
    const auto phase = curvesOf(canvas, colors::Blue);
    ASSERT_GE(phase.size(), 2u);
    // 360 degrees take 353 pixels, so a regular step of 20 degrees is about 20 pixels high, while
    // a line across the wrap would be over 300. The limit of 100 separates the two clearly.
    for (const draw::Polyline& piece : phase)
        for (std::size_t k = 1; k < piece.points.size(); ++k)
            EXPECT_LT(std::abs(piece.points[k].y - piece.points[k - 1].y), 100) << "no line across the chart";
}

TEST(MeasurementChart, ValueLabelsOnAShortChartStandOnEverySecondLineAndStayInPlace) {
    const frame::ChartMargins margins{20, 25, 20, 3};
    const MeasurementView& view = measurementView(true);
    const MeasurementChart c = measurementChartGeometry(920, 420, 222, margins, view, ValueRange{100, 120});
    ChartCurve curve;
    curve.unit = "dB";
    Canvas canvas;
    canvas.clear(colors::White, 920, 420);
    drawMeasurementChart(canvas, c, view, margins, curve);
    // Value labels are recognised by ending left of the frame at 60. They are drawn from the
    // bottom up, so each y must be smaller than the one before by at least a text height.
    std::vector<int> ys;
    for (const DrawOp& op : canvas.list().ops)
        if (const auto* text = std::get_if<draw::Text>(&op); text && text->at.x + canvas.textWidth(text->text) < 60)
            ys.push_back(text->at.y);
    ASSERT_GE(ys.size(), 5u);
    for (std::size_t k = 1; k < ys.size(); ++k) EXPECT_GE(ys[k - 1] - ys[k], canvas.textHeight("0")) << k;
    EXPECT_EQ(ys.back(), c.y(100) - 5) << "the top label with its unit on its line";
}

TEST(MeasurementChart, FrequencyLabelsNeverRunIntoEachOther) {
    const frame::ChartMargins margins{20, 25, 20, 3};
    for (bool full : {false, true}) {
        const MeasurementView& view = measurementView(full);
        const MeasurementChart c = measurementChartGeometry(920, 600, 222, margins, view, ValueRange{100, 100});
        Canvas canvas;
        canvas.clear(colors::White, 920, 600);
        // An empty curve is enough here, since grid and labels are drawn without one.
        drawMeasurementChart(canvas, c, view, margins, ChartCurve{});
        std::vector<std::string> labels;
        // Starts far to the left so that the first label passes the comparison.
        int end = -1000;
        for (const DrawOp& op : canvas.list().ops) {
            const auto* text = std::get_if<draw::Text>(&op);
            // The frequency labels stand in one row 5 pixels below the frame's bottom at 575.
            if (!text || text->at.y != 580) continue;
            // The filling blanks in front of a label may overlap its neighbour, so the start is
            // measured at the first visible character.
            const int start = text->at.x + canvas.textWidth(text->text.substr(0, text->text.find_first_not_of(' ')));
            EXPECT_GT(start, end) << text->text;
            end = text->at.x + canvas.textWidth(text->text);
            labels.push_back(text->text);
        }
        // 1k and 10k are always there; the normal view keeps all of its labels.
        EXPECT_NE(std::find(labels.begin(), labels.end(), "10k"), labels.end());
        EXPECT_NE(labels[0].find("Hz"), std::string::npos) << "the first label carries the unit";
        if (!full) {
            EXPECT_EQ(labels.size(), 19u);
        }
    }
}

}  // namespace
