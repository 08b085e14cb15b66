/*
 * Gives each test a program of its own: SetUp resets the shared records, makes fresh program and
 * configuration folders, points XDG_CONFIG_HOME at the latter and installs the scripted services.
 * The test then calls start() to create the forms, and TearDown undoes the global changes. Files a
 * test wants read at start have to be written before start().
 */
#pragma once
// Starts the whole program headless in a temporary world: its own program
// folder, configuration folder and scripted services.

#include <gtest/gtest.h>
#include "test_files.h"
#include "test_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/scripted_services.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace shelltest {

using testfiles::readAll;
using testfiles::writeAll;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedRecords();
        root_ = testsupport::testFolder();
        std::filesystem::create_directories(root_ / "program");
        std::filesystem::create_directories(root_ / "config");
        // An unset variable is kept as empty text, which TearDown turns back into unset.
        oldXdg_ = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        platform::setServices(&fake);
    }
    // The forms go first, while the services are still installed; the pointer to `fake` must be
    // withdrawn before that member is destroyed.
    void TearDown() override {
        platform::application().clear();
        SetMainPanelHooks({}, {});
        platform::setServices(nullptr);
        SetProgramFolder("");
        if (oldXdg_.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", oldXdg_.c_str(), 1);
        resetSharedRecords();
    }
    void start() {
        shell::CreateForms({programDir()});
        fake.runPendingPaints();
    }
    std::string programDir() const { return (root_ / "program").string(); }
    std::filesystem::path configDir() const { return root_ / "config" / "korvalde"; }
    std::filesystem::path defaultSettings() const { return configDir() / "korvald.ini"; }

    platform::ScriptedServices fake;
    std::filesystem::path root_;
    std::string oldXdg_;
};

}  // namespace shelltest
