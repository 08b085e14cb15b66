#pragma once
// The volume a driver takes from (or, mounted reversed, adds to) its box,
// from a model of basket flange, cone frustum, magnet with ring and basket
// struts. Lengths in mm, volumes in litres.

#include <string>

namespace displacementmodel {

struct Dimensions {
    double d1 = 0;   ///< outer diameter of the basket flange
    double d2 = 0;   ///< cone diameter at the flange
    double d3 = 0;   ///< voice-coil diameter
    double d4 = 0;   ///< magnet diameter
    double d5 = 0;   ///< magnet-ring diameter
    double w = 0;    ///< flange thickness
    double x = 0;    ///< height of the cone frustum
    double y = 0;    ///< height of the magnet
    double z = 0;    ///< height of the magnet ring (part of y)
    double n = 0;    ///< number of struts
    double s = 0;    ///< strut length
    double t = 0;    ///< strut thickness
    double b = 0;    ///< strut width
    double f = 0;    ///< baffle thickness
};

/// The seven parts; a part whose inputs are not all 0 or more is 0.
struct Terms {
    double Vw = 0;   ///< flange disc
    double Vc = 0;   ///< cone frustum
    double Vm = 0;   ///< magnet
    double Vr = 0;   ///< magnet ring
    double Vs = 0;   ///< struts
    double Vf = 0;   ///< flange ring (only when d1 > d2)
    double Vh = 0;   ///< baffle hole
};
Terms displacementTerms(const Dimensions& d);

/// The volume by mounting: from inside (flange in the box) and basket outside.
double mountedVolume(const Terms& t, bool inside, bool basketOutside);
/// The mounting depth text after "Gesamteinbautiefe ": "dt = x + y - f = 81 mm" and so on.
std::string mountingDepthText(const Dimensions& d, bool inside, bool basketOutside);

/// The strut from the flange to the coil: sqrt(x² + ((d1 + d2)/4 - d3/2)²).
double strutLength(double d1, double d2, double d3, double x);
/// A flange estimated from the cone: d2 + 10 + d2/5.
double estimatedFlange(double d2);
/// The cone area (cm²) of a diameter (mm) and back.
double coneAreaOfDiameter(double d2);
double coneDiameterOfArea(double Sd2);

}  // namespace displacementmodel
