#pragma once
// What the benchmarks of the windows share: a surface replayed by the Qt
// binding and timed, a goal line, and the run of the benchmarks in an
// offscreen Qt application in the Fusion style.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <chrono>
#include <cstdio>
#include <functional>

#include "bench_goals.h"
#include "platform/canvas.h"
#include "qt/replay.h"

namespace benchreplay {

/// Replays the canvas's list onto `image` once untimed (glyphs and fonts
/// once, as a window that has painted before), then once per iteration into
/// `into`; `step`, when given, runs before each replay and is timed with it
/// (a step that redraws leaves a new list, so it is fetched every time).
inline void timeReplay(benchmark::State& state, const platform::Canvas& canvas, QImage& image,
                       benchgoals::Measured& into, const std::function<void()>& step = {}) {
    {
        QPainter warm(&image);
        qtbind::replay(warm, canvas.list());
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (step) step();
        QPainter painter(&image);
        qtbind::replay(painter, canvas.list());
        painter.end();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        into.add(seconds);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ops"] = double(canvas.list().ops.size());
}

/// "what: x ms (goal < g ms): met" (or MISSED), when anything was measured.
inline void reportGoal(const char* what, const benchgoals::Measured& measured, double goalMs) {
    if (!measured.runs) return;
    const double ms = measured.meanMs();
    std::printf("%s: %.3f ms (goal < %g ms): %s\n", what, ms, goalMs, ms < goalMs ? "met" : "MISSED");
}

/// The benchmarks in an offscreen Qt application in the Fusion style, then `report`.
inline int runOffscreen(int argc, char** argv, const std::function<void()>& report) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}

}  // namespace benchreplay
