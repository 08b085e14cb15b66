#pragma once
// The capacitor numbers: capacitors in series or in parallel, the impedance
// of R, a coil (L with its winding resistance Ri) and C at one frequency
// with the resonance, the nearest E6/E12/E24 value of a wanted capacitance
// with the pairs that make it up, and the markings printed on capacitors.
// Plain functions on values in farad, henry, ohm and hertz; a text that is
// no number reads as -1.

#include <optional>
#include <string>
#include <vector>

#include "core/arithmetic.h"
#include "core/complex_math.h"
#include "frame/fields.h"

namespace capacitor {

/// The ranges outside which an edit of the connection and reactance
/// calculators turns red (the edits' hints state them): a capacitance above
/// 10 pF up to 1 F, R and Ri from 0 to 1 GOhm, L from 0 to 100 H, a
/// frequency above 0 up to 1 GHz.
inline constexpr frame::Range kCapacitance = frame::aboveUpTo(kZeroTolerance, 1);
inline constexpr frame::Range kResistance = frame::between(0, 1e9);
inline constexpr frame::Range kInductance = frame::between(0, 100);
inline constexpr frame::Range kFrequency = frame::aboveUpTo(0, 1e9);

/// The value of an edit text: -1 for a text that is no number.
double readNumber(const std::string& text);
/// Farad per unit: "pF" 1e-12, "nF" 1e-9, "uF" 1e-6; any other caption 1.
double capacitanceFactor(const std::string& unit);
/// Henry per unit: "nH" 1e-9, "uH" 1e-6, "mH" 1e-3; any other caption 1.
double inductanceFactor(const std::string& unit);
/// Ohm per unit: "mOhm" 1e-3, "Ohm" 1, "kOhm" 1e3; any other caption 1.
double resistanceFactor(const std::string& unit);
/// Hertz per unit: "Hz" 1, "kHz" 1e3, "MHz" 1e6; any other caption 1.
double frequencyFactor(const std::string& unit);

/// The connection calculator's inputs in farad (-1 where not read).
struct ConnectionInput {
    bool parallel = false;
    bool c1IsResult = false;   ///< else C total is the result
    bool withC3 = false;
    double c1 = -1, c2 = -1, c3 = -1, total = -1;
};
struct Connection {
    std::optional<double> result;   ///< C1 or C total in farad
    bool c1Red = false, c2Red = false, c3Red = false, totalRed = false;
};
/// Series: Ct = 1/(1/C1 + 1/C2 [+ 1/C3]); parallel: Ct = C1 + C2 [+ C3];
/// C1 from Ct by the inverse. Every used value must exceed 1e-11 F; C1 as
/// the result needs a positive denominator and a C1 above 1e-11 F.
Connection CalcCapacitorConnection(const ConnectionInput& in);

/// The reactance calculator's inputs: ohm, henry, ohm, farad, hertz.
struct ReactanceInput {
    bool parallel = false;
    double r = -1, l = -1, ri = -1, c = -1, f = -1;
};
struct Reactance {
    std::optional<TComplex> z;   ///< ohm
    bool rRed = false, lRed = false, riRed = false, cRed = false, fRed = false;
};
/// Z of R, (Ri + j 2πfL) and 1/(j 2πfC), all in series or all in parallel;
/// R, L and Ri may be 0, C and f must exceed 1e-11.
Reactance CalcImpedance(const ReactanceInput& in);
/// True when both texts, as typed, are numbers above 1e-11.
bool CanComputeResonance(const std::string& lText, const std::string& cText);
/// Series: f0 = 1/(2π √(LC)); parallel: f0 = √(1/(LC) − (Ri/L)²)/(2π).
/// None when L or C is not above 1e-11, Ri is negative, or the parallel
/// circuit has no resonance.
std::optional<double> CalcResonanceFrequency(double l, double c, double ri, bool parallel);

/// The E6, E12 and E24 rows (series 1..3): element 0 the value below 1.0,
/// elements 1..n the series, n+1 the closing 10.0, the rest 0.
extern const double CapacitorSeries[4][26];
extern const int CapacitorSeriesCount[4];
/// e·256 + i identifies a series position.
int SeriesPositionKey(int index, int exponent);

struct Combination {
    int firstIndex = 0, firstExponent = 0, secondIndex = 0, secondExponent = 0;
    int kind = 0;   ///< 0 parallel, 1 series
    double first = 0, second = 0, total = 0;   ///< farad
    double deviation = 0;   ///< percent
};
struct StandardSearch {
    bool valid = false;
    double nearest = 0;     ///< farad
    double deviation = 0;   ///< percent
    std::vector<Combination> combinations;   ///< in the order found
};
/// The nearest value of `series` (1 E6, 2 E12, 3 E24) to `target` farad (a
/// tie takes the larger) and the parallel and series pairs within
/// `tolerance` percent, searched over `decades` decades. Invalid below
/// 1e-11 F, from 0.1 F, or with a series or decade count outside 1..3.
StandardSearch FindStandardCapacitor(double target, int series, int tolerance, int decades);
/// Entry indices (0-based) in ascending order of |deviation|.
std::vector<int> sortedByDeviation(const std::vector<Combination>& list);

/// The marking families.
enum class Family { FilmCeramic, Tantalum, SmdElectrolytic };
/// The text of a tolerance letter (case matters), else "".
std::string ToleranceFromLetter(const std::string& text);
/// The text of a film/ceramic voltage letter (lower case), else "".
std::string VoltageFromLetter(const std::string& text);
/// Volts of an SMD electrolytic voltage letter (upper case), else "".
std::string TantalumVoltageFromLetter(const std::string& text);
struct Marking {
    int variant = 0;   ///< 1..7, 11..13, 21; 0, 98, 99 when no form fits
    std::string line = "?";
};
/// Reads value, tolerance and voltage out of a marking, in the language of
/// `AppSettings.Language`.
Marking DecodeCapacitorMarking(const std::string& text, Family family);

}  // namespace capacitor
