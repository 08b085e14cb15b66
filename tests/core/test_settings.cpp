/*
 * Checks the way from the settings file into the global AppSettings and CsvSettings, and from
 * CsvSettings into the layout of exported text. A test writes the settings text with settings()
 * and then calls the reader, as the records do not change until then. The last tests cover the
 * save date, taken from the scripted clock, and the encoding and line ends of written text files.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "test_support.h"

namespace {

class Settings : public coretest::CoreTest {};

TEST_F(Settings, AMissingSettingsFileGivesTheDefaults) {
    // These three values differ from the defaults, so the checks below can pass only if the reader
    // overwrites them even without a file.
    AppSettings.Language = "english";
    AppSettings.color = 5;
    AppSettings.AskBeforeOWbsim = False32;
    ReadAppSettings();
    EXPECT_EQ(AppSettings.Language, "deutsch");
    EXPECT_EQ(AppSettings.color, 0);
    EXPECT_EQ(AppSettings.UseOnlineHelp, True32);
    EXPECT_EQ(AppSettings.spaceside, 20);
    EXPECT_EQ(AppSettings.spacebottom, 25);
    EXPECT_EQ(AppSettings.spacetext, 20);
    EXPECT_EQ(AppSettings.spacetextside, 3);
    EXPECT_DOUBLE_EQ(AppSettings.holzdichte, 680);
    EXPECT_EQ(AppSettings.AskBeforeOWbsim, True32);
    EXPECT_EQ(AppSettings.OnlineHelpHost, "");

    ReadCsvSettings();
    // 9 is the character code of the tab.
    EXPECT_EQ(CsvSettings.CSV_separation, 9);
    EXPECT_EQ(CsvSettings.CSV_sep_char, ":");
    EXPECT_EQ(CsvSettings.CSV_OCR, False32);
    EXPECT_EQ(CsvSettings.CSV_char, "\"");
    EXPECT_EQ(CsvSettings.CSV_char2, "");
    EXPECT_EQ(CsvSettings.CSV_fileext, "txt");
    EXPECT_EQ(CsvSettings.nrseparation, 2);
}

TEST_F(Settings, ValuesOfTheFileWithBooleansAsMinusOne) {
    // Section and key names are found whatever their capitals: "[info]" with "sprache" and
    // "[OPTIONS]" both work. Values such as the language keep their exact spelling.
    settings(
        "[info]\r\nsprache=english\r\n"
        "[OPTIONS]\r\ncolor=2\r\nUseOnlineHelp=0\r\nspaceside=30\r\nspacebottom=x\r\nholzdichte=700\r\n"
        "AskBeforeOWmess=0\r\nAskBeforeOWRCf=1\r\nOnlineHelpHost=help.example.org\r\n"
        "CSV_separation=59\r\nCSV_OCR=1\r\nCSV_char='\r\nCSV_char2='\r\nCSV_fileext=. c s/v\r\n"
        "[Filterexport]\r\nnrseparation=5\r\n");
    ReadAppSettings();
    EXPECT_TRUE(isEnglish());
    EXPECT_EQ(AppSettings.color, 2);
    EXPECT_EQ(AppSettings.UseOnlineHelp, False32);
    EXPECT_EQ(AppSettings.spaceside, 30);
    EXPECT_EQ(AppSettings.spacebottom, 25) << "not a number: the default";
    EXPECT_DOUBLE_EQ(AppSettings.holzdichte, 700);
    EXPECT_EQ(AppSettings.AskBeforeOWmess, False32);
    // The 1 in the file is stored as True32, which is -1, so a comparison with 1 would fail.
    EXPECT_EQ(AppSettings.AskBeforeOWRCf, True32);
    EXPECT_EQ(AppSettings.OnlineHelpHost, "help.example.org");

    ReadCsvSettings();
    EXPECT_EQ(CsvSettings.CSV_separation, 59);
    EXPECT_EQ(CsvSettings.CSV_OCR, True32);
    EXPECT_EQ(CsvSettings.CSV_char, "'");
    // The point and blanks are dropped and the slash becomes a hyphen, so ". c s/v" ends as
    // "cs-v".
    EXPECT_EQ(CsvSettings.CSV_fileext, "cs-v");
    EXPECT_EQ(CsvSettings.nrseparation, 2) << "outside 0..2 counts as 2";

    settings("[Info]\r\nSprache=English\r\n");
    EXPECT_EQ(readLanguage(), "English");
    EXPECT_FALSE(isEnglish()) << "only the exact text selects English";
}

TEST_F(Settings, ChartMarginsAreHeldToTheirRange) {
    // The range is 0 to 300. The two 32-bit extremes show that large values are held at the
    // limits, and 301 and 300 test the upper limit itself.
    settings("[Options]\r\nspaceside=2147483647\r\nspacebottom=-2147483648\r\nspacetext=301\r\nspacetextside=300\r\n");
    ReadAppSettings();
    EXPECT_EQ(AppSettings.spaceside, 300);
    EXPECT_EQ(AppSettings.spacebottom, 0);
    EXPECT_EQ(AppSettings.spacetext, 300);
    EXPECT_EQ(AppSettings.spacetextside, 300);
}

TEST_F(Settings, SaveDateComesFromTheClock) {
    EXPECT_EQ(saveDateText(), "2026.12.26");
    // Month and day are padded to two digits, so 3 and 4 become "03" and "04".
    services_.setNow({2027, 3, 4, 23, 59, 0});
    EXPECT_EQ(saveDateText(), "2027.03.04");
}

TEST_F(Settings, SimulationTextVariants) {
    // The plain style separates with a tab and writes a decimal comma; the style made with true
    // follows CsvSettings.
    const SimulationTextStyle text = simulationTextStyle(false);
    EXPECT_EQ(text.titleLine(), "Korvalde simulations file, Version 3.5.3.0");
    EXPECT_EQ(text.row("Qts", text.number("0.410")), "Qts\t0,410");

    struct Case {
        int separation;
        bool ocr;
        int numbers;
        const char* row;
    };
    // A separation from 0 to 255 is a character code, 256 takes CSV_sep_char, here its default
    // ":", and the values outside fall back to the tab. With numbers at 2 the point stays; 0 and 1
    // give a comma under the German start language. With ocr set, the text is put in quotes but
    // the number is not.
    const Case cases[] = {
        {59, true, 1, "\"Qts;0,410"},   // CSV_char2 empty: no closing quote
        {59, false, 2, "Qts;0.410"},
        {256, false, 2, "Qts:0.410"},
        {300, false, 2, "Qts\t0.410"},
        {-1, false, 2, "Qts\t0.410"},
        {0xA7, false, 0, "Qts§0,410"},  // a code of the upper half is a Windows-1252 character
    };
    for (const Case& c : cases) {
        CsvSettings.CSV_separation = c.separation;
        CsvSettings.CSV_OCR = toBool32(c.ocr);
        CsvSettings.nrseparation = c.numbers;
        const SimulationTextStyle s = simulationTextStyle(true);
        EXPECT_EQ(s.row("Qts", s.number("0.410")), c.row) << c.separation;
    }
    CsvSettings.CSV_OCR = True32;
    // Opening and closing quotes are separate settings, so the title line can start and end with
    // different ones.
    CsvSettings.CSV_char2 = "'";
    EXPECT_EQ(simulationTextStyle(true).titleLine(), "\"Korvalde simulations export file, Version 3.5.3.0'");
}

TEST_F(Settings, TextFilesAreWindows1252WithCrLf) {
    const std::string p = path("sim.txt");
    writeTextFile(p, {"Korvalde simulations file, Version 3.5.3.0", "", "Einbau in geschlossenes Gehäuse", "f (Hz)\tlevel (dB)"});
    // The "ä" is two bytes in the source text but the single byte E4 in the file. The empty line
    // is kept, and the last line ends with CR LF too.
    EXPECT_EQ(coretest::readAll(p),
              "Korvalde simulations file, Version 3.5.3.0\r\n\r\nEinbau in geschlossenes Geh\xE4use\r\nf (Hz)\tlevel (dB)\r\n");
    // Reading stops after three lines, so the fourth is absent, and the text comes back as UTF-8.
    const auto lines = readTextFileLines(p, 3);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Korvalde simulations file, Version 3.5.3.0", "",
                                                "Einbau in geschlossenes Gehäuse"}));
    EXPECT_FALSE(readTextFileLines(path("missing.txt")));
    EXPECT_FALSE(readTextFileLines(dir_.string()));
    // Reading reports a missing file or a folder through an empty result, while writing to a
    // missing folder throws.
    EXPECT_THROW(writeTextFile(path("no/such/folder.txt"), {"x"}), platform::IniFileError);
}

}  // namespace
