#pragma once
// The world of one closed band-pass window test: fresh shared records,
// scripted services, a temporary folder with the settings file, recorded
// panel calls, the driver of the worked design, and the band-pass window
// with its two picture windows, the port tool and the volume-correction
// window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "boxes/closed_bandpass_window.h"
#include "boxes/closed_bandpass_pictures_window.h"
#include "boxes/closed_box_pictures_window.h"
#include "boxes_fixture.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace boxtest {

/// The driver of the worked design: Qts 0.4, fs 30 Hz, Vas 100 l; with one
/// tube of 10 cm, S 0.6 and Qt 1.0 it gives lr 10.9 cm, Vr 23.04 l, Vg 19.05 l.
inline TDriverParams bandpassDriver() {
    TDriverParams d = sampleDriver();
    d.name = "W10";
    d.Vas = 100;
    return d;
}

class BandpassWindowTest : public BoxWorldTest {
protected:
    void SetUp() override {
        BoxWorldTest::SetUp();
        CurrentDriver = bandpassDriver();
    }

    /// Creates the windows as the program does (the settings file as it stands) and shows the band-pass box.
    Tbandkiste& open() {
        auto& app = platform::application();
        app.addForm(std::make_unique<platform::Form>("Form1"));
        create(bandkiste);
        create(swerte);
        create(gueten);
        create(RDurch);
        create(Bruttovolumen);
        bandkiste->show();
        services_.runPendingPaints();
        return *bandkiste;
    }
    /// Another window takes the focus, then the band-pass box gets it back.
    void reactivate() {
        swerte->show();
        swerte->userActivate();
        bandkiste->userActivate();
        services_.runPendingPaints();
    }
    /// The language of the settings file, applied by a repaint.
    void english() {
        settings("[Info]\r\nSprache=english\r\n");
        bandkiste->repaint();
    }

};

}  // namespace boxtest
