// The comparison window under a mouse drag: one step of a left drag with
// six slots shown and the legend, through the bar's handler, the repaint and
// `DrawComparison` into the window's surface (headless, scripted services),
// and that surface replayed by the Qt binding onto a 1000 x 660 image, as
// one step of the drag reaches the screen. Goal: 2 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "analysis/comparison_window.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "replay_bench.h"

namespace {

using namespace platform;

benchgoals::Measured dragStep;

class ComparisonSession {
public:
    ComparisonSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_compare_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\n[Options]\r\nspaceside=20\r\nspacebottom=25\r\n";
        // Six closed boxes of different size, each a second-order high pass.
        for (int k = 1; k <= 6; ++k) {
            auto& curve = BoxSimulationSlot.ResultCurves[std::size_t(k)];
            const double fc = 30 + 8 * k;
            for (int f = 1; f <= 1001; ++f) {
                const double x = f / fc;
                curve[std::size_t(f)] = 20 * std::log10(x * x / std::sqrt((1 - x * x) * (1 - x * x) + x * x));
            }
            curve[0] = 1.0L;
            resultvalues& v = BoxSimulationSlot.ResultValues[std::size_t(k)];
            v.BoxType = BoxClosed;
            v.DriverCount = 1;
            v.Description = "Korvalde Standard " + std::to_string(k);
            v.BoxValue1 = 20.0 * k;
            v.BoxValue6 = 0.707;
            v.BoxValue5 = fc;
            v.SPL = 88;
        }
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        ResultCompare = application().addForm(std::make_unique<TResultCompare>());
        ResultCompare->setClientSize(1000, 660);
        ResultCompare->show();
        services_.runPendingPaints();
        ResultCompare->userMouseDown(MouseButton::Left, {}, 500, 300);
    }
    ~ComparisonSession() {
        application().clear();
        ResultCompare = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One step of the left drag: between two heights, each moving the top level.
    void dragStep() {
        toggle_ = !toggle_;
        ShiftState left;
        left.left = true;
        ResultCompare->userMouseMove(left, 500, toggle_ ? 200 : 300);
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_ComparisonDragStep1000x660(benchmark::State& state) {
    ComparisonSession session;
    QImage image(1000, 660, QImage::Format_RGB32);
    benchreplay::timeReplay(state, ResultCompare->canvas(), image, dragStep, [&] { session.dragStep(); });
}
BENCHMARK(BM_ComparisonDragStep1000x660)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchreplay::runOffscreen(argc, argv, [] {
        benchreplay::reportGoal(
            "comparison, one drag step with six slots and the legend, drawn and replayed at 1000 x 660", dragStep, 2);
    });
}
