// A recorded response chart (3691 points on the shared frequency grid, axes,
// grid lines and labels) replayed onto an 800 x 500 image.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "platform/canvas.h"
#include "qt/binding.h"
#include "qt/headless_services.h"
#include "replay_bench.h"

namespace {

using namespace platform;

/// 1 Hz to 100 kHz: 0.1 Hz steps to 100 Hz, then 1, 10 and 100 Hz steps.
std::vector<double> frequencyGrid() {
    // Each loop stops one step short of the next loop's first value, so no frequency occurs twice;
    // the last one includes its end, 100 kHz. That makes 990 + 900 + 900 + 901 = 3691 points.
    std::vector<double> f;
    for (int i = 10; i < 1000; ++i) f.push_back(i / 10.0);
    for (int i = 100; i < 1000; ++i) f.push_back(i);
    for (int i = 100; i < 1000; ++i) f.push_back(i * 10.0);
    for (int i = 100; i <= 1000; ++i) f.push_back(i * 100.0);
    return f;
}

/// What a box window draws: frame, grid, labels and the level curve.
void drawChart(Canvas& c, int width, int height) {
    c.clear(colors::White, width, height);
    const int left = 40, right = width - 20, top = 20, bottom = height - 40;
    // Five decades span the width, so `f` must be above zero. At width 800, 1 kHz lands at 40 +
    // 3/5 * 740 = 484.
    auto xOf = [&](double f) { return left + int(std::lround((std::log10(f) / 5.0) * (right - left))); };
    // 10 dB lies on the top edge and -50 dB on the bottom one; at height 500, 0 dB lands at 20 +
    // 73 = 93.
    auto yOf = [&](double dB) { return top + int(std::lround((10.0 - dB) / 60.0 * (bottom - top))); };

    c.pen = Pen{colors::Silver, 1, PenStyle::Dot};
    for (int decade = 0; decade < 5; ++decade)
        for (int m = 1; m < 10; ++m) {
            const int x = xOf(std::pow(10.0, decade) * m);
            c.moveTo(x, top);
            c.lineTo(x, bottom);
        }
    for (int dB = 10; dB >= -50; dB -= 5) {
        c.moveTo(left, yOf(dB));
        c.lineTo(right, yOf(dB));
    }
    c.pen = Pen{colors::Black};
    // The frame comes after the grid, so a filled rectangle would paint over the lines.
    c.brush.style = BrushStyle::Clear;
    c.rectangle(left, top, right + 1, bottom + 1);
    c.font.name = "DejaVu Sans";
    c.font.size = 8;
    const char* const frequencies[] = {"1", "10", "100", "1k", "10k", "100k"};
    for (int decade = 0; decade < 6; ++decade) {
        const std::string text = std::string(frequencies[decade]) + " Hz";
        c.textOut(xOf(std::pow(10.0, decade)) - c.textWidth(text) / 2, bottom + 4, text);
    }
    for (int dB = 10; dB >= -50; dB -= 10) c.textOut(4, yOf(dB) - 6, std::to_string(dB) + " dB");
    c.textOut(left, 2, "Schalldruck / SPL  (Qtc 0,707, Vb 42 l)");

    std::vector<Point> curve;
    for (double f : frequencyGrid()) {
        const double x = f / 40.0;   // a second-order high pass at 40 Hz
        // The term 2 * x * x sets the damping: at 40 Hz x is 1 and the level is 20 * log10(1 /
        // sqrt(2)), about -3 dB, with no peak above 0 dB.
        const double level = 20 * std::log10(x * x / std::sqrt((1 - x * x) * (1 - x * x) + 2 * x * x));
        // At 1 Hz the level is about -64 dB. Held at -55 it lands at y = 497 for height 500: below
        // the frame, but still on the image.
        curve.push_back({xOf(f), yOf(std::max(level, -55.0))});
    }
    c.pen = Pen{colors::Red, 2};
    c.polyline(curve);
}

void BM_ChartReplay800x500(benchmark::State& state) {
    qtbind::Binding binding({.followWindowActivation = false, .activateShownWindows = false});
    qtbind::HeadlessServices services(binding);
    setServices(&services);
    Canvas canvas;
    // Drawn once, ahead of the timing call, so computing the curve is no part of the replay.
    drawChart(canvas, 800, 500);
    QImage image(800, 500, QImage::Format_RGB32);
    benchreplay::timeReplay(state, canvas, image, benchgoals::chartReplay);
    state.counters["points"] = double(frequencyGrid().size());
    // Unregistered while `services` still exists, so no pointer to this local outlives it.
    setServices(nullptr);
}
BENCHMARK(BM_ChartReplay800x500)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
