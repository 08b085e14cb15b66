// The headless driver program itself: it renders windows with the Qt
// binding, its exit code follows its error lines, and its command table is
// the one docs/driver.md describes. The sessions of the windows are scripts
// in tests/e2e.

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "drive_session.h"
#include "line_compare.h"
#include "test_files.h"

namespace {

TEST(Driver, RendersTheMainWindowIntoAPng) {
    const drivetest::DriveSession session;
    const std::string png = session.path("main.png");
    const drivetest::DriveRun run = session.run("start\npng Form1 " + png + "\nquit\n");
    ASSERT_TRUE(drivetest::printed(run, {}));
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
}

TEST(Driver, ExitsWithOneAfterAnErrorLineUnlessLenient) {
    const drivetest::DriveSession session;
    const std::string script = "start\npng NoSuchForm /tmp/x.png\nget Form1 visible\nquit\n";
    const std::vector<std::string> expected{"error: no form 'NoSuchForm'", "1"};
    EXPECT_TRUE(drivetest::printed(session.run(script), expected, 1));
    EXPECT_TRUE(drivetest::printed(session.run(script, {.lenient = true}), expected, 0));
}

/// The usages in the first column of the command table of docs/driver.md
/// (`show F`, `hide F` in one cell are two).
std::set<std::string> documentedUsages() {
    std::set<std::string> usages;
    bool inCommands = false;
    for (const std::string& line : testfiles::splitLines(testfiles::readAll(KORVALDE_DRIVER_DOC))) {
        if (line.rfind("## ", 0) == 0) inCommands = line == "## Commands";
        if (!inCommands || line.rfind("| `", 0) != 0) continue;
        std::string cell;
        for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
            cell += line[i];
        }
        for (auto open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const auto close = cell.find('`', open + 1);
            usages.insert(cell.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return usages;
}

TEST(Driver, HelpListsExactlyTheCommandsOfTheDocumentation) {
    const drivetest::DriveSession session;
    const drivetest::DriveRun run = session.run("help\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::set<std::string> table;
    for (const std::string& line : run.lines) table.insert(line.substr(0, line.find("  ")));
    const std::set<std::string> documented = documentedUsages();
    ASSERT_GT(table.size(), 20u);
    for (const std::string& usage : table) EXPECT_TRUE(documented.count(usage)) << "not in docs/driver.md: " << usage;
    for (const std::string& usage : documented) EXPECT_TRUE(table.count(usage)) << "not in the command table: " << usage;
}

}  // namespace
