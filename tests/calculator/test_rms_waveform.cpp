// The RMS tab's numbers: the segment integrals, the results of every
// preset and of hand-made waveforms, and the points that make a waveform
// invalid.

#include <gtest/gtest.h>

#include "calculator/rms_waveform.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks the RMS calculator, which treats a waveform as straight lines between points given in
// percent of the period and of the peak voltage. The tests go from the integrals of a single
// segment to presets and hand-made point lists, then to the points that invalidate a waveform. A
// preset yields two lists of texts that are passed on to CalcRms, the same way as typed points.
// The fixture sets English for the labels and restores German.
class Rms : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "english"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
};

// Runs a preset with a peak of 10 V and a period of 40 ms. The result of RmsPresetTexts is used
// unchecked, so the parameter must be one that the preset accepts.
RmsResult ofPreset(RmsPreset preset, const std::string& parameter) {
    const auto p = RmsPresetTexts(preset, parameter);
    return CalcRms("10", "40", p->t, p->u);
}

TEST_F(Rms, TheSegmentIntegralsSplitAtTheZeroCrossing) {
    // From -1 to 0.5 over 100 %: the zero at two thirds, triangles 200/3 and 100/3 wide.
    EXPECT_NEAR(SegmentIntegral(0, 100, -1, 0.5), -25, 1e-9);
    // Without the split the negative part would cancel the positive one and give 25 instead of
    // 33.3 + 8.3 = 41.7.
    EXPECT_NEAR(SegmentAbsIntegral(0, 100, -1, 0.5), 200.0 / 3 * 1 / 2 + 100.0 / 3 * 0.5 / 2, 1e-9);
    // The square needs no split: 100 * (1 - 0.5 + 0.25) / 3 = 25.
    EXPECT_NEAR(SegmentSquareIntegral(0, 100, -1, 0.5), 25, 1e-9);
    // A vertical edge adds nothing.
    for (double (*f)(double, double, double, double) : {SegmentIntegral, SegmentSquareIntegral, SegmentAbsIntegral})
        EXPECT_EQ(f(50, 50, 1, -1), 0);
}

TEST_F(Rms, EachPresetGivesItsRmsArvFormFactorAndOffset) {
    const struct {
        RmsPreset preset;
        const char* parameter;
        std::array<const char*, 6> labels;
    } cases[] = {
        {RmsPreset::Pwm, "25",
         {"Urms = 50.00 %", "Urms = 5.000 V", "Uarv = 25.00 %", "Uarv = 2.500 V", "form factor = 2.000",
          "DC-Offset = 25.00 %"}},
        {RmsPreset::Square, "",
         {"Urms = 100.00 %", "Urms = 10.000 V", "Uarv = 100.00 %", "Uarv = 10.000 V", "form factor = 1.000",
          "DC-Offset = 0.00 %"}},
        {RmsPreset::Triangle, "",
         {"Urms = 57.74 %", "Urms = 5.774 V", "Uarv = 50.00 %", "Uarv = 5.000 V", "form factor = 1.155",
          "DC-Offset = 0.00 %"}},
        {RmsPreset::SawtoothSymmetric, "",
         {"Urms = 57.74 %", "Urms = 5.774 V", "Uarv = 50.00 %", "Uarv = 5.000 V", "form factor = 1.155",
          "DC-Offset = 0.00 %"}},
        {RmsPreset::SawtoothOffset, "",
         {"Urms = 57.74 %", "Urms = 5.774 V", "Uarv = 50.00 %", "Uarv = 5.000 V", "form factor = 1.155",
          "DC-Offset = 50.00 %"}},
        {RmsPreset::Sine, "100",
         {"Urms = 70.69 %", "Urms = 7.069 V", "Uarv = 63.64 %", "Uarv = 6.364 V", "form factor = 1.111",
          "DC-Offset = 0.00 %"}},
    };
    // A 25 % pulse has the RMS value sqrt(0.25) = 50 % and the mean 25 %, so a form factor of 2.
    // The sine gives 70.69 % rather than 70.71 % because its straight segments lie slightly inside
    // the curve.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.preset));
        const RmsResult r = ofPreset(c.preset, c.parameter);
        ASSERT_TRUE(r.valid);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(r.labels[i], c.labels[i]);
    }
}

TEST_F(Rms, TwoPointWaveforms) {
    // The same segment as in the integral test: sqrt(25 / 100) = 50 %, 41.67 % for the mean of the
    // absolute value, and 50 / 41.67 = 1.2.
    RmsResult r = CalcRms("10", "40", {"0", "100"}, {"-100", "50"});
    EXPECT_EQ(r.labels[0], "Urms = 50.00 %");
    EXPECT_EQ(r.labels[2], "Uarv = 41.67 %");
    EXPECT_EQ(r.labels[4], "form factor = 1.200");
    EXPECT_EQ(r.labels[5], "DC-Offset = -25.00 %");
    r = CalcRms("10", "40", {"0", "100"}, {"50", "50"});
    EXPECT_EQ(r.labels[0], "Urms = 50.00 %");
    EXPECT_EQ(r.labels[2], "Uarv = 50.00 %");
    EXPECT_EQ(r.labels[4], "form factor = 1.000");
    EXPECT_EQ(r.timeMs, (std::vector<std::string>{"0.00", "40.00"}));
    EXPECT_EQ(r.volts, (std::vector<std::string>{"5.00", "5.00"}));
}

TEST_F(Rms, ABadPointShowsQuestionMarksInItsColumnAndInTheResults) {
    // The unknown offset label is spelled differently from the valid one, so it can't be built by
    // replacing the number.
    const std::array<std::string, 6> unknown = {"Urms = ?", "Urms = ?", "Uarv = ?", "Uarv = ?", "form factor = ?",
                                                "DC offset = ?"};
    const struct {
        std::vector<std::string> t, u;
        std::vector<std::string> timeMs, volts;
    } cases[] = {
        // t falls back: the segment would add nothing.
        {{"0", "60", "40", "100"}, {"0", "100", "100", "0"}, {"0.00", "24.00", "?", "40.00"}, {"0.00", "10.00", "10.00", "0.00"}},
        {{"0", "101"}, {"0", "0"}, {"0.00", "?"}, {"0.00", "0.00"}},
        {{"0", "100"}, {"0", "100.5"}, {"0.00", "40.00"}, {"0.00", "?"}},
        {{"0", "x"}, {"0", "0"}, {"0.00", "?"}, {"0.00", "0.00"}},
        // Every cell valid, but the period does not end at 100 %.
        {{"0", "90"}, {"0", "0"}, {"0.00", "36.00"}, {"0.00", "0.00"}},
    };
    // The question mark stands in the faulty cell alone, so the user sees which one to correct,
    // while the six results are withdrawn together.
    for (const auto& c : cases) {
        const RmsResult r = CalcRms("10", "40", c.t, c.u);
        EXPECT_FALSE(r.valid);
        EXPECT_EQ(r.timeMs, c.timeMs);
        EXPECT_EQ(r.volts, c.volts);
        EXPECT_EQ(r.labels, unknown);
    }
    // Without Up or T the computed columns keep their texts.
    EXPECT_TRUE(CalcRms("0", "40", {"0", "100"}, {"0", "0"}).timeMs.empty());
    EXPECT_TRUE(CalcRms("10", "-", {"0", "100"}, {"0", "0"}).timeMs.empty());
}

TEST_F(Rms, ThePhaseCutSinesKeepTheirFirstPointAtTheStartOfThePeriod) {
    // The cut ends at half of what the parameter lacks to 100: 50 gives 25, 98 gives 1 and 99
    // gives 0.5. In the last two cases the point in front of the cut is the first of the list, and
    // moving it would leave the start of the period uncovered.
    for (RmsPreset preset : {RmsPreset::Sine, RmsPreset::HalfSine})
        for (const char* c : {"98", "99", "50", "2"}) {
            SCOPED_TRACE(c);
            const auto p = RmsPresetTexts(preset, c);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->t.front(), "0");
            EXPECT_EQ(p->t.back(), "100");
            EXPECT_TRUE(CalcRms("10", "40", p->t, p->u).valid);
        }
    // A 50 % cut: the zero point before t = 25 moves onto it, a vertical edge.
    const auto p = RmsPresetTexts(RmsPreset::Sine, "50");
    EXPECT_EQ(p->t[24], "25");
    EXPECT_EQ(p->u[24], "0");
    EXPECT_EQ(p->t[74], "75");
    EXPECT_EQ(p->u[75], "-100.000");
    // One point per percent from 0 to 50 makes 51, and the closing point at 100 makes 52.
    EXPECT_EQ(RmsPresetTexts(RmsPreset::HalfSine, "100")->t.size(), 52u);
    // 2 and 100 are accepted above, so these are the nearest whole numbers outside the range.
    for (const char* bad : {"1", "101", "x"}) EXPECT_FALSE(RmsPresetTexts(RmsPreset::Sine, bad));
}

TEST_F(Rms, APwmWithoutADutyCycleLeavesItsEdgesOpen) {
    // The preset still returns its four points, but with the two edge times empty; CalcRms then
    // rejects them like any other unreadable cell.
    const auto p = RmsPresetTexts(RmsPreset::Pwm, "100");
    EXPECT_EQ(p->t, (std::vector<std::string>{"0", "", "", "100"}));
    EXPECT_FALSE(CalcRms("10", "40", p->t, p->u).valid);
}

TEST_F(Rms, TheFrequencyOfThePeriod) {
    // Three significant digits.
    EXPECT_EQ(RmsFrequencyText("40"), "f= 25.0 Hz");
    // 1000 / 0.5 ms = 2000 Hz, shown in kHz. The comma is read although the language is English.
    EXPECT_EQ(RmsFrequencyText("0,5"), "f= 2.00 kHz");
    EXPECT_EQ(RmsFrequencyText("0"), "?");
}

}  // namespace
