// The band-pass window under typing: (1) a keystroke in a part edit of a
// sixth-order design with AutoFilterSim on, through the simulation, the
// repaint and the chart drawn into the window's surface (headless, scripted
// services); (2) that surface replayed by the Qt binding onto a 1040 x 640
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

#include "crossover/Unit14.h"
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

/// A settings file as a user's looks and the window shown at 1040 x 640
/// with a sixth-order Butterworth.
class BandPassSession {
public:
    BandPassSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_bandpass_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\nAutoFilterSim=1\r\nSaveFilter=0\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\n"
               "CSV_fileext=txt\r\nspaceside=20\r\nspacebottom=25\r\nspacetext=20\r\nspacetextside=3\r\n"
               "UseOnlineHelp=1\r\nAskBeforeOWfsim=1\r\n";
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        BP = application().addForm(std::make_unique<TBP>());
        BP->show();
        BP->userActivate();
        BP->ComboBox1->userChoose(5);
        services_.runPendingPaints();
    }
    ~BandPassSession() {
        application().clear();
        BP = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One keystroke: L2 changes between two values.
    void type() {
        toggle_ = !toggle_;
        BP->Edit6->userSetText(toggle_ ? "0,955" : "0,956");
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_BandPassKeystroke(benchmark::State& state) {
    BandPassSession session;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.type();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        keystroke.add(seconds);
    }
    state.counters["ops"] = double(BP->canvas().list().ops.size());
}
BENCHMARK(BM_BandPassKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BandPassSurfaceReplay1040x640(benchmark::State& state) {
    BandPassSession session;
    session.type();
    const DisplayList& list = BP->canvas().list();
    QImage image(1040, 640, QImage::Format_RGB32);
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
BENCHMARK(BM_BandPassSurfaceReplay1040x640)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
        std::printf("band pass, keystroke in Edit6 through simulation, repaint and chart: %.3f ms (goal < 2 ms): %s\n",
                    keystroke.meanMs(), keystroke.meanMs() < 2.0 ? "met" : "MISSED");
    }
    if (replayed.runs) {
        std::printf("band pass surface replayed onto 1040 x 640: %.3f ms (goal < 2 ms): %s\n", replayed.meanMs(),
                    replayed.meanMs() < 2.0 ? "met" : "MISSED");
    }
    return 0;
}
