#include "crossover/section_schematic.h"

#include "core/settings.h"

namespace crossover {

using namespace platform;

namespace {

void wire(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// A series coil of three arcs on the signal wire from x to x + 60.
void seriesCoil(Canvas& c, int x, int y, const char* name) {
    wire(c, x, y, x + 12, y);
    for (int k = 0; k < 3; ++k) {
        const int left = x + 12 + k * 12;
        c.arc(left, y - 6, left + 12, y + 6, left + 12, y, left, y);
    }
    wire(c, x + 48, y, x + kStageWidth, y);
    c.textOut(x + 22, y + 6, name);
}

/// A shunt capacitor from the signal wire at x down to the return wire.
void shuntCapacitor(Canvas& c, int x, int top, int bottom, const char* name) {
    const int mid = (top + bottom) / 2;
    wire(c, x, top, x, mid - 3);
    wire(c, x, mid + 3, x, bottom);
    c.pen.width = 3;
    wire(c, x - 9, mid - 3, x + 9, mid - 3);
    wire(c, x - 9, mid + 3, x + 9, mid + 3);
    c.pen.width = 1;
    // The name left of the plates: what follows at its right keeps clear of it.
    c.textOut(x - 12 - c.textWidth(name), mid - 6, name);
}

/// A box of a network in series on the signal wire.
void seriesBox(Canvas& c, int x, int y, const char* name) {
    wire(c, x, y, x + 12, y);
    c.rectangle(x + 12, y - 6, x + 48, y + 7);
    wire(c, x + 48, y, x + kStageWidth, y);
    c.textOut(x + 16, y + 9, name);
}

/// A box of a network from the signal wire down to the return wire.
void shuntBox(Canvas& c, int x, int top, int bottom, const char* name) {
    const int mid = (top + bottom) / 2;
    wire(c, x, top, x, mid - 10);
    c.rectangle(x - 6, mid - 10, x + 7, mid + 10);
    wire(c, x, mid + 10, x, bottom);
    c.textOut(x - 9 - c.textWidth(name), mid - 6, name);
}

/// An input terminal: a small ring at the wire's left end.
void terminal(Canvas& c, int y) { c.ellipse(0, y - 2, 5, y + 3); }

/// The speaker: a small box with its cone between the wires.
void speaker(Canvas& c, int x, int top, int bottom) {
    const int mid = (top + bottom) / 2;
    wire(c, x, top, x + 10, top);
    wire(c, x + 10, top, x + 10, mid - 8);
    c.rectangle(x + 4, mid - 8, x + 17, mid + 9);
    c.polygon({{x + 17, mid - 8}, {x + 27, mid - 16}, {x + 27, mid + 17}, {x + 17, mid + 9}});
    wire(c, x + 10, mid + 9, x + 10, bottom);
    wire(c, x + 10, bottom, x, bottom);
    c.textOut(x + 30, mid - 6, isEnglish() ? "SPK" : "LS");
}

}  // namespace

void drawLowPassSchematic(Canvas& canvas, int order, const SectionOptions& checked) {
    if (order <= 0) return;
    Canvas& c = canvas;
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    const int y = kSignalWireY;
    const int ground = kReturnWireY;
    int x = 4;
    terminal(c, y);
    // First stage: L1 and, from order 2, C1 behind it.
    seriesCoil(c, x, y, "L1");
    x += kStageWidth;
    if (order >= 2) shuntCapacitor(c, x, y, ground, "C1");
    if (order >= 3) {
        seriesCoil(c, x, y, "L2");
        x += kStageWidth;
        if (order >= 4) shuntCapacitor(c, x, y, ground, "C2");
    }
    if (checked.eq) {
        seriesBox(c, x, y, "EQ");
        x += kStageWidth;
    }
    if (checked.pad) {
        seriesBox(c, x, y, "R1");
        x += kStageWidth;
        shuntBox(c, x, y, ground, "R2");
    }
    if (checked.impCorr) {
        wire(c, x, y, x + 30, y);
        x += 30;
        shuntBox(c, x, y, ground, "Z");
    }
    wire(c, x, y, x + 10, y);
    speaker(c, x + 10, y, ground);
    // The return wire under all stages.
    wire(c, 4, ground, x + 10, ground);
    terminal(c, ground);
}

void drawLowPassPicture(Canvas& canvas, int width, int height) {
    Canvas& c = canvas;
    c.clear(colors::White, width, height);
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    const int y = 30;
    const int ground = 100;
    c.textOut(6, 4, "Tiefpass / low pass:  In - L1 - C1 - L2 - C2 - LS");
    wire(c, 6, y, 20, y);
    seriesCoil(c, 20, y, "L1");
    shuntCapacitor(c, 80, y, ground, "C1");
    seriesCoil(c, 80, y, "L2");
    shuntCapacitor(c, 140, y, ground, "C2");
    wire(c, 140, y, 200, y);
    speaker(c, 200, y, ground);
    wire(c, 6, ground, 200, ground);
    c.textOut(6, ground + 10, "RL1, RL2: Spulenwiderstand / coil resistance");
}

namespace {

/// A series capacitor on the signal wire of a 60-pixel block at x: two
/// thick plates at x + 11 and x + 14.
void seriesCapacitor(Canvas& c, int x, int y, const char* name, int textX, int textY) {
    wire(c, x, y, x + 11, y);
    c.pen.width = 2;
    wire(c, x + 11, y - 8, x + 11, y + 8);
    wire(c, x + 14, y - 8, x + 14, y + 8);
    c.pen.width = 1;
    wire(c, x + 14, y, x + kStageWidth, y);
    c.textOut(textX, textY, name);
}

/// A shunt coil at x: three loops of 10 pixels from loopTop down, wired to both wires.
void shuntCoil(Canvas& c, int x, int top, int bottom, int loopTop, const char* name, int textX, int textY) {
    wire(c, x, top, x, loopTop);
    for (int k = 0; k < 3; ++k) {
        const int upper = loopTop + k * 10;
        c.arc(x - 6, upper, x + 6, upper + 10, x, upper + 10, x, upper);
    }
    wire(c, x, loopTop + 30, x, bottom);
    c.textOut(textX, textY, name);
}

/// A series resistor on the signal wire of a block at x, centred at x + cx.
void seriesResistor(Canvas& c, int x, int cx, int y, const char* name) {
    c.rectangle(x + cx - 9, y - 4, x + cx + 9, y + 5);
    c.textOut(x + cx - 8, y + 7, name);
}

}  // namespace

void drawHighPassSchematic(Canvas& canvas, int order, const HighPassSchematicOptions& options) {
    if (order < 1) return;
    Canvas& c = canvas;
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    const int y = kHighPassSignalWireY;
    const int ground = kHighPassReturnWireY;
    // The input terminals, as the low pass draws them.
    terminal(c, y);
    terminal(c, ground);
    // Filter block: C1 with L1 behind it, then C2 with L2 behind it; each
    // name beside its own part (a capacitor's above the wire right of its
    // plates, a coil's right of its loops).
    seriesCapacitor(c, 0, y, "C1", 17, y - 14);
    if (order >= 2) shuntCoil(c, 30, y, ground, 25, "L1", 40, 33);
    int x = kStageWidth;
    if (order >= 3) {
        seriesCapacitor(c, x, y, "C2", x + 17, y - 14);
        if (order >= 4) shuntCoil(c, x + 30, y, ground, 25, "L2", x + 40, 33);
        x += kStageWidth;
    }
    if (options.checked.eq) {
        // The equalizer in series: its resistor, a coil for RL and RLC, a capacitor for RC and RLC.
        wire(c, x, y, x + kStageWidth, y);
        seriesResistor(c, x, 14, y, "EQ");
        const double v = options.eqVariant;
        if (v > 1.9) {
            for (int k = 0; k < 2; ++k) {
                const int left = x + 26 + k * 8;
                c.arc(left, y - 5, left + 8, y + 5, left + 8, y, left, y);
            }
        }
        if (v < 1.1 || v > 2.9) {
            c.pen.width = 2;
            wire(c, x + 48, y - 7, x + 48, y + 7);
            wire(c, x + 51, y - 7, x + 51, y + 7);
            c.pen.width = 1;
        }
        x += kStageWidth;
    }
    if (options.checked.pad) {
        wire(c, x, y, x + kStageWidth, y);
        seriesResistor(c, x, 18, y, "R1");
        if (options.padShunt) shuntBox(c, x + 45, y, ground, "R2");
        x += kStageWidth;
    }
    if (options.checked.impCorr) {
        // The correction across the speaker: a resistor over a capacitor.
        const int cx = x + 4;
        wire(c, cx, y, cx, 24);
        c.rectangle(cx - 4, 24, cx + 5, 40);
        wire(c, cx, 40, cx, 48);
        c.pen.width = 2;
        wire(c, cx - 7, 48, cx + 7, 48);
        wire(c, cx - 7, 51, cx + 7, 51);
        c.pen.width = 1;
        wire(c, cx, 51, cx, ground);
        x += 8;
    }
    speaker(c, x, y, ground);
    wire(c, 0, ground, x, ground);
}

void drawHighPassPicture(Canvas& canvas, int width, int height) {
    Canvas& c = canvas;
    c.clear(colors::White, width, height);
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    const int y = kHighPassSignalWireY + 15;
    const int ground = kHighPassReturnWireY + 30;
    c.textOut(6, 4, "Hochpass / high pass:  In - C1 - L1 - C2 - L2 - LS");
    wire(c, 6, y, 20, y);
    seriesCapacitor(c, 20, y, "C1", 23, y + 14);
    shuntCoil(c, 50, y, ground, 48, "L1", 58, 56);
    seriesCapacitor(c, 80, y, "C2", 83, y + 14);
    shuntCoil(c, 110, y, ground, 48, "L2", 118, 56);
    wire(c, 140, y, 200, y);
    speaker(c, 200, y, ground);
    wire(c, 6, ground, 200, ground);
    c.textOut(6, ground + 10, "L1, L2 (Ohm): Spulenwiderstand / coil resistance");
}

namespace {

// The band-pass symbols: each takes half a slot (30 pixels) of the signal
// wire, or stands at x between the wires.
void halfCoil(Canvas& c, int x, int y, const char* name) {
    wire(c, x, y, x + 6, y);
    for (int k = 0; k < 3; ++k) {
        const int left = x + 6 + k * 6;
        c.arc(left, y - 4, left + 6, y + 4, left + 6, y, left, y);
    }
    wire(c, x + 24, y, x + 30, y);
    c.textOut(x + 8, y + 6, name);
}

void halfCapacitor(Canvas& c, int x, int y, const char* name) {
    wire(c, x, y, x + 13, y);
    c.pen.width = 2;
    wire(c, x + 13, y - 7, x + 13, y + 7);
    wire(c, x + 17, y - 7, x + 17, y + 7);
    c.pen.width = 1;
    wire(c, x + 17, y, x + 30, y);
    c.textOut(x + 9, y + 9, name);
}

void uprightCoil(Canvas& c, int x, int top, int bottom, const char* name) {
    const int loopTop = (top + bottom) / 2 - 12;
    wire(c, x, top, x, loopTop);
    for (int k = 0; k < 3; ++k) {
        const int upper = loopTop + k * 8;
        c.arc(x - 5, upper, x + 5, upper + 8, x, upper + 8, x, upper);
    }
    wire(c, x, loopTop + 24, x, bottom);
    c.textOut(x + 7, loopTop + 4, name);
}

void uprightCapacitor(Canvas& c, int x, int top, int bottom, const char* name) {
    const int mid = (top + bottom) / 2;
    wire(c, x, top, x, mid - 2);
    wire(c, x, mid + 2, x, bottom);
    c.pen.width = 2;
    wire(c, x - 7, mid - 2, x + 7, mid - 2);
    wire(c, x - 7, mid + 2, x + 7, mid + 2);
    c.pen.width = 1;
    c.textOut(x + 9, mid - 6, name);
}

}  // namespace

void drawBandPassSchematic(Canvas& canvas, int order, const HighPassSchematicOptions& options) {
    if (order <= 1) return;
    Canvas& c = canvas;
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    const int y = kBandPassSignalWireY;
    const int ground = kBandPassReturnWireY;
    int x = 0;
    // Where the name of the last upright part ends: a part standing between
    // the wires after it starts beyond, so that none crosses the name.
    int clearX = 0;
    const auto keepClear = [&](int leftOfPart) {
        if (leftOfPart >= clearX) return;
        wire(c, x, y, x + clearX - leftOfPart, y);
        x += clearX - leftOfPart;
    };
    // A series pair fills one slot; a shunt pair stands across the wire in it.
    auto seriesPair = [&] {
        halfCoil(c, x, y, "L1");
        halfCapacitor(c, x + 30, y, "C1");
        x += kStageWidth;
    };
    auto shuntParallel = [&] {
        wire(c, x, y, x + kStageWidth, y);
        uprightCoil(c, x + 12, y, ground, "L2");
        uprightCapacitor(c, x + 44, y, ground, "C2");
        clearX = x + 44 + 9 + c.textWidth("C2") + 3;
        x += kStageWidth;
    };
    // Series part in the slot's left half, shunt part at its right.
    auto seriesThenShunt = [&](bool seriesIsCoil, const char* seriesName, bool shuntIsCoil, const char* shuntName) {
        if (seriesIsCoil)
            halfCoil(c, x, y, seriesName);
        else
            halfCapacitor(c, x, y, seriesName);
        wire(c, x + 30, y, x + kStageWidth, y);
        if (shuntIsCoil)
            uprightCoil(c, x + 40, y, ground, shuntName);
        else
            uprightCapacitor(c, x + 40, y, ground, shuntName);
        clearX = x + 40 + (shuntIsCoil ? 7 : 9) + c.textWidth(shuntName) + 3;
        x += kStageWidth;
    };
    switch (order) {
    case 2: seriesPair(); break;
    case 41:
        seriesPair();
        shuntParallel();
        break;
    case 42:
        seriesThenShunt(true, "L1", false, "C2");
        seriesThenShunt(false, "C1", true, "L2");
        break;
    case 43:
        seriesThenShunt(false, "C1", true, "L2");
        seriesThenShunt(true, "L1", false, "C2");
        break;
    case 6:
        seriesPair();
        shuntParallel();
        halfCoil(c, x, y, "L3");
        halfCapacitor(c, x + 30, y, "C3");
        x += kStageWidth;
        break;
    default: return;
    }
    if (options.checked.eq) {
        wire(c, x, y, x + 12, y);
        c.rectangle(x + 12, y - 8, x + 48, y + 9);
        wire(c, x + 48, y, x + kStageWidth, y);
        const double v = options.eqVariant;
        if (v > 1.9) {
            for (int k = 0; k < 2; ++k) {
                const int left = x + 16 + k * 6;
                c.arc(left, y - 4, left + 6, y + 4, left + 6, y, left, y);
            }
        }
        if (v < 1.1 || v > 2.9) {
            c.pen.width = 2;
            wire(c, x + 36, y - 5, x + 36, y + 5);
            wire(c, x + 40, y - 5, x + 40, y + 5);
            c.pen.width = 1;
        }
        c.textOut(x + 20, y + 11, "EQ");
        x += kStageWidth;
    }
    if (options.checked.pad) {
        wire(c, x, y, x + kStageWidth, y);
        seriesResistor(c, x, 18, y, "R1");
        if (options.padShunt) shuntBox(c, x + 45, y, ground, "R2");
        x += kStageWidth;
    }
    if (options.checked.impCorr) {
        keepClear(x);
        wire(c, x, y, x + 14, y);
        shuntBox(c, x + 6, y, ground, "");
        x += 14;
    }
    keepClear(x + 4);
    speaker(c, x, y, ground);
    wire(c, 0, ground, x, ground);
}

void drawBandPassPicture(Canvas& canvas, int width, int height) {
    Canvas& c = canvas;
    c.clear(colors::White, width, height);
    c.brush.style = BrushStyle::Clear;
    c.pen = Pen{};
    c.font.color = colors::Black;
    const int y = 30;
    const int ground = 84;
    c.textOut(6, 4, "Bandpass / band pass:  In - L1 C1 - L2 || C2 - L3 C3 - LS");
    wire(c, 6, y, 20, y);
    halfCoil(c, 20, y, "L1");
    halfCapacitor(c, 50, y, "C1");
    wire(c, 80, y, 140, y);
    uprightCoil(c, 92, y, ground, "L2");
    uprightCapacitor(c, 124, y, ground, "C2");
    halfCoil(c, 140, y, "L3");
    halfCapacitor(c, 170, y, "C3");
    wire(c, 200, y, 220, y);
    speaker(c, 220, y, ground);
    wire(c, 6, ground, 220, ground);
    c.textOut(6, ground + 16, "L1, L2, L3 (Ohm): Spulenwiderstand / coil resistance");
}

}  // namespace crossover
