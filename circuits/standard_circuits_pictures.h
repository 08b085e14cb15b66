#pragma once
// The schematics of the standard-circuits window, drawn once into their
// pictures: the LED strings with their series resistors, the rectifier with
// a bridge or one diode, the five regulator circuits and the real source.

#include "circuits/standard_circuits_math.h"
#include "platform/canvas.h"

namespace circuits {

void drawLedStrings(platform::Canvas& canvas, int width, int height);
void drawRectifier(platform::Canvas& canvas, int width, int height, bool bridge);
/// The astable multivibrator of one variant.
void drawMultivibrator(platform::Canvas& canvas, int width, int height, MultivibratorVariant variant);
/// U1 through R1 into the Zener diode ZD parallel to the load R2 at U2.
void drawZenerStabiliser(platform::Canvas& canvas, int width, int height);
/// The real source's characteristic: U over I from U0 down to Isc, two load points dashed.
void drawSourceCharacteristic(platform::Canvas& canvas, int width, int height);
/// U0 with Ri in series, the terminals shorted by Isc (dashed) and the loads RL1, RL2.
void drawSourceCircuit(platform::Canvas& canvas, int width, int height);
void drawRegulator(platform::Canvas& canvas, int width, int height, RegulatorFamily family);

}  // namespace circuits
