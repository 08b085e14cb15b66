#pragma once
// The world of a window test: fresh shared records, scripted services, the
// test's temporary folder holding the settings file and the program folder,
// recorded main-panel calls and a known driver. Windows are created as the
// program creates them (`create`), their form variables registered, so
// that freeing the forms at the end of a test leaves no dangling variable.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "test_files.h"
#include "test_folder.h"

namespace wintest {

/// A plain driver: Qts 0.4, fs 30 Hz, Vas 50 l, Re 6 ohm, no links.
inline TDriverParams sampleDriver() {
    TDriverParams d;
    d.manufactor = "Acme";
    d.name = "W8";
    d.comment = "Test";
    d.Qts = 0.4;
    d.Qes = 0.45;
    d.Qms = 3.6;
    d.Vas = 50;
    d.fs = 30;
    d.Re = 6;
    d.dia = 16.5;
    d.vol = 0.8;
    d.Le = 500;
    d.RMSpower = 100;
    d.SPL = 88.5;
    return d;
}

class WindowHarness : public ::testing::Test {
public:
    void SetUp() override {
        resetSharedRecords();
        dir_ = testsupport::testFolder();
        std::filesystem::create_directories(dir_ / "program");
        AppSettings.SettingsFile = path("korvald.ini");
        SetProgramFolder((dir_ / "program").string());
        platform::setServices(&services_);
        SetMainPanelHooks([this](int p) { shown_.push_back(p); }, [this](int p) { refreshed_.push_back(p); },
                          [this] { return autoPanel_; });
        CurrentDriver = sampleDriver();
    }
    void TearDown() override {
        platform::application().clear();
        SetMainPanelHooks({}, {});
        platform::setServices(nullptr);
        SetProgramFolder("");
        resetSharedRecords();
    }

    /// A stand-in main window, created first as the program's main window is.
    platform::Form& mainWindow() {
        auto& app = platform::application();
        if (app.mainForm()) return *app.mainForm();
        return *app.addForm(std::make_unique<platform::Form>("Form1"));
    }
    /// Creates window T as the program does and registers its variable.
    template <class T>
    T& create(T*& variable) {
        mainWindow();
        return *platform::application().addForm(std::make_unique<T>(), variable);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void settings(const std::string& text) const { testfiles::writeAll(AppSettings.SettingsFile, text); }
    std::vector<std::string> messages() { return services_.takeMessageTexts(); }

    std::filesystem::path dir_;
    platform::ScriptedServices services_;
    std::vector<int> shown_;
    std::vector<int> refreshed_;
    bool autoPanel_ = false;
};

}  // namespace wintest
