// The closed box's files: the simulation text file in both variants and
// languages (golden files), reading it back, the configuration sections
// (golden file, merging, the driver question), the save and open questions,
// and failed writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "golden.h"
#include "boxes_fixture.h"
#include "core/config_file.h"
#include "core/text_file.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using boxtest::ClosedWindowTest;
using boxtest::dataFile;
using boxtest::readAll;
using boxtest::writeAll;

/// Compares a written file with its golden file byte for byte.
void expectGolden(const std::string& written, const std::string& golden) {
    testfiles::expectGolden(written, dataFile(golden));
}

// The helpers work the window through its controls, as a user would, so a test passes through the
// same event handlers. Dialog answers are queued in services_ and must be there before the click
// that opens the dialog.
class ClosedFiles : public ClosedWindowTest {
protected:
    // The base class goes first so that these two values replace what it leaves in CurrentDriver.
    // Qts 0.3 is what the 2 ohm of openDesign() turn into 0.4.
    void SetUp() override {
        ClosedWindowTest::SetUp();
        CurrentDriver.Qts = 0.3;
        CurrentDriver.comment = "Tieftöner";
    }
    /// Qtc 0.6 with two drivers behind 2 ohm: Qts' 0.4, 80 l, fc 45 Hz.
    Tclosed& openDesign() {
        Tclosed& w = open();
        // A new window is in volume mode, and this click switches it to Qtc mode, where Edit1 is
        // the input. Choice 1 in ComboBox1 means two drivers, as the index counts from 0. The
        // volume follows as 2 x 50 / ((0.6 / 0.4)^2 - 1) = 80.
        w.CheckBox1->userClick();
        w.Edit3->userSetText("2");
        w.ComboBox1->userChoose(1);
        w.Edit1->userSetText("0,6");
        return w;
    }
    // The filter index picks the kind of file: 1 the configuration, 2 the text, 3 the export. A
    // name without an extension receives the one that belongs to the kind.
    void save(Tclosed& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton6->userClick();
    }
    void load(Tclosed& w, const std::string& file) {
        services_.queueFile(file);
        w.SpeedButton8->userClick();
    }
    // The open window is repainted after the change of settings, so the design entered before
    // stays in place while the language changes.
    void english() {
        settings("[Info]\r\nSprache=english\r\n");
        closed->repaint();
    }
};

// One window writes both files, so the two golden files describe the same design and differ by
// language alone. The first name has no extension and the second brings its own; both end in a
// single .txt.
TEST_F(ClosedFiles, TheTextVariantInGermanAndEnglish) {
    Tclosed& w = openDesign();
    save(w, path("de"), 2);
    expectGolden(path("de.txt"), "closed_text_de.txt");

    english();
    save(w, path("en.txt"), 2);
    expectGolden(path("en.txt"), "closed_text_en.txt");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ClosedFiles, TheExportVariantFollowsTheCsvSettings) {
    // Semicolons, an opening quote without a closing one; points in German, commas in English.
    settings("[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n[Filterexport]\r\nnrseparation=2\r\n");
    // The optional driver entries are filled before the window is opened and saved, so that the
    // export has them to write.
    CurrentDriver.useXparameter = True32;
    CurrentDriver.Xparameter = "Xmax (mm)";
    CurrentDriver.Xvalue = "6.5";
    CurrentDriver.manulink = "https://acme.example/w8";
    CurrentDriver.datalink = "https://acme.example/w8.pdf";
    Tclosed& w = openDesign();
    save(w, path("de"), 3);
    expectGolden(path("de.csv"), "closed_export_de.csv");

    settings("[Info]\r\nSprache=english\r\n[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n"
             "[Filterexport]\r\nnrseparation=1\r\n");
    w.repaint();
    reactivate();
    save(w, path("en"), 3);
    expectGolden(path("en.csv"), "closed_export_en.csv");
}

// The file is written once, in German, and read under both languages. The fields show the comma
// and three decimals in both passes, so the reading does not depend on the language set at the
// time.
TEST_F(ClosedFiles, ATextFileReadsBackInEitherLanguage) {
    CurrentDriver.manulink = "https://acme.example/w8";
    Tclosed& w = openDesign();
    save(w, path("design.txt"), 2);

    for (bool inEnglish : {false, true}) {
        if (inEnglish) english();
        // Each pass starts in Qtc mode, the first from openDesign() and the second from the load
        // before it, so one click always leads to volume mode. The values entered next all differ
        // from the file, and a load that did nothing would fail the checks.
        w.CheckBox1->userClick();   // volume mode with other values
        w.Edit2->userSetText("33");
        w.Edit3->userSetText("0");
        w.ComboBox1->userChoose(0);
        load(w, path("design.txt"));
        EXPECT_TRUE(w.CheckBox1->checked()) << inEnglish;
        EXPECT_EQ(w.Edit1->text(), "0,600");
        EXPECT_EQ(w.Edit3->text(), "2,000");
        EXPECT_EQ(w.ComboBox1->itemIndex(), 1);
        EXPECT_NEAR(w.BoxVolume, 80, 1e-9);
        EXPECT_TRUE(messages().empty()) << "the same driver is taken without a question";
    }
}

// The driver question covers the driver data only. After No the current driver stays W10, while
// mode and Qtc still come from the file.
TEST_F(ClosedFiles, AnotherDriverInTheTextFileIsOfferedAndTheBoxRowsApplyAnyway) {
    Tclosed& w = openDesign();
    save(w, path("design.txt"), 2);
    CurrentDriver.name = "W10";
    w.CheckBox1->userClick();
    services_.queueAnswer(MsgResult::No);
    load(w, path("design.txt"));
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von Acme W8?"});
    EXPECT_EQ(CurrentDriver.name, "W10");
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_EQ(w.Edit1->text(), "0,600");
}

// A file with the right first line but no closed-box part is passed over silently. A wrong first
// line brings one message, and a missing file brings the read error followed by that same message.
TEST_F(ClosedFiles, FilesWithoutTheClosedBoxPartsAreNotRead) {
    // The golden file of the Windows version's layout, cut and changed into the cases.
    const std::vector<std::string> lines = *readTextFileLines(dataFile("closed_text_de.txt").string());
    auto fileOf = [&](const std::string& name, std::vector<std::string> content) {
        writeTextFile(path(name), content);
        return path(name);
    };
    std::vector<std::string> shortened = lines;
    shortened.erase(shortened.begin() + 3, shortened.begin() + 13);   // mounting line now line 7
    std::vector<std::string> otherBox = lines;
    // The whole line has to match. If the wording in the golden file changes, this replacement
    // finds nothing and the case turns into a readable closed-box file.
    for (std::string& l : otherBox)
        if (l == "Einbau in geschlossenes Gehäuse") l = "Einbau in Bassreflex-Gehäuse";
    std::vector<std::string> foreign = lines;
    foreign[0] = "some other file";

    const struct {
        std::string file;
        std::vector<std::string> messages;
    } cases[] = {
        {fileOf("short.txt", shortened), {}},
        {fileOf("reflex.txt", otherBox), {}},
        {fileOf("foreign.txt", foreign), {"Keine Korvalde Simulations-Datei"}},
        {path("missing.txt"), {"Konnte Werte aus Datei nicht lesen", "Keine Korvalde Simulations-Datei"}},
    };
    // One window serves all cases without being reset, so a load that changed anything would also
    // show in the cases after it.
    Tclosed& w = open();
    w.Edit2->userSetText("33");
    for (const auto& c : cases) {
        load(w, c.file);
        EXPECT_EQ(messages(), c.messages) << c.file;
        EXPECT_FALSE(w.CheckBox1->checked()) << c.file;
        EXPECT_EQ(w.Edit2->text(), "33") << c.file;
    }
}

TEST_F(ClosedFiles, TheConfigurationSectionsOfANewFile) {
    Tclosed& w = openDesign();
    save(w, path("box"), 1);
    expectGolden(path("box.kvlcfg"), "closed_config.kvlcfg");
    EXPECT_TRUE(messages().empty());
}

// Sections of other modules survive a save, whereas the single curve section is replaced by that
// of the module saving last. No question comes up because the stored driver is the current one.
TEST_F(ClosedFiles, SavingBesideAnotherModuleKeepsItsSectionAndTakesOverTheCurve) {
    writeAll(path("both.kvlcfg"), readAll(dataFile("reflex_config.kvlcfg")));
    Tclosed& w = openDesign();
    save(w, path("both.kvlcfg"), 1);
    EXPECT_TRUE(messages().empty()) << "the file holds the current driver";
    const IniFile ini(path("both.kvlcfg"));
    EXPECT_EQ(ini.readString("reflex", "key", ""), "1");
    EXPECT_EQ(ini.readString("reflex", "volume", ""), "55,5");
    EXPECT_EQ(ini.readString("closed", "key", ""), "1");
    EXPECT_EQ(ini.readString("simulation", "savedfrom", ""), "closed");
    // Far above fc only the loss of the series resistance remains: 20 x log10(8 / 6) = 2.50 dB.
    EXPECT_EQ(ini.readString("simulation", "f1000", ""), "-2.5");
    const auto sections = ini.readSections();
    // Looking a key up by section name would not reveal a second section of that name; counting
    // does.
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "TSP"), 1);
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "simulation"), 1);
}

// A curve of W10 would not fit the stored data of W8, so after No the file keeps the driver and
// loses the curve section, even the one that was there before. The box entries are still written.
TEST_F(ClosedFiles, DecliningToReplaceTheStoredDriverDropsTheCurve) {
    writeAll(path("other.kvlcfg"), readAll(dataFile("reflex_config.kvlcfg")));
    CurrentDriver.name = "W10";
    Tclosed& w = openDesign();
    services_.queueAnswer(MsgResult::No);
    save(w, path("other.kvlcfg"), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"überschreibe vorhandene LS-Daten von Acme W8 (Tieftöner)?"});
    const IniFile ini(path("other.kvlcfg"));
    EXPECT_EQ(ini.readString("TSP", "name", ""), "W8");
    EXPECT_FALSE(ini.sectionExists("simulation"));
    // The configuration keeps the text as typed, "0,6", unlike the "0,600" that comes back from a
    // text file. The count is stored as the number of drivers, 2, not as the list index 1.
    EXPECT_EQ(ini.readString("closed", "Qtc", ""), "0,6");
    EXPECT_EQ(ini.readString("closed", "spnr", ""), "2");
}

// A volume of 0 gives no curve, so there is nothing to replace the stored one with and the reflex
// curve stays whole. The entries of the closed box are saved all the same, the 0 included.
TEST_F(ClosedFiles, AnInvalidDesignLeavesTheCurveOfAnotherModule) {
    writeAll(path("keep.kvlcfg"), readAll(dataFile("reflex_config.kvlcfg")));
    Tclosed& w = open();
    w.Edit2->userSetText("0");
    save(w, path("keep.kvlcfg"), 1);
    const IniFile ini(path("keep.kvlcfg"));
    EXPECT_EQ(ini.readString("simulation", "savedfrom", ""), "reflex");
    EXPECT_EQ(ini.readString("simulation", "f10", ""), "-20.3");
    EXPECT_EQ(ini.readString("closed", "volume", ""), "0");
}

// The upper-case extension is still taken as a configuration. After Yes the driver changes as
// well, with the decimal comma of its values converted to numbers.
TEST_F(ClosedFiles, AConfigurationOfTheWindowsVersionIsRead) {
    // German commas, the older curve of 400 points, another driver in [TSP].
    const std::string file = path("OLD.KVLCFG");
    writeAll(file, readAll(dataFile("closed_windows.kvlcfg")));
    Tclosed& w = open();
    services_.queueAnswer(MsgResult::Yes);
    load(w, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von Klangbau TT 25 (Bass)?"});
    EXPECT_EQ(CurrentDriver.manufactor, "Klangbau");
    EXPECT_NEAR(CurrentDriver.Qts, 0.35, 1e-12);
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_TRUE(w.Edit1->enabled());
    EXPECT_EQ(w.Edit1->text(), "0,707");
    EXPECT_EQ(w.Edit3->text(), "0,5");
    EXPECT_EQ(w.ComboBox1->itemIndex(), 1);
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_FALSE(w.log->checked());
    EXPECT_EQ(w.DriverCount, 2);
}

// A file without a section for this module stops with a message. Where the section exists, the box
// values are read even if the driver is turned down.
TEST_F(ClosedFiles, ReadingAConfigurationChecksItsSectionAndDriver) {
    Tclosed& w = open();
    writeAll(path("none.kvlcfg"), "[reflex]\r\nkey=1\r\n");
    load(w, path("none.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});

    // A driver that fails the checks: reported with its error bits, the box values still read.
    writeAll(path("bad.kvlcfg"), "[TSP]\r\nmanufactor=X\r\nname=Y\r\nQts=0\r\n[closed]\r\nkey=1\r\nspnr=12\r\n"
                                 "setqtc=0\r\nvolume=61,5\r\n");
    // The count is moved off its first entry beforehand, so that an unchanged index shows the
    // out-of-range 12 was ignored and not replaced by a default.
    w.ComboBox1->userChoose(2);
    services_.queueAnswer(MsgResult::Yes);
    load(w, path("bad.kvlcfg"));
    const auto shown = messages();
    // The list holds the driver question and then the problem report; the message of the first
    // load is gone because messages() hands over what it has and starts afresh. The ASSERT guards
    // the access to shown[1].
    ASSERT_EQ(shown.size(), 2u);
    // Searching backwards from position 0 tests for a prefix, so the error code itself is left
    // open.
    EXPECT_EQ(shown[1].rfind("Problem " + path("bad.kvlcfg") + " (code", 0), 0u) << shown[1];
    EXPECT_EQ(CurrentDriver.name, "W8");
    EXPECT_EQ(w.ComboBox1->itemIndex(), 2) << "a spnr of 12 leaves the count";
    EXPECT_EQ(w.Edit2->text(), "61,5");
}

// A text file is replaced as a whole, and the question names the file. A configuration can hold
// other modules' sections, so its question is about the data in it.
TEST_F(ClosedFiles, NoToAReplaceQuestionLeavesTheFileUntouched) {
    Tclosed& w = openDesign();
    writeAll(path("old.txt"), "old\r\n");
    services_.queueAnswer(MsgResult::No);
    save(w, path("old.txt"), 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Datei " + path("old.txt") + " ersetzen?"});
    EXPECT_EQ(readAll(path("old.txt")), "old\r\n");
    services_.queueAnswer(MsgResult::Yes);
    save(w, path("old.txt"), 2);
    EXPECT_NE(readAll(path("old.txt")), "old\r\n");

    save(w, path("cfg.KVLCFG"), 1);
    const std::string saved = readAll(path("cfg.KVLCFG"));
    // The design has to differ from the saved one, otherwise writing despite the No could leave
    // the same bytes and go unnoticed.
    w.Edit1->userSetText("0,8");
    services_.queueAnswer(MsgResult::No);
    save(w, path("cfg.KVLCFG"), 1);
    EXPECT_EQ(messages().back(), "vorhandene Daten in Datei " + path("cfg.KVLCFG") + " ersetzen?");
    EXPECT_EQ(readAll(path("cfg.KVLCFG")), saved);
    // The extension is recognized in upper case too, so no second one is appended.
    EXPECT_FALSE(std::filesystem::exists(path("cfg.KVLCFG.kvlcfg")));

    // A question mark is not allowed in Windows file names. The name is refused with a message and
    // no file appears.
    save(w, path("a?b"), 1);
    EXPECT_EQ(messages().back(), "Kein korrekter Dateiname, Datei nicht gespeichert");
    EXPECT_FALSE(std::filesystem::exists(path("a?b.kvlcfg")));
}

// The folder does not exist, so the write fails for the configuration and for the text file alike.
// One message per pass is expected, and only its beginning is compared because the path follows.
TEST_F(ClosedFiles, AFailedWriteOfANewFileIsReported) {
    Tclosed& w = openDesign();
    for (int filter : {1, 2}) {
        // A new file: there is no old one to keep.
        save(w, path("no-such-folder/box"), filter);
        auto shown = messages();
        ASSERT_EQ(shown.size(), 1u) << filter;
        EXPECT_EQ(shown[0].rfind("Datei nicht gespeichert.\nCannot write the file ", 0), 0u) << shown[0];
        // services_ keeps its own record with the kind of each message, which is still there after
        // messages() has handed over the texts.
        EXPECT_EQ(services_.messages().back().request.kind, MsgKind::Error);
    }
}

}  // namespace
