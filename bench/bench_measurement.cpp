// The measurement import without a window: (1) a REW export of 100000 data
// lines counted, read and mapped onto the frequency grid (goal: 30 ms);
// (2) smoothing over the whole grid at every width of the scroll bar (goal:
// 1 ms at each).

#include <benchmark/benchmark.h>

#include "bench_goals.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "measurement/measurement_file.h"
#include "measurement/measurement_smoothing.h"

namespace {

using namespace measurement;

using benchgoals::Measured;
// Seconds per complete import, added by the benchmark and read by main after all runs.
Measured imported;
/// By scroll-bar position 1..14.
std::array<Measured, 15> smoothed;

/// A REW export of 100000 points from 1 Hz to 100 kHz, written once.
class RewFile {
public:
    // Writes two header lines and kMaxReadingPasses - 2 data lines, so the whole file has exactly
    // kMaxReadingPasses lines. The stream closes at the end of the constructor, which puts the
    // data in the file before path() is handed to a reader.
    RewFile() {
        path_ = std::filesystem::temp_directory_path() / ("korvalde_bench_rew_" + std::to_string(::getpid()) + ".txt");
        // Binary mode keeps the written \r\n line ends as they are on every platform.
        std::ofstream out(path_, std::ios::binary);
        out << "* Measurement data\r\n* Freq(Hz) SPL(dB) Phase(degrees)\r\n";
        char line[64];
        for (int i = 0; i < kMaxReadingPasses - 2; ++i) {
            // Spaced evenly on a logarithmic scale over five decades: the first point is 10^0 = 1
            // Hz, the middle one 10^2.5, about 316 Hz, and the last lies just below 100 kHz.
            const double f = std::pow(10.0, 5.0 * i / (kMaxReadingPasses - 2));
            std::snprintf(line, sizeof line, "%.4f %.3f %.3f\r\n", f, 85 + std::sin(i * 1e-3), -45.0);
            out << line;
        }
    }
    ~RewFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void BM_ImportRew100000Lines(benchmark::State& state) {
    // Written before the loop, so creating the file is not part of the measured time. It is
    // removed when this function returns.
    const RewFile file;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Counting is a separate call ahead of the reading and is timed with it. DoNotOptimize
        // keeps the compiler from dropping a count that nothing else uses.
        benchmark::DoNotOptimize(countFileLines(file.path()));
        const auto points = readMeasurementFile(file.path(), FileFormat::Rew, 1);
        const GridCurve curve = mapToGrid(*points, true);
        benchmark::DoNotOptimize(curve.level.data());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        imported.add(seconds);
    }
}
BENCHMARK(BM_ImportRew100000Lines)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Smoothing the whole grid at the averaging scroll bar's position
/// state.range(0) (1..14: 1/1 .. 1/96 octave).
void BM_SmoothWholeGrid(benchmark::State& state) {
    const int position = int(state.range(0));
    GridArray raw{};
    // A gentle ripple of ±1 around 80 with a period of about 628 grid points, the same input at
    // every width, so the timings differ by the width alone.
    for (int i = 0; i < kGridPoints; ++i) raw[std::size_t(i)] = 80 + std::sin(i * 0.01);
    GridArray out{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        smoothCurve(raw, 0, kGridLastIndex, OctaveFraction(position), out);
        benchmark::DoNotOptimize(out.data());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        // The position is used directly as the index, so slot 0 stays empty and the array has 15
        // entries for 14 positions.
        smoothed[std::size_t(position)].add(seconds);
    }
    state.SetLabel("1/" + std::to_string(OctaveFraction(position)) + " octave");
}
// Both ends are included, which registers one benchmark per position. A wider range would also
// need a larger smoothed array and a longer loop in main.
BENCHMARK(BM_SmoothWholeGrid)->DenseRange(1, 14)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (imported.runs) {
        std::printf("REW export of 100000 lines counted, read and mapped: %.1f ms (goal < 30 ms): %s\n",
                    imported.meanMs(), imported.meanMs() < 30 ? "met" : "MISSED");
    }
    // 0 means no position found yet, which works because positions start at 1. Positions without
    // runs are passed over, and on a tie the lower one stays. Means of 0.4, 0.7 and 0.5 ms at
    // positions 1 to 3 give 2.
    int slowest = 0;
    for (int position = 1; position <= 14; ++position)
        if (smoothed[std::size_t(position)].runs &&
            (!slowest || smoothed[std::size_t(position)].mean() > smoothed[std::size_t(slowest)].mean()))
            slowest = position;
    // Still 0 when no smoothing benchmark ran, and then no line is printed. Since the slowest
    // width is tested, "met" holds for every width that was measured.
    if (slowest) {
        const double ms = smoothed[std::size_t(slowest)].meanMs();
        std::printf("smoothing over the whole grid at the slowest width (1/%d octave): %.2f ms (goal < 1 ms): %s\n",
                    OctaveFraction(slowest), ms, ms < 1 ? "met" : "MISSED");
    }
    return 0;
}
