// The closed-box window under typing: (1) a keystroke in Edit2 with
// AutoBoxSim on, through the calculation, the repaints and the chart drawn
// into the window's surface (headless, scripted services); (2) that surface
// replayed by the Qt binding onto an 800 x 500 image; (3) a repaint of the
// window with a 5 MB settings file. Goals: 0.5 ms, 2 ms and 2 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "boxes/closed_box_window.h"
#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "replay_bench.h"

namespace {

using namespace platform;

benchgoals::Measured keystroke, replayed, largeSettingsRepaint;

/// A settings file as a user's looks, a 12-inch driver, and the window shown
/// at 800 x 500 in volume mode.
class ClosedBoxSession {
public:
    /// `paddingBytes` of other programs' sections follow the program's own.
    explicit ClosedBoxSession(std::size_t paddingBytes = 0) {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_closed_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream settings(AppSettings.SettingsFile, std::ios::binary);
        settings
            << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
               "[Options]\r\nAutoBoxSim=1\r\nSaveBox=0\r\ncolor=0\r\nCSV_separation=9\r\nCSV_OCR=0\r\n"
               "CSV_fileext=txt\r\nspaceside=20\r\nspacebottom=25\r\nspacetext=20\r\nspacetextside=3\r\n"
               "UseOnlineHelp=1\r\nAskBeforeOWbsim=1\r\n[Filterexport]\r\nnrseparation=2\r\n"
               "[Chassis]\r\nmanufactor=Korvalde\r\nname=Standard 30 cm\r\nQts=0.41\r\nfs=29\r\nVas=244\r\n";
        for (std::size_t written = 0, n = 0; written < paddingBytes; ++n) {
            const std::string section = "[Other" + std::to_string(n) + "]\r\n";
            settings << section;
            written += section.size();
            for (int k = 0; k < 50; ++k) {
                const std::string line = "key" + std::to_string(k) + "=some value of another program\r\n";
                settings << line;
                written += line.size();
            }
        }
        settings.close();
        // A file that has not changed for a moment, as a user's settings file.
        std::filesystem::last_write_time(AppSettings.SettingsFile,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
        CurrentDriver.manufactor = "Korvalde";
        CurrentDriver.name = "Standard 30 cm";
        CurrentDriver.Qts = 0.41;
        CurrentDriver.Qes = 0.45;
        CurrentDriver.Qms = 4.6;
        CurrentDriver.Vas = 244;
        CurrentDriver.fs = 29;
        CurrentDriver.Re = 5.6;
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        closed = application().addForm(std::make_unique<Tclosed>());
        closed->setClientSize(800, 500);
        closed->show();
        services_.runPendingPaints();
    }
    ~ClosedBoxSession() {
        application().clear();
        closed = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One keystroke: the volume changes between two values.
    void type() {
        toggle_ = !toggle_;
        closed->Edit2->userSetText(toggle_ ? "80" : "81");
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_ClosedBoxKeystroke(benchmark::State& state) {
    ClosedBoxSession session;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.type();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        keystroke.add(seconds);
    }
    state.counters["ops"] = double(closed->canvas().list().ops.size());
}
BENCHMARK(BM_ClosedBoxKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ClosedBoxRepaintWith5MBSettings(benchmark::State& state) {
    ClosedBoxSession session(5u << 20);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        closed->repaint();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        largeSettingsRepaint.add(seconds);
    }
}
BENCHMARK(BM_ClosedBoxRepaintWith5MBSettings)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ClosedBoxSurfaceReplay800x500(benchmark::State& state) {
    ClosedBoxSession session;
    session.type();
    QImage image(800, 500, QImage::Format_RGB32);
    benchreplay::timeReplay(state, closed->canvas(), image, replayed);
}
BENCHMARK(BM_ClosedBoxSurfaceReplay800x500)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchreplay::runOffscreen(argc, argv, [] {
        benchreplay::reportGoal("closed box, keystroke in Edit2 through calculation, repaint and chart", keystroke, 0.5);
        benchreplay::reportGoal("closed box surface replayed onto 800 x 500", replayed, 2);
        benchreplay::reportGoal("closed box repaint with a 5 MB settings file", largeSettingsRepaint, 2);
    });
}
