// The vented band-pass response: its level, slopes and maximum, the chart's
// data with the tuning markers and the "- 10 dB" scale, the conditions of a
// curve, and the cursor readout of the caption.

#include "boxes/vented_bandpass_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace {

using namespace boxes;

/// The default chambers (150 l / 37.2 Hz, 100 l / 43.6 Hz, Ql 5) with one
/// driver of fs 30 Hz, Qts 0.4 and Vas 100 l.
struct Design {
    TDriverParams driver;
    VentpassState state;
    Design() {
        driver.manufactor = "Acme";
        driver.name = "W8";
        driver.Qts = 0.4;
        driver.fs = 30;
        driver.Vas = 100;
        state.Volume1 = 150;
        state.Volume2 = 100;
        state.TubeDiameter1 = state.TubeDiameter2 = 10;
        state.TubeLength1 = 4;
        state.TubeLength2 = 5;
        state.Tuning1 = 37.170339;
        state.Tuning2 = 43.637515;
        state.Ql = 5;
    }
    VentpassModel model(bool pushPull = false) const { return ventpassModelOf(state, driver, pushPull); }
};

/// A 640 x 529 client area below buttons ending at 174: chart 20..620 x 184..504 (h = 320).
ChartFrame windowFrame() { return ventpassChartFrame(640, 529, 174, ChartMargins{}); }

double level(const VentpassModel& m, double f) { return VentpassLevelAt(m, f).value(); }

TEST(VentpassResponse, DefaultDesignPeaksAt40Hz) {
    const Design d;
    const VentpassModel m = d.model();
    EXPECT_NEAR(level(m, 10), -53.23, 0.01);
    EXPECT_NEAR(level(m, 40), 3.42, 0.01);
    EXPECT_NEAR(level(m, 400), -49.57, 0.01);

    const ChartFrame frame = windowFrame();
    const VentpassChart german = ventpassResponseChart(m, frame, false, false);
    ASSERT_TRUE(german.shown);
    ASSERT_EQ(german.points.size(), 391u);
    EXPECT_EQ(german.maximumFrequency, 40);
    EXPECT_NEAR(german.maximumLevel, 3.42, 0.01);
    EXPECT_TRUE(german.maximumMarked);
    EXPECT_EQ(german.maximumText.text, "max 3,4dB @ 40Hz");
    EXPECT_EQ(ventpassResponseChart(m, frame, false, true).maximumText.text, "max 3.4dB @ 40Hz");
    // 10 Hz lies on the left edge, drawn at the floor; 400 Hz near the right edge.
    EXPECT_EQ(german.points.front().at, (platform::Point{20, 504}));
    EXPECT_EQ(german.points.back().at.x, 20 + int(std::lround(0.6221 * 600 * std::log10(40.0))));
    // The readout: the square round (x(40), y(3.42)), the leader 41 px down and left.
    const platform::Point peak = german.maximumAt;
    EXPECT_EQ(peak.y, 184 + 80 - int(std::lround(320 * german.maximumLevel / 40)));
    EXPECT_EQ(german.leaderEnd, (platform::Point{peak.x - 10, peak.y + 41}));
    EXPECT_EQ(german.maximumText.at, (platform::Point{peak.x - 60, peak.y + 41}));
}

TEST(VentpassResponse, RisesWith24AndFallsWith12DecibelsPerOctave) {
    // Sixth order: four zeros at 0 Hz and six poles; f⁴ below the band and 1/f² above it.
    const VentpassModel m = Design().model();
    EXPECT_NEAR(level(m, 2) - level(m, 1), 24.08, 0.05);
    EXPECT_NEAR(level(m, 4000) - level(m, 8000), 12.04, 0.05);
}

TEST(VentpassResponse, ModelValidityConditions) {
    struct Case {
        const char* what;
        void (*change)(Design&);
    } cases[] = {
        {"Qts below 0.01", [](Design& d) { d.driver.Qts = 0.009; }},
        {"V1 below 0.1", [](Design& d) { d.state.Volume1 = 0.09; }},
        {"V2 below 0.1", [](Design& d) { d.state.Volume2 = 0.09; }},
        {"Vas' below 0.01", [](Design& d) { d.driver.Vas = 0.009; }},
        {"fs below 10", [](Design& d) { d.driver.fs = 9.9; }},
        {"fb1 at 1", [](Design& d) { d.state.Tuning1 = 1; }},
        {"fb2 at 1", [](Design& d) { d.state.Tuning2 = 1; }},
        {"equal tunings", [](Design& d) { d.state.Tuning2 = d.state.Tuning1 - 0.05; }},
        {"Ql 0", [](Design& d) { d.state.Ql = 0; }},
    };
    const ChartFrame frame = windowFrame();
    for (const Case& c : cases) {
        Design d;
        c.change(d);
        const VentpassModel m = d.model();
        EXPECT_FALSE(ventpassModelValid(m)) << c.what;
        const VentpassChart chart = ventpassResponseChart(m, frame, false, false);
        EXPECT_FALSE(chart.shown) << c.what;
        EXPECT_TRUE(chart.points.empty()) << c.what;
    }
    EXPECT_TRUE(ventpassModelValid(Design().model()));
}

TEST(VentpassResponse, LevelHasNoValueWhereItCannotBeComputed) {
    // Equal tunings pass the files' test but have a zero numerator; a driver
    // without Qts would divide by zero. Neither yields a number.
    Design equal;
    equal.state.Tuning2 = equal.state.Tuning1;
    EXPECT_TRUE(ventpassFileHasCurve(equal.model()));
    EXPECT_FALSE(VentpassLevelAt(equal.model(), 40));
    EXPECT_EQ(ventpassLevelOr(equal.model(), 40, -200), -200);

    Design noQts;
    noQts.driver.Qts = 0;
    EXPECT_TRUE(ventpassFileHasCurve(noQts.model()));
    EXPECT_FALSE(VentpassLevelAt(noQts.model(), 40));

    Design small;
    small.state.Volume2 = 0.09;
    EXPECT_FALSE(ventpassFileHasCurve(small.model()));
}

TEST(VentpassResponse, EffectiveVasIsComputedFromTheCurrentInputs) {
    // Whatever a chart or a recipe left behind, the model takes n Vas,
    // halved in push-pull: export and save see the drivers as they are now.
    Design d;
    d.state.EffectiveVas = 999;
    d.state.DriverCount = 3;
    EXPECT_DOUBLE_EQ(d.model(false).effectiveVas, 300);
    EXPECT_DOUBLE_EQ(d.model(true).effectiveVas, 150);
    EXPECT_DOUBLE_EQ(VentpassEffectiveVas(3, 100, true), 150);
    // Push-pull halves Vas' and so raises the level below the band.
    d.state.DriverCount = 1;
    EXPECT_NE(level(d.model(true), 20), level(d.model(false), 20));
}

TEST(VentpassResponse, TuningMarkersInsideTheAxis) {
    struct Case {
        double tuning;
        bool shown;
        bool textLeft;
    } cases[] = {{10, false, false}, {10.1, true, false}, {300, true, false},
                 {350, true, true},  {399.9, true, true}, {400, false, false}};
    const ChartFrame frame = windowFrame();
    for (const Case& c : cases) {
        Design d;
        d.state.Tuning1 = c.tuning;
        d.state.Tuning2 = c.tuning + 5;
        const VentpassChart chart = ventpassResponseChart(d.model(), frame, false, false);
        ASSERT_TRUE(chart.shown);
        EXPECT_EQ(chart.tune1.shown, c.shown) << c.tuning;
        if (!c.shown) continue;
        EXPECT_EQ(chart.tune1.caption.text, "ftune1");
        EXPECT_EQ(chart.tune1.caption.at.x, chart.tune1.x + (c.textLeft ? -35 : 5)) << c.tuning;
        EXPECT_EQ(chart.tune1.caption.at.y, 504 - 14);
        EXPECT_EQ(chart.tune1.color, platform::colors::Green);
    }
    const VentpassChart chart = ventpassResponseChart(Design().model(), frame, false, false);
    EXPECT_TRUE(chart.tune2.shown);
    EXPECT_EQ(chart.tune2.caption.text, "ftune2");
    EXPECT_EQ(chart.tune2.caption.at, (platform::Point{chart.tune2.x + 5, 504 - 25}));
    EXPECT_EQ(chart.tune2.color, platform::colors::Purple);
    EXPECT_GT(chart.tune2.x, chart.tune1.x);
}

TEST(VentpassResponse, MinusTenDecibelsShiftsScaleAndCurveButNotTheMaximumText) {
    const ChartFrame frame = windowFrame();
    const VentpassModel m = Design().model();
    const VentpassChart plain = ventpassResponseChart(m, frame, false, true);
    const VentpassChart lowered = ventpassResponseChart(m, frame, true, true);
    EXPECT_NEAR(lowered.points[30].level, plain.points[30].level - 10, 1e-9);
    EXPECT_EQ(lowered.maximumText.text, "max 3.4dB @ 40Hz");

    const auto labels = ventpassLevelLabels(frame, false);
    const auto shifted = ventpassLevelLabels(frame, true);
    const char* plainTexts[] = {"10", "0dB", "-10", "-20", "-30"};
    const char* shiftedTexts[] = {"20", "10", "0dB", "-10", "-20"};
    const int ys[] = {184, 264, 344, 424, 487};   // the last 17 px above the bottom axis
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(labels[i].text, plainTexts[i]);
        EXPECT_EQ(shifted[i].text, shiftedTexts[i]);
        EXPECT_EQ(labels[i].at, (platform::Point{3, ys[i]}));
    }

    // A peak of +15 dB is marked only on the lowered scale (15 - 10 < 10.6).
    Design loud;
    loud.state.Tuning2 = 80;
    loud.state.Ql = 20;
    const VentpassChart high = ventpassResponseChart(loud.model(), frame, false, false);
    EXPECT_NEAR(high.maximumLevel, 15.28, 0.01);
    EXPECT_EQ(high.maximumFrequency, 83);
    EXPECT_FALSE(high.maximumMarked);
    const VentpassChart marked = ventpassResponseChart(loud.model(), frame, true, false);
    EXPECT_TRUE(marked.maximumMarked);
    EXPECT_EQ(marked.maximumText.text, "max 15,3dB @ 83Hz");
    // Drawn within -30..11 dB: the peak stands at the 11 dB line.
    EXPECT_EQ(high.points[83 - 10].at.y, 184 + 80 - 88);
}

TEST(VentpassResponse, CurveBelowTheFloorHasNoMaximumReadout) {
    Design quiet;
    // Nearly equal tunings with high losses: the curve stays below -40 dB.
    quiet.state.Tuning2 = quiet.state.Tuning1 + 0.13;
    quiet.state.Ql = 1;
    const VentpassChart chart = ventpassResponseChart(quiet.model(), windowFrame(), false, false);
    ASSERT_TRUE(chart.shown);
    EXPECT_EQ(chart.maximumFrequency, 1);
    EXPECT_FALSE(chart.maximumMarked);
}

TEST(VentpassResponse, FrameAndFrequencyLabels) {
    EXPECT_EQ(ventpassChartFrame(640, 529, 150, ChartMargins{}).top, 180);
    const ChartFrame frame = windowFrame();
    EXPECT_EQ(frame.top, 184);
    EXPECT_EQ(frame.bottom, 504);
    EXPECT_EQ(frame.right, 620);
    const std::vector<ChartText> labels = ventpassFrequencyLabels(frame);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0].text, "20Hz");
    EXPECT_EQ(labels[0].at, (platform::Point{20 - 10 + 114, 509}));
    EXPECT_EQ(labels[5].text, "200Hz");
    EXPECT_EQ(labels[5].at.x, 20 - 10 + 486);
}

TEST(VentpassResponse, TitleByLanguageAndPushPull) {
    const TDriverParams d = Design().driver;
    EXPECT_EQ(ventpassTitle(d, false, false), "Acme W8 im ventilierten Bandpass 6. Ordnung");
    EXPECT_EQ(ventpassTitle(d, true, false), "Acme W8 im ventilierten Bandpass 6. Ordnung mit Push-Pull-Prinzip");
    EXPECT_EQ(ventpassTitle(d, false, true), "Acme W8 in vented band pass box 6th order");
    EXPECT_EQ(ventpassTitle(d, true, true), "Acme W8 in vented band pass box 6th order with push-pull");
}

TEST(VentpassCursor, HoverReadsTheScaleDragReadsTheCurve) {
    const Design d;
    const VentpassModel m = d.model();
    const ChartFrame frame = windowFrame();
    const std::string title = "T";
    // 40 px below the top of a 320 px chart: +5 dB; at x = 20 + 0.6221 x 600 the decade, 100 Hz.
    const int x = 20 + 373;
    const auto hover = [&](bool minus10, bool english) {
        return ventpassCursorReadout(frame, 529, x, 224, false, minus10, m, d.state, title, english);
    };
    EXPECT_TRUE(hover(false, false).overChart);
    EXPECT_EQ(hover(false, false).caption, "T (Cursor 99,8 Hz / 5,0 dB)");
    EXPECT_EQ(hover(false, true).caption, "T (Cursor 99,8 Hz / 5.0 dB)");
    EXPECT_EQ(hover(true, false).caption, "T (Cursor 99,8 Hz / 15,0 dB)");

    const double at = 10 * std::pow(10.0, 373 / (0.6221 * 600));
    const std::string curve = formatFixed(level(m, at), 1);
    const VentpassCursor drag = ventpassCursorReadout(frame, 529, x, 224, true, false, m, d.state, title, true);
    EXPECT_EQ(drag.caption, "T (curve " + PointToComma(curve) + " dB at 99,8 Hz)");
    EXPECT_EQ(ventpassCursorReadout(frame, 529, x, 224, true, false, m, d.state, title, false).caption,
              "T (Kurve " + PointToComma(curve) + " dB bei 99,8 Hz)");

    // A tube below 2 cm: the drag reads 0.
    Design shortTube = d;
    shortTube.state.TubeLength2 = 1.9;
    EXPECT_EQ(ventpassCursorReadout(frame, 529, x, 224, true, false, m, shortTube.state, title, true).caption,
              "T (curve 0,0 dB at 99,8 Hz)");
}

TEST(VentpassCursor, ChartBoundsAndEmptyCharts) {
    const Design d;
    const VentpassModel m = d.model();
    const ChartFrame frame = windowFrame();
    struct Case {
        int x, y;
        bool over;
    } cases[] = {{20, 300, true},  {19, 300, false}, {619, 300, true}, {620, 300, false},
                 {100, 179, true}, {100, 178, false}, {100, 523, true}, {100, 524, false}};
    for (const Case& c : cases) {
        const VentpassCursor r = ventpassCursorReadout(frame, 529, c.x, c.y, false, false, m, d.state, "T", true);
        EXPECT_EQ(r.overChart, c.over) << c.x << ", " << c.y;
        if (!c.over) {
            EXPECT_EQ(r.caption, "T");
        }
    }
    // A window too small for a chart: nothing to read, nothing divided by zero.
    const ChartFrame flat = ventpassChartFrame(640, 209, 174, ChartMargins{});
    EXPECT_FALSE(ventpassCursorReadout(flat, 209, 100, 182, true, false, m, d.state, "T", true).overChart);
}

}  // namespace
