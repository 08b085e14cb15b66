// The high-pass window under typing: (1) a keystroke in a part edit of a
// fourth-order design with AutoFilterSim on, through the simulation, the
// repaint and the chart drawn into the window's surface (headless, scripted
// services); (2) that surface replayed by the Qt binding onto an 884 x 640
// image. Goals: 2 ms each.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "crossover/Unit13.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "qt/replay.h"

namespace {

using namespace platform;

struct Measured {
    double seconds = 0;
    long runs = 0;
    void add(double s) {
        seconds += s;
        ++runs;
    }
    double meanMs() const { return runs ? seconds / double(runs) * 1e3 : 0; }
};
Measured keystroke, replayed;

/// A settings file as a user's looks and the window shown at 884 x 640
/// with a fourth-order Butterworth.
class HighPassSession {
public:
    HighPassSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_highpass_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\nAutoFilterSim=1\r\nSaveFilter=0\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\n"
               "CSV_fileext=txt\r\nspaceside=20\r\nspacebottom=25\r\nspacetext=20\r\nspacetextside=3\r\n"
               "UseOnlineHelp=1\r\nAskBeforeOWfsim=1\r\n";
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        HP = application().addForm(std::make_unique<THP>());
        HP->show();
        HP->userActivate();
        HP->ComboBox1->userChoose(15);
        services_.runPendingPaints();
    }
    ~HighPassSession() {
        application().clear();
        HP = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One keystroke: L2 changes between two values.
    void type() {
        toggle_ = !toggle_;
        HP->Edit6->userSetText(toggle_ ? "1,66" : "1,67");
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_HighPassKeystroke(benchmark::State& state) {
    HighPassSession session;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.type();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        keystroke.add(seconds);
    }
    state.counters["ops"] = double(HP->canvas().list().ops.size());
}
BENCHMARK(BM_HighPassKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HighPassSurfaceReplay884x640(benchmark::State& state) {
    HighPassSession session;
    session.type();
    const DisplayList& list = HP->canvas().list();
    QImage image(884, 640, QImage::Format_RGB32);
    {
        // Glyphs and fonts once, as a window that has painted before.
        QPainter warm(&image);
        qtbind::replay(warm, list);
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&image);
        qtbind::replay(painter, list);
        painter.end();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        replayed.add(seconds);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ops"] = double(list.ops.size());
}
BENCHMARK(BM_HighPassSurfaceReplay884x640)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (keystroke.runs) {
        std::printf("high pass, keystroke in Edit6 through simulation, repaint and chart: %.3f ms (goal < 2 ms): %s\n",
                    keystroke.meanMs(), keystroke.meanMs() < 2.0 ? "met" : "MISSED");
    }
    if (replayed.runs) {
        std::printf("high pass surface replayed onto 884 x 640: %.3f ms (goal < 2 ms): %s\n", replayed.meanMs(),
                    replayed.meanMs() < 2.0 ? "met" : "MISSED");
    }
    return 0;
}
