// The thermistor window under typing: one keystroke in the temperature
// (Edit2) through RecalcNtc over the whole range -60..200 °C (261
// temperatures, 262 grid rows refilled) and the resistance chart on its
// exponential axis drawn into the window's surfaces (headless, scripted
// services), then those surfaces replayed by the Qt binding onto a
// 960 x 640 image, as the keystroke reaches the screen. Goal: under 0.5 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "components/ntc_window.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "qt/replay.h"
#include "replay_bench.h"

namespace {

using namespace platform;

benchgoals::Measured keystroke;

/// A settings file as a user's looks and the window shown at its design
/// size with the widest temperature range and the logarithmic chart.
class NtcSession {
public:
    NtcSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_ntc_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\nCSV_fileext=txt\r\nUseOnlineHelp=1\r\n";
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        NTCR = application().addForm(std::make_unique<TNTCR>());
        NTCR->show();
        NTCR->ScrollBar1->userScroll(-60);
        NTCR->ScrollBar2->userScroll(200);
        NTCR->CheckBox1->userClick();
        services_.runPendingPaints();
    }
    ~NtcSession() {
        application().clear();
        NTCR = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One keystroke: the temperature changes between two values.
    void type() {
        toggle_ = !toggle_;
        NTCR->Edit2->userSetText(toggle_ ? "61" : "60");
    }
    /// The form's surface, then the chart's at its place.
    void replay(QImage& image) {
        QPainter painter(&image);
        qtbind::replay(painter, NTCR->canvas().list());
        painter.translate(NTCR->PaintBox1->left(), NTCR->PaintBox1->top());
        qtbind::replay(painter, NTCR->PaintBox1->canvas().list());
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_NtcKeystrokeFullRange(benchmark::State& state) {
    NtcSession session;
    QImage image(960, 640, QImage::Format_RGB32);
    session.replay(image);   // glyphs and fonts once, as a window that has painted before
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.type();
        session.replay(image);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        keystroke.add(seconds);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = double(NTCR->StringGrid1->rowCount());
    state.counters["chart ops"] = double(NTCR->PaintBox1->canvas().list().ops.size());
}
BENCHMARK(BM_NtcKeystrokeFullRange)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchreplay::runOffscreen(argc, argv, [] {
        benchreplay::reportGoal("NTC, keystroke in Edit2 through RecalcNtc, grid and chart, replayed", keystroke, 0.5);
    });
}
