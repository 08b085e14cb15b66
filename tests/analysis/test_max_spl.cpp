// The maximum-sound-pressure numbers against values computed by hand and
// against the tabulated values of the acoustics standards.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/max_spl.h"

namespace {

using namespace maxspl;

// The values fit 100 x 10^((L - 112) / 10): 92 dB lies 20 dB under 112 dB, so it gives 10^-2 of
// 100 %, which is 1 %.
TEST(MaxSpl, EfficiencyIsAHundredPercentAt112AndOnePercentAt92) {
    EXPECT_NEAR(efficiencyPercent(112), 100, 1e-9);
    EXPECT_NEAR(efficiencyPercent(92), 1, 1e-9);
    // The second argument sets the number of decimals. The third picks the language, and with it
    // the decimal mark: false gives the German word and a comma.
    EXPECT_EQ(efficiencyText(92, 3, true), "efficiency = 1.000 %");
    EXPECT_EQ(efficiencyText(92, 2, true), "efficiency = 1.00 %");
    EXPECT_EQ(efficiencyText(92, 3, false), "Wirkungsgrad = 1,000 %");
}

TEST(MaxSpl, TheEditBandsOfSensitivityPowerAndDiameter) {
    struct Case {
        // A function pointer lets one table and one loop check several band functions that share
        // this signature.
        Shade (*band)(double);
        double value;
        Shade expected;
    };
    // Many values sit on a limit or just beside it, because the limit itself belongs to one of the
    // two bands. 70 dB is already yellow and 80 dB already normal, while 1000 W and 50 cm are
    // still normal and turn yellow just above. Swapping < and <= in a band function shows up here.
    const Case cases[] = {
        {sensitivityShade, 69.9, Shade::Red},   {sensitivityShade, 70, Shade::Yellow},
        {sensitivityShade, 80, Shade::Normal},  {sensitivityShade, 111.9, Shade::Normal},
        {sensitivityShade, 112, Shade::Yellow}, {sensitivityShade, 120, Shade::Red},
        {powerShade, 0.05, Shade::Red},         {powerShade, 0.1, Shade::Normal},
        {powerShade, 1000, Shade::Normal},      {powerShade, 1000.5, Shade::Yellow},
        {diameterShade, 2, Shade::Red},         {diameterShade, 7.9, Shade::Yellow},
        {diameterShade, 8, Shade::Normal},      {diameterShade, 50, Shade::Normal},
        {diameterShade, 50.1, Shade::Yellow},   {absorptionFrequencyShade, 9, Shade::Red},
        {absorptionFrequencyShade, 10, Shade::Yellow}, {absorptionFrequencyShade, 50, Shade::Normal},
        {absorptionFrequencyShade, 10001, Shade::Yellow}, {absorptionFrequencyShade, 30001, Shade::Red},
        {absorptionDistanceShade, 0.5, Shade::Red}, {absorptionDistanceShade, 500, Shade::Normal},
        {absorptionDistanceShade, 501, Shade::Yellow}, {absorptionDistanceShade, 2001, Shade::Red},
    };
    // The message names the value but not the band function; 50, for instance, is tested by two of
    // them.
    for (const Case& c : cases) EXPECT_EQ(c.band(c.value), c.expected) << c.value;
}

TEST(MaxSpl, CountDistanceAndPlacementChangeTheGroupLevel) {
    // The reference case: with one driver at 1 W and 1 m, standing free, every term but the
    // sensitivity is 0 dB, so the differences below isolate one term each.
    const double one = groupLevel(90, 1, 1, 1, false, false, Placement::Free);
    EXPECT_NEAR(one, 90, 1e-12);
    // 2e-5 Pa x 10^(90 / 20) = 0.632 Pa.
    EXPECT_NEAR(soundPressurePa(one), 0.632, 5e-4);
    // Loudness doubles with every 10 dB above 40: 2^((90 - 40) / 10) = 32 sone.
    EXPECT_NEAR(loudnessSone(one), 32, 1e-9);
    // Two drivers add by power, 10 log10(2) = 3.01 dB. With the first flag set, in the next line,
    // their pressures add instead, 20 log10(2) = 6.02 dB.
    EXPECT_NEAR(groupLevel(90, 1, 2, 1, false, false, Placement::Free) - one, 3.0103, 1e-4);
    EXPECT_NEAR(groupLevel(90, 1, 2, 1, true, false, Placement::Free) - one, 6.0206, 1e-4);
    // Doubling the distance costs 20 log10(2) = 6.02 dB. The second flag halves this loss to 3.01
    // dB, the falloff of a line source.
    EXPECT_NEAR(one - groupLevel(90, 1, 1, 2, false, false, Placement::Free), 6.0206, 1e-4);
    EXPECT_NEAR(one - groupLevel(90, 1, 1, 2, false, true, Placement::Free), 3.0103, 1e-4);
    // The tolerance of 1e-12 pins the placement steps to exactly 3.01, 6.02 and 9.03 dB; an
    // unrounded 10 log10(2) = 3.0103 would fail.
    EXPECT_NEAR(groupLevel(90, 1, 1, 1, false, false, Placement::Floor), 93.01, 1e-12);
    EXPECT_NEAR(groupLevel(90, 1, 1, 1, false, false, Placement::Wall), 96.02, 1e-12);
    EXPECT_NEAR(groupLevel(90, 1, 1, 1, false, false, Placement::Corner), 99.03, 1e-12);
    // Two equal groups add by power: +3.01 dB.
    const double p = soundPressurePa(90);
    // totalLevel takes pressures in Pa, not levels, and a group that is not used goes in as 0.
    EXPECT_NEAR(totalLevel(p, p, 0), 93.0103, 1e-4);
}

TEST(MaxSpl, TheCoilHeatsWithTheTemperatureFactor) {
    // 20 °C is the reference temperature with factor 1, so power and resistance stay as given. The
    // Qts follows from 0.45 x 3.6 / (0.45 + 3.6) = 0.4.
    const CoilHeating cold = coilHeating(100, 20, 6, 0.45, 3.6);
    EXPECT_DOUBLE_EQ(cold.effectivePower, 100);
    EXPECT_DOUBLE_EQ(cold.hotRe, 6);
    EXPECT_NEAR(cold.hotQts, 0.4, 1e-12);
    // 270 °C is 250 degrees above the reference and doubles the resistance from 6 to 12 ohms,
    // which halves the effective power.
    const CoilHeating hot = coilHeating(100, 270, 6, 0.45, 3.6);
    EXPECT_DOUBLE_EQ(hot.factor, 2);
    EXPECT_DOUBLE_EQ(hot.effectivePower, 50);
    EXPECT_DOUBLE_EQ(hot.hotRe, 12);
    EXPECT_NEAR(hot.hotQts, 3.6 * 0.9 / 4.5, 1e-12);   // Qes doubled
    // Without a resistance the cold Qts is kept.
    EXPECT_NEAR(coilHeating(100, 270, 0, 0.45, 3.6).hotQts, 0.4, 1e-12);
}

TEST(MaxSpl, TheCoilTemperatureEstimateOfEachBoxType) {
    struct Case {
        double watts;
        BoxKind box;
        int expected;
    };
    // The two reflex rows fit a rise above 20 °C with the square of the power: 14 degrees at 100 W
    // become 14 x 5² = 350 at 500 W, giving 370. The folded horn at 1000 W would go far beyond 400
    // and is held there, and 0.1 W leaves the 20 °C unchanged.
    const Case cases[] = {{100, BoxKind::Reflex, 34},    {100, BoxKind::Closed, 44},
                          {100, BoxKind::FrontHorn, 59}, {100, BoxKind::FoldedHorn, 85},
                          {500, BoxKind::Reflex, 370},   {1000, BoxKind::FoldedHorn, 400},
                          {0.1, BoxKind::Reflex, 20}};
    for (const Case& c : cases) EXPECT_EQ(estimateCoilTemperature(c.watts, c.box), c.expected) << c.watts;
}

TEST(MaxSpl, TheBarColourRampsFromBlackToMagenta) {
    using platform::rgb;
    struct Case {
        double level;
        platform::Color expected;
    };
    // The levels lie inside the ramps as well as at their ends. Below 80 dB the colour is black,
    // from 130 to 139.9 dB it rests on pure red, and above 160 dB it stays magenta.
    const Case cases[] = {{79.9, rgb(0, 0, 0)},     {90, rgb(0, 128, 0)},   {105, rgb(128, 255, 0)},
                          {120, rgb(255, 128, 0)},  {130, rgb(255, 0, 0)},  {139.9, rgb(255, 0, 0)},
                          {150, rgb(255, 0, 128)},  {160, rgb(255, 0, 255)}, {200, rgb(255, 0, 255)}};
    for (const Case& c : cases) EXPECT_EQ(barColor(c.level), c.expected) << c.level;
    // Halves go to the even neighbour: 96.5 becomes 96 and 97.5 becomes 98. Rounding halves up
    // would give 97 for the first.
    EXPECT_EQ(barProgress(96.5), 96);
    EXPECT_EQ(barProgress(97.5), 98);
}

/// The rms level (dB) at 1 m of a piston of `sdCm2` moving `xMm` peak at
/// f Hz into half space: p = rho omega² Sd X / (2 pi r), rho 1.2, over sqrt 2.
double pistonRmsLevel(double sdCm2, double xMm, double f) {
    const double omega = 2 * std::numbers::pi * f;
    // The factors 1e-4 and 1e-3 turn cm² and mm into m² and m. For 530.93 cm², 5 mm and 50 Hz the
    // peak is 5.00 Pa, which is 3.54 Pa rms or 104.96 dB.
    const double peak = 1.2 * omega * omega * sdCm2 * 1e-4 * xMm * 1e-3 / (2 * std::numbers::pi);
    return 20 * std::log10(peak / std::sqrt(2.0) / 2e-5);
}

TEST(MaxSpl, TheExcursionCurveStopsAt50Point5Millimetres) {
    // The box factor is asked for rather than written out, so the expected excursions follow it if
    // it changes.
    const double reflex = excursionBoxFactor(BoxKind::Reflex);
    // One 25,5 cm driver in a reflex box at 100 dB at 1 m: 10 x 10^5 / (k x 510.7 x 30²).
    EXPECT_NEAR(excursionMm(100, 25.5, 1, reflex, 30), 10 * 1e5 / (reflex * 510.7052 * 900), 1e-6);
    // 60 mm unclipped: stored as 50.5.
    const double level60 = 20 * std::log10(60 * reflex * 510.7052 * 900 / 10);
    // level60 is the excursion formula solved for the level, so without the limit the call would
    // give 60 mm.
    EXPECT_DOUBLE_EQ(excursionMm(level60, 25.5, 1, reflex, 30), 50.5);
    EXPECT_DOUBLE_EQ(excursionBoxFactor(BoxKind::FoldedHorn), 10);
}

TEST(MaxSpl, TheExcursionLevelIsThePistonsRmsLevelAndAReflexBoxSixDecibelsMore) {
    // 26 cm (531 cm²), 5 mm, 50 Hz: 105.0 dB rms closed; the peak factor
    // 0.37 gave 107.8 dB.
    ExcursionInputs in;
    in.xmaxMm = 5;
    in.diameterCm = 26;
    in.lowerHz = 50;
    const double sd = std::numbers::pi / 4 * 26 * 26;
    // Three frequencies, so that a wrong power of f cannot pass by fitting at a single point.
    for (double f : {30.0, 50.0, 120.0}) {
        in.lowerHz = f;
        in.boxFactor = excursionBoxFactor(BoxKind::Closed);
        EXPECT_NEAR(solveExcursion(Solve::Spl, in)->value, pistonRmsLevel(sd, 5, f), 1e-9) << f;
        in.boxFactor = excursionBoxFactor(BoxKind::Reflex);
        // In a reflex box the same excursion counts for twice the pressure, hence the additional
        // 20 log10(2) = 6.02 dB.
        EXPECT_NEAR(solveExcursion(Solve::Spl, in)->value, pistonRmsLevel(sd, 5, f) + 20 * std::log10(2.0), 1e-9)
            << f;
    }
    in.lowerHz = 50;
    in.boxFactor = excursionBoxFactor(BoxKind::Closed);
    EXPECT_NEAR(solveExcursion(Solve::Spl, in)->value, 104.96, 0.005);
    // The curve of the main page: the excursion that gives that level.
    EXPECT_NEAR(excursionMm(pistonRmsLevel(sd, 6.5, 40), 26, 1, excursionBoxFactor(BoxKind::Closed), 40), 6.5, 1e-9);
}

TEST(MaxSpl, TheExcursionGraphHoldsTheLargerOfCurveAndXmaxWithATenthToSpareOnAGridLine) {
    // The larger of curve and Xmax is multiplied by 1.1 and raised to the next step of the scale:
    // 6.5 gives 7.15 and so 8, 7.3 gives 8.03 and so 10, 36.3 gives 39.93 and so 40. Nothing to
    // show, or more than the scale holds, gives 50.
    const struct {
        double curve, xmax;
        int top;
    } cases[] = {{0, 0, 50}, {6.5, 6.5, 8}, {7.3, 6.5, 10}, {2, 6.5, 8}, {4.5, 0, 5}, {4.6, 0, 8},
                 {13.7, 0, 18}, {36.3, 8, 40}, {50.5, 12, 50}, {3, 80, 50}};
    // Each top is a multiple of its grid step, so that the top line is labelled.
    for (int top : {5, 8, 10, 14, 18, 24, 30, 40, 50}) EXPECT_EQ(top % gridStep(top), 0) << top;
    for (const auto& c : cases) EXPECT_EQ(excursionGraphTop(c.curve, c.xmax), c.top) << c.curve << " " << c.xmax;
}

TEST(MaxSpl, TheExcursionPageSolvesEachQuantity) {
    ExcursionInputs in;
    in.xmaxMm = 5;
    in.diameterCm = 26;
    in.lowerHz = 50;
    // The box factor is left at its default. The result of 110.98 dB is the closed-box 104.96 dB
    // plus 6.02 dB, so the default is that of a reflex box.
    const auto spl = solveExcursion(Solve::Spl, in);
    ASSERT_TRUE(spl);
    EXPECT_NEAR(spl->value, 110.98, 0.005);
    EXPECT_NEAR(spl->areaCm2, 530.93, 0.005);
    // 530.93 cm² x 0.5 cm = 265.46 cm³.
    EXPECT_NEAR(spl->volumeCm3, 265.46, 0.005);
    in.count = 2;
    // A second driver doubles the volume moved and with it the pressure, so this is 6.02 dB and
    // not the 3.01 dB of adding powers.
    EXPECT_NEAR(solveExcursion(Solve::Spl, in)->value - spl->value, 6.0206, 1e-4);
    in.count = 1;

    in.spl = 125;
    // 125 dB is 14.02 dB above the 110.98 dB of 5 mm, a factor of 5.026 in excursion: 25.13 mm.
    EXPECT_NEAR(solveExcursion(Solve::Xmax, in)->value, 25.13, 0.005);
    // Solving back gives the inputs again.
    in.xmaxMm = 25.1291;
    EXPECT_NEAR(solveExcursion(Solve::Diameter, in)->value, 26, 0.01);
    EXPECT_NEAR(solveExcursion(Solve::LowerFrequency, in)->value, 50, 0.01);

    struct Invalid {
        Solve solve;
        double x, d, f;
    };
    // The quantity being solved for does not count as an input. The Xmax row fails through its
    // diameter of 1.9 cm, not its X of 0; the last two rows fail through their X of 0.
    const Invalid invalid[] = {{Solve::Spl, 5, 1.9, 50}, {Solve::Spl, 5, 26, 9}, {Solve::Spl, 0, 26, 50},
                               {Solve::Xmax, 0, 1.9, 50}, {Solve::LowerFrequency, 0, 26, 0},
                               {Solve::Diameter, 0, 0, 50}};
    for (const Invalid& c : invalid) {
        ExcursionInputs bad = in;
        bad.xmaxMm = c.x;
        bad.diameterCm = c.d;
        bad.lowerHz = c.f;
        EXPECT_FALSE(solveExcursion(c.solve, bad)) << int(c.solve) << " " << c.x << " " << c.d << " " << c.f;
    }
    // In D mode any positive X counts.
    ExcursionInputs tiny = in;
    tiny.xmaxMm = 1e-12;
    EXPECT_TRUE(solveExcursion(Solve::Diameter, tiny));
}

TEST(MaxSpl, TheLoudnessLevelOfABand) {
    // Band 18 is the 1 kHz band, where the loudness level equals the sound level. The cutoff
    // includes its limit: 10.5 passes unchanged, 10 gives 0.
    for (double level : {10.5, 40.0, 77.7, 129.9, 150.0}) EXPECT_DOUBLE_EQ(BandLoudnessLevel(18, level), level);
    EXPECT_DOUBLE_EQ(BandLoudnessLevel(18, 10), 0);
    // 70 dB falls by 35 and 75 dB by 33, so the correction shrinks with the level and is
    // interpolated between columns.
    EXPECT_NEAR(BandLoudnessLevel(1, 70), 35, 1e-12);
    EXPECT_NEAR(BandLoudnessLevel(1, 75), 42, 1e-12);
    EXPECT_NEAR(BandLoudnessLevel(30, 140), 115, 1e-12);
    EXPECT_NEAR(BandLoudnessLevel(30, 130), 105, 1e-12);
    // Between columns 1 and 2 of band 1 (64 and 58): 15 - 61 below zero.
    EXPECT_NEAR(BandLoudnessLevel(1, 15), 15 - 61, 1e-12);
}

TEST(MaxSpl, TheWeightingsAtTheirAnchors) {
    struct Case {
        Weighting w;
        int band;
        double value;
    };
    const Case cases[] = {
        {Weighting::A, 1, -50.5}, {Weighting::A, 8, -19.1}, {Weighting::A, 18, 0},   {Weighting::A, 22, 1.3},
        {Weighting::A, 30, -6.6}, {Weighting::B, 1, -24.2}, {Weighting::B, 8, -5.6}, {Weighting::B, 30, -8.4},
        {Weighting::C, 1, -6.2},  {Weighting::C, 8, -0.3},  {Weighting::C, 30, -8.5}, {Weighting::D, 29, 0},
        {Weighting::D, 30, -4.0}, {Weighting::D, 24, 11.0}, {Weighting::Ccir468, 26, 12.2},
        {Weighting::Ccir468, 30, -11.7},
    };
    // The table holds corrections that are added to the level, so a 90 dB band 1 becomes 39.5
    // dB(A).
    for (const Case& c : cases) EXPECT_NEAR(WeightedLevel(c.w, c.band, 90), 90 + c.value, 1e-9) << c.band;
    // Valid bands run from 1 to 30. Outside them the level comes back unchanged, without a read
    // past the table.
    for (int band : {0, 31, -5}) {
        EXPECT_DOUBLE_EQ(WeightingA(band, 77), 77);
        EXPECT_DOUBLE_EQ(WeightingCCIR(band, 77), 77);
    }
}

TEST(MaxSpl, TheABAndCRowsAreTheStandardFormulasRounded) {
    // The formulas are compared relative to their value at 1000 Hz, so constant factors such as
    // 12194² cancel.
    auto ra = [](double f) {
        return 12194.0 * 12194 * f * f * f * f /
               ((f * f + 20.6 * 20.6) * std::sqrt((f * f + 107.7 * 107.7) * (f * f + 737.9 * 737.9)) *
                (f * f + 12194.0 * 12194));
    };
    auto rb = [](double f) {
        return 12194.0 * 12194 * f * f * f /
               ((f * f + 20.6 * 20.6) * std::sqrt(f * f + 158.5 * 158.5) * (f * f + 12194.0 * 12194));
    };
    auto rc = [](double f) { return 12194.0 * 12194 * f * f / ((f * f + 20.6 * 20.6) * (f * f + 12194.0 * 12194)); };
    for (int band = 1; band <= kBandCount; ++band) {
        // These are the exact band centres, not the nominal ones: band 1 lies at 19.95 Hz and band
        // 30 at 15849 Hz. At the steep low end the nominal frequency would shift the result.
        const double f = 1000 * std::pow(10.0, (band - 18) / 10.0);
        // The rows are indexed by the band number itself, starting at 1. The tolerance of 0.05 is
        // half a unit of the one decimal they hold.
        EXPECT_NEAR(BandWeights(Weighting::A)[std::size_t(band)], 20 * std::log10(ra(f) / ra(1000)), 0.05) << band;
        EXPECT_NEAR(BandWeights(Weighting::B)[std::size_t(band)], 20 * std::log10(rb(f) / rb(1000)), 0.05) << band;
        EXPECT_NEAR(BandWeights(Weighting::C)[std::size_t(band)], 20 * std::log10(rc(f) / rc(1000)), 0.05) << band;
    }
}

TEST(MaxSpl, AirAbsorptionFollowsTheStandardsTable) {
    // 20 °C, 50 %, 101.325 kPa: 105 dB/km at 8 kHz, 4.66 dB/km at 1 kHz.
    EXPECT_NEAR(airAbsorptionPerMetre(20, 50, 101325, 8000) * 1000, 105, 0.5);
    // The function returns dB per metre, hence the factor 1000 for dB/km.
    EXPECT_NEAR(airAbsorptionPerMetre(20, 50, 101325, 1000) * 1000, 4.66, 0.02);
    // The page's defaults: 101 kPa, 8000 Hz, 20 m.
    const double tone = airAbsorptionPerMetre(20, 50, 101000, 8000) * 20;
    // About 0.105 dB per metre over 20 m.
    EXPECT_NEAR(tone, 2.10, 0.005);
    EXPECT_NEAR(*noiseBandAbsorption(tone), 2.11, 0.005);
    // Beyond about 819 dB the noise value's base is no longer positive.
    EXPECT_TRUE(noiseBandAbsorption(818));
    EXPECT_FALSE(noiseBandAbsorption(820));
    EXPECT_FALSE(noiseBandAbsorption(1e6));
}

TEST(MaxSpl, GraphScalesAndFrequencyLabels) {
    // The level is rounded to the nearest ten and 30 is added: 93.4 gives 90 + 30.
    EXPECT_EQ(bandGraphTop(93.4), 120);
    EXPECT_EQ(bandGraphTop(95), 130);
    // Halves go to the even ten: 85 rounds to 80 and gives 110, whereas 95 rounds to 100 and gives
    // 130.
    EXPECT_EQ(bandGraphTop(85), 110);
    EXPECT_EQ(gridStep(9), 1);
    EXPECT_EQ(gridStep(19), 2);
    EXPECT_EQ(gridStep(30), 3);
    EXPECT_EQ(gridStep(50), 5);
    EXPECT_EQ(gridStep(60), 5);
    // The leading blank belongs to the text, so a search for the label has to include it.
    EXPECT_EQ(frequencyLabelText(20), " 20");
    EXPECT_EQ(frequencyLabelText(1000), "1k");
    EXPECT_EQ(frequencyLabelText(12000), "12k");
    for (int f : {20, 30, 40, 50, 100, 500, 1000, 5000, 10000, 12000, 15000})
        EXPECT_TRUE(frequencyLabelled(f, 20, 16000)) << f;
    for (int f : {60, 90, 600, 900, 6000, 9000}) EXPECT_FALSE(frequencyLabelled(f, 20, 16000)) << f;
    // A short axis has room for more labels: 90 Hz is labelled between 30 and 431 Hz but not
    // between 20 and 16000 Hz.
    for (int f : {30, 90, 100, 400}) EXPECT_TRUE(frequencyLabelled(f, 30, 431)) << f;
    EXPECT_TRUE(frequencyGridLine(12000));
    EXPECT_FALSE(frequencyGridLine(11000));
    EXPECT_FALSE(frequencyGridLine(150));
}

}  // namespace
