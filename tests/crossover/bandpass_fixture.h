#pragma once
// The world of one band-pass window test: the window harness with the
// band-pass window shown and activated as the program shows it.

#include <filesystem>
#include <string>

#include "crossover/bandpass_window.h"
#include "window_harness.h"

namespace bandpasstest {

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "crossover" / name;
}

class BandPassTest : public wintest::WindowHarness {
protected:
    TBP& open() {
        create(BP);
        BP->show();
        BP->userActivate();
        services_.runPendingPaints();
        return *BP;
    }
};

}  // namespace bandpasstest
