// The frame's file guards: a failed write names what happened to the old
// file, and a chosen file that is a FIFO, a device, a folder or too large is
// refused quickly with a message naming it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "frame/file_choice.h"
#include "frame/window_frame.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

class FrameFiles : public wintest::WindowHarness {};

TEST_F(FrameFiles, AFailedWriteSaysTheOldFileIsKeptOnlyWhenThereIsOne) {
    const std::string old = path("old.txt");
    testfiles::writeAll(old, "old\r\n");
    frame::reportWriteError(IniFileError("Cannot write the file"), old);
    frame::reportWriteError(IniFileError("Cannot write the file"), path("new.txt"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Datei nicht gespeichert, die alte Datei bleibt.\nCannot write the file",
                                                    "Datei nicht gespeichert.\nCannot write the file"}));
    AppSettings.Language = "english";
    frame::reportWriteError(IniFileError("reason"), path("new.txt"));
    EXPECT_EQ(messages(), std::vector<std::string>{"File not saved.\nreason"});
}

TEST_F(FrameFiles, FilesThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    const std::string fifo = path("pipe.kvlcfg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string file;
        bool refused;
    };
    testfiles::writeAll(path("plain.kvlcfg"), "[closed]\r\nkey=1\r\n");
    const Case cases[] = {{fifo, true}, {"/dev/zero", true}, {dir_.string(), true}, {path("plain.kvlcfg"), false},
                          {path("missing.kvlcfg"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(frame::refuseUnreadableFile(c.file), c.refused);
        const auto shown = messages();
        EXPECT_EQ(shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_NE(shown.front().find(c.file), std::string::npos) << "the message names the file";
        }
    }
    // The readers never block on a FIFO nor read a device without end.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(IniFile(fifo).readString("closed", "key", "none"), "none");
    EXPECT_EQ(IniFile("/dev/zero").readString("closed", "key", "none"), "none");
    EXPECT_THROW(IniFile(fifo).writeString("closed", "key", "1"), IniFileError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(FrameFiles, AFileBeyondTheLimitIsRefused) {
    const std::string big = path("big.kvlcfg");
    testfiles::writeAll(big, "[closed]\r\nkey=1\r\n");
    std::filesystem::resize_file(big, kMaxReadableFileSize + 1);   // sparse: no disk used
    EXPECT_EQ(unreadableFile(big), UnreadableFile::TooLarge);
    EXPECT_TRUE(frame::refuseUnreadableFile(big));
    EXPECT_NE(messages().front().find("64 MB"), std::string::npos);
    EXPECT_EQ(IniFile(big).readString("closed", "key", "none"), "none");
}

/// Choosing a file to read: the title in the language, the answer kept in
/// the request, a missing or unreadable file refused with its message.
TEST_F(FrameFiles, AChosenFileIsKeptAndReadOnlyWhenItCanBe) {
    const std::string plain = path("plain.txt");
    testfiles::writeAll(plain, "x\r\n");
    const frame::FileChoice titled{.title = {"Datei öffnen", "open file"}};
    const frame::FileChoice told{.tellMissing = true};
    const frame::FileChoice regular{.tellMissing = true, .missingUnlessRegular = true, .filterCount = 4};
    const std::string noFile = "keine Datei, nichts zu importieren";
    struct Case {
        const char* what;
        std::string answer;   ///< "" cancels
        int filterIndex;
        frame::FileChoice choice;
        bool read;
        int keptFilter;       ///< the request's index afterwards (it starts at 2)
        std::string message;  ///< "" none; else the start of the one message
    };
    const Case cases[] = {
        {"cancelled", "", 0, titled, false, 2, ""},
        {"a plain file", plain, 3, titled, true, 3, ""},
        {"missing, not told", path("gone.txt"), 1, titled, true, 1, ""},
        {"missing, told", path("gone.txt"), 1, told, false, 1, noFile},
        {"a folder is refused as unreadable", dir_.string(), 1, told, false, 1, "Die Datei"},
        {"a folder counts as missing", dir_.string(), 1, regular, false, 1, noFile},
        {"a filter beyond the count keeps the old one", plain, 5, regular, true, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileDialogRequest dialog;
        dialog.title = "old";
        dialog.filterIndex = 2;
        if (c.answer.empty())
            services_.queueFileCancel();
        else
            services_.queueFile(c.answer, c.filterIndex);
        EXPECT_EQ(frame::chooseFileToRead(dialog, c.choice), c.read);
        EXPECT_EQ(services_.fileDialogs().back().title, c.choice.title.german ? "Datei öffnen" : "old");
        EXPECT_EQ(dialog.fileName, c.answer);
        EXPECT_EQ(dialog.filterIndex, c.keptFilter);
        const auto shown = messages();
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown.front().starts_with(c.message)) << shown.front();
        }
    }
}

/// A tool's configuration reader takes a section only when its `key` is
/// exactly "1", and tells so in the frame's words or in the window's own.
TEST_F(FrameFiles, AConfigurationSectionIsReadOnlyWithItsKeyOne) {
    static const frame::WindowRow row{"", frame::kNoFamily, "quad", {"", "", "", 0}, "", frame::SaveKinds::ConfigOnly,
                                      frame::PrintKind::None, false};
    Form form("tool");
    frame::WindowFrame frame(form, row);
    const frame::DriverBeside own{.noDataEnglish = "no data found from this tool", .noDataGerman = "Keine Werkzeugdaten"};
    struct Case {
        const char* key;
        bool read;
    };
    for (const Case c : {Case{"1", true}, Case{"2", false}, Case{"abc", false}, Case{"0", false}}) {
        SCOPED_TRACE(c.key);
        const std::string file = path("c.kvlcfg");
        testfiles::writeAll(file, std::string("[quad]\r\nkey=") + c.key + "\r\nx=5\r\n");
        std::string x;
        EXPECT_EQ(frame.readConfig(file, [&](const IniFile& ini) { x = ini.readString("quad", "x", ""); }), c.read);
        EXPECT_EQ(x, c.read ? "5" : "");
        EXPECT_EQ(messages(), c.read ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
        EXPECT_EQ(frame.beginConfigRead(file, &own), c.read);
        EXPECT_EQ(messages(), c.read ? std::vector<std::string>{} : std::vector<std::string>{"Keine Werkzeugdaten"});
    }
    // A file that is not there is named, not taken for another module's.
    const std::string missing = path("missing.kvlcfg");
    EXPECT_FALSE(frame.readConfig(missing, [](const IniFile&) { FAIL() << "nothing to read"; }));
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei nicht gefunden: " + missing});
    EXPECT_FALSE(frame.beginConfigRead(missing, &own));
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei nicht gefunden: " + missing});
}

}  // namespace
