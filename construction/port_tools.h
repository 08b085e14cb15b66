#pragma once
// The numbers of the port tools: the minimum port diameter, the length of
// a port mounted with another end correction, the length of another port
// of the same tuning, tubes into tunnels of the same cross-section, and the
// Helmholtz absorber against a box's first standing wave. Port diameters
// and lengths in cm, areas in cm²; the absorber's lengths in mm, its
// chamber in litres.

#include <optional>

namespace porttools {

/// The reference end correction (one end free, one flush): the nominal length holds for it.
inline constexpr double kStandardK = 0.732;

/// Minimum and recommended port diameter for `drivers` drivers of cone
/// diameter d (cm) and excursion Xmax (mm, one way) at the tuning fb (Hz)
/// through `ports` ports. `computed` is false outside Xmax > 0,
/// 10 <= fb <= 400, d > 0; the rule-of-thumb areas need only d.
struct MinDiameter {
    bool computed = false;
    double Sd = 0;       ///< cone area, cm²
    double Dr = 0;       ///< recommended diameter, cm
    double Dmin = 0;     ///< minimum diameter, cm
    double Vd = 0;       ///< air displaced by all drivers, litres
    double stroke = 0;   ///< total stroke 2·Xmax, mm
    double lambda = 0;   ///< wavelength at fb, m
    double A3 = 0, d3 = 0;     ///< a third of the cone area per port (PA rule) and its diameter
    double A5 = 0, d5 = 0;     ///< a fifth of the cone area per port and its diameter
    double A10 = 0, d10 = 0;   ///< a tenth and its diameter
};
MinDiameter CalcMinPortDiameter(double d, double Xmax, double fb, int ports, int drivers);

/// How a port of diameter d (cm) stands against the minimum and the
/// recommended diameter of the same tuning, port and driver count.
enum class DiameterVerdict {
    TooNarrow,     ///< d < Dmin
    Marginal,      ///< Dmin <= d < Dr
    Passes,        ///< d >= Dr
};
DiameterVerdict judgePortDiameter(double d, const MinDiameter& r);

/// L' = L + (0.732 - K)·d, for L >= 1, d >= 2 and 0 <= K <= 10.
std::optional<double> TransformPortLength(double L, double d, double K);

/// The length of P2 ports of diameter d2 tuned as P1 ports of d1 and length
/// L1, with or without the air-column correction; none outside d1, d2 >= 2,
/// L1 >= 2, d1, d2 <= 100, L1 < 500.
std::optional<double> RecalcPortLength(double d1, double L1, double d2, int P1, int P2, bool airColumn);

/// Tunnel type 1 round (b its diameter), 2 right triangle (legs a, b), 3 rectangle a × b.
struct TubeTunnel {
    double D = 0;   ///< tube diameter
    double b = 0;   ///< tunnel height (type 1: diameter)
    double A = 0;   ///< total cross-section
};
/// From nR tubes of diameter D: A and the tunnel height b of nU tunnels of width a.
TubeTunnel fromTube(int type, double D, int nR, int nU, double a);
/// From nU tunnels of height b and width a: A and the diameter D of nR tubes.
TubeTunnel fromTunnel(int type, double b, double a, int nU, int nR);
/// From the total cross-section A: D of nR tubes and b of nU tunnels of width a.
TubeTunnel fromCrossSection(int type, double A, double a, int nU, int nR);
/// The tunnel width that splits A into nU tunnels (types 2 and 3); none for type 1 or no area.
std::optional<double> tunnelWidthFromArea(int type, double A, int nU);

// ---- the Helmholtz absorber: f = sqrt(2340·Dr²/((0.8·Dr + Lr)·V1)) -------------------------

/// The speed of sound, mm/s.
inline constexpr double kSoundMm = 343400;
/// The first standing wave of a box of inner length L1 (mm), and back.
double absorberFrequencyOfLength(double L1);
double absorberLengthOfFrequency(double f);

std::optional<double> absorberFrequency(double V1, double Lr, double Dr);
std::optional<double> absorberVolume(double f, double Lr, double Dr);
std::optional<double> absorberTubeLength(double f, double V1, double Dr);
std::optional<double> absorberTubeDiameter(double f, double V1, double Lr);

/// The hole's cross-section Ar (cm²) and volume Vr (litres) from Dr and Lr (mm).
double absorberHoleArea(double Dr);
double absorberHoleVolume(double Dr, double Lr);

}  // namespace porttools
