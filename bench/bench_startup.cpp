// Start-up to the painted main window: the program's process beside a bare
// Qt Widgets program that shows one empty window, both started afresh each
// time on the offscreen platform, from the start of the process to the end of
// its first paint (each program prints when that was; the teardown after it
// is no part of the start). The runs are paired: each round starts the bare
// program, the program, the program with every module window made three
// times (its size to come), and the bare program showing one line of text
// (what any first text costs: the font database and the first font), in
// turn, and the ratios are taken per round.
// A last case times the program's windows in an application that is already
// running (what the binding itself adds).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <optional>

#include "bench_goals.h"
#include "paint_spy.h"
#include "platform/form.h"
#include "qt/binding.h"
#include "qt/form_window.h"
#include "qt/headless_services.h"
#include "shell/program.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Starts programs as a user's desktop would, with a fresh configuration.
class Starter {
public:
    Starter() {
        QFile::setPermissions(runtimeDir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        env_.insert("XDG_CONFIG_HOME", configDir_.path());
        env_.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    }

    /// Seconds from the start of the process to the end of its first paint,
    /// and to the moment every window was made (the same for a program that
    /// prints no "complete"); nothing when it failed.
    struct Times {
        double painted = 0, complete = 0;
    };
    std::optional<Times> secondsToPaint(const QString& program, const QStringList& args) const {
        QProcess process;
        process.setProcessEnvironment(env_);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto start = Clock::now();
        process.start(program, args);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
        const QByteArray out = process.readAllStandardOutput();
        const std::optional<double> painted = secondsAfter(out, "painted ", start);
        if (!painted) return std::nullopt;
        return Times{*painted, secondsAfter(out, "complete ", start).value_or(*painted)};
    }

private:
    /// The steady clock's reading after `key` in the output, as seconds after `start`.
    static std::optional<double> secondsAfter(const QByteArray& out, const char* key, Clock::time_point start) {
        const qsizetype at = out.indexOf(key);
        if (at < 0) return std::nullopt;
        bool ok = false;
        const long long ns = out.mid(at + qsizetype(std::strlen(key))).trimmed().split('\n').front().toLongLong(&ok);
        if (!ok) return std::nullopt;
        return std::chrono::duration<double>(Clock::time_point(Clock::duration(ns)) - start).count();
    }

    QTemporaryDir configDir_, runtimeDir_;
    QProcessEnvironment env_;
};

void BM_StartToPaintedWindowSideBySide(benchmark::State& state) {
    QTemporaryDir programDir;
    const Starter starter;
    const QString folder = programDir.path();
    int round = 0;
    for (auto _ : state) {
        // The order turns each round, so that none of them always comes first.
        std::optional<Starter::Times> bare, program, fullSize, bareText;
        for (int k = 0; k < 4; ++k) {
            switch ((round + k) % 4) {
            case 0: bare = starter.secondsToPaint(BENCH_BARE_WINDOW, {}); break;
            case 1: program = starter.secondsToPaint(BENCH_STARTUP_PROGRAM, {folder}); break;
            case 2: fullSize = starter.secondsToPaint(BENCH_STARTUP_PROGRAM, {folder, "2"}); break;
            default: bareText = starter.secondsToPaint(BENCH_BARE_WINDOW, {"text"}); break;
            }
        }
        ++round;
        if (!bare || !program || !fullSize || !bareText) {
            state.SkipWithError("a program did not paint its window and end by itself");
            break;
        }
        state.SetIterationTime(program->painted);
        benchgoals::startupBareQt.add(bare->painted);
        benchgoals::startupProgram.add(program->painted);
        benchgoals::startupFullSize.add(fullSize->painted);
        benchgoals::startupComplete.add(program->complete);
        benchgoals::startupRatios.push_back(program->painted / bare->painted);
        benchgoals::fullSizeRatios.push_back(fullSize->painted / bare->painted);
        benchgoals::completeRatios.push_back(program->complete / bare->painted);
        benchgoals::fullSizeCompleteRatios.push_back(fullSize->complete / bare->painted);
        benchgoals::bareTextRatios.push_back(bareText->painted / bare->painted);
    }
}
BENCHMARK(BM_StartToPaintedWindowSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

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
