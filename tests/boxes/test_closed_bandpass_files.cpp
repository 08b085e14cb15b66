// The closed band-pass box's files: the simulation text file in both
// variants and languages (golden files) and its reading back, the
// configuration section (golden file, round trip, the Qt the shape allows,
// the driver questions).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "golden.h"
#include "bandpass_window_fixture.h"
#include "core/text_file.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using boxtest::BandpassWindowTest;
using boxtest::dataFile;
using boxtest::readAll;
using boxtest::writeAll;

/// Compares a written file with its golden file byte for byte.
void expectGolden(const std::string& written, const std::string& golden) {
    // Tests pass the bare golden name; the data directory is added here.
    testfiles::expectGolden(written, dataFile(golden));
}

class BandpassFiles : public BandpassWindowTest {
protected:
    // The answer is queued before the click because the handler opens the file dialog while the
    // click is running. Filter 1 stands for the configuration, 2 for the text and 3 for the
    // export.
    void save(Tbandkiste& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
    void load(Tbandkiste& w, const std::string& file) {
        services_.queueFile(file);
        w.SpeedButton6->userClick();
    }
    /// Push-pull with a 10 x 5 cm tunnel and Ql 25 by hand.
    Tbandkiste& openTunnelDesign() {
        Tbandkiste& w = open();
        w.CheckBox1->userClick();
        w.RadioButton2->userClick();
        // The width keeps the 10 cm it has on opening.
        w.Edit3->userSetText("5");
        // Auto Ql goes off before the bar is moved, since the estimate would otherwise set the
        // loss factor itself.
        w.CheckBox2->userClick();
        w.ScrollBar3->userScroll(25);
        return w;
    }
};

TEST_F(BandpassFiles, TheTextVariantInGermanAndEnglish) {
    Tbandkiste& w = open();
    // The name has no extension and the window adds one; the English save below gives the full
    // name, which must stay as it is.
    save(w, path("de"), 2);
    expectGolden(path("de.txt"), "cbandpass_text_de.txt");

    english();
    save(w, path("en.txt"), 2);
    expectGolden(path("en.txt"), "cbandpass_text_en.txt");
    EXPECT_TRUE(messages().empty());
}

TEST_F(BandpassFiles, TheExportVariantFollowsTheCsvSettings) {
    // Semicolons, an opening quote without a closing one; points in German, commas in English.
    const std::string csv = "[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n";
    // The settings are in place before the window opens, and the file extension for the export
    // comes from them as well.
    settings(csv + "[Filterexport]\r\nnrseparation=2\r\n");
    Tbandkiste& w = openTunnelDesign();
    save(w, path("de"), 3);
    expectGolden(path("de.csv"), "cbandpass_export_de.csv");
    // Every box row is quoted but the total cross-section.
    const auto lines = *readTextFileLines(path("de.csv"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Gesamtrohrfläche (qcm);50.0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"rechteckiger Tunnel 10 x 5 cm verwendet"), lines.end());

    // Each call writes the whole settings text, so the CSV options are repeated beside the
    // language. The window is already open and has to be repainted and activated again to take
    // them up.
    settings("[Info]\r\nSprache=english\r\n" + csv + "[Filterexport]\r\nnrseparation=1\r\n");
    w.repaint();
    reactivate();
    save(w, path("en"), 3);
    expectGolden(path("en.csv"), "cbandpass_export_en.csv");
}

TEST_F(BandpassFiles, ATextFileReadsBackInEitherLanguage) {
    Tbandkiste& w = open();
    w.CheckBox1->userClick();
    w.ScrollBar4->userScroll(2);
    w.CheckBox2->userClick();
    w.ScrollBar3->userScroll(25);
    // The length is kept as shown before saving, to be compared after each reading.
    const std::string length = w.Edit4->text();
    save(w, path("tube.txt"), 2);

    // Each round changes the controls away from the saved design, so a control that the reading
    // misses would show. The clicks toggle, and they work in both rounds because reading the file
    // brings back the state the round started from.
    for (bool inEnglish : {false, true}) {
        if (inEnglish) english();
        // Another design in tunnel mode.
        w.CheckBox1->userClick();
        w.Edit1->userSetText("7");
        w.RadioButton2->userClick();
        w.ScrollBar4->userScroll(1);
        w.ScrollBar3->userScroll(60);
        load(w, path("tube.txt"));
        EXPECT_TRUE(messages().empty()) << "the same driver is taken without a question";
        EXPECT_TRUE(w.CheckBox1->checked()) << inEnglish;
        EXPECT_TRUE(w.RadioButton1->checked()) << inEnglish;
        EXPECT_EQ(w.Edit1->text(), "10") << inEnglish;
        EXPECT_EQ(w.ScrollBar4->position(), 2) << inEnglish;
        EXPECT_FALSE(w.CheckBox2->checked()) << inEnglish;
        EXPECT_EQ(w.ScrollBar3->position(), 25) << inEnglish;
        EXPECT_FALSE(w.CheckBox3->checked()) << "the volumes count as entered";
        EXPECT_EQ(w.Edit4->text(), length);
        // The text file carries three decimals. 9,500 shows that the rounded volume of the edit
        // was saved, not the calculated one, and the comma is also expected in the English window.
        EXPECT_EQ(w.Edit5->text(), "9,500");
        EXPECT_EQ(w.Edit6->text(), "11,500");
        EXPECT_EQ(w.Design.ReflexVolume, 11.5);
    }

    // A German file with Auto Ql and a tunnel, read in the English window.
    settings("");
    w.repaint();
    w.CheckBox2->userClick();
    w.RadioButton2->userClick();
    w.Edit2->userSetText("12");
    w.Edit3->userSetText("6,5");
    save(w, path("tunnel.txt"), 2);
    english();
    // The Auto box is switched off again so that the reading has to switch it on; the mode and
    // both sides are changed for the same reason.
    w.CheckBox2->userClick();
    w.RadioButton1->userClick();
    w.Edit2->userSetText("4");
    w.Edit3->userSetText("4");
    load(w, path("tunnel.txt"));
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(w.Edit2->text(), "12");
    EXPECT_EQ(w.Edit3->text(), "6,5");
}

TEST_F(BandpassFiles, FilesWithoutTheBandPassPartsAreNotRead) {
    Tbandkiste& w = open();
    save(w, path("good.txt"), 2);
    // The broken files are made from a good one by changing a single line each, so a refusal can
    // be traced to that line.
    const std::vector<std::string> lines = *readTextFileLines(path("good.txt"));
    auto fileOf = [&](const std::string& name, std::vector<std::string> content) {
        writeTextFile(path(name), content);
        return path(name);
    };
    std::vector<std::string> otherBox = lines;
    for (std::string& l : otherBox)
        if (l == "Einbau in Bandpass-Gehäuse") l = "Einbau in geschlossenes Gehäuse";
    std::vector<std::string> foreign = lines;
    // The first line identifies the file and the second holds the driver data.
    foreign[0] = "some other file";
    std::vector<std::string> badDriver = lines;
    badDriver[1] = "no driver line";

    // A text file of another box is passed over without a message, while a file with bad driver
    // data is reported but its box values are still read.
    const struct {
        std::string file;
        std::vector<std::string> messages;
        bool read;
    } cases[] = {
        {fileOf("closed.txt", otherBox), {}, false},
        {fileOf("foreign.txt", foreign), {"Keine Korvalde Simulations-Datei"}, false},
        {path("missing.txt"), {"Konnte Werte aus Datei nicht lesen", "Keine Korvalde Simulations-Datei"}, false},
        {fileOf("driver.txt", badDriver), {"Keine korrekten TSPs in Korvalde Simulations-Datei gefunden"}, true},
    };
    for (const auto& c : cases) {
        // The checked box and the 33 are markers: a reading clears the box, because the volumes
        // then count as entered, and replaces the 33 with 23,000. A refused file must leave both
        // alone.
        w.CheckBox3->setChecked(true);
        w.Edit6->userSetText("33");
        load(w, c.file);
        EXPECT_EQ(messages(), c.messages) << c.file;
        EXPECT_EQ(w.CheckBox3->checked(), !c.read) << c.file;
        EXPECT_EQ(w.Edit6->text(), c.read ? "23,000" : "33") << c.file;
    }
}

TEST_F(BandpassFiles, TheConfigurationSectionsOfANewFile) {
    Tbandkiste& w = openTunnelDesign();
    save(w, path("box"), 1);
    expectGolden(path("box.kvlcfg"), "cbandpass_config.kvlcfg");
    EXPECT_TRUE(messages().empty());
}

TEST_F(BandpassFiles, AConfigurationReadsBackEveryControl) {
    Tbandkiste& w = openTunnelDesign();
    // The shape is set before the quality, since at S 0.6 the range ends at 130 and 150 could not
    // be chosen. The reading has to respect the same dependence.
    w.ScrollBar1->userScroll(4);
    w.ScrollBar2->userScroll(150);   // a quality only S 0.4 and 0.5 allow
    w.ScrollBar5->userScroll(3);
    w.ScrollBar4->userScroll(2);
    // The volumes must count as entered before they are typed, so that the shape design does not
    // replace them.
    w.CheckBox3->userClick();
    w.Edit4->userSetText("31,5");
    w.Edit5->userSetText("40");
    w.Edit6->userSetText("42,5");
    save(w, path("round.kvlcfg"), 1);

    // The old window goes first, so the values are read into a newly opened one and not compared
    // with its own leftovers. The reference w is not used after this.
    platform::application().clear();
    Tbandkiste& r = open();
    load(r, path("round.kvlcfg"));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(r.CheckBox1->checked());
    EXPECT_FALSE(r.CheckBox2->checked());
    EXPECT_EQ(r.ScrollBar3->position(), 25);
    EXPECT_FALSE(r.CheckBox3->checked());
    EXPECT_TRUE(r.RadioButton2->checked());
    EXPECT_EQ(r.Edit3->text(), "5");
    EXPECT_EQ(r.ScrollBar1->position(), 4);
    EXPECT_EQ(r.ScrollBar2->position(), 150);
    EXPECT_NEAR(r.Design.TotalQt, 1.5, 1e-12);
    EXPECT_EQ(r.ScrollBar5->position(), 3);
    EXPECT_EQ(r.ScrollBar4->position(), 2);
    EXPECT_EQ(r.Edit4->text(), "31,5");
    EXPECT_EQ(r.Edit5->text(), "40");
    EXPECT_EQ(r.Edit6->text(), "42,5");
    EXPECT_EQ(r.Design.ReflexVolume, 42.5);
    EXPECT_EQ(r.Design.Ql, 25);
}

TEST_F(BandpassFiles, AQualityIsReadWhenTheShapesRangeHoldsIt) {
    const struct {
        const char* section;
        int qt;
    } cases[] = {
        {"sform=4\r\nqtc=150\r\n", 150},   // S 0.4: 80..200
        {"sform=5\r\nqtc=60\r\n", 60},     // S 0.5: 60..160
        {"sform=6\r\nqtc=150\r\n", 100},   // S 0.6: 39..130 with Qts 0.4; not applied
        {"sform=9\r\nqtc=200\r\n", 100},   // no S read: the range of S 0.6
    };
    // The position is 100 after opening, so 100 means that the stored quality was not taken. The
    // limit of 39 in the third row is Qts 0.4 x 100 less one.
    for (const auto& c : cases) {
        writeAll(path("qt.kvlcfg"), std::string("[cbandpass]\r\nkey=1\r\n") + c.section);
        Tbandkiste& w = open();
        load(w, path("qt.kvlcfg"));
        EXPECT_EQ(w.ScrollBar2->position(), c.qt) << c.section;
        platform::application().clear();
    }

    // A file saved in tube mode brings the tube button back; Ql only without Auto Ql.
    Tbandkiste& w = open();
    w.RadioButton2->userClick();
    writeAll(path("tube.kvlcfg"), "[cbandpass]\r\nkey=1\r\ntunnel=0\r\nQl=50\r\n");
    // The file has no entry for Auto Ql, so the box stays checked and the stored 50 must not reach
    // the bar.
    load(w, path("tube.kvlcfg"));
    EXPECT_TRUE(w.RadioButton1->checked());
    EXPECT_TRUE(w.CheckBox2->checked());
    EXPECT_NE(w.ScrollBar3->position(), 50);
}

TEST_F(BandpassFiles, TheDriverQuestionsOfTheConfigurationFile) {
    Tbandkiste& w = open();
    // The file holds a section for another box alone, so there is nothing for this window to read.
    writeAll(path("none.kvlcfg"), "[closed]\r\nkey=1\r\n");
    load(w, path("none.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});

    // Another driver in the file: declining keeps it and drops the curve.
    save(w, path("other.kvlcfg"), 1);
    // The file now holds W10 while the program works with W12, which is what leads to the driver
    // question.
    CurrentDriver.name = "W12";
    // A No to the first question ends the save, so the driver question is not reached and one
    // message is expected.
    services_.queueAnswer(MsgResult::No);
    save(w, path("other.kvlcfg"), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"vorhandene Daten in Datei " + path("other.kvlcfg") + " ersetzen?"}));
    // The answers are used up in the order they are queued: Yes replaces the box data, No keeps
    // the driver stored in the file.
    services_.queueAnswer(MsgResult::Yes);
    services_.queueAnswer(MsgResult::No);
    save(w, path("other.kvlcfg"), 1);
    EXPECT_EQ(messages().back(), "überschreibe vorhandene LS-Daten von Acme W10 (Test)?");
    EXPECT_EQ(services_.messages().back().request.helpContext, 6);
    {
        // The block ends the use of this reader before the file is loaded again.
        const IniFile ini(path("other.kvlcfg"));
        EXPECT_EQ(ini.readString("TSP", "name", ""), "W10");
        // The stored curve was calculated with a driver that no longer matches the box data, so
        // its section is removed.
        EXPECT_FALSE(ini.sectionExists("simulation"));
        EXPECT_EQ(ini.readString("cbandpass", "key", ""), "1");
    }

    // Reading it offers the stored driver.
    services_.queueAnswer(MsgResult::Yes);
    load(w, path("other.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"lade und benutze Daten von Acme W10 (Test)?"});
    // Accepting the question replaces the current driver for the whole program, not just for this
    // window.
    EXPECT_EQ(CurrentDriver.name, "W10");
}

}  // namespace
