#pragma once
// The calculator's small pictures, drawn by the program: the DMX tab's DIP
// switches with their frame and numbering, and the music tab's keyboard
// and the stop mark of the tap tempo.

#include "platform/canvas.h"

namespace calc {

inline constexpr int kDipWidth = 12, kDipHeight = 24, kDipPitch = 14;

/// One switch, the lever up (on) or down (off).
void drawDipSwitch(platform::Picture& picture, bool on);
/// The block's top edge with "ON" and an arrow towards the levers' on side.
void drawDipFrame(platform::Picture& picture);
/// The numbers under the nine switches: 1 .. 9, or 9 .. 1 reversed.
void drawDipNumbers(platform::Picture& picture, bool reversed);
/// One octave of a keyboard, beside the note table.
void drawKeyboard(platform::Picture& picture);
/// The stop mark shown while a tap measurement runs.
void drawStopMark(platform::Picture& picture);

}  // namespace calc
