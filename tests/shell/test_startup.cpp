// Starting the program: where the settings are found, what is read and
// written at start, and the question when it ends.

#include "shell_fixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/shared_records.h"
#include "core/folders.h"
#include "shell/about_window.h"

using namespace platform;
using shelltest::ShellTest;

namespace {

TEST_F(ShellTest, FirstStartWithNoFileAnywhereUsesTheBuiltInDriverOnTheLoudspeakerPanel) {
    start();
    ASSERT_NE(Form1, nullptr);
    EXPECT_TRUE(Form1->visible());
    EXPECT_EQ(application().activeForm(), Form1);
    // Even with no file found, the settings get a path in the default place, and the start writes
    // there, as the version number below shows.
    EXPECT_EQ(AppSettings.SettingsFile, defaultSettings().string());
    EXPECT_EQ(AppSettings.CurrentPanel, 2);
    EXPECT_TRUE(Form1->PanelLS->visible());
    EXPECT_TRUE(Form1->PanelAdvice->visible());
    EXPECT_FALSE(Form1->PanelBoxsim->visible());
    EXPECT_DOUBLE_EQ(CurrentDriver.Qts, 0.41);
    EXPECT_DOUBLE_EQ(CurrentDriver.Vas, 244);
    EXPECT_DOUBLE_EQ(CurrentDriver.fs, 29);
    EXPECT_GT(CurrentDriver.SPL, 80);
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readString("Info", "Versionsnummer", ""), "3.5.3.0");
    // The first start has to get by without any dialog, since nothing here would answer one.
    EXPECT_TRUE(fake.unansweredDialogs().empty());
}

TEST_F(ShellTest, ASettingsFileOfTheWindowsVersionIsReadWithItsDriverAndLanguage) {
    // German keys, Windows-1252 umlauts, CR LF, comma decimal marks.
    shelltest::writeAll(defaultSettings(),
                        "[Info]\r\nSprache=english\r\nVersionsnummer=3.5.3.0\r\nVersion=Korvalde Freeware \r\n"
                        "[Options]\r\ncolor=1\r\n"
                        "[Chassis]\r\nmanufactor=M\xfcller\r\nname=W 30\r\ncomment=\r\n"
                        "Qts=0,35\r\nQes=0,38\r\nQms=4,5\r\nVas=120\r\nfs=25,5\r\nRe=5,8\r\ndia=26\r\n"
                        "vol=1,2\r\nLe=900\r\nRMS-power=200\r\nuseQesQms=0\r\nuseXparameter=0\r\n"
                        "[Geschlossen]\r\nAnzahl=2\r\n");
    // The start has to turn the Windows-1252 byte for the umlaut into UTF-8 and take the comma as
    // decimal mark: 25,5 is read as 25.5.
    start();
    EXPECT_EQ(CurrentDriver.manufactor, "Müller");
    EXPECT_DOUBLE_EQ(CurrentDriver.fs, 25.5);
    EXPECT_EQ(Form1->Datei1->caption(), "&File");
    // color=1 is the second entry of the colour list, white.
    EXPECT_EQ(Form1->color(), colors::White);
    EXPECT_NE(Form1->LabelDriverName->caption().find("Müller"), std::string::npos);
    // Foreign sections survive the start.
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readInteger("Geschlossen", "Anzahl", 0), 2);
    // The stored version equals the one the program writes at its start, so there is no news to
    // show.
    EXPECT_FALSE(about->visible());
}

TEST_F(ShellTest, AnInvalidStoredDriverGivesTheBuiltInOne) {
    // One value that is no number is enough to reject the stored Qts and bring back the built-in
    // 0.41; the start goes on regardless.
    shelltest::writeAll(defaultSettings(), "[Chassis]\r\nmanufactor=X\r\nname=Y\r\nQts=abc\r\n");
    start();
    EXPECT_DOUBLE_EQ(CurrentDriver.Qts, 0.41);
}

// One bootstrap file and the place it should lead to. The folder is given as a word because the
// real paths exist only once the fixture has made its test root; the test body turns the word into
// a path.
struct BootstrapCase {
    const char* bootstrap;     // contents of ini.ini beside the program
    const char* expectedFolder;  // "config", "program", "tmp" or a sub-folder of the test root
    const char* expectedFile;
};

class BootstrapTest : public ShellTest, public ::testing::WithParamInterface<BootstrapCase> {};

TEST_P(BootstrapTest, TheBootstrapFileNamesTheSettingsFolderAndFile) {
    const BootstrapCase& c = GetParam();
    std::string text = c.bootstrap;
    const std::string own = (root_ / "own").string();
    // Puts the real path in place of each $OWN, whose length is the 4 in replace. This must be
    // done before the file is written, as the program reads the path literally.
    for (std::size_t at; (at = text.find("$OWN")) != std::string::npos;) text.replace(at, 4, own);
    shelltest::writeAll(root_ / "program" / "ini.ini", text);
    start();
    std::string folder = c.expectedFolder;
    std::filesystem::path expected;
    // The three words are tested first, and anything else is taken as a sub-folder of the test
    // root. A sub-folder with one of these names could therefore not be expected.
    if (folder == "config") expected = configDir();
    else if (folder == "program") expected = root_ / "program";
    else if (folder == "tmp") expected = std::filesystem::path(TempFolder());
    else expected = root_ / folder;
    // Both sides are normalised as text, so a doubled separator or a "." in the path does not
    // count as a difference. The file need not exist for this.
    EXPECT_EQ(std::filesystem::path(AppSettings.SettingsFile).lexically_normal(),
              (expected / c.expectedFile).lexically_normal());
}

// Without an inifile key the name is korvald.ini. "0" and "win" both lead to the configuration
// folder. In the last case only the file name of ../../escape.ini is kept, so the settings stay in
// the program's folder.
INSTANTIATE_TEST_SUITE_P(
    Variants, BootstrapTest,
    ::testing::Values(BootstrapCase{"[korvald]\r\ndir=0\r\n", "config", "korvald.ini"},
                      BootstrapCase{"[korvald]\r\ndir=\r\ninifile=other.ini\r\n", "config", "other.ini"},
                      BootstrapCase{"[korvald]\r\ndir=win\r\n", "config", "korvald.ini"},
                      BootstrapCase{"[korvald]\r\ndir=app\r\ninifile=k.ini\r\n", "program", "k.ini"},
                      BootstrapCase{"[korvald]\r\ndir=tmp\r\n", "tmp", "korvald.ini"},
                      BootstrapCase{"[korvald]\r\ndir=inifolder\r\ninifolder=$OWN\r\n", "own", "korvald.ini"},
                      BootstrapCase{"[korvald]\r\ndir=app\r\ninifile=../../escape.ini\r\n", "program", "escape.ini"}));

TEST_F(ShellTest, EndingTheProgramAsksUnlessTheOptionSaysNot) {
    start();
    // A no must cancel the closing altogether: the window stays visible and the application runs
    // on, so the same window can be closed again below.
    fake.queueAnswer(MsgResult::No);
    Form1->userClose();
    EXPECT_FALSE(application().terminated());
    EXPECT_TRUE(Form1->visible());
    fake.queueAnswer(MsgResult::Yes);
    Form1->userClose();
    EXPECT_TRUE(application().terminated());
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"Programm beenden ?", "Programm beenden ?"}));
}

TEST_F(ShellTest, NoCheckEndEndsWithoutAQuestion) {
    shelltest::writeAll(defaultSettings(), "[Options]\r\nNoCheckEnd=1\r\n");
    start();
    // No answer is queued, because with this option the window must close without asking.
    Form1->userClose();
    EXPECT_TRUE(application().terminated());
    EXPECT_TRUE(fake.takeMessageTexts().empty());
}

TEST_F(ShellTest, TheAboutWindowShowsItselfAfterAnOlderVersionOrWhenAsked) {
    shelltest::writeAll(defaultSettings(), "[Info]\r\nVersionsnummer=3.4.0.0\r\n");
    start();
    EXPECT_TRUE(about->visible());
}



// ---- the language of a first start ---------------------------------------------------------------

/// The locale's variables for one start; each given one set, the others unset.
struct LocaleCase {
    // A null pointer means that the variable is unset, which is not the same as being set to an
    // empty text.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;   ///< [Info] Sprache after the start
};

// Sets the locale variables before the program starts and puts the old ones back afterwards. The
// environment belongs to the whole process, so without the restoring a later test would start in
// the language of this one. The tests call start() themselves, after writing a settings file where
// they need one.
class FirstStartLanguage : public ShellTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An empty optional records that the variable was not set, so TearDown can unset it
            // again instead of leaving it empty.
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        const LocaleCase& c = GetParam();
        // The order must match kNames, since the loop pairs both arrays by index.
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(kNames[i], values[i], 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    void TearDown() override {
        // Relies on saved_ having one entry per name, in the order of kNames, as SetUp filled it.
        for (int i = 0; i < 3; ++i) {
            if (saved_[std::size_t(i)])
                ::setenv(kNames[i], saved_[std::size_t(i)]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
        ShellTest::TearDown();
    }
    // Listed by precedence: LC_ALL overrides LC_MESSAGES, and that overrides LANG.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_P(FirstStartLanguage, WithoutASettingsFileTheLocaleChoosesTheLanguageAndItIsStored) {
    start();
    const bool english = std::string(GetParam().language) == "english";
    // The language is not just used but stored, so from the second start on the file decides and
    // the locale no longer matters.
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readString("Info", "Sprache", ""), GetParam().language);
    EXPECT_EQ(Form1->Datei1->caption(), english ? "&File" : "&Datei");
}

TEST_P(FirstStartLanguage, AnExistingSettingsFileWithoutTheKeyStaysGermanAndWithoutIt) {
    shelltest::writeAll(defaultSettings(), "[Options]\r\ncolor=1\r\n");
    start();
    // The fallback "none" can come back only if the key is absent. The start must not add it, and
    // the menu stays German even for the English locales.
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readString("Info", "Sprache", "none"), "none");
    EXPECT_EQ(Form1->Datei1->caption(), "&Datei");
}

TEST_P(FirstStartLanguage, AnExistingSettingsFileDecidesAgainstTheLocale) {
    const bool localeEnglish = std::string(GetParam().language) == "english";
    // The file is given the opposite of what the locale would choose; if both agreed, the test
    // could not tell which one had decided.
    shelltest::writeAll(defaultSettings(), localeEnglish ? "[Info]\r\nSprache=deutsch\r\n" : "[Info]\r\nSprache=english\r\n");
    start();
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readString("Info", "Sprache", ""), localeEnglish ? "deutsch" : "english");
    EXPECT_EQ(Form1->Datei1->caption(), localeEnglish ? "&Datei" : "&File");
}

// Any German locale gives German, whatever its country: de, de_DE, de_AT and de_CH. All others
// give English, French and C included, as does having no variable set. Where they disagree,
// LC_MESSAGES=de_AT wins over LANG=en_GB, and LC_ALL=en_GB wins over two German ones.
INSTANTIATE_TEST_SUITE_P(Locales, FirstStartLanguage,
                         ::testing::Values(LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "deutsch"},
                                           LocaleCase{nullptr, nullptr, "de", "deutsch"},
                                           LocaleCase{nullptr, nullptr, "en_US.UTF-8", "english"},
                                           LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "english"},
                                           LocaleCase{nullptr, nullptr, "C.UTF-8", "english"},
                                           LocaleCase{nullptr, nullptr, nullptr, "english"},
                                           LocaleCase{nullptr, "de_AT.UTF-8", "en_GB.UTF-8", "deutsch"},
                                           LocaleCase{"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "english"},
                                           LocaleCase{"de_CH.UTF-8", nullptr, "en_US.UTF-8", "deutsch"},
                                           LocaleCase{"", "", "de_DE.UTF-8", "deutsch"}));

}  // namespace
