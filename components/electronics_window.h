#pragma once
// What the electronics calculators that keep no file share: their frame row
// (no settings or configuration section, help at the electronics anchors
// with help context 37, print the window; language, colour and online help
// re-read on show) and the radio button of a solved quantity.

#include "frame/window_frame.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace components {

extern const frame::WindowRow kElectronicsCalculatorRow;

/// A radio button of a solved quantity at its place, in blue type.
platform::RadioButton* solvedQuantity(platform::Form& form, platform::Control* parent, const char* name, int left,
                                      int top, int width, bool checked = false);

}  // namespace components
