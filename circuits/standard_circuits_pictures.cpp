#include "circuits/standard_circuits_pictures.h"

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

namespace {

/// A square wave of two periods from (x, y), 24 px wide.
void squareWave(Canvas& c, int x, int y) {
    c.polyline({{x, y + 8}, {x + 6, y + 8}, {x + 6, y}, {x + 12, y}, {x + 12, y + 8}, {x + 18, y + 8}, {x + 18, y},
                {x + 24, y}});
}

/// A capacitor across a horizontal wire at x, its name above.
void capacitorAcross(Canvas& c, int x, int y, const std::string& name) {
    line(c, x - 3, y - 9, x - 3, y + 9);
    line(c, x + 3, y - 9, x + 3, y + 9);
    text(c, x - 8, y - 26, name);
}

/// A resistor along a horizontal wire, its name above.
void resistorAcross(Canvas& c, int left, int right, int y, const std::string& name) {
    c.rectangle(left, y - 6, right, y + 7);
    text(c, (left + right) / 2 - 8, y - 22, name);
}

/// An NPN transistor with its base at (x, y): collector up, emitter down at x + 20.
void npn(Canvas& c, int x, int y) {
    c.ellipse(x - 2, y - 18, x + 34, y + 18);
    line(c, x, y, x + 12, y);
    line(c, x + 12, y - 10, x + 12, y + 10);
    line(c, x + 12, y - 5, x + 20, y - 14);
    line(c, x + 12, y + 5, x + 20, y + 14);
    line(c, x + 20, y + 14, x + 15, y + 13);
    line(c, x + 20, y + 14, x + 18, y + 9);
}

/// A NAND gate wired as an inverter: inputs tied at (x, y), output at x + 50.
void inverter(Canvas& c, int x, int y) {
    line(c, x, y, x + 8, y);
    line(c, x + 8, y - 6, x + 8, y + 6);
    line(c, x + 8, y - 6, x + 14, y - 6);
    line(c, x + 8, y + 6, x + 14, y + 6);
    c.rectangle(x + 14, y - 14, x + 40, y + 15);
    text(c, x + 22, y - 7, "&");
    c.ellipse(x + 40, y - 3, x + 46, y + 4);
    line(c, x + 46, y, x + 50, y);
}

/// The 555 as a box at (x, y) with its pins named.
void timer555(Canvas& c, int x, int y) {
    c.rectangle(x, y, x + 80, y + 120);
    text(c, x + 26, y + 50, "555");
    text(c, x + 4, y + 4, "4");
    text(c, x + 68, y + 4, "8");
    text(c, x + 4, y + 30, "7");
    text(c, x + 4, y + 62, "6");
    text(c, x + 4, y + 90, "2");
    text(c, x + 68, y + 50, "3");
    text(c, x + 68, y + 104, "5");
    text(c, x + 36, y + 104, "1");
}

}  // namespace

void drawMultivibrator(Canvas& c, int w, int h, MultivibratorVariant variant) {
    blank(c, w, h);
    const int rail = 20, gnd = h - 20;
    switch (variant) {
    case kTwoTransistors: {
        text(c, 4, rail - 14, "+Ub");
        line(c, 10, rail, w - 10, rail);
        line(c, 10, gnd, w - 60, gnd);
        const int lx = 60, rx = 250, base = 160;   // the collectors, the bases' height
        const int r2x = 120, r1x = 180;              // the base resistors
        const auto down = [&](int x, const char* name, int to) {
            line(c, x, rail, x, rail + 10);
            resistorDown(c, x, rail + 10, rail + 50, name);
            line(c, x, rail + 50, x, to);
        };
        down(lx, "R3", base - 14);
        down(rx, "R4", base - 14);
        down(r2x, "R2", 130);
        down(r1x, "R1", base);
        npn(c, lx - 20, base);
        npn(c, rx - 20, base);
        line(c, lx, base + 14, lx, gnd);
        line(c, rx, base + 14, rx, gnd);
        // C1 from the left collector to the right base (fed by R1).
        dot(c, lx, 100);
        line(c, lx, 100, 87, 100);
        capacitorAcross(c, 90, 100, "C1");
        line(c, 93, 100, r1x, 100);
        dot(c, r1x, 100);
        line(c, r1x, base, rx - 20, base);
        // C2 from the right collector to the left base (fed by R2).
        dot(c, rx, 130);
        line(c, rx, 130, 213, 130);
        capacitorAcross(c, 210, 130, "C2");
        line(c, 207, 130, r2x, 130);
        dot(c, r2x, 130);
        line(c, r2x, 130, r2x, 200);
        line(c, r2x, 200, 24, 200);
        line(c, 24, 200, 24, base);
        line(c, 24, base, lx - 20, base);
        // The output through R5.
        dot(c, rx, 100);
        line(c, rx, 100, 275, 100);
        resistorAcross(c, 275, 305, 100, "R5");
        line(c, 305, 100, w - 10, 100);
        squareWave(c, w - 34, 114);
        break;
    }
    case kGates: {
        const int y = 110;
        inverter(c, 40, y);
        inverter(c, 150, y);
        line(c, 90, y, 150, y);
        dot(c, 120, y);
        line(c, 200, y, 290, y);
        squareWave(c, 260, y + 14);
        // R1 from between the gates back to the first input, C1 from there to the output.
        line(c, 120, y, 120, 60);
        resistorAcross(c, 60, 100, 60, "R1");
        line(c, 100, 60, 120, 60);
        line(c, 60, 60, 20, 60);
        line(c, 20, 60, 20, 170);
        dot(c, 20, y);
        line(c, 20, y, 40, y);
        line(c, 20, 170, 150, 170);
        capacitorAcross(c, 153, 170, "C1");
        line(c, 156, 170, 240, 170);
        line(c, 240, 170, 240, y);
        dot(c, 240, y);
        break;
    }
    case kOpAmp: {
        // The op-amp's triangle, inverting input above.
        const int ox = 130, oy = 110;
        c.polygon({{ox, oy - 40}, {ox, oy + 40}, {ox + 70, oy}});
        text(c, ox + 4, oy - 30, "-");
        text(c, ox + 4, oy + 16, "+");
        line(c, ox + 70, oy, w - 20, oy);
        dot(c, 240, oy);
        squareWave(c, w - 44, oy + 14);
        line(c, ox, oy - 24, 90, oy - 24);
        line(c, 90, oy - 24, 90, 40);
        line(c, 90, 40, 150, 40);
        resistorAcross(c, 150, 200, 40, "R1");
        line(c, 200, 40, 240, 40);
        line(c, 240, 40, 240, oy);
        dot(c, 90, oy - 24);
        line(c, 90, oy - 24, 40, oy - 24);
        line(c, 40, oy - 24, 40, 150);
        capacitorDown(c, 40, 154, "C1");
        line(c, 40, 158, 40, gnd);
        line(c, ox, oy + 24, 110, oy + 24);
        dot(c, 110, oy + 24);
        line(c, 110, oy + 24, 110, 160);
        resistorDown(c, 110, 160, 196, "R3");
        line(c, 110, 196, 110, gnd);
        line(c, 110, oy + 24, 110, 180);
        line(c, 240, oy, 240, 180);
        resistorAcross(c, 160, 210, 180, "R2");
        line(c, 210, 180, 240, 180);
        line(c, 110, 180, 160, 180);
        line(c, 20, gnd, 150, gnd);
        ground(c, 80, gnd + 4);
        break;
    }
    case kTimerStandard:
    case kTimer50: {
        const int tx = 150, ty = 40;
        timer555(c, tx, ty);
        text(c, 4, rail - 14, "+5..15 V");
        line(c, 10, rail, w - 10, rail);
        line(c, 10, gnd, w - 10, gnd);
        line(c, tx + 10, rail, tx + 10, ty);
        line(c, tx + 70, rail, tx + 70, ty);
        // R1 from the supply to pin 7, C1 from pins 2 and 6 to ground.
        const int rx = 60;
        line(c, rx, rail, rx, rail + 10);
        resistorDown(c, rx, rail + 10, 60, "R1");
        line(c, rx, 60, rx, ty + 36);
        line(c, rx, ty + 36, tx, ty + 36);
        dot(c, rx, ty + 36);
        if (variant == kTimerStandard) {
            line(c, rx, ty + 36, rx, ty + 46);
            resistorDown(c, rx, ty + 46, ty + 82, "R2");
            line(c, rx, ty + 82, rx, ty + 96);
        } else {
            // Charging through a diode, discharging through R2 and the second diode.
            line(c, rx, ty + 36, rx, ty + 52);
            diodeDown(c, rx, ty + 60);
            line(c, rx, ty + 68, rx, ty + 96);
            line(c, rx, ty + 36, 100, ty + 36);
            line(c, 100, ty + 36, 100, ty + 44);
            resistorDown(c, 100, ty + 44, ty + 70, "R2");
            line(c, 100, ty + 70, 100, ty + 78);
            diodeAlong(c, 100, ty + 84, 0, -1);
            line(c, 100, ty + 89, 100, ty + 96);
            line(c, rx, ty + 96, 100, ty + 96);
        }
        dot(c, rx, ty + 96);
        line(c, rx, ty + 96, tx, ty + 96);
        line(c, tx, ty + 68, 130, ty + 68);
        line(c, 130, ty + 68, 130, ty + 96);
        dot(c, 130, ty + 96);
        line(c, 20, ty + 96, rx, ty + 96);
        line(c, 20, ty + 96, 20, 160);
        capacitorDown(c, 20, 164, "C1");
        line(c, 20, 168, 20, gnd);
        line(c, tx + 40, ty + 120, tx + 40, gnd);
        line(c, tx + 74, ty + 120, tx + 74, 180);
        capacitorDown(c, tx + 74, 184, "C3");
        line(c, tx + 74, 188, tx + 74, gnd);
        line(c, tx + 80, ty + 56, w - 20, ty + 56);
        squareWave(c, w - 44, ty + 70);
        text(c, w - 40, ty + 38, "out");
        break;
    }
    }
}

}  // namespace circuits
