#pragma once
// The pictures of the RC filter window: the schematic of each network type
// (a ladder of series and shunt parts between input and output) and the
// symbols of the four step responses.

#include "platform/canvas.h"

namespace rcf {

/// The schematic of type 1..10 on a picture of `width` x `height`.
void drawTypeSchematic(platform::Canvas& canvas, int width, int height, int type);
/// The symbol of kind 2..5: a rising or falling edge over tau or over time.
void drawEdgeSymbol(platform::Canvas& canvas, int width, int height, int kind);

}  // namespace rcf
