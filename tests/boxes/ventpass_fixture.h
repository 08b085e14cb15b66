#pragma once
// The world of one vented band-pass window test: fresh shared records,
// scripted services, a temporary folder with the settings file, recorded
// panel calls, a known driver, and the window with the port tool and the
// volume-correction window it hands its chambers to.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "boxes/ventpass_Unit28.h"
#include "boxes_fixture.h"
#include "construction/Unit10.h"
#include "construction/Unit32_Volumen.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace ventpasstest {

/// The driver of the window's examples: Qts 0.4, fs 30 Hz, Vas 100 l.
inline TDriverParams sampleDriver() {
    TDriverParams d = boxtest::sampleDriver();
    d.Vas = 100;
    return d;
}

class VentpassTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedRecords();
        dir_ = std::filesystem::temp_directory_path() /
               ("korvalde_ventpass_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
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
        ventpass = nullptr;
        RDurch = nullptr;
        Bruttovolumen = nullptr;
        other_ = nullptr;
        SetMainPanelHooks({}, {});
        platform::setServices(nullptr);
        SetProgramFolder("");
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }

    /// Creates the windows as the program does (the settings file as it stands) and shows the window.
    Tventpass& open() {
        auto& app = platform::application();
        app.addForm(std::make_unique<platform::Form>("Form1"));
        other_ = app.addForm(std::make_unique<platform::Form>("other"));
        ventpass = app.addForm(std::make_unique<Tventpass>());
        RDurch = app.addForm(std::make_unique<TRDurch>());
        Bruttovolumen = app.addForm(std::make_unique<TBruttovolumen>());
        ventpass->show();
        services_.runPendingPaints();
        return *ventpass;
    }
    /// Another window takes the focus, then the window gets it back.
    void reactivate() {
        other_->show();
        other_->userActivate();
        ventpass->userActivate();
        services_.runPendingPaints();
    }
    /// Switches the settings to English and repaints, so that the window follows.
    void english(const std::string& more = "") {
        settings("[Info]\r\nSprache=english\r\n" + more);
        ventpass->repaint();
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void settings(const std::string& text) const { boxtest::writeAll(AppSettings.SettingsFile, text); }
    std::vector<std::string> messages() { return services_.takeMessageTexts(); }

    std::filesystem::path dir_;
    platform::ScriptedServices services_;
    platform::Form* other_ = nullptr;
    std::vector<int> shown_;
    std::vector<int> refreshed_;
    bool autoPanel_ = false;
};

}  // namespace ventpasstest
