/*
 * Turns the inner volume, edges, corner count and panel thickness of a box into its inner and
 * outer measures, weighs the panels and draws the result. CalcPyramidBox fills a Result without
 * checking its Input, so inputsValid has to pass first; panelWeight then needs the outer volume
 * from that Result, and DrawPyramidBox scales both structs to the window. No state is kept between
 * calls.
 */
#include "construction/pyramid_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/arithmetic.h"

namespace pyramid {

using platform::Canvas;
using platform::Point;

namespace {

constexpr double kDegrees = 57.29577951308232;

int rounded(double x) { return RoundToInt(3, x); }

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

/// The rulers' count of 100 mm steps: the size rounded, 10 outside 1..100.
int steps(double mm) {
    const int n = rounded(mm / 100);
    return n >= 1 && n <= 100 ? n : 10;
}

}  // namespace

bool volumeInRange(double Vi) { return Vi >= 0.1 && Vi <= 10000; }

// The edges are not part of this test: the caller has to supply Bi, and for a frustum Bt, above
// zero, since CalcPyramidBox divides by them.
bool inputsValid(const Input& in) { return in.n >= 3 && thicknessInRange(in.T) && volumeInRange(in.Vi); }

bool thicknessInRange(double T) { return T >= 2 && T <= kMaxThickness; }

Result CalcPyramidBox(const Input& in) {
    Result r;
    const double n = in.n, Bi = in.Bi, Bt = in.Bt, T = in.T;
    // The cotangent written as a tangent; 1 for n = 4. An edge times c / 2 is the polygon's
    // apothem.
    r.c = std::tan(std::numbers::pi / 2 - std::numbers::pi / n);
    const double c = r.c;
    r.Ai = n * c * Bi * Bi / 4;
    if (!in.frustum) {
        // The side panels stand on the bottom panel; each outer face lies T
        // from its inner face along the normal. With the wall's angle a to
        // the base the apex rises by T/cos a and, on the bottom panel, the
        // apothem grows by T/sin a.
        r.hi = 3 * in.Vi * 1e6 / r.Ai;
        // With n = 4, Bi = 300 and 30 l, Ai is 90000 mm² and hi 1000 mm (1e6 turns litres into
        // mm³). The apothem is 150, a about 81.5 degrees, and T = 21 leads to Ho of about 1162.6
        // and Bo of about 342.5.
        const double apothem = Bi * c / 2;
        const double a = std::atan(r.hi / apothem);
        r.alpha = a * kDegrees;
        r.Ho = r.hi + T + T / std::cos(a);
        const double outerApothem = apothem + T / std::sin(a);
        r.Bo = 2 * outerApothem / c;
        r.Ao = n * c * r.Bo * r.Bo / 4;
        // The bottom panel under the outer pyramid of the side panels.
        const double above = r.Ho - T;
        // A slab of thickness T plus a pyramid, both on the area Ao; about 47.1 l in the example.
        r.Vo = r.Ao * (T + above / 3) / 1e6;
        r.ph = std::sqrt(above * above + outerApothem * outerApothem);
        r.leg = std::sqrt(r.ph * r.ph + std::pow(r.Bo / 2, 2));
        return r;
    }
    // The apothem of the polygon grows by the panel thickness.
    r.Bo = Bi * (Bi * c + 2 * T) / (Bi * c);
    // Bo equals Bi + 2 T / c, so 300 becomes 342 with T = 21 and n = 4.
    r.Ao = n * c * r.Bo * r.Bo / 4;
    r.Bto = Bt * (Bt * c + 2 * T) / (Bt * c);
    r.Ati = n * c * Bt * Bt / 4;
    r.Ato = n * c * r.Bto * r.Bto / 4;
    // The frustum's volume formula solved for the height: areas 90000 and 10000 with root 30000
    // give 692.3 mm for 30 l.
    r.hi = 3 * in.Vi * 1e6 / (r.Ai + r.Ati + std::sqrt(r.Ai * r.Ati));
    // Equal edges would divide by zero here; the other branch stands for upright walls.
    r.alpha = Bt < Bi ? std::atan(2 * r.hi / ((Bi - Bt) * c)) * kDegrees : 90.0;
    r.Ho = r.hi + 2 * T;
    r.Vo = (r.Ao + r.Ato + std::sqrt(r.Ao * r.Ato)) * r.Ho / 3e6;
    const double run = (r.Bo - r.Bto) / 2;
    r.ph = std::sqrt(r.Ho * r.Ho + std::pow(run * c, 2));
    r.leg = std::sqrt(r.ph * r.ph + run * run);
    return r;
}

double panelWeight(double Vi, double Vo, double density) {
    // Negating the whole condition makes a NaN return -1 as well.
    if (!(volumeInRange(Vi) && Vi < Vo && density > 1)) return -1;
    return density / 1000 * (Vo - Vi);
}

int topEdgeMaximum(int Bi) { return static_cast<int>(0.9 * Bi); }

void DrawPyramidBox(Canvas& c, const DrawingInput& d) {
    const Input& in = d.in;
    const Result& r = d.r;
    const int L = d.spaceside;
    const int B = d.clientHeight - d.spacebottom;
    // As a negated whole this also catches NaN, and it keeps the divisors below above zero.
    if (!(d.computed && in.Bi > 30 && volumeInRange(in.Vi) && r.Bo > 50 && r.Ho >= 100 && in.n >= 3)) {
        const platform::Brush brush = c.brush;
        c.brush.style = platform::BrushStyle::Clear;
        c.textOut(L, d.topLimit + 6,
                  d.english ? "no drawing: an input is out of range or the box is lower than 100 mm"
                            : "keine Zeichnung: eine Eingabe liegt außerhalb des Bereichs oder das Gehäuse ist "
                              "niedriger als 100 mm");
        c.brush = brush;
        return;
    }
    const double sinHalf = std::sin(std::numbers::pi / in.n);
    // The top view spans the circumcircle's diameter.
    const double E = r.Bo / sinHalf;
    // Pixels per mm, the tightest of three fits: both views side by side, the height of the side
    // view, the height of the top view. A 790 by 600 window with Ho = 1162.6 and the default
    // margins gets 415 / 1162.6, about 0.357.
    const double k = std::min({double(d.clientWidth - 3 * L) / (E + r.Bo + 20), double(B - d.topLimit) / r.Ho,
                               double(B - d.topLimit) / (E + 70)});
    auto px = [k](double mm) { return rounded(k * mm); };

    // Side view.
    const int right = L + px(r.Bo), top = B - px(r.Ho);
    line(c, L, B, right, B);
    int textX, textY;
    if (!in.frustum) {
        const int apexX = L + px(r.Bo / 2);
        line(c, right, B, apexX, top);
        line(c, apexX, top, L, B);
        textX = apexX + 10;
        textY = top;
    } else {
        const int x1 = L + px(r.Bo / 2 - r.Bto / 2), x2 = L + px(r.Bo / 2 + r.Bto / 2);
        line(c, right, B, x2, top);
        line(c, x2, top, x1, top);
        line(c, x1, top, L, B);
        textX = x2 + 8;
        textY = top;
    }

    // Rulers: m pixels per 100 mm.
    const double m = k * 100;
    const int N = steps(r.Ho);
    line(c, L - 10, B, L - 10, B - rounded(N * m));
    // Each tick is rounded from its own i * m, so rounding errors do not add up along the ruler.
    for (int i = 0; i <= N; ++i) line(c, L - 8, B - rounded(i * m), L - 12, B - rounded(i * m));
    const int M = 1 + steps(in.frustum ? r.Bto : in.Bi);
    line(c, L, B + 10, L + rounded(M * m), B + 10);
    for (int i = 0; i <= M; ++i) line(c, L + rounded(i * m), B + 8, L + rounded(i * m), B + 12);

    const platform::Brush brush = c.brush;
    c.brush.style = platform::BrushStyle::Clear;
    c.textOut(textX, textY, d.english ? "side panel" : "Seitenteil");
    c.textOut(L + rounded(M * m) + 4, B + 4, "100 mm");   // the rulers' step

    // Top view: the corners on the circumcircles of the outer polygons; its
    // caption just below the outer circle.
    const int cx = rounded((L + k * r.Bo + d.clientWidth) / 2);
    const int cy = rounded((B + 180) / 2.0);
    const std::string topText = d.english ? "top view" : "Draufsicht";
    const int below = cy + rounded(k * r.Bo / (2 * sinHalf)) + 4;
    c.textOut(cx - c.textWidth(topText) / 2, std::min(below, B), topText);
    c.brush = brush;
    auto corners = [&](double edge) {
        std::vector<Point> p;
        const double radius = k * edge / (2 * sinHalf);
        for (int j = 1; j <= in.n; ++j) {
            // The half step pi/n turns a square's sides parallel to the axes. Both polygons use
            // the same angles, so equal indices belong to one slanted edge.
            const double theta = (j - 1) * 2 * std::numbers::pi / in.n + std::numbers::pi / in.n;
            p.push_back({cx + rounded(radius * std::cos(theta)), cy + rounded(radius * std::sin(theta))});
        }
        return p;
    };
    auto closed = [&](const std::vector<Point>& p) {
        for (size_t j = 0; j < p.size(); ++j) {
            const Point& a = p[j];
            // The remainder joins the last corner to the first.
            const Point& b = p[(j + 1) % p.size()];
            line(c, a.x, a.y, b.x, b.y);
        }
    };
    const std::vector<Point> bottom = corners(r.Bo);
    if (!in.frustum) {
        for (const Point& p : bottom) line(c, cx, cy, p.x, p.y);
        closed(bottom);
    } else {
        const std::vector<Point> topCorners = corners(r.Bto);
        for (size_t j = 0; j < bottom.size(); ++j) line(c, topCorners[j].x, topCorners[j].y, bottom[j].x, bottom[j].y);
        closed(bottom);
        closed(topCorners);
    }
}

}  // namespace pyramid
