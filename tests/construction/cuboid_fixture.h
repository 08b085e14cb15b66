#pragma once
// The cuboid window as the program creates it, shown, with the test's data files.

#include <filesystem>
#include <string>

#include "construction/cuboid_window.h"
#include "window_harness.h"

namespace quadertest {

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "construction" / name;
}

class QuaderWindowTest : public wintest::WindowHarness {
protected:
    Tquaderbox& open() {
        Tquaderbox& w = create(quader);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    /// Number of lines drawn on the window since its last repaint.
    static int drawnLines(const Tquaderbox& w) {
        int n = 0;
        for (const auto& op : w.canvas().list().ops) n += std::holds_alternative<platform::draw::Line>(op);
        return n;
    }
};

}  // namespace quadertest
