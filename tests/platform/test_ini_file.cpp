/*
 * Runs IniFile against real files in a folder of each test's own and compares the bytes left on
 * disk, so line ends, encoding and untouched lines count as much as the values read. A typical
 * test writes a file with file(), opens it by its path, edits it and reads the raw bytes back.
 * Reads follow changes made on disk, except in a snapshot, which holds its first reading until it
 * writes itself. A write either puts a complete new file in place or throws IniFileError and
 * leaves the old one. The decimal mark for floats is static, shared by all IniFile objects.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include "test_files.h"
#include "test_folder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::IniFile;
using platform::IniFileError;

namespace {

using testfiles::readAll;
using testfiles::writeAll;

// The count of entries() is exact only because the folder starts out with nothing but what the
// test puts there.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::testFolder();
        IniFile::setFloatDecimalMark('.');
    }
    void TearDown() override {
        // One test switches the mark to a comma; being static, it would otherwise carry over into
        // whatever runs next.
        IniFile::setFloatDecimalMark('.');
    }
    // The bytes go to disk exactly as given, so each test chooses its own line ends and encoding.
    fs::path file(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        writeAll(p, bytes);
        return p;
    }
    // Counts direct entries only, not those of subfolders. One more than expected means that a
    // write left its temporary file behind.
    std::size_t entries() const {
        return std::size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

TEST_F(IniFileTest, EditsAForeignFileAndKeepsEverythingElseByteForByte) {
    const fs::path data = fs::path(KORVALDE_TEST_DATA) / "platform";
    const fs::path p = dir_ / "settings.ini";
    // The edits are made on a copy, so the stored test data stays as it is.
    fs::copy_file(data / "foreign_sections.ini", p);

    IniFile ini(p.string());
    EXPECT_EQ(ini.readString("FREMD", "name", ""), "Größe ä ö ü ß €");
    EXPECT_EQ(ini.readString("Info", "version", ""), "3.5.3.0");

    ini.writeString("info", "SPRACHE", "english");        // existing key: stored spelling kept
    ini.writeString("Options", "spaceside", "20");        // new key before the blank lines
    ini.writeString("Neu", "Text", "Maß €5");              // new section at the end
    // The mark affects floats written from here on, so the 2.5 below reaches the file as 2,5.
    IniFile::setFloatDecimalMark(',');
    ini.writeFloat("Fremd", "Faktor", 2.5);
    ini.deleteKey("Other", "X");

    EXPECT_EQ(readAll(p), readAll(data / "foreign_sections_edited.ini"));
    EXPECT_EQ(entries(), 1u) << "no temporary file left behind";
}

// Only the first [Options] counts, and within it the first Color; COLOR=2 and the whole second
// section stay in the file but are invisible to reads. Names and values lose the blanks around
// them, and a pair of quotes protects blanks inside it.
TEST_F(IniFileTest, LooksUpCaseInsensitivelyAndTheFirstOccurrenceWins) {
    IniFile ini(file("a.ini",
                     "[Options]\r\n"
                     "  Color = 1  \r\n"
                     "COLOR=2\r\n"
                     "quoted=\"  spaced  \"\r\n"
                     "empty=\r\n"
                     "[options]\r\n"
                     "color=3\r\n"
                     "late=4\r\n")
                    .string());
    EXPECT_EQ(ini.readString("options", "color", "x"), "1");
    EXPECT_EQ(ini.readString("OPTIONS", "quoted", "x"), "  spaced  ");
    EXPECT_EQ(ini.readString("Options", "empty", "x"), "");
    EXPECT_EQ(ini.readString("Options", "late", "x"), "x") << "only the first section counts";
    EXPECT_TRUE(ini.valueExists("Options", "EMPTY"));
    EXPECT_FALSE(ini.valueExists("Options", "late"));
    EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"Options"}));
    EXPECT_EQ(ini.readSection("options"), (std::vector<std::string>{"Color", "quoted", "empty"}));
    // The values of a whole section keep their quotes, which readString takes off.
    EXPECT_EQ(ini.readSectionValues("Options"),
              (std::vector<std::string>{"Color=1", "quoted=\"  spaced  \"", "empty="}));

    ini.writeInteger("OPTIONS", "COLOR", 7);
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 7);
    // Removing only the first entry would bring the hidden COLOR=2 to light, so the key would seem
    // to return with an old value.
    ini.deleteKey("options", "color");
    EXPECT_FALSE(ini.valueExists("Options", "color")) << "every occurrence in the section goes";
}

TEST_F(IniFileTest, AFileIsReadAgainWhenItChanged) {
    // A settings file is re-read at every paint; an unchanged one is parsed
    // once, but any change of its size, time or identity is seen.
    const auto aged = [](const fs::path& p, int secondsAgo) {
        // Moving the time into the past makes it differ clearly from the previous one, however
        // fast the test runs.
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    const fs::path p = file("s.ini", "[Options]\r\ncolor=1\r\n");
    aged(p, 60);
    const IniFile ini(p.string());
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 1);
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 1);
    // All these versions have the same length, so the size never gives the change away; here the
    // time, 30 instead of 60 seconds ago, has to.
    writeAll(p, "[Options]\r\ncolor=2\r\n");   // same size, new time
    aged(p, 30);
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 2);
    writeAll(p, "[Options]\r\ncolor=3\r\n");   // same size, written just now
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 3);
    // Two writes this close may share one timestamp as well as one size, so equal values are no
    // proof that a file just written is unchanged.
    writeAll(p, "[Options]\r\ncolor=4\r\n");   // again within the timestamp resolution
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 4);
    // The write goes through another object, and the first one must still see it.
    IniFile(p.string()).writeInteger("Options", "color", 5);
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 5);
    // A deleted file must not live on in memory: the read returns the default again.
    fs::remove(p);
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 0);
}

TEST_F(IniFileTest, ASnapshotLooksTheFileUpOnceAndReadsAfreshAfterItsOwnWrite) {
    const fs::path p = file("s.ini", "[Options]\r\ncolor=1\r\nspaceside=20\r\n");
    // The counter is static and runs on over all tests, so only the difference tells anything.
    const unsigned long long before = IniFile::diskChecks();
    IniFile ini = IniFile::snapshot(p.string());
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 1);
    EXPECT_EQ(ini.readInteger("Options", "spaceside", 0), 20);
    EXPECT_TRUE(ini.sectionExists("Options"));
    EXPECT_EQ(IniFile::diskChecks() - before, 1u) << "three reads, one look-up";
    // A change from outside does not reach the snapshot, which keeps several reads consistent with
    // each other, while a plain IniFile sees it at once.
    writeAll(p, "[Options]\r\ncolor=2\r\nspaceside=20\r\n");
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 1) << "the reading it was made of";
    EXPECT_EQ(IniFile(p.string()).readInteger("Options", "color", 0), 2);
    // The write starts from the file as it is now and not from the old reading. Otherwise it would
    // put color=1 back over the 2 written in between.
    ini.writeInteger("Options", "spaceside", 30);
    EXPECT_EQ(ini.readInteger("Options", "color", 0), 2) << "after its own write it reads the file";
    EXPECT_EQ(ini.readInteger("Options", "spaceside", 0), 30);
}

TEST_F(IniFileTest, ReadsLfOnlyLoneCrAndUtf8Files) {
    IniFile lf(file("lf.ini", "[A]\nk=v\n[B]\nk=w").string());
    EXPECT_EQ(lf.readString("B", "k", ""), "w");
    IniFile cr(file("cr.ini", "[A]\rk=v\r").string());
    EXPECT_EQ(cr.readString("A", "k", ""), "v");

    const fs::path p = file("utf8.ini", "[Chassis]\nname=Größe 1\"\ncomment=€ 5\n");
    IniFile utf8(p.string());
    EXPECT_EQ(utf8.readString("chassis", "name", ""), "Größe 1\"");
    EXPECT_EQ(utf8.readString("chassis", "comment", ""), "€ 5");
    utf8.writeString("Chassis", "Qts", "0.4");
    // A write puts the whole file into one form: CR LF line ends and one byte per character, with
    // ö as F6, ß as DF and € as 80, even though it was read as UTF-8. The literal is split after
    // \xDF because the following e would be taken as another hex digit. The lone quote after the 1
    // has no partner and stays.
    EXPECT_EQ(readAll(p), "[Chassis]\r\nname=Gr\xF6\xDF" "e 1\"\r\ncomment=\x80 5\r\nQts=0.4\r\n");

    // The mark at the start is skipped; left in place, it would precede the bracket and hide the
    // first section.
    IniFile bom(file("bom.ini", "\xEF\xBB\xBF[A]\nk=plain\n").string());
    EXPECT_EQ(bom.readString("A", "k", ""), "plain");
}

TEST_F(IniFileTest, AMissingFileReadsAsEmptyAndAWriteCreatesIt) {
    const fs::path p = dir_ / "new.ini";
    IniFile ini(p.string());
    EXPECT_EQ(ini.readString("Info", "Sprache", "deutsch"), "deutsch");
    EXPECT_TRUE(ini.readSections().empty());
    // Erasing from a file that does not exist must not create one.
    ini.eraseSection("Info");
    ini.deleteKey("Info", "Sprache");
    EXPECT_FALSE(fs::exists(p)) << "a change of nothing writes nothing";

    ini.writeString("Info", "Sprache", "english");
    ini.writeBool("Options", "SaveBox", true);
    EXPECT_EQ(readAll(p), "[Info]\r\nSprache=english\r\n[Options]\r\nSaveBox=1\r\n");
}

// The callback edits the text in memory, and the file is written once after it returns. Names
// match without regard to case, f1 to f3 go in behind the last key of their section and before
// [TSP], and that header stays although its only key is gone.
TEST_F(IniFileTest, AnUpdateMakesManyEditsInOneWrite) {
    const fs::path p = file("u.ini", "; curve\r\n[simulation]\r\nsavedfrom=open\r\n[TSP]\r\nQts=0.4\r\n");
    IniFile ini(p.string());
    ini.update([](platform::IniText& t) {
        t.set("Simulation", "savedfrom", "closed");
        for (int f = 1; f <= 3; ++f) t.set("simulation", "f" + std::to_string(f), std::to_string(-f) + ".5");
        t.deleteKey("tsp", "qts");
    });
    EXPECT_EQ(readAll(p), "; curve\r\n[simulation]\r\nsavedfrom=closed\r\nf1=-1.5\r\nf2=-2.5\r\nf3=-3.5\r\n[TSP]\r\n");
}

// A real write puts a new file in place of the old one and so changes the inode number. An equal
// number therefore shows that nothing was written, for a single write as well as for an update.
TEST_F(IniFileTest, AWriteOfWhatTheFileHoldsLeavesItAlone) {
    const fs::path p = file("same.ini", "[Info]\r\nlastcall=2026.12.26\r\n");
    struct stat before {};
    ::stat(p.c_str(), &before);
    IniFile ini(p.string());
    ini.writeString("info", "LASTCALL", "2026.12.26");
    ini.update([](platform::IniText& t) { t.set("Info", "lastcall", "2026.12.26"); });
    struct stat same {};
    ::stat(p.c_str(), &same);
    EXPECT_EQ(same.st_ino, before.st_ino) << "not replaced";

    ini.writeString("Info", "lastcall", "2026.12.27");
    EXPECT_EQ(readAll(p), "[Info]\r\nlastcall=2026.12.27\r\n");
    struct stat changed {};
    ::stat(p.c_str(), &changed);
    // The new file is made while the old one still exists, so the two cannot share a number.
    EXPECT_NE(changed.st_ino, before.st_ino);
}

// A section reaches from its header to the next one, including comments and blank lines, so the
// blank line before [B] belongs to [A] and stays. Both [B] and [b] go, or the second would take
// the place of the first.
TEST_F(IniFileTest, EraseSectionRemovesItsHeaderAndLines) {
    const fs::path p = file("e.ini", "[A]\r\na=1\r\n\r\n[B]\r\n; b\r\nb=2\r\n\r\n[C]\r\nc=3\r\n[b]\r\nb=4\r\n");
    IniFile ini(p.string());
    ini.eraseSection("b");
    EXPECT_EQ(readAll(p), "[A]\r\na=1\r\n\r\n[C]\r\nc=3\r\n");
    EXPECT_FALSE(ini.sectionExists("B"));
    EXPECT_TRUE(ini.sectionExists("c"));
}

// Integers may be decimal with a sign, or hexadecimal with 0x or $, and the whole text has to fit:
// 4x, 12,5 and a number beyond 32 bits all give the default. Floats take comma and point alike,
// whatever mark is set for writing, but refuse inf.
TEST_F(IniFileTest, TypedReadsFollowTheirRules) {
    IniFile ini(file("t.ini",
                     "[N]\r\ndec= -42 \r\nhex=0x1F\r\ndollar=$ff\r\nplus=+7\r\nbad=4x\r\nbig=99999999999\r\n"
                     "comma=12,5\r\npoint=-0.25\r\nexp=1E-5\r\ninf=inf\r\nword=yes\r\nzero=0\r\n")
                    .string());
    EXPECT_EQ(ini.readInteger("N", "dec", 0), -42);
    EXPECT_EQ(ini.readInteger("N", "hex", 0), 31);
    EXPECT_EQ(ini.readInteger("N", "dollar", 0), 255);
    EXPECT_EQ(ini.readInteger("N", "plus", 0), 7);
    EXPECT_EQ(ini.readInteger("N", "bad", 5), 5);
    EXPECT_EQ(ini.readInteger("N", "big", 5), 5);
    EXPECT_EQ(ini.readInteger("N", "comma", 5), 5);
    EXPECT_EQ(ini.readInteger("N", "missing", 5), 5);

    EXPECT_DOUBLE_EQ(ini.readFloat("N", "comma", 0), 12.5);
    EXPECT_DOUBLE_EQ(ini.readFloat("N", "point", 0), -0.25);
    EXPECT_DOUBLE_EQ(ini.readFloat("N", "exp", 0), 1e-5);
    EXPECT_DOUBLE_EQ(ini.readFloat("N", "dec", 0), -42);
    EXPECT_DOUBLE_EQ(ini.readFloat("N", "inf", 3), 3);
    EXPECT_DOUBLE_EQ(ini.readFloat("N", "word", 3), 3);

    // A bool is an integer other than zero, so -42 and 0x1F are true and a word such as yes counts
    // for nothing.
    EXPECT_TRUE(ini.readBool("N", "dec", false));
    EXPECT_TRUE(ini.readBool("N", "hex", false));
    EXPECT_FALSE(ini.readBool("N", "zero", true));
    EXPECT_TRUE(ini.readBool("N", "word", true)) << "not an integer: the default";
    EXPECT_FALSE(ini.readBool("N", "word", false));
}

// Rounding to 15 digits removes binary noise, so 0.1 + 0.2 gives 0.3. The exponent form starts
// below 0.0001 and at 1e15, which would need 16 digits, and has neither a plus sign nor leading
// zeros. Negative zero loses its sign.
TEST(FloatText, WritesUpTo15SignificantDigitsWithTheGivenMark) {
    struct Case {
        double value;
        char mark;
        const char* text;
    };
    const Case cases[] = {
        {0, '.', "0"},           {-0.0, '.', "0"},        {2.5, ',', "2,5"},
        {0.1 + 0.2, '.', "0.3"}, {1.0 / 3, '.', "0.333333333333333"},
        {-1234.5, '.', "-1234.5"}, {100, '.', "100"},     {0.0001, '.', "0.0001"},
        {0.00001, '.', "1E-5"},  {1.5e20, ',', "1,5E20"}, {123456789012345.0, '.', "123456789012345"},
        {1e15, '.', "1E15"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::formatFloatGeneral(c.value, c.mark), c.text) << c.value;
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOldFileAndThrows) {
    const std::string old = "[A]\r\nk=old\r\n";
    const fs::path p = file("keep.ini", old);
    IniFile ini(p.string());

    // A folder that does not exist.
    IniFile nowhere((dir_ / "missing" / "x.ini").string());
    try {
        nowhere.writeString("A", "k", "v");
        // Reached only if nothing was thrown; it leaves the test at once instead of throwing, so
        // the handler below does not catch it.
        FAIL() << "expected IniFileError";
    } catch (const IniFileError& e) {
        EXPECT_NE(std::string(e.what()).find("x.ini"), std::string::npos) << e.what();
    }

    // A disk that fills up while the temporary file is written (works for root too).
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // turns into an ordinary write error that IniFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered; with the hard limit unchanged, the process may raise it
    // again without special rights. The limit holds for every file the process writes, so it is
    // lifted right after the one call.
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(ini.writeString("A", "k", "a value longer than the limit"), IniFileError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler comes back only after the limit is lifted, so no write in between can end the
    // process.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(readAll(p), old);
    EXPECT_EQ(entries(), 1u) << "the temporary file is removed";
}

// Paths no one can write to, root included (folder permissions do not stop root).
TEST_F(IniFileTest, AWriteToAPathThatCannotHoldTheFileThrowsAndKeepsWhatIsThere) {
    const std::string old = "[A]\r\nk=old\r\n";
    // The local variable hides the fixture's method of the same name, hence this->.
    const fs::path file = this->file("keep.ini", old);
    const fs::path folder = dir_ / "folder.ini";
    // The inner folder makes folder.ini non-empty, so it cannot simply be removed to make way for
    // a file, and its survival is checked at the end.
    fs::create_directories(folder / "inside");
    struct Case {
        const char* what;
        fs::path target;
    };
    const Case cases[] = {
        {"its folder is a file", file / "x.ini"},
        {"it is a folder", folder},
    };
    for (const Case& c : cases) {
        IniFile ini(c.target.string());
        EXPECT_THROW(ini.writeString("A", "k", "new"), IniFileError) << c.what;
    }
    EXPECT_EQ(readAll(file), old);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // The two entries are keep.ini and folder.ini; the inner folder is not counted.
    EXPECT_EQ(entries(), 2u) << "no temporary file left behind";
}

// Putting a new file in place under the link's own name would replace the link and leave the
// target with its old value. The write therefore has to follow the link to the target first.
TEST_F(IniFileTest, AWriteThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink) {
    const fs::path target = file("target.ini", "[A]\r\nk=1\r\n");
    const fs::path link = dir_ / "link.ini";
    fs::create_symlink(target, link);
    IniFile(link.string()).writeString("A", "k", "2");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(target), "[A]\r\nk=2\r\n");
}

}  // namespace
