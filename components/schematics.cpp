#include "components/schematics.h"

#include <string>

namespace components {

using namespace platform;

namespace {

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// A resistor as a box from (x, top) down to (x, bottom), its name to the right.
void resistorDown(Canvas& c, int x, int top, int bottom, const std::string& name) {
    c.brush = Brush{colors::White};
    c.rectangle(x - 6, top, x + 7, bottom);
    c.textOut(x + 10, (top + bottom) / 2 - 7, name);
}

/// A capacitor across a horizontal wire at x, its name above.
void capacitorAcross(Canvas& c, int x, int y, const std::string& name) {
    line(c, x - 3, y - 9, x - 3, y + 9);
    line(c, x + 3, y - 9, x + 3, y + 9);
    c.textOut(x - 8, y - 26, name);
}

/// A capacitor in a vertical wire at y, its name to the right.
void capacitorDown(Canvas& c, int x, int y, const std::string& name) {
    line(c, x - 9, y - 3, x + 9, y - 3);
    line(c, x - 9, y + 3, x + 9, y + 3);
    c.textOut(x + 12, y - 7, name);
}

void ground(Canvas& c, int x, int y) { line(c, x - 8, y, x + 9, y); }

void blank(Canvas& c, int width, int height) {
    c.clear(colors::White, width, height);
    c.pen = Pen{};
    c.font = Font{};
    c.brush = Brush{colors::White};
}

}  // namespace

void drawTubeStage(Canvas& c, int w, int h) {
    blank(c, w, h);
    const int ground_ = h - 16, rail = 22;
    const int tx = w / 2, ty = h / 2;   // the valve's centre
    // The valve: envelope, anode plate, grid and cathode.
    c.ellipse(tx - 26, ty - 30, tx + 26, ty + 30);
    line(c, tx - 10, ty - 14, tx + 10, ty - 14);
    for (int x = tx - 12; x <= tx + 10; x += 6) line(c, x, ty, x + 3, ty);
    line(c, tx - 10, ty + 14, tx + 10, ty + 14);
    // Anode resistor from the rail, the output through C2 into R3.
    c.textOut(tx - 12, 2, "+Uo");
    line(c, tx, rail, tx, ty - 14);
    resistorDown(c, tx, rail + 6, ty - 48, "Ra");
    const int out = ty - 40;
    line(c, tx, out, w - 30, out);
    capacitorAcross(c, tx + 50, out, "C2");
    line(c, w - 30, out, w - 30, ground_);
    resistorDown(c, w - 30, out + 14, ground_ - 14, "R3");
    // Grid: C1 from the input, Rg to ground.
    const int gx = tx - 60;
    line(c, 6, ty, tx - 12, ty);
    capacitorAcross(c, 26, ty, "C1");
    line(c, gx, ty, gx, ground_);
    resistorDown(c, gx, ty + 14, ground_ - 10, "Rg");
    // Cathode: Rk with Ck beside it.
    line(c, tx, ty + 14, tx, ground_);
    resistorDown(c, tx, ty + 38, ground_ - 10, "Rk");
    const int cx = tx + 40;
    line(c, tx, ty + 32, cx, ty + 32);
    line(c, cx, ty + 32, cx, ground_);
    capacitorDown(c, cx, (ty + 32 + ground_) / 2, "Ck");
    line(c, gx, ground_, w - 30, ground_);
    ground(c, tx, ground_ + 4);
}

void drawNtcDivider(Canvas& c, int w, int h, bool ntcBelow) {
    blank(c, w, h);
    const int x = w / 3, top = 16, bottom = h - 16, mid = h / 2;
    c.textOut(x - 8, 0, "U");
    line(c, x, top, x, bottom);
    resistorDown(c, x, top + 8, mid - 8, ntcBelow ? "R2" : "NTC");
    resistorDown(c, x, mid + 8, bottom - 8, ntcBelow ? "NTC" : "R2");
    // The output across the lower part, to the ADC.
    line(c, x, mid, w - 24, mid);
    c.ellipse(w - 26, mid - 2, w - 21, mid + 3);
    c.textOut(w - 30, mid + 6, "Ux");
    ground(c, x, bottom);
}

}  // namespace components
