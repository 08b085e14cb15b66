/*
 * Draws the trapezoid box to scale: an oblique view with the driver on its front, rulers, and
 * beside them a side view or, with zoom set, an enlarged sketch of the slant's joints.
 * DrawTrapezBox asks canDrawTrapez first and writes a message instead if that fails, so the
 * helpers can count on valid sizes. One scale k serves both views and the rulers, while the joint
 * sketch works out its own. Heights are subtracted from the base line Yb because canvas y grows
 * downward, and code that clears the brush for text puts the old one back.
 */
#include "construction/trapezoid_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "construction/port_fit.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace trapez {

using platform::Canvas;
using platform::PenStyle;

namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

int rounded(double x) { return RoundToInt(3, x); }

struct Pen {
    Canvas& c;
    // Rounds the end points only here, and returns the style to Solid so that a dashed line does
    // not carry over to the ellipses or later strokes.
    void line(double x1, double y1, double x2, double y2, PenStyle style = PenStyle::Solid) {
        c.pen.style = style;
        c.moveTo(rounded(x1), rounded(y1));
        c.lineTo(rounded(x2), rounded(y2));
        c.pen.style = PenStyle::Solid;
    }
};

// A length outside 1 to 100 steps falls back to 10, which bounds the tick loops.
int rulerSteps(double mm) {
    const int n = rounded(mm / 100);
    return n < 1 || n > 100 ? 10 : n;
}

/// The side view with the inner faces of the variant.
void sideView(Pen& p, const DrawingInput& d, double k, int xs, int Yb) {
    const Working& w = d.w;
    const double s = w.s, h = w.h, tu = w.tu, to = w.to, sw = w.sw;
    const double e1 = w.alpha > 1e-11 && w.alpha < 90 ? s / std::tan(w.alpha / kDegreesPerRadian) : 0;
    auto X = [&](double mm) { return xs + k * mm; };
    auto Y = [&](double mm) { return Yb - k * mm; };
    p.line(X(0), Y(0), X(tu), Y(0));
    p.line(X(0), Y(h), X(to), Y(h));
    p.line(X(0), Y(0), X(0), Y(h));
    p.line(X(tu), Y(0), X(to), Y(h));
    const int v = d.variant;
    if (v >= 1 && v <= 6) {
        // In these variants front and slant take the full height, and bottom and lid end at their
        // inner faces. In 3, 4 and 6 bottom and lid run through and the upright faces stop between
        // them.
        const bool between = v == 1 || v == 2 || v == 5;  // bottom and lid between front and slant
        // Dashed faces belong to panels covered by a side panel, those cutList cuts to the width
        // B2: bottom and lid in 2, 5 and 6, front and slant in 4, 5 and 6.
        const PenStyle horizontal = v == 2 || v == 5 || v == 6 ? PenStyle::Dash : PenStyle::Solid;
        const PenStyle vertical = v == 4 || v == 5 || v == 6 ? PenStyle::Dash : PenStyle::Solid;
        if (between) {
            p.line(X(s), Y(s), X(tu - e1 - sw), Y(s), horizontal);
            p.line(X(s), Y(h - s), X(to + e1 - sw), Y(h - s), horizontal);
            p.line(X(s), Y(0), X(s), Y(h), vertical);
            p.line(X(tu - sw), Y(0), X(to - sw), Y(h), vertical);
        } else {
            p.line(X(0), Y(s), X(tu - e1), Y(s), horizontal);
            p.line(X(0), Y(h - s), X(to + e1), Y(h - s), horizontal);
            p.line(X(s), Y(s), X(s), Y(h - s), vertical);
            p.line(X(tu - e1 - sw), Y(s), X(to + e1 - sw), Y(h - s), vertical);
        }
    }
    const platform::Brush brush = p.c.brush;
    p.c.brush.style = platform::BrushStyle::Clear;
    p.c.textOut(xs, Yb - 17 - rounded(k * h), d.english ? "side" : "Seite");
    p.c.brush = brush;
}

/// The schematic sketch of the slant's two joints: panels 100 units thick,
/// the slant 290 units long at its true angle.
/// A name in the joint sketch, on a clear ground.
void sketchText(Canvas& c, double x, double y, const std::string& text) {
    const platform::Brush brush = c.brush;
    c.brush.style = platform::BrushStyle::Clear;
    c.textOut(rounded(x), rounded(y), text);
    c.brush = brush;
}

void jointSketch(Pen& p, const DrawingInput& d, int Yb) {
    const int v = d.variant;
    // Variant 0 has no joints to show, so a zoomed drawing then keeps just the oblique view and
    // the rulers.
    if (v < 1 || v > 6) return;
    const bool en = d.english;
    // What the sketch shows: the slant's two joints of the variant, and the bevel.
    const std::string angle = en ? formatFixed(d.w.alpha, 1) : LocalizeDecimalMark(formatFixed(d.w.alpha, 1), 1);
    const std::string title = (en ? "joints of the slant, variant " : "Fugen der Schräge, Variante ") +
                              std::to_string(v) + (en ? ", angle " : ", Winkel ") + angle + "°";
    sketchText(p.c, d.clientWidth - d.spaceside - p.c.textWidth(title), d.topLimit + 2, title);
    const double a = d.w.alpha / kDegreesPerRadian;
    // The smaller quotient wins, so that 500 units fit across and 800 units down in the space
    // left.
    const double k2 = std::min(double(d.clientWidth - d.spaceside - 100) / 500,
                               double(d.clientHeight - d.spacebottom - 160) / 800);
    const double XR = d.clientWidth - d.spaceside;
    // T is the slant's horizontal thickness and C its sideways shift over one panel, the
    // counterparts of sw and e1 in cutList. At 75.96° T = 103.1, C = 25, run = 70.3 and rise =
    // 281.3.
    const double T = 100 / std::sin(a), C = d.w.alpha < 90 ? 100 / std::tan(a) : 0;
    const double run = 290 * std::cos(a), rise = 290 * std::sin(a);
    const PenStyle dot = PenStyle::Dot, dash = PenStyle::Dash, solid = PenStyle::Solid;
    if (v == 1 || v == 2 || v == 5) {
        const PenStyle inner = v == 2 || v == 5 ? dash : solid;     // the bottom's and lid's inner faces
        const PenStyle slantIn = v == 5 ? dash : solid;
        // Lower joint, outer corner at (XR, Yb - 10).
        const double cx = XR, cy = Yb - 10;
        p.line(cx, cy, cx - 500 * k2, cy);
        p.line(cx, cy, cx - run * k2, cy - rise * k2);
        p.line(cx - T * k2, cy, cx - (T + run) * k2, cy - rise * k2, slantIn);
        p.line(cx - 500 * k2, cy - 100 * k2, cx - (T + C) * k2, cy - 100 * k2, inner);
        // The dotted triangle is the wedge, C wide at the top, that a square-ended bottom board
        // loses when it is bevelled to meet the slant.
        p.line(cx - T * k2, cy, cx - T * k2, cy - 100 * k2, dot);
        p.line(cx - T * k2, cy - 100 * k2, cx - (T + C) * k2, cy - 100 * k2, dot);
        // This stroke of 100 units is perpendicular to the slant and shows its square end before
        // it is cut level with the floor. The inner face loses C there, which is why cutList makes
        // the full slant hs + e1 long.
        p.line(cx, cy, cx - 100 * std::sin(a) * k2, cy + 100 * std::cos(a) * k2, dot);
        p.line(cx - 100 * std::sin(a) * k2, cy + 100 * std::cos(a) * k2, cx - T * k2, cy, dot);
        // Upper joint, outer corner at (XR - 80, TOP + 50).
        const double ux = XR - 80, uy = d.topLimit + 50;
        p.line(ux, uy, ux - 300 * k2, uy);
        p.line(ux, uy, ux + run * k2, uy + rise * k2);
        p.line(ux - T * k2, uy, ux + (run - T) * k2, uy + rise * k2, slantIn);
        // Going down from the top, the slant's inner face moves right, so the lid's lower face
        // ends at T - C from the corner, not at T + C as in the lower joint.
        p.line(ux - 300 * k2, uy + 100 * k2, ux - (T - C) * k2, uy + 100 * k2, inner);
        p.line(ux, uy, ux, uy + 100 * k2, dot);
        p.line(ux, uy + 100 * k2, ux - (T - C) * k2, uy + 100 * k2, dot);
        p.line(ux, uy, ux + 100 * std::sin(a) * k2, uy - 100 * std::cos(a) * k2, dot);
        p.line(ux + 100 * std::sin(a) * k2, uy - 100 * std::cos(a) * k2, ux - T * k2, uy, dot);
        sketchText(p.c, cx - 480 * k2, cy - 100 * k2 - 15, en ? "bottom" : "Boden");
        sketchText(p.c, ux - 280 * k2, uy + 100 * k2 + 3, en ? "lid" : "Deckel");
        const std::string slant = en ? "slant" : "Schräge";
        // Inside the box, left of the slant's middle.
        sketchText(p.c, cx - (T + run / 2) * k2 - p.c.textWidth(slant) - 6, cy - rise * k2 / 2, slant);
        return;
    }
    // Variants 3, 4, 6: the slant stands on the bottom and carries the lid.
    const PenStyle edge = v == 6 ? dash : solid;            // bottom's upper and lid's lower edge
    const PenStyle slantIn = v == 4 || v == 6 ? dash : solid;
    const double bx = XR, by = Yb - 100 * k2;                // upper right corner of the bottom
    p.line(bx - 300 * k2, Yb, bx, Yb);
    p.line(bx, Yb, bx, by);
    p.line(bx - 300 * k2, Yb, bx - 300 * k2, by);
    p.line(bx - 300 * k2, by, bx, by, edge);
    p.line(bx, by, bx - run * k2, by - rise * k2);
    p.line(bx - T * k2, by, bx - (T + run) * k2, by - rise * k2, slantIn);
    // Continues the slant's outer face down to floor level, C beyond the board's edge: the e1 by
    // which cutList shortens the bottom from tu.
    p.line(bx, by, bx + C * k2, by + 100 * k2, dot);
    p.line(bx + C * k2, by + 100 * k2, bx - T * k2 + C * k2, by + 100 * k2, dot);
    // Moved left by run so that the slant hanging from the lid ends at XR and stays inside the
    // right margin.
    const double lx = XR - run * k2, ly = d.topLimit + 20;   // upper right corner of the lid
    p.line(lx - 300 * k2, ly, lx, ly);
    p.line(lx, ly, lx, ly + 100 * k2);
    p.line(lx - 300 * k2, ly, lx - 300 * k2, ly + 100 * k2);
    p.line(lx - 300 * k2, ly + 100 * k2, lx, ly + 100 * k2, edge);
    p.line(lx, ly + 100 * k2, lx + run * k2, ly + (100 + rise) * k2);
    p.line(lx - T * k2, ly + 100 * k2, lx + (run - T) * k2, ly + (100 + rise) * k2, slantIn);
    // Continues the outer face up to the lid's top, which it meets C before the edge; this is why
    // the lid is cut to + e1 deep.
    p.line(lx, ly + 100 * k2, lx - C * k2, ly, dot);
    p.line(lx - C * k2, ly, lx - (C + T) * k2, ly, dot);
    sketchText(p.c, bx - 290 * k2, by + 3, en ? "bottom" : "Boden");
    sketchText(p.c, lx - 290 * k2, ly + 3, en ? "lid" : "Deckel");
    const std::string slant = en ? "slant" : "Schräge";
    sketchText(p.c, bx - (T + run / 2) * k2 - p.c.textWidth(slant) - 6, by - rise * k2 / 2, slant);
}

}  // namespace

bool canDrawTrapez(const DrawingInput& d) {
    const Working& w = d.w;
    // Depth is drawn at 45° and half length, so each axis gets tu / (2√2): 400 mm become 141.
    const double dU = rounded(w.tu / 2.8284271);
    // The two sums at the end are the divisors of the scale in DrawTrapezBox; change them
    // together.
    return d.computed && w.s >= 0 && w.b >= 50 && w.h > 49 && w.to < w.tu && w.to > 49 && w.b > 2 * w.s &&
           std::fabs(w.b + dU + w.tu) > 1e-11 && std::fabs(w.h + dU) > 1e-11;
}

void DrawTrapezBox(Canvas& c, const DrawingInput& d) {
    const Working& w = d.w;
    const int L = d.spaceside;
    const int Yb = d.clientHeight - d.spacebottom;
    const platform::Brush brush = c.brush;
    if (!canDrawTrapez(d)) {
        c.brush.style = platform::BrushStyle::Clear;
        c.textOut(L, d.topLimit + 6,
                  d.english ? "no drawing: the box is not buildable with these inputs"
                            : "keine Zeichnung: mit diesen Eingaben ist das Gehäuse nicht baubar");
        c.brush = brush;
        return;
    }
    Pen p{c};
    const double dU = rounded(w.tu / 2.8284271), dO = rounded(w.to / 2.8284271);
    // The driver's circles; a front too small for them is said above the drawing.
    const int e = rounded(10 * d.driverDiaCm);
    // The same allowance as in smallestEdge, without the panels: a 300 mm driver needs 300 + 10 +
    // 50 = 360 mm, and the front must exceed 370 mm both ways.
    const double cDia = e + 10 + e / 6.0;
    const bool driverShown = e > 20 && e < 1000;
    const bool fits = w.b > cDia + 10 && w.h > cDia + 10;
    // The message line's height has to come off before k is set, or the drawing would grow into
    // the text.
    const int note = driverShown && !fits ? construction::kNoteHeight : 0;
    // Across, the front, its depth offset and the side view share the width less three margins; k
    // is the tighter of both directions. With b = 587.3, tu = 400 and 880 pixels left, the width
    // allows 880 / 1128.3 = 0.78.
    const double k = std::min(double(d.clientWidth - 3 * L) / (w.b + dU + w.tu),
                              double(d.clientHeight - d.spacebottom - d.topLimit - note) / (w.h + dU));
    const int X1 = L + rounded(k * w.b), Y1 = Yb - rounded(k * w.h);

    // Oblique view.
    p.line(L, Y1, X1, Y1);
    p.line(X1, Y1, X1, Yb);
    p.line(X1, Yb, L, Yb);
    p.line(L, Yb, L, Y1);
    // The lower edge runs back by dU and the upper ones by the smaller dO, which makes the rear
    // edge lean like the slant. Edges hidden behind the front are left out.
    p.line(X1, Yb, X1 + k * dU, Yb - k * dU);
    p.line(X1, Y1, X1 + k * dO, Y1 - k * dO);
    p.line(L, Y1, L + k * dO, Y1 - k * dO);
    p.line(X1 + k * dU, Yb - k * dU, X1 + k * dO, Y1 - k * dO);
    p.line(X1 + k * dO, Y1 - k * dO, L + k * dO, Y1 - k * dO);

    // The driver on the front.
    if (driverShown && fits) {
        auto circle = [&](double D) {
            // Insets from the front's edges on both axes keep each circle centred, whatever the
            // front's proportions.
            const int ix = rounded((w.b - D) * k / 2), iy = rounded((w.h - D) * k / 2);
            c.ellipse(L + ix, Y1 + iy, X1 - ix, Yb - iy);
            return ix;
        };
        circle(cDia);
        circle(e);
        construction::driverSizeText(c, "d= " + std::to_string(e) + " / " + formatFixed(cDia, 0) + " mm",
                                     (L + X1) / 2, (Y1 + Yb) / 2, rounded(k * cDia / 2), Y1);
    } else if (driverShown) {
        c.brush.style = platform::BrushStyle::Clear;
        c.textOut(L, d.topLimit + 2, construction::driverNoFitText(std::min(w.b, w.h), cDia + 10, d.english));
        c.brush = brush;
    }

    // The side view starts one margin right of the oblique view's farthest point and so ends about
    // one margin before the window's edge, as the three margins in k provide.
    if (!d.zoom)
        sideView(p, d, k, X1 + L + rounded(k * dU), Yb);
    else
        jointSketch(p, d, Yb);

    // Rulers in 10 cm steps.
    const int step = rounded(100 * k);
    // Each ruler runs one step past its count: a height of 400 gives 4, so 5 steps with 6 ticks.
    const int nh = rulerSteps(w.h);
    p.line(L - 10, Yb, L - 10, Yb - (nh + 1) * step);
    for (int i = 0; i <= nh + 1; ++i) p.line(L - 12, Yb - i * step, L - 8, Yb - i * step);
    const int nb = rulerSteps(w.b);
    p.line(L, Yb + 10, L + (nb + 1) * step, Yb + 10);
    for (int i = 0; i <= nb + 1; ++i) p.line(L + i * step, Yb + 8, L + i * step, Yb + 12);
    c.brush.style = platform::BrushStyle::Clear;
    c.textOut(L + (nb + 1) * step + 4, Yb + 4, "100 mm");   // the rulers' step
    c.brush = brush;
}

}  // namespace trapez
