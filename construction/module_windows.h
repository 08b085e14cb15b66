#pragma once
// The rows of the construction, horn and network tools on the window frame:
// their settings sections with the option that gates them, configuration
// sections, help anchors, PDF and help context, `savedate`, and the shared
// keys each re-reads on paint, show and activation. Each window builds its
// frame from its own row, named here.

#include <span>

#include "frame/window_frame.h"
#include "frame/window_texts.h"

namespace construction {

extern const frame::WindowRow kQuaderboxRow;      ///< Tquaderbox
extern const frame::WindowRow kTrapezboxRow;      ///< Ttrapezbox
extern const frame::WindowRow kPyramideboxRow;    ///< Tpyramidebox
extern const frame::WindowRow kZylinderformRow;   ///< TZylinderform
extern const frame::WindowRow kBruttovolumenRow;  ///< TBruttovolumen
extern const frame::WindowRow kRDurchRow;         ///< TRDurch
extern const frame::WindowRow kDisplacementRow;   ///< Tdisplacement
extern const frame::WindowRow kExpoRow;           ///< TExpo
extern const frame::WindowRow kOffenRow;          ///< Toffen
extern const frame::WindowRow kTMLRow;            ///< TTML
extern const frame::WindowRow kDampfformRow;      ///< TDampfform

/// A window class and its row.
struct ModuleWindow {
    const char* windowClass;
    const frame::WindowRow& row;
};
/// Every tool window once, in the table's order.
std::span<const ModuleWindow> moduleWindows();

}  // namespace construction
