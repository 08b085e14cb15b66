/*
 * Converts between complex numbers and levels with phases, and combines two levels by way of their
 * phasors. A combining routine turns its dB values into re and im, multiplies or adds there, and
 * goes back through the level and angle helpers. CascadeDbPhase takes and gives degrees,
 * AddSourcesWithDistance radians, so a phase must be converted before it passes from one to the
 * other.
 */
#include "core/complex_math.h"

#include <cmath>
#include <numbers>

#include "core/arithmetic.h"

namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

bool bothZero(TComplex z) { return IsZero(z.re) && IsZero(z.im); }

/// The angle of z in radians, with the rule of `ComplexPhaseDeg` for re = 0.
double angleRad(TComplex z) {
    if (IsZero(z.re)) {
        if (IsZero(z.im)) return 0;
        return z.im > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    }
    return std::atan2(z.im, z.re);
}

}  // namespace

TComplex ComplexDivPolar(TComplex a, TComplex b) {
    if (bothZero(b)) return {kOpenCircuit, 0};
    const double magnitude = std::hypot(a.re, a.im) / std::hypot(b.re, b.im);
    // The difference may leave -pi .. pi; cos and sin repeat with each turn, so it needs no
    // wrapping.
    const double angle = std::atan2(a.im, a.re) - std::atan2(b.im, b.re);
    return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

double ComplexToDb(TComplex z) {
    // log10(0) would be minus infinity; -1000 keeps the level finite.
    if (bothZero(z)) return -1000;
    return 20 * std::log10(std::hypot(z.re, z.im));
}

double ComplexPhaseDeg(TComplex z) { return angleRad(z) * kDegPerRad; }

TComplex complexFromDbDeg(double level, double phaseDeg) {
    const double magnitude = std::pow(10.0, level / 20);
    const double angle = phaseDeg / kDegPerRad;
    return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

void CascadeDbPhase(TLevelPhase& out, double level1, double level2, double phase1, double phase2) {
    const TComplex product = ComplexMul(complexFromDbDeg(level1, phase1), complexFromDbDeg(level2, phase2));
    out.level = ComplexToDb(product);
    out.phase = ComplexPhaseDeg(product);
}

void AddSourcesWithDistance(std::uint8_t flags, TLevelPhase& out, double level1, double level2, double phase1,
                            double phase2, double dist1, double dist2, double f, double c) {
    if (c < 1) c = 343;
    const double twoPiF = 2 * std::numbers::pi * f;
    // 1000 c is the speed in mm/s, to match the distances: 343 mm at 1000 Hz and c = 343 takes off
    // 2 pi, one full turn.
    phase1 -= twoPiF * dist1 / (1000 * c);
    phase2 -= twoPiF * dist2 / (1000 * c);
    if (flags & 0x80) {
        // 2000 mm lowers the level by 6.02 dB, 500 mm raises it by 6.02; below 1 mm it stays,
        // which also keeps zero out of the logarithm.
        if (dist1 >= 1) level1 -= 20 * std::log10(dist1 / 1000);
        if (dist2 >= 1) level2 -= 20 * std::log10(dist2 / 1000);
    }
    // Mode (flags & 0x7F) 0: the sum of the pressures 10^(level/20).
    const double p1 = std::pow(10.0, level1 / 20);
    const double p2 = std::pow(10.0, level2 / 20);
    const TComplex sum = {p1 * std::cos(phase1) + p2 * std::cos(phase2), p1 * std::sin(phase1) + p2 * std::sin(phase2)};
    out.level = ComplexToDb(sum);
    out.phase = angleRad(sum);
}
