// The trimode network: part values, cut frequencies and their texts, the
// levels the chart draws, the up-down steps, the chart's layout and the
// caption readout.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "core/number_text.h"
#include "crossover/trimode_chart.h"
#include "crossover/trimode_design.h"
#include "frame/chart_style.h"

namespace {

using namespace crossover;
using platform::UpDownDirection;

// The members are the impedance of the subwoofer, that of the satellites, both in ohm, and the
// crossover frequency in Hz.
const TrimodeInputs kDesign{8, 4, 100};
/// The parts as the window shows them for the design inputs.
const TrimodeParts kShown{18.01, 42.20, 397.89};

TEST(TrimodeDesign, TheDesignInputsGiveTheWindowsVersionsParts) {
    const TrimodeDesign d = designTrimode(kDesign);
    // The parts are optional values, so the test stops here if one is missing rather than
    // dereference an empty one.
    ASSERT_TRUE(d.L && d.C1 && d.C2);
    // The expected numbers can be checked by hand: 8 * √2 / (2π * 100) gives 18.01 mH, 300000 /
    // (2π * 100 * 8 * √2) gives 42.20 µF and 1e6 / (2π * 100 * 4) gives 397.89 µF.
    EXPECT_EQ(formatFixed(*d.L, 2), "18.01");
    EXPECT_EQ(formatFixed(*d.C1, 2), "42.20") << "C1 is computed with 300000, not 1e6";
    EXPECT_EQ(formatFixed(*d.C2, 2), "397.89");
}

TEST(TrimodeDesign, APartIsComputedOnlyWhenItsInputsHold) {
    struct Case {
        TrimodeInputs in;
        bool lowPass;
        bool highPass;
    };
    // The limits differ in kind: the frequency must be greater than 20, while an impedance of
    // exactly 1 ohm is accepted. L and C1 stand or fall together, C2 depends on the satellite
    // side, and the frequency decides over all three.
    const Case cases[] = {
        {{8, 4, 20}, false, false},    // fg must lie above 20 Hz
        {{8, 4, 20.5}, true, true},
        {{0.5, 4, 100}, false, true},  // the subwoofer's impedance only touches L and C1
        {{8, 0.99, 100}, true, false},
        {{1, 1, 100}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.Zsub) + " " + std::to_string(c.in.Zsat) + " " + std::to_string(c.in.fg));
        const TrimodeDesign d = designTrimode(c.in);
        EXPECT_EQ(d.L.has_value(), c.lowPass);
        EXPECT_EQ(d.C1.has_value(), c.lowPass);
        EXPECT_EQ(d.C2.has_value(), c.highPass);
    }
}

TEST(TrimodeDesign, TheCutoffTextsOfTheDesignInBothLanguages) {
    // The texts are worked out from the rounded parts, not from the raw design. 18.01 mH and 42.20
    // µF resonate at 1 / (2π√(LC)) = 182.6 Hz, and 8 * √(C/L) gives the quality 0.387, shown as
    // 0,39. The last argument selects English, which also brings the decimal point.
    const TrimodeCutoffTexts de = trimodeCutoffTexts(kDesign, kShown, false);
    EXPECT_EQ(de.highPass, "untere Grenzfrequenz fu (-3dB) des Hochpasses (1.O.) = 100,0 Hz");
    EXPECT_EQ(de.lowPass, "obere Grenzfrequenz des Tiefpasses f= 83 Hz, Güte Q= 0,39, Res.frequ. f= 182,6 Hz");
    EXPECT_EQ(de.hint, "");
    const TrimodeCutoffTexts en = trimodeCutoffTexts(kDesign, kShown, true);
    EXPECT_EQ(en.highPass, "high pass cut frequency fu (-3dB) = 100.0 Hz");
    EXPECT_EQ(en.lowPass, "low pass cut frequency f= 83 Hz, quality Q= 0.39, res. frequ. f= 182.6 Hz");
}

TEST(TrimodeDesign, ALowPassOutsideFiftyHertzToOneKilohertzShowsADashWithTheHint) {
    // 40 Hz still designs valid parts, so the dereferences in the table hold. The cut frequency
    // scales with the design frequency: 83 Hz at 100 Hz becomes about 33 Hz at 40 Hz, which is
    // below the 50 Hz limit.
    const TrimodeDesign low = designTrimode({8, 4, 40});
    struct Case {
        const char* what;
        TrimodeInputs in;
        TrimodeParts parts;
    };
    // Each row breaks one condition. In the last one every part is within its own limits, but 8
    // ohm on 1.1 mH turn over at roughly 1.16 kHz, so it is the resulting frequency that is
    // refused.
    const Case cases[] = {
        {"fg 40 Hz with 8 ohm", {8, 4, 40}, {*low.L, *low.C1, *low.C2}},
        {"L must lie above 1 mH", kDesign, {1, 42.2, 397.89}},
        {"C1 at least 1 µF", kDesign, {18.01, 0.9, 397.89}},
        {"Zsub at least 1 ohm", {0.5, 4, 100}, kShown},
        {"a cut frequency above 1 kHz", kDesign, {1.1, 1, 397.89}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrimodeCutoffTexts de = trimodeCutoffTexts(c.in, c.parts, false);
        EXPECT_EQ(de.lowPass, "-");
        EXPECT_EQ(de.hint, "falsche Werte, Grenzfrequenz unter 50Hz oder über 1kHz");
        EXPECT_EQ(trimodeCutoffTexts(c.in, c.parts, true).hint, "wrong values, cut frequency below 50Hz or above 1kHz");
    }
    // The high pass text has its own conditions, checked with a satellite impedance and a
    // capacitor just below 1.
    EXPECT_EQ(trimodeCutoffTexts({8, 0.5, 100}, kShown, false).highPass, "-");
    EXPECT_EQ(trimodeCutoffTexts(kDesign, {18.01, 42.2, 0.99}, false).highPass, "-");
}

TEST(TrimodeDesign, TheCutFrequencyIsTheFirstWholeFrequencyAtOrBelowMinusThreeDecibels) {
    const auto lp = trimodeLowPass(8, 18.01, 42.20);
    ASSERT_TRUE(lp);
    EXPECT_EQ(lp->fc, 83);
    // The pair of checks pins the search down to one step: the magnitude is about 0.7102 at 82 Hz
    // and 0.7058 at 83 Hz, on either side of 1/√2.
    EXPECT_GT(trimodeLowPassMagnitude(82, 8, 18.01, 42.20), 0.70711);
    EXPECT_LE(trimodeLowPassMagnitude(83, 8, 18.01, 42.20), 0.70711);
}

TEST(TrimodeLevels, TheChartValuesOfTheDesign) {
    struct Case {
        double f;
        double highPass;
        double lowPass;
        double sum;
    };
    // The sum adds powers, not amplitudes. At 100 Hz the branches carry 0.5 and 0.40 of the power,
    // together 0.90, which is -0.45 dB.
    const Case cases[] = {
        {100, -3.0, -4.0, -0.45},
        {10, -20.0, -0.1, -0.02},
        {50, -7.0, -1.3, -0.28},
        {1000, -0.04, -30, -0.04},   // the low pass runs along the bottom line from about 1 kHz
        {20000, 0, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const TrimodeLevels l = trimodeLevels(c.f, kDesign, kShown);
        EXPECT_NEAR(l.highPass, c.highPass, 0.05);
        EXPECT_NEAR(l.lowPass, c.lowPass, 0.05);
        // The sum is held to a tenth of the tolerance of the branches, since its values near 0 dB
        // would hardly be tested by 0.05.
        EXPECT_NEAR(l.sum, c.sum, 0.005);
    }
    // The sum adds the levels as limited: two branches at the floor give -27 dB.
    const TrimodeLevels floor = trimodeLevels(1000, kDesign, {18.01, 42.2, 0.01});
    EXPECT_EQ(floor.lowPass, -30);
    EXPECT_EQ(floor.highPass, -30);
    // Two equal powers add 3.01 dB, so -30 dB twice gives -26.99 dB. A sum of the unlimited levels
    // would come out far lower.
    EXPECT_NEAR(floor.sum, -26.99, 0.01);
}

TEST(TrimodeSteps, EachUpDownStepsWithinItsWindow) {
    using D = UpDownDirection;
    struct Case {
        // The rules share one signature, which lets a single table drive all four of them.
        double (*rule)(double, D);
        const char* name;
        double value;
        D direction;
        double expected;
    };
    // The frequency steps by 1 up to 500, by 10 up to 1000 and by 100 above, and the window that
    // holds the old value decides: 1000 goes down to 990 but 1001 to 901. The parts move to the
    // neighbouring value of their series, so 18.01 gives 20 or 18. At a limit the value stays, and
    // D::None returns a fixed start value whatever was there.
    const Case cases[] = {
        {stepTrimodeFrequency, "fg", 501, D::Down, 491},
        {stepTrimodeFrequency, "fg", 500, D::Down, 499},
        {stepTrimodeFrequency, "fg", 999, D::Up, 1009},
        {stepTrimodeFrequency, "fg", 499, D::Up, 500},
        {stepTrimodeFrequency, "fg", 1000, D::Down, 990},
        {stepTrimodeFrequency, "fg", 1001, D::Down, 901},
        {stepTrimodeFrequency, "fg", 10000, D::Up, 10000},
        {stepTrimodeFrequency, "fg", 20, D::Down, 20},
        {stepTrimodeFrequency, "fg", 0, D::Up, 1},
        {stepTrimodeFrequency, "fg", 5000, D::None, 100},
        {stepTrimodeCoil, "L", 18.01, D::Up, 20},
        {stepTrimodeCoil, "L", 18.01, D::Down, 18},
        {stepTrimodeCoil, "L", 0.1, D::Down, 0.1},
        {stepTrimodeCoil, "L", 100, D::Up, 100},
        {stepTrimodeCoil, "L", 0, D::Up, 1},   // from an empty field: the series' first value
        {stepTrimodeCoil, "L", -5, D::Up, 1},
        {stepTrimodeCoil, "L", 7, D::None, 1},
        {stepTrimodeLowPassCapacitor, "C1", 42.2, D::Up, 43},
        {stepTrimodeLowPassCapacitor, "C1", 1, D::Down, 1},
        {stepTrimodeLowPassCapacitor, "C1", 1000, D::Up, 1000},
        {stepTrimodeLowPassCapacitor, "C1", 0, D::Up, 1},
        {stepTrimodeHighPassCapacitor, "C2", 10, D::Up, 10},
        {stepTrimodeHighPassCapacitor, "C2", 10, D::Down, 10},
        {stepTrimodeHighPassCapacitor, "C2", 397.89, D::Down, 390},
        {stepTrimodeHighPassCapacitor, "C2", 2200, D::Up, 2200},
        {stepTrimodeHighPassCapacitor, "C2", 2000, D::Up, 2200},
        {stepTrimodeHighPassCapacitor, "C2", 50, D::None, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value) + " " + std::to_string(int(c.direction)));
        EXPECT_NEAR(c.rule(c.value, c.direction), c.expected, 1e-9);
    }
}

// ---- the chart ------------------------------------------------------------------

struct Drawn {
    // The pointers refer into the operation list of the canvas. They hold until the canvas is
    // cleared or drawn on again, so a fresh collection is needed after either.
    std::vector<const platform::draw::Text*> texts;
    std::vector<const platform::draw::Polyline*> curves;
};
Drawn drawn(const platform::Canvas& canvas) {
    Drawn d;
    for (const platform::DrawOp& op : canvas.list().ops) {
        if (const auto* t = std::get_if<platform::draw::Text>(&op)) d.texts.push_back(t);
        if (const auto* p = std::get_if<platform::draw::Polyline>(&op)) d.curves.push_back(p);
    }
    return d;
}
// Returns the first text that matches exactly, or null when it was not drawn; the caller has to
// check before using it.
const platform::draw::Text* textOf(const Drawn& d, const std::string& text) {
    for (const auto* t : d.texts)
        if (t->text == text) return t;
    return nullptr;
}

class TrimodeChart : public ::testing::Test {
protected:
    // The window's client area with the default margins: the plot is 747 x 287 from (20, 210).
    const frame::ChartMargins margins{};
    // Built from margins, which must stay declared above it, because members are initialised in
    // the order of their declaration.
    const frame::ChartFrame plot = trimodeChartFrame(787, 522, 113, margins);
    platform::Canvas canvas;
    void SetUp() override { canvas.clear(platform::colors::BtnFace, 787, 522); }
};

TEST_F(TrimodeChart, ThePlotStartsBelowTheCoilsUpDown) {
    // The third argument is the lower edge of the controls above the chart. 113 leaves the top at
    // 210, while 240 pushes it to 250, 10 pixels below that edge.
    EXPECT_EQ(plot.top, 210);
    EXPECT_EQ(trimodeChartFrame(787, 522, 240, margins).top, 250);
    EXPECT_EQ(plot.left, 40) << "room for the level labels left of the frame";
    EXPECT_EQ(plot.right, 767);
    EXPECT_EQ(plot.bottom, 497);
}

TEST_F(TrimodeChart, SingleModeDrawsBothBranchesOnTheLabelledScale) {
    drawTrimodeChart(canvas, plot, 522, margins, kDesign, kShown, TrimodeChartMode::Single, false);
    const Drawn d = drawn(canvas);
    struct Label {
        const char* text;
        int x, y;
    };
    // The frame is 727 pixels wide and 287 high. 40 dB over the height make 71.75 pixels per 10
    // dB, hence 72 and 215 for 0 and -20 dB, and a decade takes 0.3 of the width, 218 pixels.
    const Label labels[] = {
        {"10dB", 3, 200},  {"0dB", 3, 210 + 72 - 13},      {"-10dB", 3, 340}, {"-20dB", 3, 210 + 215 - 13},
        {"-30dB", 3, 484}, {"10Hz", 35, 502},              {"100", 35 + 218, 502},       {"1k", 35 + 440, 502},
        {"10k", 35 + 654, 502},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.text);
        const auto* t = textOf(d, l.text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->at.x, l.x);
        EXPECT_EQ(t->at.y, l.y);
    }
    // The two curves are indexed below, so a wrong count has to end the test here. The high pass
    // is drawn first.
    ASSERT_EQ(d.curves.size(), 2u);
    const auto& high = d.curves[0]->points;
    const auto& low = d.curves[1]->points;
    EXPECT_EQ(d.curves[0]->pen.color, platform::colors::Blue);
    // 0 dB lies at 210 + 72 and each dB takes 287 / 40 pixels. 10 Hz at the
    // left edge: the high pass at -20 dB, the low pass at -0.1 dB.
    EXPECT_EQ(high.front(), (platform::Point{40, 282 + 144}));
    EXPECT_EQ(low.front(), (platform::Point{40, 282}));
    // At 100 Hz (0.3 of the width): -3.0 and -4.0 dB.
    const int x100 = 40 + 218;
    // Looks for a point in exactly this column. The -1 for none can never equal an expected
    // position, so a gap in the curve fails the check.
    auto yAt = [](const std::vector<platform::Point>& curve, int x) {
        const auto it = std::find_if(curve.begin(), curve.end(), [x](platform::Point p) { return p.x == x; });
        return it == curve.end() ? -1 : it->y;
    };
    // -3.01 dB times 7.175 pixels is 21.6, rounded to 22; -3.96 dB gives 28.4, rounded to 28.
    EXPECT_EQ(yAt(high, x100), 282 + 22);
    EXPECT_EQ(yAt(low, x100), 282 + 28);
    // The low pass reaches the -30 dB floor at about 5.7 kHz and stops on the
    // bottom line there instead of running along it to 20 kHz.
    EXPECT_EQ(low.back(), (platform::Point{475, 497}));
    EXPECT_EQ(high.back().x, 760) << "20 kHz at 0.99 of the width";
    EXPECT_EQ(d.curves[1]->pen.color, platform::colors::Black) << "the subwoofer in its own colour";
}

TEST_F(TrimodeChart, SumModeDrawsOneCurve) {
    drawTrimodeChart(canvas, plot, 522, margins, kDesign, kShown, TrimodeChartMode::Sum, true);
    const Drawn d = drawn(canvas);
    ASSERT_EQ(d.curves.size(), 1u);
    // At 10 Hz the sum is about -0.02 dB, less than a pixel, so the curve starts on the 0 dB line.
    EXPECT_EQ(d.curves[0]->points.front(), (platform::Point{40, 282}));
}

TEST_F(TrimodeChart, InvalidPartsGiveOnlyTheReason) {
    // One set spoils the high pass and the other the low pass; either is enough to suppress both
    // curves, the axes and the labels.
    for (const TrimodeParts& p : {TrimodeParts{18.01, 42.2, 0}, TrimodeParts{0, 42.2, 397.89}}) {
        // The surface is cleared for each set, otherwise the reason of the first would still be in
        // the list and the count of one text would fail.
        canvas.clear(platform::colors::BtnFace, 787, 522);
        drawTrimodeChart(canvas, plot, 522, margins, kDesign, p, TrimodeChartMode::Single, true);
        const Drawn d = drawn(canvas);
        EXPECT_TRUE(d.curves.empty());
        ASSERT_EQ(d.texts.size(), 1u);
        EXPECT_EQ(d.texts[0]->text, frame::invalidDesignReason(true));
    }
}

TEST_F(TrimodeChart, TheReadoutGivesFrequencyAndLevelUnderThePointer) {
    struct Case {
        int x, y;
        bool english;
        const char* caption;
    };
    // The values follow from the frame: x 258 is 218 pixels into a decade of 218.1, hence 99.9 Hz.
    // y 196 lies 14 pixels above the top, which adds about 2 dB to the 10 dB there. One pixel
    // higher the pointer counts as outside and the plain caption returns.
    const Case cases[] = {
        {40, 210, false, "Trimode-Weiche für Car-HiFi (Cursor 10,0 Hz / 10,0 dB)"},
        {40, 210, true, "trimode crossover for Car-HiFi (cursor 10.0 Hz / 10.0 dB)"},
        {258, 282, true, "trimode crossover for Car-HiFi (cursor 99.9 Hz / 0.0 dB)"},
        {100, 196, true, "trimode crossover for Car-HiFi (cursor 18.8 Hz / 12.0 dB)"},   // just above the plot
        {100, 195, true, "trimode crossover for Car-HiFi"},
        {0, 300, false, "Trimode-Weiche für Car-HiFi "},
        {787, 300, true, "trimode crossover for Car-HiFi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const TrimodeReadout r = trimodeReadout(plot, 787, 522, c.x, c.y, c.english);
        EXPECT_EQ(r.caption, c.caption);
        // The bracket appears in a caption just when there is a reading, so the table needs no
        // column of its own for the flag.
        EXPECT_EQ(r.inside, std::string(c.caption).find('(') != std::string::npos);
    }
    // A window too small for a plot has nothing to read.
    EXPECT_FALSE(trimodeReadout(trimodeChartFrame(787, 220, 113, margins), 787, 220, 100, 212, true).inside);
}

}  // namespace
