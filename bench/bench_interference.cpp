// The interference window under typing: one keystroke in the frequency
// field through the whole calculation (grid, single value and response),
// the map and the chart drawn into the window's surfaces (headless,
// scripted services), and those surfaces replayed by the Qt binding onto a
// 1110 x 666 image, as the keystroke reaches the screen. Goal: under 2 ms
// at every step, the finest (230400 points) as the start step 4.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "analysis/interference_window.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "qt/replay.h"
#include "replay_bench.h"

namespace {

using namespace platform;

// Sums the timed seconds and counts the runs of one resolution, so that report can print a mean.
// With runs at 0 the benchmark was not selected, and report prints nothing for it.
struct Goal {
    double seconds = 0;
    long runs = 0;
};
Goal finest, start;

// Owns everything one benchmark run needs: a settings file in a temporary directory, the scripted
// services and the shown window. It works through program-wide state (AppSettings, dezibelarea,
// the installed services), and the directory name holds only the process id, so two sessions must
// not overlap: the first to end would clear all of that under the other.
class InterferenceSession {
public:
    // resolution is a position of ScrollBar1, not a step width: 6 gives the finest step and 3
    // gives step 4.
    explicit InterferenceSession(int resolution) {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvalde_bench_interference_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary) << "[Info]\r\nSprache=deutsch\r\n";
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        dezibelarea = application().addForm(std::make_unique<Tdezibelarea>());
        dezibelarea->show();
        services_.runPendingPaints();
        dezibelarea->ScrollBar1->userScroll(resolution);
    }
    // The order matters. The forms go while the services are still installed, the global pointer
    // is cleared because its window is gone, and the services are uninstalled before the member
    // services_ is destroyed.
    ~InterferenceSession() {
        application().clear();
        dezibelarea = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    void keystroke() {
        // Alternating 441 and 440 gives the edit a different text on each call, so each one is a
        // real change of the frequency.
        toggle_ = !toggle_;
        dezibelarea->Edit3->userSetText(toggle_ ? "441" : "440");
    }
    void replay(QImage& image) {
        QPainter painter(&image);
        qtbind::replay(painter, dezibelarea->canvas().list());
        // The paint box's surface has its own origin, so it is shifted to the box's place and
        // drawn over the form's. The painter is new on each call, so the shift does not add up.
        painter.translate(dezibelarea->PaintBox1->left(), dezibelarea->PaintBox1->top());
        qtbind::replay(painter, dezibelarea->PaintBox1->canvas().list());
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void keystrokes(benchmark::State& state, int resolution, Goal& goal) {
    InterferenceSession session(resolution);
    QImage image(1110, 666, QImage::Format_RGB32);
    // One replay outside the timing, so that first-use costs such as loading fonts do not fall
    // into the first measured keystroke.
    session.replay(image);
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        session.keystroke();
        session.replay(image);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        // The library may call this function several times while it looks for an iteration count.
        // Those runs are added here too, so the mean in the report can differ slightly from the
        // one in the library's table.
        goal.seconds += seconds;
        ++goal.runs;
        benchmark::DoNotOptimize(image.constBits());
    }
    // Read while the session still lives: its destructor sets dezibelarea to null.
    state.counters["map ops"] = double(dezibelarea->PaintBox1->canvas().list().ops.size());
}

void BM_InterferenceKeystrokeFinestStep(benchmark::State& state) { keystrokes(state, 6, finest); }
BENCHMARK(BM_InterferenceKeystrokeFinestStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InterferenceKeystrokeStartStep(benchmark::State& state) { keystrokes(state, 3, start); }
BENCHMARK(BM_InterferenceKeystrokeStartStep)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The map's grid alone at step 4, a new frequency each time (the distances
/// and amplitudes kept, as while typing).
void BM_InterferenceGridStartStep(benchmark::State& state) {
    analysis::InterferenceGrids grids;
    analysis::FieldInputs in;
    const analysis::PaletteTable palettes = analysis::buildFixedPalettes();
    // A first fill outside the timing, so the loop measures only refills after a change of
    // frequency. grids must stay the same object throughout, as it carries what is kept between
    // fills.
    analysis::fillInterferenceGrid(grids, in, palettes.rows[1]);
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        in.frequency = toggle ? 441 : 440;
        analysis::fillInterferenceGrid(grids, in, palettes.rows[1]);
        benchmark::DoNotOptimize(grids.colour.data());
    }
}
BENCHMARK(BM_InterferenceGridStartStep)->Unit(benchmark::kMicrosecond);

void report(const char* what, const Goal& goal, double goalMs) {
    if (!goal.runs) return;
    // Mean in milliseconds: 0.3 s over 200 runs gives 1.5 ms, which meets a goal of 2. A mean of
    // exactly 2 ms counts as missed.
    const double ms = goal.seconds / double(goal.runs) * 1e3;
    std::printf("interference, a keystroke in the frequency at %s, computed, drawn and replayed: %.3f ms "
                "(goal < %g ms): %s\n",
                what, ms, goalMs, ms < goalMs ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    return benchreplay::runOffscreen(argc, argv, [] {
        report("step 1 (230400 points)", finest, 2);
        report("step 4", start, 2);
    });
}
