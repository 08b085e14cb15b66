/*
 * Draws each picture from lines and simple shapes on a grid of 16 by 16 units that is scaled to
 * the width of the box. drawGlyph sets up the scale and picks the shapes, with arrow and page as
 * shared parts, and restores the painter's state at the end. glyphIcon runs the same drawing on a
 * transparent pixmap, so an icon and a directly painted glyph have the same shapes.
 */
#include "qt/glyphs.h"

#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace qtbind {

using platform::Glyph;

namespace {

const QColor ink(40, 40, 40);
const QColor blue(30, 90, 180);
const QColor green(20, 140, 40);
const QColor red(200, 30, 30);
const QColor paper(250, 250, 250);

// The outline points right and is turned about the centre of the box. Angles count
// counterclockwise, while QPainter::rotate turns clockwise on a y axis that points down, hence the
// minus sign: 90 points up and 270 down.
void arrow(QPainter& p, const QRectF& b, double angleDegrees, const QColor& color) {
    p.save();
    p.translate(b.center());
    p.rotate(-angleDegrees);
    const double s = b.width() / 16.0;
    const QPolygonF head{{6 * s, 0}, {-1 * s, -6 * s}, {-1 * s, -2.5 * s}, {-6 * s, -2.5 * s},
                         {-6 * s, 2.5 * s},  {-1 * s, 2.5 * s}, {-1 * s, 6 * s}};
    p.setPen(QPen(color.darker(130), 1));
    p.setBrush(color);
    p.drawPolygon(head);
    p.restore();
}

// Leaves its own pen and brush set on the painter, so a caller that needs others must set them
// after this call.
void page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(r);
}

}  // namespace

void drawGlyph(QPainter& p, const QRect& box, Glyph glyph) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF b(box);
    const double s = b.width() / 16.0;
    // With a box 32 wide whose left edge is 10, s is 2 and at(4, 1.5) lies at x 18, 3 below the
    // top. Heights use the same scale, so a box that is not square does not stretch the picture.
    auto at = [&](double x, double y) { return QPointF(b.left() + x * s, b.top() + y * s); };
    auto rect = [&](double x, double y, double w, double h) { return QRectF(at(x, y), QSizeF(w * s, h * s)); };
    switch (glyph) {
    case Glyph::None: break;
    case Glyph::Close:
    case Glyph::Delete:
    case Glyph::Clear: {
        if (glyph == Glyph::Clear) page(p, rect(3, 1.5, 10, 13));
        p.setPen(QPen(glyph == Glyph::Close ? ink : red, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
        // The cross runs from 5.5 to 10.5 when it must fit on the page, and from 3.5 to 12.5 when
        // it stands alone.
        const double m = glyph == Glyph::Clear ? 5.5 : 3.5;
        p.drawLine(at(m, m), at(16 - m, 16 - m));
        p.drawLine(at(16 - m, m), at(m, 16 - m));
        break;
    }
    case Glyph::Print:
        page(p, rect(4, 1.5, 8, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(rect(1.5, 6, 13, 6), 1.5 * s, 1.5 * s);
        page(p, rect(4, 10, 8, 4.5));
        // Set after the second page, which put its own pen in place; a point is drawn as wide as
        // the pen, here 1.2 units.
        p.setPen(QPen(green, 1.2 * s));
        p.drawPoint(at(12.5, 8));
        break;
    case Glyph::Help:
    case Glyph::Info: {
        p.setPen(QPen(blue.darker(130), 1));
        p.setBrush(blue);
        p.drawEllipse(rect(1.5, 1.5, 13, 13));
        QFont f = p.font();
        f.setBold(true);
        // Pixels rather than points, so the letter keeps its share of the circle at any screen
        // resolution. The fraction is cut off: a box 20 wide gives 12, not 12.5.
        f.setPixelSize(int(10 * s));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect(1.5, 1.5, 13, 13), Qt::AlignCenter, glyph == Glyph::Help ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    case Glyph::Save:
        p.setPen(QPen(ink, 1));
        p.setBrush(blue);
        p.drawRect(rect(1.5, 1.5, 13, 13));
        p.setBrush(paper);
        p.drawRect(rect(4, 1.5, 8, 5.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(rect(4, 9.5, 8, 5));
        break;
    case Glyph::Open: {
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(rect(1.5, 4, 11, 9.5));
        p.setBrush(QColor(250, 220, 120));
        const QPolygonF front{at(3.5, 7), at(15, 7), at(12.5, 13.5), at(1.5, 13.5)};
        p.drawPolygon(front);
        break;
    }
    case Glyph::Update:
    case Glyph::Undo: {
        const QColor c = glyph == Glyph::Update ? green : blue;
        p.setPen(QPen(c, 2 * s, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. Update
        // starts at the top and leaves the upper right quarter open; Undo starts at the right and
        // leaves the lower right quarter open. The arrowhead sits at the start of the arc.
        p.drawArc(rect(3, 3, 10, 10), glyph == Glyph::Update ? 90 * 16 : 0, 270 * 16);
        // Without this the wide round pen of the arc would thicken the arrowhead.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        if (glyph == Glyph::Update)
            p.drawPolygon(QPolygonF{at(8, 0.5), at(12, 3), at(8, 5.5)});
        else
            p.drawPolygon(QPolygonF{at(13, 5), at(10.5, 9.5), at(15.5, 9.5)});
        break;
    }
    case Glyph::Copy:
        page(p, rect(1.5, 1.5, 8, 10));
        page(p, rect(6.5, 4.5, 8, 10));
        break;
    case Glyph::Paste:
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(QColor(200, 150, 80));
        p.drawRect(rect(2, 2.5, 10, 12));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(rect(4.5, 1, 5, 3));
        // Drawn last, so its paper covers part of the board.
        page(p, rect(7, 6.5, 7.5, 8.5));
        break;
    case Glyph::Left: arrow(p, b, 180, blue); break;
    case Glyph::Right: arrow(p, b, 0, blue); break;
    case Glyph::Up: arrow(p, b, 90, blue); break;
    case Glyph::Down: arrow(p, b, 270, blue); break;
    case Glyph::Web:
        p.setPen(QPen(blue.darker(120), 1.1 * s));
        p.setBrush(QColor(170, 210, 250));
        p.drawEllipse(rect(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(rect(5, 1.5, 6, 13));
        p.drawLine(at(1.5, 8), at(14.5, 8));
        p.drawLine(at(8, 1.5), at(8, 14.5));
        break;
    case Glyph::Port: {
        // A tube seen from its open end and along its length.
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(rect(5, 4.5, 9.5, 7));
        p.setBrush(QColor(240, 240, 240));
        // Covers the left end of the rectangle, which has to be drawn first.
        p.drawEllipse(rect(1.5, 4.5, 7, 7));
        p.setBrush(ink);
        p.drawEllipse(rect(3.5, 6.5, 3, 3));
        break;
    }
    case Glyph::Tip: {
        // A light bulb: the start values to begin with.
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(250, 220, 90));
        p.drawEllipse(rect(3.5, 1.5, 9, 9));
        p.setBrush(QColor(170, 170, 170));
        p.setPen(QPen(ink, 1));
        p.drawRect(rect(6, 10.5, 4, 4));
        p.drawLine(at(6, 12.5), at(10, 12.5));
        break;
    }
    case Glyph::Ok: {
        p.setPen(QPen(green, 2.4 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A filled path is closed by Qt, so a brush would turn the tick into a triangle.
        p.setBrush(Qt::NoBrush);
        // One path instead of two lines, so that the round join applies at the corner.
        QPainterPath tick(at(2.5, 8.5));
        tick.lineTo(at(6.5, 12.5));
        tick.lineTo(at(13.5, 3.5));
        p.drawPath(tick);
        break;
    }
    }
    p.restore();
}

QIcon glyphIcon(Glyph glyph) {
    if (glyph == Glyph::None) return {};
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents; the parts no shape covers must be cleared.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawGlyph(p, QRect(0, 0, 16, 16), glyph);
    // Painting must end before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace qtbind
