// The high-pass window under typing: (1) a keystroke in a part edit of a
// fourth-order design with AutoFilterSim on, through the simulation, the
// repaint and the chart drawn into the window's surface (headless, scripted
// services); (2) that surface replayed by the Qt binding onto an 884 x 640
// image. Goals: 2 ms each.

#include "section_bench.h"
#include "crossover/highpass_window.h"

namespace {

using Session = sectionbench::Session<THP>;

void BM_HighPassKeystroke(benchmark::State& state) {
    Session session("highpass", HP, 15, &THP::Edit6, "1,66", "1,67");
    sectionbench::timeKeystrokes(state, session);
}
BENCHMARK(BM_HighPassKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HighPassSurfaceReplay884x640(benchmark::State& state) {
    Session session("highpass", HP, 15, &THP::Edit6, "1,66", "1,67");
    sectionbench::timeReplay(state, session, 884, 640);
}
BENCHMARK(BM_HighPassSurfaceReplay884x640)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return sectionbench::runAndReport(argc, argv,
                                      "high pass, keystroke in Edit6 through simulation, repaint and chart",
                                      "high pass surface replayed onto 884 x 640");
}
