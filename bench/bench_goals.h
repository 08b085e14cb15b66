#pragma once
// Seconds measured per run by the benchmarks, kept for the goal check at the end.

#include <vector>

namespace benchgoals {

struct Measured {
    double seconds = 0;
    long runs = 0;
    void add(double s) {
        seconds += s;
        ++runs;
    }
    double mean() const { return runs ? seconds / double(runs) : 0; }
    double meanMs() const { return mean() * 1e3; }
};

extern Measured startupProgram, startupBareQt, chartReplay;
/// Seconds per hidden box-sized form (bench_hidden_forms.cpp).
extern Measured hiddenForm;
/// Start-up of the program with every module window made three times (bench_startup.cpp).
extern Measured startupFullSize;
/// Per paired round: the program's start-up, and at its full size, over the bare Qt window's.
extern std::vector<double> startupRatios, fullSizeRatios;
/// The program until every window is made (the main window is painted first).
extern Measured startupComplete;
/// Per paired round: that time, and the same at full size, over the bare Qt window's start-up.
extern std::vector<double> completeRatios, fullSizeCompleteRatios;
/// Per paired round: the bare Qt window showing one line of text over the empty one.
extern std::vector<double> bareTextRatios;

}  // namespace benchgoals
