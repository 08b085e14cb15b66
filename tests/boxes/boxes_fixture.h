#pragma once
// The world of one closed-box window test: the window harness with the
// closed-box window, its picture window and the volume-correction window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boxes/Unit23.h"
#include "boxes/Unit8.h"
#include "construction/Unit32_Volumen.h"
#include "platform/form.h"
#include "test_files.h"
#include "window_harness.h"

namespace boxtest {

using testfiles::readAll;
using testfiles::writeAll;
using wintest::sampleDriver;

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "boxes" / name;
}

/// The shared world of a box-window test.
using BoxWorldTest = wintest::WindowHarness;

class ClosedWindowTest : public BoxWorldTest {
protected:
    /// Creates the windows as the program does (the settings file as it stands) and shows the closed box.
    Tclosed& open() {
        create(closed);
        create(gueten);
        create(Bruttovolumen);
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
