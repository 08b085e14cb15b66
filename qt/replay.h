#pragma once
// Replays a canvas's display list with a QPainter, with the platform's
// drawing semantics: rectangles and ellipses exclude their right and bottom
// edge, arcs run counter-clockwise from the start ray to the end ray, text
// is placed by its top-left corner and filled behind when the brush is solid.

#include <QPainter>
#include <string>

#include "platform/canvas.h"
#include "platform/services.h"

namespace qtbind {

struct ReplayOptions {
    /// Erase to the list's background first (the surface's own erase).
    bool fillBackground = true;
    /// Resolution the list's font sizes refer to; 0: the painter's device.
    /// Printed pages recorded at their own resolution set it, so that a font
    /// keeps its size in points however the page is scaled to the printer.
    int fontDpi = 0;
};

void replay(QPainter& painter, const platform::DisplayList& list, const ReplayOptions& options = {});

/// Width and height of `text` in `font`, measured as the replay draws it.
platform::TextExtent textExtent(const platform::Font& font, const std::string& text);

}  // namespace qtbind
