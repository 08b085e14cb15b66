#pragma once
// Runs the headless driver with a script, as the end-to-end tests do: its
// own program folder and configuration folder, output as lines, standard
// error kept for the report of a failing test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drivetest {

struct DriveRun {
    int exitCode = -1;                ///< -1 when it could not start, crashed or hung
    std::vector<std::string> lines;   ///< standard output, one entry per line
    std::string errors;               ///< standard error
};

struct DriveOptions {
    /// `--lenient`: error lines leave the exit code at 0.
    bool lenient = false;
};

/// A program folder and a configuration folder that outlive several runs
/// (a restart keeps its settings), removed with the session.
class DriveSession {
public:
    DriveSession();
    ~DriveSession();
    DriveSession(const DriveSession&) = delete;
    DriveSession& operator=(const DriveSession&) = delete;

    /// Feeds `script` to korvalde-drive on standard input and waits for it
    /// (two minutes at most).
    DriveRun run(const std::string& script, DriveOptions options = {}) const;
    const std::string& root() const { return root_; }
    const std::string& programDir() const { return programDir_; }
    const std::string& configHome() const { return configHome_; }
    /// The settings file of a first start.
    std::string settingsFile() const { return configHome_ + "/korvalde/korvald.ini"; }
    std::string path(const std::string& name) const { return root_ + "/" + name; }

private:
    std::string root_, programDir_, configHome_;
};

/// The run ended with `exitCode` and printed exactly `expected`; else the
/// first differing line, the exit code and the driver's standard error.
::testing::AssertionResult printed(const DriveRun& run, const std::vector<std::string>& expected, int exitCode = 0);

}  // namespace drivetest
