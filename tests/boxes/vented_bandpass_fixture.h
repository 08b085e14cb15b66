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

#include "boxes/vented_bandpass_window.h"
#include "boxes_fixture.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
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

class VentpassTest : public boxtest::BoxWorldTest {
protected:
    void SetUp() override {
        boxtest::BoxWorldTest::SetUp();
        CurrentDriver = sampleDriver();
    }

    /// Creates the windows as the program does (the settings file as it stands) and shows the window.
    Tventpass& open() {
        auto& app = platform::application();
        app.addForm(std::make_unique<platform::Form>("Form1"));
        other_ = app.addForm(std::make_unique<platform::Form>("other"));
        create(ventpass);
        create(RDurch);
        create(Bruttovolumen);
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

    platform::Form* other_ = nullptr;   ///< stands for the main window
};

}  // namespace ventpasstest
