// A session with the closed-box window through the headless driver: a
// volume typed, the results read, two exports to slot 1 with the overwrite
// question, a configuration file saved, the window rendered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boxes/closed_box.h"
#include "core/config_file.h"
#include "core/number_text.h"
#include "drive_session.h"
#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;

// The path helper only forwards to the session, so a name used in the script and the same name
// checked afterwards lead to one place. GoogleTest builds a new fixture object, and with it a new
// session, for each test.
class ClosedSession : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return session_.path(name); }

    drivetest::DriveSession session_;
};

TEST_F(ClosedSession, TypeAVolumeExportItAndSaveTheConfiguration) {
    // The script runs to its end before anything is checked, and an answer has to stand before the
    // command that raises its question. The first export finds the slot empty, the second asks and
    // stays unanswered, and the third finds the queued yes.
    const drivetest::DriveRun run = session_.run("start\n"
                                               "show closed\n"
                                               "type closed.Edit2 80\n"
                                               "get closed.Edit1 text\n"
                                               "get closed.Label5 caption\n"
                                               "choose closed.exportbox 0\n"
                                               "choose closed.exportbox 0\n"
                                               "answer yes\n"
                                               "choose closed.exportbox 0\n"
                                               "messages\n"
                                               "answer-file " + path("box") + " 1\n"
                                               "click closed.SpeedButton6\n"
                                               "messages\n"
                                               "png closed " + path("closed.png") + "\n"
                                               "quit\n");
    // The program starts with its built-in driver.
    const TDriverParams d = DefaultDriver();
    // The driver's own Qts stands in for Qts' because the script enters no series resistance, and
    // the count is 1 because it chooses no other.
    const double qtc = ClosedQtcForVolume(80, d.Qts, d.Vas, 1);
    // The numbers are formatted with a point and then given the decimal comma of the German
    // window. Both overwrite questions are listed, the unanswered one as well.
    const std::vector<std::string> expected = {
        PointToComma(formatFixed(qtc, 3)),
        "Resonanzfrequenz fc = " + PointToComma(formatFixed(ClosedResonance(qtc, d.fs, d.Qts), 1)) + " Hz",
        "dialog: unanswered message: Vorhandene Simulation überschreiben?",
        "Vorhandene Simulation überschreiben? [confirmation: yes no]",
        "Vorhandene Simulation überschreiben? [confirmation: yes no]",
    };
    EXPECT_TRUE(drivetest::printed(run, expected));

    // The script names the file without an extension; file type 1 adds .kvlcfg.
    const platform::IniFile config(path("box.kvlcfg"));
    EXPECT_EQ(config.readString("closed", "key", ""), "1");
    EXPECT_EQ(config.readString("closed", "volume", ""), "80");
    // A 0 here marks the volume mode, in which the typed volume is the input and Qtc the result.
    EXPECT_EQ(config.readString("closed", "setqtc", ""), "0");
    EXPECT_EQ(config.readString("simulation", "savedfrom", ""), "closed");
    EXPECT_EQ(config.readString("TSP", "name", ""), d.name);
    // This only shows that an image of some size was written, not what it shows. A missing file
    // makes file_size throw, which also fails the test.
    EXPECT_GT(fs::file_size(path("closed.png")), 1000u);
}

}  // namespace
