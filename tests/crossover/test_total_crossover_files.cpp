// The total crossover's files: the text export in both variants and
// languages (goldens), the [TotXover] section and the save button's
// dispatch, and the import of the section windows' text files with its
// kind detection, key table and refusals.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <map>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "core/text_file.h"
#include "crossover/total_crossover_window.h"
#include "crossover/total_crossover_files.h"
#include "golden.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "crossover" / name;
}

/// Publishes branch b as a gentle slope on first..last with parts and every option.
void publish(int b, int first, int last) {
    // Writes to the global exchange that the window reads. The tests that need sections at opening
    // therefore call this between create and show.
    TCrossoverExchange& x = CrossoverExchange;
    for (int i = first; i <= last; ++i) {
        // Each branch gets its own curve, so swapped branches would show in the goldens. At i =
        // 1000 the levels are -1, -1.5 and -2 dB, and the factor b - 1 makes the phases -0.2, 0
        // and +0.2 rad.
        x.CrossoverLevel[std::size_t(b)][std::size_t(i)] = -0.5 * b - 0.001 * i;
        x.CrossoverPhase[std::size_t(b)][std::size_t(i)] = 0.0002 * i * (b - 1);
    }
    // The bounds travel in element 0 of the two rows, so the grid points themselves start at index
    // 1.
    x.CrossoverLevel[std::size_t(b)][0] = first;
    x.CrossoverPhase[std::size_t(b)][0] = last;
}

void everyOption(int b) {
    TCrossoverExchange& x = CrossoverExchange;
    const std::size_t k = std::size_t(b);
    // The band pass needs its own order code, 42 for a 4th order, where the other two sections use
    // a plain 4. Element 5 is the load of 8 Ohm.
    x.CrossoverParts[k] = {b == 1 ? 42.0 : 4.0, 0.3605, 14.1, 1.8, 2.81, 8, 0, 0, 0.25};
    x.CrossoverOptions.UseEQ[k] = True32;
    x.CrossoverOptions.UsePad[k] = True32;
    x.CrossoverOptions.UseImpCor[k] = True32;
    x.CrossoverEqParts[k] = {2, 4.7, 0.82, 0.35, 22};
    x.CrossoverPadParts[k] = {2.2, 15};
    // A variant far beyond a 32-bit integer is written without failing.
    x.CrossoverImpCorrParts[k] = {b == 2 ? 1e12 : 3, 8.2, 0.5, 0, 10, 6.8, 4.7};
    // The text arrays keep the three sections at elements 5 to 7, not at 0 to 2 like the parts.
    x.CrossoverImpedanceText[k + 5] = "ZMA W8.zma";
    x.CrossoverResponseText[k + 5] = "Box-Simulation 2";
}

// Drives the real window through its buttons. File names and answers are queued in the harness
// before the click that uses them, and the resulting messages are read afterwards.
class TotalFiles : public wintest::WindowHarness {
protected:
    Tweiche& open() {
        create(weiche);
        return show();
    }
    Tweiche& show() {
        weiche->show();
        // Painting is deferred in the harness, so pending paints are run here before a test goes
        // on with the window.
        services_.runPendingPaints();
        return *weiche;
    }
    /// The save button with the file and the filter chosen in the dialog.
    void save(const std::string& name, int filter) {
        // The queue must be filled before the click, because the click opens the dialog and takes
        // the answer. Filter 1 saves the configuration section, 2 the text variant and 3 the
        // export variant; a name without an extension gets the one that belongs to the filter.
        services_.queueFile(path(name), filter);
        weiche->SpeedButton7->userClick();
    }
    void openFile(const std::string& file) {
        services_.queueFile(file, 1);
        weiche->SpeedButton6->userClick();
    }
};

// ---- the export -----------------------------------------------------------------------

TEST_F(TotalFiles, ThreeSectionsWithEveryOptionInTheTextVariant) {
    settings("[Filterexport]\r\nsvpd=0\r\n");
    create(weiche);
    for (int b = 0; b < 3; ++b) {
        publish(b, 100, 2500);
        everyOption(b);
    }
    Tweiche& w = show();
    // The inputs change after the window is shown and before the save, so the golden covers a
    // total made with settings other than the defaults.
    w.CheckBox5->userClick();
    w.ScrollBar1->userScroll(-7);
    w.ScrollBar6->userScroll(250);
    w.CheckBox10->userClick();
    w.CheckBox8->userClick();
    save("three", 2);
    testfiles::expectGolden(path("three.txt"), dataFile("total_three_de.txt"));
}

TEST_F(TotalFiles, TheExportVariantOpensQuotesItNeverCloses) {
    settings("[Info]\r\nSprache=english\r\n[Options]\r\nCSV_OCR=1\r\nCSV_char=\"\r\nCSV_char2=\r\nCSV_separation=59\r\n"
             "CSV_fileext=csv\r\n[Filterexport]\r\nsvpd=0\r\nphase=0\r\nnrseparation=1\r\n");
    create(weiche);
    for (int b = 0; b < 3; ++b) {
        publish(b, 100, 2500);
        everyOption(b);
    }
    Tweiche& w = show();
    w.CheckBox4->userClick();
    // Filter 3 takes its extension from CSV_fileext, so the name becomes ocr.csv.
    save("ocr", 3);
    testfiles::expectGolden(path("ocr.csv"), dataFile("total_ocr_en.csv"));
    // The export loads the configured values into the global CsvSettings, where they remain after
    // the save.
    EXPECT_EQ(CsvSettings.CSV_separation, 59);
    EXPECT_EQ(CsvSettings.nrseparation, 1);
}

TEST_F(TotalFiles, NoSectionTickedKeepsTheLastTotalAndOnlyTheMembershipLines) {
    settings("[Info]\r\nSprache=english\r\n[Filterexport]\r\nsvpd=0\r\n");
    create(weiche);
    publish(0, 1000, 1300);
    Tweiche& w = show();
    // The published section is ticked when the window opens, so this click removes the last one. A
    // sum without sections leaves the old total and range alone, and the export therefore still
    // has rows to write.
    w.CheckBox1->userClick();
    save("none", 2);
    testfiles::expectGolden(path("none.txt"), dataFile("total_none_en.txt"));
}

TEST_F(TotalFiles, ATotalAboveTheUpperExportFrequencyHasNoRows) {
    settings("[Options]\r\nCSV_fileext=txt\r\n[Filterexport]\r\nsfo=0\r\n");
    create(weiche);
    // The total exists and has a range, but it starts at 12 kHz, above the highest frequency
    // exported with these settings. The file is written all the same, without rows.
    publish(2, FrequencyToIndex(12000), 3690);
    show();
    save("above", 3);
    testfiles::expectGolden(path("above.txt"), dataFile("total_above_de.txt"));
}

TEST_F(TotalFiles, WithoutATotalNothingIsWrittenButTheCsvSettingsAreRead) {
    settings("[Options]\r\nCSV_separation=44\r\n");
    open();
    save("nothing", 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten zum exportieren"});
    EXPECT_FALSE(std::filesystem::exists(path("nothing.txt")));
    // The settings are loaded before the check for a total, so they are updated even though the
    // export stops with a message.
    EXPECT_EQ(CsvSettings.CSV_separation, 44);
}

// ---- the configuration section and the save dispatch ------------------------------------

TEST_F(TotalFiles, TheSectionRoundTripsAndAMissingDistanceKeyFollowsThePositions) {
    Tweiche& w = open();
    w.CheckBox6->userClick();
    w.CheckBox9->userClick();
    w.ScrollBar2->userScroll(9);
    w.ScrollBar5->userScroll(-120);
    w.CheckBox10->userClick();
    // The file exists already but holds another module's section only. Saving must merge
    // [TotXover] into it and leave the rest as it was.
    testfiles::writeAll(path("mixed.kvlcfg"), "[closed]\r\nkey=1\r\nVb=40\r\n");
    save("MIXED.KVLCFG", 1);   // the extension in capitals is kept: no question, nothing appended
    ASSERT_TRUE(std::filesystem::exists(path("MIXED.KVLCFG")));
    EXPECT_FALSE(std::filesystem::exists(path("MIXED.KVLCFG.kvlcfg")));
    save("mixed", 1);
    EXPECT_TRUE(messages().empty()) << "no [TotXover] yet: no question";
    const IniFile saved(path("mixed.kvlcfg"));
    EXPECT_EQ(saved.readString("closed", "Vb", ""), "40") << "other modules' sections stay";
    EXPECT_EQ(saved.readString("Info", "version", ""), "Korvalde Version 3.5.3.0");
    EXPECT_EQ(saved.readString("TotXover", "HPpol", ""), "1");
    // The phase box is on by default, so the single click above turned it off.
    EXPECT_EQ(saved.readString("TotXover", "ShowPhase", ""), "0");
    EXPECT_EQ(saved.readString("TotXover", "BPmm", ""), "-120");
    EXPECT_FALSE(saved.sectionExists("TSP")) << "no driver section";

    // The answer is No and the bar is moved to 0 first. If the save went ahead regardless, BPdB
    // would read 0 below and not 9.
    services_.queueAnswer(MsgResult::No);
    w.ScrollBar2->userScroll(0);
    save("mixed", 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + path("mixed.kvlcfg") + " ersetzen?"});
    EXPECT_EQ(IniFile(path("mixed.kvlcfg")).readString("TotXover", "BPdB", ""), "9");

    // A section of a file written before `distanceincl` existed.
    for (const char* positions : {"BPmm=-120\r\n", ""}) {
        SCOPED_TRACE(positions);
        // Sets the box to the opposite of what is expected, so the import has to change it. The
        // round with BPmm=-120 starts unticked and must end ticked; the round without a position
        // key goes the other way.
        w.CheckBox10->setChecked(!*positions);
        testfiles::writeAll(path("old.kvlcfg"), std::string("[TotXover]\r\nkey=1\r\nBPdB=9\r\nHPpol=1\r\n") + positions);
        openFile(path("old.kvlcfg"));
        EXPECT_EQ(w.CheckBox10->checked(), *positions != 0);
        // The bar was moved to 0 above, so 9 can come only from the file.
        EXPECT_EQ(w.ScrollBar2->position(), 9);
        EXPECT_TRUE(w.CheckBox6->checked());
        EXPECT_TRUE(w.CheckBox9->checked()) << "ShowPhase defaults to on";
    }
}

TEST_F(TotalFiles, ExportingOverAnExistingFileAsksOnce) {
    create(weiche);
    publish(0, 100, 2000);
    show();
    save("total", 2);
    EXPECT_TRUE(messages().empty());
    const std::string file = path("total.txt");
    // Replaces the export with a marker text, which tells a refused save from one that went
    // through.
    testfiles::writeAll(file, "old");
    services_.queueAnswer(MsgResult::No);
    save("total", 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Datei " + file + " ersetzen?"});
    EXPECT_EQ(testfiles::readAll(file), "old");
    services_.queueAnswer(MsgResult::Yes);
    save("total", 2);
    // Reading the messages also takes them off the list; here the question is simply discarded.
    messages();
    EXPECT_NE(testfiles::readAll(file), "old");
}

// ---- the import ----------------------------------------------------------------------------

TEST(TotalImport, TheKindComesFromTheFirstTwoLines) {
    // Kinds 1 to 3 are low pass, band pass and high pass, one more than the branch index, and 4 is
    // the total. A tab counts like a blank. The export variant's first line turns a low pass into
    // -9, a line naming both low pass (1) and band pass (2) gives 3, and a file of one line gives
    // 0.
    const struct {
        std::vector<std::string> lines;
        int kind;
    } cases[] = {
        {{"Korvalde simulations file, Version 3.5.3.0", "passiver Tiefpassfilter / passive low pass filter"}, 1},
        {{"Korvalde simulations file, Version 3.5.3.0", "Passiver Hochpassfilter / passive high pass filter"}, 3},
        {{"Korvalde simulations file,\tVersion", "passiver Bandpassfilter\t/\tpassive band pass filter"}, 2},
        {{"Korvalde simulations file, Version 3.5.3.0", "Gesamtweiche / total passive crossover"}, 4},
        {{"Korvalde simulations export file, Version 3.5.3.0", "passiver Tiefpassfilter / passive low pass filter"}, -9},
        {{"Korvalde simulations file, Version 3.5.3.0", "x / passive low pass filter passive band pass filter"}, 3},
        {{"Korvalde simulations file, Version 3.5.3.0"}, 0},
    };
    // The failure text uses the last line, so each row of the table needs at least one.
    for (const auto& c : cases) EXPECT_EQ(crossover::branchFileKind(c.lines), c.kind) << c.lines.back();
}

TEST_F(TotalFiles, SectionFilesOfEachWindowFillTheirBranchByTheKeyTable) {
    struct Case {
        const char* file;
        int branch;
        // The pairs name an element of the branch's parts and its expected value. The low pass
        // files list none and are checked only for an order above 0.
        std::vector<std::pair<int, double>> parts;   // element, value
    };
    const Case cases[] = {
        {"lowpass_text_de.txt", 0, {}},
        {"lowpass_text_en.txt", 0, {}},
        {"highpass_text_de.txt", 2, {{0, 2}, {1, 7.03}, {2, 0.9}, {5, 8}}},
        {"bandpass_text_de.txt", 1, {{0, 42}, {1, 0.36}, {2, 14.1}, {3, 1.8}, {4, 2.81}, {5, 8}}},
    };
    Tweiche& w = open();
    CheckBox* include[3] = {w.CheckBox1, w.CheckBox2, w.CheckBox3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A first index of 0 marks the branch as empty. Without this the second low pass file
        // would meet the data of the first and raise the overwrite question.
        CrossoverExchange.CrossoverLevel[std::size_t(c.branch)][0] = 0;
        openFile(dataFile(c.file).string());
        EXPECT_TRUE(messages().empty());
        const auto& x = CrossoverExchange;
        // An imported section spans grid indices 10 to 3690, which correspond to 2 Hz and 100 kHz.
        EXPECT_EQ(x.CrossoverLevel[std::size_t(c.branch)][0], 10);
        EXPECT_EQ(x.CrossoverPhase[std::size_t(c.branch)][0], 3690);
        // The frequency limits of imported sections start at element 4, while the text arrays
        // start at element 5. The two offsets must not be mixed up.
        EXPECT_EQ(x.CrossoverLowerFrequency[std::size_t(c.branch) + 4], 2);
        EXPECT_EQ(x.CrossoverUpperFrequency[std::size_t(c.branch) + 4], 100000);
        for (auto [e, v] : c.parts) EXPECT_NEAR(x.CrossoverParts[std::size_t(c.branch)][std::size_t(e)], v, 1e-9) << e;
        EXPECT_GT(x.CrossoverParts[std::size_t(c.branch)][0], 0);
        EXPECT_TRUE(include[c.branch]->checked());
        EXPECT_TRUE(include[c.branch]->enabled());
        // These files hold no equaliser keys, so the import has to leave the flag off.
        EXPECT_EQ(x.CrossoverOptions.UseEQ[std::size_t(c.branch)], False32);
    }
    // One entry per import: each of the four files triggers a single refresh, with the number 4.
    EXPECT_EQ(refreshed_, (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(TotalFiles, TheOptionKeysSetTheirFlagsAndAbsentOnesClearTheirTargets) {
    const std::vector<std::string> lines = [] {
        // The extra rows go in after the first three lines, so the two lines that decide the kind
        // and the order line keep their places.
        auto l = *readTextFileLines(dataFile("lowpass_text_de.txt").string());
        const std::vector<std::string> rows = {"EQ-Variante / EQ variant:\t2\tRL", "EQR1 (Ohm)\t4,7",
                                               "EQL1 (mH)\t0,82",  "PadR1 (Ohm)\tx",
                                               "LS SPL file:\tBox-Simulation 3"};
        l.insert(l.begin() + 3, rows.begin(), rows.end());
        return l;
    }();
    auto& x = CrossoverExchange;
    // Old values are planted in the targets. The import must clear those whose keys are absent
    // from the file, so a leftover 5 or old.zma would show below.
    x.CrossoverImpCorrParts[0] = {1, 5, 5, 5, 5, 5, 5};
    x.CrossoverOptions.UseImpCor[0] = True32;
    x.CrossoverImpedanceText[5] = "old.zma";
    x.CrossoverPadParts[0] = {3, 4};
    // The result comes back separately, but it is built on the values already in x, as the pad's
    // kept resistor shows.
    const auto read = crossover::readSectionImport(0, lines, x);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->complete());
    EXPECT_TRUE(read->useEq);
    EXPECT_EQ(read->eq[0], 2);
    EXPECT_EQ(read->eq[1], 4.7);
    EXPECT_EQ(read->eq[2], 0.82);
    EXPECT_EQ(read->eq[4], 0) << "absent: cleared";
    // EQL1 ends in the same characters as the section's own key L1. A search for L1 alone would
    // put 0.82 into the parts.
    EXPECT_NE(read->parts[1], 0.82) << "the section's own L1 keeps its value";
    EXPECT_TRUE(read->usePad) << "a flagged key with no number still sets its flag";
    // PadR1 is present with text instead of a number, so the old 3 remains. PadR2 is absent, so
    // its old 4 is cleared to 0.
    EXPECT_EQ(read->pad.R1, 3) << "its target stays";
    EXPECT_EQ(read->pad.R2, 0);
    EXPECT_FALSE(read->useImpCor);
    EXPECT_EQ(read->impCorr, (std::array<double, 8>{}));
    EXPECT_TRUE(read->useLsspl);
    EXPECT_EQ(read->responseText, "Box-Simulation 3");
    EXPECT_FALSE(read->useLsz);
    EXPECT_EQ(read->impedanceText, "");
}

TEST_F(TotalFiles, AFailedImportKeepsTheBranchAndRefusedFilesChangeNothing) {
    create(weiche);
    // The branch must hold data before the imports, since the overwrite question depends on it.
    publish(0, 100, 2000);
    Tweiche& w = show();
    const GridArrayX before = CrossoverExchange.CrossoverLevel[0];
    const auto full = *readTextFileLines(dataFile("lowpass_text_de.txt").string());
    auto shortened = full;
    // The full file has 3690 - 10 + 1 = 3681 rows. Without 2700 of them 981 remain, too few for
    // the import.
    shortened.erase(shortened.begin() + 20, shortened.begin() + 20 + 2700);   // 1000 rows or fewer
    auto noFindexmin = full;
    std::erase_if(noFindexmin, [](const std::string& l) { return l.starts_with("findexmin"); });
    // Makes sure that exactly one line was removed, or the case would test something else.
    ASSERT_EQ(noFindexmin.size(), full.size() - 1);
    auto orderZero = full;
    orderZero[2] = "Ordnung / order\t0";
    // Damaged files: refused at their first faulty line (line 18 is the first row).
    const auto frequencyOf = [](const std::string& row) { return row.substr(0, row.find('\t')); };
    auto nanRow = full;
    nanRow[99] = frequencyOf(nanRow[99]) + "\tnan\t0,0";
    auto hugeRow = full;
    // A 1 with 308 zeros still fits a double, whose largest value is about 1.8e308. It is
    // therefore read as a finite number and has to be refused by the range check.
    hugeRow[199] = frequencyOf(hugeRow[199]) + "\t1" + std::string(308, '0') + "\t0,0";   // 1e308 dB
    auto reversed = full;
    std::reverse(reversed.begin() + 17, reversed.end() - 1);
    auto cut = full;
    // 3000 lines still hold 2983 rows, so the row count is sufficient and the missing closing line
    // is what stops the import. The message names the last line present.
    cut.resize(3000);
    const auto refused = [](int line, const char* what) {
        return "Zeile " + std::to_string(line) + ": " + what +
               ". Die Datei wird nicht importiert; der bisherige Abschnitt bleibt.";
    };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // The question comes after the kind is recognised and before the content is read. Files
        // refused on their first two lines never reach it.
        bool overwriteQuestion;
        std::string message;
    };
    const Case cases[] = {
        {"too few rows", shortened, true, "Konnte nicht alle Werte aus Datei lesen"},
        {"no findexmin", noFindexmin, true, "Konnte nicht alle Werte aus Datei lesen"},
        {"order 0", orderZero, true, "Konnte nicht alle Werte aus Datei lesen"},
        {"a row holding nan", nanRow, true, refused(100, "Frequenz, Pegel oder Phase ist keine Zahl oder außerhalb des Bereichs")},
        {"a level of 309 digits", hugeRow, true, refused(200, "Frequenz, Pegel oder Phase ist keine Zahl oder außerhalb des Bereichs")},
        {"reversed rows", reversed, true, refused(19, "die Frequenz liegt nicht über der der Zeile davor")},
        {"cut short", cut, true, refused(3000, "die Datei endet ohne ihre Schlusszeile \"---\" (abgeschnitten?)")},
        {"export variant", {"Korvalde simulations export file, Version 3.5.3.0", "passive low pass filter"}, false,
         "Keine Daten zum Importieren gefunden"},
        {"the total's own file",
         {"Korvalde simulations file, Version 3.5.3.0", "Gesamtweiche / total passive crossover"}, false,
         "Korvalde-Datei mit Gesamtweichendaten kann nicht importiert werden"},
        {"empty file", {}, false, "Keine Korvalde-Datei zum Importieren gefunden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTextFile(path("section.txt"), c.lines);
        // An answer is queued only where a question is expected, so that none is left over for a
        // later case.
        if (c.overwriteQuestion) services_.queueAnswer(MsgResult::Yes);
        openFile(path("section.txt"));
        std::vector<std::string> expected;
        if (c.overwriteQuestion) expected.push_back("Überschreibe vorhandene Tiefpass-Definition?");
        expected.push_back(c.message);
        EXPECT_EQ(messages(), expected);
        // Compares the whole row including element 0, so a changed first index would be noticed
        // too.
        EXPECT_EQ(CrossoverExchange.CrossoverLevel[0], before);
        EXPECT_TRUE(w.CheckBox1->checked());
        EXPECT_TRUE(w.CheckBox1->enabled());
    }
    services_.queueAnswer(MsgResult::No);
    // This file is valid, so the answer No is the only reason for the branch to stay as it is.
    openFile(dataFile("lowpass_text_de.txt").string());
    EXPECT_EQ(CrossoverExchange.CrossoverLevel[0], before) << "a declined overwrite changes nothing";
}

TEST_F(TotalFiles, AFileOfMoreThan3999LinesIsReadToItsEnd) {
    Tweiche& w = open();
    auto lines = *readTextFileLines(dataFile("lowpass_text_de.txt").string());
    lines.insert(lines.begin() + 15, 400, "");
    ASSERT_GT(lines.size(), 3999u);
    writeTextFile(path("long.txt"), lines);
    openFile(path("long.txt"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(CrossoverExchange.CrossoverPhase[0][0], 3690) << "the last rows are not lost";
    EXPECT_EQ(CrossoverExchange.CrossoverUpperFrequency[4], 100000);
    EXPECT_TRUE(w.CheckBox1->checked());
}

TEST_F(TotalFiles, AnImportedSectionExportsItsOwnRows) {
    // The imported file is the English one, so the export must use English number texts for its
    // rows to match as strings.
    settings("[Info]\r\nSprache=english\r\n");
    Tweiche& w = open();
    openFile(dataFile("lowpass_text_en.txt").string());
    ASSERT_TRUE(w.CheckBox1->checked());
    save("round", 2);
    const auto section = *readTextFileLines(dataFile("lowpass_text_en.txt").string());
    const auto total = *readTextFileLines(path("round.txt"));
    // Rows by frequency text: the section from 2 Hz, the export from 10 Hz to 20 kHz.
    std::map<std::string, std::pair<std::string, double>> rows;
    for (const std::string& line : section) {
        const auto t1 = line.find('\t');
        // If there is no first tab, t1 + 1 wraps round to 0 and the search finds nothing again.
        // Both positions are tested before any part of the line is cut out.
        const auto t2 = line.find('\t', t1 + 1);
        // Header lines can hold tabs as well, so a line counts as a row only if its first field is
        // a number.
        if (t1 == std::string::npos || t2 == std::string::npos || !IsNumberText(line.substr(0, t1))) continue;
        // The level stays text because it must match exactly; the phase becomes a number because
        // it is compared with a tolerance.
        rows[line.substr(0, t1)] = {line.substr(t1 + 1, t2 - t1 - 1), ParseNumber(line.substr(t2 + 1))};
    }
    int compared = 0;
    for (const std::string& line : total) {
        const auto t1 = line.find('\t');
        const auto t2 = line.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos || !rows.count(line.substr(0, t1))) continue;
        const auto& [level, phase] = rows[line.substr(0, t1)];
        EXPECT_EQ(line.substr(t1 + 1, t2 - t1 - 1), level) << line;
        // Phases are compared on the circle: 180.0 and -179.9 differ by 359.9 as numbers but by
        // 0.1 after the remainder. The limit of 0.11 allows one step of the last decimal.
        EXPECT_NEAR(std::remainder(ParseNumber(line.substr(t2 + 1)) - phase, 360.0), 0, 0.11) << line;
        ++compared;
    }
    // Without this count the loop would also pass if no line matched. The number expected is one
    // row per grid index from 10 Hz to 20 kHz, both ends included.
    EXPECT_EQ(compared, FrequencyToIndex(20000) - FrequencyToIndex(10) + 1);
}

}  // namespace
