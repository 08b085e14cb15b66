/*
 * Derives the missing measures of a closed tube from two known ones and the two wall thicknesses,
 * then weighs and draws it. CalcCylinderMode asks checkMode and the wall limit first, so a refused
 * input leaves the caller's Values as they were. The weight, the smallest size for a driver and
 * the drawing take those values as given; no state is kept between calls.
 */
#include "construction/cylinder_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "construction/port_fit.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace cylinder {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterPi = 0.7853981633974483;

int rounded(double x) { return RoundToInt(3, x); }

// Longer than both discs together, so that the inner length stays above 0; mode 2 divides by it. A
// NaN fails the comparisons and is refused.
bool lengthOk(const Values& v) { return v.lo > 2 && v.lo <= kMaxLength && v.lo > 2 * v.t1; }
bool diameterOk(const Values& v) { return v.dout > 2 && v.dout <= kMaxLength && v.dout > 2 * v.t2; }
bool volumeOk(const Values& v) { return v.Vin > 0.1 && v.Vin <= kMaxVolume; }
bool wallsOk(const Values& v) { return v.t1 <= kMaxThickness && v.t2 <= kMaxThickness; }

bool finite(const Values& v) {
    for (double x : {v.Vin, v.Vo, v.Uo, v.Ui, v.di, v.dout, v.lo, v.li})
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

// Only the two inputs of the mode are judged; the other flags stay true, so all() speaks for the
// mode alone. A number other than 1 to 3 is treated as mode 4.
Checks checkMode(int mode, const Values& v) {
    Checks c;
    switch (mode) {
    case 1:
        c.Vin = volumeOk(v);
        c.dout = diameterOk(v);
        break;
    case 2:
        c.Vin = volumeOk(v);
        c.lo = lengthOk(v);
        break;
    case 3:
        c.lo = lengthOk(v);
        c.dout = diameterOk(v);
        break;
    default:
        // The outer diameter of the circumference (cm) wider than both walls (mm).
        c.Uo = v.Uo > 0.1 && v.Uo <= kMaxCircumference && 10 * v.Uo / kPi > 2 * v.t2;
        c.lo = lengthOk(v);
        break;
    }
    return c;
}

bool CalcCylinderMode(int mode, Values& v) {
    if (!checkMode(mode, v).all() || !wallsOk(v)) return false;
    switch (mode) {
    case 1:
        v.di = v.dout - 2 * v.t2;
        // Litres to mm³, divided by the inner circle's area: 40 l with dout 400 and t2 6 gives di
        // 388 and li 338.3, so with t1 19 an outer length of 376.3.
        v.li = v.Vin * 1000000 / kPi * 4 / (v.di * v.di);
        v.lo = 2 * v.t1 + v.li;
        break;
    case 2:
        v.li = v.lo - 2 * v.t1;
        v.di = std::sqrt(v.Vin * 1000000 / kPi * 4 / v.li);
        v.dout = v.di + 2 * v.t2;
        break;
    case 3:
        v.di = v.dout - 2 * v.t2;
        v.li = v.lo - 2 * v.t1;
        v.Vin = v.di * v.di * v.li * kPi / 4000000;
        break;
    default:
        v.dout = 10 * v.Uo / kPi;
        v.di = v.dout - 2 * v.t2;
        v.li = v.lo - 2 * v.t1;
        v.Vin = v.di * v.di * v.li * kPi / 4000000;
        break;
    }
    if (mode != 4) v.Uo = kPi * v.dout / 10;
    v.Ui = kPi * v.di / 10;
    v.Vo = kQuarterPi * v.dout * v.dout * v.lo / 1000000;
    // The values are already written when this fails, so a caller must go by the return value, not
    // by v.
    return finite(v);
}

// The negated test sends NaN to -1 as well. A density of 600 is 0.6 kg per litre, so 7.3 l of wood
// weigh 4.4 kg.
double woodWeight(double Vin, double Vo, double density) {
    if (!(Vin > 0 && Vin < Vo && density > 1)) return -1;
    return density / 1000 * (Vo - Vin);
}

double smallestSize(int mode, double diaCm, const Values& v) {
    const double d = 10 * diaCm;
    switch (mode) {
    case 2: {
        // A longer tube of the same volume is thinner, so this is the length that leaves the inner
        // diameter w: a 30 cm driver needs 300 + 15 + 50 = 365 mm, which for 40 l and t1 19 gives
        // 420.3 mm.
        const double w = d + 15 + d / 6;
        return v.Vin * 1000000 / (kQuarterPi * w * w) + 2 * v.t1;
    }
    case 4: return kPi * (d + 2 * v.t2 + 15 + d / 6) / 10;
    default: return d + (2 * v.t2 + 15) + d / 6;
    }
}

void DrawCylinder(platform::Canvas& c, const DrawingInput& d) {
    const Values& v = d.v;
    const int S = d.spaceside, B = d.spacebottom, W = d.clientWidth, H = d.clientHeight;
    const platform::Brush brush = c.brush;
    c.brush.style = platform::BrushStyle::Clear;
    if (!(d.computed && v.dout > 10 && v.lo > 10 && v.Vin > 1 && v.di > 0 && v.Ui > 0 && v.t1 > 0 && v.t2 > 0)) {
        c.textOut(S, d.topLimit + 6,
                  d.english ? "no drawing: an input is out of range"
                            : "keine Zeichnung: eine Eingabe liegt außerhalb des Bereichs");
        c.brush = brush;
        return;
    }
    // One scale for both views: the width must hold circle, side view and three margins, the
    // height the diameter alone.
    const double k = std::min(double(W - 3 * S) / (v.dout + v.lo), double(H - B - d.topLimit) / v.dout);
    const int D = rounded(k * v.dout);
    const int y0 = H - B - D;
    c.ellipse(S, y0, S + D, y0 + D);
    const int x0 = 2 * S + D, L = rounded(k * v.lo);
    auto line = [&c](int x1, int y1, int x2, int y2) {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };
    line(x0, y0, x0 + L, y0);
    line(x0, y0 + D, x0 + L, y0 + D);
    line(x0, y0, x0, y0 + D);
    line(x0 + L, y0, x0 + L, y0 + D);
    const double dia = 10 * d.driverDiaCm;
    const double w = dia + 10 + dia / 6;
    if (w <= v.di) {
        // Insets from the outer circle, half the difference of the diameters, so that all circles
        // share one centre.
        const int r1 = rounded((v.dout - w) * k / 2), r2 = rounded((v.dout - dia) * k / 2);
        c.ellipse(S + r1, y0 + r1, S + D - r1, y0 + D - r1);
        c.ellipse(S + r2, y0 + r2, S + D - r2, y0 + D - r2);
        // As the other shapes: in mm, centred above the circles.
        construction::driverSizeText(c, "d= " + formatFixed(dia, 0) + " / " + formatFixed(w, 0) + " mm", S + D / 2,
                                     y0 + D / 2, D / 2 - r1, y0);
    }
    const std::string front = d.english ? "front:" : "Front:";
    c.textOut(S + 5, d.topLimit, front);
    // A disc too small for the driver's circles is said beside its caption.
    if (w > v.di && dia > 20 && dia < 1000)
        c.textOut(S + 15 + c.textWidth(front), d.topLimit, construction::driverNoFitText(v.di, w, d.english));
    c.textOut(S - 20 + D, H - B - 10, d.english ? "side:" : "Seite:");
    c.brush = brush;
}

}  // namespace cylinder
