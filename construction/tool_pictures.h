#pragma once
// The pictures of the volume tools, drawn instead of stored: the eight vent
// shapes of the volume correction, the three tunnel types and the Helmholtz
// absorber of the port tool, and the driver model of the displacement
// window in its two mountings.

#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/form.h"

namespace construction {

/// Vent shape 1..8 on a picture of 169 × 121: the box walls grey, the
/// vent's own boards in wood colour, the dimensions a, b and the walls.
void drawVentShape(platform::Picture& picture, int shape);
/// Tunnel type 1 round (diameter b), 2 right triangle (legs a, b), 3 rectangle a × b.
void drawTunnelType(platform::Picture& picture, int type);
/// The box of inner length L1 split by a board of thickness Lr with a hole Dr into V1 and V2.
void drawAbsorber(platform::Picture& picture);
/// The driver in its baffle with d1..d5, w, x, y, z, s and f; the flange
/// inside the box (mounted from behind) or outside.
void drawDriverModel(platform::Picture& picture, bool flangeInside);

/// An image control of `form` on `parent` (nullptr: the form) showing a
/// picture of its size that `draw` draws.
platform::Image* pictureImage(platform::Form& form, platform::Control* parent, const std::string& name, int left,
                              int top, int width, int height, const std::function<void(platform::Picture&)>& draw);

}  // namespace construction
