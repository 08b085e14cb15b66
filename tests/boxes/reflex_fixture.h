#pragma once
// The world of one bass-reflex window test: fresh shared records, scripted
// services, a temporary folder with the settings file, recorded panel
// calls, a known driver, and the bass-reflex window with the port tool and
// the volume-correction window it hands its box to.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "boxes/reflex_box_window.h"
#include "boxes_fixture.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace reflextest {

class ReflexWindowTest : public boxtest::BoxWorldTest {
protected:

    /// Creates the windows as the program does (the settings file as it
    /// stands) and shows the bass-reflex window.
    TReflex& open() {
        auto& app = platform::application();
        other_ = app.addForm(std::make_unique<platform::Form>("Form1"));
        create(Reflex);
        create(RDurch);
        create(Bruttovolumen);
        Reflex->show();
        services_.runPendingPaints();
        return *Reflex;
    }
    /// Another window takes the focus, then the bass-reflex window gets it back.
    void reactivate() {
        other_->show();
        other_->userActivate();
        Reflex->userActivate();
        services_.runPendingPaints();
    }
    /// The language of the next paint, then a paint.
    void english() {
        settings("[Info]\r\nSprache=english\r\n");
        Reflex->repaint();
    }

    platform::Form* other_ = nullptr;   ///< stands for the main window
};

}  // namespace reflextest
