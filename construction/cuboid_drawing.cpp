/*
 * Draws the box as a front view with its rear edges and a side view with the panel joints, both on
 * one scale, with rulers beside and below the front. DrawCuboidBox asks canDrawCuboid first and
 * writes a reason instead when that fails. Otherwise it derives the pixels per millimetre from the
 * window and the box, and puts millimetre sizes through that factor, counting right from the
 * margin L and up from the baseline B. Pen and brush are state of the canvas, so dashes and the
 * clear brush are set back before the next step.
 */
#include "construction/cuboid_drawing.h"

#include <algorithm>
#include <string>

#include "construction/port_fit.h"
#include "core/arithmetic.h"

namespace cuboid {

using platform::Canvas;
using platform::PenStyle;

namespace {

int rounded(double x) { return RoundToInt(3, x); }

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// n of the rulers: the size in 100 mm, rounded; 10 when outside 1..100.
int rulerSteps(double sizeMm) {
    // 500 mm give 5 steps; a size below 50 mm rounds to 0 and falls back to 10.
    const int n = rounded(sizeMm / 100);
    return n >= 1 && n <= 100 ? n : 10;
}

}  // namespace

bool canDrawCuboid(const DrawingInput& in) {
    // Stricter than the calculation, which accepts widths and heights from 80 mm, so a computed
    // box can still be refused here.
    const Panels& p = in.panels;
    return in.computed && in.Vi >= 0.1 && in.Vi <= 10000 && p.W >= 100 && p.H >= 100 && in.D >= 50 && p.T >= 2 &&
           p.W >= 2 * p.T && p.H >= 2 * p.T && p.T <= 100 && in.D >= 2 * p.T && in.alpha >= -19;
}

void DrawCuboidBox(Canvas& c, const DrawingInput& in) {
    const int L = in.spaceside;
    const int B = in.clientHeight - in.spacebottom;
    if (!canDrawCuboid(in)) {
        const bool angle = in.alpha < -19;
        const std::string why =
            in.english ? (angle ? "no drawing: the side panels open by more than 19°"
                                : "no drawing: an input is out of range")
                       : (angle ? "keine Zeichnung: Seitenwände öffnen sich um mehr als 19°"
                                : "keine Zeichnung: eine Eingabe liegt außerhalb des Bereichs");
        const platform::Brush brush = c.brush;
        c.brush.style = platform::BrushStyle::Clear;
        c.textOut(L, in.topLimit + 6, why);
        c.brush = brush;
        return;
    }
    const Panels& P = in.panels;
    const double W = P.W, Wr = P.rectangular ? P.W : P.Wr, H = P.H, D = in.D, T = P.T;
    // The depth is drawn at half length under 45°, which makes D/(2·√2) both across and up: 408 mm
    // give 144.
    const double p = rounded(D / 2.8284271);
    // The driver and the smallest front around it; a front too small for
    // them is said in a line above the drawing.
    const int d = rounded(in.driverDiaCm * 10);
    // A driver of 20 cm gives d = 200 and dMin = 200 + 10 + 33.3, rounded to 243; width and height
    // both have to exceed 253 mm for it to be drawn.
    const int dMin = rounded(d + 10 + d / 6.0);
    const bool driverShown = d > 20 && d < 1000;
    const bool fits = W > dMin + 10 && H > dMin + 10;
    const int note = driverShown && !fits ? construction::kNoteHeight : 0;
    // Pixels per millimetre, the smaller of what the width and the height allow, so that both
    // views fit. With D = 408, W = 400 and 750 free pixels across, the width allows 750/1216 =
    // 0.617.
    const double k = std::min(double(in.clientWidth - 2 * L) / (2 * D + std::max(W, Wr)),
                              double(B - in.topLimit - note) / (H + p));
    auto px = [k](double mm) { return rounded(k * mm); };
    c.pen.style = PenStyle::Solid;

    // Front view.
    const int right = L + px(W), top = B - px(H);
    line(c, L, B, right, B);
    line(c, right, B, right, top);
    line(c, right, top, L, top);
    line(c, L, top, L, B);
    const int rearTop = top - px(p);
    if (P.rectangular) {
        const int dx = px(p);
        line(c, L, top, L + dx, rearTop);
        line(c, right, top, right + dx, rearTop);
        line(c, right, B, right + dx, B - dx);
        line(c, L + dx, rearTop, right + dx, rearTop);
        line(c, right + dx, rearTop, right + dx, B - dx);
    } else {
        const int x1 = L + px(W / 2 - Wr / 2 + p), x2 = L + px(W / 2 + Wr / 2 + p);
        line(c, x1, rearTop, x2, rearTop);
        line(c, L, top, x1, rearTop);
        line(c, right, top, x2, rearTop);
        // The right side panel shows only where the rear's edge passes the front's. With W = 800,
        // Wr = 200 and p = 144 the rear ends at 644 mm, behind the front, and these two edges are
        // left out.
        if (x2 > right) {
            line(c, x2, rearTop, x2, B - px(p));
            line(c, right, B, x2, B - px(p));
        }
    }

    if (driverShown && fits) {
        const int cx = L + px(W / 2), cy = B - px(H / 2);
        const int r1 = px(dMin / 2.0), r2 = px(d / 2.0);
        // The larger circle comes first, as a filled one drawn second would cover the driver's.
        c.ellipse(cx - r1, cy - r1, cx + r1, cy + r1);
        c.ellipse(cx - r2, cy - r2, cx + r2, cy + r2);
        construction::driverSizeText(c, "d= " + std::to_string(d) + " / " + std::to_string(dMin) + " mm", cx, cy, r1,
                                     top);
    } else if (driverShown) {
        const platform::Brush brush = c.brush;
        c.brush.style = platform::BrushStyle::Clear;
        c.textOut(L, in.topLimit + 2, construction::driverNoFitText(std::min(W, H), dMin + 10, in.english));
        c.brush = brush;
    }

    // Side view with the panel joints.
    const int sideLeft = 2 * L + px(W) + px(rounded(D / 1.4));
    const int sideRight = sideLeft + px(D);
    line(c, sideLeft, B, sideRight, B);
    line(c, sideRight, B, sideRight, top);
    line(c, sideRight, top, sideLeft, top);
    line(c, sideLeft, top, sideLeft, B);
    if (in.item >= 1 && in.item <= 6) {
        // Front and back full height in items 1, 2, 5; lid and bottom full depth in 3, 4, 6.
        const bool frontFull = in.item == 1 || in.item == 2 || in.item == 5;
        // A joint is solid where the side panel ends at it and dashed where the side panel covers
        // it. These item lists follow the panel sizes in the table of cutListLines and have to
        // change with it: in item 2 the sides have the full height H but the depth D - G2, so only
        // the horizontal joints are hidden.
        const bool verticalSolid = in.item == 1 || in.item == 2 || in.item == 3;
        const bool horizontalSolid = in.item == 1 || in.item == 3 || in.item == 4;
        const int t = px(T);
        c.pen.style = verticalSolid ? PenStyle::Solid : PenStyle::Dash;
        const int vTop = frontFull ? top : top + t, vBottom = frontFull ? B : B - t;
        line(c, sideLeft + t, vBottom, sideLeft + t, vTop);
        line(c, sideRight - t, vBottom, sideRight - t, vTop);
        c.pen.style = horizontalSolid ? PenStyle::Solid : PenStyle::Dash;
        const int hLeft = frontFull ? sideLeft + t : sideLeft, hRight = frontFull ? sideRight - t : sideRight;
        line(c, hLeft, B - t, hRight, B - t);
        line(c, hLeft, top + t, hRight, top + t);
        c.pen.style = PenStyle::Solid;
    }

    // Rulers in 100 mm steps.
    const int nH = rulerSteps(H), nW = rulerSteps(W);
    // The rulers run one step past the rounded size: a height of 500 mm gets ticks from 0 to 600.
    line(c, L - 10, B, L - 10, B - px(100.0 * (nH + 1)));
    for (int i = 0; i <= nH + 1; ++i) line(c, L - 12, B - px(100.0 * i), L - 8, B - px(100.0 * i));
    line(c, L, B + 10, L + px(100.0 * (nW + 1)), B + 10);
    for (int i = 0; i <= nW + 1; ++i) line(c, L + px(100.0 * i), B + 8, L + px(100.0 * i), B + 12);
    {
        const platform::Brush brush = c.brush;
        c.brush.style = platform::BrushStyle::Clear;
        c.textOut(L + px(100.0 * (nW + 1)) + 4, B + 4, "100 mm");   // the rulers' step
        c.brush = brush;
    }

    c.textOut(sideLeft, top - 22, in.english ? "side" : "Seite");
}

}  // namespace cuboid
