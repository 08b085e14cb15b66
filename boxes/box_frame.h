#pragma once
// What the box windows share beyond the window frame (frame/): their
// family's row values and the export list.

#include <initializer_list>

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

/// The hint of a checked edit: its valid range (red outside) and the doubtful
/// part of it (yellow), in both languages.
struct RangeHint {
    const char* german;
    const char* english;
};
/// A volume edit: red below 0.1 l, yellow up to 1 l and from 200 l.
inline constexpr RangeHint kVolumeRange{"gültig ab 0,1 l; zweifelhaft bis 1 l und ab 200 l",
                                        "valid from 0.1 l; doubtful up to 1 l and from 200 l"};
/// A port length edit: red below 2 cm, yellow below 5 cm, from 50 cm and
/// at or below half or from five times the diameter.
inline constexpr RangeHint kPortLengthRange{
    "gültig ab 2 cm; zweifelhaft unter 5 cm, ab 50 cm, bis zum halben und ab dem 5-fachen Durchmesser",
    "valid from 2 cm; doubtful below 5 cm, from 50 cm, up to half and from 5 times the diameter"};
/// A port diameter edit: red below 2 cm and above 20 cm, yellow below 3 cm and above 11 cm.
inline constexpr RangeHint kPortDiameterRange{"gültig 2 bis 20 cm; zweifelhaft unter 3 cm und über 11 cm",
                                              "valid 2 to 20 cm; doubtful below 3 cm and above 11 cm"};
/// The cross-section of all tubes of a vented band-pass chamber: the window
/// colours the diameter it gives each tube by that edit's rule (red below
/// 2 cm, yellow below 3 cm and over 11 up to 20 cm), told here per tube.
inline constexpr RangeHint kTubeAreaRange{
    "gültig ab 3,15 qcm je Rohr (2 cm Durchmesser); zweifelhaft unter 7,1 qcm (3 cm) und über 95 bis 314 qcm "
    "(11 bis 20 cm) je Rohr",
    "valid from 3.15 sqcm per tube (2 cm diameter); doubtful below 7.1 sqcm (3 cm) and over 95 to 314 sqcm "
    "(11 to 20 cm) per tube"};
/// A row of a caption table giving `control` the hint of `range`.
inline WindowText rangeHint(platform::Control* control, const RangeHint& range) {
    return {control, nullptr, nullptr, range.german, range.english};
}

/// The numbers a hand-over writes into a tool window: true when all are
/// finite; otherwise the design is no valid one, which is told, and
/// nothing is handed over (no "INF" reaches the tool window).
bool handOverable(std::initializer_list<double> values);

/// The export list of a box window: items "# 1" .. "# 6" under the text "export".
platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width);

}  // namespace boxes
