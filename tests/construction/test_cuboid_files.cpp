// The cuboid window's files: the settings section [quad] behind SaveHousings
// (golden, clamped on reading), the configuration section quad (golden, a
// round trip that keeps the other modules' sections, the rear width), and
// the frame's save flow: extensions, refused names, the replace question,
// the protected folder and a failed write.

#include <gtest/gtest.h>

#include <filesystem>

#include "golden.h"
#include "platform/ini_file.h"
#include "cuboid_fixture.h"

namespace {

using namespace platform;
using quadertest::dataFile;
using quadertest::QuaderWindowTest;

class QuaderFiles : public QuaderWindowTest {
protected:
    void SetUp() override {
        QuaderWindowTest::SetUp();
        // Fixes the clock after the base set-up, so a time written into a file would be the same
        // on every run and could not upset a golden comparison.
        services_.setNow({2026, 3, 7, 12, 0, 0});
    }
    void save(Tquaderbox& w, const std::string& file) {
        // The click runs the whole save, dialog included, so the chosen name has to be waiting in
        // the queue beforehand.
        services_.queueFile(file, 1);
        w.SpeedButton5->userClick();
    }
    void load(Tquaderbox& w, const std::string& file) {
        services_.queueFile(file, 1);
        w.SpeedButton6->userClick();
    }
    /// A box away from the start values: 450 wide, 19 mm panels, rods, item 3.
    void changeBox(Tquaderbox& w) {
        w.breite->userScroll(450);
        w.Edit2->userSetText("19");
        w.CheckBox->userClick();
        w.leim->userScroll(20);
    }
};

TEST_F(QuaderFiles, TheSettingsSectionIsWrittenOnCloseInItsOrder) {
    // The gate has to be in the settings before the window opens; with it at 0 the section is not
    // restored, as the next test shows.
    settings("[Options]\r\nSaveHousings=1\r\n");
    Tquaderbox& w = open();
    changeBox(w);
    w.close();
    testfiles::expectGolden(AppSettings.SettingsFile, dataFile("quad_settings.ini"));
}

TEST_F(QuaderFiles, TheSettingsSectionIsRestoredClampedOnlyBehindItsGate) {
    // Width, height and glue lie outside their ranges and the other values differ from the start,
    // so restored, clamped and untouched values can be told apart.
    const std::string section =
        "[quad]\r\nwidth=5000\r\nheight=50\r\nglue=99\r\nuserods=1\r\ncalc=3\r\nthick=19\r\ndepth=300\r\n"
        "volin=99\r\n";
    settings("[Options]\r\nSaveHousings=0\r\n" + section);
    Tquaderbox& w = open();
    EXPECT_EQ(w.breite->position(), 400);
    EXPECT_TRUE(w.RadioButton1->checked());
    // The window is closed before the settings are replaced, and the same window is shown again
    // afterwards: the section is read on showing, not only on creation.
    w.close();

    settings("[Options]\r\nSaveHousings=1\r\n" + section);
    w.show();
    EXPECT_EQ(w.breite->position(), 1200);
    EXPECT_EQ(w.hoehe->position(), 100);
    EXPECT_EQ(w.leim->position(), 30);
    EXPECT_TRUE(w.CheckBox->checked());
    EXPECT_TRUE(w.RadioButton3->checked());
    EXPECT_EQ(w.Edit2->text(), "19");
    // The clamped box is 1162 · 62 · 262 mm inside, or 18.9 l, and the corner rods bring that down
    // to 9.7.
    EXPECT_EQ(w.Edit1->text(), "9,7") << "volin is read only in mode 1: Vi of the depth";
    // A value read back is the value written.
    EXPECT_EQ(w.Edit6->text(), "300");
}

TEST_F(QuaderFiles, ARestoredThicknessOutOfRangeShowsNoResults) {
    settings("[Options]\r\nSaveHousings=1\r\n[quad]\r\nthick=1\r\n");
    Tquaderbox& w = open();
    // The thickness is restored as it stands and marked red, not clamped like the scroll bars, so
    // a bad value stays visible and blocks the results.
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Label8->caption(), "?");
    EXPECT_EQ(w.Label17->caption(), "-");
    EXPECT_EQ(w.Label9->caption(), "l ");
    EXPECT_EQ(w.Label10->caption(), "-");
    // open() has already run the pending paints, so zero means that the box was left out and not
    // that painting is still to come.
    EXPECT_EQ(drawnLines(w), 0);
}

TEST_F(QuaderFiles, AMissingModeInputTakesTheSectionsDefaultNotTheStartText) {
    // The edits start with "81" and "408"; both sections default to "81,6" and "100".
    settings("[Options]\r\nSaveHousings=1\r\n[quad]\r\ncalc=2\r\n");
    Tquaderbox& w = open();
    EXPECT_EQ(w.Edit5->text(), "81,6");
    // This is a result in mode 2: 81.6 · 1e6 / (400 · 500) = 408 mm, which happens to equal the
    // start text.
    EXPECT_EQ(w.Edit6->text(), "408");

    const std::string file = path("mode3.kvlcfg");
    testfiles::writeAll(file, "[quad]\r\nkey=1\r\ncalc=3\r\n");
    load(w, file);
    EXPECT_TRUE(w.RadioButton3->checked());
    EXPECT_EQ(w.Edit6->text(), "100");
    // 400 · 500 · 100 / 1e6 = 20 l follows from the depth that the default supplied.
    EXPECT_EQ(w.Edit5->text(), "20,0");
}

TEST_F(QuaderFiles, TheConfigurationSectionKeepsTheOtherModulesAndItsUnknownKeys) {
    Tquaderbox& w = open();
    changeBox(w);
    w.ComboBox1->userChoose(3);
    const std::string file = path("shared.kvlcfg");
    // The quad section is there but has no key, which does not count as saved data. Its note has
    // to survive the save, as does the section of the other module.
    testfiles::writeAll(file, "[pyramide]\r\nkey=1\r\nwidth=321\r\n[quad]\r\nnote=mine\r\n");
    save(w, file);
    EXPECT_TRUE(messages().empty()) << "no quad section yet: nothing to ask";
    testfiles::expectGolden(file, dataFile("quad_config.kvlcfg"));

    // The first save wrote key=1, so this one asks; the answer is queued first because the
    // question comes up during the click.
    services_.queueAnswer(MsgResult::Yes);
    save(w, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + file + " ersetzen?"});
    EXPECT_EQ(IniFile(file).readString("pyramide", "width", ""), "321");
}

TEST_F(QuaderFiles, LoadingRestoresTheBoxAndItsRearWidth) {
    Tquaderbox& w = open();
    changeBox(w);
    // Slanted sides come first, then the rear width; likewise mode 2 is chosen before the outer
    // volume is typed, because only then is that edit an input.
    w.CheckBox1->userClick();
    w.ScrollBarBreiteback->userScroll(300);
    w.RadioButton2->userClick();
    w.Edit5->userSetText("95");
    const std::string file = path("box.kvlcfg");
    save(w, file);

    // Moves the slant, width, thickness and mode away from the saved box, so that the load has to
    // bring each of them back.
    w.CheckBox1->userClick();
    w.breite->userScroll(400);
    w.Edit2->userSetText("21");
    w.RadioButton1->userClick();
    load(w, file);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(w.CheckBox1->checked());
    EXPECT_EQ(w.breite->position(), 450);
    EXPECT_EQ(w.ScrollBarBreiteback->position(), 300);
    EXPECT_EQ(w.Edit2->text(), "19");
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(w.Edit5->text(), "95");
    // The caption is checked as well as the scroll bar, since loading must also refresh the text
    // beside it.
    EXPECT_EQ(w.Label16->caption(), "Breite hinten 300 mm");
}

TEST_F(QuaderFiles, ARearWidthOfZeroTakesTheWidth) {
    Tquaderbox& w = open();
    const std::string file = path("old.kvlcfg");
    testfiles::writeAll(file, "[quad]\r\nkey=1\r\nwidth=520\r\nquad=0\r\nwidthback=0\r\n");
    load(w, file);
    EXPECT_EQ(w.ScrollBarBreiteback->position(), 520);
    // A rear width that is too large is neither clamped to the 1200 of the width bar nor set to
    // the 520 of this file; it goes to 400.
    testfiles::writeAll(file, "[quad]\r\nkey=1\r\nwidth=520\r\nquad=0\r\nwidthback=5000\r\n");
    load(w, file);
    EXPECT_EQ(w.ScrollBarBreiteback->position(), 400);
}

TEST_F(QuaderFiles, SavingAddsTheExtensionUnlessItIsThereInAnyCase) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    // Only the program's own extension counts: a name ending in .txt is kept whole and gets the
    // other appended, while capitals are recognised and left as typed.
    const Case cases[] = {{"plain", "plain.kvlcfg"}, {"notes.txt", "notes.txt.kvlcfg"}, {"BOX.KVLCFG", "BOX.KVLCFG"}};
    Tquaderbox& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        save(w, path(c.chosen));
        EXPECT_TRUE(std::filesystem::exists(path(c.written)));
        EXPECT_EQ(IniFile(path(c.written)).readString("quad", "key", ""), "1");
    }
    EXPECT_FALSE(std::filesystem::exists(path("BOX.KVLCFG.kvlcfg")));
    // The three names lead to three new files, so the replace question has no reason to appear.
    EXPECT_TRUE(messages().empty());
    const FileDialogRequest& first = services_.fileDialogs().front();
    EXPECT_EQ(first.fileName, "box");
    EXPECT_EQ(first.title, "Korvalde-Datei speichern");
    EXPECT_EQ(first.filter, "Korvald config (*.kvlcfg)|*.kvlcfg");
    EXPECT_EQ(first.defaultExt, "kvlcfg");
    // The load dialog suggests the name with its extension, the save dialog without it.
    load(w, path("plain.kvlcfg"));
    EXPECT_EQ(services_.fileDialogs().back().fileName, "box.kvlcfg");
    EXPECT_EQ(services_.fileDialogs().back().title, "Korvalde-Konfigurationsdatei öffnen");
}

TEST_F(QuaderFiles, RefusedNamesWriteNothing) {
    Tquaderbox& w = open();
    for (const char* name : {"a?b", "a*b", "a&b", "a\"b"}) {
        SCOPED_TRACE(name);
        save(w, path(name));
        // messages() hands over only what was shown since the last call; otherwise the list would
        // grow with each name.
        EXPECT_EQ(messages(), std::vector<std::string>{"Kein korrekter Dateiname, Datei nicht gespeichert"});
    }
    // Passed without the test folder, so the colon stands inside the bare name.
    save(w, "abc:def");
    EXPECT_EQ(messages(), std::vector<std::string>{"Kein korrekter Dateiname, Datei nicht gespeichert"});
    settings("[Info]\r\nSprache=english\r\n");
    // The window takes up the changed language on a repaint, so the settings are replaced before
    // it and the save follows after it.
    w.repaint();
    save(w, path("x*y"));
    EXPECT_EQ(messages(), std::vector<std::string>{"file name not correct, file not saved"});
}

TEST_F(QuaderFiles, AKeyOtherThanOneIsAskedAboutButNotRead) {
    Tquaderbox& w = open();
    const std::string file = path("two.kvlcfg");
    testfiles::writeAll(file, "[quad]\r\nkey=2\r\nwidth=700\r\n");
    // A section with a foreign key still holds someone's data, so saving asks first; loading
    // accepts only key=1 and leaves the width at 400 instead of 700.
    services_.queueAnswer(MsgResult::No);
    save(w, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + file + " ersetzen?"});
    EXPECT_EQ(IniFile(file).readString("quad", "key", ""), "2") << "No keeps the file";
    load(w, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
    EXPECT_EQ(w.breite->position(), 400);
}

TEST_F(QuaderFiles, AProtectedFolderIsOnlyAWarning) {
    Tquaderbox& w = open();
    save(w, path("program/box"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Möglicher geschützter BS-Ordner, speichern kann zu Problemen führen"});
    // The warning does not stop the save: the file is there with its key.
    EXPECT_EQ(IniFile(path("program/box.kvlcfg")).readString("quad", "key", ""), "1");
}

TEST_F(QuaderFiles, AFailedWriteIsReportedInTheLanguage) {
    Tquaderbox& w = open();
    save(w, path("missing/box"));
    const auto shown = messages();
    // Ends the test if there is not exactly one message, because front() on an empty list is
    // undefined.
    ASSERT_EQ(shown.size(), 1u);
    // rfind from position 0 tests only the beginning, since the rest of the message names the file
    // and varies with the folder.
    EXPECT_EQ(shown.front().rfind("Datei nicht gespeichert.\nCannot write the file ", 0), 0u) << shown.front();
    EXPECT_FALSE(std::filesystem::exists(path("missing/box.kvlcfg")));
}

}  // namespace
