#pragma once
// The numbers of the maximum-sound-pressure window as plain routines: the
// level of a driver group at the listening position with coil heating and
// placement, the sum of up to three groups, loudness and pressure, the
// colour of the level bar, the diaphragm excursion relation, the loudness
// level and the weightings of the 30 third-octave bands, the absorption of
// sound in air, and the scales of the level and excursion graphs.

#include <array>
#include <optional>
#include <string>

#include "frame/range_rules.h"
#include "platform/graphics.h"

namespace maxspl {

// ---- groups of drivers ------------------------------------------------------------

/// How an input edit is coloured: the edit colour, yellow (unusual) or red (out of range).
enum class Shade { Normal, Yellow, Red };
/// The edit background of a shade.
platform::Color shadeColor(Shade shade);

/// The shade of a value by its range: red outside `valid`, yellow outside `usual`.
Shade shadeOf(const frame::RangeRule& range, double v);

/// Sensitivity, dB at 1 W, 1 m.
inline constexpr frame::RangeRule kSensitivityRange{{70, 120, true, false}, frame::Range{80, 112, true, false}, "dB"};
/// Power per driver, W; above 100 kW no level is computed.
inline constexpr frame::RangeRule kPowerRange{frame::between(0.1, 100000), frame::between(0.1, 1000), "W"};
/// Diaphragm diameter, cm; above 10 m no excursion curve is computed.
inline constexpr frame::RangeRule kDiameterRange{frame::aboveUpTo(2, 1000), frame::between(8, 50), "cm"};
/// Frequency of the absorption page, Hz.
inline constexpr frame::RangeRule kAbsorptionFrequencyRange{frame::between(10, 30000), frame::between(50, 10000),
                                                             "Hz"};
/// Distance of the absorption page, m.
inline constexpr frame::RangeRule kAbsorptionDistanceRange{frame::between(1, 2000), frame::between(1, 500), "m"};

/// Sensitivity (dB at 1 W, 1 m): red below 70 and from 120, yellow in 70..80 and 112..120.
Shade sensitivityShade(double spl);
/// Power per driver (W): red below 0.1 and above 100 kW, yellow above 1000.
Shade powerShade(double watts);
/// Diaphragm diameter (cm): red up to 2 and above 1000, yellow below 8 and above 50.
Shade diameterShade(double cm);

/// A level is computed for a sensitivity in 70 ..< 120 dB.
bool sensitivityUsable(double spl);
/// Efficiency in %: 100 x 10^((S - 112)/10).
double efficiencyPercent(double spl);
/// "efficiency = 1.000 %" / "Wirkungsgrad = 1,000 %" with `decimals` decimals.
std::string efficiencyText(double spl, int decimals, bool english);

/// The box type of group 1 (coil temperature estimate and excursion factor).
enum class BoxKind { Reflex, Closed, FrontHorn, FoldedHorn };
/// Where a group stands.
enum class Placement { Free, Floor, Wall, Corner };
/// +3.01 dB on the floor, +6.02 near a wall, +9.03 in a corner, 0 free.
double placementGain(Placement placement);

/// Coil temperature estimate in °C: round(P a + 20 + P² b), halves to even,
/// limited to 20..400, with (a, b) of the box type.
int estimateCoilTemperature(double watts, BoxKind box);

/// The coil at temperature T (°C): h = 1 + 0.004 (T - 20).
struct CoilHeating {
    double factor = 1;           ///< h
    double effectivePower = 0;   ///< P / h, W
    double hotRe = 0;            ///< h Re, ohms
    double hotQts = 0;           ///< Qts of the hot coil
};
CoilHeating coilHeating(double watts, double temperature, double re, double qes, double qms);

/// The level of a group at the listening position, dB:
/// S + 10 log10 P + kN log10 N - kd log10 d + placement, kN 20 with pressure
/// addition else 10, kd 10 for a cylindrical wave else 20.
double groupLevel(double spl, double watts, int count, double metres, bool pressureAddition, bool cylindrical,
                  Placement placement);
/// Sound pressure in Pa of a level: 2 x 10^(L/20 - 5).
double soundPressurePa(double level);
/// The level of pressures added by power (p0 = 2e-5 Pa).
double totalLevel(double p1, double p2, double p3);
/// Loudness in sone: 2^((L - 40)/10).
double loudnessSone(double level);

/// The bar's progress: the level rounded, halves to even.
int barProgress(double level);
/// The bar's colour ramp from black over green, yellow and red to magenta.
platform::Color barColor(double level);

/// The closed box's factor k of 10^(S/20) = k Sd (X/10) f²: the rms
/// pressure of a piston radiating into half space at 1 m, p = rho 2 pi Sd X
/// f² / sqrt 2 with rho = 1.2 kg/m³, over 20 uPa (Sd in cm², X in mm), about
/// 0.2666. The peak pressure (0.37) would stand 3 dB above every other level
/// of the window, which are rms.
inline constexpr double kClosedBoxRmsFactor = 1.2 * 2 * 3.14159265358979323846 / 1.4142135623730950488 / 2e-5 * 1e-6;
/// Box factor of the excursion relation: the closed box's rms factor, twice
/// that (+6 dB) for a reflex box, 10 for horns.
double excursionBoxFactor(BoxKind box);
/// Frequencies of the excursion curve, Hz.
inline constexpr int kExcursionFirstHz = 30;
inline constexpr int kExcursionLastHz = 400;
/// The largest excursion stored, mm.
inline constexpr double kExcursionLimitMm = 50.5;
/// Excursion in mm at f of N drivers of diameter D (cm) giving the 1-m level
/// `level`: 10 x 10^(L/20) / (k A f²) with A = N pi D²/4 cm², at most 50.5.
double excursionMm(double level, double diameterCm, int count, double boxFactor, double f);

// ---- the excursion page ------------------------------------------------------------------

/// The quantity the excursion page computes.
enum class Solve { Spl, Xmax, Diameter, LowerFrequency };
struct ExcursionInputs {
    double spl = 0;        ///< level at 1 m, dB
    double xmaxMm = 0;     ///< peak excursion, mm
    double diameterCm = 0;
    double lowerHz = 0;    ///< lowest frequency, Hz
    int count = 1;
    double boxFactor = 2 * kClosedBoxRmsFactor;
};
struct ExcursionSolution {
    double value = 0;      ///< the solved quantity in its unit
    double areaCm2 = 0;    ///< Sd of all drivers
    double volumeCm3 = 0;  ///< Vd = Sd X / 10
};
/// Solves 10^(S/20) = k Sd (X/10) f² for the chosen quantity; nothing when
/// the other three are out of their bounds.
std::optional<ExcursionSolution> solveExcursion(Solve solve, const ExcursionInputs& in);

// ---- bands: loudness and weightings -------------------------------------------------------

inline constexpr int kBandCount = 30;
/// Centre frequencies used on the graph's axis, Hz (index 1..30; 0 unused).
extern const std::array<double, kBandCount + 1> ThirdOctaveCentres;
/// Sound pressure level minus loudness level (dB - phon) per band 1..30
/// (row 0 unused) and level column 0..13 (0..130 dB).
extern const std::array<std::array<int, 14>, kBandCount + 1> EqualLoudnessTable;
/// Loudness level in phon of band i at level L dB.
double BandLoudnessLevel(int band, double level);

enum class Weighting { A, B, C, D, Ccir468 };
/// The weighting of each band, dB (index 1..30).
const std::array<double, kBandCount + 1>& BandWeights(Weighting w);
/// L + the curve's value for the band; a band outside 1..30 returns L.
double WeightedLevel(Weighting w, int band, double level);
double WeightingA(int band, double level);
double WeightingB(int band, double level);
double WeightingC(int band, double level);
double WeightingD(int band, double level);
double WeightingCCIR(int band, double level);

// ---- air absorption -----------------------------------------------------------------------

/// exp(exponent ln base), for base > 0.
double PositivePower(double base, double exponent);
/// Frequency (Hz) of the absorption page: red below 10 and above 30000, yellow below 50 and above 10000.
Shade absorptionFrequencyShade(double hz);
/// Distance (m): red below 1 and above 2000, yellow above 500.
Shade absorptionDistanceShade(double metres);
/// Absorption of a tone in air, dB per metre, at `celsius`, relative
/// humidity `humidity` %, pressure `pascal` and frequency `hz`.
double airAbsorptionPerMetre(double celsius, double humidity, double pascal, double hz);
/// The third-octave noise value after Crocker from the tone's absorption
/// A: A (1 + 0.00533 (1 - 0.2303 A))^1.6; nothing where the base is not
/// positive (tone absorption above about 819 dB).
std::optional<double> noiseBandAbsorption(double toneDb);

// ---- graph scales -------------------------------------------------------------------------

/// The top level of the band graphs: 10 round(L/10) + 30 (halves to even).
int bandGraphTop(double totalLevel);
/// The top (mm) of the excursion graph, which starts at 0: the first of 5,
/// 8, 10, 14, 18, 24, 30, 40, 50 (each a multiple of its grid step) that
/// holds the larger of the curve's maximum and Xmax with a tenth to spare
/// (50 when neither reaches it).
int excursionGraphTop(double curveMaxMm, double xmaxMm);
/// Grid step of a span: 1 below 10, 2 below 20, 3 up to 30, else 5.
int gridStep(int span);
/// A vertical grid line at integer frequency f: multiples of 10 in 10..100,
/// of 100 in 101..1000, of 1000 in 1001..10000, of 3000 in 10001..20000.
bool frequencyGridLine(int f);
/// The label of a grid line: right-aligned to 3 characters, "000" at the end as "k".
std::string frequencyLabelText(int f);
/// A grid line is labelled when the fractional part of log10 f is at most 7 / ln(fmax - fmin).
bool frequencyLabelled(int f, int fmin, int fmax);

}  // namespace maxspl
