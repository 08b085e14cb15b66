#pragma once
// The calculator's band-pass tab and its interpolation tab as plain
// routines: the fourteen ways of giving two of f1, fm, f2, B, Q and d of a
// band-pass (fm² = f1 · f2, B = f2 - f1, Q = fm / B, d = 1 / Q) and the
// bandwidth in octaves; interpolation between two, three or four table
// points and the six means of two values.

#include <array>
#include <optional>
#include <string>

namespace calc {

// ---- band-pass ---------------------------------------------------------------------

/// The six quantities in the order of their fields.
enum QQuantity { kF1, kFm, kF2, kB, kQ, kD, kQuantities };
/// The two quantities variant 1..14 takes as given (any other number: variant 14).
std::array<int, 2> QGiven(int variant);
/// "Variante 6: geg: fm, Q ; ges: f1, f2, B, d" / "variant 6: given: fm, Q ; wanted: f1, f2, B, d".
std::string QVariantLine(int variant, bool english);
/// What the solver writes: every quantity as its field shows it (the given
/// ones too), or nothing when the given pair allows no band.
struct QSolution {
    std::array<double, kQuantities> values{};
};
/// Solves variant `variant` from the fields' texts; `factors` are the unit
/// factors of f1, fm, f2 and B (1 Hz, 1000 kHz, 1000000 MHz). The values
/// are in Hz.
std::optional<QSolution> SolveQ(int variant, const std::array<std::string, kQuantities>& texts,
                                const std::array<double, 4>& factors);
/// The bandwidth in octaves of quality factor q: (2 / ln 2) · arsinh(1 / (2q)).
double OctavesOfQ(double q);

// ---- interpolation -----------------------------------------------------------------

/// `EditYi`, `Label41` and the hint of `Label41` (none: kept).
struct Interpolated {
    std::string yi;
    std::string label;
    std::optional<std::string> hint;
};
/// The points' texts: X1, Y1 .. X4, Y4 and Xi.
struct InterpolationTexts {
    std::array<std::string, 4> x;
    std::array<std::string, 4> y;
    std::string xi;
};
Interpolated InterpolateLinear(const InterpolationTexts& t);
Interpolated InterpolateQuadratic(const InterpolationTexts& t);
Interpolated InterpolateCubic(const InterpolationTexts& t);
Interpolated InterpolateLog(const InterpolationTexts& t);

/// True when a and b differ by less than 1e-11.
bool NearlyEqual(double a, double b);
/// `Label127` (arithmetic), `Label124` (geometric), `Label123` (harmonic),
/// `Label126` (logarithmic), `Label125` (quadratic), `Label128` (cubic) of X1 and X2.
std::array<std::string, 6> CalcMeans(const std::string& x1, const std::string& x2, bool english);

}  // namespace calc
