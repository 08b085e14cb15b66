/*
 * Draws the face or side view of a connector, with numbered pins, on a canvas of a given size. The
 * entry function clears the canvas, resets pen, font and brush, and lets the index choose a shape
 * helper. The helpers place everything relative to the canvas centre or edges, and the round faces
 * and the block pass their pins on to a shared dot-and-number routine. The canvas brush is shared
 * state: a helper counts on finding it white, and whoever changes it sets it back to white.
 */
#include "circuits/connector_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace circuits {

using namespace platform;

namespace {

// Angles run counterclockwise from the right: 0 is right, 90 top, 180 left, and -30 the same place
// as 330.
struct Pin {
    double angle;   ///< degrees, 90 at the top; ignored for the centre pin
    int number;
    bool centre = false;
};

// Centres the text on (x, y). The clear brush keeps the text background from covering the drawing;
// the white brush set afterwards is what the next shape is filled with.
void label(Canvas& c, int x, int y, const std::string& t) {
    c.brush.style = BrushStyle::Clear;
    c.textOut(x - c.textWidth(t) / 2, y - c.textHeight(t) / 2, t);
    c.brush = Brush{colors::White};
}

void pinAt(Canvas& c, int x, int y, int number, int labelDx, int labelDy) {
    c.brush = Brush{colors::Black};
    c.ellipse(x - 5, y - 5, x + 6, y + 6);
    c.brush = Brush{colors::White};
    label(c, x + labelDx, y + labelDy, std::to_string(number));
}

/// A round face with its pins on a circle (XLR, DIN), a key notch at the top.
void roundFace(Canvas& c, int width, int height, const std::vector<Pin>& pins, bool notch) {
    // The circle fits the shorter side with 8 pixels to spare: 250 x 150 gives r = 67, pins at
    // radius 36 and numbers at radius 53.
    const int cx = width / 2, cy = height / 2, r = std::min(width, height) / 2 - 8;
    c.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    if (notch) c.rectangle(cx - 6, cy - r, cx + 7, cy - r + 10);
    const int pinRadius = r * 55 / 100, labelRadius = r * 80 / 100;
    for (const Pin& p : pins) {
        if (p.centre) {
            // A centre pin has no direction to push its number outwards, so the number goes 14
            // pixels below it.
            pinAt(c, cx, cy, p.number, 0, 14);
            continue;
        }
        const double a = p.angle * std::numbers::pi / 180;
        const int x = cx + int(std::lround(pinRadius * std::cos(a)));
        // Canvas y grows downwards, so the sine is subtracted to bring 90 degrees to the top. With
        // pinRadius 36, a pin at 45 degrees lies 25 pixels right of and above the centre.
        const int y = cy - int(std::lround(pinRadius * std::sin(a)));
        const int lx = cx + int(std::lround(labelRadius * std::cos(a)));
        const int ly = cy - int(std::lround(labelRadius * std::sin(a)));
        pinAt(c, x, y, p.number, lx - x, ly - y);
    }
}

/// A jack plug from the side: sleeve, rings and tip, numbered from the sleeve.
void jackPlug(Canvas& c, int width, int height, int contacts) {
    const int cy = height / 2, left = 20, right = width - 20;
    c.rectangle(left, cy - 22, left + 40, cy + 23);   // the grip
    const int length = right - (left + 40);
    // Width 250 and 3 contacts give length 170 and segment 56, so the contacts start at 60, 116
    // and 172. The last one ends at right - 10 = 220 and takes up the division remainder; contacts
    // must not be 0.
    const int segment = length / contacts;
    for (int i = 0; i < contacts; ++i) {
        const int x1 = left + 40 + i * segment;
        const int x2 = i + 1 == contacts ? right - 10 : x1 + segment - 6;
        c.rectangle(x1, cy - 10, x2, cy + 11);
        if (i + 1 < contacts) {
            c.brush = Brush{colors::Black};
            c.rectangle(x2, cy - 10, x2 + 6, cy + 11);   // the insulating ring
            c.brush = Brush{colors::White};
        }
        label(c, (x1 + x2) / 2, cy + 28, std::to_string(i + 1));
    }
    c.polygon({{right - 10, cy - 10}, {right, cy}, {right - 10, cy + 10}});
}

/// The ISO block: pins 1, 3, 5, 7 above, 2, 4, 6, 8 below.
void isoBlock(Canvas& c, int width, int height) {
    const int left = 30, right = width - 30, top = height / 2 - 35, bottom = height / 2 + 35;
    c.rectangle(left, top, right, bottom);
    c.rectangle(left - 8, top + 25, left, bottom - 25);   // the latch
    // Width 250 gives a step of 47 and columns at 53, 100, 147 and 194. The 30 pixel label offset
    // puts the numbers 10 pixels outside the block.
    const int step = (right - left) / 4;
    for (int i = 0; i < 4; ++i) {
        const int x = left + step / 2 + i * step;
        pinAt(c, x, top + 20, 2 * i + 1, 0, -30);
        pinAt(c, x, bottom - 20, 2 * i + 2, 0, 30);
    }
}

/// The DIN loudspeaker plug: the round pin (1) and the flat pin (2).
void dinLoudspeaker(Canvas& c, int width, int height) {
    // All sizes here are fixed pixels around the centre, so this picture does not scale with the
    // canvas.
    const int cx = width / 2, cy = height / 2;
    c.rectangle(cx - 60, cy - 30, cx + 61, cy + 31);
    c.brush = Brush{colors::Black};
    c.ellipse(cx - 38, cy - 8, cx - 21, cy + 9);
    c.rectangle(cx + 22, cy - 12, cx + 28, cy + 13);
    c.brush = Brush{colors::White};
    label(c, cx - 30, cy + 46, "1");
    label(c, cx + 25, cy + 46, "2");
}

}  // namespace

void drawConnectorPicture(Canvas& c, int width, int height, int index) {
    c.clear(colors::White, width, height);
    c.pen = Pen{};
    c.font = Font{};
    c.brush = Brush{colors::White};
    switch (index) {
        case 0: roundFace(c, width, height, {{45, 1}, {135, 2}, {270, 3}}, true); break;
        case 1: roundFace(c, width, height, {{30, 1}, {150, 2}, {210, 3}, {270, 4}, {330, 5}}, true); break;
        case 2: jackPlug(c, width, height, 2); break;
        case 3: jackPlug(c, width, height, 3); break;
        case 4: jackPlug(c, width, height, 4); break;
        // DIN sockets: the pins on an arc around the key, seen onto the contacts.
        case 5: roundFace(c, width, height, {{180, 1}, {135, 4}, {90, 2}, {45, 5}, {0, 3}}, false); break;
        // Five pins 72 degrees apart, counted counterclockwise from 162; 18 and 90 are 378 and 450
        // less a full turn.
        case 6: roundFace(c, width, height, {{162, 1}, {234, 2}, {306, 3}, {18, 4}, {90, 5}}, false); break;
        case 7: roundFace(c, width, height, {{180, 1}, {90, 2}, {0, 3}}, false); break;
        case 8: dinLoudspeaker(c, width, height); break;
        case 9:
            roundFace(c, width, height, {{210, 1}, {150, 4}, {90, 2}, {30, 5}, {-30, 3}, {0, 6, true}}, false);
            break;
        case 10:
            roundFace(c, width, height,
                      {{221, 6}, {176, 1}, {132, 4}, {88, 2}, {44, 5}, {0, 3}, {-44, 7}, {0, 8, true}}, false);
            break;
        // Indices 11 and 12 both end here, as would any index without a case of its own.
        default: isoBlock(c, width, height); break;
    }
}

}  // namespace circuits
