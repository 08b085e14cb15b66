// The high-pass design: the characteristic table at one impedance and
// frequency, the order and slope rules of the parts entered with their edge
// cases, the part colours, the steppers and the alignment codes of [Hochpass].

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "core/shared_records.h"
#include "crossover/highpass_design.h"
#include "crossover/part_steppers.h"
#include "platform/ini_file.h"

namespace {

using namespace crossover;
using platform::UpDownDirection;
namespace colors = platform::colors;

// Three significant digits, trailing zeros kept: 0.9 reads "0,900", while an unused part reads
// plain "0".
std::string shown(double v) { return FormatSignificant(v, 3); }

TEST(HighPassDesign, TheCharacteristicsAtEightOhmAndTwoKilohertz) {
    struct Row {
        int row;
        const char* c1;
        const char* l1;
        const char* c2;
        const char* l2;
    };
    // FormatSignificant in German: the texts the window shows.
    const Row rows[] = {
        {0, "9,95", "0", "0", "0"},          {1, "4,97", "1,27", "0", "0"},
        {2, "7,73", "1,98", "0", "0"},       {3, "6,82", "1,31", "0", "0"},
        {4, "7,32", "1,41", "0", "0"},       {5, "7,03", "0,900", "0", "0"},
        {6, "9,95", "0,637", "0", "0"},      {7, "7,83", "0,501", "0", "0"},
        {8, "6,74", "0,749", "33,7", "0"},   {9, "6,63", "0,477", "19,9", "0"},
        {10, "6,62", "0,682", "27,4", "0"},  {11, "5,27", "0,400", "10,5", "1,80"},
        {12, "6,58", "0,499", "13,2", "2,25"}, {13, "6,24", "0,613", "15,3", "2,84"},
        {14, "6,62", "0,651", "16,2", "3,01"}, {15, "6,50", "0,404", "9,19", "1,66"},
        {16, "6,90", "0,429", "7,79", "1,11"}, {17, "4,79", "0,446", "9,32", "1,30"},
        {18, "4,63", "0,432", "9,53", "1,54"},
    };
    // Capacitors are in microfarads and coils in millihenries. Row 0 is 1e6 / (2 pi * 2000 * 8) =
    // 9.947, shown as "9,95"; row 6 adds the coil 1000 * 8 / (2 pi * 2000) = 0.637.
    for (const Row& r : rows) {
        const HighPassParts p = highPassPartsFor(r.row, 8, 2000);
        EXPECT_EQ(shown(p.C1), r.c1) << "row " << r.row;
        EXPECT_EQ(shown(p.L1), r.l1) << "row " << r.row;
        EXPECT_EQ(shown(p.C2), r.c2) << "row " << r.row;
        EXPECT_EQ(shown(p.L2), r.l2) << "row " << r.row;
        // The rows are grouped by order: 0 is first order, 1 to 7 second, 8 to 10 third, 11 to 18
        // fourth. Code that picks a row by order depends on this grouping.
        EXPECT_EQ(HighPassCharacteristics()[std::size_t(r.row)].order,
                  r.row == 0 ? 1 : r.row <= 7 ? 2 : r.row <= 10 ? 3 : 4);
    }
    // Gives about 6.6235, which the table above sees only as "6,62". The comparison of doubles
    // also notices a factor that was rounded in its later digits.
    EXPECT_DOUBLE_EQ(highPassPartsFor(10, 8, 2000).C1, 1e6 / (9.436087694322303 * 2000 * 8))
        << "the multiples of pi are exact products";
    // Row 19 is one past the last; it yields zero parts instead of reading beyond the table.
    EXPECT_EQ(highPassPartsFor(19, 8, 2000).C1, 0);
}

TEST(HighPassDesign, TheOrderFollowsThePartsFromTheInputSide) {
    struct Case {
        double c1, l1, c2, l2, l1r, l2r, le;
        int order;
        const char* german;
        const char* english;
    };
    // The second-order quality is Z * sqrt(C1 / L1): at 8 ohm, 7.03 uF and 0.9 mH it is 0.707.
    // First order has no coil for this ratio and still shows 0,707. The texts are compared
    // exactly, so the trailing blanks after "Oktave", "octave" and the English "?" belong to them.
    const Case cases[] = {
        {7.03, 0, 0, 0, 0, 0, 0, 1, "6dB/Oktave, Güte = 0,707", "6dB/octave, quality = 0.707"},
        {7.03, 0.9, 0, 0, 0, 0, 0, 2, "12dB/Oktave, Güte = 0,707", "12dB/octave, quality = 0.707"},
        {6.63, 0.477, 19.9, 0, 0.2, 0, 0, 3, "18dB/Oktave ", "18dB/octave "},
        {6.5, 0.404, 9.19, 1.66, 0.2, 0.3, 60, 4, "24dB/Oktave ", "24dB/octave "},
        // C2 without L1 is no ladder.
        {6.63, 0, 19.9, 0, 0, 0, 0, 0, "?", "? "},
        // L2 without C2.
        {6.5, 0.404, 0, 1.66, 0, 0, 0, 0, "?", "? "},
        // A negative coil resistance: no order, and the label agrees with that.
        {7.03, 0.9, 0, 0, -0.1, 0, 0, 0, "?", "? "},
        {7.03, 0.9, 0, 0, 0, -0.1, 0, 0, "?", "? "},
        // An invalid Le (text that is no number reads -1).
        {7.03, 0.9, 0, 0, 0, 0, -1, 0, "?", "? "},
        {0, 0.9, 0, 0, 0, 0, 0, 0, "?", "? "},
    };
    for (const Case& c : cases) {
        HighPassDesign d;
        d.parts = {c.c1, c.l1, c.c2, c.l2};
        d.L1R = c.l1r;
        d.L2R = c.l2r;
        d.Le = c.le;
        // The recognised order is passed on to the slope text, so both must agree that order 0
        // reads as a question mark.
        const int order = recognizeHighPassOrder(d);
        EXPECT_EQ(order, c.order) << c.c1 << " " << c.l1 << " " << c.c2 << " " << c.l2;
        EXPECT_EQ(highPassSlopeText(d, order, false), c.german);
        EXPECT_EQ(highPassSlopeText(d, order, true), c.english);
    }
    HighPassDesign noZ;
    noZ.Z = 0;
    noZ.parts = {7.03, 0.9, 0, 0};
    EXPECT_EQ(recognizeHighPassOrder(noZ), 0);
    // The order 2 is passed in on purpose, although recognition gives 0: the text function has to
    // check Z itself.
    EXPECT_EQ(highPassSlopeText(noZ, 2, false), "?") << "an invalid Z overwrites any slope";
}

TEST(HighPassDesign, PartColoursByOrder) {
    HighPassDesign d;
    // Parts are C1, L1, C2, L2, and the colours come in the same sequence, followed by L1R and
    // L2R. C2 = 0 stays uncoloured because a second order does not need it, whereas a negative L2
    // is red even though this order does not use it.
    d.parts = {20000, 150, 0, -1};
    d.L1R = -0.5;
    const auto c = highPassPartColours(d, 2);
    EXPECT_EQ(c[0], colors::Yellow) << "C1 above 10000";
    EXPECT_EQ(c[1], colors::Yellow) << "L1 above 100 in a second order";
    EXPECT_EQ(c[2], colors::Window);
    EXPECT_EQ(c[3], colors::Red) << "a negative L2";
    EXPECT_EQ(c[4], colors::Red);
    EXPECT_EQ(c[5], colors::Window);
    // C1 is needed by every order, so zero is red even at order 0. L1 is still 150 but loses its
    // yellow, as order 0 does not use it.
    d.parts.C1 = 0;
    EXPECT_EQ(highPassPartColours(d, 0)[0], colors::Red);
    EXPECT_EQ(highPassPartColours(d, 0)[1], colors::Window) << "no range test below its order";
}

TEST(HighPassDesign, TheSteppers) {
    // Steps go to the neighbour in the E24 series, scaled to the decade: 6.8 to 7.5, 0.56 to 0.51.
    // At a limit the value must come back unchanged, hence the exact comparison there.
    EXPECT_DOUBLE_EQ(stepHighPassCapacitor(6.8, UpDownDirection::Up), 7.5);
    EXPECT_EQ(stepHighPassCapacitor(1000, UpDownDirection::Up), 1000) << "only below 1000";
    EXPECT_EQ(stepHighPassCapacitor(0.5, UpDownDirection::Down), 0.5) << "only above 0.5";
    EXPECT_DOUBLE_EQ(stepHighPassCapacitor(0.56, UpDownDirection::Down), 0.51);
    // Without a direction the result is 1, not the value passed in.
    EXPECT_EQ(stepHighPassCapacitor(5, UpDownDirection::None), 1);
    // 0.9 is no E24 value; the step goes to the next one above it, 0.91.
    EXPECT_DOUBLE_EQ(stepHighPassPart(0.9, UpDownDirection::Up), 0.91);
    EXPECT_EQ(stepHighPassPart(100, UpDownDirection::Up), 100);
    EXPECT_EQ(stepHighPassPart(0.001, UpDownDirection::Up), 0.001);
    EXPECT_EQ(stepHighPassPart(0.05, UpDownDirection::Down), 0.05);
    EXPECT_DOUBLE_EQ(stepHighPassPart(0.056, UpDownDirection::Down), 0.051);
    EXPECT_EQ(stepCutFrequency(95, UpDownDirection::Up), 96);
    // At 100 the step size depends on the direction: 10 upwards, but 1 downwards, so that 99 is
    // reached and not 90.
    EXPECT_EQ(stepCutFrequency(100, UpDownDirection::Up), 110);
    EXPECT_EQ(stepCutFrequency(100, UpDownDirection::Down), 99);
    EXPECT_EQ(stepCutFrequency(10, UpDownDirection::Down), 10);
}

TEST(PartSteppers, WriteWithTheWindowsDecimalMarkWhateverTheFilesUse) {
    // The settings files keep their '.'; a stepped edit reads as the window's other numbers.
    platform::IniFile::setFloatDecimalMark('.');
    struct Case {
        const char* language;
        double value;
        int decimals;
        const char* text;
    };
    // The number of decimals is fixed, not the significant digits: 1000 with two gives "1000,00"
    // without a thousands mark, and 2010 with none has no mark at all.
    const Case cases[] = {
        {"deutsch", 7.5, 2, "7,50"},   {"deutsch", 1000, 2, "1000,00"}, {"deutsch", 0.068, 3, "0,068"},
        {"deutsch", 2010, 0, "2010"},  {"english", 7.5, 2, "7.50"},     {"english", 0.068, 3, "0.068"},
    };
    for (const Case& c : cases) {
        AppSettings.Language = c.language;
        EXPECT_EQ(stepperText(c.value, c.decimals), c.text) << c.language << " " << c.value;
    }
    // The language is global and outlives this test, so it is set back to German for the tests
    // that run later in the same process.
    AppSettings.Language = "deutsch";
}

TEST(HighPassDesign, TheAlignmentCodesOfTheSettingsSection) {
    struct Code {
        int order, row, code, restored;
    };
    // Going through the code can lose the exact row, because some rows share one: rows 1 and 2
    // both give 3 in second order, and reading 3 returns the first of them, row 1. Likewise 12
    // comes back as 11 and 14 as 13.
    const Code codes[] = {
        {1, 0, 1, 0},  {2, 1, 3, 1},   {2, 2, 3, 1},   {2, 3, 2, 3},   {2, 4, 2, 3},   {2, 5, 1, 5},
        {3, 8, 2, 8},  {3, 9, 1, 9},   {3, 10, 4, 10}, {4, 11, 3, 11}, {4, 12, 3, 11}, {4, 13, 2, 13},
        {4, 14, 2, 13}, {4, 15, 1, 15}, {4, 18, 4, 18},
    };
    for (const Code& c : codes) {
        EXPECT_EQ(highPassAlignmentCode(c.order, c.row), c.code) << c.order << "/" << c.row;
        EXPECT_EQ(highPassRowForAlignment(c.order, c.code), c.restored) << c.order << "/" << c.code;
    }
    // These rows have no code of their own, so 0 is stored and the row cannot be restored from it.
    for (int row : {6, 7, 16, 17}) EXPECT_EQ(highPassAlignmentCode(row < 8 ? 2 : 4, row), 0);
    EXPECT_EQ(highPassRowForAlignment(1, 3), 0) << "order 1 is item 0 whatever the code";
    // A code that its order does not know gives -1, which is no row; a caller must check for it
    // before indexing the table.
    EXPECT_EQ(highPassRowForAlignment(2, 4), -1);
    EXPECT_EQ(highPassRowForAlignment(3, 3), -1);
    EXPECT_EQ(highPassOrderFromParts({7, 0, 0, 0}), 1);
    // A gap in the ladder, here C2 without L1, gives 0 as in recognizeHighPassOrder. This function
    // gets the parts alone, so resistances, Le and Z play no role in its result.
    EXPECT_EQ(highPassOrderFromParts({7, 0, 3, 0}), 0);
    EXPECT_EQ(highPassOrderFromParts({7, 1, 3, 2}), 4);
}

}  // namespace
