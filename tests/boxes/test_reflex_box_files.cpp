// The bass-reflex box's files: the simulation text file in both variants
// and languages (golden files), reading it back with one and with several
// ports, the older row of ports, files the window does not take, and the
// configuration section (golden file, round trip, defaults, the driver
// question, another module's curve).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "golden.h"
#include "core/text_file.h"
#include "platform/ini_file.h"
#include "reflex_fixture.h"

namespace {

using namespace platform;
using boxtest::dataFile;
using boxtest::readAll;
using boxtest::writeAll;
using reflextest::ReflexWindowTest;

/// Compares a written file with its golden file byte for byte.
void expectGolden(const std::string& written, const std::string& golden) {
    testfiles::expectGolden(written, dataFile(golden));
}

// The helpers act as a user would: they type into the controls and click, and the file dialog gets
// its answer beforehand. Any answer or file name must therefore be queued before the click or load
// that asks for it.
class ReflexFiles : public ReflexWindowTest {
protected:
    void SetUp() override {
        ReflexWindowTest::SetUp();
        // Set after the base set-up so that nothing done there can replace it. The driver stored
        // in closed_config.kvlcfg carries the same comment, as the question "Acme W8 (Tieftöner)"
        // shows, and AnInvalidDesignLeavesTheCurveOfAnotherModule counts on the two being the same
        // driver.
        CurrentDriver.comment = "Tieftöner";
    }
    /// Two drivers, `ports` ports of `diameter` cm and 25 cm, 70 l behind 1.5 ohm, Auto Ql (8).
    TReflex& openDesign(int ports = 2, const std::string& diameter = "8") {
        TReflex& w = open();
        // The lists count from zero, so entry 1 is two drivers and `ports` ports are entry ports -
        // 1.
        w.ComboBox1->userChoose(1);
        w.Box1->userChoose(ports - 1);
        w.Edit1->userSetText(diameter);
        w.Edit4->userSetText("1,5");
        w.Edit3->userSetText("25");
        // With Auto Ql ticked the volume also sets the loss factor: 70 l gives the 8 that the
        // reading test expects on the scroll bar.
        w.Edit2->userSetText("70");
        return w;
    }
    /// Other values everywhere, so that a reading shows what it set.
    void scramble(TReflex& w) {
        w.ComboBox1->userChoose(0);
        // Entry 4 is five ports, a count that no file in these tests stores, so a list left unread
        // stands out.
        w.Box1->userChoose(4);
        w.Edit1->userSetText("4");
        w.Edit4->userSetText("0");
        w.Edit3->userSetText("12");
        w.Edit2->userSetText("33");
        // This toggles and does not set. On a window with Auto Ql ticked it unticks it, and only
        // then can the scroll to 40 hold, because the estimate wins while it is ticked. In
        // AConfigurationReadsBack the box is already off, so there it comes on.
        w.CheckBox2->userClick();
        w.ScrollBar1->userScroll(40);
    }
    void save(TReflex& w, const std::string& file, int filterIndex) {
        // The filter index picks the variant: 1 the configuration, 2 the text, 3 the export. A
        // name without an extension gets one from it, as "de" becomes de.txt with 2 and "box"
        // becomes box.kvlcfg with 1.
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
    void load(TReflex& w, const std::string& file) {
        services_.queueFile(file);
        w.SpeedButton6->userClick();
    }
    void german() {
        // Empty settings mean German. The open window takes a new language only when it paints,
        // hence the repaint.
        settings("");
        Reflex->repaint();
    }
};

TEST_F(ReflexFiles, TheTextVariantInGermanAndEnglish) {
    TReflex& w = openDesign();
    save(w, path("de"), 2);
    expectGolden(path("de.txt"), "reflex_text_de.txt");

    english();
    // The design is not touched between the two savings, so the files may differ only by language.
    save(w, path("en.txt"), 2);
    expectGolden(path("en.txt"), "reflex_text_en.txt");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReflexFiles, TheExportVariantFollowsTheCsvSettings) {
    // Semicolons, an opening quote without a closing one; points in German, commas in English.
    settings("[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n[Filterexport]\r\nnrseparation=2\r\n");
    TReflex& w = openDesign();
    // CSV_fileext supplies the extension here, so "de" becomes de.csv. Without that setting the
    // same filter writes .txt, as FilesWithoutTheBassReflexPartsAreNotRead relies on.
    save(w, path("de"), 3);
    expectGolden(path("de.csv"), "reflex_export_de.csv");

    settings("[Info]\r\nSprache=english\r\n[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n"
             "[Filterexport]\r\nnrseparation=1\r\n");
    // The window is already open, so it needs a paint to pick up English before the second saving.
    w.repaint();
    save(w, path("en"), 3);
    expectGolden(path("en.csv"), "reflex_export_en.csv");
}

TEST_F(ReflexFiles, ATextFileReadsBackWithThePortDiameterUnchanged) {
    // The diameter comes back with two places and a point in both languages, so "7,5" reads
    // "7.50". Two and three ports matter because a division by area would show: 10 cm split over
    // two ports would give 7.07.
    const struct {
        int ports;
        const char* diameter;
        const char* readBack;
    } cases[] = {{1, "10", "10.00"}, {2, "10", "10.00"}, {3, "7,5", "7.50"}};
    for (const auto& c : cases) {
        TReflex& w = openDesign(c.ports, c.diameter);
        // Copied now, since scramble() and load() change the design behind the same reference.
        const double tuning = w.Design.TuningFrequency;
        const std::string de = path(std::to_string(c.ports) + "de.txt");
        const std::string en = path(std::to_string(c.ports) + "en.txt");
        save(w, de, 2);
        english();
        save(w, en, 2);
        // Each language reads the other one's file.
        for (const std::string& file : {de, en}) {
            // Without this the second file would find the right values already in place and the
            // checks would prove nothing.
            scramble(w);
            load(w, file);
            EXPECT_EQ(w.Edit1->text(), c.readBack) << file << " " << c.ports;
            EXPECT_EQ(w.Box1->itemIndex(), c.ports - 1) << file;
            EXPECT_EQ(w.Design.PortCount, c.ports) << file;
            EXPECT_EQ(w.ComboBox1->itemIndex(), 1) << file;
            EXPECT_EQ(w.Design.DriverCount, 2) << file;
            EXPECT_NEAR(w.Design.BoxVolume, 70, 1e-9) << file;
            EXPECT_NEAR(w.Design.PortLength, 25, 1e-9) << file;
            EXPECT_NEAR(w.Design.SeriesResistance, 1.5, 1e-9) << file;
            EXPECT_TRUE(w.CheckBox2->checked()) << file;
            EXPECT_EQ(w.ScrollBar1->position(), 8) << file;
            EXPECT_NEAR(w.Design.TuningFrequency, tuning, 1e-9) << file;
            EXPECT_TRUE(messages().empty()) << "the same driver is taken without a question";
            // Turns the window to German for the second pass, which reads the English file, and
            // leaves German set for the next case.
            german();
        }
        platform::application().clear();
    }
}

TEST_F(ReflexFiles, OnlyTheOlderRowOfPortsSplitsTheDiameter) {
    // The window's own file, with its ports row and diameter replaced.
    {
        TReflex& w = openDesign();
        save(w, path("own.txt"), 2);
    }
    // Read once and copied for each case, so one case's edits do not reach the next.
    const std::vector<std::string> lines = *readTextFileLines(path("own.txt"));
    // The older rows store one diameter for the total area, so the reading divides it by the root
    // of the count: 14.142 / √2 = 10.00 and 20 / √4 = 10.00. With a count of 0 or -3 the diameter
    // stays as written. The newer rows "Rohre" and "tubes" hold the diameter of a single port, and
    // a count of 12 has no entry in the list.
    const struct {
        const char* row;
        const char* count;
        const char* diameter;
        const char* readBack;
        int portIndex;   ///< 4: the list stays as it was
    } cases[] = {
        {"aufgeteilt in Ports", "2", "14,142", "10.00", 1},
        {"split to ports", "4", "20", "10.00", 3},
        {"aufgeteilt in Ports", "0", "10", "10.00", 4},   // no ports: no division
        {"split to ports", "-3", "10", "10.00", 4},
        {"Rohre", "12", "10", "10.00", 4},                 // one port's diameter, whatever the count
        {"tubes", "3", "10", "10.00", 2},
    };
    TReflex& w = *Reflex;
    for (const auto& c : cases) {
        std::vector<std::string> edited = lines;
        for (std::string& l : edited) {
            // The tab is part of the match, so just the row whose whole label is "Rohre" is
            // replaced. The labels are German because the file was saved with German settings.
            if (l.starts_with("Rohre\t")) l = std::string(c.row) + "\t" + c.count;
            if (l.starts_with("Durchmesser (cm)\t")) l = std::string("Durchmesser (cm)\t") + c.diameter;
        }
        writeTextFile(path("old.txt"), edited);
        // Entry 4 goes in before each reading, so a list that the file leaves alone can be told
        // from one it sets, and no count is carried over from the case before.
        w.Box1->userChoose(4);
        load(w, path("old.txt"));
        EXPECT_EQ(w.Edit1->text(), c.readBack) << c.row << " " << c.count;
        EXPECT_EQ(w.Box1->itemIndex(), c.portIndex) << c.row << " " << c.count;
        EXPECT_EQ(w.Design.PortCount, c.portIndex + 1) << c.row << " " << c.count;
    }
}

TEST_F(ReflexFiles, FilesWithoutTheBassReflexPartsAreNotRead) {
    TReflex& w = openDesign();
    save(w, path("export"), 3);   // the export variant, with the default extension "txt"
    save(w, path("own.txt"), 2);
    std::vector<std::string> lines = *readTextFileLines(path("own.txt"));
    lines.erase(lines.begin() + 3, lines.begin() + 13);   // mounting line now line 7
    writeTextFile(path("short.txt"), lines);

    // The first two files are passed over without a word; the export variant and the missing file
    // each bring a message.
    const struct {
        std::string file;
        std::vector<std::string> messages;
    } cases[] = {
        {path("short.txt"), {}},
        {dataFile("closed_text_de.txt").string(), {}},
        {path("export.txt"), {"Keine Korvalde Simulations-Datei"}},
        {path("missing.txt"), {"Konnte Werte aus Datei nicht lesen"}},
    };
    // Once is enough, because no case may change the fields; 33 and 4 must survive all four
    // readings.
    scramble(w);
    for (const auto& c : cases) {
        load(w, c.file);
        // messages() returns what has come since its last call, so each case sees its own messages
        // alone.
        EXPECT_EQ(messages(), c.messages) << c.file;
        EXPECT_EQ(w.Edit2->text(), "33") << c.file;
        EXPECT_EQ(w.Edit1->text(), "4") << c.file;
    }
}

TEST_F(ReflexFiles, AnotherDriverInTheTextFileIsOfferedAndTheBoxRowsApplyAnyway) {
    TReflex& w = openDesign();
    save(w, path("design.txt"), 2);
    // Renamed after saving, so the file still names W8 while the current driver is W10, and that
    // difference raises the question.
    CurrentDriver.name = "W10";
    scramble(w);
    services_.queueAnswer(MsgResult::No);
    load(w, path("design.txt"));
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von Acme W8?"});
    EXPECT_EQ(CurrentDriver.name, "W10");
    // The text variant leaves "70,000" and "8.00" in the fields, whereas a configuration gives
    // back "70" and "8" as typed.
    EXPECT_EQ(w.Edit2->text(), "70,000");
    EXPECT_EQ(w.Edit1->text(), "8.00");
}

TEST_F(ReflexFiles, TheConfigurationSectionsOfANewFile) {
    TReflex& w = openDesign();
    save(w, path("box"), 1);
    expectGolden(path("box.kvlcfg"), "reflex_section.kvlcfg");
    // The file is new, so there is no stored driver and no section to ask about.
    EXPECT_TRUE(messages().empty());
}

TEST_F(ReflexFiles, AConfigurationReadsBack) {
    TReflex& w = openDesign();
    w.CheckBox1->userClick();
    w.log->userClick();
    // Auto Ql has to go off before the scroll, or the estimate for 70 l would put the bar back to
    // 8.
    w.CheckBox2->userClick();
    w.ScrollBar1->userScroll(25);
    EXPECT_FALSE(w.Autotip->checked()) << "the typed design unticked it";
    const double tuning = w.Design.TuningFrequency;
    save(w, path("box"), 1);
    EXPECT_EQ(IniFile(path("box.kvlcfg")).readString("reflex", "autotip", ""), "0");

    scramble(w);
    w.CheckBox1->userClick();
    w.log->userClick();
    // Must come after scramble(), whose typing unticks it. Ticking designs at once, so the load
    // also has to replace the tip's values.
    w.Autotip->userClick();
    load(w, path("box.kvlcfg"));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_FALSE(w.log->checked());
    EXPECT_FALSE(w.CheckBox2->checked());
    // This also shows that filling the fields from a file does not count as typing, which would
    // have unticked it.
    EXPECT_TRUE(w.Autotip->checked()) << "autotip is written, not read";
    EXPECT_EQ(w.ScrollBar1->position(), 25);
    EXPECT_EQ(w.Design.Ql, 25);
    EXPECT_EQ(w.Box1->itemIndex(), 1);
    EXPECT_EQ(w.ComboBox1->itemIndex(), 1);
    EXPECT_EQ(w.Design.PortCount, 2);
    EXPECT_EQ(w.Design.DriverCount, 2);
    EXPECT_EQ(w.Edit1->text(), "8");
    EXPECT_EQ(w.Edit3->text(), "25");
    EXPECT_EQ(w.Edit2->text(), "70");
    EXPECT_EQ(w.Edit4->text(), "1,5");
    EXPECT_NEAR(w.Design.TuningFrequency, tuning, 1e-9);
}

TEST_F(ReflexFiles, AConfigurationWithoutTheSectionOrWithOddValues) {
    TReflex& w = open();
    // A copy under the test's own path, so the data file itself is never written to.
    writeAll(path("closed.kvlcfg"), readAll(dataFile("closed_config.kvlcfg")));
    w.Edit2->userSetText("33");
    load(w, path("closed.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
    EXPECT_EQ(w.Edit2->text(), "33");

    // Counts out of range leave the lists; missing texts take their defaults.
    writeAll(path("odd.kvlcfg"), "[reflex]\r\nkey=1\r\ntubnr=12\r\nsrnr=0\r\nQl=0\r\nautoql=0\r\n");
    w.Box1->userChoose(2);
    w.ComboBox1->userChoose(3);
    w.CheckBox2->userClick();   // off
    // 33 holds because Auto Ql is off. The file's Ql=0 lies outside the range and must leave it
    // there.
    w.ScrollBar1->userScroll(33);
    w.CheckBox1->userClick();
    load(w, path("odd.kvlcfg"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.Box1->itemIndex(), 2);
    EXPECT_EQ(w.Design.PortCount, 3);
    EXPECT_EQ(w.ComboBox1->itemIndex(), 3);
    EXPECT_EQ(w.ScrollBar1->position(), 33);
    EXPECT_FALSE(w.CheckBox1->checked());
    EXPECT_TRUE(w.log->checked());
    EXPECT_EQ(w.Edit1->text(), "10");
    // The length falls back to 20 cm here, while the saved section of the settings falls back to
    // 10 cm; the two sets of defaults are separate.
    EXPECT_EQ(w.Edit3->text(), "20");
    EXPECT_EQ(w.Edit2->text(), "100");
    EXPECT_EQ(w.Edit4->text(), "0");
}

TEST_F(ReflexFiles, DecliningToReplaceTheStoredDriverDropsTheCurve) {
    writeAll(path("other.kvlcfg"), readAll(dataFile("closed_config.kvlcfg")));
    // The copied file stores W8, so the saving finds another driver in it and has to ask.
    CurrentDriver.name = "W10";
    TReflex& w = openDesign();
    services_.queueAnswer(MsgResult::No);
    save(w, path("other.kvlcfg"), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"überschreibe vorhandene LS-Daten von Acme W8 (Tieftöner)?"});
    // services_.messages() keeps the full record, so the request can still be looked at after
    // messages() has returned its text.
    EXPECT_EQ(services_.messages().back().request.helpContext, 5);
    const IniFile ini(path("other.kvlcfg"));
    EXPECT_EQ(ini.readString("TSP", "name", ""), "W8");
    // After No the file still describes W8, so a curve computed for W10 would not fit it and the
    // section goes. The box values do not depend on that answer and are written all the same.
    EXPECT_FALSE(ini.sectionExists("simulation"));
    EXPECT_EQ(ini.readString("reflex", "volume", ""), "70");
    EXPECT_EQ(ini.readString("closed", "key", ""), "1");

    // Reading it back asks for the stored driver; No keeps ours and reads the box.
    scramble(w);
    services_.queueAnswer(MsgResult::No);
    load(w, path("other.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von Acme W8 (Tieftöner)?"});
    EXPECT_EQ(CurrentDriver.name, "W10");
    EXPECT_EQ(w.Edit2->text(), "70");
}

TEST_F(ReflexFiles, AnInvalidDesignLeavesTheCurveOfAnotherModule) {
    writeAll(path("keep.kvlcfg"), readAll(dataFile("closed_config.kvlcfg")));
    TReflex& w = open();
    // A volume of 0 makes the design invalid, so there is no curve to store. The section itself is
    // still written, with the 0 in it.
    w.Edit2->userSetText("0");
    save(w, path("keep.kvlcfg"), 1);
    EXPECT_TRUE(messages().empty()) << "the file holds the current driver";
    const IniFile ini(path("keep.kvlcfg"));
    EXPECT_EQ(ini.readString("simulation", "savedfrom", ""), "closed");
    EXPECT_EQ(ini.readString("reflex", "volume", ""), "0");
    EXPECT_EQ(ini.readString("closed", "key", ""), "1");

    // A valid design takes the curve over, once the section may be replaced.
    w.Edit2->userSetText("70");
    services_.queueAnswer(MsgResult::Yes);
    save(w, path("keep.kvlcfg"), 1);
    // The first saving created the reflex section, so now there is something to replace. That is
    // why this question did not come the first time.
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + path("keep.kvlcfg") + " ersetzen?"});
    // Opened anew to read the file as the second saving left it.
    EXPECT_EQ(IniFile(path("keep.kvlcfg")).readString("simulation", "savedfrom", ""), "reflex");
}

}  // namespace
