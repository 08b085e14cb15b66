// The closed-box computation: Qts' with a series resistance, the level loss,
// the alignment and volume formulas, f3, the excursion peak and the level model.

#include "boxes/closed_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Qes and Qms default to 0 with useQesQms off, so a two-argument call takes the path that scales
// Qts directly. The five-argument form makes the computation start from Qes and Qms instead.
TDriverParams driver(double qts, double re, bool useQesQms = false, double qes = 0, double qms = 0) {
    TDriverParams d;
    d.Qts = qts;
    d.Re = re;
    d.useQesQms = useQesQms ? True32 : False32;
    d.Qes = qes;
    d.Qms = qms;
    return d;
}

// The plain path scales Qts by (Re + Rs) / Re: 0.3 x 8 / 6 = 0.4. With Qes and Qms only the
// electrical part is scaled, giving about 0.382 for the third row. A result of 0 stands for
// "invalid". The row with Re 1e-12 and Rs 0 would come to 0.3 by the formula, so Re is held
// against a small limit, not against exact zero.
TEST(ClosedBox, EffectiveQtsGrowsWithTheSeriesResistanceAndIsInvalidWithoutReOrWithAnInvalidRs) {
    struct Case {
        TDriverParams d;
        double rs;
        double qts;
    } cases[] = {
        {driver(0.3, 6), 2, 0.4},
        {driver(0.3, 6), 0, 0.3},
        // Qes' = 0.35 x 8/6, then in parallel with Qms.
        {driver(0.3, 6, true, 0.35, 2.1), 2, (0.35 * 8 / 6) * 2.1 / (0.35 * 8 / 6 + 2.1)},
        {driver(0.3, 6, true, 0.35, 2.1), 0, 0.35 * 2.1 / 2.45},
        {driver(0.3, 6), -1, 0},      // Edit3 holds no number
        {driver(0.3, 6), -0.5, 0},    // a negative resistance
        {driver(0.3, 0), 2, 0},       // no Re: the formula would divide by zero
        {driver(0.3, 1e-12), 0, 0},
        {driver(0, 6, true, 0, 0), 0, 0},   // Qes' + Qms = 0
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EffectiveQtsOf(c.d, c.rs), c.qts, 1e-12) << "Re " << c.d.Re << " Rs " << c.rs;
    }
}

// The loss is a positive number of dB, which the level model subtracts. Without a usable Re or Rs
// it is exactly 0, so a caller can apply it without checking first.
TEST(ClosedBox, LevelLossNeedsAPositiveReAndRs) {
    EXPECT_NEAR(LevelLossOf(6, 2), 20 * std::log10(8.0 / 6), 1e-12);
    EXPECT_NEAR(LevelLossOf(6, 2), 2.50, 0.005);
    EXPECT_EQ(LevelLossOf(6, 0), 0);
    EXPECT_EQ(LevelLossOf(6, -1), 0);
    EXPECT_EQ(LevelLossOf(0, 2), 0);
}

// The volume is count x Vas / ((Qtc / Qts')^2 - 1), which needs a Qtc above Qts'; at equality the
// divisor is 0. In the last row 0.8 / 0.4 = 2, and 8 x 25 / (4 - 1) = 66.67.
TEST(ClosedBox, VolumeAndQtcFollowTheAlignmentFormulas) {
    struct Case {
        double qtc, qtsEff, vas;
        int count;
        double volume;
    } cases[] = {
        {0.6, 0.4, 50, 2, 80.0},            // 2 x 50 / (2.25 - 1)
        {0.707, 0.4, 50, 1, 50 / (0.707 * 0.707 / 0.16 - 1)},
        {1.0, 0.5, 30, 1, 10.0},
        {0.8, 0.4, 25, 8, 66.6666666667},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ClosedVolumeForQtc(c.qtc, c.qtsEff, c.vas, c.count), c.volume, 1e-9) << c.qtc;
        // The volume mode is the inverse.
        EXPECT_NEAR(ClosedQtcForVolume(c.volume, c.qtsEff, c.vas, c.count), c.qtc, 1e-12) << c.qtc;
    }
    EXPECT_NEAR(ClosedQtcForVolume(100, 0.4, 50, 1), 0.4 * std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(ClosedQtcForVolume(100, 0.4, 50, 1), 0.490, 0.0005);
    // The resonance rises with the same ratio as Q: 30 x 0.6 / 0.4 = 45 Hz. The arguments go Qtc,
    // fs, Qts'.
    EXPECT_NEAR(ClosedResonance(0.6, 30, 0.4), 45, 1e-12);
}

// With c = 1 / Qtc^2 - 2, f3 is fc x sqrt((c + sqrt(c^2 + 4)) / 2); Qtc 0.5 gives c = 2 and about
// 155.4 Hz. The peak is fc x sqrt(1 - 1 / (2 Qtc^2)). At 0.71 that would still be about 4.5 Hz,
// yet 0 is expected, so the limit lies slightly above 1 / sqrt(2). A frequency of 0 means there is
// none.
TEST(ClosedBox, LowerCutAndExcursionPeakFrequencies) {
    struct Case {
        double qtc, fc, f3, peak;
    } cases[] = {
        {0.707, 50, 50.0, 0},                                  // c practically 0: f3 practically fc
        {0.5, 100, 100 * std::sqrt((2 + std::sqrt(8.0)) / 2), 0},
        {0.707, 10, 0, 0},                                     // fc of 10 Hz or below
        {0.19, 50, 0, 0},                                      // Qtc below 0.2
        {0.71, 50, LowerCutFrequency(0.71, 50), 0},            // no excursion peak at 0.71
        {1.0, 50, 50 * std::sqrt((-1 + std::sqrt(5.0)) / 2), 50 * std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        // The tolerance is this wide for the first row: Qtc 0.707 gives c = 0.0006 and an f3 of
        // about 50.008 Hz instead of 50.
        EXPECT_NEAR(LowerCutFrequency(c.qtc, c.fc), c.f3, 0.02) << c.qtc << " " << c.fc;
        EXPECT_NEAR(ExcursionPeakFrequencyOf(c.qtc, c.fc), c.peak, 1e-9) << c.qtc << " " << c.fc;
    }
    EXPECT_NEAR(ExcursionPeakFrequencyOf(1.0, 50), 35.36, 0.005);
    EXPECT_EQ(ExcursionPeakFrequencyOf(1.0, 0), 0);
}

TEST(ClosedBox, TheLevelModelIsASecondOrderHighPassAtFcWithQtc) {
    // Qts' 0.4 and alpha 1.25 give Qtc 0.6 and fc 1.5 fs.
    const ClosedModel m{30, 1.25, 0.4, 0};
    // At fc the magnitude of a second-order high-pass equals its Q, here 0.6 or about -4.44 dB.
    EXPECT_NEAR(ClosedLevelAt(m, 45), 20 * std::log10(0.6), 1e-9);
    EXPECT_NEAR(ClosedLevelAt(m, 100000), 0, 1e-6);
    // 12 dB per octave far below fc.
    EXPECT_NEAR(ClosedLevelAt(m, 2) - ClosedLevelAt(m, 1), 12.04, 0.05);
    // The loss lowers every point.
    const ClosedModel lossy{30, 1.25, 0.4, 2.5};
    EXPECT_NEAR(ClosedLevelAt(lossy, 45), ClosedLevelAt(m, 45) - 2.5, 1e-12);
}

TEST(ClosedBox, SeriesCapacitorHighPass) {
    // The factor 1e6 is there because the capacitance is passed in microfarads; 680 at 8 ohm gives
    // about 29.3 Hz.
    EXPECT_NEAR(SeriesCapacitorCutoff(8, 680), 1e6 / (2 * std::numbers::pi * 680 * 8), 1e-9);
    const double fc = SeriesCapacitorCutoff(8, 680);
    EXPECT_NEAR(SeriesCapacitorLevel(fc, 8, 680), -3.0103, 1e-4);
    // A first-order high-pass is still about 0.0004 dB down at a hundred times its cutoff, hence
    // the tolerance of 1e-3.
    EXPECT_NEAR(SeriesCapacitorLevel(100 * fc, 8, 680), 0, 1e-3);
    EXPECT_NEAR(SuggestedSeriesCapacitor(0.4, 30, 8), 265000 * 0.4 / 240, 1e-9);
}

// The limits are not the preset values themselves: Qts' 0.53 still leaves "0.50". Above the limit
// each expected text equals 1.05 x Qts' to two decimals, as 0.72 x 1.05 = 0.756 gives "0.76".
TEST(ClosedBox, AlignmentPresetsGiveWayToQtsPrimeAboveTheirLimit) {
    const auto& presets = closedAlignments();
    struct Case {
        int preset;
        double qtsEff;
        const char* text;
    } cases[] = {
        {0, 0.3, "0.50"},  {0, 0.53, "0.50"}, {0, 0.54, "0.57"},
        {1, 0.5, "0.577"}, {1, 0.6, "0.63"},
        {2, 0.71, "0.707"}, {2, 0.72, "0.76"},
        {3, 0.95, "1.0"},  {3, 0.96, "1.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(alignmentQtcText(presets[c.preset], c.qtsEff), c.text) << c.qtsEff;
    EXPECT_STREQ(presets[1].caption, "Bessel (0.58)");
}

// The accepted row sits on the lower volume limit of 0.1. Each rejected row puts one argument out
// of range and keeps the others usable, so it shows that this argument alone is enough to refuse
// the curve.
TEST(ClosedBox, ADesignHasACurveOnlyWithItsValuesInRange) {
    EXPECT_TRUE(closedDesignHasCurve(0.4, 0, 50, 30, 0.1));
    EXPECT_FALSE(closedDesignHasCurve(0.009, 0, 50, 30, 80));
    EXPECT_FALSE(closedDesignHasCurve(0.4, -1, 50, 30, 80));
    EXPECT_FALSE(closedDesignHasCurve(0.4, 0, 0.009, 30, 80));
    EXPECT_FALSE(closedDesignHasCurve(0.4, 0, 50, 9.9, 80));
    EXPECT_FALSE(closedDesignHasCurve(0.4, 0, 50, 30, 0.09));
}

// A plain comparison would call 0.4 above 0.39999999999999997, and the volume formula would then
// divide by almost nothing. The tolerance must stay below 0.001 for 0.401 to count as above.
TEST(ClosedBox, AQtcEqualToQtsPrimeUpToRoundingIsNotAbove) {
    const double qtsEff = 0.3 * (2 + 6) / 6.0;   // 0.39999999999999997
    EXPECT_FALSE(qtcAboveQts(0.4, qtsEff));
    EXPECT_FALSE(qtcAboveQts(0.3, 0.4));
    EXPECT_TRUE(qtcAboveQts(0.401, qtsEff));
}

}  // namespace
