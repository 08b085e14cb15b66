#include "crossover/chart_curves.h"

#include <cmath>

namespace crossover {

using platform::Point;

void CurveRuns::extend(Point p) {
    if (!open_) {
        runs_.emplace_back();
        open_ = true;
    }
    std::vector<Point>& run = runs_.back();
    // Points on the pixel of the one before add nothing.
    if (run.empty() || run.back().x != p.x || run.back().y != p.y) run.push_back(p);
}

void CurveRuns::add(Point p, bool off) {
    if (off) {
        if (!onFrame_ && open_) extend(p);   // the curve reaches the frame
        open_ = false;
        onFrame_ = true;
        lastOnFrame_ = p;
        return;
    }
    if (onFrame_) {
        extend(lastOnFrame_);   // it leaves the frame where it last lay on it
        onFrame_ = false;
    }
    extend(p);
}

void CurveRuns::breakRun() {
    open_ = false;
    onFrame_ = false;
}

void CurveRuns::draw(platform::Canvas& canvas) const {
    for (const std::vector<Point>& run : runs_)
        if (run.size() >= 2) canvas.polyline(run);
}

bool isPhaseWrap(double previousDeg, double deg) { return std::fabs(deg - previousDeg) > 180; }

}  // namespace crossover
