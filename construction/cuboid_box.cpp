/*
 * Computes the outer depth, the volumes and the side slant of a box from one given quantity: its
 * inner volume, its outer volume or its depth. Each of the three calculations turns down inputs
 * out of range by returning a Result with computed false; otherwise it fixes r.D, derives volumes
 * and slant from it, and lets finite() decide on computed. A rectangular box is solved by a closed
 * formula, while a slanted one of given inner volume needs a search over whole inner depths.
 * Further functions turn a finished depth and volumes into frequencies, a weight and cut list
 * texts. Nothing is kept between calls.
 */
#include "construction/cuboid_box.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace cuboid {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kSoundSpeedMmPerS = 343000;

bool isZero(double x) { return std::fabs(x) < 1e-11; }
// Rods count only in a rectangular box, so a rods flag left set on a slanted one has no effect.
bool rodsIn(const Panels& p) { return p.rods && p.rectangular; }
bool rodsInRange(const Panels& p) { return p.a >= 10 && p.a <= 100 && p.b >= 10 && p.b <= 100; }
bool thicknessInRange(const Panels& p) { return p.T >= 2 && p.T <= 100; }

/// Every number of a result is finite: a huge input gives no box.
bool finite(const Result& r) {
    return std::isfinite(r.D) && std::isfinite(r.Vi) && std::isfinite(r.Vo) && std::isfinite(r.Vr) &&
           std::isfinite(r.alpha) && std::isfinite(r.s);
}

/// Vr = 4ab(Di + Wi + Hi - 2a - 2b)/10^6 of the twelve corner rods.
double rodVolume(const Panels& p, double D) {
    // Four rods run along each of the three inner directions. With W = 400, H = 500, D = 408, T =
    // 21 and rods of 35 x 50 this gives 7000 · (366 + 358 + 458 - 170) / 10^6 = 7.084 l.
    const double Wi = p.W - 2 * p.T, Hi = p.H - 2 * p.T, Di = D - 2 * p.T;
    return 4 * p.a * p.b * (Di + Wi + Hi - 2 * p.a - 2 * p.b) / 1e6;
}

/// Slant angle α = arctan((W - Wr)/(2D)) in degrees and the slant length.
void setSlant(const Panels& p, Result& r) {
    if (p.rectangular) {
        r.alpha = 0;
        r.s = r.D;
        return;
    }
    // Positive when the rear is narrower than the front, negative when it is wider. W = 400, Wr =
    // 300 and D = 400 give arctan(100/800) = 7.1° and a slant length of 403.1 mm. Close to 90° the
    // cosine nears zero, so the depth takes the place of the length.
    r.alpha = std::atan((p.W - p.Wr) / (2 * r.D)) * kDegreesPerRadian;
    r.s = std::fabs(r.alpha) < 89.99999999999 ? r.D / std::cos(r.alpha * M_PI / 180) : r.D;
}

/// Vo, Vi and Vr of a box of outer depth r.D by the formulas of its shape.
void setVolumes(const Panels& p, Result& r) {
    const double Wi = p.W - 2 * p.T, Hi = p.H - 2 * p.T, Di = r.D - 2 * p.T;
    if (p.rectangular) {
        r.Vo = p.W * p.H * r.D / 1e6;
        r.Vr = rodsIn(p) ? rodVolume(p, r.D) : 0;
        r.Vi = Di * Hi * Wi / 1e6 - r.Vr;
        return;
    }
    r.Vo = (p.W + p.Wr) / 2 * p.H * r.D / 1e6;
    // Worked out again in radians, as setSlant runs later and stores degrees. A wall standing at α
    // takes T/cos α of the width; two walls at both the front and the rear edge make the 4T/cos α
    // below.
    const double alpha = std::atan((p.W - p.Wr) / (2 * r.D));
    const double area = Di / 2 * (p.W + p.Wr - 4 * p.T / std::cos(alpha));
    r.Vi = Hi * area / 1e6;
    r.Vr = 0;
}

/// The inner top-view area of a slanted box of inner depth d.
struct SlantedArea {
    double W, Wr, T;
    double operator()(long long d) const {
        // α belongs to the outer panels, so both walls are added to the inner depth first.
        const double alpha = std::atan((W - Wr) / (2 * (double(d) + 2 * T)));
        return double(d) / 2 * (W + Wr - 4 * T / std::cos(alpha));
    }
};

/// The bounds of the depth search; false when min(W, Wr) - 2T is not above zero.
bool depthBounds(double A0, double W, double Wr, double T, long long& lo, long long& hi) {
    const double narrow = std::min(W, Wr) - 2 * T;
    if (!(narrow > 1e-11)) return false;
    // max(W, Wr) is at least min(W, Wr), so the test above covers this divisor as well. A0 =
    // 131004, W = 400, Wr = 300 and T = 21 give the bounds floor(131004/358) = 365 and
    // ceil(131004/258) = 508.
    lo = RoundToInt(0, A0 / (std::max(W, Wr) - 2 * T));
    hi = RoundToInt(1, A0 / narrow);
    if (lo < 1) lo = 1;
    if (lo >= hi) hi = lo + 1;
    return true;
}

/// The scan's rule over some depths in rising order: the last one whose
/// error is not above the smallest so far, which starts at A0.
struct BestDepth {
    double A0;
    SlantedArea area;
    double smallest;
    long long depth;
    void consider(long long d) {
        const double e = std::fabs(area(d) - A0);
        // With <= the later depth wins a tie, so callers have to offer depths in rising order. If
        // no error is within A0, depth keeps its starting value lo.
        if (e <= smallest) {
            smallest = e;
            depth = d;
        }
    }
};

}  // namespace

int FindSlantedDepthByScan(double A0, double W, double Wr, double T) {
    long long lo = 0, hi = 0;
    if (!depthBounds(A0, W, Wr, T, lo, hi)) return 0;
    BestDepth best{A0, {W, Wr, T}, A0, lo};
    for (long long d = lo; d <= hi; ++d) best.consider(d);
    return RoundToInt(3, 2 * T + double(best.depth));
}

int FindSlantedDepth(double A0, double W, double Wr, double T) {
    long long lo = 0, hi = 0;
    if (!depthBounds(A0, W, Wr, T, lo, hi)) return 0;
    const SlantedArea area{W, Wr, T};
    // "A(d) >= A0" is false while A is negative and, A rising from there
    // on, true from one depth on: bisect for the first depth where it holds.
    long long first = lo, last = hi + 1;
    // last starts one past hi, so first == hi + 1 after the loop means that no depth reaches A0,
    // and only hi is offered below. Between 365 and 508 the example stops at 426: A(425) = 130798
    // is 206 short, A(426) = 131106 is 102 over, so 426 wins and the result is 42 + 426 = 468.
    while (first < last) {
        const long long mid = first + (last - first) / 2;
        if (area(mid) >= A0)
            last = mid;
        else
            first = mid + 1;
    }
    // The error falls up to that depth and rises after it: only it and the
    // depth before it can be the closest.
    BestDepth best{A0, area, A0, lo};
    if (first - 1 >= lo) best.consider(first - 1);
    if (first <= hi) best.consider(first);
    return RoundToInt(3, 2 * T + double(best.depth));
}

Result CalcCuboidFromInnerVolume(const Panels& p, double Vi) {
    Result r;
    // Written as a negated conjunction so that a NaN volume fails, too. The rods' cross-section
    // has to be in range even when no rods are used.
    if (!(Vi >= 0.1 && Vi <= 10000 && p.W >= 80 && rodsInRange(p) && p.Wr >= 2 * p.T && p.H >= 80 &&
          thicknessInRange(p) && p.W >= 2 * p.T && p.H >= 2 * p.T))
        return r;
    const double T = p.T, Wi = p.W - 2 * T, Hi = p.H - 2 * T;
    if (p.rectangular) {
        const double ab4 = 4 * p.a * p.b;
        if (rodsIn(p)) {
            const double divisor = Hi * Wi - ab4;
            if (isZero(divisor)) return r;
            // Solves Vi·10^6 = Di·Hi·Wi - 4ab(Di + Wi + Hi - 2a - 2b) for Di, then adds both
            // walls.
            r.D = 2 * T + (Vi * 1e6 + ab4 * Hi + ab4 * Wi - 8 * p.a * p.a * p.b - 8 * p.a * p.b * p.b) / divisor;
            r.Vr = rodVolume(p, r.D);
        } else {
            if (isZero(Hi * Wi)) return r;
            r.D = 2 * T + Vi * 1e6 / (Hi * Wi);
        }
        r.Vo = p.H * r.D * p.W / 1e6;
    } else {
        if (isZero(Hi)) return r;
        const int depth = FindSlantedDepth(Vi * 1e6 / Hi, p.W, p.Wr, T);
        if (depth == 0) return r;
        r.D = depth;
        r.Vo = p.H * r.D * (p.W + p.Wr) / 2 / 1e6;
    }
    // The given volume is handed back unchanged; the whole-millimetre depth of a slanted box only
    // comes close to it.
    r.Vi = Vi;
    setSlant(p, r);
    r.computed = finite(r);
    return r;
}

Result CalcCuboidFromOuterVolume(const Panels& p, double Vo) {
    Result r;
    if (!(2 * p.T < Vo * 1e6 / (p.W * p.H) && p.W >= 80 && rodsInRange(p) && p.H >= 80 && thicknessInRange(p) &&
          p.W >= 2 * p.T && p.H >= 2 * p.T))
        return r;
    // Both helpers below read r.D, so it is set first. 81 l over a front of 400 x 500 give 405 mm,
    // and with 21 mm walls setVolumes then finds 363 · 458 · 358 / 10^6 = 59.5 l inside.
    r.D = p.rectangular ? Vo * 1e6 / (p.W * p.H) : Vo * 1e6 / ((p.W + p.Wr) / 2 * p.H);
    setVolumes(p, r);
    setSlant(p, r);
    r.computed = finite(r);
    return r;
}

Result CalcCuboidFromDepth(const Panels& p, double D) {
    Result r;
    r.D = D;
    if (!(D >= 50 && p.W >= 80 && p.H >= 80 && thicknessInRange(p) && p.W >= 2 * p.T && p.H >= 2 * p.T &&
          D >= 2 * p.T && rodsInRange(p)))
        return r;
    setVolumes(p, r);
    setSlant(p, r);
    r.computed = finite(r);
    return r;
}

StandingWaves standingWaves(const Panels& p, double D) {
    const double T = p.T;
    StandingWaves f;
    if (p.W > 2 * T) f.fW = kSoundSpeedMmPerS / (2 * (p.W - 2 * T));
    if (p.H > 2 * T) f.fH = kSoundSpeedMmPerS / (2 * (p.H - 2 * T));
    if (D > 2 * T) f.fD = kSoundSpeedMmPerS / (2 * (D - 2 * T));
    return f;
}

double longestInside(const Panels& p, double D, double alpha) {
    const double T = p.T;
    const double width = std::fabs(alpha) > 1 ? 0 : p.W - 2 * T, height = p.H - 2 * T, depth = D - 2 * T;
    if (!(p.W - 2 * T > 0 && height > 0 && depth > 0)) return 0;
    return std::max({width, height, depth});
}

std::string resonanceText(const StandingWaves& f, double alpha, bool english) {
    const std::string prefix = english ? "resonance frequencies (Hz) : " : "Resonanzfrequenzen (Hz) : ";
    // The rounded texts are compared, not the numbers, so frequencies that look alike appear once.
    // A box of 400 x 500 x 408 with 21 mm walls gives 479, 374 and 469.
    const std::string w = formatFixed(f.fW, 0), h = formatFixed(f.fH, 0), d = formatFixed(f.fD, 0);
    if (std::fabs(alpha) > 1) return prefix + h + "  " + (d == h ? "" : d);
    return prefix + w + "  " + (h == w ? "" : h) + "  " + (d == w ? "" : d);
}

double panelWeight(double Vi, double Vo, double density) {
    if (!(Vi >= 0.1 && Vi <= 10000 && Vi < Vo && density > 1)) return -1;
    // Vi already has the rods' volume taken off, so the rods are weighed along with the panels. At
    // 650 kg/m³, 81.6 l outside and 60 l inside give 14.04 kg.
    return density / 1000 * (Vo - Vi);
}

std::array<std::string, 3> cutListLines(const Panels& p, double D, int item, double glue, bool english) {
    const double W = p.W, H = p.H, T = p.T;
    if (!(T >= 5 && thicknessInRange(p) && H > 100 && W > 80 && D >= 50 && std::isfinite(D) && D > 2 * T &&
          W > 2 * T && H > 2 * T))
        return {"-", "-", "-"};
    auto mm = [](double v) { return formatFixed(v, 0) + " mm"; };
    if (item <= 0 || item > 6) {
        const double half = W / 2 - p.Wr / 2;
        // u is what the box narrows on one side over the thickness of the front or rear panel, v
        // the width a slanted side panel takes, T/cos α. W = 400, Wr = 300, D = 400 and T = 20
        // give u = 2.5 and v = 20.16, so 355 mm inside at the front and 265 mm at the rear. With
        // Wr = W both become W - 2T.
        const double u = half * T / D;
        const double v = std::sqrt(D * D + half * half) * T / D;
        const double front = W - 2 * u - 2 * v, rear = 2 * u + p.Wr - 2 * v;
        if (english)
            return {"inner width: " + mm(front) + ", rear : " + mm(rear), "inner height: " + mm(H - 2 * T),
                    "inner depth: " + mm(D - 2 * T)};
        return {"innere Breite: " + mm(front) + ", hinten: " + mm(rear), "innere Höhe: " + mm(H - 2 * T),
                "innere Tiefe: " + mm(D - 2 * T)};
    }
    // A panel fitted between two others loses two thicknesses and two glue joints: 2 · (21 + 1.5)
    // = 45 mm.
    const double G2 = 2 * (T + glue);
    struct Size {
        double length, width;
    };
    // front/back, sides, lid/bottom of the six arrangements.
    const Size table[6][3] = {
        {{W, H}, {H - G2, D - G2}, {W, D - G2}},
        {{W, H}, {H, D - G2}, {W - G2, D - G2}},
        {{W, H - G2}, {H - G2, D - G2}, {W, D}},
        {{W - G2, H - G2}, {H - G2, D}, {W, D}},
        {{W - G2, H}, {H, D}, {W - G2, D - G2}},
        {{W - G2, H - G2}, {H, D}, {W - G2, D}},
    };
    const char* const german[3] = {"Front / Rückseite: ", "Seiten: ", "Deckel / Boden: "};
    const char* const englishNames[3] = {"front / back: ", "Sides: ", "lid / bottom: "};
    std::array<std::string, 3> lines;
    for (int i = 0; i < 3; ++i) {
        const Size& s = table[item - 1][i];
        lines[i] = std::string(english ? englishNames[i] : german[i]) + formatFixed(s.length, 0) + " mm x " +
                   formatFixed(s.width, 0) + " mm";
    }
    return lines;
}

}  // namespace cuboid
