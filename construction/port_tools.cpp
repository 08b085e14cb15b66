/*
 * Turns port, tunnel and absorber sizes into each other with stateless functions. Most formulas
 * first test their inputs and answer an unusable one with none or zeros, so callers can show it as
 * unknown.
 */
#include "construction/port_tools.h"

#include <cmath>

namespace porttools {

namespace {
constexpr double kZero = 1e-11;
double circleDiameter(double A) { return std::sqrt(4 * A / M_PI); }
/// The tunnel height of nU tunnels of width a sharing A.
double tunnelHeight(int type, double A, double a, int nU) {
    // Without a width or an area the height is 0, which keeps the divisions below finite.
    if (a <= kZero || A <= kZero) return 0;
    switch (type) {
    case 1: return std::sqrt(4 * A / (nU * M_PI));
    case 2: return 2 * A / (nU * a);
    default: return A / (nU * a);
    }
}
}  // namespace

MinDiameter CalcMinPortDiameter(double d, double Xmax, double fb, int ports, int drivers) {
    MinDiameter r;
    const double share = double(drivers) / ports;
    r.A5 = d * d * M_PI / 20 * share;
    r.d5 = circleDiameter(r.A5);
    r.A10 = d * d * M_PI / 40 * share;
    r.d10 = circleDiameter(r.A10);
    // The tenth and fifth areas are already set here, so they survive a missing tuning or
    // excursion.
    if (!(Xmax > 0 && fb >= 10 && fb <= 400 && d > 0)) return r;
    r.computed = true;
    r.Sd = d * d * M_PI / 4;
    const double coneM2 = (d / 100) * (d / 100) * M_PI / 4;
    // One driver of d = 26, Xmax = 5, fb = 30 and one port: 0.0531 m² · 30 · 5 / 1000 = 0.00796,
    // whose root times 100 is 8.9 cm; Dmin is then 6.7 cm.
    r.Dr = 100 * std::sqrt(double(drivers)) / std::sqrt(double(ports)) * std::sqrt(coneM2 * fb * Xmax / 1000);
    r.Dmin = 0.75 * r.Dr;
    // Square metres times millimetres are litres: 0.0531 · 5 = 0.27 l.
    r.Vd = coneM2 * Xmax * drivers;
    r.stroke = 2 * Xmax;
    r.lambda = 340 / fb;
    r.A3 = share * r.Sd / 3;
    r.d3 = circleDiameter(r.A3);
    return r;
}

DiameterVerdict judgePortDiameter(double d, const MinDiameter& r) {
    if (d < r.Dmin) return DiameterVerdict::TooNarrow;
    return d < r.Dr ? DiameterVerdict::Marginal : DiameterVerdict::Passes;
}

std::optional<double> TransformPortLength(double L, double d, double K) {
    if (!(L >= 1 && d >= 2 && K >= 0 && K <= 10)) return std::nullopt;
    return L + kStandardK * d - K * d;
}

std::optional<double> RecalcPortLength(double d1, double L1, double d2, int P1, int P2, bool airColumn) {
    if (!(d1 >= 2 && d2 >= 2 && L1 >= 2 && d1 <= 100 && d2 <= 100 && L1 < 500 && P1 >= 1 && P2 >= 1))
        return std::nullopt;
    const double ratio = (P2 * d2 * d2) / (P1 * d1 * d1);
    // 8 cm by 14.5 cm into 7.5 cm: ratio 0.879, so 0.879 · 20.356 - 5.49 = 12.4 cm; the plain
    // ratio below gives 12.7 cm.
    if (airColumn) return ratio * (L1 + kStandardK * d1) - kStandardK * d2;
    return ratio * L1;
}

TubeTunnel fromTube(int type, double D, int nR, int nU, double a) {
    TubeTunnel r;
    r.D = D;
    r.A = std::fabs(D * D * M_PI / 4) * nR;
    r.b = tunnelHeight(type, r.A, a, nU);
    return r;
}

TubeTunnel fromTunnel(int type, double b, double a, int nU, int nR) {
    TubeTunnel r;
    r.b = b;
    switch (type) {
    case 1: r.A = nU * M_PI / 4 * b * b; break;
    case 2: r.A = nU * a * b / 2; break;
    default: r.A = nU * a * b; break;
    }
    // The diameter of the whole area shrinks by the root of the tube count, because nR tubes share
    // it.
    r.D = r.A > kZero ? circleDiameter(r.A) / std::sqrt(double(nR)) : 0;
    return r;
}

TubeTunnel fromCrossSection(int type, double A, double a, int nU, int nR) {
    TubeTunnel r;
    r.A = A;
    if (A <= kZero || a <= kZero) return r;
    r.D = circleDiameter(A) / std::sqrt(double(nR));
    r.b = tunnelHeight(type, A, a, nU);
    return r;
}

std::optional<double> tunnelWidthFromArea(int type, double A, int nU) {
    const double A1 = A / nU;
    if (A1 <= kZero) return std::nullopt;
    // Assumes equal legs, A1 = a²/2; the rectangle below is taken as a square.
    if (type == 2) return std::sqrt(2.0) * std::sqrt(A1);
    if (type == 3) return std::sqrt(A1);
    return std::nullopt;
}

double absorberFrequencyOfLength(double L1) { return kSoundMm / (2 * L1); }
double absorberLengthOfFrequency(double f) { return kSoundMm / (2 * f); }

std::optional<double> absorberFrequency(double V1, double Lr, double Dr) {
    if (!(V1 > kZero && Lr > 1 && Dr > 1)) return std::nullopt;
    return std::sqrt(2340 * Dr * Dr / ((0.8 * Dr + Lr) * V1));
}

std::optional<double> absorberVolume(double f, double Lr, double Dr) {
    if (!(f >= 10 && Lr > 1 && Dr > 1)) return std::nullopt;
    return 2340 * Dr * Dr / (f * f * (0.8 * Dr + Lr));
}

std::optional<double> absorberTubeLength(double f, double V1, double Dr) {
    if (!(f >= 10 && V1 > kZero && Dr > 1)) return std::nullopt;
    // A wide tube can make this zero or negative; the caller has to reject that.
    return 2340 * Dr * Dr / (f * f * V1) - 0.8 * Dr;
}

std::optional<double> absorberTubeDiameter(double f, double V1, double Lr) {
    if (!(f >= 10 && V1 > kZero && Lr > 1)) return std::nullopt;
    // Half the linear term of the quadratic in Dr that the absorber formula gives; the positive
    // root is returned.
    const double q = 0.8 * f * f * V1 / 4680;
    return q + std::sqrt(q * q + f * f * Lr * V1 / 2340);
}

double absorberHoleArea(double Dr) { return Dr * Dr * M_PI / 400; }
// Area in cm² times length in mm, over 10000, is litres: 115 cm² · 19 mm gives 0.22 l.
double absorberHoleVolume(double Dr, double Lr) { return absorberHoleArea(Dr) * Lr / 10000; }

}  // namespace porttools
