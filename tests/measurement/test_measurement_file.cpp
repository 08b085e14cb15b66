// The column splitters, the reading pass of the four formats and the
// mapping of the points onto the frequency grid.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include <cmath>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "measurement/measurement_file.h"
#include "measurement/measurement_smoothing.h"

namespace {

using namespace measurement;

// The macro must expand to a string literal, because it is joined with the path at compile time.
const std::string kData = KORVALDE_TEST_DATA "/measurement/";

// Runs the reader on text in memory. With the default divider of 1 every data line is kept.
ImportedPoints readText(const std::string& text, FileFormat format, int divider = 1) {
    std::istringstream in(text);
    return readMeasurementStream(in, format, divider);
}

// `marked` is the line with its first column separator turned into "X" and its second into "Y".
// The last three fields are what splitMarkedColumns cuts out of that text.
struct SplitCase {
    FileFormat format;
    const char* line;
    const char* marked;
    const char* frequency;
    const char* value;
    const char* phase;
};

TEST(MeasurementSplitters, MarkTheColumnsAsEachFormatSeparatesThem) {
    // Missing columns are filled up with "YY" at the end. "20.00 85.3" becomes "20.00X85.3YY", and
    // what follows the first "Y" is again a "Y", the phase field. A line with no separator has no
    // "X" and gets "A" as its frequency. Such letters are no numbers, so the reader takes these
    // fields as absent.
    const SplitCase cases[] = {
        {FileFormat::Rew, "20.00 85.3 -12.5", "20.00X85.3Y-12.5", "20.00", "85.3", "-12.5"},
        {FileFormat::Rew, "20.00 85.3", "20.00X85.3YY", "20.00", "85.3", "Y"},
        {FileFormat::Rew, "1000,0; 85,3; 12,0", "1000,0X85,3Y12,0", "1000,0", "85,3", "12,0"},
        {FileFormat::Rew, "20.00, 85.3, 1.5", "20.00X85.3Y1.5", "20.00", "85.3", "1.5"},
        {FileFormat::Rew, "20.00\t85.3\t1.5", "20.00X85.3Y1.5", "20.00", "85.3", "1.5"},
        // Two blanks: the second becomes the "Y", the level lands in the phase field.
        {FileFormat::Rew, "20.00  85.3", "20.00XY85.3", "20.00", "", "85.3"},
        {FileFormat::Arta, "  20.00   85.3   -12.5", "20.00X85.3Y-12.5", "20.00", "85.3", "-12.5"},
        {FileFormat::Arta, "20.00,85.3,1.5", "20.00X85.3Y1.5", "20.00", "85.3", "1.5"},
        // The second number must be followed by a blank.
        {FileFormat::Arta, "20.00 85.3", "20.00XY85.3", "20.00", "", "85.3"},
        // A first number of one character gives no field at all.
        {FileFormat::Arta, "5   85.3   -12.5", "YY", "A", "", "Y"},
        {FileFormat::Frd, "20.00\t85.3\t-12.5", "20.00X85.3Y-12.5", "20.00", "85.3", "-12.5"},
        {FileFormat::Frd, " 20.00 \t 85.3 \t-12.5 ", "20.00X85.3Y-12.5", "20.00", "85.3", "-12.5"},
        // Runs of blanks separate as a TAB does; leading and trailing ones stand for no column.
        {FileFormat::Frd, "20.00 85.3 -12.5", "20.00X85.3Y-12.5", "20.00", "85.3", "-12.5"},
        {FileFormat::Zma, "   10.000    +7.1179   +25.2241   ", "10.000X+7.1179Y+25.2241", "10.000", "+7.1179",
         "+25.2241"},
        {FileFormat::Zma, "20\t85.3\t-12.5\t", "20X85.3Y-12.5", "20", "85.3", "-12.5"},
        {FileFormat::Zma, "20 \t  85.3", "20X85.3YY", "20", "85.3", "Y"},
        {FileFormat::Zma, "20;85.3;-12.5", "20;85.3;-12.5YY", "A", "20;85.3;-12.5", "Y"},
        {FileFormat::Zma, "", "YY", "A", "", "Y"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string marked = markColumns(c.format, c.line);
        EXPECT_EQ(marked, c.marked);
        const ColumnFields fields = splitMarkedColumns(marked);
        EXPECT_EQ(fields.frequency, c.frequency);
        EXPECT_EQ(fields.value, c.value);
        EXPECT_EQ(fields.phase, c.phase);
    }
    EXPECT_EQ(splitMarkedColumns("").phase, "C");
    EXPECT_EQ(splitMarkedColumns("1X2").value, "B");
}

TEST(MeasurementNumbers, TakeThePlusSignsAndExponentsOfMeasuringPrograms) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // One sign, a comma or a point, and a whole exponent with at least one digit are accepted.
    // Exponents that leave the double range give no number in either direction: 1e400 is not
    // infinity and 1e-400 is not 0.
    const Case cases[] = {
        {"7.1179", 7.1179},       {"+7.1179", 7.1179},     {"-25,5", -25.5},        {"1.02000000e+01", 10.2},
        {"7.3756E+00", 7.3756},   {"+2.5e-3", 0.0025},     {"1e5", 100000},         {"-1,5E2", -150},
        {"+", std::nullopt},      {"++1", std::nullopt},   {"+-1", std::nullopt},   {"1e", std::nullopt},
        {"1e+", std::nullopt},    {"e5", std::nullopt},    {"1e5.5", std::nullopt}, {"1e400", std::nullopt},
        {"1e-400", std::nullopt}, {"n/a", std::nullopt},   {"", std::nullopt},      {"1.000,5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = measuredNumber(c.text);
        // Has to stop the test on a mismatch, since both values are read below.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value);
        }
    }
}

TEST(MeasurementNumbers, AgreeWithTheNumberRuleOfTheEditsToTheLastBit) {
    // These three go past what a double holds: more digits than it can keep, a value near 1e-401
    // and one near 1e400.
    const std::string manyDigits = "12345678901234567890123456789012345678901234567890123456789012345,5";
    const std::string tiny = "0," + std::string(400, '0') + "1";
    const std::string huge = std::string(400, '9');
    const std::string texts[] = {"0",     "-0",   "-0,0",  "05",    "005",   "0,5",  ".5",     "-.5",
                                 "5.",    "-",    "1,2,3", "1-2",   "--1",   "7,25", "-7.125", "85.000",
                                 "0.1",   "1 2",  "x1",    manyDigits, tiny, huge, "-" + tiny, "-" + huge,
                                 // About 2^53, 19 digits and 10^22, where a short reading gives way to the full one.
                                 "9007199254740992", "9007199254740993", "-9007199254740995", "1234567890123456789",
                                 "18446744073709551617", "0,0000000000000000000001", "0.00000000000000000000001",
                                 "1.2345678901234567", "99999.99999", "-0,1"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<double> v = measuredNumber(text);
        ASSERT_EQ(v.has_value(), IsNumberText(text));
        if (v) {
            // Compared exactly, not within some tolerance: a shortcut for short numbers must round
            // as the full reading does. 9007199254740993, for example, lies halfway between two
            // doubles.
            EXPECT_EQ(*v, ParseNumber(text));
            // Zero and minus zero compare as equal, so the sign needs its own check.
            EXPECT_EQ(std::signbit(*v), std::signbit(ParseNumber(text)));
        }
    }
}

TEST(MeasurementReader, ReadsEveryLineAsItsSplitterMarksIt) {
    // Lines of every shape the splitters tell apart, read in each format and
    // compared with what the splitter and the number rule make of the same line.
    const std::string lines[] = {
        "20 85.5 -45",   "20  85.5 -45", "20 85.5",      "20",           "",           "  20 85.5 -45  ",
        "20\t85.5\t-45", "20 \t 85,5\t\t-45", "20; 85.5; -45", "20, 85.5, -45", "20,5 85 -1",   "20 85 -45 7",
        "2X0 85 1",      "20 8Y5 1",     "1e2 85E0 +4", "+20 -85 +-4",  "20\r 85 1",  "0,5 85 1\t",
        "\t20\t85",      "20 85 " + std::string(70, '1') + ",5", "a b c", "20 85 -45 ; 1"};
    for (FileFormat format : {FileFormat::Rew, FileFormat::Arta, FileFormat::Frd, FileFormat::Zma}) {
        // REW and ARTA data begin only after a title line, so one is put in front. The other two
        // formats start with the first line.
        std::string text = format == FileFormat::Rew ? "* Freq(Hz) SPL(dB)\n" : format == FileFormat::Arta ? "Frequency(Hz)\n" : "";
        for (const std::string& line : lines) text += line + "\n";
        const ImportedPoints p = readText(text, format);
        // Empty lines count as data lines too. The loop below indexes by line number, so a wrong
        // count ends the test here.
        ASSERT_EQ(p.lineCount, int(std::size(lines)));
        // Data lines are numbered from 1; entry 0 of the arrays belongs to no line.
        for (std::size_t n = 1; n <= std::size(lines); ++n) {
            const std::string& line = lines[n - 1];
            SCOPED_TRACE(std::to_string(int(format)) + ": " + line);
            // The reader drops blanks and TABs at both ends before it splits, so the comparison
            // has to do the same: "  20 85.5 -45  " is split as "20 85.5 -45".
            const std::size_t from = line.find_first_not_of(" \t");
            const std::string trimmed =
                from == std::string::npos ? "" : line.substr(from, line.find_last_not_of(" \t") - from + 1);
            const ColumnFields fields = splitMarkedColumns(markColumns(format, trimmed));
            const std::optional<double> f = measuredNumber(fields.frequency);
            const std::optional<double> v = measuredNumber(fields.value);
            const std::optional<double> ph = measuredNumber(fields.phase);
            // A point exists only if both frequency and level are numbers, and a phase counts only
            // on such a point. Whatever is absent is stored as 0, so hasFrequency is what tells a
            // missing line from a real zero.
            EXPECT_EQ(bool(p.hasFrequency[n]), f && v);
            EXPECT_EQ(p.frequency[n], f && v ? *f : 0);
            EXPECT_EQ(p.level[n], f && v ? *v : 0);
            EXPECT_EQ(p.phase[n], f && v && ph ? *ph : 0);
        }
    }
}

TEST(MeasurementReader, ReadsImpedanceFilesAsMeasuringJigsWriteThemAsTheirTabVersions) {
    // Blanks, '*', '#' and ';' comment lines, '+' signs, trailing blanks,
    // exponents, lines out of order, a line twice and a value that is no number.
    for (const char* name : {"woofer_free", "woofer_8g", "woofer_16g"}) {
        SCOPED_TRACE(name);
        const auto written = readMeasurementFile(kData + name + ".zma", FileFormat::Zma, 1);
        const auto tabs = readMeasurementFile(kData + name + "_tabs.zma", FileFormat::Zma, 1);
        ASSERT_TRUE(written && tabs);
        // The file woofer_16g holds one point more than its TAB version. The mapped curves still
        // have to agree, which the loop below checks for both ways of mapping.
        EXPECT_EQ(written->frequencyCount, tabs->frequencyCount + (std::string(name) == "woofer_16g" ? 1 : 0));
        EXPECT_EQ(written->phaseCount, written->frequencyCount);
        EXPECT_DOUBLE_EQ(written->lowestFrequency, tabs->lowestFrequency);
        EXPECT_DOUBLE_EQ(written->highestFrequency, tabs->highestFrequency);
        EXPECT_NEAR(written->maxLevel, tabs->maxLevel, 1e-9);
        for (const bool interpolate : {false, true}) {
            const GridCurve a = mapToGrid(*written, interpolate);
            const GridCurve b = mapToGrid(*tabs, interpolate);
            EXPECT_EQ(a.first, b.first);
            EXPECT_EQ(a.last, b.last);
            for (int i = b.first; i <= b.last; ++i) {
                EXPECT_NEAR(a.level[std::size_t(i)], b.level[std::size_t(i)], 1e-9) << i;
                EXPECT_NEAR(a.phase[std::size_t(i)], b.phase[std::size_t(i)], 1e-9) << i;
            }
        }
    }
}

TEST(MeasurementReader, SkipsALineWhoseValueIsNoNumberAndKeepsThePhaseBeforeATrailingTab) {
    // The line with "x" keeps its number 1 without becoming a point, so the phase of 20 Hz is
    // found at index 2. The comment line has no number at all.
    const auto p = readText("* FILE: woofer.zma\n15.9\tx\t1\n20\t5\t10\t\n30\t6\t20\n", FileFormat::Zma);
    EXPECT_EQ(p.frequencyCount, 2);
    EXPECT_DOUBLE_EQ(p.lowestFrequency, 20);
    EXPECT_DOUBLE_EQ(p.minLevel, 5);
    EXPECT_EQ(p.phaseCount, 2);
    EXPECT_DOUBLE_EQ(p.phase[2], 10);
    // 15.9 Hz must leave no trace: the curve begins at the first line that has both numbers.
    EXPECT_EQ(mapToGrid(p, true).first, FrequencyToIndex(20));
}

TEST(MeasurementReader, BlanksAtTheEndOfARewOrArtaLineKeepThePhase) {
    // The first data line ends in a blank and the second in a TAB; both phases have to be counted.
    const auto rew =
        readText("* Freq(Hz) SPL(dB) Phase(degrees)\n20.0 85.0 -12.5 \n30.0 86.0 -13.5\t\n", FileFormat::Rew);
    EXPECT_EQ(rew.phaseCount, 2);
    EXPECT_DOUBLE_EQ(rew.phase[1], -12.5);
    const auto arta = readText("Frequency(Hz) Magnitude(dB)\n  20.0   85.0   -12.5   \n", FileFormat::Arta);
    EXPECT_EQ(arta.phaseCount, 1);
}

TEST(MeasurementMapping, AFileInOrderMapsAsTheSameFileOutOfOrderToTheSignOfAZero) {
    // Minus zeros as an exponent writes them: the mean of the lines of a frequency is 0.
    const auto inOrder = readText("100\t-0e0\t-0e0\n200\t20\t-0,0e1\n300\t-0e1\t30\n", FileFormat::Frd);
    const auto outOfOrder = readText("200\t20\t-0,0e1\n100\t-0e0\t-0e0\n300\t-0e1\t30\n", FileFormat::Frd);
    for (bool interpolate : {false, true}) {
        const GridCurve a = mapToGrid(inOrder, interpolate);
        const GridCurve b = mapToGrid(outOfOrder, interpolate);
        ASSERT_EQ(a.first, b.first);
        ASSERT_EQ(a.last, b.last);
        for (int i = a.first; i <= a.last; ++i) {
            SCOPED_TRACE(std::to_string(interpolate) + " at " + std::to_string(i));
            const std::size_t k = std::size_t(i);
            EXPECT_EQ(a.level[k], b.level[k]);
            // The comparison above cannot tell 0 from -0, so the sign bits are compared as well.
            EXPECT_EQ(std::signbit(a.level[k]), std::signbit(b.level[k]));
            EXPECT_EQ(a.phase[k], b.phase[k]);
            EXPECT_EQ(std::signbit(a.phase[k]), std::signbit(b.phase[k]));
        }
    }
}

TEST(MeasurementMapping, ALineOutOfOrderMapsAsTheSortedFile) {
    const auto sorted = readText("100\t10\n200\t20\n300\t30\n400\t40\n", FileFormat::Frd);
    const auto swapped = readText("100\t10\n300\t30\n200\t20\n400\t40\n", FileFormat::Frd);
    // Whole arrays are compared, including the zeros outside the mapped range.
    EXPECT_EQ(mapToGrid(swapped, true).level, mapToGrid(sorted, true).level);
    EXPECT_EQ(mapToGrid(swapped, false).level, mapToGrid(sorted, false).level);
}

/// A response of 1 ms delay: its phase wraps every 1 kHz.
std::string delayedResponse() {
    std::string text;
    // 48 points an octave from 20 Hz, ended at 20 kHz. Neighbours are about 1.5 % apart, at most
    // some 290 Hz, which is near 104 degrees at 1 ms. This stays below 180, so the short way
    // between two points is always the true one.
    for (int k = 0; k <= 480; ++k) {
        const double f = 20 * std::pow(2.0, k / 48.0);
        if (f > 20000) break;
        const double phase = std::remainder(-360.0 * f / 1000, 360.0);
        text += formatFixed(f, 3) + "\t85\t" + formatFixed(phase, 3) + "\n";
    }
    return text;
}

/// The distance of two phases in degrees, whole turns left out.
double phaseDistance(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

TEST(MeasurementMapping, InterpolatesThePhaseAcrossAWrapTheShortWayRound) {
    const GridCurve curve = mapToGrid(readText(delayedResponse(), FileFormat::Frd), true);
    // The two end points are left out, because the edge rules may give them the phase of the
    // nearest data point instead of an interpolated one.
    for (int i = curve.first + 1; i < curve.last; ++i) {
        const double f = IndexToFrequency(i);
        const double phase = curve.phase[std::size_t(i)];
        // The result has to be wrapped again. Between -170 and 170 the short way is 20 degrees
        // through 180, not 340 through 0, and may step outside the range on its way.
        EXPECT_LE(std::fabs(phase), 180.0) << f;
        EXPECT_LT(phaseDistance(phase, -360.0 * f / 1000), 2.0) << f;
    }
}

TEST(MeasurementSmoothing, AveragesThePhaseUnwrappedAndWrapsTheResult) {
    const GridCurve curve = mapToGrid(readText(delayedResponse(), FileFormat::Frd), true);
    GridArray smooth{};
    smoothPhaseCurve(curve.phase, curve.first, curve.last, 6, smooth);
    // At 5477 Hz the phase is -1971.7 degrees, or -171.7 after five whole turns. This is close to
    // a wrap, where a plain mean of values near -180 and 180 would land far off, near 0.
    const std::size_t at = std::size_t(FrequencyToIndex(5477));
    EXPECT_NEAR(smooth[at], -171.7, 3.0);   // the mean of a 1/6 octave lies a little higher
    for (int i = curve.first; i <= curve.last - 40; ++i) EXPECT_LE(std::fabs(smooth[std::size_t(i)]), 180.0) << i;
    // A phase without a wrap smooths exactly as a level does.
    GridArray ramp{};
    // Rises from -170 to 170 over the whole grid in steps of about 0.09 degrees, so there is
    // nothing to unwrap and the two smoothings must agree to the last bit.
    for (int i = 0; i < kGridPoints; ++i) ramp[std::size_t(i)] = -170 + 340.0 * i / kGridLastIndex;
    GridArray a{}, b{};
    smoothPhaseCurve(ramp, 100, 3000, 6, a);
    smoothCurve(ramp, 100, 3000, 6, b);
    EXPECT_EQ(a, b);
}

TEST(MeasurementFileGuess, TellsTheFormatAFileLooksLike) {
    // The column title decides for a file ending in .txt, and it need not stand in the first line.
    EXPECT_EQ(guessMeasurementFormat({"* REW", "* Freq(Hz) Z(Ohms) Phase(degrees)"}, "a.txt"), FileFormat::Rew);
    EXPECT_EQ(guessMeasurementFormat({"x", "Frequency(Hz) Impedance(Ohm)"}, "a.txt"), FileFormat::Arta);
    // Without a title the ending decides, in capitals too and behind a path.
    EXPECT_EQ(guessMeasurementFormat({"10 5 3"}, "/m/w.ZMA"), FileFormat::Zma);
    EXPECT_EQ(guessMeasurementFormat({"10 5 3"}, "w.frd"), FileFormat::Frd);
    // Neither title nor ending tells anything, so there is no guess and the result is empty.
    EXPECT_FALSE(guessMeasurementFormat({"10 5 3"}, "w.txt"));
    // An FRD or ZMA file's comment may name its columns as a REW export does.
    EXPECT_EQ(guessMeasurementFormat({"* Freq(Hz) Z(Ohm)"}, "w.zma"), FileFormat::Zma);
}

TEST(MeasurementReader, ReadsARewExportWhoseTitleStandsInLine13) {
    const auto p = readMeasurementFile(kData + "rew_spl.txt", FileFormat::Rew, 1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->headerFound);
    EXPECT_EQ(p->dataStart, 14);
    EXPECT_EQ(p->kind, KindResponse);
    EXPECT_EQ(p->lineCount, 200);
    EXPECT_EQ(p->frequencyCount, 200);
    EXPECT_EQ(p->valueCount, 200);
    EXPECT_EQ(p->phaseCount, 200);
    EXPECT_DOUBLE_EQ(p->lowestFrequency, 20);
    EXPECT_DOUBLE_EQ(p->highestFrequency, 20000);
    // The head lines are the first 24 of the file whatever they hold, here the 13 up to the title
    // and 11 data lines.
    EXPECT_EQ(p->headLines.size(), 24u);
    EXPECT_EQ(p->headLines[0], "* Measurement data measured by the measuring program");
    EXPECT_FALSE(p->truncated);
}

TEST(MeasurementReader, FollowsTheHeaderAndKindRulesOfEachFormat) {
    struct Case {
        const char* name;
        FileFormat format;
        bool header;
        int kind;
        int lines;
        int phases;
    };
    // REW and ARTA files take the kind from their header, so the same format appears with either
    // kind. FRD and ZMA files have no title to find: headerFound is false and the format itself
    // gives the kind.
    const Case cases[] = {
        {"rew_impedance.txt", FileFormat::Rew, true, KindImpedance, 200, 200},
        {"arta_impedance.txt", FileFormat::Arta, true, KindImpedance, 120, 120},
        // The '*' line on top is a comment, no data line.
        {"tweeter_tabs.frd", FileFormat::Frd, false, KindResponse, 60, 60},
        {"tweeter_blanks.frd", FileFormat::Frd, false, KindResponse, 60, 60},
        {"woofer.zma", FileFormat::Zma, false, KindImpedance, 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = readMeasurementFile(kData + c.name, c.format, 1);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->headerFound, c.header);
        EXPECT_EQ(p->kind, c.kind);
        EXPECT_EQ(p->lineCount, c.lines);
        EXPECT_EQ(p->phaseCount, c.phases);
    }
    // Blank-separated FRD columns read as the TAB-separated ones.
    const auto blanks = readMeasurementFile(kData + "tweeter_blanks.frd", FileFormat::Frd, 1);
    const auto tabs = readMeasurementFile(kData + "tweeter_tabs.frd", FileFormat::Frd, 1);
    EXPECT_EQ(blanks->frequencyCount, 60);
    EXPECT_EQ(mapToGrid(*blanks, true).level, mapToGrid(*tabs, true).level);
}

TEST(MeasurementReader, ALaterKindLineWinsAndAFileWithoutTitleHasNoData) {
    // Both kinds are named before the title and the later SPL line decides. The title itself names
    // neither, so it changes nothing.
    const auto both = readText("Z(Ohms)\nSPL(dB)\n* Freq(Hz) x\n20 1\n", FileFormat::Rew);
    EXPECT_EQ(both.kind, KindResponse);
    EXPECT_EQ(both.lineCount, 1);
    // Without its title a REW text yields no data lines, even if they look like numbers.
    const auto none = readText("20 1\n30 2\n", FileFormat::Rew);
    EXPECT_FALSE(none.headerFound);
    EXPECT_EQ(none.lineCount, 0);
    // The title must begin its line and stand within the header window.
    std::string late;
    for (int i = 0; i < 24; ++i) late += "x\n";
    EXPECT_FALSE(readText(late + "* Freq(Hz)\n20 1\n", FileFormat::Rew).headerFound);
    EXPECT_FALSE(readText(" * Freq(Hz)\n20 1\n", FileFormat::Rew).headerFound);
}

TEST(MeasurementReader, ALineWithoutNumbersKeepsItsNumberButEntersNoExtremes) {
    const auto p = readText("* comment\r\n100\t80\t10\r\n\r\n200\t90\t20\r\n", FileFormat::Frd);
    EXPECT_EQ(p.lineCount, 3);   // the comment is no data line, the empty line is
    EXPECT_EQ(p.frequencyCount, 2);
    EXPECT_EQ(p.valueCount, 2);
    EXPECT_DOUBLE_EQ(p.lowestFrequency, 100);
    EXPECT_DOUBLE_EQ(p.minLevel, 80);
    // (80 + 90) / 2: the empty line adds neither a level of 0 nor a count to the mean.
    EXPECT_DOUBLE_EQ(p.meanLevel, 85);
    const GridCurve curve = mapToGrid(p, false);
    EXPECT_EQ(curve.first, FrequencyToIndex(100));
    EXPECT_EQ(curve.last, FrequencyToIndex(200));
    EXPECT_DOUBLE_EQ(curve.level[std::size_t(FrequencyToIndex(110))], 80);
}

TEST(MeasurementReader, TheDividerDropsLinesThatAreNoPasses) {
    std::string text = "* Freq(Hz) SPL(dB)\n";
    for (int i = 1; i <= 30; ++i) text += std::to_string(i * 10) + " 80\n";
    const auto p = readText(text, FileFormat::Rew, 3);
    EXPECT_EQ(p.lineCount, 10);
    EXPECT_DOUBLE_EQ(p.frequency[2], 40);
}

TEST(MeasurementReader, StopsAtTheLastPassAndSaysSo) {
    std::string text;
    text.reserve(1200000);
    // Each line has exactly 8 bytes, which lets the text be cut to a number of lines below.
    for (int i = 0; i < kMaxReadingPasses + 5; ++i) text += "1000\t80\n";
    const auto p = readText(text, FileFormat::Frd);
    EXPECT_EQ(p.lineCount, kMaxReadingPasses);
    EXPECT_TRUE(p.truncated);
    // A file with just as many lines as there are passes is read completely, so reaching the last
    // pass alone must not be reported as truncated.
    const auto exact = readText(text.substr(0, std::size_t(kMaxReadingPasses) * 8), FileFormat::Frd);
    EXPECT_FALSE(exact.truncated);
}

TEST(MeasurementReader, LosesNoLineAndCutsNoneShortAcrossHalfAMegabyteOfText) {
    // Short lines of every length, CR LF now and then, between lines longer
    // than a kept line, over more than half a megabyte: read in pieces, a
    // line may stand across the end of one; a long line keeps exactly its
    // first kMaxLineLength bytes, which here end in a TAB and the phase 7.
    const std::string longTail =
        "1." + std::string(kMaxLineLength - 6, '5') + "\t77\t-45" + std::string(kMaxLineLength, '5');
    std::string text;
    // Entry 0 is a filler, so that the flags have the same index as the data lines, which start at
    // 1.
    std::vector<bool> isLong{false};
    for (int n = 1; text.size() < 600000; ++n) {
        // Each fifth line is a long one. The other lines vary in length by up to 22 digits, so the
        // ends of the pieces read fall at changing places within a line.
        isLong.push_back(n % 5 == 0);
        if (isLong.back())
            text += "8\t" + longTail;
        else
            text += std::to_string(n) + "\t1.5" + std::string(std::size_t(n % 23), '5') + "\t-" + std::to_string(n % 90);
        // The phase is the last column, so a CR left behind on every third line would show up in
        // it.
        text += n % 3 ? "\n" : "\r\n";
    }
    const ImportedPoints p = readText(text, FileFormat::Frd);
    ASSERT_EQ(p.lineCount, int(isLong.size()) - 1);
    for (int n = 1; n <= p.lineCount; ++n) {
        SCOPED_TRACE(n);
        const std::size_t k = std::size_t(n);
        ASSERT_TRUE(p.hasFrequency[k]);
        // The line's own number is its frequency, so a lost, doubled or split line shifts all that
        // follow and is noticed at once.
        EXPECT_EQ(p.frequency[k], isLong[k] ? 8 : n);
        EXPECT_EQ(p.phase[k], isLong[k] ? 7 : -(n % 90));
    }
    EXPECT_EQ(p.phaseCount, p.lineCount);
}

TEST(MeasurementReader, SurvivesHostileLines) {
    // An endless line is cut, bytes of any kind pass, "1e5" is a number (a
    // measuring program's exponent), a number of 400 digits is none (beyond
    // the double range).
    const std::string longLine(100000, '9');
    // The length is given because the second text begins with a zero byte, which would otherwise
    // end it at once.
    const auto p = readText(longLine + "\t1\n" + std::string("\0\xff\t\x80\t-", 7) + "\n1e5\t2\n" +
                                std::string(400, '9') + "\t1\n50\t1\n",
                            FileFormat::Frd);
    EXPECT_EQ(p.lineCount, 5);
    EXPECT_EQ(p.frequencyCount, 2);
    EXPECT_TRUE(p.hasFrequency[3]);
    EXPECT_FALSE(p.hasFrequency[4]);
    EXPECT_TRUE(p.hasFrequency[5]);
    const GridCurve curve = mapToGrid(p, true);
    // The first and last index are used to index the grid arrays, so they must stay inside them
    // for any input.
    EXPECT_GE(curve.first, 0);
    EXPECT_LE(curve.last, kGridLastIndex);
}

TEST(MeasurementFileStatistics, CountLinesAndBytes) {
    // 13 lines up to the title and 200 data lines.
    EXPECT_EQ(countFileLines(kData + "rew_spl.txt"), 213);
    EXPECT_EQ(countFileLines(kData + "woofer.zma"), 80);   // no line end after the last
    EXPECT_EQ(GetFileSizeBytes(kData + "woofer.zma"), 1506);
    // -1 stands for a file that cannot be read, which keeps it apart from an empty file with 0.
    EXPECT_EQ(GetFileSizeBytes(kData + "missing.zma"), -1);
    EXPECT_EQ(countFileLines(kData + "missing.zma"), -1);
}

// ---- grid mapping ------------------------------------------------------------------

TEST(MeasurementMapping, MapsAFileFrom20HzTo20kHzOntoIndexes190To2890) {
    const auto p = readMeasurementFile(kData + "rew_spl.txt", FileFormat::Rew, 1);
    const GridCurve curve = mapToGrid(*p, true);
    // Both ends are included: 2890 - 190 + 1 = 2701 grid points.
    EXPECT_EQ(curve.first, 190);
    EXPECT_EQ(curve.last, 2890);
    EXPECT_EQ(curve.mapped, 2701);
    // The highest frequency is a grid frequency: the file's last level.
    EXPECT_DOUBLE_EQ(curve.level[2890], p->level[200]);
    // Grid points outside the file's range stay 0 and are not extended from the ends, so a reader
    // of the curve has to keep to first and last.
    EXPECT_DOUBLE_EQ(curve.level[0], 0);
    EXPECT_DOUBLE_EQ(curve.level[2891], 0);
}

TEST(MeasurementMapping, TakesTheNearestPointLowerOnTiesOrInterpolates) {
    const auto p = readText("100\t10\t1\n110\t20\t2\n110\t40\t4\n120\t30\t3\n", FileFormat::Frd);
    const GridCurve nearest = mapToGrid(p, false);
    const auto at = [](double f) { return std::size_t(FrequencyToIndex(f)); };
    // 104 Hz is nearer to 100 than to 110, so it takes the level 10.
    EXPECT_DOUBLE_EQ(nearest.level[at(104)], 10);
    EXPECT_DOUBLE_EQ(nearest.level[at(105)], 10);   // a tie: the lower frequency
    EXPECT_DOUBLE_EQ(nearest.level[at(110)], 30);   // two lines of one frequency: their mean
    EXPECT_DOUBLE_EQ(nearest.phase[at(110)], 3);
    EXPECT_DOUBLE_EQ(nearest.phase[at(116)], 3);
    const GridCurve smooth = mapToGrid(p, true);
    // Between 100 Hz with 10 and 110 Hz with the mean 30, four tenths of the way give 10 + 0.4 *
    // 20 = 18. The two lines at 110 Hz are averaged before the interpolation.
    EXPECT_DOUBLE_EQ(smooth.level[at(104)], 18);
    EXPECT_DOUBLE_EQ(smooth.level[at(110)], 30);
    EXPECT_DOUBLE_EQ(smooth.level[at(120)], 30);    // the end of the data
}

TEST(MeasurementMapping, ExtendsTheEdgesByTheirRules) {
    // From 20.05 Hz: the lower edge takes grid index 190 (20 Hz) with the first level.
    const auto low = readText("20.05\t70\n30\t80\n", FileFormat::Frd);
    const GridCurve a = mapToGrid(low, true);
    EXPECT_EQ(a.first, 190);
    EXPECT_DOUBLE_EQ(a.level[190], 70);
    // Up to 29.94 Hz: not past the middle of 29.9 and 30 Hz, so no extension.
    EXPECT_EQ(mapToGrid(readText("20\t1\n29.94\t2\n", FileFormat::Frd), true).last, FrequencyToIndex(29.9));
    // The middle is 29.95 Hz. 29.97 lies past it, so the curve is extended by one point to 30 Hz.
    EXPECT_EQ(mapToGrid(readText("20\t1\n29.97\t2\n", FileFormat::Frd), true).last, FrequencyToIndex(30));
    // All points between two grid frequencies: nothing mapped, no edge rule.
    const GridCurve none = mapToGrid(readText("20.01\t1\n20.02\t2\n", FileFormat::Frd), true);
    // With no point mapped both ends are -1. They must not be used as indexes before this has been
    // checked.
    EXPECT_EQ(none.mapped, 0);
    EXPECT_EQ(none.first, -1);
    EXPECT_EQ(none.last, -1);
}

}  // namespace
