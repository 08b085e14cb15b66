// The side sections of the four line types: the open mouth on the left, the
// closed end on the right, the driver drawn where it sits, and the letters
// of the window's dimensions beside the walls.

#include "horn/transmission_line_window.h"

using namespace platform;

namespace {

constexpr int kWidth = 200, kHeight = 127;
constexpr int kMouthX = 18, kEndX = 170;   // the line runs from the mouth to the closed end
constexpr int kTop = 28, kBottom = 96;     // height b

void wall(Canvas& c, int x1, int y1, int x2, int y2) {
    c.pen = Pen{colors::Black, 2};
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// A dimension line with end ticks and its letter.
void dimension(Canvas& c, int x1, int y1, int x2, int y2, const char* letter, int textX, int textY) {
    c.pen = Pen{colors::Navy, 1};
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    if (y1 == y2) {
        for (int x : {x1, x2}) {
            c.moveTo(x, y1 - 3);
            c.lineTo(x, y1 + 4);
        }
    } else {
        for (int y : {y1, y2}) {
            c.moveTo(x1 - 3, y);
            c.lineTo(x1 + 4, y);
        }
    }
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.font = Font{};
    c.font.color = colors::Navy;
    c.textOut(textX, textY, letter);
}

/// The driver in the closed end wall at x, radiating to the left.
void endDriver(Canvas& c, int x, int centreY) {
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{colors::Silver, BrushStyle::Solid};
    c.polygon({{x, centreY - 16}, {x + 10, centreY - 6}, {x + 10, centreY + 6}, {x, centreY + 16}});
    c.brush = Brush{colors::Gray, BrushStyle::Solid};
    c.rectangle(x + 10, centreY - 7, x + 18, centreY + 8);
}

/// The driver in the top wall at x, radiating downwards into the line.
void sideDriver(Canvas& c, int x, int y) {
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{colors::Silver, BrushStyle::Solid};
    c.polygon({{x - 16, y}, {x - 6, y - 10}, {x + 6, y - 10}, {x + 16, y}});
    c.brush = Brush{colors::Gray, BrushStyle::Solid};
    c.rectangle(x - 7, y - 18, x + 8, y - 10);
}

void drawStraight(Canvas& c, bool offset) {
    // The offset line leaves room above it for the driver and l1.
    const int top = offset ? kTop + 14 : kTop;
    wall(c, kMouthX, top, kEndX, top);
    wall(c, kMouthX, kBottom, kEndX, kBottom);
    wall(c, kEndX, top, kEndX, kBottom);
    const int driverX = kEndX - (kEndX - kMouthX) / 4;
    if (offset) {
        sideDriver(c, driverX, top);
        dimension(c, driverX, top - 22, kEndX, top - 22, "l1", (driverX + kEndX) / 2 + 2, top - 37);
    } else {
        endDriver(c, kEndX, (top + kBottom) / 2);
    }
    dimension(c, kMouthX, kBottom + 12, kEndX, kBottom + 12, "l", (kMouthX + kEndX) / 2, kBottom + 14);
    dimension(c, kEndX - 14, top, kEndX - 14, kBottom, "b", kEndX - 26, (top + kBottom) / 2 - 7);
}

void drawTapered(Canvas& c) {
    const int mouthTop = kBottom - (kBottom - kTop) / 4;   // d = b / 4
    wall(c, kMouthX, mouthTop, kEndX, kTop);
    wall(c, kMouthX, kBottom, kEndX, kBottom);
    wall(c, kEndX, kTop, kEndX, kBottom);
    endDriver(c, kEndX, (kTop + kBottom) / 2);
    dimension(c, kMouthX, kBottom + 12, kEndX, kBottom + 12, "l", (kMouthX + kEndX) / 2, kBottom + 14);
    dimension(c, kEndX - 14, kTop + 4, kEndX - 14, kBottom, "b", kEndX - 26, (kTop + kBottom) / 2 - 7);
    dimension(c, kMouthX - 8, mouthTop, kMouthX - 8, kBottom, "d", kMouthX - 4, mouthTop - 16);
}

void drawCoupled(Canvas& c) {
    const int chamberX = 118, lineTop = kBottom - 24;
    wall(c, chamberX, kTop, kEndX, kTop);
    wall(c, kEndX, kTop, kEndX, kBottom);
    wall(c, kMouthX, kBottom, kEndX, kBottom);
    wall(c, chamberX, kTop, chamberX, lineTop);
    wall(c, kMouthX, lineTop, chamberX, lineTop);
    endDriver(c, kEndX, (kTop + kBottom) / 2 - 8);
    dimension(c, chamberX, kTop - 10, kEndX, kTop - 10, "l1", (chamberX + kEndX) / 2 - 4, kTop - 25);
    dimension(c, kMouthX, lineTop - 10, chamberX, lineTop - 10, "l2", (kMouthX + chamberX) / 2 - 4, lineTop - 25);
    dimension(c, kMouthX, kBottom + 12, kEndX, kBottom + 12, "l", (kMouthX + kEndX) / 2, kBottom + 14);
    dimension(c, chamberX + 10, kTop, chamberX + 10, kBottom, "b", chamberX + 14, kTop + 6);
    dimension(c, kMouthX + 10, lineTop, kMouthX + 10, kBottom, "d", kMouthX + 14, lineTop + 5);
}

}  // namespace

namespace horn {

void drawTmlPicture(Picture& picture, int type) {
    picture.setSize(kWidth, kHeight, colors::White);
    Canvas& c = picture.canvas();
    switch (type) {
    case kStraightLine: drawStraight(c, false); break;
    case kTaperedLine: drawTapered(c); break;
    case kCoupledLine: drawCoupled(c); break;
    default: drawStraight(c, true); break;
    }
}

}  // namespace horn
