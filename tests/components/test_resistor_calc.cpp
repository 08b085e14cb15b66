// The resistor numbers: the series tables, the pair search, SMD markings,
// networks, Ohm's law with its standard value, the colour code and the
// divider, against worked examples.

#include <gtest/gtest.h>

#include <cmath>

#include "components/resistor_calc.h"
#include "core/shared_records.h"

namespace {

using namespace resistor;

// Fixture for the tests that compare formatted text in English. The number formatting and part of
// the wording follow the shared AppSettings.Language, so it has to be set before the first call.
// The tests declared with plain TEST run in the default state, which writes a decimal comma.
class English : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "english"; }
    // Runs after a failed ASSERT as well, so a test may switch the language to German halfway
    // through without leaving it set for the next one.
    void TearDown() override { resetSharedRecords(); }
};

// The tables count from 1, and the entry after the last series value is the 10.0 of the next
// decade. E24Table therefore has its last value at 24 and the closing one at 25. The two loops for
// ascending order run up to the last series value, so the step into the closing entry is checked
// as well.
TEST(ResistorTables, HoldTheIecSeriesWithTheirClosingDecade) {
    EXPECT_DOUBLE_EQ(E24Table[1], 1.0);
    EXPECT_DOUBLE_EQ(E24Table[24], 9.1);
    EXPECT_DOUBLE_EQ(E24Table[25], 10.0);
    EXPECT_DOUBLE_EQ(E96Table[65], 4.64);
    EXPECT_DOUBLE_EQ(E96Table[96], 9.76);
    EXPECT_DOUBLE_EQ(E96Table[97], 10.0);
    EXPECT_DOUBLE_EQ(E24E96Table[114], 9.76);
    EXPECT_DOUBLE_EQ(E24E96Table[115], 10.0);
    for (int i = 1; i < 97; ++i) EXPECT_LT(E96Table[i], E96Table[i + 1]) << i;
    for (int i = 1; i < 115; ++i) EXPECT_LT(E24E96Table[i], E24E96Table[i + 1]) << i;
    // Each E96 value is 10^((i - 1) / 96) to three digits.
    for (int i = 1; i <= 96; ++i) EXPECT_NEAR(E96Table[i] / std::pow(10.0, (i - 1) / 96.0), 1, 0.005) << i;
    // The size leaves out the closing 10.0. Both series together give 114 and not 24 + 96 = 120,
    // because six values, such as 1.0 and 7.5, stand in both and are listed once.
    EXPECT_EQ(seriesFor(false, false).size, 24);
    EXPECT_EQ(seriesFor(false, true).size, 96);
    EXPECT_EQ(seriesFor(true, true).size, 114);
    // The search table repeats the series over eight decades without the closing entries: 24 * 8 =
    // 192 values, from 1 ohm to 9.1 * 10^7 = 91 MOhm. The last value is a scaled product and gets
    // a tolerance for that reason.
    const std::vector<double> table = searchTable(seriesFor(true, false));
    ASSERT_EQ(table.size(), 192u);
    EXPECT_DOUBLE_EQ(table.front(), 1);
    EXPECT_NEAR(table.back(), 91e6, 1e-3);
}

TEST(PairSearch, TheNearestEntryTakesTheLargerOfTwoAndOneOhmBeyondTheTable) {
    const std::vector<double> table = searchTable(seriesFor(true, false));
    // 1.05 lies midway between two E24 values, and the tie goes to the larger one. Changing the
    // comparison in the search would turn this result into 1.0.
    EXPECT_DOUBLE_EQ(nearestEntry(table, 1.05), 1.1);   // between 1.0 and 1.1
    EXPECT_DOUBLE_EQ(nearestEntry(table, 4650), 4700);
    // The largest entry is 91e6, which is more than 8e8 away from 9e8. The result 1 then means
    // that nothing was found; pairTexts later writes a dash for it.
    EXPECT_DOUBLE_EQ(nearestEntry(table, 9e8), 1);      // nothing within 1e8 ohm
}

TEST_F(English, TheDividerOfTheDesignValuesWithItsBestRowsFirst) {
    // Uin 25.5 V, Uout 5 V: ratio 4.1, R1 in 1 k .. 10 kOhm, both series.
    const RatioInputs r = RatioFromVoltages(25.5, 5);
    // In a divider Uin/Uout = (R1 + R2)/R1, so the wanted R2/R1 is 25.5 / 5 - 1 = 4.1 and not the
    // 5.1 of the voltages.
    EXPECT_DOUBLE_EQ(r.ratio, 4.1);
    // The second argument is the decade in which R1 runs through the series. The result has one
    // pair per series value, here 114, even where the match is poor.
    const auto pairs = FindResistorPair(r.ratio, 1000, seriesFor(true, true));
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 114u);
    // The sort returns indices and leaves the pairs in series order, which is why (*pairs)[0] is
    // still the 1 k row further down. It orders by the size of the deviation without its sign, so
    // the check compares absolute values.
    const std::vector<int> order = sortedByDeviation(*pairs);
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(std::fabs((*pairs)[order[i - 1]].deviation), std::fabs((*pairs)[order[i]].deviation));
    // 1 k with 4.1 k wanted: the E24E96 table has no 4.1, 4.12 k is nearest.
    const Pair& first = (*pairs)[0];
    EXPECT_DOUBLE_EQ(first.r1, 1000);
    EXPECT_DOUBLE_EQ(first.r2, 4120);
    // The deviation is in percent of the wanted value: (4120 - 4100) / 4100 * 100 = 0.4878.
    EXPECT_NEAR(first.deviation, 0.4878, 1e-4);
    // The texts are R1, R2, the deviation, the sum of both resistors and a power. The second
    // argument is the voltage across the whole pair, from which the current through the sum is
    // taken.
    const auto texts = pairTexts(first, 25.5);
    EXPECT_EQ(texts[0], "1.00k");
    EXPECT_EQ(texts[1], "4.12k");
    EXPECT_EQ(texts[2], "0.488");
    EXPECT_EQ(texts[3], "5.12k");
    // I = 25.5 / 5120, P(R2) = I^2 * 4120 = 102 mW
    EXPECT_EQ(texts[4], "102m");
}

TEST(PairSearch, RatioOneFindsEveryValueItselfAndTheGatesAreExclusive) {
    const auto pairs = FindResistorPair(1, 100, seriesFor(true, false));
    ASSERT_TRUE(pairs);
    for (const Pair& p : *pairs) {
        EXPECT_DOUBLE_EQ(p.r2, p.r1);
        EXPECT_NEAR(p.deviation, 0, 1e-9);
        EXPECT_EQ(pairTexts(p, 1)[2], "0,000");
    }
    // Both limits are excluded: 0.001 and 1000 give no list, 999.9 does. The -1 that the ratio
    // functions return for invalid inputs is refused too, so their result can be passed on without
    // a check in between.
    EXPECT_FALSE(FindResistorPair(0.001, 1000, seriesFor(true, false)));
    EXPECT_FALSE(FindResistorPair(1000, 1000, seriesFor(true, false)));
    EXPECT_FALSE(FindResistorPair(-1, 1000, seriesFor(true, false)));
    EXPECT_TRUE(FindResistorPair(999.9, 1000, seriesFor(true, false)));
}

TEST_F(English, AWantedValueBeyondTheTableShowsNoPairAndTheUnknownPowerAQuestionMark) {
    // 900 * 1 MOhm asks for 9e8 ohm, beyond the reach of the search table. The pair itself still
    // exists with R2 = 1 as the mark for no match, and pairTexts has to recognise it: R1 stays
    // readable, while the sum and the power are left empty instead of being computed from the 1
    // ohm.
    const auto pairs = FindResistorPair(900, 1e6, seriesFor(true, false));
    ASSERT_TRUE(pairs);
    const Pair& p = (*pairs)[0];
    EXPECT_DOUBLE_EQ(p.r2, 1);
    const auto texts = pairTexts(p, 10);
    EXPECT_EQ(texts[0], "1.00M");
    EXPECT_EQ(texts[1], "-");
    EXPECT_EQ(texts[2], ">90%");
    EXPECT_EQ(texts[3], "");
    EXPECT_EQ(texts[4], "");
    // A missing voltage and a voltage of zero are different cases: without a value the power is
    // unknown and shown as a question mark, with 0 V it really is 0.
    const Pair ok{1000, 1000, 0, 2000};
    EXPECT_EQ(pairTexts(ok, std::nullopt)[4], "?");
    EXPECT_EQ(pairTexts(ok, 0.0)[4], "0");
}

TEST(PairSearch, TheRatioModesReadTheirInputs) {
    struct Case {
        double a, b;
        bool voltages;
        double ratio;
        bool firstRed, secondRed;
    };
    // Voltages give a / b - 1 and need a positive input above the output, so equal voltages fail.
    // Two plain values give a / b and may go below 1, as 3 / 6 = 0.5 does. With a first voltage of
    // 0 or -1 both flags are set, since the second is then not below the first either; with two
    // values the flag stands just at the offending one.
    const Case cases[] = {
        {25.5, 5, true, 4.1, false, false},   {5, 5, true, -1, false, true},  {5, 6, true, -1, false, true},
        {-1, 5, true, -1, true, true},        {0, 5, true, -1, true, true},   {6, 3, false, 2, false, false},
        {3, 6, false, 0.5, false, false},     {6, 0, false, -1, false, true}, {-1, 1, false, -1, true, false},
    };
    for (const Case& c : cases) {
        const RatioInputs r = c.voltages ? RatioFromVoltages(c.a, c.b) : RatioFromTwoValues(c.a, c.b);
        EXPECT_NEAR(r.ratio, c.ratio, 1e-12) << c.a << " " << c.b;
        EXPECT_EQ(r.firstRed, c.firstRed) << c.a << " " << c.b;
        EXPECT_EQ(r.secondRed, c.secondRed) << c.a << " " << c.b;
        if (c.ratio < 0) {
            EXPECT_EQ(r.ratioText, "?");
        }
    }
    // This test has no fixture, so it sets and resets the language itself. The ratio text holds
    // 4.1, the voltage text 4.1 + 1 = 5.1 and its level, -20 * log10(5.1) = -14.15 dB.
    AppSettings.Language = "deutsch";
    const RatioInputs d = RatioFromVoltages(25.5, 5);
    EXPECT_EQ(d.ratioText, "4,100");
    EXPECT_EQ(d.voltageRatio, "Uin/Uout= 5,100 (-14,2dB)");
    resetSharedRecords();
}

TEST_F(English, SmdMarkingsDecodeByTheirRules) {
    struct Case {
        const char* marking;
        const char* value;
        const char* kind;
    };
    // The form is found from the length and the place of letters. Three digits are two digits and
    // a power of ten: 331 is 33 * 10. Four have three digits before the power: 1002 is 100 * 100.
    // An R stands for the decimal point. Two digits and a letter are an index into E96 and a
    // multiplier: 65A takes entry 65, 4.64, as 464 * 1. A letter and a digit are an E24 value and
    // a power: K2 is 2.4 * 100, while the 9 in Z9 stands for a tenth. Upper and lower case differ:
    // a1 is a special value.
    const Case cases[] = {
        {"331", "330 Ohm", "3 characters E24 (5%)"},
        {"4R7", "4.7 Ohm", "3 characters E24 (5%)"},
        {"R47", "470 mOhm", "3 characters E24 (5%)"},
        {"47R", "47 Ohm", "3 characters E24 (5%)"},
        {"1002", "10.0 kOhm", "4 characters E96 (1%)"},
        {"R100", "100 mOhm", "4 characters E96 (1%)"},
        {"1R00", "1.00 Ohm", "4 characters E96 (1%)"},
        {"10R0", "10.0 Ohm", "4 characters E96 (1%)"},
        {"100R", "100 Ohm", "4 characters E96 (1%)"},
        {"01A", "100 Ohm", "3 characters E96 (1%)"},
        {"65A", "464 Ohm", "3 characters E96 (1%)"},
        {"01Z", "100 mOhm", "3 characters E96 (1%)"},
        // the other letters of the same multipliers: S as X (x 10), H as B (x 1000)
        {"01S", "10.0 Ohm", "3 characters E96 (1%)"},
        {"65X", "46.4 Ohm", "3 characters E96 (1%)"},
        {"65S", "46.4 Ohm", "3 characters E96 (1%)"},
        {"01H", "1.00 kOhm", "3 characters E96 (1%)"},
        {"01B", "1.00 kOhm", "3 characters E96 (1%)"},
        {"000", "0 Ohm", "3 characters E24 (5%)"},
        {"A0", "1.0 Ohm", "2 characters E24 (5%)"},
        {"Z9", "910 mOhm", "2 characters E24 (5%)"},
        {"K2", "240 Ohm", "2 characters E24 (5%)"},
        {"a1", "25 Ohm", "special value"},
        {"0", "0 Ohm", "universal"},
        {"O", "0 Ohm", "universal"},
        {"o", "0 Ohm", "universal"},
        // refused
        {"J1", "?", "?"},
        {"N1", "?", "?"},
        {"338", "?", "?"},
        {"10.5", "?", "?"},
        {"R1A", "?", "?"},
        {"2RA", "?", "?"},
        {"", "?", "?"},
        {"97A", "?", "?"},
        {"12345", "?", "max. 4 characters"},
        // the code's digits are plain digits
        {"-12", "?", "?"},
        {".52", "?", "?"},
        {"R-5", "?", "?"},
        {"-1R0", "?", "?"},
        {"R.10", "?", "?"},
    };
    for (const Case& c : cases) {
        const SmdMarking m = DecodeSmdMarking(c.marking, true);
        EXPECT_EQ(m.value, c.value) << c.marking;
        EXPECT_EQ(m.kind, c.kind) << c.marking;
    }
    // The language is changed in the shared settings and in the argument together, so that the
    // decimal sign and the words agree.
    AppSettings.Language = "deutsch";
    EXPECT_EQ(DecodeSmdMarking("4R7", false).value, "4,7 Ohm");
    EXPECT_EQ(DecodeSmdMarking("331", false).kind, "3-stellig E24 (5%)");
    EXPECT_EQ(DecodeSmdMarking("a1", false).kind, "2-stellig Sonderwert");
    EXPECT_EQ(DecodeSmdMarking("12345", false).kind, "max. 4 Zeichen");
}

TEST_F(English, TheEightNetworkCases) {
    struct Case {
        bool parallel, r1IsResult, withR3;
        double r1, r2, r3, total;
        std::optional<double> result;
    };
    // A -1 stands in the field that is the result and is not read as an input. R3 is filled in the
    // rows without it too, which shows that it is ignored there: 80 k - 60 k = 20 k, but 18 k with
    // R3. In parallel the conductances are subtracted: 1/400 - 1/1000 - 1/1000 = 1/2000. A total
    // of 600 is impossible beside two resistors of 1 k, which are already 500 together, and gives
    // no result.
    const Case cases[] = {
        {false, false, false, 50e3, 60e3, 2e3, -1, 110e3},
        {false, false, true, 50e3, 60e3, 2e3, -1, 112e3},
        {false, true, false, -1, 60e3, 2e3, 80e3, 20e3},
        {false, true, true, -1, 60e3, 2e3, 80e3, 18e3},
        {false, true, false, -1, 60e3, 2e3, 60e3, std::nullopt},
        {true, false, false, 1e3, 1e3, 1e3, -1, 500},
        {true, false, true, 1e3, 1e3, 1e3, -1, 1e3 / 3},
        {true, true, false, -1, 1e3, 1e3, 400, 1e3 / 1.5},
        {true, true, true, -1, 1e3, 1e3, 400, 2e3},
        {true, true, true, -1, 1e3, 1e3, 600, std::nullopt},
    };
    for (const Case& c : cases) {
        const Network n = CalcResistorNetwork(
            {.parallel = c.parallel, .r1IsResult = c.r1IsResult, .withR3 = c.withR3, .r1 = c.r1, .r2 = c.r2,
             .r3 = c.r3, .total = c.total, .volts = 40});
        ASSERT_EQ(n.result.has_value(), c.result.has_value()) << c.parallel << c.r1IsResult << c.withR3 << c.total;
        if (c.result) {
            EXPECT_NEAR(*n.result, *c.result, 1e-6);
        } else {
            EXPECT_EQ(n.lines[0], "U= ? V, I= ? A, P= ? W");
            EXPECT_EQ(n.lines[3], "V,  I= ? A, P= ? W");
        }
    }
    // The fields left out keep their defaults: a series circuit with the total as result and no
    // R3. The current is 40 V / 110 k = 364 µA, and the powers 6.6 and 7.9 mW add up to the 14.5
    // mW of the total.
    const Network series = CalcResistorNetwork({.r1 = 50e3, .r2 = 60e3, .volts = 40});
    EXPECT_EQ(series.lines[0], "U= 18.2 V, I= 364 µA, P= 6.6 mW");
    EXPECT_EQ(series.lines[1], "U= 21.8 V, I= 364 µA, P= 7.9 mW");
    EXPECT_EQ(series.lines[2], "U= 0 V, I= 0 A, P= 0 W");
    EXPECT_EQ(series.lines[3], "V,  I= 364 µA, P= 14.5 mW");
    const Network parallel = CalcResistorNetwork({.parallel = true, .r1 = 1e3, .r2 = 1e3, .volts = 10});
    EXPECT_EQ(parallel.lines[0], "U= 10.0 V, I= 10 mA, P= 100 mW");
    EXPECT_EQ(parallel.lines[2], "U= 0V, I= 0A, P= 0W");
    // Rt equal to R2 leaves no R1; a voltage of 0 makes every case invalid.
    const Network noR1 = CalcResistorNetwork({.r1IsResult = true, .r2 = 60e3, .total = 60e3, .volts = 40});
    EXPECT_TRUE(noR1.totalRed);
    // The resistance alone could be computed without a voltage, yet the whole case counts as
    // invalid. The line of the unused R3 keeps its zeros, while an R3 that takes part with 0 ohm
    // turns to question marks.
    const Network noVolts = CalcResistorNetwork({.r1 = 50e3, .r2 = 60e3, .volts = 0});
    EXPECT_FALSE(noVolts.result);
    EXPECT_TRUE(noVolts.voltsRed);
    EXPECT_EQ(noVolts.lines[2], "U= 0 V, I= 0 A, P= 0 W");
    const Network withR3 = CalcResistorNetwork({.withR3 = true, .r1 = 50e3, .r2 = 60e3, .r3 = 0, .volts = 40});
    EXPECT_TRUE(withR3.r3Red);
    EXPECT_EQ(withR3.lines[2], "U= ? V, I= ? A, P= ? W");
}

TEST_F(English, OhmsLawInItsSixVariantsWithTheStandardValue) {
    struct Case {
        int variant;
        double a, b;
        OhmsLaw expected;
    };
    const Case cases[] = {
        {1, 12, 0.05, {12, 0.05, 240, 0.6}}, {2, 12, 240, {12, 0.05, 240, 0.6}}, {3, 0.05, 240, {12, 0.05, 240, 0.6}},
        {4, 12, 0.6, {12, 0.05, 240, 0.6}},  {5, 0.05, 0.6, {12, 0.05, 240, 0.6}}, {6, 8, 50, {20, 2.5, 8, 50}},
    };
    for (const Case& c : cases) {
        const auto o = CalcOhmsLaw(c.variant, c.a, c.b);
        ASSERT_TRUE(o) << c.variant;
        EXPECT_NEAR(o->u, c.expected.u, 1e-9) << c.variant;
        EXPECT_NEAR(o->i, c.expected.i, 1e-12) << c.variant;
        EXPECT_NEAR(o->r, c.expected.r, 1e-9) << c.variant;
        EXPECT_NEAR(o->p, c.expected.p, 1e-12) << c.variant;
    }
    EXPECT_FALSE(CalcOhmsLaw(1, 0, 1));
    EXPECT_FALSE(CalcOhmsLaw(6, 1, -1));
    const Series both = seriesFor(true, true), e24 = seriesFor(true, false);
    EXPECT_EQ(standardValueText(240, both, true), "standard value 240 Ohm (0.00%)");
    // The percentage refers to the given value and not to the standard one: 0.1 / 9.9 = 1.01%. The
    // closing 10.0 of the table is needed here, since 9.76 would be farther away. Values below 1
    // ohm and from 10 MOhm on give an empty text.
    EXPECT_EQ(standardValueText(9.9e6, both, true), "standard value 10.0 MOhm (1.01%)");
    EXPECT_EQ(standardValueText(9.95e3, e24, true), "standard value 10.0 kOhm (0.50%)");
    EXPECT_EQ(standardValueText(1.04, e24, true), "standard value 1.00 Ohm (3.85%)");
    EXPECT_EQ(standardValueText(0.5, both, true), "");
    EXPECT_EQ(standardValueText(1e7, both, true), "");
}

TEST_F(English, RingsStepWithinTheirRoleAndReadAsText) {
    // The number of rings decides what a ring means. With three or four, two digits are followed
    // by the multiplier; with five or six, three digits are. So {1, 0, 0, 1, 1} reads 100 * 10 = 1
    // k at 1%. Three rings have no tolerance ring and read as 20%. A first ring of 0 gives 0 ohm
    // whatever follows, and a tolerance code without a meaning shows a question mark.
    EXPECT_EQ(colorCodeText(kStartRings, 4), "10 Ohm (2%)");
    EXPECT_EQ(colorCodeText({4, 7, -1, 0, 0, 0}, 3), "4.7 Ohm (20%)");
    EXPECT_EQ(colorCodeText({1, 0, 0, 1, 1, 0}, 5), "1.00 kOhm (1%)");
    EXPECT_EQ(colorCodeText({0, 7, 7, 7, 7, 7}, 6), "0 Ohm");
    EXPECT_EQ(colorCodeText({1, 0, 0, 3, 3, 0}, 4), "10 Ohm (?%)");
    EXPECT_EQ(colorCodeText({1, 0, 0, 1, 5, 1}, 6), "1.00 kOhm (0.5% / 100ppm/K)");
    // The sixth ring as the standard gives it; white has no coefficient.
    const std::pair<int, const char*> coefficients[] = {{0, "250ppm/K"}, {1, "100ppm/K"}, {2, "50ppm/K"},
                                                        {3, "15ppm/K"},  {4, "25ppm/K"},  {5, "20ppm/K"},
                                                        {6, "10ppm/K"},  {7, "5ppm/K"},   {8, "1ppm/K"},
                                                        {9, "?ppm/K"}};
    for (auto [code, text] : coefficients)
        EXPECT_EQ(colorCodeText({1, 0, 0, 0, 1, code}, 6), std::string("100 Ohm (1% / ") + text + ")") << code;
    // The arguments are the ring, counted from 1, and the number of rings. The third of four is a
    // multiplier with -1 to 7, the third of five a digit with 0 to 9. The limits must therefore be
    // asked for again when the count changes.
    EXPECT_EQ(ringLimits(3, 4), std::pair(-1, 7));
    EXPECT_EQ(ringLimits(3, 5), std::pair(0, 9));
    EXPECT_EQ(ringLimits(4, 4), std::pair(-2, 8));
    EXPECT_EQ(ringLimits(4, 6), std::pair(-2, 7));
    EXPECT_EQ(ringLimits(5, 5), std::pair(1, 8));
    EXPECT_EQ(ColorRingName(-2, true), "silver");
    EXPECT_EQ(ColorRingName(5, false), "grün");
    EXPECT_EQ(ColorRingName(10, true), "?");
    EXPECT_EQ(ringCountText(4, false), "4 Ringe (nach DIN 41429)");
    EXPECT_EQ(ringCountText(5, true), "5 rings (acc. IEC 60062)");
}

TEST_F(English, TheDividerOfTwoResistors) {
    // R2 comes first and R1 second, as the ratio 8.2 / 2.0 shows. The fourth argument says that
    // the given 5 V are the output: without it 5 / 5.1 = 0.980 V comes out, with it 5 * 5.1 = 25.5
    // V. The attenuation is a positive number, and the minus sign appears in the text.
    const Divider d = CalcRatioFromValues(8.2, 2.0, 5, false, true);
    ASSERT_TRUE(d.attenuation);
    EXPECT_NEAR(*d.attenuation, 20 * std::log10(5.1), 1e-12);
    EXPECT_EQ(d.ratio, "R2/R1= 4.100");
    EXPECT_EQ(d.voltageRatio, "Uin/Uout= 5.100 (-14.2 dB)");
    EXPECT_EQ(d.voltage, "Uout= 0.980 V");
    EXPECT_EQ(d.source, "input voltage Uin");
    const Divider out = CalcRatioFromValues(8.2, 2.0, 5, true, true);
    EXPECT_EQ(out.voltageRatio, "Uin/Uout= 5.100 (-14.2dB)");
    EXPECT_EQ(out.voltage, "Uin= 25.500 V");
    EXPECT_EQ(out.source, "output voltage Uout");
    const Divider swapped = CalcRatioFromValues(2.0, 8.2, 5, false, true);
    EXPECT_EQ(swapped.ratio, "R2/R1= 0.244");
    EXPECT_NEAR(*swapped.attenuation, 1.9, 0.05);
    // R1 is the divisor, so a zero there leaves no attenuation, and the texts change to their form
    // with a question mark.
    const Divider none = CalcRatioFromValues(8.2, 0, 5, false, true);
    EXPECT_FALSE(none.attenuation);
    EXPECT_TRUE(none.r1Red);
    EXPECT_EQ(none.ratio, "R2/R1 ?");
    EXPECT_EQ(none.voltageRatio, "Uin/Uout ? ");
    EXPECT_EQ(none.voltage, "Uout= ? V");
}

}  // namespace
