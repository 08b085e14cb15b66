// The benchmarks run inside one Qt application on the offscreen platform;
// the goals are checked and printed at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_goals.h"
#include "qt/program_style.h"

namespace benchgoals {
// Shared by the benchmark sources, which add their timings while they run. main reads them once
// all benchmarks are done.
Measured startupProgram, startupBareQt, chartReplay, hiddenForm;
Measured startupFullSize, startupComplete;
// Kept as single values, one list per kind of ratio, because a median needs all of them and cannot
// be formed from a running sum.
std::vector<double> completeRatios, fullSizeCompleteRatios;
std::vector<double> startupRatios, fullSizeRatios;
std::vector<double> bareTextRatios;
}

namespace {

// Takes its own copy, so sorting leaves the caller's list in order. An even count averages the
// middle two: 1.2, 1.4, 1.6 and 2.0 give 1.5. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Otherwise closing a benchmark's last visible window could ask the application to quit
    // between two measurements.
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qtbind::programStyle(QStyleFactory::create(QStringLiteral("Fusion"))));

    // Takes the library's own flags out of argv. Whatever is left over is reported as unrecognized
    // and ends the program with 1 before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    using benchgoals::startupBareQt;
    using benchgoals::startupProgram;
    // Empty when a filter left the start-up benchmark out. This one list decides whether all the
    // start-up lines below are printed.
    if (!benchgoals::startupRatios.empty()) {
        // The median of the single rounds' ratios, not the quotient of the two means printed
        // beside it, so one disturbed round hardly moves the verdict.
        const double ratio = median(benchgoals::startupRatios);
        std::printf("start-up to the painted main window: %.2f ms, bare Qt window: %.2f ms (means of %ld paired rounds), "
                    "median ratio %.2f (goal <= 1.5): %s\n",
                    startupProgram.meanMs(), startupBareQt.meanMs(), startupProgram.runs, ratio,
                    ratio <= 1.5 ? "met" : "MISSED");
        const double full = median(benchgoals::fullSizeRatios);
        std::printf("start-up with every module window made three times: %.2f ms, median ratio %.2f (goal <= 1.5): %s\n",
                    benchgoals::startupFullSize.meanMs(), full, full <= 1.5 ? "met" : "MISSED");
        std::printf("until every window is made (after the main window's paint): %.2f ms, median ratio %.2f, "
                    "at full size %.2f (no goal)\n",
                    benchgoals::startupComplete.meanMs(), median(benchgoals::completeRatios),
                    median(benchgoals::fullSizeCompleteRatios));
        std::printf("the bare Qt window with one line of text: median ratio %.2f (no goal: what a first text costs)\n",
                    median(benchgoals::bareTextRatios));
    }
    if (benchgoals::hiddenForm.runs)
        std::printf("a hidden 720 x 600 form with 60 controls: %.3f ms (no goal of its own)\n",
                    benchgoals::hiddenForm.meanMs());
    if (benchgoals::chartReplay.runs) {
        const double ms = benchgoals::chartReplay.mean() * 1e3;
        std::printf("3691-point chart replayed onto 800 x 500: %.3f ms (goal <= 1 ms): %s\n", ms, ms <= 1.0 ? "met" : "MISSED");
    }
    // A missed goal shows only in the printed text; the exit code stays 0.
    return 0;
}
