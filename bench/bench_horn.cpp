// The exponential horn window under the readout: one step of the position
// scroll bar on a 20 m horn with AutoBoxSim on, through the wall-length
// table (one vertex per millimetre), the readout labels, the repaint and
// the dimensions chart drawn into the window's surface (headless, scripted
// services). Goal: under 2 ms.

#include <benchmark/benchmark.h>

#include "bench_goals.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/shared_records.h"
#include "horn/horn_window.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace {

using namespace platform;

using benchgoals::Measured;
Measured readoutStep;

/// The horn window at its design size with a 20 m horn: Ah 400 cm², a
/// manual mouth of 20000 cm² and k = ln(50) / 20 1/m, the dimensions chart.
class HornSession {
public:
    HornSession() {
        dir_ = std::filesystem::temp_directory_path() / ("korvalde_bench_horn_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        AppSettings.SettingsFile = (dir_ / "korvald.ini").string();
        std::ofstream settings(AppSettings.SettingsFile, std::ios::binary);
        settings << "[Info]\r\nSprache=deutsch\r\nversion=3530\r\n"
                    "[Options]\r\nAutoBoxSim=1\r\nSaveBox=0\r\ncolor=0\r\nspaceside=20\r\nspacebottom=25\r\n"
                    "spacetext=20\r\nspacetextside=3\r\nUseOnlineHelp=1\r\n";
        settings.close();
        std::filesystem::last_write_time(AppSettings.SettingsFile,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
        CurrentDriver.manufactor = "Korvalde";
        CurrentDriver.name = "Standard 30 cm";
        CurrentDriver.Qts = 0.41;
        CurrentDriver.Qes = 0.45;
        CurrentDriver.Vas = 244;
        CurrentDriver.fs = 29;
        CurrentDriver.dia = 26;
        setServices(&services_);
        application().addForm(std::make_unique<Form>("Form1"));
        Expo = application().addForm(std::make_unique<TExpo>());
        Expo->show();
        services_.runPendingPaints();
        Expo->Ah->userSetText("400");
        Expo->CheckBox7->userClick();
        Expo->Edit4->userSetText("20000");
        Expo->Edit_k->userSetText("0.195601");
        Expo->RadioButton6->userClick();
        Expo->ScrollBar1->userScroll(10000);
        services_.runPendingPaints();
    }
    ~HornSession() {
        application().clear();
        Expo = nullptr;
        setServices(nullptr);
        std::filesystem::remove_all(dir_);
        resetSharedRecords();
    }
    /// One step of the readout, forth and back.
    void step() {
        toggle_ = !toggle_;
        Expo->ScrollBar1->userScroll(toggle_ ? 10001 : 10000);
    }

private:
    std::filesystem::path dir_;
    ScriptedServices services_;
    bool toggle_ = false;
};

void BM_HornReadoutStep20m(benchmark::State& state) {
    HornSession session;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        readoutStep.add(seconds);
    }
    state.counters["Xm_mm"] = Expo->Design.Xm;
    state.counters["ops"] = double(Expo->canvas().list().ops.size());
}
BENCHMARK(BM_HornReadoutStep20m)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (readoutStep.runs) {
        std::printf("horn, one readout step on a 20 m horn through table, labels and dimensions chart: %.3f ms "
                    "(goal < 2 ms): %s\n",
                    readoutStep.meanMs(), readoutStep.meanMs() < 2.0 ? "met" : "MISSED");
    }
    return 0;
}
