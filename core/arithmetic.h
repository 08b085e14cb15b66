#pragma once
// Arithmetic the windows share: the zero tolerance, rounding, powers,
// interpolation, the E24 series and two driver and box formulas.

#include <cstdint>

/// The program's zero tolerance.
constexpr double kZeroTolerance = 1e-11;

/// |x| < 1e-11.
bool IsZero(double x);
/// |x| > 1e-11.
bool IsNonZero(double x);

/// Round: to the nearest integer, halves to even; NaN gives 0, values
/// beyond the 64-bit range the nearest bound.
std::int64_t roundHalfEven(double x);
/// Trunc: toward zero, with the same bounds.
std::int64_t truncToInt(double x);
/// Mode 0 floor (for x < 0 a fraction within 1e-11 counts as none); mode 1
/// ceiling (for x >= 0 a fraction of at most 1e-11 counts as none); mode 2
/// halves away from zero; any other mode to nearest, halves to even. The
/// result is held within the Integer range.
int RoundToInt(int mode, double x);

/// exp(ln(base) x exponent); the callers pass a base above 0.
double PowerOf(double base, double exponent);
/// 10^n for -16 <= n <= 16; 1.0 for every other n.
double TenToPower(int n);
/// 10^-n for 1 <= n <= 16; 1.0 for every other n.
double TenToMinus(int n);
/// e with 1 <= |x| / 10^e < 10, found by steps of 10 as the program always
/// did (x in [0.99999999999, 1) gives -1); 0 for x that `IsZero` and for
/// non-finite x.
int DecimalExponent(long double x);
/// log10 x; x <= 1e-11 gives -1e11.
double Log10Safe(double x);

int MaxInt(int a, int b);
int MinInt(int a, int b);
/// The larger; a when they are equal.
double MaxFloat(double a, double b);
/// The smaller; a when they are equal.
double MinFloat(double a, double b);
/// lo when value < lo, else the smaller of value and hi.
int ClampInt(int value, int lo, int hi);
/// hi when value > hi, lo when value < lo, else value.
int ClampIntRange(int lo, int hi, int value);
/// hi when value > hi, else lo when value < lo, else value.
long double ClampFloat(long double lo, long double hi, long double value);

/// y0 + (x - x0) / (x1 - x0) x (y1 - y0), not clamped; 0 when x1 - x0 `IsZero`.
double LinearInterpolate(double x0, double y0, double x1, double y1, double x);
/// y0 x e^(ln(y1 / y0) x (x - x0) / (x1 - x0)) with e = 2.718281828; -1 when
/// x0, x1 or x is negative, y0 or y1 is not positive, or |x1 - x0| <= 1e-11.
double InterpolateLogarithmic(double x0, double y0, double x1, double y1, double x);

/// The nominal impedance of a voice coil of DC resistance `re` (ohm): 0 up
/// to 1e-11, then 0.5, 1, 2, 3, 4, 6, 8, 12, 16, 32 below 0.5, 1, 2, 2.7, 4,
/// 5.1, 8, 11, 15, 32, and 1.3 x Re from 32 on.
double NominalImpedance(double re);
/// Tuning frequency (Hz) of N ports of diameter D (cm) and length L (cm) on
/// a box of Vb litres, with end correction k per diameter:
/// sqrt(10 c^2 D^2 N / (16 pi Vb (L + k D))), c = 343.4 m/s; 0 when D, L or
/// Vb is not above 1e-11 or N is not above 0.
double PortTuningFrequency(double d, double n, double l, double vb, double k);
/// Sensitivity (dB at 1 W, 1 m) from fs (Hz), Vas (litres) and Qes:
/// 112 + 10 log10(pi^2 fs^3 Vas/1000 / (Qes x 10088402)); 0 when one of them
/// is not above 1e-11.
double driverSensitivity(double fs, double vas, double qes);

/// True when the mantissa of x in [1, 10) lies within 0.01 of an E24 value.
bool IsE24Value(double x);
/// The next value of the E24 series (IEC 60063, over all decades) strictly
/// above x (9.1 is followed by 10). Defined for x > 0; 1.0 for any other x.
double NextE24Up(double x);
/// The next E24 value strictly below x (a mantissa of 1.0 gives 0.91 of its
/// decade). Defined for x > 0; any other x comes back unchanged.
double NextE24Down(double x);
