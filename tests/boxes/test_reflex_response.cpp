// The bass-reflex response: the vented-box level with the box losses, the
// checks of the chart, readout, files, export and printout, and the chart's
// markers.

#include "boxes/reflex_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "boxes/box_chart.h"
#include "core/config_file.h"

namespace {

using boxes::FrequencyScale;
constexpr FrequencyScale kLin = FrequencyScale::Linear;
constexpr FrequencyScale kLog = FrequencyScale::Logarithmic;

/// A driver of fs 30 Hz and Vas 50 l in a fourth-order Butterworth box:
/// α = √2, fr = fs, Qts' = 0.3827, with a loss factor `ql`.
ReflexDesign butterworth(TDriverParams& d, int ql) {
    // The driver is reset to the default first, so a repeated call starts from the same values and
    // the design tests differ from that default in fs and Vas only.
    d = DefaultDriver();
    d.fs = 30;
    d.Vas = 50;
    ReflexDesign design;
    // The box volume is chosen through α = Vas / Vb: 50 / √2 = 35.36 l gives α = √2.
    design.BoxVolume = 50 / std::sqrt(2.0);
    design.TuningFrequency = 30;
    // √(4 + 2√2) = √6.828 = 2.613 is the s and s³ coefficient of the normalised fourth-order
    // Butterworth polynomial, and its reciprocal is the 0.3827 named above.
    design.EffectiveQts = 1 / std::sqrt(4 + 2 * std::sqrt(2.0));
    design.Ql = ql;
    design.PortDiameter = 10;
    design.PortLength = 10;
    return design;
}

// AppSettings is global, and MarkerTexts switches it to English. Setting German both before and
// after each test keeps the result independent of the order in which the tests run. driver_ holds
// nothing useful for a model until butterworth() has filled it.
class ReflexResponse : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
    TDriverParams driver_;
};

// With Ql at a million the damping term of the port's resonator all but vanishes, and the
// denominator becomes the pure Butterworth polynomial. The 0.002 dB tolerance leaves room for the
// small loss that remains.
TEST_F(ReflexResponse, NearlyLosslessButterworthBoxFollowsTheButterworthCurve) {
    const ReflexModel m = ReflexModelOf(butterworth(driver_, 1000000), driver_);
    // |G|² = x⁸ / (1 + x⁸) with x = f / fs.
    for (const double x : {0.25, 0.5, 0.8, 1.0, 1.25, 2.0, 4.0}) {
        // At x = 1 this is 10·log10(1/2) = -3.01 dB, at x = 0.5 it is 10·log10(1/257) = -24.10 dB.
        const double want = 10 * std::log10(std::pow(x, 8) / (1 + std::pow(x, 8)));
        EXPECT_NEAR(ReflexLevelAt(m, 30 * x), want, 0.002) << "x " << x;
    }
}

// The vented box as the driver's resonator (s² + s/Q + 1) coupled through
// the box compliance α to the port's resonator (s² + s h/Ql + h²), s = j f/fs.
TEST_F(ReflexResponse, LevelIsThatOfTheCoupledDriverAndPortResonators) {
    // The wanted level is worked out here with complex numbers, independently of the model. At 30
    // Hz, s = j, the denominator is j2.857·(0.44 + j0.171) - 2 = -2.49 + j1.257, of magnitude
    // 2.789, which gives about -8.91 dB.
    ReflexDesign design = butterworth(driver_, 7);
    design.TuningFrequency = 36;   // h = 1.2
    design.BoxVolume = 25;         // α = 2
    design.EffectiveQts = 0.35;
    design.DriverCount = 1;
    const ReflexModel m = ReflexModelOf(design, driver_);
    const double h = 1.2, alpha = 2, q = 0.35, ql = 7;
    for (const double f : {6.0, 20.0, 30.0, 36.0, 45.0, 120.0}) {
        // At 36 Hz s² + h² cancels, so only the loss term s·h/Ql is left of the port's resonator.
        // A wrong loss shows most clearly there.
        const std::complex<double> s(0, f / 30);
        const auto denominator = (s * s + s / q + 1.0) * (s * s + s * h / ql + h * h) + alpha * s * s;
        EXPECT_NEAR(ReflexLevelAt(m, f), 20 * std::log10(std::abs(s * s * s * s / denominator)), 1e-9) << f;
    }
}

TEST_F(ReflexResponse, BoxLossesLowerTheBassAndTheSeriesResistanceTheWholeCurve) {
    ReflexDesign design = butterworth(driver_, 7);
    const ReflexModel lossy = ReflexModelOf(design, driver_);
    const ReflexModel tight = ReflexModelOf(butterworth(driver_, 100), driver_);
    // At 30 Hz, with h = 1, the denominator's magnitude is √2 + 2.613/Ql: 1.788 or -5.05 dB at Ql
    // 7, 1.440 or -3.17 dB at Ql 100. The gap of 1.9 dB clears the 0.5 dB asked for.
    EXPECT_LT(ReflexLevelAt(lossy, 30), ReflexLevelAt(tight, 30) - 0.5);
    EXPECT_NEAR(ReflexLevelAt(lossy, 1000), 0, 0.01);

    // LevelLoss shifts the curve by the same number of decibels at each frequency, unlike Ql,
    // which has almost no effect left at 1000 Hz.
    design.LevelLoss = 6.02;
    const ReflexModel lowered = ReflexModelOf(design, driver_);
    for (const double f : {5.0, 30.0, 300.0}) EXPECT_NEAR(ReflexLevelAt(lowered, f), ReflexLevelAt(lossy, f) - 6.02, 1e-9);
    // Nothing at 0 Hz: the program's level of nothing, not minus infinity.
    EXPECT_EQ(ReflexLevelAt(lossy, 0), -1000);
}

// Each row spoils one value of a valid design and lists which of the six checks must still pass.
// The checks differ on purpose of use: a box of 0.05 l still gets a linear chart, a tuning of 0
// still a readout, and a driver Qts of 0 or a driver count of 0 blocks the export alone.
TEST_F(ReflexResponse, EachUseChecksTheDesignItNeeds) {
    TDriverParams d;
    const ReflexDesign valid = butterworth(d, 7);
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing; they can change
        // only the two copies handed to them.
        void (*spoil)(ReflexDesign&, TDriverParams&);
        bool lin, log, readout, files, exported, printed;
    } cases[] = {
        {"valid", [](ReflexDesign&, TDriverParams&) {}, true, true, true, true, true, true},
        {"Vb 0.05", [](ReflexDesign& x, TDriverParams&) { x.BoxVolume = 0.05; }, true, false, false, false, false, false},
        {"Ql 0", [](ReflexDesign& x, TDriverParams&) { x.Ql = 0; }, false, false, false, false, false, false},
        {"fr 0", [](ReflexDesign& x, TDriverParams&) { x.TuningFrequency = 0; }, false, false, true, false, false, false},
        {"d 1.9", [](ReflexDesign& x, TDriverParams&) { x.PortDiameter = 1.9; }, false, false, true, true, false, false},
        {"L 1.9", [](ReflexDesign& x, TDriverParams&) { x.PortLength = 1.9; }, false, false, true, true, false, false},
        {"Rs -1", [](ReflexDesign& x, TDriverParams&) { x.SeriesResistance = -1; }, false, false, false, false, false, false},
        {"Qts' 0", [](ReflexDesign& x, TDriverParams&) { x.EffectiveQts = 0.009; }, false, false, false, false, false, false},
        {"fs 9", [](ReflexDesign&, TDriverParams& y) { y.fs = 9; }, false, false, false, false, false, false},
        {"Vas 0", [](ReflexDesign&, TDriverParams& y) { y.Vas = 0.009; }, false, false, false, false, false, false},
        {"driver Qts 0", [](ReflexDesign&, TDriverParams& y) { y.Qts = 0; }, true, true, true, true, false, true},
        {"no driver", [](ReflexDesign& x, TDriverParams&) { x.DriverCount = 0; }, true, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        // Fresh copies in each round keep a spoilt value from reaching the next row.
        ReflexDesign x = valid;
        TDriverParams y = d;
        c.spoil(x, y);
        EXPECT_EQ(reflexChartDrawable(x, y, kLin), c.lin) << c.what;
        EXPECT_EQ(reflexChartDrawable(x, y, kLog), c.log) << c.what;
        EXPECT_EQ(reflexReadoutValid(x, y), c.readout) << c.what;
        EXPECT_EQ(reflexDesignHasCurve(x, y), c.files) << c.what;
        EXPECT_EQ(reflexDesignExportable(x, y), c.exported) << c.what;
        EXPECT_EQ(reflexDesignPrintable(x, y), c.printed) << c.what;
    }
}

// At 3 Hz, a tenth of fs, a fourth-order curve lies near -80 dB, and the readout passes that on
// unclipped. For a design that fails reflexReadoutValid the readout is 0, not the -1000 that
// ReflexLevelAt gives at 0 Hz.
TEST_F(ReflexResponse, ReadoutHasNoFloorAndIsZeroWithoutADesign) {
    ReflexDesign design = butterworth(driver_, 7);
    const double deep = ReflexReadoutLevel(design, driver_, 3);
    EXPECT_LT(deep, -60);
    EXPECT_DOUBLE_EQ(deep, ReflexLevelAt(ReflexModelOf(design, driver_), 3));
    design.BoxVolume = 0.05;
    EXPECT_EQ(ReflexReadoutLevel(design, driver_, 30), 0);
}

TEST_F(ReflexResponse, MinusThreeDecibelPointFollowsTheLossOnlyWhenAsked) {
    ReflexDesign design = butterworth(driver_, 7);
    // The design is captured by reference, so each call sees the LevelLoss set just before it. The
    // frequency comes out of drawing the curve; the canvas serves only as the target the drawing
    // needs.
    const auto f3 = [&](bool followLoss) {
        platform::Canvas canvas;
        const ReflexModel m = ReflexModelOf(design, driver_);
        const boxes::ChartFrame frame = boxes::windowChartFrame(720, 600, 154, boxes::ChartMargins{}, kLog);
        return boxes::drawResponseCurve(canvas, frame, [&](double f) { return ReflexLevelAt(m, f); },
                                        ReflexReferenceLevel(followLoss, design.LevelLoss))
            .markerFrequency;
    };
    const double plain = f3(false);
    EXPECT_GT(plain, 25);
    design.LevelLoss = 2;
    // Curve and reference both drop by 2 dB, so they cross at the same frequency. Against the
    // fixed -3 dB the lowered curve has only 1 dB left to fall, which moves the crossing up.
    EXPECT_EQ(f3(true), plain);
    EXPECT_GT(f3(false), plain);
    design.LevelLoss = 6;   // the lowered curve never reaches -3 dB
    EXPECT_EQ(f3(true), plain);
    // A markerFrequency of 0 means that no crossing was found, and reflexShowsCutoffMarker turns
    // it into no marker.
    EXPECT_EQ(f3(false), 0);

    EXPECT_DOUBLE_EQ(ReflexReferenceLevel(true, 6), -9);
    EXPECT_DOUBLE_EQ(ReflexReferenceLevel(false, 6), -3);
    // The text has a decimal point although the language is German; the comma comes in later, in
    // ReflexCutoffMarkerText.
    EXPECT_EQ(ReflexReferenceText(true, 6), "-9.0");
    EXPECT_EQ(ReflexReferenceText(false, 6), "-3.0");
    EXPECT_EQ(ReflexReferenceText(true, 0), "-3.0");
}

TEST_F(ReflexResponse, MarkersShowInsideTheirRanges) {
    struct Tuning {
        FrequencyScale scale;
        double fr;
        // The two answers are independent: a tuning of 200 Hz on the linear axis has its text on
        // the left although its marker is not shown.
        bool shown, left;
    } tunings[] = {
        {kLin, 1, false, false},   {kLin, 120, true, false}, {kLin, 150, true, true},
        {kLin, 160, true, true},   {kLin, 200, false, true}, {kLog, 10, false, false},
        {kLog, 300, true, false},  {kLog, 301, true, true},  {kLog, 400, false, true},
    };
    for (const Tuning& t : tunings) {
        EXPECT_EQ(reflexShowsTuningMarker(t.scale, t.fr), t.shown) << t.fr;
        EXPECT_EQ(reflexTuningTextLeft(t.scale, t.fr), t.left) << t.fr;
    }
    EXPECT_FALSE(reflexShowsCutoffMarker(kLin, 0));
    EXPECT_TRUE(reflexShowsCutoffMarker(kLin, 140));
    EXPECT_FALSE(reflexShowsCutoffMarker(kLin, 141));
    EXPECT_TRUE(reflexShowsCutoffMarker(kLog, 200));
    EXPECT_FALSE(reflexShowsCutoffMarker(kLog, 201));

    // The arguments are scale, peak level and peak frequency. A peak of -30 dB is still shown and
    // one of -30.1 dB is not, while the upper frequency limit depends on the axis.
    EXPECT_TRUE(reflexShowsPeakMarker(kLin, -30, 160));
    EXPECT_FALSE(reflexShowsPeakMarker(kLin, 1.5, 200));   // a curve still rising at 200 Hz
    EXPECT_TRUE(reflexShowsPeakMarker(kLog, 1.5, 210));
    EXPECT_FALSE(reflexShowsPeakMarker(kLog, 1.5, 211));
    EXPECT_FALSE(reflexShowsPeakMarker(kLog, -30.1, 40));
}

TEST_F(ReflexResponse, MarkerTexts) {
    EXPECT_EQ(ReflexCutoffMarkerText("-3.0", 45, 3), "-3,0 dB @  45 Hz");   // padded on the logarithmic axis
    EXPECT_EQ(ReflexCutoffMarkerText("-3.0", 45, 0), "-3,0 dB @ 45 Hz");
    EXPECT_EQ(ReflexCutoffMarkerText("-9.0", 120, 3), "-9,0 dB @ 120 Hz");
    // 1.25 is exact in binary and so a true tie between 1.2 and 1.3; the expected text takes the
    // even digit. The last argument is the least width of the frequency, with 0 for no padding.
    EXPECT_EQ(ReflexPeakMarkerText(1.25, 38, 0), "max 1,2 dB @ 38 Hz");
    EXPECT_EQ(ReflexPeakMarkerText(0.5, 8, 2), "max 0,5 dB @  8 Hz");
    AppSettings.Language = "english";
    EXPECT_EQ(ReflexCutoffMarkerText("-3.0", 45, 3), "-3.0 dB @  45 Hz");
    EXPECT_EQ(ReflexPeakMarkerText(-1.04, 120, 0), "max -1.0 dB @ 120 Hz");
}

}  // namespace
