/*
 * Pins down the conversions between numbers and their displayed text: recognising and parsing
 * typed numbers, choosing decimals, switching decimal marks, scaling to prefixes and shortening
 * long texts. The tests are mostly tables of input and expected output fed through a single
 * function. Some of the functions read the language from the global AppSettings, so tests that
 * depend on it set it before the call, and the fixture resets the shared records around each test.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/shared_records.h"

namespace {

class NumberText : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    // The records are global to the test program, so a language left behind here would change the
    // decimal marks in later tests.
    void TearDown() override { resetSharedRecords(); }
};

TEST_F(NumberText, IsNumberTextAcceptsEitherMarkAndRejectsEverythingElse) {
    struct Case {
        const char* text;
        bool expected;
    };
    // One mark at most, with at least one digit after it; digits before it may be missing, as in
    // ",5". Leading zeros are accepted in "05" and "00" but not in "005" or "012". Signs other
    // than one leading minus, exponents and blanks are refused.
    const Case cases[] = {
        {"", false},     {"-", false},    {"0", true},      {"7", true},      {"-7", true},
        {"12,5", true},  {"12.5", true},  {"-0,25", true},  {",5", true},     {".5", true},
        {"05", true},    {"00", true},    {"0,5", true},    {"0.5", true},    {"005", false},
        {"012", false},  {"5.", false},   {"5,", false},    {"0,", false},    {"1,2.3", false},
        {"1.2.3", false}, {"1-5", false}, {"--5", false},   {"+5", false},    {"1e5", false},
        {" 5", false},   {"5 ", false},   {"12a", false},   {"-,", false},    {"½", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNumberText(c.text), c.expected) << '"' << c.text << '"';
    // A value beyond the double range is no number: it would end as INF or NAN.
    EXPECT_TRUE(IsNumberText(std::string(308, '9')));
    // 308 nines come to about 1e308 and fit below the double limit of about 1.8e308; one more nine
    // makes about 1e309 and does not.
    EXPECT_FALSE(IsNumberText(std::string(309, '9')));
    EXPECT_FALSE(IsNumberText("-1" + std::string(400, '0') + ",5"));
    EXPECT_TRUE(IsNumberText("0," + std::string(400, '0') + "1")) << "a tiny value is zero, not an overflow";
}

TEST_F(NumberText, ParseNumberTakesTheLastMarkAndCountsOtherCharactersAsZero) {
    struct Case {
        const char* text;
        double expected;
    };
    // The last mark splits off the decimals, and an earlier mark counts as a digit 0: "1.234,5"
    // reads as 10234 and 5 tenths. In the same way "1a2" gives 102, "5-" gives 50, and in "--5"
    // the first minus is the sign while the second is a leading zero.
    const Case cases[] = {
        {"", 0},           {"-", 0},          {"-0", 0},          {"12,5", 12.5},   {"12.5", 12.5},
        {"-0,25", -0.25},  {",5", 0.5},       {"005", 5},         {"1.234,5", 10234.5},
        {"1,234.5", 10234.5}, {"1a2", 102},   {"5-", 50},         {"--5", -5},      {"0,1", 0.1},
        {"7,", 7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << '"';
    // The comparison above treats 0.0 and -0.0 as equal, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(ParseNumber("-0,0"))) << "no negative zero";
    // Input too large for a double is held at the largest finite value with its sign, so the
    // result stays finite even for text that IsNumberText refuses.
    EXPECT_EQ(ParseNumber(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber("0," + std::string(400, '0') + "1"), 0.0);
}

TEST_F(NumberText, IntegerTextsHaveAtMost17CharactersAndTheSmallRange) {
    struct Case {
        const char* text;
        bool integer;
        bool small;
    };
    // The length limit counts the sign and leading zeros, so 17 characters pass and 18 fail
    // whatever the value. The small range runs from -247483648 to 247483647; the rows test both
    // ends and their outer neighbours, and 2147483647 lies outside it.
    const Case cases[] = {
        {"0", true, true},
        {"9", true, true},
        {"-247483648", true, true},
        {"247483647", true, true},
        {"247483648", true, false},
        {"-247483649", true, false},
        {"2147483647", true, false},
        {"00000000000000001", true, true},     // 17 characters
        {"000000000000000001", false, false},  // 18
        {"-0000000000000001", true, true},     // 17 with the sign
        {"-00000000000000001", false, false},
        {"12345678901234567", true, false},
        {"", false, false},
        {"-", false, false},
        {"+1", false, false},
        {"1.0", false, false},
        {"1 ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsIntegerText(c.text), c.integer) << c.text;
        EXPECT_EQ(IsSmallIntegerText(c.text), c.small) << c.text;
    }
}

TEST_F(NumberText, DigitValueDecimalCountAndSignedNumberText) {
    EXPECT_EQ(DigitValue('7'), 7);
    EXPECT_EQ(DigitValue('0'), 0);
    // A character that is no digit is worth 0, matching how ParseNumber counts it.
    EXPECT_EQ(DigitValue('x'), 0);

    // Five decimals are reported as 4, so the count is capped. Text that is not a number, such as
    // "1.5x", has a count of 0.
    EXPECT_EQ(DecimalCount("1,23456"), 4);
    EXPECT_EQ(DecimalCount("-0.12"), 2);
    EXPECT_EQ(DecimalCount("15"), 0);
    EXPECT_EQ(DecimalCount("1.5x"), 0);

    struct Case {
        const char* text;
        const char* expected;
    };
    // A zero in any of these spellings becomes a bare "0", and a positive number gets a plus in
    // front while keeping its own mark. Text that is no number passes through unchanged, and "+3"
    // counts as such, so it does not get a second plus.
    const Case cases[] = {
        {"0.000", "0"}, {"-0,0", "0"}, {"3.2", "+3.2"}, {"0,5", "+0,5"},
        {"-0.5", "-0.5"}, {"abc", "abc"}, {"", ""}, {"+3", "+3"},
    };
    for (const Case& c : cases) EXPECT_EQ(SignedNumberText(c.text), c.expected) << c.text;
}

TEST_F(NumberText, LocalizeDecimalMarkFollowsItsModes) {
    struct Case {
        const char* language;
        const char* optionsLanguage;
        int mode;
        const char* text;
        const char* expected;
    };
    // Mode 0 follows Language and mode -1 follows OptionsLanguage. Mode 1 turns a point into a
    // comma, mode 2 a comma into a point, and mode 3 leaves the text alone. Just the first mark
    // changes: "1.5.5" becomes "1,5.5".
    const Case cases[] = {
        {"deutsch", "deutsch", 0, "1.5.5", "1,5.5"},
        {"english", "deutsch", 0, "1.5", "1.5"},
        {"English", "deutsch", 0, "1.5", "1,5"},   // only the exact "english" is English
        {"english", "deutsch", -1, "1.5", "1,5"},
        {"deutsch", "english", -1, "1.5", "1.5"},
        {"english", "english", 1, "1.5.5", "1,5.5"},
        {"deutsch", "deutsch", 2, "1,5,5", "1.5.5"},
        {"deutsch", "deutsch", 3, "1.5", "1.5"},
    };
    for (const Case& c : cases) {
        AppSettings.Language = c.language;
        AppSettings.OptionsLanguage = c.optionsLanguage;
        EXPECT_EQ(LocalizeDecimalMark(c.text, c.mode), c.expected) << c.language << " mode " << c.mode;
    }
    // Unlike LocalizeDecimalMark, these two replace the later marks as well.
    EXPECT_EQ(PointToComma("1.2.3"), "1,2,3");
    EXPECT_EQ(CommaToPoint("1,2,3"), "1.2.3");
}

TEST_F(NumberText, FixedTextRoundsHalvesToEvenAndDropsTheSignOfZero) {
    // 2.5, 3.5, 0.125 and 1.25 are exact in binary, so they are true ties: 2.5 goes down to 2 and
    // 3.5 up to 4, both even.
    EXPECT_EQ(formatFixed(2.5, 0), "2");
    EXPECT_EQ(formatFixed(3.5, 0), "4");
    EXPECT_EQ(formatFixed(0.125, 2), "0.12");
    // Rounding leaves zero, so the minus is dropped with it.
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(-1.25, 1), "-1.2");
    EXPECT_EQ(formatFixed(1e6, 2), "1000000.00");
    // A negative number of decimals counts as none.
    EXPECT_EQ(formatFixed(7, -3), "7");
}

TEST_F(NumberText, AValueThatIsNoNumberIsShownAsAQuestionMark) {
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 1), "?");
    // The question mark stands without a sign, for negative infinity too.
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 0), "?");
    EXPECT_EQ(formatFixed(std::nan(""), 2), "?");
}

TEST_F(NumberText, AFixedTextHoldsAtMostFifteenSignificantDigits) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Digits are counted from the first one that is not zero. 1234.56789012345678 has four integer
    // digits, which leaves room for 11 of the 14 decimals asked for. 1e-30 starts at the 30th
    // decimal, so 40 decimals hold 11 significant digits and stay within the limit.
    const Case cases[] = {
        {123456789012345.0, 0, "123456789012345"},      // fifteen integer digits stand whole
        {123456789012345.0, 2, "123456789012345"},      // no room left for decimals
        {-123456789012345.0, 1, "-123456789012345"},    // the sign stays
        {1234567890123456.0, 0, "?"},                   // cannot be shown whole
        {-1e300, 2, "?"},
        {-1e300, 0, "?"},
        {1234.56789012345678, 14, "1234.56789012346"},  // decimals dropped, rounded
        {0.000123456789012345678, 25, "0.000123456789012346"},
        {1e-30, 40, "0.0000000000000000000000000000010000000000"},   // zeros before the first digit do not count
        {99999999.0, 2, "99999999.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST_F(NumberText, AFixedTextWithDigitsNeverHidesASmallValueBehindTooFewDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Decimals are raised until three significant digits show, and the number asked for is the
    // minimum. 0.004667 has its first digit at the third decimal, so it needs five: "0.00467".
    // 1e-9 still gets its 11 decimals, but 1e-13 is treated like zero and keeps the one asked for.
    const Case cases[] = {
        {0.5, 0, "0.500"},           // half an ohm is not "0" or "1"
        {0.004667, 3, "0.00467"},    // 4.67 ohm in kOhm is not "0.005"
        {4.667, 0, "4.67"},
        {-0.004667, 1, "-0.00467"},  // the sign does not count
        {27.27, 0, "27.3"},
        {110, 0, "110"},             // three integer digits need no decimals
        {123456, 0, "123456"},
        {1.5, 4, "1.5000"},          // more decimals asked for stay
        {0.000999, 2, "0.000999"},
        {0, 2, "0.00"},              // nothing to scale
        {1e-13, 1, "0.0"},
        {1e-9, 0, "0.00000000100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatFixedDigits(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    // The third argument replaces the three digits: with two, 0.012345 needs three decimals.
    EXPECT_EQ(formatFixedDigits(0.012345, 0, 2), "0.012");
    AppSettings.Language = "deutsch";
    EXPECT_EQ(localFixedDigits(0.5, 0), "0,500");
}

TEST_F(NumberText, FormatSignificantChoosesDecimalsByMagnitude) {
    AppSettings.Language = "english";
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    // Small values get more decimals and large ones fewer: 0.012345 needs four for three digits,
    // 123.45 none. Integer digits are not rounded away, so 123456.7 becomes "123457" and not
    // "123000". Ties still go to even, which makes 1234.5 "1234" and 5.5 "6". At 0.00005 the
    // result is a plain "0".
    const Case cases[] = {
        {0.00012345, 3, "0.000123"}, {0.0012345, 3, "0.00123"}, {0.012345, 3, "0.0123"},
        {0.5, 3, "0.500"},           {0.01, 3, "0.0100"},       {1.5, 3, "1.50"},
        {12.345, 3, "12.3"},         {123.45, 3, "123"},        {1234.5, 3, "1234"},
        {123456.7, 3, "123457"},     {999999.4, 8, "999999.40"}, {1e6, 3, "1000000"},
        {0.00005, 3, "0"},           {-2.5, 3, "-2"},           {0, 3, "0"},
        {5.5, 0, "6"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSignificant(c.value, c.digits), c.expected) << c.value;
    AppSettings.Language = "deutsch";
    EXPECT_EQ(FormatSignificant(1.5, 3), "1,50");
}

TEST_F(NumberText, FormatSiPrefixScalesToAPrefixWithSignificantDigits) {
    struct Case {
        int digits;
        int spacing;
        long double value;
        const char* expected;
    };
    // The spacing is a set of bits: 2 puts a blank between number and prefix, 4 one in front, and
    // 1 one at the end, so 7 gives all three. The prefix is settled after rounding: 999.96 at
    // three digits would be 1000, so it moves up to "1.00k", and 999999 at four digits becomes
    // "1.000M". Zero digits still shows one, and 2e18 is beyond the range and gives "?".
    const Case cases[] = {
        {2, 2, 25, "25 "},             {3, 0, 25, "25.0"},          {3, 0, 4700, "4.70k"},
        {3, 2, 4.7e-6L, "4.70 µ"},     {3, 0, -0.0047L, "-4.70m"},  {3, 0, 5e-12L, "5.00p"},
        {3, 0, 1e-11L, "10.0p"},       {3, 0, 999.96L, "1.00k"},    {3, 0, 1e15L, "1.00P"},
        {3, 0, 2.5e-14L, "25.0f"},     {3, 0, -5e-12L, "0"},         {3, 0, 1e-15L, "0"},
        {3, 7, 2200, " 2.20 k "},      {3, 4, 1, " 1.00"},          {0, 0, 1234, "1k"},
        {3, 0, 2e18L, "?"}, {4, 0, 999999, "1.000M"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSiPrefix(c.digits, c.spacing, c.value), c.expected) << double(c.value);
}

TEST_F(NumberText, AmpersandsAndAbbreviations) {
    EXPECT_EQ(DoubleAmpersands("A&B & C"), "A&&B && C");
    EXPECT_EQ(DoubleAmpersands(""), "");
    const std::string long255(255, '&');
    // A text of 255 characters comes back as it was, without doubling.
    EXPECT_EQ(DoubleAmpersands(long255), long255);

    struct Case {
        const char* text;
        int maxLength;
        const char* expected;
    };
    // The start gets Trunc(max/2 - 1.5) - 1 characters, but not fewer than none, then come three
    // dots, and the end fills the rest. For 10 that is 2 + 3 + 5. At 3 the dots would leave no
    // room for text, so the first three characters are taken instead.
    const Case cases[] = {
        {"short", 10, "short"},
        {"0123456789ABCDEFGHIJ", 10, "01...FGHIJ"},
        {"0123456789ABCDEFGHIJ", 11, "012...FGHIJ"},  // Trunc(11/2 - 1.5) = 4
        {"0123456789", 4, "...9"},
        {"0123456789", 3, "012"},
        {"Größenänderung der Box", 12, "Grö...er Box"},
    };
    for (const Case& c : cases) {
        const std::string out = AbbreviateMiddle(c.text, c.maxLength);
        EXPECT_EQ(out, c.expected) << c.text;
        // The limit counts characters, not bytes: "Grö" is three characters but four bytes in
        // UTF-8, and must not be cut inside the "ö".
        EXPECT_LE(textLength(out), c.maxLength);
    }
}

}  // namespace
