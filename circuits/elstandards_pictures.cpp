#include "circuits/elstandards_pictures.h"

#include <string>

namespace circuits {

using namespace platform;

namespace {

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

void blank(Canvas& c, int width, int height) {
    c.clear(colors::White, width, height);
    c.pen = Pen{};
    c.font = Font{};
    c.brush = Brush{colors::White};
}

void text(Canvas& c, int x, int y, const std::string& t) {
    c.brush.style = BrushStyle::Clear;
    c.textOut(x, y, t);
    c.brush = Brush{colors::White};
}

/// A resistor as a box along a vertical wire from top to bottom, its name to the right.
void resistorDown(Canvas& c, int x, int top, int bottom, const std::string& name) {
    c.rectangle(x - 6, top, x + 7, bottom);
    text(c, x + 10, (top + bottom) / 2 - 7, name);
}

/// A diode pointing down with its bar at y + 8.
void diodeDown(Canvas& c, int x, int y) {
    c.brush = Brush{colors::Black};
    c.polygon({{x - 7, y - 6}, {x + 7, y - 6}, {x, y + 7}});
    c.brush = Brush{colors::White};
    line(c, x - 8, y + 8, x + 9, y + 8);
}

/// A diode pointing right with its bar at x + 8.
void diodeRight(Canvas& c, int x, int y) {
    c.brush = Brush{colors::Black};
    c.polygon({{x - 6, y - 7}, {x - 6, y + 7}, {x + 7, y}});
    c.brush = Brush{colors::White};
    line(c, x + 8, y - 8, x + 8, y + 9);
}

/// A diode on a diagonal wire, pointing along (dx, dy) of ±1 each.
void diodeAlong(Canvas& c, int x, int y, int dx, int dy) {
    // The triangle's tip and base ends, 8 px along and 6 px across the diagonal.
    const int tipX = x + 5 * dx, tipY = y + 5 * dy;
    const int backX = x - 5 * dx, backY = y - 5 * dy;
    c.brush = Brush{colors::Black};
    c.polygon({{backX - 6 * dy, backY + 6 * dx}, {backX + 6 * dy, backY - 6 * dx}, {tipX, tipY}});
    c.brush = Brush{colors::White};
    line(c, tipX - 6 * dy, tipY + 6 * dx, tipX + 6 * dy, tipY - 6 * dx);
}

/// An LED: a diode pointing down with two arrows of its light.
void ledDown(Canvas& c, int x, int y) {
    diodeDown(c, x, y);
    for (int k = 0; k < 2; ++k) {
        const int ax = x + 10, ay = y - 4 + 7 * k;
        line(c, ax, ay, ax + 8, ay - 6);
        line(c, ax + 8, ay - 6, ax + 4, ay - 6);
        line(c, ax + 8, ay - 6, ax + 8, ay - 2);
    }
}

/// A capacitor in a vertical wire at y, its name to the right; `polarised` marks the plus plate.
void capacitorDown(Canvas& c, int x, int y, const std::string& name, bool polarised = false) {
    line(c, x - 10, y - 3, x + 10, y - 3);
    line(c, x - 10, y + 3, x + 10, y + 3);
    if (polarised) text(c, x - 20, y - 16, "+");
    text(c, x + 13, y - 7, name);
}

void ground(Canvas& c, int x, int y) {
    line(c, x - 9, y, x + 10, y);
    line(c, x - 5, y + 3, x + 6, y + 3);
}

void dot(Canvas& c, int x, int y) {
    c.brush = Brush{colors::Black};
    c.ellipse(x - 2, y - 2, x + 3, y + 3);
    c.brush = Brush{colors::White};
}

}  // namespace

void drawLedStrings(Canvas& c, int w, int h) {
    blank(c, w, h);
    const int top = 28, bottom = h - 24;
    text(c, 8, 4, "+U");
    line(c, 20, top, w - 40, top);
    line(c, 20, bottom, w - 40, bottom);
    text(c, 8, bottom + 4, "0 V");
    // Three strings of N LEDs, each with its resistor; more rows continue to the right.
    for (int s = 0; s < 3; ++s) {
        const int x = 50 + s * 90;
        dot(c, x, top);
        dot(c, x, bottom);
        line(c, x, top, x, top + 14);
        resistorDown(c, x, top + 14, top + 50, s == 0 ? "R" : "");
        line(c, x, top + 50, x, top + 70);
        ledDown(c, x, top + 78);
        line(c, x, top + 86, x, top + 102);
        ledDown(c, x, top + 110);
        line(c, x, top + 118, x, top + 126);
        text(c, x - 3, top + 128, ":");
        line(c, x, top + 144, x, top + 150);
        ledDown(c, x, top + 158);
        line(c, x, top + 166, x, bottom);
    }
    text(c, 24, top + 96, "N");
    text(c, w - 36, top + 96, "...");
}

void drawRectifier(Canvas& c, int w, int h, bool bridge) {
    blank(c, w, h);
    const int top = 30, bottom = h - 28;
    // The transformer: two coils and the core between them.
    for (int k = 0; k < 4; ++k) {
        c.arc(20, top + 10 + 18 * k, 38, top + 28 + 18 * k, 29, top + 28 + 18 * k, 29, top + 10 + 18 * k);
        c.arc(52, top + 10 + 18 * k, 70, top + 28 + 18 * k, 61, top + 10 + 18 * k, 61, top + 28 + 18 * k);
    }
    line(c, 44, top + 6, 44, top + 86);
    line(c, 46, top + 6, 46, top + 86);
    text(c, 6, 4, "230 V ~");
    text(c, 66, 4, "Uac");
    const int out = 330;
    if (bridge) {
        // The bridge as a diamond of four diodes between the coil's ends and the outputs.
        const int cx = 170, cy = (top + bottom) / 2;
        line(c, 61, top + 10, 61, top);
        line(c, 61, top, cx, top);
        line(c, cx, top, cx, cy - 40);
        line(c, 61, top + 82, 61, bottom);
        line(c, 61, bottom, cx, bottom);
        line(c, cx, bottom, cx, cy + 40);
        line(c, cx - 40, cy, cx, cy - 40);
        line(c, cx, cy - 40, cx + 40, cy);
        line(c, cx - 40, cy, cx, cy + 40);
        line(c, cx, cy + 40, cx + 40, cy);
        diodeAlong(c, cx - 20, cy - 20, 1, -1);
        diodeAlong(c, cx + 20, cy - 20, 1, 1);
        diodeAlong(c, cx - 20, cy + 20, 1, 1);
        diodeAlong(c, cx + 20, cy + 20, 1, -1);
        line(c, cx + 40, cy, out - 60, cy);
        line(c, out - 60, cy, out - 60, 12);
        line(c, out - 60, 12, out + 80, 12);
        line(c, cx - 40, cy, cx - 52, cy);
        line(c, cx - 52, cy, cx - 52, h - 10);
        line(c, cx - 52, h - 10, out + 80, h - 10);
        text(c, cx - 30, 4, "4x Ud");
    } else {
        line(c, 61, top + 10, 61, 12);
        line(c, 61, 12, out + 80, 12);
        diodeRight(c, 150, 12);
        line(c, 61, top + 82, 61, h - 10);
        line(c, 61, h - 10, out + 80, h - 10);
        text(c, 138, 20, "Ud");
    }
    // The reservoir capacitor and the load.
    dot(c, out, 12);
    dot(c, out, h - 10);
    line(c, out, 12, out, h / 2 - 4);
    capacitorDown(c, out, h / 2, "C", true);
    line(c, out, h / 2 + 4, out, h - 10);
    dot(c, out + 80, 12);
    dot(c, out + 80, h - 10);
    line(c, out + 80, 12, out + 80, 40);
    resistorDown(c, out + 80, 40, 110, "RL");
    line(c, out + 80, 110, out + 80, h - 10);
    text(c, out + 24, 24, "Upk");
}

void drawRegulator(Canvas& c, int w, int h, RegulatorFamily family) {
    blank(c, w, h);
    const bool switching = family == kLm2575;
    const bool negative = family == kLm337;
    const int rail = 50, gnd = h - 30;
    const int icLeft = 150, icRight = 250, icTop = 25, icBottom = 85;
    // Input, IC, output.
    text(c, 8, rail - 22, negative ? "-Uin" : "Uin");
    line(c, 10, rail, icLeft, rail);
    c.rectangle(icLeft, icTop, icRight, icBottom);
    const char* names[] = {"LM317", "LM337", "LM2941", "LM2991", "LM2575"};
    text(c, icLeft + 22, icTop + 6, names[int(family) < 5 ? int(family) : 0]);
    text(c, icLeft + 4, rail - 7, "IN");
    text(c, icRight - 30, rail - 7, "OUT");
    const int out = w - 30;
    line(c, icRight, rail, switching ? icRight + 30 : out, rail);
    text(c, out - 30, rail - 22, negative ? "-Uout" : "Uout");
    // C1 at the input.
    dot(c, 60, rail);
    line(c, 60, rail, 60, 110);
    capacitorDown(c, 60, 114, "C1", true);
    line(c, 60, 118, 60, gnd);
    int node = out - 80;   // where R1 meets the output
    if (switching) {
        // The coil and the catch diode of the switching regulator.
        const int lx = icRight + 30;
        for (int k = 0; k < 4; ++k) c.arc(lx + 14 * k, rail - 8, lx + 14 * (k + 1), rail + 8, lx + 14 * (k + 1), rail,
                                          lx + 14 * k, rail);
        text(c, lx + 18, rail - 26, "L1");
        line(c, lx + 56, rail, out, rail);
        dot(c, lx, rail);
        line(c, lx, rail, lx, 110);
        diodeAlong(c, lx, 118, 0, -1);   // the catch diode conducts from ground to the coil
        text(c, lx + 10, 112, "D1");
        line(c, lx, 126, lx, gnd);
        node = out - 60;
    }
    dot(c, node, rail);
    line(c, node, rail, node, 100);
    resistorDown(c, node, 92, 132, "R1");
    line(c, node, 132, node, 160);
    dot(c, node, 160);
    line(c, node, 160, node, 166);
    resistorDown(c, node, 166, 202, "R2");
    line(c, node, 202, node, gnd);
    // The adjust pin (feedback of the switching IC) to the divider.
    const int adj = (icLeft + icRight) / 2;
    text(c, adj - 12, icBottom - 16, switching ? "FB" : "ADJ");
    line(c, adj, icBottom, adj, 160);
    line(c, adj, 160, node, 160);
    // C2 from the adjust pin, C3 at the output.
    if (family == kLm317 || family == kLm337) {
        dot(c, adj, 160);
        line(c, adj, 160, adj, 180);
        capacitorDown(c, adj, 184, "C2");
        line(c, adj, 188, adj, gnd);
    }
    if (switching) {
        // The switching IC's ground pin.
        line(c, icLeft + 20, icBottom, icLeft + 20, gnd);
    }
    dot(c, out, rail);
    line(c, out, rail, out, 110);
    capacitorDown(c, out, 114, "C3", true);
    line(c, out, 118, out, gnd);
    line(c, 10, gnd, out + 10, gnd);
    dot(c, 30, gnd);
    ground(c, 30, gnd + 4);
    text(c, 8, gnd - 18, "0 V");
    text(c, icLeft, h - 22, "Uout = Uref (1 + R2/R1) + Iadj R2");
}

void drawSourceCharacteristic(Canvas& c, int w, int h) {
    blank(c, w, h);
    const int x0 = 30, y0 = h - 24, right = w - 12, top = 14;
    // Axes with their arrows.
    line(c, x0, y0, right, y0);
    line(c, right, y0, right - 6, y0 - 3);
    line(c, right, y0, right - 6, y0 + 3);
    line(c, x0, y0, x0, top);
    line(c, x0, top, x0 - 3, top + 6);
    line(c, x0, top, x0 + 3, top + 6);
    text(c, x0 - 12, top - 4, "U");
    text(c, right - 8, y0 + 4, "I");
    // The source's line from U0 to Isc.
    const int u0y = top + 16, iscX = right - 24;
    c.pen = Pen{colors::Blue, 2, PenStyle::Solid};
    line(c, x0, u0y, iscX, y0);
    c.pen = Pen{};
    text(c, x0 - 24, u0y - 7, "U0");
    text(c, iscX - 8, y0 + 4, "Isc");
    // The two load points, dashed to the axes.
    const auto point = [&](double share, const char* u, const char* i) {
        const int x = x0 + int(share * (iscX - x0)), y = u0y + int(share * (y0 - u0y));
        c.pen = Pen{colors::Black, 1, PenStyle::Dash};
        line(c, x0, y, x, y);
        line(c, x, y, x, y0);
        c.pen = Pen{};
        dot(c, x, y);
        text(c, x0 - 26, y - 7, u);
        text(c, x - 8, y0 + 4, i);
    };
    point(0.3, "UL1", "IL1");
    point(0.6, "UL2", "IL2");
}

void drawSourceCircuit(Canvas& c, int w, int h) {
    blank(c, w, h);
    const int top = 16, bottom = h - 14, left = 24;
    // U0 as a circle, Ri in series above it.
    c.ellipse(left - 12, h / 2 - 12, left + 12, h / 2 + 12);
    line(c, left, h / 2 - 8, left, h / 2 + 8);
    text(c, left - 20, h / 2 - 28, "U0");
    line(c, left, top, left, h / 2 - 12);
    line(c, left, h / 2 + 12, left, bottom);
    line(c, left, top, 80, top);
    c.rectangle(80, top - 6, 120, top + 7);
    text(c, 92, top + 9, "Ri");
    // The terminals, the short circuit dashed, the two loads.
    const int terminal = 125, lastLoad = terminal + 115;
    line(c, 120, top, lastLoad, top);
    line(c, left, bottom, lastLoad, bottom);
    dot(c, terminal, top);
    dot(c, terminal, bottom);
    text(c, terminal - 54, h / 2 - 7, "UL1,2");
    c.pen = Pen{colors::Black, 1, PenStyle::Dash};
    line(c, terminal + 24, top, terminal + 24, bottom);
    c.pen = Pen{};
    text(c, terminal + 27, h / 2 - 7, "Isc");
    for (int k = 0; k < 2; ++k) {
        const int x = terminal + 65 + 50 * k;
        dot(c, x, top);
        dot(c, x, bottom);
        resistorDown(c, x, h / 2 - 20, h / 2 + 20, k == 0 ? "RL1" : "RL2");
        line(c, x, top, x, h / 2 - 20);
        line(c, x, h / 2 + 20, x, bottom);
        text(c, x - 20, top + 4, k == 0 ? "IL1" : "IL2");
    }
}

void drawZenerStabiliser(Canvas& c, int w, int h) {
    blank(c, w, h);
    const int top = 30, bottom = h - 24, left = 40, out = w - 60;
    text(c, left - 30, top - 8, "+");
    text(c, left - 34, h / 2 - 7, "U1");
    dot(c, left, top);
    dot(c, left, bottom);
    line(c, left, top, 110, top);
    c.rectangle(110, top - 7, 170, top + 7);
    text(c, 130, top - 24, "R1");
    line(c, 170, top, out, top);
    line(c, left, bottom, out, bottom);
    // The Zener diode, pointing up from ground: its cathode at the output.
    const int zx = 200, zy = h / 2;
    dot(c, zx, top);
    dot(c, zx, bottom);
    line(c, zx, top, zx, zy - 8);
    c.brush = Brush{colors::Black};
    c.polygon({{zx - 8, zy + 7}, {zx + 8, zy + 7}, {zx, zy - 7}});
    c.brush = Brush{colors::White};
    line(c, zx - 9, zy - 8, zx + 9, zy - 8);
    line(c, zx - 9, zy - 8, zx - 12, zy - 4);
    line(c, zx + 9, zy - 8, zx + 12, zy - 12);
    line(c, zx, zy + 7, zx, bottom);
    text(c, zx + 14, zy - 7, "ZD");
    // The load and the output terminals.
    const int rx = 260;
    dot(c, rx, top);
    dot(c, rx, bottom);
    line(c, rx, top, rx, zy - 22);
    resistorDown(c, rx, zy - 22, zy + 22, "R2");
    line(c, rx, zy + 22, rx, bottom);
    dot(c, out, top);
    dot(c, out, bottom);
    text(c, out + 8, h / 2 - 7, "U2");
}

}  // namespace circuits
