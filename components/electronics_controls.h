#pragma once
// What the PCB and cooling windows share beside their frame row
// (frame::kElectronicsCalculatorRow): the radio button of a solved quantity.

#include "platform/controls.h"
#include "platform/form.h"

namespace components {

/// A radio button of a solved quantity at its place, in blue type.
platform::RadioButton* solvedQuantity(platform::Form& form, platform::Control* parent, const char* name, int left,
                                      int top, int width, bool checked = false);

}  // namespace components
