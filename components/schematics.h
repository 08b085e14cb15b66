#pragma once
// The fixed schematics of the valve and thermistor windows, drawn once
// into their pictures: the common-cathode stage, and the divider of the
// NTC with R2 on the supply U, the NTC on top or below.

#include "platform/canvas.h"

namespace components {

void drawTubeStage(platform::Canvas& canvas, int width, int height);
void drawNtcDivider(platform::Canvas& canvas, int width, int height, bool ntcBelow);

}  // namespace components
