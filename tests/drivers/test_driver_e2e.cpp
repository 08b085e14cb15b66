// The driver window through the headless driver: a typed and accepted
// driver is still the current one when the program starts again.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// A program folder and a configuration folder that outlive one session.
class DriverWindowSession : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("korvalde_drivers_e2e_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "config");
    }
    void TearDown() override { fs::remove_all(root_); }

    /// Plays `script` through the headless driver; the lines it printed.
    std::vector<std::string> drive(const std::string& script) {
        const std::string in = (root_ / "script.txt").string();
        const std::string out = (root_ / "output.txt").string();
        std::ofstream(in, std::ios::binary) << script;

        std::vector<std::string> env{"XDG_CONFIG_HOME=" + (root_ / "config").string()};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string drivePath = KORVALDE_DRIVE, option = "--program-dir", programDir = (root_ / "program").string();
        char* argv[] = {drivePath.data(), option.data(), programDir.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, drivePath.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << drivePath;
            return {};
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "the driver did not end";
                return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        std::ifstream result(out, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(result, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

    fs::path root_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST_F(DriverWindowSession, AnAcceptedDriverIsTheCurrentOneAfterARestart) {
    const std::vector<std::string> first = drive(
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

    const std::vector<std::string> second = drive(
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
