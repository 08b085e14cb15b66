// Levels, audio voltage levels, AC voltages, frequency and sound against
// worked examples; German texts unless a test says otherwise.

#include <gtest/gtest.h>

#include "calculator/levels_sound.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks the converters for sound levels, audio and AC voltages, frequency, sound speed, run time
// and line arrays. Each takes typed text and returns finished labels, and a value out of range
// becomes a question mark in the labels that depend on it. The colour rules are tested beside
// them, because the same limits decide whether an input field turns yellow or red. Number format
// follows the global AppSettings.Language, so the fixture sets German around each test and a test
// that switches to English needs no cleanup of its own.
class Levels : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
};

TEST_F(Levels, NinetyDecibelsInLoudnessRatiosPressureAndNeper) {
    AppSettings.Language = "english";
    // 90 dB is 50 dB above the 40 dB of one sone, so 2^5 = 32 sone. The voltage ratio is
    // 10^(90/20) = 31623, the power ratio 10^9, the pressure 20 µPa * 31623 = 632 mPa.
    EXPECT_EQ(ConvertLevel(LevelUnit::DB, "90", true),
              (std::array<std::string, 5>{"loudness 32 sone", "U/I ratio 31.6 k", "P ratio 1.00 G",
                                          "pressure 632 mPa", "level 10.36 Np"}));
}

TEST_F(Levels, EachUnitHasItsRange) {
    // The input unit's own slot shows the level in dB instead. 65536 sone is 2^16, so 40 + 160 =
    // 200 dB, the highest level accepted.
    const auto sone = ConvertLevel(LevelUnit::Sone, "65536", false);
    EXPECT_EQ(sone[0], "Pegel 200,0 dB");
    const auto tooLoud = ConvertLevel(LevelUnit::Sone, "65537", false);
    EXPECT_EQ(tooLoud, (std::array<std::string, 5>{" ?", " ?", " ?", "Druck  ?", "Pegel  ?"}));
    const auto tiny = ConvertLevel(LevelUnit::VoltageRatio, "0,00000000001", false);
    EXPECT_EQ(tiny[0], " ?");
    EXPECT_EQ(tiny[4], "Pegel  ?");
    // Just above the open bound: a level below -200 dB hides the three values, not the neper line.
    const auto below = ConvertLevel(LevelUnit::VoltageRatio, "0,000000000011", false);
    EXPECT_EQ(below[0], " ?");
    EXPECT_EQ(below[4], "Pegel -25,23 Np");
    EXPECT_EQ(ConvertLevel(LevelUnit::Neper, "17,5", false)[4], "Pegel  ?");
    EXPECT_EQ(ConvertLevel(LevelUnit::Neper, "17,4", false)[4], "Pegel 151,1 dB");
    EXPECT_EQ(ConvertLevel(LevelUnit::DB, "-20", false)[3], "Druck 2,00 µPa");
    const auto quiet = ConvertLevel(LevelUnit::DB, "-21", false);
    // The pressure has its own lower limit of -20 dB, where it is 2 µPa; the ratios go on below
    // it.
    EXPECT_EQ(quiet[3], "Druck  ?");
    EXPECT_EQ(quiet[1], "U-Faktor 89,1 m");
}

TEST_F(Levels, AudioVoltageLevelsWithTwoDbmResistances) {
    // 4 dBu is 0.7746 V * 1.585 = 1.228 V. The dBm slot uses the second resistance: 1.228 V across
    // 50 ohms is about 30 mW, or 14.8 dBm. The last slot stays blank unless the input is in dBm.
    EXPECT_EQ(ConvertDbu(DbuUnit::DBu, "4", "600", "50"),
              (std::array<std::string, 6>{"1227,7 mV", "1,228 V", "158,49 % (dBu)", "1,8 dBV", "14,8 dBm", "  "}));
    EXPECT_EQ(ConvertDbu(DbuUnit::DBu, "4", "600", "0")[4], " ?");
    EXPECT_EQ(ConvertDbu(DbuUnit::MV, "100000", "600", "50")[1], "100,000 V");
    EXPECT_EQ(ConvertDbu(DbuUnit::V, "100,1", "600", "50"),
              (std::array<std::string, 6>{"?", "?", "?", "?", " ?", "?"}));
    // A dBm input is a power, so without the first resistance there is no voltage and the whole
    // result is lost. A zero second resistance costs just the dBm text.
    EXPECT_EQ(ConvertDbu(DbuUnit::DBm, "0", "0", "50"), (std::array<std::string, 6>{"?", "?", "?", "?", "?", "?"}));
    EXPECT_EQ(ConvertDbu(DbuUnit::DBm, "0", "600", "600")[5], "0,0 dBm");
}

TEST(DbuColours, EachUnitsInputRangeAndTheResistances) {
    using platform::colors::Red;
    using platform::colors::Window;
    using platform::colors::Yellow;
    // Yellow warns but still converts: 100000 mV is yellow here and gives 100,000 V in the test
    // above. Red marks values outside the range.
    EXPECT_EQ(dbuInputRule(DbuUnit::DBu).colour(-1000), Red);
    EXPECT_EQ(dbuInputRule(DbuUnit::DBV).colour(-100.5), Yellow);
    EXPECT_EQ(dbuInputRule(DbuUnit::DBm).colour(100), Window);
    EXPECT_EQ(dbuInputRule(DbuUnit::MV).colour(100000), Yellow);
    EXPECT_EQ(dbuInputRule(DbuUnit::MV).colour(100001), Red);
    EXPECT_EQ(dbuInputRule(DbuUnit::V).colour(20), Window);
    EXPECT_EQ(dbuInputRule(DbuUnit::Percent).colour(0), Red);
    EXPECT_EQ(kTerminationRule.colour(5), Yellow);
    EXPECT_EQ(kTerminationRule.colour(0), Red);
    EXPECT_EQ(kTerminationRule.colour(1000), Window);
}

TEST_F(Levels, AcVoltageTakesTheDecimalsTypedInItsInput) {
    // 230 * 1.41421 = 325.27 and twice that is 650.54. The input has no decimals, so the results
    // have none; the peak-to-peak value is rounded from the exact product and reads 651, not 2 *
    // 325.
    const auto r = CalcAcVoltage(AcMode::RmsCrest, {"230", "", "", "1.41421"});
    EXPECT_EQ(r.texts[kPeak], "325");
    EXPECT_EQ(r.texts[kPeakPeak], "651");
    const auto d = CalcAcVoltage(AcMode::RmsCrest, {"230.0", "", "", "1.41421"});
    EXPECT_EQ(d.texts[kPeak], "325,3");
    EXPECT_EQ(d.texts[kPeakPeak], "650,5");
    const auto crest = CalcAcVoltage(AcMode::RmsPeak, {"10", "20", "", ""});
    EXPECT_EQ(crest.texts[kCrest], "2,00000");
    const auto equal = CalcAcVoltage(AcMode::RmsPeak, {"10", "10", "", ""});
    EXPECT_EQ(equal.texts[kCrest], "?");
    // An unknown result is stored as a value that the voltage rule colours red, so the field and
    // its question mark agree.
    EXPECT_EQ(kVoltageRule.colour(equal.values[kPeakPeak]), platform::colors::Red);
    // Upp between Urms and 2 Urms would give a crest factor below 1: none.
    const auto low = CalcAcVoltage(AcMode::RmsPeakPeak, {"10", "", "15", ""});
    EXPECT_EQ(low.texts[kCrest], "?");
    EXPECT_EQ(low.texts[kPeak], "?");
    EXPECT_EQ(kCrestRule.colour(low.values[kCrest]), platform::colors::Red);
    EXPECT_EQ(CalcAcVoltage(AcMode::PeakPeakCrest, {"", "", "20", "2"}).texts[kRms], "5");
}

TEST(TextBeforeBlank, TheWordBeforeTheFirstBlank) {
    EXPECT_EQ(TextBeforeBlank("1,228 V"), "1,228");
    EXPECT_EQ(TextBeforeBlank("?"), "?");
    EXPECT_EQ(TextBeforeBlank(" ?"), "?");
}

TEST_F(Levels, FrequencyWavelengthAndPeriod) {
    // 343 / 20000 = 0.01715 m; each unit rounds this by itself.
    EXPECT_EQ(ConvertFrequency(FrequencyUnit::Hz, "20000", "343")[1], "L= 0,02 m / 1,7 cm / 17 mm");
    const auto ms = ConvertFrequency(FrequencyUnit::Ms, "1", "343");
    EXPECT_EQ(ms[0], "f= 1000 Hz / 1,0 kHz");
    EXPECT_EQ(ms[5], "T= 0,001 s / 1,0 ms / 1000 µs");
    for (const char* c : {"10", "10000", "x"}) EXPECT_EQ(ConvertFrequency(FrequencyUnit::Hz, "1000", c)[0], "f= ?");
    EXPECT_EQ(ConvertFrequency(FrequencyUnit::Hz, "0", "343")[5], "T= ?");
    EXPECT_EQ(kSoundSpeedRule.colour(1460), platform::colors::Yellow);
    EXPECT_EQ(kSoundSpeedRule.colour(343), platform::colors::Window);
}

TEST_F(Levels, TheSpeedOfSoundInAirAndWood) {
    EXPECT_NEAR(AirSoundSpeed(0), 331.5, 0.05);
    EXPECT_NEAR(AirSoundSpeed(20), 343.4, 0.05);
    // The speed follows the root of the absolute temperature: 331.5 * sqrt(353.15 / 273.15) =
    // 376.9. A straight line of 0.6 m/s per degree would give 379.5 and fail here.
    EXPECT_NEAR(AirSoundSpeed(80), 376.9, 0.05);
    EXPECT_NEAR(AirSoundSpeed(-50), 299.6, 0.05);
    EXPECT_EQ(WoodSoundSpeed(680), "3835");
    // The text is 0 here, not the question mark the other converters use.
    EXPECT_EQ(WoodSoundSpeed(10), "0");
}

TEST_F(Levels, RunTimesAndDistances) {
    EXPECT_EQ(ConvertRuntime(RuntimeUnit::Ms, "52", "343", false), "Länge l = 17,84 m");
    EXPECT_EQ(ConvertRuntime(RuntimeUnit::M, "1", "343", false), "Laufzeit t = 2,915 ms");
    AppSettings.Language = "english";
    // The English label has no blank after the equals sign, unlike the German one.
    EXPECT_EQ(ConvertRuntime(RuntimeUnit::M, "1", "343", true), "runtime t =2.915 ms");
    for (const char* bad : {"0", "-1"}) EXPECT_EQ(ConvertRuntime(RuntimeUnit::Ms, bad, "343", true), "?");
    EXPECT_EQ(ConvertRuntime(RuntimeUnit::Ms, "52", "0", true), "?");
}

TEST_F(Levels, TheLineArraySolvedForEachOfItsValues) {
    // The empty entry is the one solved for. The wavelength is 343 / 150 = 2.287 m and the
    // distance is height squared over twice that: 25 / 4.573 = 5.47. The next two calls turn the
    // same relation round.
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Distance, {"", "5", "150"}, "343"), "5,47");
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Height, {"5,47", "", "150"}, "343"), "5,00");
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Frequency, {"5,47", "5", ""}, "343"), "150");
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Distance, {"", "1", "150"}, "343"), "0,22");
    // A height of 1 is yellow although the call above computes with it.
    EXPECT_EQ(kLineArrayRules[kLaHeight].colour(1), platform::colors::Yellow);
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Distance, {"", "100,5", "150"}, "343"), "?");
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Distance, {"", "5", "1"}, "343"), "?");
    EXPECT_EQ(CalcLineArray(LineArrayWanted::Distance, {"", "5", "150"}, "0"), "?");
}

}  // namespace
