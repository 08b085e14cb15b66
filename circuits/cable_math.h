#pragma once
// The numbers of the cable window and of the several-speaker window, on
// plain values: the loss of a speaker cable, the resistivity of a warm
// conductor, the low-pass of a cable's capacitance, conductor sizes and
// gauges, and the series and parallel variants of N speakers.

#include <array>
#include <optional>
#include <string>

namespace circuits {

inline constexpr double kZero = 1e-11;
/// Resistivity of copper the speaker-cable page computes with, ohm·mm²/m.
inline constexpr double kCopperRho = 0.0175;

// ---- speaker cable --------------------------------------------------------------

/// Cross-section of `ComboBox1`'s item, mm²; a typed text (index -1) counts as 1.5.
double speakerCableSection(int itemIndex);

/// What a speaker cable of length l (one way) and cross-section a costs
/// a driver of DC resistance re and impedance z fed with power p.
struct SpeakerCableLoss {
    double u = 0, rc = 0, i = 0, pSpeaker = 0, dU = 0, pLoss = 0, pAmp = 0;
    double levelDrop = 0;   ///< dB, positive
    int gauge = 0;          ///< per cent of p at the speaker
    double dQ = 0;          ///< Qts rise, per cent
    double qtsNew = 0;
    double aMin = 0;        ///< minimum cross-section by the current, mm²; 0 from 44 A on
    const char* aMinText = "";
    double aBetter = 0;     ///< cross-section for a Qts rise of 5 %, mm²
};
/// Rc = 2·l·0.0175/A, I = sqrt(P·Z)/(Z + Rc), Pspk = I²·Z, ...
SpeakerCableLoss speakerCableLoss(double re, double z, double p, double l, double a, double qts);
/// The minimum cross-section text: "minimal nötiger Querschnitt 0,5 mm², besser mind. 1,3 mm²" ...
/// From 44 A on the minimum reads "> 6.0" and A of 6 mm² or less is marked " !!!".
std::string minSectionText(const SpeakerCableLoss& r, double a, bool english);

// ---- line loss ------------------------------------------------------------------

/// Resistivity at temperature t °C from rho20 and the coefficient in %/K.
inline double resistivityAt(double rho20, double alphaPercent, double t) {
    return rho20 * alphaPercent / 100 * (t - 20) + rho20;
}
/// One conductor material: captions and the resistivity and coefficient written.
struct Material {
    const char* german;
    const char* english;
    const char* rho20;
    const char* alpha;
};
extern const std::array<Material, 12> kMaterials;

// ---- cable capacitance --------------------------------------------------------------

enum class CableType { Coaxial = 1, TwinWire = 2, Balanced = 3 };
/// The five quantities of the page, in the order of CEdit1 .. CEdit5.
enum CableQuantity { kCll, kCls, kLength, kSource, kCutoff };
inline constexpr double kTwoPi = 6.283185307179586;
/// Effective capacitance per metre, pF/m.
double effectiveCapacitance(CableType type, double cll, double cls);
/// The solved quantity from the others of `v` (C_LL, C_LS pF/m, l m, R ohm, f kHz).
double solveCable(CableType type, CableQuantity solved, const std::array<double, 5>& v);
/// Phase of the cable's low-pass at 20 kHz in degrees; nullopt when C or R is not above 1e-11.
std::optional<double> phaseAt20kHz(double capacitanceFarad, double sourceOhm);

// ---- conductor sizes -------------------------------------------------------------------

double areaFromDiameter(double d);
double diameterFromArea(double a);
double gaugeFromDiameter(double d);
double diameterFromGauge(double g);
/// "0" 0, "00" -1, "3/0" -2, anything else 1 (no gauge of 1/0 or larger).
int ParseAwg(const std::string& text);
/// Strand gauges: "16.0", or for 1/0 and larger "2.0/0".
std::string FormatAwg(double g);
/// The gauge of the conversion labels: "16.0", or for 1/0 and larger "2/0".
std::string gaugeText(double g);

// ---- several speakers ---------------------------------------------------------------------

inline constexpr int kMaxSpeakers = 50;
/// Divisors of 1..50 in ascending order and the suggested variant of each.
struct VariantTables {
    std::array<int, kMaxSpeakers + 1> count{};
    std::array<std::array<int, 11>, kMaxSpeakers + 1> divisor{};
    std::array<int, kMaxSpeakers + 1> tip{};
};
VariantTables makeVariantTables();
/// `Button4`'s tests in order: a count `from` moves to `to`; each test sees
/// the count the earlier ones left, so 45 goes to 46 and back.
struct CountMove {
    int from, to;
};
extern const std::array<CountMove, 23> kCountMoves;

}  // namespace circuits
