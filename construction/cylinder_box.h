#pragma once
// The numbers of the cylinder window: a tube of wall thickness t2 closed by
// two discs of thickness t1, in four modes that derive the missing one of
// inner volume, outer diameter and outer length. Lengths mm, circumferences
// cm, volumes l. Plain functions on doubles; the window is TZylinderform.

#include <array>
#include <string>

#include "platform/canvas.h"

namespace cylinder {

/// The largest inputs: beyond them a tube is no loudspeaker box (and its
/// drawing degenerates). Volume l, lengths mm, circumference cm.
constexpr double kMaxVolume = 10000;
constexpr double kMaxLength = 10000;
constexpr double kMaxCircumference = 3000;
constexpr double kMaxThickness = 100;

/// The working values, kept between runs; each mode writes only its own.
struct Values {
    double Vin = 0, Vo = 0;   ///< inner and outer volume, l
    double Uo = 0, Ui = 0;    ///< outer and inner circumference, cm
    double di = 0, dout = 0;  ///< inner and outer diameter, mm
    double lo = 0, li = 0;    ///< outer and inner length, mm
    double t1 = 0, t2 = 0;    ///< disc and wall thickness, mm
};

/// Which inputs of a mode pass their rules.
struct Checks {
    bool Vin = true, dout = true, lo = true, Uo = true;
    bool all() const { return Vin && dout && lo && Uo; }
};

/// The rules of the mode's inputs, on the values read (t1, t2 in mm).
Checks checkMode(int mode, const Values& v);
/// Computes the mode (1..4) from the inputs in `v` when every rule holds
/// (and both walls are at most kMaxThickness); returns whether it did. The outer circumference of mode 4 is its input.
bool CalcCylinderMode(int mode, Values& v);

/// The wood, kg: ρ/1000·(Vo − Vin), or -1 when there is none to show.
double woodWeight(double Vin, double Vo, double density);

/// The "min" value of a mode for a driver of `diaCm`: the outer diameter
/// (modes 1, 3), the circumference (mode 4) or the outer length (mode 2).
double smallestSize(int mode, double diaCm, const Values& v);

struct DrawingInput {
    Values v;
    bool computed = false;
    double driverDiaCm = 0;
    int clientWidth = 0, clientHeight = 0;
    int spaceside = 20, spacebottom = 25;
    int topLimit = 140;
    bool english = false;
};

/// Front circle, side view, the driver when it fits and the view labels; a
/// reason when nothing can be drawn.
void DrawCylinder(platform::Canvas& c, const DrawingInput& d);

}  // namespace cylinder
