#pragma once
// The world of one closed-box window test: fresh shared records, scripted
// services, a temporary folder with the settings file, recorded panel
// calls, a known driver, and the closed-box window with its picture and
// volume-correction windows.

#include <gtest/gtest.h>
#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boxes/Unit23.h"
#include "boxes/Unit8.h"
#include "construction/Unit32_Volumen.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace boxtest {

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "boxes" / name;
}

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

/// The shared world of a box-window test: fresh shared records, scripted
/// services, a temporary folder with the settings file and the program
/// folder, recorded panel calls and a known driver.
class BoxWorldTest : public ::testing::Test {
protected:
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

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void settings(const std::string& text) const { writeAll(AppSettings.SettingsFile, text); }
    std::vector<std::string> messages() { return services_.takeMessageTexts(); }

    std::filesystem::path dir_;
    platform::ScriptedServices services_;
    std::vector<int> shown_;
    std::vector<int> refreshed_;
    bool autoPanel_ = false;
};

class ClosedWindowTest : public BoxWorldTest {
protected:
    void TearDown() override {
        closed = nullptr;
        gueten = nullptr;
        Bruttovolumen = nullptr;
        BoxWorldTest::TearDown();
    }

    /// Creates the windows as the program does (the settings file as it stands) and shows the closed box.
    Tclosed& open() {
        auto& app = platform::application();
        app.addForm(std::make_unique<platform::Form>("Form1"));
        closed = app.addForm(std::make_unique<Tclosed>());
        gueten = app.addForm(std::make_unique<Tgueten>());
        Bruttovolumen = app.addForm(std::make_unique<TBruttovolumen>());
        closed->show();
        services_.runPendingPaints();
        return *closed;
    }
    /// Another window takes the focus, then the closed box gets it back.
    void reactivate() {
        gueten->show();
        gueten->userActivate();
        closed->userActivate();
        services_.runPendingPaints();
    }

};

/// The texts drawn on a canvas, in drawing order.
inline std::vector<std::string> drawnTexts(const platform::Canvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& op : canvas.list().ops)
        if (const auto* t = std::get_if<platform::draw::Text>(&op)) texts.push_back(t->text);
    return texts;
}

}  // namespace boxtest
