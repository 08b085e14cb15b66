#pragma once
// Curves of the crossover charts as runs of points: a level floored at the
// bottom of the chart reaches the frame and stops there instead of running
// along it, and a phase that wraps from -180° to +180° breaks instead of
// drawing a vertical line across the chart.

#include <vector>

#include "platform/canvas.h"

namespace crossover {

/// One curve, drawn as one polyline per run.
class CurveRuns {
public:
    /// The next point; `off` marks a point on the bottom frame (a level
    /// floored there): the run reaches the first such point, and the next
    /// run starts at the last one before the curve leaves the frame.
    void add(platform::Point p, bool off = false);
    /// Ends the run: the next point starts a new one (a phase wrap).
    void breakRun();
    /// Each run of two points or more as a polyline in the canvas's pen.
    void draw(platform::Canvas& canvas) const;
    const std::vector<std::vector<platform::Point>>& runs() const { return runs_; }

private:
    void extend(platform::Point p);
    std::vector<std::vector<platform::Point>> runs_;
    bool open_ = false;       ///< the last run takes further points
    bool onFrame_ = false;    ///< the last point was on the frame
    platform::Point lastOnFrame_{};
};

/// True when a phase step from `previousDeg` to `deg` is a wrap (a jump of
/// more than 180°) rather than the curve's own course.
bool isPhaseWrap(double previousDeg, double deg);

}  // namespace crossover
