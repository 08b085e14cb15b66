#include "drive_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#ifndef KORVALDE_DRIVE
#error "KORVALDE_DRIVE must name the headless driver"
#endif

namespace fs = std::filesystem;

namespace drivetest {

DriveSession::DriveSession() {
    static int counter = 0;
    root_ = (fs::temp_directory_path() /
             ("korvalde_drive_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                .string();
    fs::remove_all(root_);
    programDir_ = root_ + "/program";
    configHome_ = root_ + "/config";
    fs::create_directories(programDir_);
    fs::create_directories(configHome_);
}

DriveSession::~DriveSession() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

DriveRun DriveSession::run(const std::string& script) const {
    const std::string in = root_ + "/script.txt";
    const std::string out = root_ + "/output.txt";
    std::ofstream(in, std::ios::binary) << script;
    DriveRun result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!std::freopen(in.c_str(), "rb", stdin) || !std::freopen(out.c_str(), "wb", stdout)) ::_exit(126);
        const char* driver = KORVALDE_DRIVE;
        ::execl(driver, driver, "--program-dir", programDir_.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream output(out, std::ios::binary);
    for (std::string line; std::getline(output, line);) result.lines.push_back(line);
    return result;
}

}  // namespace drivetest
