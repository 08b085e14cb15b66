// The driver window through the headless driver: a typed and accepted
// driver is still the current one when the program starts again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive_session.h"

namespace {

/// The driver's output without blank lines.
std::vector<std::string> drive(const drivetest::DriveSession& session, const std::string& script) {
    const drivetest::DriveRun run = session.run(script);
    // Not fatal, so the lines are still returned and compared when a session ends badly.
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> lines;
    for (const std::string& line : run.lines)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Puts each line on its own row for the failure message.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Both scripts run in the same session object, so the second start finds what the first one
// stored.
TEST(DriverWindowSession, AnAcceptedDriverIsTheCurrentOneAfterARestart) {
    drivetest::DriveSession session;
    // The three printed lines are the enabled state of the accept button, the sensitivity and the
    // stored name. Typing and clicking print nothing.
    const std::vector<std::string> first = drive(session,
        "start\n"
        "show Chassisform\n"
        "type Chassisform.Edit1 Schallwerk Köln\n"
        "type Chassisform.Edit2 KW 300\n"
        "type Chassisform.Edit9 62,5\n"
        "type Chassisform.Edit10 31\n"
        "get Chassisform.Button1 enabled\n"
        "click Chassisform.Button1\n"
        "get Chassisform.Edit21 text\n"
        "ini Chassis name\n"
        "quit\n");
    EXPECT_EQ(first, (std::vector<std::string>{"1", "88,1", "KW 300"})) << joined(first);

    // Nothing is typed this time: the texts come from the stored driver, and the sensitivity 88,1
    // must match the one shown before the restart.
    const std::vector<std::string> second = drive(session,
        "start\n"
        "show Chassisform\n"
        "get Chassisform.Edit1 text\n"
        "get Chassisform.Edit2 text\n"
        "get Chassisform.Edit9 text\n"
        "get Chassisform.Edit10 text\n"
        "get Chassisform.Edit21 text\n"
        "quit\n");
    EXPECT_EQ(second, (std::vector<std::string>{"Schallwerk Köln", "KW 300", "62,5", "31", "88,1"})) << joined(second);
}

}  // namespace
