#pragma once
// Pieces every drawing tool window builds the same way: its row of six
// standard speed buttons, the small cancel button that Escape presses, and
// the paint that re-reads its keys, follows the language and the window
// colour and draws when the drawing is wanted.

#include <functional>
#include <initializer_list>

#include "frame/window_frame.h"
#include "frame/window_texts.h"

namespace frame {

/// "SpeedButton1" .. "SpeedButton6" from (left, top), 34 px apart: close,
/// update, print, help, save and open the configuration.
void standardButtonRow(platform::Form& form, std::initializer_list<platform::SpeedButton**> buttons, int left, int top);
/// A control of the form at its place with its caption.
template <class T>
T* placed(platform::Form& form, platform::Control* parent, const char* name, int left, int top, int width, int height,
          const char* caption = "") {
    auto* c = form.make<T>(parent, name);
    c->setBounds(left, top, width, height);
    c->setCaption(caption);
    return c;
}
/// A 20 × 20 button "-" at (left, top) that Escape presses.
platform::Button* cancelButton(platform::Form& form, const char* name, int left, int top);
/// Makes room for the row of tool buttons at the top left: every control
/// standing on the form so far moves down by the row's height, and the
/// client area grows by as much.
void makeRoomForToolRow(platform::Form& form);
/// The driver's web button, greyed with a hint saying why when the driver
/// has no web address.
void showDriverLinkOrWhyNot(platform::SpeedButton& button);

/// The paint: the frame's keys of the paint, the captions in the language,
/// the window colour, then `draw` when the drawing is wanted.
template <class Window>
void paintDrawing(Window& window, WindowFrame& frame, const std::function<void()>& draw) {
    WindowFrame::PaintScope scope(frame);
    frame.reReadOnPaint();
    applyLanguage(window);
    frame.applyWindowColor();
    scope.drawIfWanted(draw);
}

/// The row of an electronics calculator that keeps no file: no settings or
/// configuration section, help at the electronics anchors with help context
/// 37, the window printed as it is; language, colour and online help re-read
/// on show.
extern const WindowRow kElectronicsCalculatorRow;

}  // namespace frame
