// Every window the program creates is played end to end at least once: by
// a script of this folder (NAME.drive) or by a test that runs the headless
// driver (a drive session or the driver's own tests). A window counts when
// a driver command names it (`show F`, `get F.C caption`, ...).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "program_windows.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

/// Adds the forms that the driver commands in `text` name, in lower case
/// (the driver finds them without regard to case).
void collectForms(const std::string& text, bool script, std::set<std::string>& named) {
    // A command word and its first argument, F or F.C; in a test's source
    // the commands stand in string literals, after a quote or a "\n".
    static const std::regex scriptLine(R"(^([a-z][a-z-]*) +([A-Za-z_][A-Za-z0-9_]*)(\.|\s|$))");
    static const std::regex sourceCommand(R"(("|\\n)([a-z][a-z-]*) +([A-Za-z_][A-Za-z0-9_]*)(\.|\s|\\|"))");
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (script) {
            line.erase(0, line.find_first_not_of(" \t"));
            std::smatch m;
            if (!line.empty() && line[0] != '#' && std::regex_search(line, m, scriptLine))
                named.insert(lower(m[2]));
            continue;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), sourceCommand); it != std::sregex_iterator(); ++it)
            named.insert(lower((*it)[3]));
    }
}

TEST(EndToEndCoverage, EveryWindowOfTheProgramIsPlayedByTheDriver) {
    std::set<std::string> named;
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(KORVALDE_E2E_SCRIPTS)) {
        if (entry.path().extension() != ".drive") continue;
        ++scripts;
        collectForms(testfiles::readAll(entry.path()), true, named);
    }
    ASSERT_GT(scripts, 0) << "no script found in " << KORVALDE_E2E_SCRIPTS;
    int sessions = 0;
    for (const auto& entry : fs::recursive_directory_iterator(KORVALDE_TESTS_DIR)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = testfiles::readAll(entry.path());
        if (source.find("DriveSession session") == std::string::npos && source.find("drive::Driver>") == std::string::npos)
            continue;
        ++sessions;
        collectForms(source, false, named);
    }
    ASSERT_GT(sessions, 0) << "no driver test found below " << KORVALDE_TESTS_DIR;

    for (const std::string& window : testwindows::kProgramWindows)
        EXPECT_TRUE(named.count(lower(window)))
            << window << " is named by no script of tests/e2e and by no driver test: add a script that opens it";
}

}  // namespace
