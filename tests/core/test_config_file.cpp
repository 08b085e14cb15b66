/*
 * Exercises the reading and writing of driver data in configuration files, and the adoption of a
 * driver from the text lines of a simulation file. Builders supply valid input, and each test
 * spoils or extends one part of it. A successful load ends in the global CurrentDriver, is copied
 * to the Chassis section of the settings file and triggers a refresh, which the fixture records in
 * refreshed_. Message boxes go through services_, where an answer has to be queued before the call
 * that asks for it.
 */
#include "core/config_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/settings.h"
#include "core/version.h"
#include "test_support.h"

namespace {

// Serves as the driver to be saved and as the previous driver that a failed load must leave alone.
// The umlauts and the euro sign carry non-ASCII text through the save.
TDriverParams sampleDriver() {
    TDriverParams d;
    d.manufactor = "Müller & Söhne";
    d.name = "W 200";
    d.comment = "€-Serie";
    d.Qts = 0.38;
    d.Qes = 0.42;
    d.Qms = 4.1;
    d.Vas = 55.5;
    d.fs = 28;
    d.Re = 5.6;
    d.dia = 17;
    d.vol = 1.2;
    d.Le = 850;
    d.RMSpower = 100;
    d.SPL = 88.3;
    d.useQesQms = True32;
    d.useXparameter = True32;
    d.Xparameter = "Xmax (mm)";
    d.Xvalue = "6,5";
    d.manulink = "https://example.com/w200";
    return d;
}

/// A valid [TSP] section, one key replaced or removed by `edit`.
std::string tspSection(const std::string& key = "", const std::string& value = "") {
    // Qes has a decimal comma and the other numbers a point, so a plain load already covers both
    // marks.
    const char* const keys[][2] = {
        {"manufactor", "Acme"}, {"name", "W8"},     {"comment", "8 Ohm"}, {"useQesQms", "1"},
        {"Qts", "0.400"},       {"Qes", "0,450"},   {"Qms", "3.500"},     {"Vas", "20.00"},
        {"fs", "40.00"},        {"Re", "6.20"},     {"dia", "16.5"},      {"vol", "0.80"},
        {"Le", "500.0"},        {"RMS-power", "60"}, {"SPL", "87.5"},     {"useXparameter", "0"},
        {"manulink", "http://acme.example/w8"}, {"datalink", ""},
    };
    std::string s = "[TSP]\r\n";
    // An empty value keeps the line as "Qts=", so the key is then present but blank.
    for (const auto& kv : keys) s += std::string(kv[0]) + "=" + (key == kv[0] ? value : kv[1]) + "\r\n";
    // These two keys are missing from the table above, so they are appended on request.
    // useXparameter stays "0" unless it is the key being changed.
    if (key == "Xparameter" || key == "Xvalue") s += key + "=" + value + "\r\n";
    return s;
}

class ConfigFile : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Message texts and the language key written to files depend on this setting. A test that
        // needs German sets it itself.
        AppSettings.Language = "english";
    }
};

TEST_F(ConfigFile, AModuleSaveKeepsForeignSectionsByteForByte) {
    const std::filesystem::path data = std::filesystem::path(KORVALDE_TEST_DATA) / "core";
    const std::string p = path("box.kvlcfg");
    std::filesystem::copy_file(data / "foreign_module_config.kvlcfg", p);
    CurrentDriver = sampleDriver();

    EXPECT_FALSE(ConfigHasSection(p, "closed"));
    platform::IniFile ini(p);
    // The steps mimic a module's save: version and language, the module's own section, one more
    // value, then the driver. All of them must leave the sections of other modules alone.
    ini.update([](platform::IniText& t) {
        t.set("Info", "version", kConfigVersionText);
        t.set("Info", "language", AppSettings.Language);
        t.set("closed", "savedate", saveDateText());
        t.set("closed", "key", "1");
    });
    ini.writeString("closed", "Qtc", "0,707");
    SaveDriverToConfig(p, "closed");

    // The comparison covers the version and save date too, so the expected file has to be updated
    // whenever kConfigVersionText changes.
    EXPECT_EQ(coretest::readAll(p), coretest::readAll(data / "foreign_module_config_saved.kvlcfg"));
    EXPECT_TRUE(ConfigHasSection(p, "closed"));
    EXPECT_TRUE(ConfigHasSection(p, "PYRAMIDE"));
    EXPECT_TRUE(ConfigHasSection(p, "tsp"));
    // The section answers to "PYRAMIDE" above and to "pyramide" here, so case does not matter in
    // section names.
    EXPECT_EQ(ini.readString("pyramide", "höhe", ""), "30,5");
}

TEST_F(ConfigFile, SectionPresenceForTheReplaceQuestion) {
    // A header alone does not make a section present. The value of "key" has to be a non-zero
    // number, so 2 counts, but abc and 0 do not. TSP has no such key and is judged by whether Qts
    // is filled in.
    const std::string p = file("c.kvlcfg",
                               "[quad]\r\nkey=2\r\n[trapez]\r\nkey=abc\r\n[cylinder]\r\nkey=0\r\n"
                               "[TSP]\r\nQts=\r\n[other]\r\nx=1\r\n");
    EXPECT_TRUE(ConfigHasSection(p, "quad")) << "a non-zero key asks before replacing";
    EXPECT_FALSE(ConfigHasSection(p, "trapez"));
    EXPECT_FALSE(ConfigHasSection(p, "cylinder"));
    EXPECT_FALSE(ConfigHasSection(p, "TSP")) << "an empty Qts";
    EXPECT_FALSE(ConfigHasSection(p, "other"));
    EXPECT_FALSE(ConfigHasSection(p, "missing"));
    EXPECT_FALSE(ConfigHasSection(path("nowhere.kvlcfg"), "quad"));
    // A folder in place of a file counts as having no sections, just like a missing file.
    EXPECT_FALSE(ConfigHasSection(dir_.string(), "quad"));
    EXPECT_TRUE(ConfigHasSection(file("t.kvlcfg", "[TSP]\r\nQts=0.3\r\n"), "TSP"));
}

TEST_F(ConfigFile, DriverLabelFromConfig) {
    // The label is empty when the file holds this very driver. The comment is part of the
    // comparison, so the first row, differing only in "4 Ohm", still gets a label.
    CurrentDriver.manufactor = "Acme";
    CurrentDriver.name = "W8";
    CurrentDriver.comment = "8 Ohm";
    struct Case {
        const char* manufactor;
        const char* name;
        const char* comment;
        const char* label;
    };
    // The comment is shown only if it has at most 14 characters and maker plus name stay below 30.
    // "A very long maker name X-1234" has 29 and keeps its "(c)", one more digit drops it.
    // Characters are counted, not UTF-8 bytes.
    const Case cases[] = {
        {"Acme", "W8", "4 Ohm", "Acme W8 (4 Ohm)"},
        {"Acme", "W8", "8 Ohm", ""},                                 // the current driver
        {"Acme", "W10", "", "Acme W10"},
        {"Acme", "W10", "fifteen letters", "Acme W10"},               // comment too long
        {"Acme", "W10", "Größe ÄÖÜ äöüß", "Acme W10 (Größe ÄÖÜ äöüß)"},  // 14 characters, more bytes
        {"A very long maker name", "X-1234", "c", "A very long maker name X-1234 (c)"},
        {"A very long maker name", "X-12345", "c", "A very long maker name X-12345"},  // 30 characters
        {"Müller & Söhne", "W 200", "", "Müller && Söhne W 200"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const std::string p = file("l.kvlcfg", std::string("[TSP]\r\nmanufactor=") + c.manufactor + "\r\nname=" + c.name +
                                                   "\r\ncomment=" + c.comment + "\r\n");
        EXPECT_EQ(DriverLabelFromConfig(p), c.label) << c.manufactor << " " << c.name;
    }
    EXPECT_EQ(DriverLabelFromConfig(path("missing.kvlcfg")), "");
}

TEST_F(ConfigFile, LoadingAValidDriverAdoptsItAndWritesChassis) {
    // The mark is set by a static call and does not belong to one file object, so it is switched
    // for the load only and put back before the checks.
    platform::IniFile::setFloatDecimalMark(',');
    const std::string p = file("d.kvlcfg", tspSection());
    EXPECT_EQ(LoadDriverFromConfig(p), 0);
    platform::IniFile::setFloatDecimalMark('.');

    EXPECT_EQ(CurrentDriver.manufactor, "Acme");
    EXPECT_DOUBLE_EQ(CurrentDriver.Qes, 0.45) << "either decimal mark";
    EXPECT_DOUBLE_EQ(CurrentDriver.SPL, 87.5);
    // The file has no Znom. The value matches the nominal step for Re = 6.20, as the inputs from
    // 5.1 to 6.4 give 8.
    EXPECT_DOUBLE_EQ(CurrentDriver.Znom, 8) << "derived";
    EXPECT_DOUBLE_EQ(CurrentDriver.diaExact, 16.5);
    EXPECT_EQ(CurrentDriver.useQesQms, True32);
    EXPECT_EQ(CurrentDriver.manulink, "http://acme.example/w8");
    EXPECT_EQ(refreshed_, std::vector<int>{2});

    const platform::IniFile chassis = SettingsStore();
    EXPECT_EQ(chassis.readString("Chassis", "name", ""), "W8");
    // The file said "0,450", so the shorter text shows that the number was parsed and written
    // anew, not copied.
    EXPECT_EQ(chassis.readString("Chassis", "Qes", ""), "0,45") << "floats with the settings locale's mark";
    EXPECT_EQ(chassis.readString("Chassis", "useQesQms", ""), "1");
    EXPECT_EQ(chassis.readString("Chassis", "RMS-power", ""), "60");
}

TEST_F(ConfigFile, WithoutSPLTheSensitivityIsComputed) {
    std::string text = tspSection();
    // The count of 10 is the length of the searched line including its line break. If the SPL
    // entry in tspSection changes, both the text and the count must follow.
    text.erase(text.find("SPL=87.5\r\n"), 10);
    EXPECT_EQ(LoadDriverFromConfig(file("d.kvlcfg", text)), 0);
    // This is the reference efficiency with Vas = 0.02 cubic metres, about 86.4 dB. The divisor
    // 10088402 is 343^3 / 4 rounded to an integer. That rounding shifts the result by about 1e-7
    // dB, more than the limit of 1e-9, so the exact cube would not pass here.
    EXPECT_NEAR(CurrentDriver.SPL, 112 + 10 * std::log10(std::numbers::pi * std::numbers::pi * 40 * 40 * 40 * 0.02 / (0.45 * 10088402)), 1e-9);
}

TEST_F(ConfigFile, LoadDriverErrorBitsLeaveTheDriverAsItWas) {
    struct Case {
        const char* key;
        const char* value;
        int bits;
    };
    // Each rejected field sets its own bit. Qes and Qms must also exceed Qts, so 0.400 fails for
    // either although it is a fine value for Qts. Text that is no number fails like a value that
    // is too small. A vol of -1000 is accepted, and switching useXparameter on without its two
    // texts sets both 4096 and 8192.
    const Case cases[] = {
        {"manufactor", "", 1},    {"name", "", 2},         {"Qts", "0.009", 4},
        {"Qes", "0.400", 8},      {"Qes", "0,009", 8},     {"Qms", "0.4", 16},
        {"Vas", "0.01", 32},      {"fs", "9.99", 64},      {"Re", "0", 128},
        {"dia", "1.9", 256},      {"dia", "100.1", 256},   {"vol", "1000.5", 512},
        {"vol", "-1000", 0},      {"Le", "0.99999", 1024}, {"RMS-power", "0", 2048},
        {"Qts", "abc", 4},        {"useXparameter", "1", 4096 | 8192},
        {"Xparameter", "Xmax", 0},  // ignored while the flag is off
    };
    for (const Case& c : cases) {
        // Rows with 0 bits replace the driver, so each round starts afresh. The refresh list is
        // cleared for the same reason, to count one call per load.
        CurrentDriver = sampleDriver();
        refreshed_.clear();
        EXPECT_EQ(LoadDriverFromConfig(file("e.kvlcfg", tspSection(c.key, c.value))), c.bits) << c.key << "=" << c.value;
        if (c.bits != 0) {
            EXPECT_EQ(CurrentDriver.name, "W 200") << c.key;
        }
        EXPECT_EQ(refreshed_, std::vector<int>{2}) << "refreshed in every case";
    }
    std::string withX = tspSection("useXparameter", "1") + "Xparameter=Xmax (mm)\r\n";
    EXPECT_EQ(LoadDriverFromConfig(file("x.kvlcfg", withX)), 8192);
    EXPECT_EQ(LoadDriverFromConfig(file("x.kvlcfg", withX + "Xvalue=6,5\r\n")), 0);
    EXPECT_EQ(CurrentDriver.Xvalue, "6,5");
    // A missing file fails like one with all keys absent. Bit 512 is not set because a vol of 0 is
    // in range, and the bits for the extra parameter need its flag.
    EXPECT_EQ(LoadDriverFromConfig(path("missing.kvlcfg")), 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256 | 1024 | 2048);
}

TEST_F(ConfigFile, AnUnwritableSettingsFileIsReportedAndTheDriverStaysAdopted) {
    // The folder does not exist, so writing the settings fails. The load still returns 0, and the
    // failure shows up only as a message naming the file.
    AppSettings.SettingsFile = path("no/such/folder/korvald.ini");
    EXPECT_EQ(LoadDriverFromConfig(file("d.kvlcfg", tspSection())), 0);
    EXPECT_EQ(CurrentDriver.name, "W8");
    const auto messages = services_.takeMessageTexts();
    // ASSERT is needed here, since the next line reads the first element.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("korvald.ini"), std::string::npos) << messages[0];
}

/// The driver block of a German text variant as the box windows write it.
std::vector<std::string> simulationLines(const std::string& name = "W8", const std::string& qts = "0,400") {
    // Each line is a label and a value split by a tab, except the header; the second line holds
    // maker and name. "Xmax (mm)" is no fixed label: the label itself becomes Xparameter and its
    // value Xvalue, and the row's presence turns useXparameter on.
    return {
        "Korvalde simulations file, Version 3.5.3.0",
        "Acme\t" + name,
        "Comment\t8 Ohm",
        "Qts\t" + qts,
        "Qes\t0,450",
        "Qms\t3,500",
        "useQesQms\tyes/ja",
        "fs (Hz)\t40,00",
        "Vas (l)\t20,0",
        "DC-resistance Re (Ohm)\t6,20",
        "Diameter (cm)\t16,5",
        "Chassis Displacement (l)\t0,80",
        "Chassis Inductivity (uH)\t500",
        "RMS-power (W)\t60",
        "SPL (dB)\t87,50",
        "Xmax (mm)\t6,5",
        "manulink\thttp://acme.example/w8",
        "",
    };
}

TEST_F(ConfigFile, AdoptingFromASimulationFileAsksInModeTwo) {
    // Declining must leave no trace: the driver stays empty and nothing is refreshed.
    services_.queueAnswer(platform::MsgResult::No);
    EXPECT_EQ(AdoptDriverFromSimulationFile(2, simulationLines()), AdoptDeclined);
    EXPECT_EQ(services_.takeMessageTexts(), std::vector<std::string>{"load and use new TSPs of Acme W8?"});
    EXPECT_EQ(CurrentDriver.name, "");
    EXPECT_TRUE(refreshed_.empty());

    AppSettings.Language = "deutsch";
    services_.queueAnswer(platform::MsgResult::Yes);
    EXPECT_EQ(AdoptDriverFromSimulationFile(2, simulationLines()), AdoptAdopted);
    EXPECT_EQ(services_.takeMessageTexts(), std::vector<std::string>{"lade und benutze Daten von Acme W8?"});
    EXPECT_EQ(CurrentDriver.name, "W8");
    EXPECT_DOUBLE_EQ(CurrentDriver.fs, 40);
    EXPECT_DOUBLE_EQ(CurrentDriver.Le, 500);
    EXPECT_EQ(CurrentDriver.useQesQms, True32);
    EXPECT_EQ(CurrentDriver.useXparameter, True32);
    EXPECT_EQ(CurrentDriver.Xparameter, "Xmax (mm)");
    EXPECT_EQ(CurrentDriver.Xvalue, "6,5");
    EXPECT_EQ(CurrentDriver.manulink, "http://acme.example/w8");
    EXPECT_DOUBLE_EQ(CurrentDriver.Znom, 8);
    EXPECT_EQ(refreshed_, std::vector<int>{2});
    EXPECT_EQ(SettingsStore().readString("Chassis", "name", ""), "W8");

    // No answer is queued, because an identical driver is recognised before the question.
    EXPECT_EQ(AdoptDriverFromSimulationFile(2, simulationLines()), AdoptSameDriver);
    EXPECT_TRUE(services_.takeMessageTexts().empty()) << "the same driver asks nothing";

    EXPECT_EQ(AdoptDriverFromSimulationFile(0, simulationLines("W10")), AdoptAdopted) << "other modes do not ask";
    EXPECT_TRUE(services_.takeMessageTexts().empty());
    EXPECT_EQ(CurrentDriver.name, "W10");
}

TEST_F(ConfigFile, InvalidSimulationDriverBlocksGive99) {
    std::vector<std::string> noHeader = simulationLines();
    noHeader[0] = "Korvalde simulations export file, Version 3.5.3.0";
    std::vector<std::string> noTab = simulationLines();
    noTab[1] = "Acme W8";
    // The rows are no lines at all, a different header, no tab between maker and name, a Qts below
    // the limit, an empty name, and a header alone. Mode 2 would normally ask, so the absence of
    // messages shows that the block is checked first.
    const std::vector<std::vector<std::string>> cases = {
        {}, noHeader, noTab, simulationLines("W8", "0,009"), simulationLines("", "0,400"), {simulationLines()[0]},
    };
    for (const auto& lines : cases) EXPECT_EQ(AdoptDriverFromSimulationFile(2, lines), AdoptNoDriver);
    EXPECT_TRUE(services_.takeMessageTexts().empty());
    EXPECT_EQ(CurrentDriver.name, "");
}

TEST_F(ConfigFile, ThirtyLinesAreReadAndNoMore) {
    std::vector<std::string> lines = simulationLines();
    lines.resize(29, "");
    lines.push_back("datalink\thttp://acme.example/w8.pdf");  // line 30
    lines.push_back("Comment\tline 31");
    EXPECT_EQ(AdoptDriverFromSimulationFile(1, lines), AdoptAdopted);
    EXPECT_EQ(CurrentDriver.datalink, "http://acme.example/w8.pdf");
    EXPECT_EQ(CurrentDriver.comment, "8 Ohm");
}

}  // namespace
