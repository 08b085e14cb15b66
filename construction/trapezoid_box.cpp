/*
 * Computes a wedge-shaped box from its inner volume, outer volume or width, then derives
 * resonances, weight and panel sizes. Each mode function calls commonGeometry, tests its input and
 * fills the missing ones of b, Vi and Va plus br and L, all in the Working passed by reference.
 * resonanceText, panelWeight and cutList read what the last mode function left there, so one must
 * run before them; cutList also overwrites sw.
 */
#include "construction/trapezoid_box.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace trapez {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;
constexpr double kZero = 1e-11;

std::string mm(double v) { return formatFixed(v, 0) + " mm"; }
std::string local(double v, int decimals, bool english) {
    const std::string t = formatFixed(v, decimals);
    return english ? t : LocalizeDecimalMark(t, 1);
}

/// The rod correction with V as the inner volume: the loss, and the width
/// that holds V beside the rods.
void rodCorrection(Working& w, double V) {
    const double s = w.s, x = w.x, y = w.y;
    // The width without rods: with the default values A is about 110033 mm², so 60 l need 42 +
    // 545.3 = 587.3 mm.
    const double bp = 2 * s + V * 1e6 / w.A;
    if (!rodsInRange(x, y)) {
        w.L = 0;
        w.br = bp;
        return;
    }
    // Rods along the slant and the front, two each, shortened by x at both ends; VB does the same
    // for bottom and lid with y.
    const double VA = 2 * x * y * ((w.hs - 2 * s - 2 * x) + (w.h - 2 * s - 2 * x));
    const double VB = 2 * x * y * ((w.tu - 2 * s - 2 * y) + (w.to - 2 * s - 2 * y));
    // Four rods across the width take 4xy from the side area, and VA and VB are added to the
    // volume to hold. The defaults give 63.515e6 / 103033 + 42 = 658.5 mm, and a loss L of about
    // 7.8 l.
    w.br = 2 * s + (V + VA / 1e6 + VB / 1e6) * 1e6 / (w.A - 4 * x * y);
    w.L = std::fabs((w.h - 2 * s) * (w.br - bp) * (w.to + w.tu - 2 * w.sw - 2 * s) / 2) / 1e6;
}

/// The inner volume of a width, with or without the rods.
double innerVolume(const Working& w, bool rods) {
    const double s = w.s;
    if (!rods) return (w.b - 2 * s) * w.A / 1e6;
    double VA = 0, VB = 0;
    if (rodsInRange(w.x, w.y)) {
        VA = 2 * w.x * w.y * ((w.hs - 2 * s - 2 * w.x) + (w.h - 2 * s - 2 * w.x));
        VB = 2 * w.x * w.y * ((w.tu - 2 * s - 2 * w.y) + (w.to - 2 * s - 2 * w.y));
    }
    // For rods in range this inverts the formula for br in rodCorrection, so the two must change
    // together.
    return (w.b - 2 * s) * (w.A - 4 * w.x * w.y) / 1e6 - (VA + VB) / 1e6;
}

}  // namespace

bool rodsInRange(double x, double y) { return x >= 10 && x <= 100 && y >= 10 && y <= 100; }

void commonGeometry(Working& w) {
    const double run = w.tu - w.to;
    const double radicand = w.h * w.h + run * run;
    w.hs = radicand > 0 ? std::sqrt(radicand) : 0;
    // Equal depths would divide by zero, so a vertical back gets 90 directly. The defaults give
    // atan(400 / 100) = 75.96° and sw = 21 / sin 75.96° = 21.65 mm.
    w.alpha = w.to == w.tu ? 90.0 : std::atan(w.h / std::fabs(w.to - w.tu)) * kDegrees;
    w.sw = w.alpha > kZero && w.alpha < 90 ? w.s / std::sin(w.alpha / kDegrees) : w.s;
    w.A = (w.h - 2 * w.s) * (w.to + w.tu - 2 * w.sw - 2 * w.s) / 2;
}

bool geometryValid(const Working& w) {
    return w.to > 49 && w.h > 49 && w.s >= 0 && w.s <= 100 && w.tu > w.to && w.to > 2 * w.s && w.h > 2 * w.s;
}

bool CalcTrapezFromInnerVolume(Working& w, bool rods) {
    commonGeometry(w);
    // hs, alpha, sw and A are already fresh when this test fails; b = 0 then makes resonanceText
    // return "-" and cutList return dashes.
    if (!(w.Vi >= 0.1 && geometryValid(w))) {
        w.b = 0;
        return false;
    }
    w.b = 2 * w.s + w.Vi * 1e6 / w.A;
    rodCorrection(w, w.Vi);
    // Va has to be computed after this choice, because the rods widen the outer box too.
    if (rods) w.b = w.br;
    w.Va = w.b * w.h * (w.to + w.tu) / 2e6;
    return true;
}

bool CalcTrapezFromOuterVolume(Working& w, bool rods) {
    commonGeometry(w);
    if (!(w.Va >= 0.1 && geometryValid(w))) {
        w.b = 0;
        return false;
    }
    w.b = w.Va * 2e6 / ((w.to + w.tu) * w.h);
    // Vi must be set before rodCorrection, which takes it as the volume to hold; with rods chosen
    // and in range, br comes back to b.
    w.Vi = innerVolume(w, rods);
    rodCorrection(w, w.Vi);
    return true;
}

bool CalcTrapezFromWidth(Working& w, bool rods) {
    commonGeometry(w);
    if (!(w.b > 50 && w.b > 2 * w.s && geometryValid(w))) {
        w.Va = 0;
        return false;
    }
    w.Va = w.b * w.h * (w.to + w.tu) / 2e6;
    w.Vi = innerVolume(w, rods);
    rodCorrection(w, w.Vi);
    return true;
}

std::string resonanceText(Working& w, bool english) {
    const double s = w.s;
    if (!(w.b > 2 * s && w.b >= 50 && s >= 0 && s <= 100 && w.h > 2 * s)) return "-";
    // Half a wavelength fits between opposite inner faces: a height of 400 with 21 mm panels gives
    // 343000 / (2 × 358) = 479 Hz.
    w.fb = 343000 / (2 * (w.b - 2 * s));
    w.fh = 343000 / (2 * (w.h - 2 * s));
    const std::string fb = formatFixed(w.fb, 0);
    std::string fh = formatFixed(w.fh, 0);
    if (fh == fb) fh.clear();
    return (english ? "housing resonances (Hz) " : "Gehäuseresonanzen (Hz) ") + fb + "  " + fh;
}

double smallestEdge(double diaCm, double t) { return 10 * diaCm + 2 * t + 10 + 10 * diaCm / 6; }

double smallestDepth(int mode, const Working& w, double e) {
    // Mode 2 divides the outer volume by the outer square. The other branch divides inner by inner
    // and adds both panels: 60 l, e = 402 and s = 21 give 60e6 / 360² + 42, about 505 mm.
    if (mode == 2) return e > 0 ? RoundToInt(3, w.Va * 1e6 / (e * e)) : -1;
    if (e <= 2 * w.s) return -1;
    return RoundToInt(3, w.Vi * 1e6 / ((e - 2 * w.s) * (e - 2 * w.s)) + 2 * w.s);
}

double panelWeight(const Working& w, double density) {
    if (!(w.Vi > 0 && w.Vi < w.Va && density > 1 && w.to < w.tu)) return -1;
    return density / 1000 * (w.Va - w.Vi);
}

std::array<std::string, 7> cutList(Working& w, int variant, double glue, bool english) {
    std::array<std::string, 7> out;
    const double g = glue, b = w.b, h = w.h, tu = w.tu, to = w.to, s = w.s, hs = w.hs;
    out[0] = (english ? "glue thickness " : "Leimstärke: ") + local(g, 1, english) + " mm";
    // The sideways shift of the slant over one panel thickness, 21 / tan 75.96° = 5.25 mm by
    // default. With it the root below equals s / sin alpha.
    const double e1 = w.alpha > kZero && w.alpha < 90 ? s / std::tan(w.alpha / kDegrees) : 0;
    w.sw = s > kZero && e1 > kZero ? std::sqrt(e1 * e1 + s * s) : 0;
    const double sw = w.sw;
    const bool buildable = geometryValid(w) && b > 2 * s;
    auto dashes = [&out] {
        for (int i = 1; i <= 6; ++i) out[i] = "-";
        return out;
    };
    if (!buildable) return dashes();

    if (variant < 1 || variant > 6) {
        const double d = h > kZero ? (tu - to) * s / h : 0;
        const double ws = h > kZero ? hs * s / h : 0;
        const double inner[] = {b - 2 * s, h - 2 * s, to - s + d - ws, tu - s - d - ws};
        for (double v : inner)
            if (v <= 0) return dashes();
        out[1] = (english ? "inner width " : "Innere Breite ") + mm(inner[0]);
        out[2] = (english ? "inner height " : "Innere Höhe ") + mm(inner[1]);
        out[3] = (english ? "inner depth top " : "Innere Tiefe oben ") + mm(inner[2]);
        out[4] = (english ? "inner depth below " : "Innere Tiefe unten ") + mm(inner[3]);
        out[5] = out[6] = "- ";
        return out;
    }

    const double B2 = b - 2 * s - 2 * g, H2 = h - 2 * s - 2 * g;
    // Width × length of front, bottom, lid, slant; the side's height, lower and upper edge.
    struct Sizes {
        double fw, fl, bw, bl, lw, ll, sw_, sl, sh, below, above;
    };
    // Bottom and lid are both measured on their lower face, the longer one under a leaning back;
    // for the lid that face lies one thickness below the top, hence + e1.
    const double bottomBetween = tu - s - sw - 2 * g, lidBetween = to - s - sw + e1 - 2 * g;
    const double slantFull = hs + e1, slantBetween = hs + e1 - 2 * sw - 2 * g;
    Sizes z{};
    // B2 marks panels fitted between the sides, H2 those fitted between bottom and lid. Where
    // bottom and lid run through, they are cut to tu - e1 and to + e1, the depths at their inner
    // faces.
    switch (variant) {
    case 1: z = {b, h, b, bottomBetween, b, lidBetween, b, slantFull, H2, tu - s - sw - e1 - 2 * g, lidBetween}; break;
    case 2:
        z = {b, h, B2, bottomBetween, B2, lidBetween, b, slantFull, h, tu - s - sw - 2 * g, to - s - sw - 2 * g};
        break;
    case 3:
        z = {b, H2, b, tu - e1, b, to + e1, b, slantBetween, H2, tu - e1 - s - sw - 2 * g, to + e1 - s - sw - 2 * g};
        break;
    case 4: z = {B2, H2, b, tu - e1, b, to + e1, B2, slantBetween, H2, tu - e1, to + e1}; break;
    case 5: z = {B2, h, B2, bottomBetween, B2, lidBetween, B2, slantFull, h, tu, to}; break;
    default: z = {B2, H2, B2, tu - e1, B2, to + e1, B2, slantBetween, h, tu, to}; break;
    }
    // Thick panels or glue can use up a size; a single such value blanks all lines but the glue.
    for (double v : {z.fw, z.fl, z.bw, z.bl, z.lw, z.ll, z.sw_, z.sl, z.sh, z.below, z.above})
        if (v <= 0) return dashes();
    auto panel = [](const char* word, double W, double L) { return std::string(word) + mm(W) + " x " + mm(L); };
    out[1] = panel(english ? "front: " : "Front: ", z.fw, z.fl);
    out[2] = panel(english ? "bottom: " : "Boden: ", z.bw, z.bl);
    out[3] = panel(english ? "lid: " : "Deckel: ", z.lw, z.ll);
    out[4] = panel(english ? "slant: " : "Schräge: ", z.sw_, z.sl) + " " + (english ? "(residue " : "(Rest ") + mm(e1) +
             ")";
    out[5] = (english ? "side: " : "Seite: ") + mm(z.sh) + ", " + (english ? "below " : "unten ") + mm(z.below) +
             ", " + (english ? "above " : "oben ") + mm(z.above);
    out[6] = (english ? "cutting width (diagonal): " : "Schnittbreite (schräg): ") + mm(sw);
    return out;
}

}  // namespace trapez
