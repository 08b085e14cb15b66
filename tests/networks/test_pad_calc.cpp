// The attenuator's numbers: the L-pad in both modes against worked
// examples, the practical pad, the E24 steps and the nearest E24 value, the
// attenuation for a wanted impedance; the filter weights, the shares of the
// spectra, the colour schemes and the user spectra's levels.

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "core/shared_records.h"
#include "networks/pad_calc.h"
#include "networks/pad_spectrum.h"

namespace {

using namespace pad;

// Position counts tenths of a decibel, so 30 is 3.0 dB and k = 10^(3/20) = 1.4125. With Z = 8 that
// gives R1 = 8 (1 - 1/k) = 2.34 and R2 = 8 / (k - 1) = 19.39, while the lone series resistor is R3
// = 8 (k - 1) = 3.30, which raises the load to Znew = 11.30. The amplifier's voltage is sqrt(10 *
// 8) = 8.94 in both circuits.
TEST(PadCalc, TheClassicPadAndItsOneResistorVersionMatchTheWorkedExample) {
    const PadResult r = CalcPad({.z = 8, .p = 10, .position = 30});
    ASSERT_TRUE(r.shown);
    const struct {
        const char* name;
        double value, expected;
    } rows[] = {
        {"R1", r.f.R1, 2.34},     {"R2", r.f.R2, 19.39},   {"R3", r.f.R3, 3.30},  {"U", r.f.U, 8.94},
        {"I", r.f.I, 1.12},       {"I1", r.f.I1, 0.79},    {"P_R1", r.f.PR1, 2.92}, {"P_R2", r.f.PR2, 2.07},
        {"P_R3", r.f.PR3, 2.07},  {"P_R3max", r.f.PR3max, 2.92}, {"Pt", r.f.Pt, 7.08}, {"Znew", r.f.Znew, 11.30},
    };
    // The expected values carry two decimals, so half a unit of the last one is the tolerance. The
    // two powers of R3 differ in their source: 8.94 V across 11.30 Ohm leaves 2.07 W in it,
    // whereas a full 10 W into 11.30 Ohm would leave 2.92 W.
    for (const auto& row : rows) EXPECT_NEAR(row.value, row.expected, 0.005) << row.name;
    // The percentages are those of 3 dB: 10^(-0.3) = 0.501 as a power ratio and 1 / 1.4125 = 0.708
    // as a voltage ratio.
    EXPECT_EQ(std::lround(r.f.g1), 50);
    EXPECT_EQ(std::lround(r.f.g3), 71);
    // R1 plus R2 across Z is Z again.
    EXPECT_NEAR(r.f.R1 + r.f.R2 * 8 / (r.f.R2 + 8), 8, 1e-12);
}

// For a total of 6 Ohm the source current is 8.94 / 6 = 1.49 A. The speaker must still get 8.94 /
// 1.4125 = 6.33 V, so R1 drops the other 2.61 V, which makes it 1.75 Ohm; R2 in parallel with 8
// Ohm has to make up the remaining 4.25 Ohm, which makes it 9.06.
TEST(PadCalc, ANewTotalImpedanceChangesTheTwoResistorsButNotTheVoltage) {
    const PadResult r = CalcPad({.z = 8, .p = 10, .position = 30, .newImpedance = true, .zn = 6});
    ASSERT_TRUE(r.shown);
    EXPECT_NEAR(r.f.R1, 1.75, 0.005);
    EXPECT_NEAR(r.f.R2, 9.06, 0.005);
    EXPECT_NEAR(r.f.R1 + r.f.R2 * 8 / (r.f.R2 + 8), 6, 1e-12);
    // One circuit: the amplifier's voltage of 10 W into 8 Ohm across R1 and
    // R2 || Z; what R1, R2 and the speaker take is what that voltage drives
    // into 6 Ohm.
    const double u = std::sqrt(10.0 * 8), i = u / 6;
    // This is the voltage left for R2 and the speaker together. It is built from the R1 under
    // test, so the checks below tie both resistors to one circuit instead of comparing each with a
    // rounded constant.
    const double across = u - i * r.f.R1;
    EXPECT_NEAR(r.f.U, u, 1e-12);
    EXPECT_NEAR(r.f.I, i, 1e-12);
    EXPECT_NEAR(r.f.PR1, i * i * r.f.R1, 1e-12);
    EXPECT_NEAR(r.f.PR2, across * across / r.f.R2, 1e-12);
    // Energy balance: R1, R2 and the speaker together take what the source gives, 80 / 6 = 13.3 W.
    // That is more than the nominal 10 W, because the voltage stays and the load is lower.
    EXPECT_NEAR(r.f.PR1 + r.f.PR2 + across * across / 8, u * i, 1e-9);
    EXPECT_NEAR(across / u, std::pow(10, -3.0 / 20), 1e-12) << "3 dB less on the speaker";
}

// A new impedance has to stay below k Z, here 11.30 Ohm. At that limit R1 alone gives the 3 dB and
// R2 would be infinite; above it R2 would come out negative. Zero impedance, power or attenuation
// leaves nothing to divide, and in each case both flags of the result stay false.
TEST(PadCalc, InputsThatAllowNoPadComputeNothing) {
    const struct {
        const char* why;
        PadInput in;
    } rows[] = {
        {"Zn at k Z", {.z = 8, .p = 10, .position = 30, .newImpedance = true, .zn = 8 * std::pow(10, 0.15)}},
        {"Zn above k Z", {.z = 8, .p = 10, .position = 30, .newImpedance = true, .zn = 12}},
        {"Zn zero", {.z = 8, .p = 10, .position = 30, .newImpedance = true, .zn = 0}},
        {"Z zero", {.z = 0, .p = 10, .position = 30}},
        {"P zero", {.z = 8, .p = 0, .position = 30}},
        {"A zero", {.z = 8, .p = 10, .position = 0}},
    };
    for (const auto& row : rows) {
        const PadResult r = CalcPad(row.in);
        EXPECT_FALSE(r.shown) << row.why;
        EXPECT_FALSE(r.computed) << row.why;
    }
    // The third argument is in decibels, not in tenths like position: 12 lies above the limit of
    // 11.30 and 11.2 just below it.
    EXPECT_FALSE(newImpedanceValid(12, 8, 3.0));
    EXPECT_TRUE(newImpedanceValid(11.2, 8, 3.0));
}

// The reverse way: from resistors really fitted to the attenuation. 19.39 parallel to 8 is 5.66,
// plus 2.34 is 8.00 Ohm, and 20 log(8.00 / 5.66) = 3.0 dB. With one resistor the total is 3.3 + 8
// = 11.3 Ohm and 20 log(11.3 / 8) is again 3.0 dB.
TEST(PadCalc, ThePracticalPadWithTwoResistorsAndWithOne) {
    const auto two = PracticalPad({.r1 = 2.34, .r2 = 19.39, .p = 10, .z = 8});
    ASSERT_TRUE(two);
    EXPECT_EQ(formatFixed(two->L, 1), "3.0");
    EXPECT_EQ(formatFixed(two->Zt, 2), "8.00");
    EXPECT_EQ(formatFixed(two->P1, 2), "2.92");
    EXPECT_EQ(formatFixed(two->P2, 2), "2.07");
    const auto one = PracticalPad({.r1 = 3.3, .r2 = 0, .p = 10, .z = 8, .oneResistor = true});
    ASSERT_TRUE(one);
    EXPECT_EQ(formatFixed(one->L, 1), "3.0");
    EXPECT_EQ(formatFixed(one->Zt, 2), "11.30");
    EXPECT_EQ(formatFixed(one->P1, 2), "2.07");
    EXPECT_EQ(one->P2, 0);
    // An R2 of zero is accepted only with oneResistor set, where it is not part of the circuit; in
    // the pad with two resistors it would short the speaker, so there is no result. Zero power
    // gives none either.
    EXPECT_FALSE(PracticalPad({.r1 = 2.34, .r2 = 0, .p = 10, .z = 8}));
    EXPECT_FALSE(PracticalPad({.r1 = 2.34, .r2 = 19.39, .p = 0, .z = 8}));
    resetSharedRecords();
    // An empty result still produces all three texts, with a question mark in place of each
    // number.
    const PracticalTexts none = practicalTexts(std::nullopt);
    EXPECT_EQ(none.pad + "|" + none.p1 + "|" + none.p2, "L= ? dB / Z= ? Ohm|P(R1)= ? W|P(R2)= ? W");
}

TEST(PadCalc, E24StepsAndTheNearestE24Value) {
    const struct {
        double v;
        bool up;
        double expected;
    } steps[] = {
        {2.34, true, 2.4}, {2.4, false, 2.2}, {120, true, 120}, {100, true, 110},
        {0.019, false, 0.019}, {0.02, false, 0.018}, {1e-4, true, 1e-4}, {0, true, 0},
    };
    for (const auto& s : steps) EXPECT_NEAR(e24Step(s.v, s.up), s.expected, 1e-9) << s.v << (s.up ? " up" : " down");

    const struct {
        double x;
        std::optional<double> expected;
    } nearest[] = {
        {2.34, 2.4}, {2.25, 2.2}, {2.3, 2.4} /* a tie goes up */, {120, 120}, {0, std::nullopt}, {-3, std::nullopt},
    };
    for (const auto& n : nearest) {
        const auto v = nearestE24(n.x);
        // Comparing presence first, and stopping on a mismatch, keeps the two dereferences below
        // from touching an empty optional. Zero and negative values have no nearest E24 value.
        ASSERT_EQ(v.has_value(), n.expected.has_value()) << n.x;
        if (v) {
            EXPECT_NEAR(*v, *n.expected, 1e-9) << n.x;
        }
    }
}

// The inverse of Znew = k Z, rounded to the nearest tenth of a decibel: 20 log(12 / 8) = 3.52 dB
// gives 35, 8.01 Ohm is 0.01 dB and gives 0, and 20 log(300 / 8) = 31.48 dB gives 315, which
// cutting off would make 314.
TEST(PadCalc, TheAttenuationForAWantedImpedance) {
    EXPECT_EQ(positionForImpedance(12, 8), 35);
    EXPECT_EQ(positionForImpedance(8.01, 8), 0);
    EXPECT_EQ(positionForImpedance(300, 8), 315);
}

// ---- the power estimate ------------------------------------------------------------------

TEST(PadSpectrum, FilterWeightsFollowTheTableAndTheirTailOnTheStopSide) {
    const struct {
        int order, cut;
        bool highPass;
        int band;
        double expected;
    } rows[] = {
        {4, 1, false, 1, 0.5},         {4, 1, false, 2, 0.0625},   {4, 1, false, 3, 0.00390625},
        {4, 1, false, 4, 0.00390625 / 16},
        {1, 24, true, 24, 0.5},        {1, 24, true, 23, 0.3388},  {1, 24, true, 22, 0.1995},
        {1, 24, true, 21, 0.125},      {1, 24, true, 20, 0.0625},
        {2, 13, true, 14, 0.8128},     {2, 13, true, 15, 0.955},   {2, 13, true, 16, 1.0},
        {2, 13, true, 1, 0.0625 / std::pow(4, 10)},
        {3, 10, false, 9, 0.89125},    {3, 10, false, 8, 1.0},     {3, 10, false, 12, 0.015625},
        {3, 10, false, 13, 0.015625 / 8},
        {0, 13, true, 13, 1.0},
    };
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(filterWeights(r.order, r.cut, r.highPass)[std::size_t(r.band - 1)], r.expected)
            << "order " << r.order << " cut " << r.cut << " band " << r.band;
}

TEST(PadSpectrum, TheSharesOfTheWorkedExamples) {
    // Order 0 makes every weight 1, so this stands for an absent second filter and the shares
    // below come from the high-pass alone.
    const Bands none = filterWeights(0, 13, true);
    const struct {
        int spectrum, hpOrder;
        double share;
    } rows[] = {{3, 2, 0.1456}, {0, 1, 0.3567}, {0, 0, 1.0}};
    for (const auto& r : rows) {
        // The optional is dereferenced unchecked, so the rows may name only spectra that exist; -1
        // and 6 are shown to be empty further down.
        const Estimate e = estimateShare(*builtInSpectrum(r.spectrum), filterWeights(r.hpOrder, 13, true), none);
        EXPECT_NEAR(e.share, r.share, 5e-5) << "spectrum " << r.spectrum;
    }
    const Estimate e = estimateShare(*builtInSpectrum(3), filterWeights(2, 13, true), none);
    // 80 W times a share of 0.1456 is 11.65 W. The flag selects the language, and with it the
    // decimal mark.
    EXPECT_EQ(estimateText(80 * e.share, e.share, true), "output power = 11.65 W, acc. 14.56 %");
    EXPECT_EQ(estimateText(80 * e.share, e.share, false), "abgegebene Leistung = 11,65 W, entspr. 14,56 %");
    const Estimate white = estimateShare(*builtInSpectrum(0), filterWeights(1, 13, true), none);
    EXPECT_EQ(estimateText(80 * white.share, white.share, true), "output power = 28.53 W, acc. 35.67 %");
    // The spectrum file's levels: band 1 carries 1.0 x 0.0625 / 4^10.
    EXPECT_EQ(spectrumFileLevel(e.filtered[0]), "-72.2");
    // Levels are 10 log of the power. Band 1 is -12.04 - 60.21 = -72.2 dB, and a power of zero,
    // which has no logarithm, is written as the floor of -100.
    EXPECT_EQ(spectrumFileLevel(e.filtered[12]), "-4.5");
    EXPECT_EQ(spectrumFileLevel(e.filtered[15]), "-6.0");
    EXPECT_EQ(spectrumFileLevel(0), "-100.0");
    EXPECT_EQ(e.spectrumDb[23], -34);   // q^7 / 243
    EXPECT_FALSE(builtInSpectrum(6));
    EXPECT_FALSE(builtInSpectrum(-1));
}

// A bar has one step per decibel, 0 dB being step 40; anything from -40 dB down sits at 0 and
// anything above 0 dB at 40.
TEST(PadSpectrum, BarsAndHintsShowBothLevelsWithinTheirRange) {
    EXPECT_EQ(barPosition(0), 40);
    EXPECT_EQ(barPosition(-12), 28);
    EXPECT_EQ(barPosition(-100), 0);
    EXPECT_EQ(barPosition(3), 40);
    // The hint turns powers into whole decibels: sqrt(0.5) is -1.51 dB and shows as -2, and half
    // of that is -4.52 dB and shows as -5.
    EXPECT_EQ(bandHint(13, std::sqrt(0.5), 0.5 * std::sqrt(0.5)), "2kHz: -2dB -> -5dB");
    EXPECT_EQ(bandHint(24, 0, 0), "90kHz: -100dB -> -100dB");
    EXPECT_EQ(bandHint(12, 1, 1), "1,4kHz: 0dB -> 0dB");
    // Captions also exist for 0 and 25, one place beyond either end of the 24 bands.
    EXPECT_EQ(BandCaption(0), "0");
    EXPECT_EQ(BandCaption(13), "2,0kHz");
    EXPECT_EQ(BandCaption(25), "100kHz");
}

TEST(PadSpectrum, TheTenColourSchemes) {
    std::array<Rgb, 6> setup = kDefaultSetupColours;
    // Red goes into the entry that scheme 2 shows at band 9; the array is a copy, so the defaults
    // stay as they are for other tests.
    setup[2] = {255, 0, 0};
    const struct {
        int scheme, band;
        Rgb expected;
    } rows[] = {
        {0, 1, {254, 70, 70}},   {-1, 24, {232, 146, 254}}, {1, 5, {128, 128, 0}},  {1, 24, {255, 0, 255}},
        {2, 9, {255, 0, 0}},     {3, 1, {0, 0, 0}},         {3, 3, {0, 0, 128}},    {3, 5, {0, 0, 255}},
        {3, 7, {102, 0, 153}},   {3, 22, {0, 192, 0}},      {3, 24, {0, 128, 0}},   {7, 12, {128, 128, 128}},
        {9, 1, {0, 128, 0}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(schemeColours(r.scheme, setup)[std::size_t(r.band - 1)], r.expected)
            << "scheme " << r.scheme << " band " << r.band;
}

TEST(PadSpectrum, UserSpectrumTextsBecomeLevelsWithin100dBBelowFull) {
    // Every band gets a valid level first, so the five odd texts stand out against neighbours that
    // must come out as 10^(-10/10) = 0.1.
    std::array<std::string, kBands> texts;
    texts.fill("-10");
    texts[0] = "+3";    // the plus sign is refused: 0 dB
    texts[1] = "5";     // cut to 0 dB
    texts[2] = "-120";  // cut to -100 dB
    texts[3] = "abc";   // no digits: 0 dB
    texts[4] = "-3,5";
    const Bands s = userSpectrumLevels(texts);
    EXPECT_DOUBLE_EQ(s[0], 1.0);
    EXPECT_DOUBLE_EQ(s[1], 1.0);
    // A level of -100 dB is 1e-10 as a power, so the tolerance has to be far smaller than usual to
    // mean anything.
    EXPECT_NEAR(s[2], 1e-10, 1e-20);
    EXPECT_DOUBLE_EQ(s[3], 1.0);
    // A decimal comma is accepted: -3,5 dB is 10^(-0.35).
    EXPECT_NEAR(s[4], std::pow(10, -0.35), 1e-12);
    EXPECT_NEAR(s[5], 0.1, 1e-12);
    const UserSpectrumText rock = defaultUserSpectrum(4);
    EXPECT_EQ(rock.name, "Rock");
    EXPECT_EQ(rock.bands[0], "-39");
    EXPECT_EQ(rock.bands[23], "-90");
    EXPECT_EQ(defaultUserSpectrum(1).bands[20], "-100");
}

}  // namespace
