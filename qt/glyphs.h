#pragma once
// The pictures of speed buttons, drawn with a painter (no image files).

#include <QIcon>
#include <QPainter>
#include <QRect>

#include "platform/controls.h"

namespace qtbind {

/// Draws `glyph` into `box` (a square of about 16 pixels looks best).
void drawGlyph(QPainter& painter, const QRect& box, platform::Glyph glyph);
/// The glyph as an icon of 16 x 16 pixels; a null icon for Glyph::None.
QIcon glyphIcon(platform::Glyph glyph);

}  // namespace qtbind
