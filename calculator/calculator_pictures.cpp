/*
 * Draws the calculator's small bitmaps onto the canvas of the Picture it is handed. A function
 * first calls setSize and only then takes the canvas, sets up its drawing tools and draws in pixel
 * coordinates. Nothing is kept between calls, so a changed state, such as a moved lever, needs a
 * new drawing.
 */
#include "calculator/calculator_pictures.h"

#include <string>

namespace calc {

using namespace platform;

void drawDipSwitch(Picture& picture, bool on) {
    picture.setSize(kDipWidth, kDipHeight, colors::White);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 1, PenStyle::Solid};
    c.brush = Brush{rgb(64, 64, 64)};
    c.rectangle(0, 0, kDipWidth, kDipHeight);
    // The lever: a white block in the upper (on) or lower (off) half.
    c.brush = Brush{colors::White};
    // The lever is 10 pixels high: on it spans 2 to 12, off 12 to 22, which leaves a dark rim of 2
    // pixels at either end.
    const int top = on ? 2 : kDipHeight / 2;
    c.rectangle(2, top, kDipWidth - 2, top + kDipHeight / 2 - 2);
}

void drawDipFrame(Picture& picture) {
    const int width = 9 * kDipPitch;
    picture.setSize(width, 14, colors::White);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 1, PenStyle::Solid};
    c.font.size = 7;
    c.textOut(2, 0, "ON");
    // The arrow points up, to the levers' on side.
    c.moveTo(26, 12);
    c.lineTo(26, 2);
    c.moveTo(23, 5);
    c.lineTo(26, 2);
    c.lineTo(29, 5);
    c.moveTo(34, 12);
    c.lineTo(width - 1, 12);
}

void drawDipNumbers(Picture& picture, bool reversed) {
    picture.setSize(9 * kDipPitch, 12, colors::White);
    Canvas& c = picture.canvas();
    c.font.size = 7;
    for (int k = 1; k <= 9; ++k) c.textOut((k - 1) * kDipPitch + 3, 0, std::to_string(reversed ? 10 - k : k));
}

void drawKeyboard(Picture& picture) {
    constexpr int kWhite = 14, kHeight = 60;
    picture.setSize(7 * kWhite + 1, kHeight + 1, colors::White);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 1, PenStyle::Solid};
    c.brush = Brush{colors::White};
    // The extra pixel in width makes neighbouring keys share one border line.
    for (int i = 0; i < 7; ++i) c.rectangle(i * kWhite, 0, i * kWhite + kWhite + 1, kHeight + 1);
    // The black keys between C-D, D-E, F-G, G-A and A-B.
    c.brush = Brush{colors::Black};
    // Index 3 is left out because E and F have no black key between them. Index 1 gives a key from
    // x = 10 to 19, around the border at 14.
    for (int i : {1, 2, 4, 5, 6}) c.rectangle(i * kWhite - 4, 0, i * kWhite + 5, kHeight * 3 / 5);
    c.font.size = 7;
    c.brush = Brush{colors::White};
    c.textOut(3, kHeight - 13, "C");
    c.textOut(5 * kWhite + 3, kHeight - 13, "A");
}

void drawStopMark(Picture& picture) {
    picture.setSize(21, 21, colors::White);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Red, 1, PenStyle::Solid};
    c.brush = Brush{colors::Red};
    c.ellipse(1, 1, 20, 20);
    c.pen = Pen{colors::White, 1, PenStyle::Solid};
    c.brush = Brush{colors::White};
    c.rectangle(7, 7, 14, 14);
}

}  // namespace calc
