// Driver files: what is written, what is read back, what is refused.

#include <gtest/gtest.h>
#include "test_files.h"
#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/shared_records.h"
#include "drivers/driver_file.h"
#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;

using testfiles::readAll;
using testfiles::writeAll;

// Checks that a driver survives being written to a file and read back, and that a file without a
// usable driver is refused with a reason. Typed texts pass through the entry check into a driver
// record, which is written to a test folder; reading returns a status together with the checked
// driver. Prepared files from the test data serve as the expected bytes and as input. The settings
// are shared by the whole process and choose the language of the messages, so the shared records
// are reset around each test.
std::string fixture(const std::string& name) { return std::string(KORVALDE_TEST_DATA) + "/drivers/" + name; }

class DriverFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that it cannot undo the settings path set below.
        resetSharedRecords();
        dir_ = testsupport::testFolder();
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
    }
    void TearDown() override {
        // A language set by a test would otherwise reach the tests that run later in the same
        // process.
        resetSharedRecords();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    /// A driver with umlauts and a sign outside ASCII in its texts.
    static TDriverParams umlautDriver() {
        DriverEntry e;
        e[FieldManufactor] = "Schallwerk Köln";
        e[FieldName] = "Bassmeister 30 GÜ";
        e[FieldComment] = "Öl-gedämpft, µ-Sicke";
        e[FieldSizetext] = "12 Zoll";
        // The three Q values fit each other: 0,42 * 3,95 / 4,37 is about 0,38.
        e[FieldQts] = "0,38";
        e[FieldQes] = "0,42";
        e[FieldQms] = "3,95";
        e[FieldVas] = "105,5";
        e[Fieldfs] = "27,5";
        e[FieldRe] = "5,6";
        // The second decimal makes the two diameters differ, 25.4 for dia and 25.44 for diaExact,
        // so a mix-up of the two shows.
        e[FieldDia] = "25,44";
        e[FieldVol] = "2,35";
        e[FieldLe] = "1450";
        e[FieldRMSpower] = "250";
        // Without this flag the check leaves the name and value of the extra parameter out of the
        // driver.
        e.useXparameter = true;
        e[FieldXparameter] = "Xmax (mm)";
        e[FieldXvalue] = "6,5";
        e[FieldManulink] = "https://www.example.com/bass";
        const DriverCheck c = checkDriverEntry(e);
        // EXPECT because ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(c.valid());
        return c.driver;
    }

    fs::path dir_;
};

TEST_F(DriverFileTest, WritesTheGermanFileByteForByteAndReadsItBack) {
    const TDriverParams d = umlautDriver();
    writeDriverFile(path("b30.kvl"), d, false);
    // Comparing whole files also pins the order of the keys, the line ends and the encoding of the
    // umlauts.
    EXPECT_EQ(readAll(path("b30.kvl")), readAll(fixture("saved_german.kvl")));

    const DriverFileContent back = readDriverFile(path("b30.kvl"));
    ASSERT_EQ(back.status, DriverFileStatus::Read);
    const TDriverParams& r = back.check.driver;
    EXPECT_EQ(r.manufactor, "Schallwerk Köln");
    EXPECT_EQ(r.name, "Bassmeister 30 GÜ");
    EXPECT_EQ(r.comment, "Öl-gedämpft, µ-Sicke");
    EXPECT_EQ(r.sizetext, "12 Zoll");
    EXPECT_EQ(r.Xparameter, "Xmax (mm)");
    EXPECT_EQ(r.Xvalue, "6,5");
    EXPECT_EQ(r.manulink, "https://www.example.com/bass");
    // Compared without a tolerance: the file must keep enough digits to give back the same
    // doubles. The element type of the list is deduced from the first pair, the one that names it.
    for (const auto& [got, want] : {std::pair{r.Qts, d.Qts}, {r.Qes, d.Qes}, {r.Qms, d.Qms}, {r.Vas, d.Vas},
                                    {r.fs, d.fs}, {r.Re, d.Re}, {r.diaExact, d.diaExact}, {r.dia, d.dia},
                                    {r.vol, d.vol}, {r.Le, d.Le}, {r.RMSpower, d.RMSpower}})
        EXPECT_EQ(got, want);
}

TEST_F(DriverFileTest, TheEnglishFileCarriesTheEnglishInfoAndUnitKeys) {
    writeDriverFile(path("b30.kvl"), umlautDriver(), true);
    const platform::IniFile ini(path("b30.kvl"));
    EXPECT_EQ(ini.readString("Info", "version", ""), "Korvalde version 3.5.3.0");
    EXPECT_EQ(ini.readString("Info", "language", ""), "english");
    // The language key of the German file must not appear beside the English one.
    EXPECT_FALSE(ini.valueExists("Info", "Sprache"));
    EXPECT_EQ(ini.readString("Units", "volume (Vas", ""), "l (liter)");
    EXPECT_EQ(readDriverFile(path("b30.kvl")).status, DriverFileStatus::Read);
}

TEST_F(DriverFileTest, SavingOverAnEncipheredFileDropsItsCipherMarkAndKeepsForeignSections) {
    // Adds a section the driver code does not know to a file with enciphered values.
    writeAll(path("old.kvl"), readAll(fixture("enciphered.kvl")) + "[Notizen]\r\nText=gekauft 2019\r\n");
    writeDriverFile(path("old.kvl"), umlautDriver(), false);
    const platform::IniFile ini(path("old.kvl"));
    // A mark left behind would declare the newly written plain values enciphered.
    EXPECT_FALSE(ini.sectionExists("crypt"));
    EXPECT_EQ(ini.readString("Notizen", "Text", ""), "gekauft 2019");
    // Stored with a decimal point, though it was typed as "0,38" and the file is a German one.
    EXPECT_EQ(ini.readString("Chassis", "Qts", ""), "0.38");
    EXPECT_EQ(readDriverFile(path("old.kvl")).status, DriverFileStatus::Read);
}

TEST_F(DriverFileTest, ReadsAFileWrittenWithGermanDecimalCommas) {
    const DriverFileContent c = readDriverFile(fixture("german_commas.kvl"));
    ASSERT_EQ(c.status, DriverFileStatus::Read);
    const TDriverParams& d = c.check.driver;
    EXPECT_EQ(d.manufactor, "Schallwerk Köln");
    EXPECT_EQ(d.name, "Bassmeister 30 GÜ");
    EXPECT_EQ(d.comment, "Prüfmuster, Öl-gedämpft");
    // "0,38" in the file and 0.38 here: the reader takes commas as well as the points that the
    // writer puts.
    EXPECT_DOUBLE_EQ(d.Qts, 0.38);
    EXPECT_DOUBLE_EQ(d.Vas, 105.5);
    EXPECT_DOUBLE_EQ(d.fs, 27.5);
    EXPECT_DOUBLE_EQ(d.diaExact, 25.4);
    EXPECT_DOUBLE_EQ(d.vol, 2.35);
    EXPECT_DOUBLE_EQ(d.Le, 1450);
    EXPECT_NE(d.useXparameter, 0);
    // The value of the extra parameter is a text and keeps its comma.
    EXPECT_EQ(d.Xvalue, "6,5");
}

TEST_F(DriverFileTest, RefusesFilesItCannotTakeAndSaysWhy) {
    // An Info section alone makes no driver file; the status is NoDriver, not InvalidValues.
    writeAll(path("notes.kvl"), "[Info]\r\nVersion=Korvalde Version 3.5.3.0\r\n");
    const struct {
        std::string file;
        DriverFileStatus status;
        const char* german;
        const char* english;
    } cases[] = {
        {fixture("enciphered.kvl"), DriverFileStatus::Enciphered, "enthält verschlüsselte Werte", "holds enciphered values"},
        {fixture("incomplete.kvl"), DriverFileStatus::InvalidValues,
         "fehlende oder ungültige Werte: Qes, Vas, RMS-power", "missing or invalid values: Qes, Vas, RMS-power"},
        {path("notes.kvl"), DriverFileStatus::NoDriver, "Keine Chassisdaten", "no driver data"},
        {path("missing.kvl"), DriverFileStatus::NotFound, "nicht gefunden", "not found"},
    };
    for (const auto& c : cases) {
        // Read once for both languages: the content holds the status, and the text is put together
        // when it is asked for.
        const DriverFileContent content = readDriverFile(c.file);
        EXPECT_EQ(content.status, c.status) << c.file;
        AppSettings.Language = "deutsch";
        // Looks for a part of the message, so the wording around it may change.
        EXPECT_NE(driverFileProblemText(content, c.file).find(c.german), std::string::npos)
            << driverFileProblemText(content, c.file);
        AppSettings.Language = "english";
        EXPECT_NE(driverFileProblemText(content, c.file).find(c.english), std::string::npos)
            << driverFileProblemText(content, c.file);
    }
}

}  // namespace
