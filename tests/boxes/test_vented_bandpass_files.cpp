// The vented band-pass files: the simulation text file with and without
// push-pull in both languages and the export variant (golden files), reading
// them back, hand-edited files, the configuration section (golden file,
// read-back, merging, the driver question) and the effective Vas of a save.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "golden.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "platform/ini_file.h"
#include "vented_bandpass_fixture.h"

namespace {

using namespace platform;
using boxtest::dataFile;
using boxtest::readAll;
using boxtest::writeAll;
using ventpasstest::VentpassTest;

/// Compares a written file with its golden file byte for byte.
void expectGolden(const std::string& written, const std::string& golden) {
    testfiles::expectGolden(written, dataFile(golden));
}

/// What a file carries of a design, as the window holds it.
struct DesignValues {
    // valuesOf fills this struct by position, so the order of the fields here and of the values
    // there must be changed together.
    bool pushPull = false;
    bool autoQl = false;
    int drivers = 0, tubes1 = 0, tubes2 = 0, ql = 0;
    double volume1 = 0, volume2 = 0, diameter1 = 0, diameter2 = 0, length1 = 0, length2 = 0;
};

DesignValues valuesOf(const Tventpass& w) {
    const boxes::VentpassState& s = w.Design;
    return {w.CheckBox1->checked(), w.CheckBox2->checked(), s.DriverCount, s.TubeCount1, s.TubeCount2, s.Ql,
            s.Volume1, s.Volume2, s.TubeDiameter1, s.TubeDiameter2, s.TubeLength1, s.TubeLength2};
}

// The tolerances are half a step of the written texts: volumes and lengths are compared to one
// decimal, diameters to two. Counts, Ql and the two check boxes must match exactly.
void expectSameDesign(const DesignValues& a, const DesignValues& b, const std::string& where) {
    EXPECT_EQ(a.pushPull, b.pushPull) << where;
    EXPECT_EQ(a.autoQl, b.autoQl) << where;
    EXPECT_EQ(a.drivers, b.drivers) << where;
    EXPECT_EQ(a.tubes1, b.tubes1) << where;
    EXPECT_EQ(a.tubes2, b.tubes2) << where;
    EXPECT_EQ(a.ql, b.ql) << where;
    EXPECT_NEAR(a.volume1, b.volume1, 0.05) << where;
    EXPECT_NEAR(a.volume2, b.volume2, 0.05) << where;
    EXPECT_NEAR(a.diameter1, b.diameter1, 0.005) << where;
    EXPECT_NEAR(a.diameter2, b.diameter2, 0.005) << where;
    EXPECT_NEAR(a.length1, b.length1, 0.05) << where;
    EXPECT_NEAR(a.length2, b.length2, 0.05) << where;
}

class VentpassFiles : public VentpassTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the comment set here is not overwritten by it. The text
        // turns up again in the question about replacing stored driver data.
        VentpassTest::SetUp();
        CurrentDriver.comment = "Tieftöner";
    }
    /// Two tubes of 10 cm in chamber 1, Auto Ql.
    void plainDesign(Tventpass& w) {
        // A click toggles a check box, so each one is looked at first. That makes the result
        // independent of the design the window held before.
        if (w.CheckBox1->checked()) w.CheckBox1->userClick();
        if (!w.CheckBox2->checked()) w.CheckBox2->userClick();
        if (w.CheckBox4->checked()) w.CheckBox4->userClick();
        w.ScrollBar1->userScroll(1);
        w.ScrollBar2->userScroll(2);
        // The number of tubes and the diameter mode are settled before the diameters and lengths
        // are typed, so that the texts are read under the intended mode.
        w.ScrollBar4->userScroll(1);
        w.Edit1->userSetText("150");
        w.Edit2->userSetText("10");
        w.Edit3->userSetText("12");
        w.Edit5->userSetText("100");
        w.Edit6->userSetText("10");
        w.Edit7->userSetText("5");
    }
    /// Two pairs in push-pull, Ql 7 by hand, chamber 2 by its cross-section of two tubes.
    void pushPullDesign(Tventpass& w) {
        // Starting from plainDesign puts the check boxes in a known state, so the single clicks
        // below switch push-pull and the cross-section on and Auto Ql off.
        plainDesign(w);
        w.CheckBox1->userClick();
        w.ScrollBar1->userScroll(2);
        // Auto Ql must be off before the scroll bar is moved; while it is on, the estimate decides
        // Ql and not the position.
        w.CheckBox2->userClick();
        w.ScrollBar3->userScroll(7);
        w.ScrollBar4->userScroll(2);
        w.CheckBox4->userClick();
        // The 120 cm² are shared by two tubes: 60 cm² each, or √(4 · 60 / π) = 8.74 cm of
        // diameter.
        w.Edit8->userSetText("120");
    }
    /// Values far from both designs.
    void otherDesign(Tventpass& w) {
        // The cross-section box of chamber 2 is left as it is. After pushPullDesign it stays
        // ticked until a loaded file or the test itself changes it.
        if (!w.CheckBox2->checked()) w.CheckBox2->userClick();
        if (!w.CheckBox1->checked()) w.CheckBox1->userClick();
        w.ScrollBar1->userScroll(5);
        w.ScrollBar2->userScroll(4);
        w.ScrollBar4->userScroll(3);
        w.Edit1->userSetText("40");
        w.Edit2->userSetText("6");
        w.Edit3->userSetText("20");
        w.Edit5->userSetText("30");
        w.Edit6->userSetText("5");
        w.Edit7->userSetText("9");
    }
    void save(Tventpass& w, const std::string& file, int filterIndex) {
        // The file name is queued before the click, because the dialog opened by the click asks
        // for it at once. Filter 1 is the configuration, 2 the text file and 3 the export.
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
    void load(Tventpass& w, const std::string& file) {
        services_.queueFile(file);
        w.SpeedButton6->userClick();
    }
};

// Each case is written once, compared with its golden file and then read in both languages, so a
// German file must load under English settings and the other way round.
TEST_F(VentpassFiles, TheTextVariantWithAndWithoutPushPullInBothLanguagesReadsBack) {
    Tventpass& w = open();
    const struct {
        bool pushPull;
        bool inEnglish;
        const char* golden;
    } cases[] = {
        {false, false, "ventpass_text_de.txt"},
        {false, true, "ventpass_text_en.txt"},   // mounting line "vented band pass box 6th order"
        {true, false, "ventpass_pushpull_de.txt"},
        {true, true, "ventpass_pushpull_en.txt"},
    };
    for (const auto& c : cases) {
        settings(c.inEnglish ? "[Info]\r\nSprache=english\r\n" : "");
        w.repaint();
        if (c.pushPull)
            pushPullDesign(w);
        else
            plainDesign(w);
        // The values are taken before the save and compared only after otherDesign has changed the
        // window, so a match can come only from the file.
        const DesignValues written = valuesOf(w);
        save(w, path(c.golden), 2);
        expectGolden(path(c.golden), c.golden);

        // Read back in either language: the reader takes both.
        for (bool readInEnglish : {false, true}) {
            settings(readInEnglish ? "[Info]\r\nSprache=english\r\n" : "");
            w.repaint();
            otherDesign(w);
            load(w, path(c.golden));
            EXPECT_TRUE(messages().empty()) << c.golden;
            expectSameDesign(valuesOf(w), written, std::string(c.golden) + (readInEnglish ? " en" : " de"));
            // The push-pull design was entered by its cross-section, but the text file brings it
            // back through the diameter.
            EXPECT_FALSE(w.CheckBox4->checked()) << "read back in diameter mode";
        }
    }
}

TEST_F(VentpassFiles, TheExportVariantFollowsTheCsvSettingsAndIsNotReadBack) {
    settings("[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_char2=\"\r\nCSV_fileext=csv\r\n"
             "[Filterexport]\r\nnrseparation=2\r\n");
    Tventpass& w = open();
    plainDesign(w);
    // The name is given without an extension; the one in CSV_fileext is added.
    save(w, path("export"), 3);
    expectGolden(path("export.csv"), "ventpass_export_de.csv");

    otherDesign(w);
    load(w, path("export.csv"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Korvalde Simulations-Datei"});
    // 40 is the volume from otherDesign: after the refusal nothing of the file has been applied.
    EXPECT_EQ(w.Edit1->text(), "40");
}

// One good file is saved, then each case edits a copy of its lines and loads it over otherDesign.
// That design leaves 6 cm and four tubes, so these values in the table mean that the file did not
// change them.
TEST_F(VentpassFiles, HandEditedTextFilesAreReadWithoutFailing) {
    Tventpass& w = open();
    plainDesign(w);
    save(w, path("design.txt"), 2);
    const std::vector<std::string> lines = *readTextFileLines(path("design.txt"));
    using FileEdit = std::function<void(std::vector<std::string>&)>;
    // The inner lambda outlives the call that makes it, so label and value are captured by value.
    // A reference to the parameters would dangle by the time the edit is run.
    const auto replaceRow = [](const std::string& label, const std::string& value) {
        return [label, value](std::vector<std::string>& l) {
            for (std::string& row : l)
                if (row.starts_with(label)) row = label + "\t" + value;
        };
    };
    const auto dropRow = [](const std::string& label) {
        return [label](std::vector<std::string>& l) { std::erase_if(l, [&](const std::string& r) { return r.starts_with(label); }); };
    };
    const struct {
        const char* name;
        std::vector<FileEdit> edits;
        std::vector<std::string> messages;
        // Two tubes of 10 cm have an effective diameter of 10·√2 = 14.14 cm. Divided by √2 it
        // gives 10 cm again; with a count of 0 or -3 no division is made, 14,14 stays and the old
        // four tubes are kept.
        const char* edit2;   ///< nullptr: the file changes nothing
        int tubes1;
    } cases[] = {
        // No tube count to divide by: the effective diameter stays as written.
        {"zero.txt", {replaceRow("aufgeteilt in Ports 1. Reflexsystem", "0"), dropRow("benutzter Rohrdurchmesser 1")},
         {}, "14,14", 4},
        {"minus.txt", {replaceRow("aufgeteilt in Ports 1. Reflexsystem", "-3"), dropRow("benutzter Rohrdurchmesser 1")},
         {}, "14,14", 4},
        // Without the used diameter the effective one is divided by the root of the count.
        {"two.txt", {dropRow("benutzter Rohrdurchmesser 1")}, {}, "10.00", 2},
        {"used.txt", {}, {}, "10,00", 2},
        // The mounting line in line 7: score 1, nothing happens.
        {"short.txt", {[](std::vector<std::string>& l) { l.erase(l.begin() + 3, l.begin() + 13); }}, {}, nullptr, 4},
        {"foreign.txt", {[](std::vector<std::string>& l) { l[0] = "some other file"; }},
         {"Keine Korvalde Simulations-Datei"}, nullptr, 4},
    };
    for (const auto& c : cases) {
        std::vector<std::string> content = lines;
        for (const FileEdit& e : c.edits) e(content);
        writeTextFile(path(c.name), content);
        otherDesign(w);
        load(w, path(c.name));
        // messages() returns what was shown since its last call, which is why each case can be
        // compared with its own list alone.
        EXPECT_EQ(messages(), c.messages) << c.name;
        EXPECT_EQ(w.Edit2->text(), c.edit2 ? c.edit2 : "6") << c.name;
        EXPECT_EQ(w.ScrollBar2->position(), c.tubes1) << c.name;
    }

    load(w, path("missing.txt"));
    // A file that cannot be read gives two messages, in this order: first the failed reading, then
    // that its empty content is no simulation file.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Konnte Werte aus Datei nicht lesen", "Keine Korvalde Simulations-Datei"}));
    // Another box's file: its mounting line is not ours.
    writeAll(path("closed.txt"), readAll(dataFile("closed_text_de.txt")));
    load(w, path("closed.txt"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.Edit1->text(), "40");
}

TEST_F(VentpassFiles, AnotherDriverInTheTextFileIsOfferedAndTheBoxRowsApplyAnyway) {
    Tventpass& w = open();
    plainDesign(w);
    save(w, path("design.txt"), 2);
    // The file was saved under the name W8. Renaming the current driver makes the two differ, and
    // that difference brings up the question.
    CurrentDriver.name = "W10";
    otherDesign(w);
    services_.queueAnswer(MsgResult::No);
    load(w, path("design.txt"));
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von Acme W8?"});
    EXPECT_EQ(CurrentDriver.name, "W10");
    EXPECT_EQ(w.Edit1->text(), "150,0");
    // otherDesign had ticked push-pull and the file cleared it again, so the box rows were applied
    // in spite of the No.
    EXPECT_FALSE(w.CheckBox1->checked());
}

// Unlike the text file, the configuration keeps the cross-section mode along with the area typed
// for it.
TEST_F(VentpassFiles, TheConfigurationSectionOfANewFileReadsBack) {
    Tventpass& w = open();
    pushPullDesign(w);
    const DesignValues written = valuesOf(w);
    save(w, path("box"), 1);
    expectGolden(path("box.kvlcfg"), "ventpass_config.kvlcfg");
    EXPECT_TRUE(messages().empty());

    otherDesign(w);
    // pushPullDesign left the box ticked and otherDesign did not touch it. This click clears it,
    // so the tick found after loading must come from the file.
    w.CheckBox4->userClick();
    load(w, path("box.kvlcfg"));
    EXPECT_TRUE(messages().empty());
    expectSameDesign(valuesOf(w), written, "configuration");
    EXPECT_TRUE(w.CheckBox4->checked());
    EXPECT_EQ(w.Edit8->text(), "120");
    EXPECT_EQ(w.ScrollBar3->position(), 7) << "Ql by hand survives the reading";
}

// The file starts with another module's section, curve and driver. The module's own section is
// written in all three cases and [reflex] is kept. Only the driver data and the curve depend on
// the answer: No leaves the stored driver W8 and removes [simulation], Yes replaces both.
TEST_F(VentpassFiles, SavingBesideAnotherModuleAndDecliningTheDriver) {
    const struct {
        const char* driverName;
        bool asked;
        MsgResult answer;
        std::vector<std::string> messages;
        const char* savedfrom;   ///< nullptr: no [simulation]
        const char* tspName;
    } cases[] = {
        {"W8", false, MsgResult::Ok, {}, "vbandpass", "W8"},
        {"W10", true, MsgResult::No, {"überschreibe vorhandene LS-Daten von Acme W8 (Tieftöner)?"}, nullptr, "W8"},
        {"W10", true, MsgResult::Yes, {"überschreibe vorhandene LS-Daten von Acme W8 (Tieftöner)?"}, "vbandpass", "W10"},
    };
    for (const auto& c : cases) {
        // The file is written anew in each round, so no round sees what the one before it saved.
        writeAll(path("both.kvlcfg"), readAll(dataFile("reflex_config.kvlcfg")));
        CurrentDriver.name = c.driverName;
        Tventpass& w = open();
        if (c.asked) services_.queueAnswer(c.answer);
        save(w, path("both.kvlcfg"), 1);
        EXPECT_EQ(messages(), c.messages) << c.driverName;
        if (!c.messages.empty()) {
            // messages() has already been drained above, but the service keeps its full record,
            // and the help context can still be read from there.
            EXPECT_EQ(services_.messages().back().request.helpContext, 23);
        }
        const IniFile ini(path("both.kvlcfg"));
        EXPECT_EQ(ini.readString("reflex", "volume", ""), "55,5");
        EXPECT_EQ(ini.readString("vbandpass", "key", ""), "1");
        EXPECT_EQ(ini.readString("TSP", "name", ""), c.tspName);
        EXPECT_EQ(ini.sectionExists("simulation"), c.savedfrom != nullptr);
        if (c.savedfrom) {
            EXPECT_EQ(ini.readString("simulation", "savedfrom", ""), c.savedfrom);
        }
        platform::application().clear();
    }
}

TEST_F(VentpassFiles, AnInvalidDesignLeavesTheCurveOfAnotherModule) {
    writeAll(path("keep.kvlcfg"), readAll(dataFile("reflex_config.kvlcfg")));
    Tventpass& w = open();
    // 1 cm is below the 2 cm that a tuning needs, so this design has no curve to store.
    w.Edit7->userSetText("1");   // no tuning in chamber 2
    save(w, path("keep.kvlcfg"), 1);
    const IniFile ini(path("keep.kvlcfg"));
    // The old curve stays complete, with its owner and its levels, while the module's own values
    // are saved all the same, the short length included.
    EXPECT_EQ(ini.readString("simulation", "savedfrom", ""), "reflex");
    EXPECT_EQ(ini.readString("simulation", "f10", ""), "-20.3");
    EXPECT_EQ(ini.readString("vbandpass", "tubelength2", ""), "1");
}

// Three drivers make Vas' 3 · 100 = 300 l. Both saves have to work this out themselves from the
// current count, or their curves would belong to an earlier one.
TEST_F(VentpassFiles, SaveAndExportFileTakeVasFromTheCurrentDriverCount) {
    // No chart is drawn without AutoBoxSim, so none has computed Vas' for three drivers.
    settings("[Options]\r\nAutoBoxSim=0\r\n");
    Tventpass& w = open();
    w.ScrollBar1->userScroll(3);
    save(w, path("three"), 1);
    save(w, path("three"), 2);
    const boxes::VentpassModel model = w.ventpassModel();
    // Checked first, because the wanted levels below come from this model and would prove nothing
    // with another Vas'.
    ASSERT_NEAR(model.effectiveVas, 300, 1e-12);
    const IniFile ini(path("three.kvlcfg"));
    // The configuration stores levels with one decimal and a point; the text file has two
    // decimals, a comma in German and a tab after the frequency.
    EXPECT_EQ(ini.readString("simulation", "f40", ""), formatFixed(*boxes::VentpassLevelAt(model, 40), 1));
    const std::vector<std::string> lines = *readTextFileLines(path("three.txt"));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "40\t" + PointToComma(formatFixed(*boxes::VentpassLevelAt(model, 40), 2))),
              lines.end());
}

TEST_F(VentpassFiles, ReadingAConfigurationChecksItsSectionAndDriver) {
    Tventpass& w = open();
    writeAll(path("none.kvlcfg"), "[reflex]\r\nkey=1\r\n");
    load(w, path("none.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});

    // A driver that fails the checks: reported with its error bits, the box values still read.
    writeAll(path("bad.kvlcfg"), "[TSP]\r\nmanufactor=X\r\nname=Y\r\nQts=0\r\n[vbandpass]\r\nkey=1\r\nsrnr=12\r\n"
                                 "volume1=61,5\r\n");
    // A count other than the default is set, so that keeping it can be told from resetting it when
    // the file's 12 is refused.
    w.ScrollBar1->userScroll(3);
    services_.queueAnswer(MsgResult::Yes);
    load(w, path("bad.kvlcfg"));
    // The list is stored because a second call to messages() would no longer return it.
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "lade und benutze Daten von X Y?");
    // Searching from position 0 only makes this a test for the beginning of the text; the error
    // bits after "(code" are left open.
    EXPECT_EQ(shown[1].rfind("Problem " + path("bad.kvlcfg") + " (code", 0), 0u) << shown[1];
    // The Yes does not help a driver that fails the checks: the current one stays.
    EXPECT_EQ(CurrentDriver.name, "W8");
    EXPECT_EQ(w.ScrollBar1->position(), 3) << "a srnr of 12 leaves the count";
    EXPECT_EQ(w.Edit1->text(), "61,5");

    // No to the driver question: the box values are loaded all the same.
    writeAll(path("other.kvlcfg"), "[TSP]\r\nmanufactor=X\r\nname=Y\r\nQts=0.3\r\n[vbandpass]\r\nkey=1\r\nvolume1=77\r\n");
    services_.queueAnswer(MsgResult::No);
    load(w, path("other.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von X Y?"});
    EXPECT_EQ(w.Edit1->text(), "77");
}

// A declined question or an unusable name must leave the disk as it was. The question for a text
// file is about the whole file, the one for a configuration only about the data in it.
TEST_F(VentpassFiles, NoToAReplaceQuestionLeavesTheFileUntouched) {
    Tventpass& w = open();
    writeAll(path("old.txt"), "old\r\n");
    services_.queueAnswer(MsgResult::No);
    save(w, path("old.txt"), 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Datei " + path("old.txt") + " ersetzen?"});
    EXPECT_EQ(services_.messages().back().request.helpContext, 23);
    EXPECT_EQ(readAll(path("old.txt")), "old\r\n");

    save(w, path("cfg"), 1);
    const std::string saved = readAll(path("cfg.kvlcfg"));
    // The volume is changed so that a save made in spite of the No would alter the file and be
    // noticed.
    w.Edit1->userSetText("90");
    services_.queueAnswer(MsgResult::No);
    save(w, path("cfg.kvlcfg"), 1);
    EXPECT_EQ(messages().back(), "vorhandene Daten in Datei " + path("cfg.kvlcfg") + " ersetzen?");
    EXPECT_EQ(readAll(path("cfg.kvlcfg")), saved);

    save(w, path("a?b"), 1);
    EXPECT_EQ(messages().back(), "Kein korrekter Dateiname, Datei nicht gespeichert");
    // The name is refused before anything is created, so not even an empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(path("a?b.kvlcfg")));
}

}  // namespace
