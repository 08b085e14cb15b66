#pragma once
// What the box windows share beyond the window frame (frame/): their
// family's row values, the caption step with the range hints and the
// export list.

#include <functional>
#include <initializer_list>
#include <string>
#include <span>

#include "boxes/box_ranges.h"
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

/// A hint the window writes out in full, in both languages.
struct RangeHint {
    const char* german;
    const char* english;
};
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

/// A box window's caption step: the help file of the language, the table
/// of fixed texts and the edits' range hints.
void applyBoxTexts(std::span<const WindowText> table, std::span<const RuleHint> hints, bool english);

/// The buttons every box window has and what they run besides the frame's
/// flows: close, cancel, update and help as the frame wires them, print
/// (with the simulation page where given), save and open through the
/// frame's dialogs with the window's readers and writers, the driver link.
struct BoxButtons {
    platform::Control* close = nullptr;
    platform::Control* cancel = nullptr;
    platform::Control* update = nullptr;
    platform::Control* print = nullptr;
    platform::Control* help = nullptr;
    platform::Control* save = nullptr;
    platform::Control* open = nullptr;
    platform::Control* driverLink = nullptr;
    std::function<void()> draw = {};              ///< the chart
    std::function<void()> printSimulation = {};   ///< none: the print button prints the window
    std::function<void()> writeConfig = {};
    std::function<void(const std::string& fileName)> writeSimulation = {};
    std::function<void()> readConfig = {};
    std::function<void()> readSimulation = {};
};
void wireBoxButtons(frame::WindowFrame& frame, BoxButtons buttons);

/// The form's own events to the window's handlers of the same names.
template <class Window>
void wireFormHandlers(Window& w) {
    using platform::handler;
    w.OnCreate = handler(&w, &Window::FormCreate);
    w.OnShow = handler(&w, &Window::FormShow);
    w.OnActivate = handler(&w, &Window::FormActivate);
    w.OnPaint = handler(&w, &Window::FormPaint);
    w.OnResize = handler(&w, &Window::FormResize);
    w.OnClose = handler(&w, &Window::FormClose);
    w.OnMouseMove = handler(&w, &Window::FormMouseMove);
}

/// The numbers a hand-over writes into a tool window: true when all are
/// finite; otherwise the design is no valid one, which is told, and
/// nothing is handed over (no "INF" reaches the tool window).
bool handOverable(std::initializer_list<double> values);

/// The export list of a box window: items "# 1" .. "# 6" under the text "export".
platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width);

}  // namespace boxes
