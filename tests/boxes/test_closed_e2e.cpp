// A session with the closed-box window through the headless driver: a
// volume typed, the results read, two exports to slot 1 with the overwrite
// question, a configuration file saved, the window rendered.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "boxes/closed_box.h"
#include "core/config_file.h"
#include "core/number_text.h"
#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;

// Gives each test process its own directory, named after the process id, with separate places for
// the program and the configuration. Runs side by side do not meet, and the user's own settings
// stay untouched.
class ClosedSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("korvalde_closed_e2e_" + std::to_string(::getpid()));
        // Removes what an aborted run with the same process id may have left; a missing directory
        // is no error here.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "program");
        fs::create_directories(dir_ / "config");
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// Runs the script through the driver and returns its output lines.
    std::vector<std::string> drive(const std::string& script) {
        const fs::path in = dir_ / "script.txt";
        const fs::path out = dir_ / "out.txt";
        {
            // The inner block closes the stream, which writes the script out in full before the
            // driver reads it.
            std::ofstream s(in);
            s << script;
        }
        // KORVALDE_DRIVE is a string literal from the build, joined with its neighbours by the
        // compiler. XDG_CONFIG_HOME points the settings into the test directory, and the error
        // output is dropped so that it cannot mix with the lines compared.
        const std::string command = "XDG_CONFIG_HOME='" + (dir_ / "config").string() + "' '" KORVALDE_DRIVE
                                    "' --program-dir '" + (dir_ / "program").string() + "' < '" + in.string() +
                                    "' > '" + out.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream o(out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(o, line);) lines.push_back(line);
        return lines;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(ClosedSession, TypeAVolumeExportItAndSaveTheConfiguration) {
    // The first export finds slot 1 empty and asks nothing. The second has no answer queued, which
    // the driver reports at once; the third is answered with yes. The first "messages" then lists
    // the question twice, and the second one prints nothing, so saving the file raised no message.
    const std::vector<std::string> out = drive("start\n"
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
    // The expected texts come from the same core functions the program offers, for one driver and
    // without a series resistance. The test therefore checks the way from input to display, not
    // the formulas.
    const double qtc = ClosedQtcForVolume(80, d.Qts, d.Vas, 1);
    const std::vector<std::string> expected = {
        PointToComma(formatFixed(qtc, 3)),
        "Resonanzfrequenz fc = " + PointToComma(formatFixed(ClosedResonance(qtc, d.fs, d.Qts), 1)) + " Hz",
        "dialog: unanswered message: Vorhandene Simulation überschreiben?",
        "Vorhandene Simulation überschreiben?",
        "Vorhandene Simulation überschreiben?",
    };
    EXPECT_EQ(out, expected);

    // The name was given as "box"; the program adds the extension.
    const platform::IniFile config(path("box.kvlcfg"));
    EXPECT_EQ(config.readString("closed", "key", ""), "1");
    EXPECT_EQ(config.readString("closed", "volume", ""), "80");
    // 0 records that the volume was typed and Qtc was the result.
    EXPECT_EQ(config.readString("closed", "setqtc", ""), "0");
    EXPECT_EQ(config.readString("simulation", "savedfrom", ""), "closed");
    EXPECT_EQ(config.readString("TSP", "name", ""), d.name);
    // A rough check that a picture was written at all; its content is not compared.
    EXPECT_GT(fs::file_size(path("closed.png")), 1000u);
}

}  // namespace
