#pragma once
// The resistor numbers: the E24 and E96 tables, the pair of standard
// resistors nearest to a ratio, SMD markings, series and parallel
// networks, Ohm's law with the nearest standard value, the colour code and
// the divider from two resistors. Plain functions on values in ohm, volt,
// ampere and watt; a text that is no number reads as -1. Shown numbers
// carry the language's decimal mark.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace resistor {

/// The standard values of one decade, 1.0 .. 9.x, indexed from 1; the entry
/// after the last is 10.0, which closes the decade.
extern const std::array<double, 26> E24Table;     ///< 24 values, [25] = 10.0
extern const std::array<double, 98> E96Table;     ///< 96 values, [97] = 10.0
extern const std::array<double, 116> E24E96Table; ///< 114 values of both series, [115] = 10.0

/// The value of an edit text: -1 for a text that is no number.
double readNumber(const std::string& text);

/// The series a pair search or a standard value uses: its values 1..size
/// (entry size + 1 is 10.0).
struct Series {
    const double* table = nullptr;   ///< indexed from 1
    int size = 0;                    ///< 24, 96 or 114
    double operator[](int i) const { return table[i]; }
};
/// E24 alone, E96 alone or both; neither gives E24.
Series seriesFor(bool e24, bool e96);

// ---- ratio into standard pairs ---------------------------------------------------------

/// The series over eight decades, ascending: 1 ohm up to 91 or 97.6 Mohm.
std::vector<double> searchTable(Series s);
/// The entry nearest to `ohm` (of two equally near the larger); none within
/// 1e8 ohm gives the first entry.
double nearestEntry(const std::vector<double>& table, double ohm);

/// One R1 of the decade with the nearest standard R2 for the ratio R2/R1.
struct Pair {
    double r1 = 0, r2 = 0;
    double deviation = 0;   ///< (R2 - wanted) / wanted, percent
    double sum = 0;         ///< R1 + R2
};
/// For every value of the series times `decade` (10 .. 1e6) the nearest R2;
/// none unless 0.001 < ratio < 1000.
std::optional<std::vector<Pair>> FindResistorPair(double ratio, double decade, Series s);
/// The row order sorted by |deviation| (the exchange rule, indexes into `pairs`).
std::vector<int> sortedByDeviation(const std::vector<Pair>& pairs);
/// The grid texts of a pair, columns 1..5: R1, R2, deviation, sum and the
/// larger resistor power at `inputVolts` (none: "?"); a deviation beyond
/// 90 % shows "-", ">90%" and two empty columns.
std::array<std::string, 5> pairTexts(const Pair& p, std::optional<double> inputVolts);

/// What a ratio mode gives: the ratio (-1 none), the texts of the ratio
/// edit and of the voltage-ratio label, and which inputs are red.
struct RatioInputs {
    double ratio = -1;
    std::string ratioText = "?";
    std::string voltageRatio;
    bool firstRed = false, secondRed = false;
};
/// Voltage divider: ratio = Uin/Uout - 1, with the voltage ratio and its dB.
RatioInputs RatioFromVoltages(double uin, double uout);
/// Two values: ratio = a / b.
RatioInputs RatioFromTwoValues(double a, double b);

// ---- SMD marking -------------------------------------------------------------------------

/// The resistance text ("330 Ohm", "?") and the kind of code found.
struct SmdMarking {
    std::string value = "?";
    std::string kind = "?";
};
SmdMarking DecodeSmdMarking(const std::string& marking, bool english);

// ---- series and parallel -------------------------------------------------------------------

struct NetworkInput {
    bool parallel = false;
    bool r1IsResult = false;   ///< else the total is the result
    bool withR3 = false;
    double r1 = -1, r2 = -1, r3 = -1, total = -1;   ///< ohm
    double volts = -1;
};
struct Network {
    std::optional<double> result;   ///< R1 or the total, ohm
    std::array<std::string, 4> lines;   ///< R1, R2, R3 and the total line
    bool r1Red = false, r2Red = false, r3Red = false, totalRed = false, voltsRed = false;
};
/// Rt = R1 + R2 [+ R3] or 1/(1/R1 + 1/R2 [+ 1/R3]), or R1 from Rt, with
/// each resistor's voltage, current and power and the total's at `volts`.
Network CalcResistorNetwork(const NetworkInput& in);

// ---- Ohm's law -----------------------------------------------------------------------------

/// U, I, R, P in V, A, ohm, W.
struct OhmsLaw {
    double u = 0, i = 0, r = 0, p = 0;
};
/// The two inputs of variant 1..6 (U I, U R, I R, U P, I P, R P): both
/// quantities of the variant, the others computed; none unless both are
/// above 1e-11.
std::optional<OhmsLaw> CalcOhmsLaw(int variant, double first, double second);
/// "standard value 240 Ohm (0.00%)" for R in [1, 1e7) ohm (of two equally
/// near values the smaller), else empty.
std::string standardValueText(double ohm, Series s, bool english);
/// "standard value ? Ohm (?%)": the resistance is not known.
std::string unknownStandardValueText(bool english);

// ---- colour code -----------------------------------------------------------------------------

/// Code values: digit 0..9, -1 gold, -2 silver.
using Rings = std::array<int, 6>;
inline constexpr Rings kStartRings = {1, 0, 0, 2, 2, 1};
/// The limits of ring 1..6 with `count` rings.
std::pair<int, int> ringLimits(int ring, int count);
/// The ring's colour; none for another code.
std::optional<platform::Color> ringColour(int code);
/// The colour's name in the language; "?" for another code.
std::string ColorRingName(int code, bool english);
/// "4 Ringe (nach DIN 41429)" / "4 rings (acc. DIN 41429)".
std::string ringCountText(int count, bool english);
/// The resistance with tolerance (and the temperature coefficient with six rings).
std::string colorCodeText(const Rings& rings, int count);

// ---- divider from two resistors ------------------------------------------------------------

struct Divider {
    std::optional<double> attenuation;   ///< dB, 20 log10(1 + R2/R1); none for an invalid input
    std::string ratio, voltageRatio, voltage, source;   ///< Label39, Label40, Label38, Label41
    bool r2Red = false, r1Red = false, voltsRed = false;
};
/// R2 over R1 (one unit) with `volts` given at the input, or at the output
/// when `outputGiven`.
Divider CalcRatioFromValues(double r2, double r1, double volts, bool outputGiven, bool english);

}  // namespace resistor
