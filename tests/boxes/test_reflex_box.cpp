// The bass-reflex box computation: the "Tip" design rule, the
// recomputations after each input with their colours and labels, the
// loss factor Ql and the result labels.

#include "boxes/reflex_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "boxes/reflex_response.h"
#include "core/config_file.h"

namespace {

namespace colors = platform::colors;

// Fixes the language that decides the decimal sign and the wording of the labels. AppSettings is
// shared by the whole test program, so the setting is made before each test and put back after it;
// a test that switches to English cannot change the texts another test expects.
class ReflexBox : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }

    /// The window's "Tip" run for the default driver with one 10 cm port,
    /// followed by what the two edits' handlers and Auto Ql do.
    ReflexDesign tipDesign(const TDriverParams& d) {
        // Only the diameter comes in as text here. The volume and length texts that the tip
        // returns are fed back below as if the user had typed them, so the result has passed
        // through the same parsing and rounding as in the window.
        const ReflexTip tip = CalcReflexTip(ReflexDesign{}, d, "10");
        EXPECT_TRUE(tip.designed);
        ReflexDesign design = UpdateReflexFromLength(tip.design, d, tip.lengthText).design;
        // Auto Ql is on, so the scroll position 10 plays no part: 283.3 l gives Ql 4, and the
        // volume step below starts from a design that already holds it.
        design = ShowReflexResults(design, true, 10).design;
        // The "0" stands for no series resistance. This last step also settles the cut-off: the
        // tip alone gives 26.27 Hz, the finished design 29.6 Hz.
        return UpdateReflexFromVolume(design, d, "0", tip.volumeText).design;
    }

    // Constant, so a test that needs another driver copies it and changes the copy; the numbers
    // expected elsewhere rest on Qts 0.41, Vas 244 l and fs 29 Hz.
    const TDriverParams driver_ = DefaultDriver();
};

TEST_F(ReflexBox, TipDesignsTheDefaultDriversBox) {
    const ReflexTip tip = CalcReflexTip(ReflexDesign{}, driver_, "10");
    ASSERT_TRUE(tip.designed);
    // Vb = 15 x 0.41^2.87 x 244 = 283.25 l, L = 3.39 cm: written with one decimal.
    EXPECT_EQ(tip.volumeText, "283,3");
    EXPECT_EQ(tip.lengthText, "3,4");
    // The design holds the rounded 283.3 and not 283.25, so it agrees with what is read back from
    // the edit. The same goes for 3.4 against 3.39.
    EXPECT_DOUBLE_EQ(tip.design.BoxVolume, 283.3);
    EXPECT_DOUBLE_EQ(tip.design.PortLength, 3.4);
    EXPECT_NEAR(tip.design.PortArea, 25 * std::numbers::pi, 1e-12);
    // The tip's cut-off follows a rule of thumb: 0.26 x 29 x 0.41^-1.4 = 26.27 Hz.
    EXPECT_NEAR(tip.design.CutoffFrequency, 26.27, 0.005);
    EXPECT_NEAR(tip.design.TuningFrequency, 27.79, 0.005);

    const ReflexLengthUpdate length = UpdateReflexFromLength(tip.design, driver_, tip.lengthText);
    EXPECT_EQ(length.lengthColor, colors::Yellow);   // below 5 cm and below half the diameter
    EXPECT_EQ(length.labels.tuning, "Rohrabstimmfrequenz fr = 27,8 Hz");
    EXPECT_EQ(length.labels.cutoff, "Untere Grenzfrequenz fg = 26,3 Hz");

    const ReflexResults shown = ShowReflexResults(length.design, true, 10);
    EXPECT_EQ(shown.design.Ql, 4);   // round(4.25)
    EXPECT_EQ(shown.scrollPosition, 4);
    EXPECT_EQ(shown.ql, "Ql = 4");
    EXPECT_EQ(shown.portArea, "Rohrfläche = 78,5 cm²");

    const ReflexVolumeUpdate volume = UpdateReflexFromVolume(shown.design, driver_, "0", tip.volumeText);
    EXPECT_TRUE(volume.computed);
    EXPECT_EQ(volume.volumeColor, colors::Yellow);   // 200 l and more
    EXPECT_EQ(volume.resistanceColor, colors::Window);
    // Neither the length nor the volume has changed since the tip, so running both handlers and
    // setting Ql must leave the tuning where it was.
    EXPECT_NEAR(volume.design.TuningFrequency, tip.design.TuningFrequency, 1e-12);

    // With English set, the point replaces the comma in both directions: the tip writes "3.4" and
    // the length handler must read the same text as 3.4.
    AppSettings.Language = "english";
    const ReflexTip english = CalcReflexTip(ReflexDesign{}, driver_, "10");
    EXPECT_EQ(english.volumeText, "283.3");
    EXPECT_EQ(english.lengthText, "3.4");
    EXPECT_EQ(UpdateReflexFromLength(english.design, driver_, "3.4").labels.cutoff,
              "lower cut frequency fc = 26.3 Hz");
    EXPECT_EQ(ShowReflexResults(english.design, true, 10).portArea, "tube cross section = 78.5 sqcm");
}

// The volume is held within 1 to 10000 l and the length within 2 to 200 cm; the first three cases
// run past these limits. The last shows that the drivers are multiplied in before rounding: 2 x
// 283.25 = 566.5, where doubling the rounded 283.3 would give 566.6.
TEST_F(ReflexBox, TipHoldsVolumeAndLengthWithinTheirRanges) {
    struct Case {
        double qts, vas, fs;
        int drivers, ports;
        double volume, length;
    } cases[] = {
        {0.2, 1, 50, 1, 1, 1, 200},            // 0.15 l and a length of about 290 cm
        {0.9, 1000, 20, 8, 1, 10000, 2},       // 88680 l and a negative length
        {0.41, 244, 0, 1, 1, 283.3, 200},      // no fs: the length runs to infinity
        {0.41, 244, 29, 2, 1, 566.5, 2},       // two drivers double the volume
    };
    for (const Case& c : cases) {
        TDriverParams d = driver_;
        d.Qts = c.qts;
        d.Vas = c.vas;
        d.fs = c.fs;
        ReflexDesign design;
        design.DriverCount = c.drivers;
        design.PortCount = c.ports;
        const ReflexTip tip = CalcReflexTip(design, d, "10");
        ASSERT_TRUE(tip.designed) << c.qts;
        EXPECT_DOUBLE_EQ(tip.design.BoxVolume, c.volume) << c.qts << " x " << c.drivers;
        EXPECT_DOUBLE_EQ(tip.design.PortLength, c.length) << c.qts << " x " << c.drivers;
    }
    // Two ports double the area and lengthen the port for the same volume;
    // each port has the end correction of its own area.
    ReflexDesign two;
    two.PortCount = 2;
    // Area 2 x 25π = 50π cm², with the diameter text still meaning one port. The volume rule does
    // not look at the ports, so 283.3 l stays.
    const ReflexTip tip = CalcReflexTip(two, driver_, "10");
    EXPECT_NEAR(tip.design.PortArea, 50 * std::numbers::pi, 1e-12);
    EXPECT_DOUBLE_EQ(tip.design.BoxVolume, 283.3);
    EXPECT_EQ(tip.lengthText, "14,6");
}

// Each failing case breaks one precondition and keeps the others valid, so a refusal can be traced
// to that one value. The last two cases pin that 2 cm itself is accepted and that 25 cm is too,
// although the diameter edit turns red there.
TEST_F(ReflexBox, TipNeedsQtsVasResistanceAndADiameterOfTwoCentimetres) {
    ReflexDesign before;
    before.BoxVolume = 50;
    before.PortLength = 12;
    struct Case {
        const char* diameter;
        double rs, qts, vas;
        bool designed;
    } cases[] = {
        {"abc", 0, 0.41, 244, false},   // no number counts as -1
        {"1,9", 0, 0.41, 244, false},
        {"10", -1, 0.41, 244, false},   // Edit4 holds no number
        {"10", 0, 0.009, 244, false},
        {"10", 0, 0.41, 0.009, false},
        {"25", 0, 0.41, 244, true},     // no upper bound on the diameter here
        {"2", 0, 0.41, 244, true},
    };
    for (const Case& c : cases) {
        TDriverParams d = driver_;
        d.Qts = c.qts;
        d.Vas = c.vas;
        before.SeriesResistance = c.rs;
        const ReflexTip tip = CalcReflexTip(before, d, c.diameter);
        EXPECT_EQ(tip.designed, c.designed) << c.diameter << " Rs " << c.rs << " Qts " << c.qts;
        if (c.designed) continue;
        // A refused tip hands back the design it was given and leaves both texts empty. Empty
        // texts tell the caller that there is nothing to write into the edits.
        EXPECT_EQ(tip.design.BoxVolume, 50);
        EXPECT_EQ(tip.design.PortLength, 12);
        EXPECT_TRUE(tip.lengthText.empty() && tip.volumeText.empty());
    }
}

TEST_F(ReflexBox, SeriesResistanceRaisesQtsAndCostsLevel) {
    ReflexDesign design;
    design.SeriesResistance = driver_.Re;
    design = withEffectiveQts(design, driver_);
    // Rs = Re doubles the resistance in the circuit, so Qts' = 0.41 x (Re + Re) / Re = 0.82, and
    // the level falls by 20 log10(2) = 6.02 dB.
    EXPECT_NEAR(design.EffectiveQts, 0.82, 1e-12);
    EXPECT_NEAR(design.LevelLoss, 6.02, 0.005);

    TDriverParams split = driver_;
    split.useQesQms = True32;   // Qes' = 0.9, in parallel with Qms 4.6
    // The design passed in already carries Qts' 0.82. The result is 4.14 / 5.5 = 0.753, so the
    // value is worked out afresh from the driver and does not build up over repeated calls. It
    // stays below 0.82 because the resistor raises Qes only, not Qms.
    design = withEffectiveQts(design, split);
    EXPECT_NEAR(design.EffectiveQts, 0.9 * 4.6 / 5.5, 1e-12);
}

// The pairs sit on both sides of each limit. A port length has fixed and relative limits: 4 cm at
// d 5 is yellow for being short although it exceeds half the diameter, 25 cm at d 5 is yellow at
// five times the diameter, and 50 cm at d 20 is yellow although five diameters would be 100 cm.
// The series resistance turns yellow once it reaches Re.
TEST_F(ReflexBox, EditColoursFollowTheirRanges) {
    struct Case {
        platform::Color got, want;
        const char* what;
    } cases[] = {
        {PortDiameterColor(1.99), colors::Red, "d 1.99"},      {PortDiameterColor(2), colors::Yellow, "d 2"},
        {PortDiameterColor(3), colors::Window, "d 3"},         {PortDiameterColor(11), colors::Window, "d 11"},
        {PortDiameterColor(11.1), colors::Yellow, "d 11.1"},   {PortDiameterColor(20), colors::Yellow, "d 20"},
        {PortDiameterColor(20.1), colors::Red, "d 20.1"},      {PortDiameterColor(25), colors::Red, "d 25"},
        {PortLengthColor(1.5, 10), colors::Red, "L 1.5"},      {PortLengthColor(4, 5), colors::Yellow, "L 4"},
        {PortLengthColor(5, 10), colors::Yellow, "L 5, d 10"}, {PortLengthColor(6, 10), colors::Window, "L 6, d 10"},
        {PortLengthColor(25, 5), colors::Yellow, "L 25, d 5"}, {PortLengthColor(24, 5), colors::Window, "L 24, d 5"},
        {PortLengthColor(50, 20), colors::Yellow, "L 50"},     {PortLengthColor(49, 20), colors::Window, "L 49"},
        {SeriesResistanceColor(-1, 6), colors::Red, "Rs -1"},  {SeriesResistanceColor(0, 6), colors::Window, "Rs 0"},
        {SeriesResistanceColor(6, 6), colors::Yellow, "Rs 6"},
        {BoxVolumeColor(0.09), colors::Red, "Vb 0.09"},        {BoxVolumeColor(0.1), colors::Yellow, "Vb 0.1"},
        {BoxVolumeColor(1), colors::Yellow, "Vb 1"},           {BoxVolumeColor(1.1), colors::Window, "Vb 1.1"},
        {BoxVolumeColor(199), colors::Window, "Vb 199"},       {BoxVolumeColor(200), colors::Yellow, "Vb 200"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(ReflexBox, DiameterChangeComputesOnlyWithinItsChecks) {
    const ReflexDesign design = tipDesign(driver_);

    const ReflexDiameterUpdate wider = UpdateReflexFromDiameter(design, driver_, "12");
    // Yellow only warns: 12 cm is still computed, with area 6² x π = 36π. At the same length and
    // volume the larger area raises the tuning.
    EXPECT_EQ(wider.diameterColor, colors::Yellow);
    EXPECT_NEAR(wider.design.PortArea, 36 * std::numbers::pi, 1e-12);
    EXPECT_GT(wider.design.TuningFrequency, design.TuningFrequency);

    for (const char* text : {"25", "1,5", "x"}) {
        const ReflexDiameterUpdate u = UpdateReflexFromDiameter(design, driver_, text);
        EXPECT_EQ(u.diameterColor, colors::Red) << text;
        // On a red diameter the old area stays but the tuning becomes 0. Code that reads the
        // result must therefore go by the tuning, not by the area, to see whether the design is
        // usable.
        EXPECT_EQ(u.design.PortArea, design.PortArea) << text;
        EXPECT_EQ(u.design.TuningFrequency, 0) << text << ": no tuning of the previous port stays";
    }
    // Text that is no number is stored as diameter 0, unlike in the tip, where it counts as -1.
    EXPECT_EQ(UpdateReflexFromDiameter(design, driver_, "x").design.PortDiameter, 0);

    TDriverParams slow = driver_;
    slow.fs = 9;
    // A valid diameter is not enough: with fs at 9 Hz the driver itself stops the computation and
    // the area remains that of the 10 cm port.
    EXPECT_EQ(UpdateReflexFromDiameter(design, slow, "12").design.PortArea, design.PortArea);
}

TEST_F(ReflexBox, ALengthBelowTwoCentimetresLeavesNoStaleTuning) {
    const ReflexDesign design = tipDesign(driver_);
    const ReflexLengthUpdate shortPort = UpdateReflexFromLength(design, driver_, "1,5");
    EXPECT_FALSE(shortPort.computed);
    EXPECT_EQ(shortPort.lengthColor, colors::Red);
    // The typed length is stored even when it is refused, so the design matches the edit; only the
    // results derived from it are cleared.
    EXPECT_DOUBLE_EQ(shortPort.design.PortLength, 1.5);
    // The placeholder, and nothing draws, reads out or stores a curve.
    EXPECT_EQ(shortPort.design.TuningFrequency, 0);
    EXPECT_EQ(shortPort.labels.tuning, "fr ?");
    EXPECT_FALSE(reflexDesignHasCurve(shortPort.design, driver_));
    EXPECT_FALSE(reflexChartDrawable(shortPort.design, driver_, boxes::FrequencyScale::Logarithmic));

    // Without a tuning above 10 Hz: "fr ?", and the cut-off label stays.
    const ReflexLengthUpdate fresh = UpdateReflexFromLength(ReflexDesign{}, driver_, "15");
    EXPECT_FALSE(fresh.computed);
    EXPECT_EQ(fresh.labels.tuning, "fr ?");
    EXPECT_FALSE(fresh.labels.cutoff);

    const ReflexLengthUpdate longer = UpdateReflexFromLength(design, driver_, "20");
    EXPECT_TRUE(longer.computed);
    EXPECT_EQ(longer.lengthColor, colors::Window);
    EXPECT_LT(longer.design.TuningFrequency, design.TuningFrequency);
}

TEST_F(ReflexBox, TheCutoffIsTheMinus3DecibelPointOfTheDesignsOwnResponse) {
    // Not the rule 0.26 fs Qts'^-1.4 (26.3 Hz here): the point the chart
    // marks, where the window's own curve crosses -3 dB.
    const ReflexDesign design = tipDesign(driver_);
    // The model is built from the design passed in, so each check measures the curve with that
    // design's own Qts' and Ql.
    const auto levelAt = [&](const ReflexDesign& d, double f) { return ReflexLevelAt(ReflexModelOf(d, driver_), f); };
    EXPECT_NEAR(levelAt(design, design.CutoffFrequency), -3, 1e-6);
    // Slightly below the cut-off the level must be lower, which shows that the curve rises through
    // -3 dB at this point.
    EXPECT_LT(levelAt(design, design.CutoffFrequency - 0.1), -3);
    EXPECT_NEAR(design.CutoffFrequency, 29.6, 0.05);

    // Rs = Re doubles Qts' and costs 6 dB: the -3 dB point moves with the curve.
    const ReflexVolumeUpdate u = UpdateReflexFromVolume(design, driver_, "5,6", "283,3");
    EXPECT_TRUE(u.computed);
    EXPECT_EQ(u.resistanceColor, colors::Yellow);
    EXPECT_NEAR(u.design.EffectiveQts, 0.82, 1e-12);
    EXPECT_NEAR(levelAt(u.design, u.design.CutoffFrequency), -3, 1e-6);
    // The expected text is built from the computed cut-off, so the label is checked against the
    // design and not against a second fixed number.
    EXPECT_EQ(u.labels.cutoff, "Untere Grenzfrequenz fg = " + ReflexNumberText(u.design.CutoffFrequency) + " Hz");

    // A text that is no number counts as -1 ohm: red, nothing computed.
    const ReflexVolumeUpdate bad = UpdateReflexFromVolume(design, driver_, "abc", "283,3");
    EXPECT_FALSE(bad.computed);
    EXPECT_EQ(bad.design.SeriesResistance, -1);
    EXPECT_EQ(bad.resistanceColor, colors::Red);
    EXPECT_EQ(bad.design.TuningFrequency, 0) << "an invalid design keeps no tuning";
    EXPECT_EQ(bad.design.CutoffFrequency, 0) << "nor a cut-off: Qts' is undefined";

    const ReflexVolumeUpdate tiny = UpdateReflexFromVolume(design, driver_, "0", "0,05");
    EXPECT_FALSE(tiny.computed);
    EXPECT_EQ(tiny.volumeColor, colors::Red);
    // A volume that is no number becomes 0, while a resistance becomes -1: 0 ohm is a valid
    // resistance and could not mark a bad entry.
    EXPECT_EQ(UpdateReflexFromVolume(design, driver_, "0", "-").design.BoxVolume, 0);

    // A new driver reaches the cut-off through a length change too.
    TDriverParams other = driver_;
    other.Qts = 0.3;
    // The length text equals the current length, so the driver is the only thing that changes.
    const ReflexDesign withOther = UpdateReflexFromLength(design, other, "3,4").design;
    EXPECT_NEAR(ReflexLevelAt(ReflexModelOf(withOther, other), withOther.CutoffFrequency), -3, 1e-6);
}

TEST_F(ReflexBox, QlFollowsTheVolumeWithAutoQlAndTheScrollBarWithout) {
    struct Case {
        double volume;
        int ql;
    } cases[] = {{30, 11}, {0.2, 100}, {10000, 2}, {283.3, 4}};
    for (const Case& c : cases) {
        ReflexDesign design;
        design.BoxVolume = c.volume;
        // The scroll position passed in is 10 in every case, yet the returned position equals the
        // new Ql: with Auto Ql the bar follows the value. 0.2 l ends at the upper limit of 100.
        const ReflexResults r = ShowReflexResults(design, true, 10);
        EXPECT_EQ(r.design.Ql, c.ql) << c.volume;
        EXPECT_EQ(r.scrollPosition, c.ql) << c.volume;
    }
    ReflexDesign none;   // no volume: the last Ql, held within 1..100
    EXPECT_EQ(ShowReflexResults(none, true, 10).design.Ql, 1);
    none.Ql = 7;
    EXPECT_EQ(ShowReflexResults(none, true, 10).design.Ql, 7);

    none.BoxVolume = 30;
    // With Auto Ql 30 l would give 11; switched off, the scroll bar's 37 wins although a volume is
    // present.
    const ReflexResults manual = ShowReflexResults(none, false, 37);
    EXPECT_EQ(manual.design.Ql, 37);
    EXPECT_EQ(manual.ql, "Ql = 37");
}

TEST_F(ReflexBox, ResultLabelsWithoutResults) {
    ReflexDesign design;
    ReflexResults r = ShowReflexResults(design, false, 10);
    // These placeholders differ from the "fr ?" that the length handler gives for a missing
    // tuning.
    EXPECT_EQ(r.cutoff, "fg ");
    EXPECT_EQ(r.tuning, "fr ");
    EXPECT_EQ(r.portArea, "cm² ");

    design.CutoffFrequency = 26.27;
    design.TuningFrequency = 9.9;   // a tuning below 10 Hz hides the area
    design.PortArea = 78.5;
    r = ShowReflexResults(design, false, 10);
    EXPECT_EQ(r.cutoff, "Untere Grenzfrequenz fg = 26,3 Hz");
    EXPECT_EQ(r.tuning, "Rohrabstimmfrequenz fr = 9,9 Hz");
    EXPECT_EQ(r.portArea, "cm² ");
    // The tuning goes back above 10 Hz so that the small area alone is what hides the label.
    design.TuningFrequency = 30;
    design.PortArea = 1;   // an area of 1 cm² or less too
    EXPECT_EQ(ShowReflexResults(design, false, 10).portArea, "cm² ");
}

}  // namespace
