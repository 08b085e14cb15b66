#pragma once
// The weight label of the box windows: "Masse 7,2 kg" / "weight 7.2 kg"
// with the wood density in its hint, "-" when there is no weight to show.

#include "platform/controls.h"

namespace construction {

/// `kg` below zero: "-" (the hint is left as it is); `symbol` between the word and the number.
void showPanelWeight(platform::Label& label, double kg, double density, const char* symbol = "");

}  // namespace construction
