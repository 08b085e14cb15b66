#pragma once
// The world of one high-pass window test: the window harness with the
// high-pass window shown as the program shows it.

#include <filesystem>
#include <string>

#include "crossover/highpass_window.h"
#include "window_harness.h"

namespace highpasstest {

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "crossover" / name;
}

class HighPassTest : public wintest::WindowHarness {
protected:
    THP& open() {
        create(HP);
        HP->show();
        HP->userActivate();
        services_.runPendingPaints();
        return *HP;
    }
    void english() {
        settings("[Info]\r\nSprache=english\r\n");
        HP->repaint();
    }
};

}  // namespace highpasstest
