#pragma once
// The trapezoid window's drawing: an oblique view with the driver, and
// either the side view with the panel joints of the chosen variant or the
// enlarged sketch of the slant's two joints; rulers in 10 cm steps.

#include "construction/trapezoid_box.h"
#include "platform/canvas.h"

namespace trapez {

struct DrawingInput {
    Working w;                 ///< after the cut list (its sw is the cutting width)
    int variant = 0;           ///< 0..6
    bool zoom = false;         ///< the joint sketch instead of the side view
    double driverDiaCm = 0;
    int clientWidth = 0, clientHeight = 0;
    int spaceside = 20, spacebottom = 25;
    int topLimit = 170;
    bool english = false;
    bool computed = true;      ///< the current inputs give the box in `w`
};

bool canDrawTrapez(const DrawingInput& d);
/// `DrawTrapezBox`; a reason when the geometry cannot be drawn.
void DrawTrapezBox(platform::Canvas& c, const DrawingInput& d);

}  // namespace trapez
