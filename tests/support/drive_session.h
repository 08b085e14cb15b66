#pragma once
// Runs the headless driver with a script, as the end-to-end tests do:
// its own program folder and configuration folder, output as lines.

#include <string>
#include <vector>

namespace drivetest {

struct DriveRun {
    int exitCode = -1;                ///< -1 when it could not start, crashed or hung
    std::vector<std::string> lines;   ///< standard output, one entry per line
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
    /// (two minutes at most; its standard error is not kept).
    DriveRun run(const std::string& script) const;
    const std::string& programDir() const { return programDir_; }
    const std::string& configHome() const { return configHome_; }
    /// The settings file of a first start.
    std::string settingsFile() const { return configHome_ + "/korvalde/korvald.ini"; }
    std::string path(const std::string& name) const { return root_ + "/" + name; }

private:
    std::string root_, programDir_, configHome_;
};

}  // namespace drivetest
