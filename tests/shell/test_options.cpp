// The options window: it edits the shared keys and moves the settings file.

#include "shell_fixture.h"

#include <stdexcept>

#include "core/settings.h"
#include "shell/options_window.h"
#include "shell/settings_location.h"

using namespace platform;
using shelltest::ShellTest;

namespace {

// Matches by text through std::string, not by pointer. The result is null both when no entry has
// this section and key and when the entry's input is no Edit, a ComboBox for instance, because the
// dynamic_cast then fails.
Edit* editFor(const char* section, const char* key) {
    for (const auto& e : options->entries())
        if (std::string(e.section) == section && std::string(e.key) == key) return dynamic_cast<Edit*>(e.input);
    return nullptr;
}

TEST_F(ShellTest, OptionsShowTheStoredValuesAndWriteWhatTheUserChanged) {
    // Written before start(), so the program begins with these values. [Foreign] stands for a
    // section the window does not edit and has to survive the saving.
    shelltest::writeAll(defaultSettings(), "[Options]\r\nspaceside=33\r\nSaveBox=1\r\n[Foreign]\r\nx=1\r\n");
    start();
    options->show();
    Edit* margin = editFor("Options", "spaceside");
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(margin->text(), "33");
    margin->userSetText("40");
    options->ComboBoxSprache->userChoose(1);
    options->ButtonOK->userClick();
    EXPECT_FALSE(options->visible());
    // Opened only after OK, so the checks below read what was stored and not what the controls
    // hold.
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readInteger("Options", "spaceside", 0), 40);
    EXPECT_TRUE(ini.readBool("Options", "SaveBox", false));
    EXPECT_EQ(ini.readString("Info", "Sprache", ""), "english");
    // Neither the prepared file nor the user set this key: OK also writes values nobody touched.
    // The fallback 0 differs from 255, so a missing key would fail here.
    EXPECT_EQ(ini.readInteger("CompareColor", "Blue2", 0), 255);
    EXPECT_EQ(ini.readString("Foreign", "x", ""), "1");
    EXPECT_EQ(Form1->Datei1->caption(), "&File");   // the main window follows at once
}

TEST_F(ShellTest, AnInvalidOptionIsRedMarksItsPageAndBlocksOk) {
    start();
    options->show();
    Edit* margin = editFor("Options", "spacebottom");
    margin->userSetText("abc");
    EXPECT_EQ(margin->color(), colors::Red);
    EXPECT_FALSE(options->ButtonOK->enabled());
    // Page 1 holds the edit and gets the mark, while page 2 has no invalid field and keeps its
    // plain caption.
    EXPECT_EQ(options->PageControl1->page(1)->caption(), "Fenster (!)");
    EXPECT_EQ(options->PageControl1->page(2)->caption(), "Export");
    // The red edit states its range, the greyed OK its reason.
    EXPECT_EQ(margin->hint(), "gültig 0 bis 300");
    EXPECT_EQ(options->ButtonOK->hint(), "gesperrt: rot markierte Felder prüfen, auf den mit (!) markierten Seiten");
    EXPECT_EQ(options->ColorEdits[0]->hint(), "gültig 0 bis 255");
    // 25 lies within 0 to 300, so one valid entry takes back the lock on OK, its hint and the mark
    // on the page.
    margin->userSetText("25");
    EXPECT_TRUE(options->ButtonOK->enabled());
    EXPECT_EQ(options->ButtonOK->hint(), "");
    EXPECT_EQ(options->PageControl1->page(1)->caption(), "Fenster");
}

TEST_F(ShellTest, CodedOptionsAreListsAndSpinBoxesStoringTheSameIntegers) {
    shelltest::writeAll(defaultSettings(), "[Options]\r\ncolor=2\r\nCSV_separation=59\r\n[Filterexport]\r\nsfu=7\r\n");
    start();
    options->show();
    // Unlike editFor this returns the whole entry, so lists and arrows can be reached too. An
    // unknown key throws its name and ends the test at once, since a reference cannot be null.
    const auto find = [](const char* section, const char* key) -> const Toptions::Entry& {
        for (const auto& e : options->entries())
            if (std::string(e.section) == section && std::string(e.key) == key) return e;
        throw std::runtime_error(key);
    };
    auto* colour = dynamic_cast<ComboBox*>(find("Options", "color").input);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->items(), (std::vector<std::string>{"Standard", "weiß", "Desktop-Farbe"}));
    EXPECT_EQ(colour->itemIndex(), 2);
    auto* lower = dynamic_cast<ComboBox*>(find("Filterexport", "sfu").input);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->itemIndex(), 2) << "a stored value outside the list shows the default, 10 Hz";
    EXPECT_EQ(lower->items()[std::size_t(lower->itemIndex())], "10 Hz");

    const Toptions::Entry& separator = find("Options", "CSV_separation");
    ASSERT_NE(separator.arrows, nullptr);
    // One step up raises the stored 59 by one. The arrows have no text of their own, so the result
    // is read from the edit they belong to.
    separator.arrows->userStep(UpDownButton::Up);
    EXPECT_EQ(static_cast<Edit*>(separator.input)->text(), "60");

    colour->userChoose(1);
    lower->userChoose(5);
    options->ButtonOK->userClick();
    const IniFile ini(AppSettings.SettingsFile);
    // What is stored is the index in the list: choice 1 becomes color=1, choice 5 becomes sfu=5.
    // The fallback -1 is no index chosen here, so it cannot hide a missing key.
    EXPECT_EQ(ini.readInteger("Options", "color", -1), 1);
    EXPECT_EQ(ini.readInteger("Filterexport", "sfu", -1), 5);
    EXPECT_EQ(ini.readInteger("Options", "CSV_separation", -1), 60);
}

TEST_F(ShellTest, ChangingTheSettingsFolderWritesTheBootstrapAndTakesTheSettingsAlong) {
    shelltest::writeAll(defaultSettings(), "[Options]\r\nholzdichte=700\r\n");
    start();
    options->show();
    options->ComboBoxDir->userChoose(1);   // the program's folder
    options->ButtonOK->userClick();
    EXPECT_EQ(AppSettings.SettingsFile, programDir() + "/korvald.ini");
    // The bootstrap file beside the program keeps the word "app" and not a path; choice 1 of the
    // list maps to it.
    EXPECT_EQ(IniFile(programDir() + "/ini.ini").readString(kBootstrapSection, "dir", ""), "app");
    // The user never edited this value, so finding 700 in the new place shows that the old
    // contents moved along.
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readInteger("Options", "holzdichte", 0), 700);
    // Searching again from the bootstrap file leads to the same place, so the next start will find
    // the moved settings.
    EXPECT_EQ(LocateSettingsFile().settingsFile, AppSettings.SettingsFile);
}

TEST_F(ShellTest, TheOwnFolderIsNamedAndOpenToTypingOnlyWhenItIsChosen) {
    start();
    options->show();
    EXPECT_EQ(options->LabelIniFolder->caption(), "Pfad des eigenen Ordners");
    // Mode 3 is the own folder. Mode 0 comes again at the end to show that leaving mode 3 locks
    // the edit again, not just that it starts locked.
    const struct {
        int mode;
        bool open;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        // Names the mode in a failure message, as the checks below are the same for each case.
        SCOPED_TRACE(c.mode);
        options->ComboBoxDir->userChoose(c.mode);
        EXPECT_EQ(options->EditIniFolder->enabled(), c.open);
        EXPECT_EQ(options->EditIniFolder->readOnly(), !c.open);
        EXPECT_EQ(options->LabelIniFolder->enabled(), c.open);
        EXPECT_EQ(options->EditIniFolder->hint(), c.open ? "" : "nur bei „eigener Ordner“ benutzt");
    }
}

}  // namespace
