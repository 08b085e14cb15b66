// The cuboid's slanted depth search: (1) thick panels on a low box with a
// narrow rear (T 49, H 100, rear 100 mm, 10000 l), whose bounds span over
// two billion depths; (2) the default slanted box (400 / 300 mm, H 500,
// T 21, 60 l). Goal: under 1 ms each.

#include <benchmark/benchmark.h>

#include "bench_goals.h"

#include <chrono>
#include <cstdio>

#include "construction/cuboid_box.h"

namespace {

using benchgoals::Measured;
Measured narrowRear, defaultBox;

void search(benchmark::State& state, Measured& measured, double A0, double W, double Wr, double T) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(cuboid::FindSlantedDepth(A0, W, Wr, T));
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        measured.seconds += s;
        ++measured.runs;
    }
}

void BM_SlantedDepthNarrowRearThickPanels(benchmark::State& state) {
    search(state, narrowRear, 10000 * 1e6 / (100 - 2 * 49), 400, 100, 49);
}
BENCHMARK(BM_SlantedDepthNarrowRearThickPanels)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SlantedDepthDefaultBox(benchmark::State& state) {
    search(state, defaultBox, 60 * 1e6 / (500 - 2 * 21), 400, 300, 21);
}
BENCHMARK(BM_SlantedDepthDefaultBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto report = [](const char* what, const Measured& m) {
        if (m.runs) std::printf("%s: %.4f ms (goal < 1 ms): %s\n", what, m.meanMs(), m.meanMs() < 1 ? "met" : "MISSED");
    };
    report("slanted depth, T 49, H 100, rear 100 mm, 10000 l", narrowRear);
    report("slanted depth, default slanted box", defaultBox);
    return 0;
}
