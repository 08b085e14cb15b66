// The low-pass window under typing: (1) a keystroke in a part edit of a
// fourth-order design with AutoFilterSim on, through the simulation, the
// repaint and the chart drawn into the window's surface (headless, scripted
// services); (2) that surface replayed by the Qt binding onto an 884 x 640
// image. Goals: 2 ms each.

#include "section_bench.h"
#include "crossover/lowpass_window.h"

namespace {

using Session = sectionbench::Session<TTP>;

void BM_LowPassKeystroke(benchmark::State& state) {
    Session session("lowpass", TP, 15, &TTP::Edit5, "0,68", "0,69");
    sectionbench::timeKeystrokes(state, session);
}
BENCHMARK(BM_LowPassKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LowPassSurfaceReplay884x640(benchmark::State& state) {
    Session session("lowpass", TP, 15, &TTP::Edit5, "0,68", "0,69");
    sectionbench::timeReplay(state, session, 884, 640);
}
BENCHMARK(BM_LowPassSurfaceReplay884x640)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return sectionbench::runAndReport(argc, argv,
                                      "low pass, keystroke in Edit5 through simulation, repaint and chart",
                                      "low pass surface replayed onto 884 x 640");
}
