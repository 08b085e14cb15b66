/*
 * Models a driver as simple solids and computes the box volume it occupies, along with mounting
 * depth, strut length and cone conversions. displacementTerms turns millimetre inputs into
 * separate litre parts, and mountedVolume adds or subtracts those parts by mounting, so a negative
 * result means the box gains volume. The functions keep no state.
 */
#include "construction/driver_displacement.h"

#include <cmath>

#include "core/number_text.h"

namespace displacementmodel {

namespace {
bool allNonNegative(std::initializer_list<double> values) {
    for (double v : values)
        if (v < 0) return false;
    return true;
}
constexpr double kQuarterPi = M_PI / 4;
}  // namespace

Terms displacementTerms(const Dimensions& d) {
    Terms t;
    // 1e6 mm³ make one litre; a negative input leaves its own part at 0 without disturbing the
    // others.
    if (allNonNegative({d.d1, d.w})) t.Vw = kQuarterPi * d.d1 * d.d1 * d.w / 1e6;
    if (allNonNegative({d.d2, d.d3, d.x})) t.Vc = M_PI / 12 * (d.d2 * d.d2 + d.d3 * d.d3 + d.d2 * d.d3) * d.x / 1e6;
    // The ring's height z comes off y because Vr counts that slice.
    if (allNonNegative({d.d4, d.y, d.z})) t.Vm = kQuarterPi * d.d4 * d.d4 * std::fabs(d.y - d.z) / 1e6;
    if (allNonNegative({d.d5, d.z})) t.Vr = kQuarterPi * d.d5 * d.d5 * d.z / 1e6;
    if (allNonNegative({d.n, d.s, d.b, d.t})) t.Vs = d.n * d.s * d.b * d.t / 1e6;
    if (allNonNegative({d.d1, d.d2, d.w}) && d.d1 > d.d2) t.Vf = kQuarterPi * (d.d1 * d.d1 - d.d2 * d.d2) * d.w / 1e6;
    if (allNonNegative({d.d2, d.f})) t.Vh = kQuarterPi * d.d2 * d.d2 * d.f / 1e6;
    return t;
}

double mountedVolume(const Terms& t, bool inside, bool basketOutside) {
    if (inside && !basketOutside) return t.Vw + t.Vc + t.Vm + t.Vr + t.Vs;
    if (!inside && !basketOutside) return t.Vc + t.Vm + t.Vr + t.Vs - t.Vh;
    if (inside) return -t.Vc - t.Vh;
    return t.Vf - t.Vc;
}

std::string mountingDepthText(const Dimensions& d, bool inside, bool basketOutside) {
    if (inside && !basketOutside) return "dt = w + x + y = " + formatFixed(d.w + d.x + d.y, 0) + " mm";
    if (!inside && !basketOutside) return "dt = x + y - f = " + formatFixed(d.x + d.y - d.f, 0) + " mm";
    if (inside) return "0 mm";
    return "dt = w = " + formatFixed(d.w, 0) + " mm";
}

double strutLength(double d1, double d2, double d3, double x) {
    // Half the mean of d1 and d2 less the coil radius: 130, 100 and 25 give 57.5 - 12.5 = 45, so x
    // = 60 yields a strut of 75.
    const double r = (d1 + d2) / 4 - d3 / 2;
    return std::sqrt(x * x + r * r);
}

double estimatedFlange(double d2) { return d2 + 10 + d2 / 5; }

double coneAreaOfDiameter(double d2) { return d2 > 0.1 ? d2 * d2 * M_PI / 400 : 0; }
double coneDiameterOfArea(double Sd2) { return Sd2 > 0.1 ? std::sqrt(4 * Sd2 / M_PI) * 10 : 0; }

}  // namespace displacementmodel
