// The impedance correction under typing: one keystroke in the driver's Re
// (Edit1) through CalcImpedanceCorrection, the repaint and the impedance
// chart drawn into the window's surface (headless, scripted services), then
// that surface replayed by the Qt binding onto a 950 x 600 image, as the
// keystroke reaches the screen. Goal: under 2 ms, as the other charting
// windows. The settings file's look-ups on disk per keystroke are counted.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/shared_records.h"
#include "networks/impedance_correction_window.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/scripted_services.h"
#include "qt/replay.h"
#include "replay_bench.h"

namespace {

using namespace platform;

benchgoals::Measured keystroke;

/// A settings file as a user's looks and the window shown at its design size.
class ImpedanceSession {
public:
    ImpedanceSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_imp_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream(AppSettings.SettingsFile, std::ios::binary)
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\nCSV_fileext=txt\r\nspaceside=20\r\n"
               "spacebottom=25\r\nspacetext=20\r\nspacetextside=3\r\nUseOnlineHelp=1\r\nAskBeforeOWfsim=1\r\n";
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        Imp = application().addForm(std::make_unique<TImp>());
        Imp->show();
        Imp->userActivate();
        services_.runPendingPaints();
    }
    ~ImpedanceSession() {
        application().clear();
        Imp = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    ImpedanceSession(const ImpedanceSession&) = delete;
    ImpedanceSession& operator=(const ImpedanceSession&) = delete;

    /// One keystroke: Re changes between two values.
    void type() {
        toggle_ = !toggle_;
        Imp->Edit1->userSetText(toggle_ ? "6,1" : "6");
        services_.runPendingPaints();
    }
    void replay(QImage& image) {
        QPainter painter(&image);
        qtbind::replay(painter, Imp->canvas().list());
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_ImpedanceKeystroke(benchmark::State& state) {
    ImpedanceSession session;
    QImage image(950, 600, QImage::Format_RGB32);
    session.replay(image);   // glyphs and fonts once, as a window that has painted before
    unsigned long long checks = 0, strokes = 0;
    for (auto _ : state) {
        const unsigned long long before = IniFile::diskChecks();
        const auto start = std::chrono::steady_clock::now();
        session.type();
        session.replay(image);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        checks += IniFile::diskChecks() - before;
        ++strokes;
        state.SetIterationTime(seconds);
        keystroke.add(seconds);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["settings checks"] = strokes ? double(checks) / double(strokes) : 0.0;
    state.counters["ops"] = double(Imp->canvas().list().ops.size());
}
BENCHMARK(BM_ImpedanceKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchreplay::runOffscreen(argc, argv, [] {
        benchreplay::reportGoal("impedance correction, keystroke in Edit1 through the chart, replayed", keystroke, 2);
    });
}
