#pragma once
// A retained drawing as text, one operation a line, for tests and the
// headless driver to compare:
//
//     size 640 480 background=#F0F0F0
//     line 10 20 300 20 pen=#000000/1/solid
//     text 12 4 "0dB" font="Tahoma"/8/#000000/regular brush=#FFFFFF/clear
//     picture 0 0 200 100
//       size 200 100 background=#FFFFFF
//       ...
//
// Every bare integer is a pixel coordinate or size, so that a compare can
// allow a tolerance on exactly those; colours are #RRGGBB with system
// colours resolved, texts are quoted with \" \\ \n escaped, pen, brush and
// font details are joined to their key by '=' and '/'. A drawn picture's
// own operations follow it, indented by two blanks.

#include <string>

#include "platform/canvas.h"

namespace platform {

std::string dumpDisplayList(const DisplayList& list);
std::string dumpCanvas(const Canvas& canvas);

}  // namespace platform
