#pragma once
// The faces of the connectors of the connector window, drawn with their pin
// numbers: XLR, the jack plugs from the side, the DIN sockets and the ISO blocks.

#include "platform/canvas.h"

namespace circuits {

/// Picture `index` (0..12, in the order of the window's images).
void drawConnectorPicture(platform::Canvas& canvas, int width, int height, int index);

}  // namespace circuits
