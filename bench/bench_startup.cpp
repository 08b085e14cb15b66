// Start-up to the painted main window: the program's process beside a bare
// Qt Widgets program that shows one empty window, both started afresh each
// time on the offscreen platform, from the start of the process to its end
// right after the first paint. A third case times the program's windows in
// an application that is already running (what the binding itself adds).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>

#include "bench_goals.h"
#include "paint_spy.h"
#include "platform/form.h"
#include "qt/binding.h"
#include "qt/form_window.h"
#include "qt/headless_services.h"
#include "shell/program.h"

namespace {

using Clock = std::chrono::steady_clock;

void timeProcess(benchmark::State& state, const QString& program, const QStringList& args, benchgoals::Measured& into) {
    QTemporaryDir configDir, runtimeDir;
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", configDir.path());
    env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto start = Clock::now();
        process.start(program, args);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not end by itself");
            break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        into.add(seconds);
    }
}

void BM_ProgramStartToPaintedMainWindow(benchmark::State& state) {
    QTemporaryDir programDir;
    timeProcess(state, BENCH_STARTUP_PROGRAM, {programDir.path()}, benchgoals::startupProgram);
}
BENCHMARK(BM_ProgramStartToPaintedMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareQtProgramStartToPaintedWindow(benchmark::State& state) {
    timeProcess(state, BENCH_BARE_WINDOW, {}, benchgoals::startupBareQt);
}
BENCHMARK(BM_BareQtProgramStartToPaintedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ProgramWindowsInRunningApplication(benchmark::State& state) {
    QTemporaryDir programDir, configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    for (auto _ : state) {
        const auto start = Clock::now();
        qtbind::Binding binding({.followWindowActivation = false, .activateShownWindows = false});
        qtbind::HeadlessServices services(binding);
        platform::setServices(&services);
        PaintSpy spy;
        shell::CreateForms({programDir.path().toStdString()});
        binding.attachAll();
        platform::Form* main = platform::application().mainForm();
        if (!main) {
            state.SkipWithError("the program made no window");
            break;
        }
        const QWidget* client = binding.window(*main).client();
        for (int i = 0; i < 10000 && !spy.painted(client); ++i) QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        binding.detachAll();
        platform::application().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setServices(nullptr);
    }
}
BENCHMARK(BM_ProgramWindowsInRunningApplication)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
