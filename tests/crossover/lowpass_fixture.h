#pragma once
// The world of one low-pass window test: the window harness with the
// low-pass window shown as the program shows it.

#include <filesystem>
#include <string>

#include "crossover/lowpass_window.h"
#include "window_harness.h"

namespace lowpasstest {

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "crossover" / name;
}

class LowPassTest : public wintest::WindowHarness {
protected:
    TTP& open() {
        create(TP);
        TP->show();
        TP->userActivate();
        services_.runPendingPaints();
        return *TP;
    }
    void english() {
        settings("[Info]\r\nSprache=english\r\n");
        TP->repaint();
    }
};

}  // namespace lowpasstest
