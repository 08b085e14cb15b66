// The main of the test programs: GoogleTest and GoogleMock, with a temporary
// folder for each test (test_folder.h) inside a folder for the whole run in
// the temporary folder the program was given; both are removed again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

fs::path& currentTestFolder() {
    static fs::path folder;
    return folder;
}

void pointTmpdirAt(const fs::path& folder) { ::setenv("TMPDIR", folder.c_str(), 1); }

/// The folder of one run of the program, and TMPDIR pointing at it meanwhile
/// (the environments' set-up and tear-down use it).
class RunFolder {
public:
    RunFolder() {
        const char* given = std::getenv("TMPDIR");
        if (given) oldTmpdir_ = given;
        std::string pattern = (fs::path(oldTmpdir_.empty() ? "/tmp" : oldTmpdir_) / "korvalde-tests-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror(pattern.c_str());
            std::exit(2);
        }
        path_ = pattern;
        pointTmpdirAt(path_);
    }
    ~RunFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
        if (ec) std::fprintf(stderr, "cannot remove %s: %s\n", path_.c_str(), ec.message().c_str());
        if (oldTmpdir_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", oldTmpdir_.c_str(), 1);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    std::string oldTmpdir_;
};

/// Makes each test's folder before the test's fixture and removes it after.
class TestFolders : public ::testing::EmptyTestEventListener {
public:
    explicit TestFolders(fs::path run) : run_(std::move(run)) {}

    void OnTestStart(const ::testing::TestInfo& test) override {
        // Parameterised tests have a '/' in their names.
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        for (char& c : name)
            if (c == '/') c = '_';
        currentTestFolder() = run_ / name;
        fs::remove_all(currentTestFolder());
        fs::create_directories(currentTestFolder());
        pointTmpdirAt(currentTestFolder());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        pointTmpdirAt(run_);
        std::error_code ec;
        fs::remove_all(currentTestFolder(), ec);
        if (ec) std::fprintf(stderr, "cannot remove %s: %s\n", currentTestFolder().c_str(), ec.message().c_str());
        currentTestFolder().clear();
    }

private:
    fs::path run_;
};

}  // namespace

const fs::path& testFolder() { return currentTestFolder(); }

}  // namespace testsupport

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // A first start takes its language from the locale: the tests (and the
    // drivers they start) run as a German user's program, which is also the
    // language of a settings file without it. Only the messages' category, so
    // that numbers are written as always.
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    const testsupport::RunFolder run;
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::TestFolders(run.path()));
    return RUN_ALL_TESTS();
}
