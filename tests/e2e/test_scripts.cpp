// Every script tests/e2e/NAME.drive played through the headless driver, its
// output compared with NAME.expected; a failure names the first differing
// line, keeps the output as golden.h keeps that of a failed golden compare
// and shows the driver's standard error. With KORVALDE_E2E_SCRIPT=NAME in the
// environment only that script is played (CTest runs each script so, as a
// test of its own).
//
// A script holds driver commands (docs/driver.md) and two things more:
// - `$SESSION` stands for the session's folder (files to save and load),
//   in the script and in its expected output; `$DATA` for the tests' data
//   folder (tests/data, files to read), in the script and in its output;
// - a line `#! restart` ends the driver's run, and the next run starts the
//   program again with the same program and configuration folders.
// The expected file holds the output of every run, with the same `#! restart`
// line between them. A run whose expected output has an `error:` line must
// end with exit code 1, every other run with 0.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drive_session.h"
#include "golden.h"
#include "line_compare.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kRestart = "#! restart";

std::vector<std::string> scriptNames() {
    if (const char* one = std::getenv("KORVALDE_E2E_SCRIPT")) return {one};
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(KORVALDE_E2E_SCRIPTS))
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// The lines split at every `#! restart` line.
std::vector<std::vector<std::string>> splitRuns(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> out(1);
    for (const std::string& line : lines) {
        if (line == kRestart)
            out.emplace_back();
        else
            out.back().push_back(line);
    }
    return out;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

/// The tests' data folder under a short name: a link in a fresh folder of
/// /tmp. A window that shortens a long file name in its text (the import's
/// "Datei ..." line) then shows the whole name, wherever the sources lie.
class ShortDataFolder {
public:
    explicit ShortDataFolder(const fs::path& data) {
        char pattern[] = "/tmp/kvlXXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        folder_ = pattern;
        std::error_code failed;
        fs::create_directory_symlink(data, folder_ / "d", failed);
        if (failed) {
            fs::remove(folder_, failed);
            folder_.clear();
        }
    }
    ~ShortDataFolder() {
        if (folder_.empty()) return;
        std::error_code ignored;
        fs::remove(folder_ / "d", ignored);
        fs::remove(folder_, ignored);
    }
    ShortDataFolder(const ShortDataFolder&) = delete;
    ShortDataFolder& operator=(const ShortDataFolder&) = delete;

    /// The short name, or the folder itself when no link could be made.
    std::string path(const fs::path& data) const { return folder_.empty() ? data.string() : (folder_ / "d").string(); }

private:
    fs::path folder_;
};

class Script : public ::testing::TestWithParam<std::string> {};

TEST_P(Script, PrintsWhatItsExpectedFileHolds) {
    const fs::path folder = KORVALDE_E2E_SCRIPTS;
    const fs::path expectedFile = folder / (GetParam() + ".expected");
    ASSERT_TRUE(fs::exists(folder / (GetParam() + ".drive"))) << "no " << folder / (GetParam() + ".drive");
    ASSERT_TRUE(fs::exists(expectedFile)) << "no " << expectedFile;
    const drivetest::DriveSession session;
    const fs::path dataFolder = folder.parent_path() / "data";
    const ShortDataFolder shortData(dataFolder);
    const std::string data = shortData.path(dataFolder);
    const std::string realData = dataFolder.string();
    const auto runs = splitRuns(testfiles::splitLines(
        replaceAll(replaceAll(testfiles::readAll(folder / (GetParam() + ".drive")), "$SESSION", session.root()),
                   "$DATA", data)));
    const std::vector<std::string> expected = testfiles::splitLines(testfiles::readAll(expectedFile));
    const auto expectedRuns = splitRuns(expected);

    std::vector<std::string> output;
    std::string report;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::string script;
        for (const std::string& line : runs[i]) script += line + "\n";
        const drivetest::DriveRun run = session.run(script);
        if (i > 0) output.push_back(kRestart);
        for (const std::string& line : run.lines)
            output.push_back(replaceAll(replaceAll(replaceAll(line, session.root(), "$SESSION"), data, "$DATA"),
                                        realData, "$DATA"));

        const auto& mine = i < expectedRuns.size() ? expectedRuns[i] : std::vector<std::string>{};
        const bool errors = std::any_of(mine.begin(), mine.end(), [](const std::string& l) { return l.rfind("error:", 0) == 0; });
        const std::string which = "run " + std::to_string(i + 1);
        if (run.exitCode != (errors ? 1 : 0))
            report += which + ": exit code " + std::to_string(run.exitCode) + ", expected " + (errors ? "1" : "0") + "\n";
        if (!run.errors.empty()) report += which + ", standard error of the driver:\n" + run.errors + "\n";
    }
    const auto difference = testfiles::firstDifference(expected, output);
    std::string kept;
    if (difference) {
        std::string text;
        for (const std::string& line : output) text += line + "\n";
        kept = "(the whole output is kept in " + testfiles::keepActual(expectedFile, text).string() +
               "; `make update-golden` copies it over the expected file)\n";
    } else {
        testfiles::forgetActual(expectedFile);
    }
    if (difference || report.find("exit code") != std::string::npos)
        ADD_FAILURE() << GetParam() << ".drive: " << (difference ? "output " + *difference : std::string("output as expected"))
                      << "\n" << kept << report;
}

INSTANTIATE_TEST_SUITE_P(E2e, Script, ::testing::ValuesIn(scriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
