#pragma once
// The schematics of the standard-circuits window, drawn once into their
// pictures: the LED strings with their series resistors, the rectifier with
// a bridge or one diode, and the five regulator circuits.

#include "circuits/elstandards_math.h"
#include "platform/canvas.h"

namespace circuits {

void drawLedStrings(platform::Canvas& canvas, int width, int height);
void drawRectifier(platform::Canvas& canvas, int width, int height, bool bridge);
void drawRegulator(platform::Canvas& canvas, int width, int height, RegulatorFamily family);

}  // namespace circuits
