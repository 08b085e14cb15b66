// The program's resident memory (goal: under 60 MB), each run in a fresh
// process on the offscreen platform (memory_program.cpp): with every window
// created, as the program starts; and after every window was shown once and
// hidden again, as it is and after malloc_trim. Medians of the runs.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kGoalMb = 60;

/// Resident kB per stage ("start", "shown", "trimmed"), one entry per run.
std::map<std::string, std::vector<double>> measured;
double windows = 0;

double medianMb(std::vector<double> kb) {
    if (kb.empty()) return 0;
    std::sort(kb.begin(), kb.end());
    const std::size_t n = kb.size();
    return (n % 2 ? kb[n / 2] : (kb[n / 2 - 1] + kb[n / 2]) / 2) / 1024;
}

void BM_ProgramResidentMemory(benchmark::State& state) {
    QTemporaryDir configDir, runtimeDir, programDir;
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", configDir.path());
    env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(BENCH_MEMORY_PROGRAM, {programDir.path()});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not show every window");
            break;
        }
        // "stage kB" lines.
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2) continue;
            if (parts[0] == "windows")
                windows = parts[1].toDouble();
            else
                measured[parts[0].toStdString()].push_back(parts[1].toDouble());
        }
    }
    state.counters["windows"] = windows;
    state.counters["start_MB"] = medianMb(measured["start"]);
    state.counters["shown_MB"] = medianMb(measured["shown"]);
    state.counters["trimmed_MB"] = medianMb(measured["trimmed"]);
}
BENCHMARK(BM_ProgramResidentMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

void reportGoal(const char* what, const std::string& stage) {
    if (measured[stage].empty()) return;
    const double mb = medianMb(measured[stage]);
    std::printf("%s: %.1f MB (goal < %g MB): %s\n", what, mb, kGoalMb, mb < kGoalMb ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("resident memory of the program with its %.0f windows (medians of %zu fresh processes):\n", windows,
                measured["start"].size());
    reportGoal("  every window created, main window painted", "start");
    reportGoal("  after every window was shown once and hidden", "shown");
    reportGoal("  the same after malloc_trim", "trimmed");
    return 0;
}
