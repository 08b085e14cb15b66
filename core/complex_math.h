#pragma once
// Complex values for impedances and responses, and levels in dB with phases.

#include <cstdint>

#include "core/arithmetic.h"

/// A complex number, re then im.
struct TComplex {
    double re = 0;
    double im = 0;
};

/// A level in dB, then a phase (degrees or radians as the routine says).
struct TLevelPhase {
    double level = 0;
    double phase = 0;
};

/// The result of a quotient whose divisor is zero: an open branch.
constexpr double kOpenCircuit = 1e8;

// The four routines of every network step are inline: a response runs them
// for each part at each of thousands of frequencies.
inline TComplex ComplexAdd(TComplex a, TComplex b) { return {a.re + b.re, a.im + b.im}; }
inline TComplex ComplexMul(TComplex a, TComplex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
/// a / b; (1e8, 0) when both parts of b are zero (`IsZero`).
inline TComplex ComplexDiv(TComplex a, TComplex b) {
    if (IsZero(b.re) && IsZero(b.im)) return {kOpenCircuit, 0};
    const double d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
/// a / b as the ratio of the magnitudes at the difference of the angles;
/// (1e8, 0) when b is zero as for `ComplexDiv`.
TComplex ComplexDivPolar(TComplex a, TComplex b);
/// a x b / (a + b), two impedances in parallel, through the three routines
/// above (a zero sum gives (1e8, 0)).
inline TComplex ComplexParallel(TComplex a, TComplex b) { return ComplexDiv(ComplexMul(a, b), ComplexAdd(a, b)); }
/// 20 log10 |z|; -1000 when both parts are zero (`IsZero`).
double ComplexToDb(TComplex z);
/// atan2(im, re) in degrees; when re is zero: 0 when im is zero too, +90
/// when im > 0, else -90.
double ComplexPhaseDeg(TComplex z);
/// The phasor 10^(level/20) at `phaseDeg` degrees.
TComplex complexFromDbDeg(double level, double phaseDeg);

/// out = level and phase of the product of the phasors 10^(level/20) at
/// their angles (degrees): the levels add, the phases add, wrapped into
/// -180 .. 180 (`ComplexToDb`, `ComplexPhaseDeg` of the product).
void CascadeDbPhase(TLevelPhase& out, double level1, double level2, double phase1, double phase2);

/// Sums two sound sources (levels in dB, phases in radians, distances in
/// mm, f in Hz, c in m/s; c below 1 counts as 343). Each phase is lowered
/// by 2 pi f dist / (1000 c); with flag bit 7 each level is lowered by
/// 20 log10(dist / 1000) when its dist is at least 1 mm; then the pressures
/// 10^(level/20) at their phases are added. out = (20 log10 |sum|, angle of
/// the sum in radians; -1000 dB and angle 0 for a zero sum). The low seven
/// bits of flags select the sum; 0, the pressure sum, is the only one.
void AddSourcesWithDistance(std::uint8_t flags, TLevelPhase& out, double level1, double level2, double phase1,
                            double phase2, double dist1, double dist2, double f, double c);
