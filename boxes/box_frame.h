#pragma once
// What the box windows share beyond the window frame (frame/): their
// family's row values and the export list.

#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

namespace boxes {

using frame::confirmYes;
using frame::iniFloatText;
using frame::tell;
using frame::WindowText;

/// Help context of the closed box and of the box windows' shared questions.
inline constexpr int kBoxHelpContext = 4;

/// The export list of a box window: items "# 1" .. "# 6" under the text "export".
platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width);

}  // namespace boxes
