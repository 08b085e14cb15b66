// The ADC tab's numbers: largest code and S/N ratio, voltage to code and
// back, with the codes of 28 to 32 bits and the code at the upper reference.

#include <gtest/gtest.h>

#include "calculator/adc_resolution.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks two calculations that take and give texts: CalcAdcSnr turns a bit count into the largest
// code and a ratio label, and CalcAdcValue converts in the direction its voltageGiven flag picks.
// The helpers voltage and code fill the inputs for one direction each, over references of 0 and
// 5000 mV, and leave the other field empty. Decimal comma or point follows the shared
// AppSettings.Language, which two tests switch to English, so the fixture sets it to German before
// and after each test.
class Adc : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
};

TEST_F(Adc, TheResolutionGivesTheLargestCodeAndTheSignalToNoiseRatio) {
    const struct {
        const char* bits;
        const char* maxCode;
        const char* snr;
    } cases[] = {// a full-scale sine (amplitude 2^N q / 2) over the quantisation noise's rms q / sqrt 12:
                 // 20 log10(2^N sqrt(3/2)) dB
                 {"1", "1", "Rauschabstand 7,8 dB"},         {"8", "255", "Rauschabstand 49,9 dB"},
                 {"16", "65535", "Rauschabstand 98,1 dB"},   {"32", "4294967295", "Rauschabstand 194,4 dB"},
                 {"33", "?", " "},                           {"0", "?", " "},
                 {"x", "?", " "},                            {"", "?", " "}};
    // For 8 bits the code is 2^8 - 1 = 255 and the ratio 20 log10(256 * 1.2247) = 49.9 dB. An
    // unusable count gives "?" as the code but a single space, not an empty text, as the ratio.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        const AdcSnr s = CalcAdcSnr(c.bits, false);
        EXPECT_EQ(s.maxCode, c.maxCode);
        EXPECT_EQ(s.snrText, c.snr);
    }
    AppSettings.Language = "english";
    EXPECT_EQ(CalcAdcSnr("24", true).snrText, "S/N ratio 146.3 dB");
}

AdcInputs voltage(const std::string& max, const std::string& mv) {
    return {.upperMv = "5000", .lowerMv = "0", .maxCode = max, .minCode = "0", .voltageMv = mv, .code = "", .voltageGiven = true};
}

AdcInputs code(const std::string& max, const std::string& c) {
    return {.upperMv = "5000", .lowerMv = "0", .maxCode = max, .minCode = "0", .voltageMv = "", .code = c, .voltageGiven = false};
}

TEST_F(Adc, AVoltageGivesItsCodeHexTextStepAndGauge) {
    // 1950 of 5000 mV is 0.39 of the range, and 0.39 * 65535 = 25558.65, so merely cutting off
    // that fraction would miss the expected 25559, which is 63D7 in hex.
    const AdcValue sixteen = CalcAdcValue(voltage("65535", "1950"));
    EXPECT_EQ(sixteen.computed, "25559");
    EXPECT_EQ(sixteen.hexText, "= 0000 63D7 h");
    EXPECT_EQ(sixteen.lsbText, "= 76,3 µV / digit");
    EXPECT_EQ(sixteen.gaugePercent, 39);
    const AdcValue eight = CalcAdcValue(voltage("255", "1950"));
    EXPECT_EQ(eight.computed, "99");
    EXPECT_EQ(eight.hexText, "= 0000 0063 h");
    AppSettings.Language = "english";
    EXPECT_EQ(CalcAdcValue(voltage("65535", "1950")).lsbText, "= 76.3 µV / digit");
}

TEST_F(Adc, TheUpperReferenceGivesTheLargestCodeNotOneMore) {
    // Counting 2^8 steps over the range would make the full 5000 mV code 256, which needs a ninth
    // bit. With 32 bits the same step too far would no longer fit eight hex digits.
    const AdcValue top = CalcAdcValue(voltage("255", "5000"));
    EXPECT_EQ(top.computed, "255");
    EXPECT_EQ(top.hexText, "= 0000 00FF h");
    EXPECT_EQ(top.gaugePercent, 100);
    EXPECT_EQ(CalcAdcValue(voltage("4294967295", "5000")).hexText, "= FFFF FFFF h");
}

TEST_F(Adc, ACodeGivesItsVoltage) {
    const AdcValue top = CalcAdcValue(code("255", "255"));
    EXPECT_EQ(top.computed, "5000,000");
    EXPECT_EQ(top.gaugePercent, 100);
    EXPECT_EQ(CalcAdcValue(code("255", "0")).computed, "0,000");
    // Beyond the small integers: a 32-bit converter's codes still convert.
    const AdcValue wide = CalcAdcValue(code("4294967295", "2147483648"));
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds; divided by 4294967295 and
    // multiplied by 5000 mV it rounds to 2500,000.
    EXPECT_EQ(wide.computed, "2500,000");
    EXPECT_EQ(wide.hexText, "= 8000 0000 h");
    EXPECT_EQ(CalcAdcValue(code("268435455", "268435455")).computed, "5000,000");
}

TEST_F(Adc, AnInvalidInputGivesQuestionMarksInItsLabelsAndAnEmptyGauge) {
    // The "?" as largest code is what CalcAdcSnr returns for an unusable bit count. In the last
    // two entries the voltage of 0 lies within the references, so the references themselves must
    // be refused: a span of zero, and a lower one of -10001 mV.
    const AdcInputs invalid[] = {
        voltage("255", "5001"),  voltage("255", "-1"),  voltage("255", "x"),   voltage("?", "1950"),
        voltage("0", "1950"),    code("255", "256"),    code("255", "-1"),     code("255", "1,5"),
        {.upperMv = "0", .lowerMv = "0", .maxCode = "255", .minCode = "0", .voltageMv = "0", .code = "", .voltageGiven = true},
        {.upperMv = "5000", .lowerMv = "-10001", .maxCode = "255", .minCode = "0", .voltageMv = "0", .code = "", .voltageGiven = true},
    };
    for (const AdcInputs& in : invalid) {
        SCOPED_TRACE(in.voltageMv + "/" + in.code + "/" + in.maxCode);
        const AdcValue v = CalcAdcValue(in);
        EXPECT_EQ(v.computed, "?");
        EXPECT_EQ(v.gaugePercent, 0);
        EXPECT_EQ(v.hexText, "= ? h");
        EXPECT_EQ(v.lsbText, "= ? V / digit");
    }
}

}  // namespace
