/*
 * Each session owns a temporary folder tree; a run writes the script there, starts the driver as a
 * child process with its three standard streams bound to files, and polls until it ends or the
 * time is up. The files are then read back into a result, which the last function compares with
 * the expected lines and exit code. Runs of one session share these files and overwrite them, so
 * they must follow one another.
 */
#include "drive_session.h"

#include "line_compare.h"
#include "test_files.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef KORVALDE_DRIVE
#error "KORVALDE_DRIVE must name the headless driver"
#endif

extern char** environ;

namespace fs = std::filesystem;

namespace drivetest {

DriveSession::DriveSession() {
    static int counter = 0;
    // The process id separates test programs running in parallel, the counter the sessions within
    // one program.
    root_ = (fs::temp_directory_path() /
             ("korvalde_drive_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                .string();
    // A folder left by an earlier process with the same id would otherwise leak its settings into
    // this session.
    fs::remove_all(root_);
    programDir_ = root_ + "/program";
    configHome_ = root_ + "/config";
    fs::create_directories(programDir_);
    fs::create_directories(configHome_);
}

DriveSession::~DriveSession() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing, which in a destructor
    // would end the program.
    fs::remove_all(root_, ec);
}

DriveRun DriveSession::run(const std::string& script, DriveOptions options) const {
    const std::string in = root_ + "/script.txt";
    const std::string out = root_ + "/output.txt";
    const std::string err = root_ + "/errors.txt";
    testfiles::writeAll(in, script);

    // The environment of the test with our configuration folder and no display.
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + configHome_, "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Inherited values of the two variables are dropped, so that each name occurs once, with
        // the value set above.
        if (entry.rfind("XDG_CONFIG_HOME=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    // The pointers are taken only once env is complete, since a growing vector may move its
    // strings.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string driver = KORVALDE_DRIVE, option = "--program-dir", folder = programDir_, lenient = "--lenient";
    std::vector<char*> argv{driver.data(), option.data(), folder.data()};
    if (options.lenient) argv.push_back(lenient.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With files instead of pipes, a driver that prints much cannot block on a full pipe while the
    // loop below only waits.
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, driver.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);

    DriveRun result;
    if (spawned != 0) {
        result.errors = "cannot start " + driver;
        return result;
    }
    // A driver that hangs is stopped rather than holding the test run.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.errors = testfiles::readAll(err) + "\n(stopped after two minutes)";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A driver ended by a signal has no exit status and keeps the -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.lines = testfiles::splitLines(testfiles::readAll(out));
    result.errors = testfiles::readAll(err);
    return result;
}

::testing::AssertionResult printed(const DriveRun& run, const std::vector<std::string>& expected, int exitCode) {
    const auto difference = testfiles::firstDifference(expected, run.lines);
    if (!difference && run.exitCode == exitCode) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (difference) failure << "output " << *difference << "\n";
    failure << "exit code " << run.exitCode << " (expected " << exitCode << ")";
    if (!run.errors.empty()) failure << "\nstandard error of the driver:\n" << run.errors;
    return failure;
}

}  // namespace drivetest
