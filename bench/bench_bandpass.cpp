// The band-pass window under typing: (1) a keystroke in a part edit of a
// sixth-order design with AutoFilterSim on, through the simulation, the
// repaint and the chart drawn into the window's surface (headless, scripted
// services); (2) that surface replayed by the Qt binding onto a 1040 x 640
// image. Goals: 2 ms each.

#include "section_bench.h"
#include "crossover/bandpass_window.h"

namespace {

using Session = sectionbench::Session<TBP>;

void BM_BandPassKeystroke(benchmark::State& state) {
    Session session("bandpass", BP, 5, &TBP::Edit6, "0,955", "0,956");
    sectionbench::timeKeystrokes(state, session);
}
BENCHMARK(BM_BandPassKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BandPassSurfaceReplay1040x640(benchmark::State& state) {
    Session session("bandpass", BP, 5, &TBP::Edit6, "0,955", "0,956");
    sectionbench::timeReplay(state, session, 1040, 640);
}
BENCHMARK(BM_BandPassSurfaceReplay1040x640)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return sectionbench::runAndReport(argc, argv,
                                      "band pass, keystroke in Edit6 through simulation, repaint and chart",
                                      "band pass surface replayed onto 1040 x 640");
}
