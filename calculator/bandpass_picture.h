#pragma once
// The picture beside the band-pass fields: a band-pass curve over a
// frequency axis with f1, fm and f2 marked and B as the width between the
// band edges.

#include "platform/canvas.h"

namespace calc {

void drawBandpassPicture(platform::Picture& picture);

}  // namespace calc
