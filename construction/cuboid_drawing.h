#pragma once
// The cuboid's drawing: the front with the rear's visible edges at 45°, the
// driver circles, the side view with the panel joints of the chosen cut
// arrangement, rulers in 100 mm steps. Drawn onto a canvas the caller has
// erased; nothing is cleared here.

#include "construction/cuboid_box.h"
#include "platform/canvas.h"

namespace cuboid {

struct DrawingInput {
    Panels panels;
    double D = 0;             ///< outer depth, mm
    double Vi = 0;            ///< inner volume, l
    double alpha = 0;         ///< slant angle, degrees
    int item = 0;             ///< cut arrangement 0 ("-") .. 6
    double driverDiaCm = 0;   ///< the current driver's diameter, cm
    int clientWidth = 0;
    int clientHeight = 0;
    int spaceside = 20;       ///< left margin L, pixels
    int spacebottom = 25;     ///< baseline B = client height - spacebottom
    int topLimit = 160;       ///< nothing is drawn above this
    bool english = false;
    bool computed = true;     ///< the mode's calculation succeeded
};

/// Whether the box can be drawn: computed, 0.1 <= Vi <= 10000, W >= 100, H >= 100,
/// D >= 50, 2 <= T <= 100, W >= 2T, H >= 2T, D >= 2T and α >= -19°.
bool canDrawCuboid(const DrawingInput& in);
/// `DrawCuboidBox` of the window: the drawing, or, when the box cannot be
/// drawn, one line saying why at the top of the drawing area.
void DrawCuboidBox(platform::Canvas& canvas, const DrawingInput& in);

}  // namespace cuboid
