// The benchmarks run inside one Qt application on the offscreen platform;
// the goals are checked and printed at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "bench_goals.h"
#include "qt/program_style.h"

namespace benchgoals {
Measured startupProgram, startupBareQt, chartReplay, hiddenForm;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qtbind::programStyle(QStyleFactory::create(QStringLiteral("Fusion"))));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    using benchgoals::startupBareQt;
    using benchgoals::startupProgram;
    if (startupProgram.runs && startupBareQt.runs) {
        const double ratio = startupProgram.mean() / startupBareQt.mean();
        std::printf("start-up to the painted main window: %.2f ms, bare Qt window: %.2f ms, ratio %.2f (goal <= 1.5): %s\n",
                    startupProgram.mean() * 1e3, startupBareQt.mean() * 1e3, ratio, ratio <= 1.5 ? "met" : "MISSED");
    }
    if (benchgoals::hiddenForm.runs) {
        const double ms = benchgoals::hiddenForm.mean() * 1e3;
        std::printf("a hidden 720 x 600 form with 60 controls: %.3f ms (no goal of its own: the line below)\n", ms);
        if (startupProgram.runs && startupBareQt.runs) {
            const double withMore = startupProgram.mean() * 1e3 + 100 * ms;
            const double ratio = withMore / (startupBareQt.mean() * 1e3);
            std::printf("start-up with 100 more such windows: about %.2f ms, ratio %.2f (goal <= 1.5): %s\n", withMore,
                        ratio, ratio <= 1.5 ? "met" : "MISSED");
        }
    }
    if (benchgoals::chartReplay.runs) {
        const double ms = benchgoals::chartReplay.mean() * 1e3;
        std::printf("3691-point chart replayed onto 800 x 500: %.3f ms (goal <= 1 ms): %s\n", ms, ms <= 1.0 ? "met" : "MISSED");
    }
    return 0;
}
