#pragma once
// A clean world for one core test: fresh shared records, scripted services,
// a temporary folder with the settings file, and recorded panel calls.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/scripted_services.h"

namespace coretest {

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedRecords();
        dir_ = std::filesystem::temp_directory_path() /
               ("korvalde_core_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        SetProgramFolder((dir_ / "program").string());
        platform::setServices(&services_);
        SetMainPanelHooks([this](int p) { shown_.push_back(p); }, [this](int p) { refreshed_.push_back(p); },
                          [this] { return autoPanel_; });
    }
    void TearDown() override {
        SetMainPanelHooks({}, {});
        platform::setServices(nullptr);
        SetProgramFolder("");
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string file(const std::string& name, const std::string& bytes) const {
        writeAll(dir_ / name, bytes);
        return path(name);
    }
    void settings(const std::string& bytes) const { writeAll(AppSettings.SettingsFile, bytes); }

    std::filesystem::path dir_;
    platform::ScriptedServices services_;
    std::vector<int> shown_;
    std::vector<int> refreshed_;
    bool autoPanel_ = false;
};

}  // namespace coretest
