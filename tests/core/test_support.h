/*
 * Provides the base fixture of the core tests, which points the program's global state at test
 * doubles and takes them away afterwards. SetUp resets the records and then installs the paths,
 * services and panel hooks; TearDown undoes this, so that a test starts without traces of the one
 * before. Tests drive the code through files in the temporary folder and read the outcome from the
 * recorded calls.
 */
#pragma once
// A clean world for one core test: fresh shared records, scripted services,
// a temporary folder with the settings file, and recorded panel calls.

#include <gtest/gtest.h>
#include "test_files.h"
#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/scripted_services.h"

namespace coretest {

using testfiles::readAll;
using testfiles::writeAll;

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the settings path is stored, since that path is itself part of
        // the shared records.
        resetSharedRecords();
        dir_ = testsupport::testFolder();
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        SetProgramFolder((dir_ / "program").string());
        platform::setServices(&services_);
        SetMainPanelHooks([this](int p) { shown_.push_back(p); }, [this](int p) { refreshed_.push_back(p); },
                          [this] { return autoPanel_; });
    }
    void TearDown() override {
        // The hooks capture this fixture and the services are its member, so both must be unset
        // before it is destroyed.
        SetMainPanelHooks({}, {});
        platform::setServices(nullptr);
        SetProgramFolder("");
        resetSharedRecords();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string file(const std::string& name, const std::string& bytes) const {
        writeAll(dir_ / name, bytes);
        return path(name);
    }
    // Replaces the file alone; records already read keep their values until a reader is called
    // again.
    void settings(const std::string& bytes) const { writeAll(AppSettings.SettingsFile, bytes); }

    std::filesystem::path dir_;
    platform::ScriptedServices services_;
    std::vector<int> shown_;
    std::vector<int> refreshed_;
    bool autoPanel_ = false;
};

}  // namespace coretest
