// A user through the headless driver: start, switch to English in the
// options, open and close windows, quit; the next start is in English.

#include <gtest/gtest.h>

#include "drive_session.h"

namespace {

TEST(ShellEndToEnd, SwitchesToEnglishOpensAndClosesWindowsAndQuits) {
    drivetest::DriveSession session;
    const auto first = session.run(
        "start\n"
        "get Form1.LabelPanel1 caption\n"
        "click Form1.Optionen1\n"
        "get options visible\n"
        "choose options.ComboBoxSprache 1\n"
        "click options.ButtonOK\n"
        "get options visible\n"
        "get Form1.LabelPanel1 caption\n"
        "click Form1.Info1\n"
        "get about caption\n"
        "close about\n"
        "get about visible\n"
        "answer no\n"
        "close Form1\n"
        "messages\n"
        "get Form1 visible\n"
        "answer yes\n"
        "close Form1\n");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.lines, (std::vector<std::string>{"Messungen", "1", "0", "Measurements", "About", "0",
                                                     "end program? [confirmation: yes no]", "1", "ended"}));
    const auto second = session.run("start\nget Form1.LabelPanel1 caption\nini Info Sprache\nquit\n");
    EXPECT_EQ(second.lines, (std::vector<std::string>{"Measurements", "english"}));
}

}  // namespace
