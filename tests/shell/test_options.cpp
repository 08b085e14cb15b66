// The options window: it edits the shared keys and moves the settings file.

#include "shell_fixture.h"

#include "core/settings.h"
#include "shell/options.h"
#include "shell/settings_location.h"

using namespace platform;
using shelltest::ShellTest;

namespace {

Edit* editFor(const char* section, const char* key) {
    for (const auto& e : options->entries())
        if (std::string(e.section) == section && std::string(e.key) == key) return dynamic_cast<Edit*>(e.input);
    return nullptr;
}

TEST_F(ShellTest, OptionsShowTheStoredValuesAndWriteWhatTheUserChanged) {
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
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readInteger("Options", "spaceside", 0), 40);
    EXPECT_TRUE(ini.readBool("Options", "SaveBox", false));
    EXPECT_EQ(ini.readString("Info", "Sprache", ""), "english");
    EXPECT_EQ(ini.readInteger("CompareColor", "Blue2", 0), 255);
    EXPECT_EQ(ini.readString("Foreign", "x", ""), "1");
    EXPECT_EQ(Form1->Datei1->caption(), "&File");   // the main window follows at once
}

TEST_F(ShellTest, AnInvalidOptionIsRedAndBlocksOk) {
    start();
    options->show();
    Edit* colour = editFor("Options", "color");
    colour->userSetText("7");
    EXPECT_EQ(colour->color(), colors::Red);
    EXPECT_FALSE(options->ButtonOK->enabled());
    colour->userSetText("1");
    EXPECT_TRUE(options->ButtonOK->enabled());
}

TEST_F(ShellTest, ChangingTheSettingsFolderWritesTheBootstrapAndTakesTheSettingsAlong) {
    shelltest::writeAll(defaultSettings(), "[Options]\r\nholzdichte=700\r\n");
    start();
    options->show();
    options->ComboBoxDir->userChoose(1);   // the program's folder
    options->ButtonOK->userClick();
    EXPECT_EQ(AppSettings.SettingsFile, programDir() + "/korvald.ini");
    EXPECT_EQ(IniFile(programDir() + "/ini.ini").readString(kBootstrapSection, "dir", ""), "app");
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readInteger("Options", "holzdichte", 0), 700);
    EXPECT_EQ(LocateSettingsFile().settingsFile, AppSettings.SettingsFile);
}

}  // namespace
