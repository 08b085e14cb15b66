// The comparison imports on files the box windows write (the box tests keep
// those files as goldens) and on small files that show one rule each.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/compare_import.h"
#include "core/shared_records.h"
#include "test_files.h"
#include "test_folder.h"

namespace {

using namespace analysis;

// Feeds files to importConfigFile and importTextFile and checks the ImportResult: whether a slot
// was stored, the messages in both languages, and the slot's curve and values. The input comes
// from the boxes folder or is put together by configFile or textFile in the fixture's folder,
// sometimes patched as a string before the import. The slot handed in stands for what was there
// before, and the number beside it appears in messages as #n. BoxTypeCode and mountingBoxType are
// also called directly, without a file.
std::string boxFile(const std::string& name) {
    return (std::filesystem::path(KORVALDE_TEST_DATA) / "boxes" / name).string();
}

// Keeps the order and number of the messages, so comparing with a one-element vector also proves
// that no second message came. The German texts are checked through messages[0] instead.
std::vector<std::string> englishMessages(const ImportResult& r) {
    std::vector<std::string> texts;
    for (const ImportMessage& m : r.messages) texts.push_back(m.english);
    return texts;
}

/// A slot holding an earlier simulation: level 1 dB everywhere, a closed box.
SlotImage earlierSlot() {
    // The description and the 4 drivers differ from what the successful imports expect, so a value
    // left over from this slot shows up as a failure.
    SlotImage s;
    s.curve.fill(1.0L);
    s.values.BoxType = BoxClosed;
    s.values.Description = "earlier";
    s.values.DriverCount = 4;
    return s;
}

class CompareImport : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset here against what earlier tests left behind, and again in TearDown for the tests
        // that follow in the same process.
        resetSharedRecords();
        dir_ = testsupport::testFolder();
    }
    void TearDown() override { resetSharedRecords(); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    /// A configuration file with [TSP], [simulation] of `points` keys (the
    /// one at `bad` not a number) and the box section `body`.
    std::string configFile(const std::string& savedfrom, const std::string& body, int points = 1000, int bad = 0,
                           const std::string& spl = "90") {
        // `savedfrom` names the box section, the [simulation] key and the file. Two calls with the
        // same section in one test therefore write the same file, and the first must be imported
        // before the second call. `body` has to end in a line break, or [simulation] would be
        // glued to its last key.
        std::string text = "[TSP]\r\nmanufactor=Acme\r\nname=W8\r\nRMS-power=100\r\nSPL=" + spl +
                           "\r\n[" + savedfrom + "]\r\nkey=1\r\n" + body + "[simulation]\r\nsavedfrom=" + savedfrom +
                           "\r\n";
        // The minus binds before the %, and C++ truncates towards zero, so the levels run from 0
        // down to -6: point 400 gets -1 and point 401 gets -2. Counting starts at 1, which is why
        // `bad` = 0 spoils no point.
        for (int i = 1; i <= points; ++i)
            text += "f" + std::to_string(i) + "=" + (i == bad ? std::string("x") : std::to_string(-i % 7)) + "\r\n";
        const std::string file = path(savedfrom + ".kvlcfg");
        testfiles::writeAll(file, text);
        return file;
    }

    /// A closed-box text file: `head` rows after the driver block, then `rows` data rows.
    std::string textFile(const std::vector<std::string>& head, int rows, const std::string& name = "sim.txt") {
        std::string text = "Korvalde simulations file, Version 3.5.3.0\r\nAcme\tW8\r\nRMS-power (W)\t100\r\n";
        for (const std::string& l : head) text += l + "\r\n";
        text += "f (Hz)\tlevel (dB)\r\n";
        // Levels use a decimal comma and repeat every ten rows: row 17 reads 7,5, row 399 reads
        // 9,5 and row 400 reads 0,5. The expected curve points below follow from this.
        for (int f = 1; f <= rows; ++f) text += std::to_string(f) + "\t" + std::to_string(f % 10) + ",5\r\n";
        const std::string file = path(name);
        testfiles::writeAll(file, text);
        return file;
    }
    // The order counts: LargeCountsAreBoundedBeforeTheyAreNarrowed replaces the driver count by
    // its index, 5. The mounting line must also stay close behind the "SPL (dB)" row, where the
    // importer looks for it.
    const std::vector<std::string> closedHead{"SPL (dB)\t88,50", "", "Einbau in geschlossenes Gehäuse", "",
                                              "volumen (l)\t80,000", "chassis\t2", "Qtc\t0,600", "Rserie\t2,000",
                                              "reson. freq. fc (Hz)\t45,0", ""};
    std::filesystem::path dir_;
};

TEST_F(CompareImport, BoxTypeCodesOfTheSectionNames) {
    // `pushpull` matters for the two band-pass names and is ignored for "closed", which gives 1
    // even with "x". Names are case-sensitive. The code 0 stands for "open" but also for what is
    // not recognised, such as "horn" or a vbandpass with "2", so a caller cannot tell these apart
    // by the code.
    const struct { const char* section; const char* pushpull; int code; } cases[] = {
        {"open", "1", 0},      {"closed", "x", 1},    {"reflex", "0", 2},   {"cbandpass", "0", 3},
        {"cbandpass", "1", 5}, {"vbandpass", "0", 4}, {"vbandpass", "1", 6}, {"vbandpass", "2", 0},
        {"Closed", "0", 0},    {"horn", "0", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(analysis::BoxTypeCode(c.section, c.pushpull), c.code) << c.section << c.pushpull;
}

TEST_F(CompareImport, TheClosedBoxsConfigurationFile) {
    const ImportResult r = importConfigFile(boxFile("closed_config.kvlcfg"), 1, earlierSlot());
    ASSERT_TRUE(r.stored);
    EXPECT_TRUE(r.messages.empty());
    const resultvalues& v = r.slot.values;
    EXPECT_EQ(r.slot.curve[0], 1.0L);
    // What a BoxValue field means depends on the box type. Here BoxValue5 is the resonance
    // frequency of 45 Hz, while the push-pull band-pass text file further down keeps a tunnel area
    // in it.
    EXPECT_EQ(v.BoxType, BoxClosed);
    EXPECT_EQ(v.Description, "Acme W8");
    EXPECT_EQ(v.DriverCount, 2);
    EXPECT_EQ(v.Ql, 0);   // the closed box writes no Ql
    EXPECT_NEAR(double(v.BoxValue1), 80, 1e-9);
    EXPECT_NEAR(double(v.BoxValue2), 2, 1e-9);
    EXPECT_NEAR(double(v.BoxValue5), 45, 1e-9);
    EXPECT_NEAR(double(v.BoxValue6), 0.6, 1e-9);
    EXPECT_NEAR(double(v.SPL), 88.5, 1e-9);
    EXPECT_NEAR(double(v.RMSpower), 100, 1e-9);
}

TEST_F(CompareImport, APushPullBandPassConfigurationWithATunnel) {
    const ImportResult r = importConfigFile(boxFile("cbandpass_config.kvlcfg"), 1, {});
    ASSERT_TRUE(r.stored);
    const resultvalues& v = r.slot.values;
    EXPECT_EQ(v.BoxType, BoxClosedBandPassPushPull);
    // Push-pull takes 3.01 dB off the sensitivity in the file: 88.5 becomes 85.49 here, and 90
    // becomes 86.99 in the second half. The text import applies the same step.
    EXPECT_NEAR(double(v.SPL), 88.5 - 3.01, 1e-9);
    EXPECT_NEAR(double(v.BoxValue3), 10 * 5 * 1, 1e-9);   // the rectangular tunnel x y n
    EXPECT_NEAR(double(v.BoxValue1), 9.5, 1e-9);
    EXPECT_NEAR(double(v.BoxValue2), 11.5, 1e-9);
    EXPECT_NEAR(double(v.BoxValue4), 17.3, 1e-9);
    EXPECT_EQ(v.Ql, 25);
    EXPECT_EQ(v.DriverCount, 1);

    // tubeA1 is already an area, so 50 goes straight to BoxValue3. The missing srnr leaves the
    // count at 0, unlike the reflex section, where it gives 1; code that multiplies by DriverCount
    // has to allow for that 0.
    const std::string file = configFile("vbandpass", "pushpull=1\r\nvolume1=10\r\ntubeA1=50\r\n", 1000, 0, "90");
    const ImportResult push = importConfigFile(file, 1, {});
    ASSERT_TRUE(push.stored);
    EXPECT_EQ(push.slot.values.BoxType, BoxVentedBandPassPushPull);
    EXPECT_NEAR(double(push.slot.values.SPL), 86.99, 1e-9);
    EXPECT_EQ(push.slot.values.DriverCount, 0) << "a band-pass without srnr";
    EXPECT_NEAR(double(push.slot.values.BoxValue3), 50, 1e-9);
}

TEST_F(CompareImport, DriverCountsAndLossFactorsOfTheSections) {
    // A missing or unreadable count gives 1 for these sections. Otherwise the number is rounded
    // and then bounded: 2,5 drivers become 2 and a Ql of 7,5 becomes 8, while 1000 drivers end at
    // 255 and a Ql of 5000 at 1000.
    const struct { const char* section; const char* body; int count; int ql; } cases[] = {
        {"reflex", "volume=50\r\n", 1, 0},
        {"closed", "spnr=x\r\n", 1, 0},
        {"open", "distance_m=0,5\r\n", 1, 0},
        {"reflex", "srnr=2,5\r\nQl=7,5\r\n", 2, 8},   // halves to even
        {"reflex", "srnr=1000\r\nQl=5000\r\n", 255, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const ImportResult r = importConfigFile(configFile(c.section, c.body), 1, {});
        ASSERT_TRUE(r.stored);
        EXPECT_EQ(r.slot.values.DriverCount, c.count);
        EXPECT_EQ(r.slot.values.Ql, c.ql);
    }
    const ImportResult open = importConfigFile(configFile("open", "distance_m=0,5\r\nRseries=1\r\n"), 1, {});
    EXPECT_NEAR(double(open.slot.values.BoxValue4), 0.5, 1e-12);
    EXPECT_NEAR(double(open.slot.values.BoxValue2), 1, 1e-12);
    // Round tubes are turned into their total area, diameter squared times count times pi/4: 10 *
    // 10 * 2 * pi/4, about 157.08.
    const ImportResult reflex =
        importConfigFile(configFile("reflex", "tubedia=10\r\ntubnr=2\r\ntubelength=20\r\n"), 1, {});
    EXPECT_NEAR(double(reflex.slot.values.BoxValue3), 100 * 2 * std::numbers::pi / 4, 1e-9);
}

TEST_F(CompareImport, AFourHundredPointConfigurationRepeatsItsLastPoint) {
    // A short file is still stored, so a message does not mean failure; callers must look at
    // `stored`. The 3 is the slot number and ends up in the text as #3.
    const ImportResult r = importConfigFile(configFile("closed", "", 400), 3, {});
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(englishMessages(r), std::vector<std::string>{"read 400 values (instead of 1000) from file to #3"});
    EXPECT_EQ(r.messages[0].german, "400 Werte (anstatt 1000) aus Datei in #3 eingelesen");
    // The file ends at f400, so these points can get their level from nowhere but the last one
    // read.
    for (int i : {401, 700, 1000}) EXPECT_EQ(r.slot.curve[std::size_t(i)], r.slot.curve[400]);
}

TEST_F(CompareImport, AFailedConfigurationImportLeavesTheSlotAsItWas) {
    const SlotImage before = earlierSlot();
    // Point 500 is "x". Although 499 good points come before it, more than the 400 of a short
    // file, the import fails instead of treating the bad point as the file's end.
    const ImportResult bad = importConfigFile(configFile("closed", "", 1000, 500), 2, before);
    EXPECT_FALSE(bad.stored);
    EXPECT_EQ(englishMessages(bad), std::vector<std::string>{"not enough values found"});
    EXPECT_EQ(bad.messages[0].german, "nicht genügend Werte gefunden");

    testfiles::writeAll(path("empty.kvlcfg"), "[TSP]\r\nname=W8\r\n");
    const ImportResult none = importConfigFile(path("empty.kvlcfg"), 2, before);
    EXPECT_FALSE(none.stored);
    EXPECT_EQ(englishMessages(none), std::vector<std::string>{"no simlation found"});
    EXPECT_EQ(none.messages[0].german, "Keine Simulation gefunden");

    // This refusal comes without a message, so a caller may not index messages[0] just because
    // `stored` is false.
    testfiles::writeAll(path("other.dat"), "x");
    const ImportResult other = importConfigFile(path("other.dat"), 2, before);
    EXPECT_FALSE(other.stored);
    EXPECT_TRUE(other.messages.empty());
}

TEST_F(CompareImport, TextFilesOfTheBoxWindowsInBothLanguages) {
    struct Case {
        const char* file;
        int type;
        int count;
        int ql;
        double v1, v2, v3, v4, v5, v6, spl;
    };
    // The German and English closed-box files must give identical values. A closed box gets Ql 1
    // from a text file but 0 from a configuration file. Tube areas are again derived from
    // diameters: 64 * 2 * pi/4 is two tubes of diameter 8.
    const Case cases[] = {
        {"closed_text_de.txt", BoxClosed, 2, 1, 80, 2, 0, 0, 45, 0.6, 88.5},
        {"closed_text_en.txt", BoxClosed, 2, 1, 80, 2, 0, 0, 45, 0.6, 88.5},
        {"reflex_text_en.txt", BoxReflex, 2, 8, 70, 1.5, 64 * 2 * std::numbers::pi / 4, 25, 0, 0, 88.5},
        {"cbandpass_text_de.txt", BoxClosedBandPass, 1, 12, 19, 23, 100 * std::numbers::pi / 4, 10.9, 0, 0, 88.5},
        {"ventpass_pushpull_en.txt", BoxVentedBandPassPushPull, 2, 7, 150, 100, 14.14 * 14.14 * std::numbers::pi / 4, 12,
         12.36 * 12.36 * std::numbers::pi / 4, 5, 88.5 - 3.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ImportResult r = importTextFile(boxFile(c.file), 1, earlierSlot());
        // The check for an empty list is needed because an import can fail without a message, and
        // reading element 0 would then be undefined behaviour.
        ASSERT_TRUE(r.stored) << (r.messages.empty() ? "" : r.messages[0].english);
        EXPECT_TRUE(r.messages.empty());
        const resultvalues& v = r.slot.values;
        EXPECT_EQ(v.BoxType, c.type);
        // rfind with start 0 can match at the beginning and nowhere else, so this is a prefix
        // test; the rest of the driver name may differ between the files.
        EXPECT_EQ(v.Description.rfind("Acme W", 0), 0u) << "manufacturer and driver name";
        EXPECT_EQ(v.DriverCount, c.count);
        EXPECT_EQ(v.Ql, c.ql);
        EXPECT_NEAR(double(v.BoxValue1), c.v1, 1e-9);
        EXPECT_NEAR(double(v.BoxValue2), c.v2, 1e-9);
        EXPECT_NEAR(double(v.BoxValue3), c.v3, 1e-9);
        EXPECT_NEAR(double(v.BoxValue4), c.v4, 1e-9);
        EXPECT_NEAR(double(v.BoxValue5), c.v5, 1e-9);
        EXPECT_NEAR(double(v.BoxValue6), c.v6, 1e-9);
        EXPECT_NEAR(double(v.SPL), c.spl, 1e-9);
        EXPECT_NEAR(double(v.RMSpower), 100, 1e-9);
    }
}

TEST_F(CompareImport, SixHundredRowsCountAsAFourHundredPointFile) {
    const ImportResult r = importTextFile(textFile(closedHead, 600), 2, {});
    ASSERT_TRUE(r.stored);
    // Unlike a short configuration file, the text import reports the count without "(instead of
    // 1000)".
    EXPECT_EQ(englishMessages(r), std::vector<std::string>{"read 400 values from file to #2"});
    EXPECT_EQ(r.messages[0].german, "400 Werte aus Datei in #2 eingelesen");
    EXPECT_EQ(r.slot.curve[400], 0.5L);
    EXPECT_EQ(r.slot.curve[600], 0.5L) << "rows beyond the 400th are replaced";
    EXPECT_EQ(r.slot.curve[1000], 0.5L);
    EXPECT_EQ(r.slot.curve[399], 9.5L);
}

TEST_F(CompareImport, ALevelGapRepeatsTheLevelBeforeIt) {
    std::string text = testfiles::readAll(textFile(closedHead, 1000));
    // The leading line break ties the match to a whole row; without it "17\t7,5" would also be
    // found inside rows such as 117. The pattern is 10 characters long, the length replaced below.
    // The new row keeps frequency and tab, so curve[17] takes the 6.5 of row 16.
    const auto at = text.find("\r\n17\t7,5\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, "\r\n17\t\r\n");
    testfiles::writeAll(path("gap.txt"), text);
    const ImportResult r = importTextFile(path("gap.txt"), 1, {});
    ASSERT_TRUE(r.stored);
    EXPECT_TRUE(r.messages.empty()) << "the gap still matches its frequency";
    EXPECT_EQ(r.slot.curve[17], r.slot.curve[16]);
}

TEST_F(CompareImport, MissingRowsGiveTheBounds) {
    // No "SPL (dB)" row and a closed box without Ql: 75 dB, Ql 1; no fc row: 0.
    const std::vector<std::string> head{"Einbau in geschlossenes Gehäuse", "volumen (l)\t5000"};
    std::string text = testfiles::readAll(textFile(head, 1000));
    // The row with its tab and line break has 19 characters. If textFile wrote it differently,
    // find would return npos and erase would throw, so the test could not pass by accident.
    const auto rms = text.find("RMS-power (W)\t100\r\n");
    text.erase(rms, 19);
    testfiles::writeAll(path("bare.txt"), text);
    const ImportResult r = importTextFile(path("bare.txt"), 1, {});
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(r.slot.values.SPL, 75);
    EXPECT_EQ(r.slot.values.RMSpower, 1);
    EXPECT_EQ(r.slot.values.Ql, 1);
    EXPECT_EQ(r.slot.values.BoxValue5, 0);
    EXPECT_EQ(r.slot.values.BoxValue1, 2000);
    EXPECT_EQ(r.slot.values.DriverCount, 1);
}

TEST_F(CompareImport, OpenBaffleRowsOfItsOwnFileAndTheirBounds) {
    // A length that is too large is cut to 5, but the row with 0,05 ends at 1, the same result as
    // having no length row.
    const struct { const char* row; double length; } cases[] = {
        {"Abstand Schallwand (m)\t0,5", 0.5},
        {"distance baffle (m)\t7", 5},
        {"distance (m)\t0,05", 1},
        {"Reihenwiderstand (Ohm)\t3", 1},   // no length row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ImportResult r =
            importTextFile(textFile({"SPL (dB)\t90", "Einbau in offenes Gehäuse", c.row}, 1000), 1, {});
        ASSERT_TRUE(r.stored);
        EXPECT_EQ(r.slot.values.BoxType, BoxOpenBaffle);
        EXPECT_NEAR(double(r.slot.values.BoxValue4), c.length, 1e-12);
    }
}

TEST_F(CompareImport, AFailedTextImportLeavesTheSlotAsItWas) {
    const SlotImage before = earlierSlot();
    // The mounting line seven lines after the "SPL (dB)" row is out of reach.
    const std::vector<std::string> far{"SPL (dB)\t88", "", "", "", "", "", "", "in contained box"};
    const ImportResult r = importTextFile(textFile(far, 1000), 4, before);
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(englishMessages(r), std::vector<std::string>{"read no all data from file, error:0-0"});
    EXPECT_EQ(r.messages[0].german, "Konnte nicht alle Werte aus Datei einlesen, Fehler:0-0");

    // One row short of the 400 needed; the message then carries the number of rows found.
    const ImportResult few = importTextFile(textFile(closedHead, 399), 4, before);
    EXPECT_FALSE(few.stored);
    EXPECT_EQ(englishMessages(few), std::vector<std::string>{"read no all data from file, error:399-399"});

    testfiles::writeAll(path("plain.txt"), "some text\r\nf (Hz)\tlevel\r\n1\t2\r\n");
    const ImportResult header = importTextFile(path("plain.txt"), 4, before);
    EXPECT_FALSE(header.stored);
    EXPECT_EQ(englishMessages(header), std::vector<std::string>{"Could not read values from file"});
    EXPECT_EQ(header.messages[0].german, "Konnte Werte aus Datei nicht lesen");
}

TEST_F(CompareImport, LongFilesStayWithinTheCurveAndTheLinesRead) {
    // 1100 data rows: only lines up to 1040 are read, and the curve ends at 1001.
    const ImportResult r = importTextFile(textFile(closedHead, 1100), 1, {});
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(r.slot.curve[1001], 1.5L);
    EXPECT_TRUE(r.messages.empty());

    // A "SPL (dB)" row as the last line read: the mounting search looks no further.
    std::vector<std::string> lines(1039, "x");
    lines.push_back("SPL (dB)\t90");
    // The second argument counts the lines up to and including the "SPL (dB)" row. With 1040 of
    // 1040 nothing follows, and -1 means no box type; with 1039 the last line is still examined.
    EXPECT_EQ(mountingBoxType(lines, 1040), -1);
    lines.back() = "in contained box";
    EXPECT_EQ(mountingBoxType(lines, 1039), BoxClosed);
}

TEST_F(CompareImport, MountingLinesLaterHitsWin) {
    const struct { const char* line; int code; } cases[] = {
        {"in vented band pass box 6th order with push-pull", BoxVentedBandPassPushPull},
        {"in sealed band pass box with push-pull", BoxClosedBandPassPushPull},
        {"Einbau in Bandpass-Gehäuse mit Push-Pull (Isobarik)", BoxClosedBandPassPushPull},
        {"Einbau in ventilierten Bandpass 6. Ordnung", BoxVentedBandPass},
        {"Einbau in Bassreflex-Gehäuse", BoxReflex},
        {"in open box", BoxOpenBaffle},
        {"nothing", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(mountingBoxType({"SPL (dB)\t90", c.line}, 1), c.code) << c.line;
    // Across lines as well: the later line's type counts.
    EXPECT_EQ(mountingBoxType({"SPL (dB)\t90", "in vented reflex box", "in contained box"}, 1), BoxClosed);
}

TEST_F(CompareImport, LargeCountsAreBoundedBeforeTheyAreNarrowed) {
    std::vector<std::string> head = closedHead;
    // Squeezed into eight bits first, 300 would wrap to 44, and the Ql of 5000000000 below does
    // not fit a 32-bit int. The bound has to be applied while the number is still wide.
    head[5] = "chassis\t300";
    const ImportResult closedBox = importTextFile(textFile(head, 1000), 1, {});
    ASSERT_TRUE(closedBox.stored);
    EXPECT_EQ(closedBox.slot.values.DriverCount, 255);

    const std::vector<std::string> reflex{"SPL (dB)\t90", "in vented reflex box", "Ql\t5000000000"};
    const ImportResult r = importTextFile(textFile(reflex, 1000), 1, {});
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(r.slot.values.Ql, 1000);
}

}  // namespace
