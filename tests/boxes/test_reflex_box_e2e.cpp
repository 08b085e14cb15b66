// A session with the bass-reflex window through the headless driver: the
// design of the built-in driver read, a second port, an export, a
// simulation text file saved and read back, the ports handed to the port
// tool, the window rendered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drive_session.h"

namespace {

TEST(ReflexSession, DesignTwoPortsSaveReadBackAndHandOver) {
    const drivetest::DriveSession session;
    const std::string file = session.path("reflex");
    const drivetest::DriveRun run = session.run("start\n"
                                                "show Reflex\n"
                                                "get Reflex.Edit2 text\n"
                                                "get Reflex.Edit3 text\n"
                                                "get Reflex.Label5 caption\n"
                                                "choose Reflex.Box1 1\n"
                                                "get Reflex.Label7 caption\n"
                                                "choose Reflex.exportbox 0\n"
                                                "answer-file " + file + " 2\n"
                                                "click Reflex.SpeedButton5\n"
                                                "type Reflex.Edit1 5\n"
                                                "choose Reflex.Box1 0\n"
                                                "answer-file " + file + ".txt\n"
                                                "click Reflex.SpeedButton6\n"
                                                "get Reflex.Edit1 text\n"
                                                "get Reflex.Box1 text\n"
                                                "click Reflex.SpeedButton8\n"
                                                "get RDurch visible\n"
                                                "get RDurch.VorgabeD text\n"
                                                "get RDurch.ScrollBar1 position\n"
                                                "messages\n"
                                                "png Reflex " + session.path("reflex.png") + "\n"
                                                "quit\n");
    // The built-in driver (Qts 0.41, Vas 244 l, fs 29 Hz) with one port of 10 cm.
    const std::vector<std::string> expected = {
        "283,3",
        "3,4",
        "Rohrabstimmfrequenz fr = 27,8 Hz",
        "Rohrfläche = 157,1 cm²",
        "10.00",   // the diameter of one port, not divided by the square root of two
        "2",
        "1",
        "10.00",
        "2",
    };
    EXPECT_TRUE(drivetest::printed(run, expected));
    EXPECT_GT(std::filesystem::file_size(file + ".txt"), 1000u);
    EXPECT_GT(std::filesystem::file_size(session.path("reflex.png")), 1000u);
}

}  // namespace
