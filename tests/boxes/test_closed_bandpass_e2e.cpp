// Sessions with the closed band-pass window through the headless driver: a
// design with two tubes read, push-pull, an export with the overwrite
// question, a configuration file saved, the settings section kept on
// closing and restored after a restart, the windows rendered.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boxes/closed_bandpass_design.h"
#include "core/arithmetic.h"
#include "core/config_file.h"
#include "core/number_text.h"
#include "drive_session.h"
#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;

// Two runs of the program share one session and with it one settings file. The first designs,
// exports, saves and closes the box; the second must find the same box again without typing a
// value. The expected numbers come from the design functions, so the test checks that the window
// passes its controls on to them correctly.
TEST(BandpassSession, DesignExportSaveAndRestoreAfterARestart) {
    drivetest::DriveSession session;
    // Opening a file for writing does not create its directory, so it has to exist first.
    fs::create_directories(fs::path(session.settingsFile()).parent_path());
    // SaveBox makes the window store its section on closing, and the second run depends on that.
    // Binary mode keeps the line ends as written, and the unnamed stream is closed at the end of
    // the statement, before the program starts.
    std::ofstream(session.settingsFile(), std::ios::binary) << "[Options]\r\nSaveBox=1\r\n";

    // The lines printed by this script are compared in order, so a new command that prints needs
    // its entry in the expected list. The first export finds nothing to replace; the second raises
    // the overwrite question, which has no queued answer and is then listed by the messages
    // command. The settings are read after the close, because closing writes them.
    const drivetest::DriveRun first = session.run("start\n"
                                                  "show bandkiste\n"
                                                  "get bandkiste.Edit1 text\n"
                                                  "type bandkiste.Edit1 10\n"
                                                  "scroll bandkiste.ScrollBar4 2\n"
                                                  "get bandkiste.Edit4 text\n"
                                                  "get bandkiste.Edit6 text\n"
                                                  "get bandkiste.Label18 caption\n"
                                                  "check bandkiste.CheckBox1 1\n"
                                                  "get bandkiste.Label21 caption\n"
                                                  "get bandkiste.Edit6 text\n"
                                                  "choose bandkiste.exportbox 0\n"
                                                  "choose bandkiste.exportbox 0\n"
                                                  "messages\n"
                                                  "answer-file " + session.path("box") + " 1\n"
                                                  "click bandkiste.SpeedButton5\n"
                                                  "png bandkiste " + session.path("bandkiste.png") + "\n"
                                                  "click bandkiste.Label1\n"
                                                  "png swerte " + session.path("swerte.png") + "\n"
                                                  "close bandkiste\n"
                                                  "ini geschl.Bandpass Rohre\n"
                                                  "ini geschl.Bandpass Isobarik\n"
                                                  "quit\n");

    // The program starts with its built-in driver.
    const TDriverParams d = DefaultDriver();
    boxes::BandpassState state;
    // The tube count goes in before the design, since the tube length is worked out from it.
    state.TubeCount = 2;
    boxes::BandpassInputs inputs;
    inputs.tubeDiameter = "10";
    const boxes::ShapeDesignResult alone = boxes::DesignBandpassFromShape(state, d, inputs, false);
    // The tuning is worked out from the rounded texts, not from the exact state, because the
    // window's port check reads its edits.
    const double ft = PortTuningFrequency(10, 2, ParseNumber(alone.Edit4), ParseNumber(alone.Edit6), 0.732);
    boxes::setPushPull(state, true);
    // The second design reuses the state, so it keeps the two tubes while push-pull changes the
    // volumes, just as the window does after the click.
    const boxes::ShapeDesignResult pushPull = boxes::DesignBandpassFromShape(state, d, inputs, false);
    const std::vector<std::string> expected = {
        "8",   // SaveBox is on and the section holds no diameter yet
        alone.Edit4,
        alone.Edit6,
        "ftune = " + PointToComma(formatFixed(ft, 1)) + " Hz",
        "Anzahl Lautsprecherpaare; 1",
        pushPull.Edit6,
        "dialog: unanswered message: Vorhandene Simulation überschreiben?",
        "Vorhandene Simulation überschreiben? [confirmation: yes no]",
        "2",
        "1",
    };
    EXPECT_TRUE(drivetest::printed(first, expected));

    // The dialog was answered with a name without extension and filter 1, so the configuration
    // extension has been added.
    const platform::IniFile config(session.path("box.kvlcfg"));
    EXPECT_EQ(config.readString("cbandpass", "key", ""), "1");
    EXPECT_EQ(config.readString("cbandpass", "pushpull", ""), "1");
    EXPECT_EQ(config.readString("cbandpass", "tubnr", ""), "2");
    // The volume is stored as the text the edit shows, with its decimal comma.
    EXPECT_EQ(config.readString("cbandpass", "volumer", ""), pushPull.Edit6);
    EXPECT_EQ(config.readString("simulation", "savedfrom", ""), "cbandpass");
    EXPECT_EQ(config.readString("TSP", "name", ""), d.name);
    // The size just shows that a picture with content was written; what it looks like is not
    // compared.
    EXPECT_GT(fs::file_size(session.path("bandkiste.png")), 1000u);
    EXPECT_GT(fs::file_size(session.path("swerte.png")), 1000u);

    const drivetest::DriveRun second = session.run("start\n"
                                                   "show bandkiste\n"
                                                   "get bandkiste.ScrollBar4 position\n"
                                                   "get bandkiste.CheckBox1 checked\n"
                                                   "get bandkiste.Edit6 text\n"
                                                   "get bandkiste.Edit1 text\n"
                                                   "quit\n");
    // Tube count, push-pull and diameter come from the stored section, and the volume matches the
    // push-pull design of the first run.
    EXPECT_TRUE(drivetest::printed(second, {"2", "1", pushPull.Edit6, "10"}));
}

}  // namespace
