/*
 * Computes the parts of a loudspeaker box's volume balance: vent sections and displacement,
 * stuffing, shelves and the gross sum. The functions keep no state and work only on their
 * arguments; lengths are mostly in mm and areas in cm², which explains the divisors. Impossible
 * dimensions are marked by -1, not by an error.
 */
#include "construction/volume_balance.h"

#include <cmath>

namespace volume {

namespace {
/// π/400: the area of a circle of diameter a (mm) in cm².
constexpr double kCircle = 0.007853981633974483;
}  // namespace

// `Ai` is the inner area and `Ao` the area including walls of thickness y, or z for the circle.
// The cases from 3 on differ in how many walls each side gains: shape 6 with a = 100, b = 50, y =
// 10 gives 50 and 120 · 70 / 100 = 84.
VentAreas ventAreas(int shape, double a, double b, double y, double z) {
    VentAreas r;
    const double h = std::sqrt(a * a + b * b);
    switch (shape) {
    case 1:
        r.Ai = kCircle * a * a;
        r.Ao = kCircle * (a + 2 * z) * (a + 2 * z);
        break;
    case 2:
        r.Ai = a * b / 200;
        // The walls of thickness y along the hypotenuse lengthen both legs.
        r.Ao = (b > 0 && a > 0) ? (a + y * h / b) * (b + y * h / a) / 200 : 0;
        break;
    case 3: r.Ai = a * b / 100; r.Ao = (a + y) * (b + y) / 100; break;
    case 4: r.Ai = a * b / 100; r.Ao = (a + 2 * y) * (b + y) / 100; break;
    case 5: r.Ai = a * b / 100; r.Ao = (b + 2 * y) * (a + y) / 100; break;
    case 6: r.Ai = a * b / 100; r.Ao = (a + 2 * y) * (b + 2 * y) / 100; break;
    case 7: r.Ai = a * b / 100; r.Ao = a * (b + y) / 100; break;
    case 8: r.Ai = a * b / 100; r.Ao = (a + y) * b / 100; break;
    default: return r;
    }
    // Also covers shape 1, although its areas use only `a`. An unknown shape has already returned.
    if (a <= kZero || b <= kZero) r.Ao = -1;
    return r;
}

// The part inside the box wall displaces nothing: 20 cm through a 20 mm wall, two vents of 50 cm²,
// gives 18 · 2 / 1000 · 50 = 1.8 l.
double ventDisplacement(double lengthCm, double boxWallMm, int count, double Ao) {
    return (lengthCm - boxWallMm / 10) * count / 1000.0 * Ao;
}

// With Vac = 55, F = 20 and Gs = 50 the divisor is 1.1, so Vn = 50, Vs = 5 and Vf = 10.
Stuffing stuffedNetVolume(double Vac, int F, int Gs) {
    Stuffing s;
    s.Vn = Vac / (1 + F * Gs / 10000.0);
    s.Vs = Vac - s.Vn;
    s.Vf = F / 100.0 * s.Vn;
    return s;
}

double shelfVolume(double e1, double e2, double e3, int k) {
    if (e1 < kZero || e2 < kZero || e3 < kZero) return -1;
    return e1 * e2 * e3 * k / 1000000.0;
}

// Inverts the inner area of `ventAreas`: A = 50 for shape 2 gives legs of 100 mm, and 100 · 100 /
// 200 is 50 again. Shapes 7 and 8 fix one side at the box's width.
VentDimensions VentDimensionsFromArea(int shape, double A, double driverDiaCm) {
    VentDimensions r;
    if (A < 0) A = 0;   // a negative section (a negative dimension) has no root
    const double w = 10 * driverDiaCm + 10 + 10 * driverDiaCm / 6;   // the box's inner width, mm
    switch (shape) {
    case 1: {
        const double d = std::sqrt(4 * A / M_PI);   // cm
        r.a = 10 * d;                               // inner diameter, mm
        r.b = 10 * d * M_PI;                        // circumference, mm
        break;
    }
    case 2: r.a = r.b = 10 * std::sqrt(2 * A); break;
    case 7:
        r.a = w;
        r.b = w != 0 ? 100 * A / w : 0;
        break;
    case 8:
        r.b = w;
        r.a = w != 0 ? 100 * A / w : 0;
        break;
    default: r.a = r.b = 10 * std::sqrt(A); break;
    }
    return r;
}

// One infinite or undefined part spoils the sum, so testing the sum covers all six.
bool balanceValid(const BalanceParts& p) {
    return std::isfinite(grossVolume(p)) && p.Vn >= 0 && p.Vd > -1000 && p.D1 >= 0 && p.D2 >= 0 && p.Va >= -100 && p.Vp > -kZero;
}

double grossVolume(const BalanceParts& p) { return p.Vn + p.Vd + p.D1 + p.D2 + p.Va + p.Vp; }

}  // namespace volume
