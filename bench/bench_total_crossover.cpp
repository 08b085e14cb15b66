// The total crossover window while a user drags a level bar: (1) one step
// of the high pass's level bar with the low and high pass ticked and both
// distance options on, through the repaint, the sum and the chart drawn
// into the window's surface (headless, scripted services); (2) that surface
// replayed by the Qt binding onto a 1000 x 560 image. Goals: 2 ms each.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/shared_records.h"
#include "crossover/total_crossover_window.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "replay_bench.h"

namespace {

using namespace platform;

benchgoals::Measured step, replayed;

/// Publishes branch b over the whole grid: a smooth level and a turning phase.
void publish(int b, double sign) {
    for (int i = 10; i <= 3690; ++i) {
        CrossoverExchange.CrossoverLevel[std::size_t(b)][std::size_t(i)] = -3 + sign * 0.001 * (i - 2000);
        CrossoverExchange.CrossoverPhase[std::size_t(b)][std::size_t(i)] = sign * 0.0005 * i;
    }
    CrossoverExchange.CrossoverLevel[std::size_t(b)][0] = 10;
    CrossoverExchange.CrossoverPhase[std::size_t(b)][0] = 3690;
}

/// A settings file as a user's looks and the window shown with the low and
/// high pass published and ticked, both distance options on.
class TotalSession {
public:
    TotalSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_total_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\nAutoFilterSim=1\r\nSaveFilter=0\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\n"
               "CSV_fileext=txt\r\nspaceside=20\r\nspacebottom=25\r\nspacetext=20\r\nspacetextside=3\r\n"
               "UseOnlineHelp=1\r\n";
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        weiche = application().addForm(std::make_unique<Tweiche>());
        publish(0, -1);
        publish(2, 1);
        weiche->show();
        weiche->CheckBox10->setChecked(true);
        weiche->CheckBox8->setChecked(true);
        services_.runPendingPaints();
    }
    ~TotalSession() {
        application().clear();
        weiche = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One step of the high pass's level bar, back and forth.
    void drag() {
        toggle_ = !toggle_;
        weiche->ScrollBar3->userScroll(toggle_ ? 1 : 0);
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_TotalLevelBarStep(benchmark::State& state) {
    TotalSession session;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.drag();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        step.add(seconds);
    }
    state.counters["ops"] = double(weiche->canvas().list().ops.size());
}
BENCHMARK(BM_TotalLevelBarStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TotalSurfaceReplay1000x560(benchmark::State& state) {
    TotalSession session;
    session.drag();
    QImage image(1000, 560, QImage::Format_RGB32);
    benchreplay::timeReplay(state, weiche->canvas(), image, replayed);
}
BENCHMARK(BM_TotalSurfaceReplay1000x560)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchreplay::runOffscreen(argc, argv, [] {
        benchreplay::reportGoal("total crossover, level-bar step through repaint, sum and chart", step, 2);
        benchreplay::reportGoal("total crossover surface replayed onto 1000 x 560", replayed, 2);
    });
}
