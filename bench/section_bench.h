#pragma once
// What the crossover section windows' benchmarks share: a settings file as a
// user's looks with AutoFilterSim on, the window shown and activated with
// one characteristic chosen (headless, scripted services), a keystroke that
// toggles one part edit between two values, the surface replayed by the Qt
// binding, and the goal lines printed at the end.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench_goals.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "replay_bench.h"

namespace sectionbench {

inline benchgoals::Measured keystroke, replayed;

/// The window of `Window` in its form variable, shown with `characteristic`
/// chosen in ComboBox1; `type()` toggles `edit` between two texts.
template <class Window>
class Session {
public:
    Session(const char* tag, Window*& variable, int characteristic, platform::Edit* Window::*edit, const char* first,
            const char* second)
        : variable_(variable), edit_(edit), first_(first), second_(second) {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvalde_bench_" + std::string(tag) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\nAutoFilterSim=1\r\nSaveFilter=0\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\n"
               "CSV_fileext=txt\r\nspaceside=20\r\nspacebottom=25\r\nspacetext=20\r\nspacetextside=3\r\n"
               "UseOnlineHelp=1\r\nAskBeforeOWfsim=1\r\n";
        platform::setServices(&services_);
        platform::application().addForm(std::make_unique<platform::Form>("Form1"));
        variable_ = platform::application().addForm(std::make_unique<Window>());
        variable_->show();
        variable_->userActivate();
        variable_->ComboBox1->userChoose(characteristic);
        services_.runPendingPaints();
    }
    ~Session() {
        platform::application().clear();
        variable_ = nullptr;
        platform::setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// One keystroke: the part changes between two values.
    void type() {
        toggle_ = !toggle_;
        (variable_->*edit_)->userSetText(toggle_ ? first_ : second_);
    }
    Window& window() { return *variable_; }

private:
    Window*& variable_;
    platform::Edit* Window::*edit_;
    const char* first_;
    const char* second_;
    std::filesystem::path dir_;
    platform::ScriptedServices services_;
    bool toggle_ = false;
};

/// The keystroke timed per run, with the surface's operation count.
template <class Window>
void timeKeystrokes(benchmark::State& state, Session<Window>& session) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.type();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        keystroke.add(seconds);
    }
    state.counters["ops"] = double(session.window().canvas().list().ops.size());
}

/// The window's surface after one keystroke, replayed onto a `width` x `height` image.
template <class Window>
void timeReplay(benchmark::State& state, Session<Window>& session, int width, int height) {
    session.type();
    QImage image(width, height, QImage::Format_RGB32);
    benchreplay::timeReplay(state, session.window().canvas(), image, replayed);
}

/// Runs the benchmarks offscreen in the Fusion style and prints both goal lines (2 ms each).
inline int runAndReport(int argc, char** argv, const char* keystrokeText, const char* replayText) {
    return benchreplay::runOffscreen(argc, argv, [&] {
        benchreplay::reportGoal(keystrokeText, keystroke, 2);
        benchreplay::reportGoal(replayText, replayed, 2);
    });
}

}  // namespace sectionbench
