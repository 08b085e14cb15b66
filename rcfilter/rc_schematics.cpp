/*
 * Draws the window's small pictures directly onto a canvas that the caller supplies. For a
 * schematic, the type number is turned into a list of parts in signal order, which is then spread
 * evenly between the terminals: series parts sit on the upper line, shunt parts on a wire down to
 * the ground line. The wires are drawn first and the parts painted over them in white, so the
 * order of the drawing calls matters. Both entry points clear their area first and leave the pen,
 * brush and font changed.
 */
#include "rcfilter/rc_schematics.h"

#include <string>
#include <vector>

namespace rcf {

using namespace platform;

namespace {

/// One part of a ladder: along the signal line or from it to ground.
struct Part {
    // True for a part in the signal line, false for a branch to ground. `second` is used for
    // branches only; drawing ignores it on a series part.
    bool series;
    const char* first;          ///< "R1", "C2" ...
    const char* second = "";    ///< a second part in series in the same shunt branch
};

// The kind of part is read from the first letter of its name, so a name in ladderOf also decides
// the symbol: "C2" gets plates, any other letter a resistor box.
bool isCapacitor(const char* name) { return name[0] == 'C'; }

void segment(Canvas& c, int x0, int y0, int x1, int y1) {
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
}

/// A resistor box or a capacitor's plates centred on (x, y), on a wire that
/// runs horizontally or (`vertical`) vertically.
void drawPart(Canvas& c, int x, int y, const char* name, bool vertical) {
    c.pen = Pen{colors::Black, 1, PenStyle::Solid};
    if (isCapacitor(name)) {
        c.brush = Brush{colors::White, BrushStyle::Solid};
        if (vertical) {
            // Wipes out the wire between the plates; without it the capacitor would look bridged.
            c.fillRect({x - 8, y - 2, x + 9, y + 3});
            segment(c, x - 7, y - 2, x + 8, y - 2);
            segment(c, x - 7, y + 2, x + 8, y + 2);
        } else {
            c.fillRect({x - 2, y - 8, x + 3, y + 9});
            segment(c, x - 2, y - 7, x - 2, y + 8);
            segment(c, x + 2, y - 7, x + 2, y + 8);
        }
    } else {
        c.brush = Brush{colors::White, BrushStyle::Solid};
        if (vertical)
            c.rectangle(x - 4, y - 9, x + 5, y + 10);
        else
            c.rectangle(x - 9, y - 4, x + 10, y + 5);
    }
}

// The list order is the order from left to right. It must not be empty, because its size divides
// the available width; type 6 has the most parts, five. Numbers outside 1 to 9 get the band-pass
// of type 10.
std::vector<Part> ladderOf(int type) {
    switch (type) {
    case 1: return {{true, "R1"}, {false, "C2"}};
    case 2: return {{true, "R1"}, {false, "R2"}, {false, "C2"}};
    case 3: return {{true, "R1"}, {false, "C2"}, {false, "R2", "C1"}};
    case 4: return {{true, "C1"}, {false, "R2"}};
    case 5: return {{true, "R1"}, {true, "C1"}, {false, "R2"}};
    case 6: return {{true, "C0"}, {true, "R1"}, {false, "C2"}, {false, "R2", "C1"}, {false, "R3"}};
    case 7: return {{true, "C1"}, {false, "R2"}, {true, "R1"}, {false, "C2"}};
    case 8: return {{true, "R1"}, {false, "C2"}, {true, "R2"}, {false, "C1"}};
    case 9: return {{true, "C1"}, {false, "R2"}, {true, "C2"}, {false, "R1"}};
    default: return {{true, "R1"}, {false, "C2"}, {true, "C1"}, {false, "R2"}};
    }
}

}  // namespace

void drawTypeSchematic(Canvas& c, int width, int height, int type) {
    c.brush = Brush{colors::White, BrushStyle::Solid};
    c.fillRect({0, 0, width, height});
    const int top = 30, ground = height - 12;
    c.pen = Pen{colors::Black, 1, PenStyle::Solid};
    segment(c, 8, top, width - 8, top);
    segment(c, 8, ground, width - 8, ground);
    c.brush = Brush{colors::White, BrushStyle::Solid};
    for (int x : {4, width - 12})
        for (int y : {top, ground}) c.ellipse(x, y - 4, x + 8, y + 4);
    c.font.color = colors::Black;
    c.textOut(2, top + 8, "in");
    c.textOut(width - 20, top + 8, "out");
    const std::vector<Part> parts = ladderOf(type);
    // The parts between the terminals, clear of the "out" text; the small
    // font keeps the names of five parts apart.
    c.font.size = 7;
    // Each part gets an equal slot and is centred in it. With a width of 200 and five parts the
    // slot is 32 wide, and the centres run from 14 + 16 = 30 to 14 + 128 + 16 = 158.
    const int step = (width - 40) / int(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        const int x = 14 + step * int(i) + step / 2;
        if (p.series) {
            drawPart(c, x, top, p.first, false);
            c.textOut(x - 6, top - 24, p.first);
            continue;
        }
        // The wire goes down before its parts, whose white filling then covers it.
        c.pen = Pen{colors::Black, 1, PenStyle::Solid};
        segment(c, x, top, x, ground);
        if (*p.second) {
            // Two parts share the branch at one and two thirds of its length. With a height of 120
            // the lines lie at 30 and 108, a third is 26 and the parts sit at 56 and 82.
            const int third = (ground - top) / 3;
            drawPart(c, x, top + third, p.first, true);
            drawPart(c, x, top + 2 * third, p.second, true);
            c.textOut(x + 7, top + third - 6, p.first);
            c.textOut(x + 7, top + 2 * third - 6, p.second);
        } else {
            const int middle = (top + ground) / 2;
            drawPart(c, x, middle, p.first, true);
            c.textOut(x + 7, middle - 6, p.first);
        }
    }
}

void drawEdgeSymbol(Canvas& c, int width, int height, int kind) {
    c.brush = Brush{colors::White, BrushStyle::Solid};
    c.fillRect({0, 0, width, height});
    // Kinds 2 and 3 rise, 4 and 5 fall; the even ones are tau-based.
    const bool rising = kind == 2 || kind == 3;
    const int low = height - 4, high = 4, edge = 10;
    c.pen = Pen{colors::Blue, 2, PenStyle::Solid};
    c.polyline(rising ? std::vector<Point>{{2, low}, {edge, low}, {edge, high}, {26, high}}
                      : std::vector<Point>{{2, high}, {edge, high}, {edge, low}, {26, low}});
    c.font.color = colors::Black;
    c.textOut(30, 3, kind == 2 || kind == 4 ? "tau" : "t");
}

}  // namespace rcf
