#pragma once
// The numbers of the standard-circuits window: the series resistor of an LED
// string, the transformer supply with its rectifier, reservoir capacitor and
// one simulated mains period, and the two feedback resistors of an
// adjustable regulator. Plain functions on doubles; the window reads its
// edits, calls them and writes the texts.

#include <array>
#include <optional>
#include <string>

namespace circuits {

// ---- LED series resistor ---------------------------------------------------------

enum class LedWanted { SupplyVoltage, Resistor, Current };

/// One LED string and its rows; a value the edit does not hold as a number is -1.
struct LedInputs {
    double u = -1;    ///< supply voltage, V
    double n = -1;    ///< LEDs in series
    double uf = -1;   ///< forward voltage of one LED, V
    double i = -1;    ///< LED current, mA
    double r = -1;    ///< series resistor, ohm
    double rows = 1;  ///< strings in parallel
};

/// What the page shows.
struct LedSolution {
    double u = 0, i = 0, r = 0;  ///< the string with the wanted quantity filled in
    double pR = 0;               ///< power in one resistor, mW
    double drop = 0;             ///< voltage on the resistor, V
    double pLed = 0;             ///< power of one LED, mW
    double pAllResistors = 0;    ///< mW
    double pTotal = 0;           ///< power of all LEDs and resistors, mW
};

/// The three solvers: U = R·I + N·Uf, R = (U − N·Uf)/I, I = (U − N·Uf)/R;
/// none when an input is missing or the wanted quantity is not positive.
std::optional<LedSolution> solveLed(LedWanted wanted, const LedInputs& in);
/// "max?": the most LEDs in series that leave 0.1 V for the resistor.
std::optional<int> maxLedsInSeries(double u, double uf);

struct LedType {
    const char* german;
    const char* english;
    const char* uf;       ///< forward voltage, V, '.' as mark
    const char* current;  ///< mA
};
extern const std::array<LedType, 11> kLedTypes;

// ---- transformer power supply ------------------------------------------------------

/// RMS voltage of the transformer from the DC peak after k diodes of `ud`.
std::optional<double> acFromDc(double upk, double ud, int diodes);
/// The DC peak after k diodes from the transformer's RMS voltage.
std::optional<double> dcFromAc(double uac, double ud, int diodes);

/// The supply in SI units (F, A, W); -1 where an edit holds no number.
struct SupplyInputs {
    double upk = -1;            ///< DC peak voltage, V
    double f = -1;              ///< mains frequency, Hz
    double c = -1;              ///< reservoir capacitor, F
    double rl = -1;             ///< load resistor, ohm
    double ic = -1;             ///< constant load current, A
    double pc = -1;             ///< constant load power, W
    bool bridge = true;         ///< four diodes; else one
    bool resistiveLoad = true;  ///< the load resistor is connected
};

/// True when a load is connected and every input lets the period be simulated.
bool supplyCanBeSimulated(const SupplyInputs& in);

/// One mains period in steps of one degree, angle 0 at the crest.
struct RippleSimulation {
    std::array<double, 361> wave{};  ///< capacitor voltage at each degree, V
    int dischargeStart = 0;          ///< degrees
    int rechargeStart = 0;           ///< degrees
    double umin = 0;                 ///< the lowest voltage of the period, V
};
RippleSimulation simulateRipple(const SupplyInputs& in);
/// The last degree of one period of the rectified voltage: 180 with the bridge, else 360.
inline int periodDegrees(bool bridge) { return bridge ? 180 : 360; }
/// RMS of the wave over degrees 1 .. one period.
double rippleRms(const std::array<double, 361>& wave, bool bridge);
/// Loss of the diodes, W: (Upk/(√2·RL), while the resistor is connected, + Ic)·Ud.
std::optional<double> diodeLoss(double upk, double ud, double rl, double ic, bool resistiveLoad);

// ---- adjustable voltage regulator ----------------------------------------------------

enum RegulatorFamily { kLm317, kLm337, kLm2941, kLm2991, kLm2575, kNoFamily };

struct RegulatorFamilyRow {
    int urefMin, urefMax, urefStart;  ///< mV
    int iadjMin, iadjMax, iadjStart;  ///< µA
    bool showsLoss;                   ///< the IC's power-loss line is shown
    double minMargin;                 ///< "min?": Uout + this, V (the first two families: by the dropout)
};
const RegulatorFamilyRow& regulatorFamily(RegulatorFamily family);

enum class RegulatorWanted { Uout, R1, R2 };

struct RegulatorInputs {
    double uref = 0;   ///< V
    double iadj = 0;   ///< A
    double uout = -1;  ///< V
    double r1 = -1;    ///< ohm
    double r2 = -1;    ///< ohm
};

/// The voltages and resistors with the wanted one computed; ratio = R2/R1.
struct RegulatorSolution {
    double uout = 0, r1 = 0, r2 = 0, ratio = 0;
};
/// Uout = Uref·(1 + R2/R1) + Iadj·R2, solved for the wanted quantity; none
/// when an input is missing or no positive resistor gives the voltage.
std::optional<RegulatorSolution> solveRegulator(RegulatorWanted wanted, const RegulatorInputs& in);

/// "1 : 2,98" for a ratio of at least 1, else "2,98 : 1" (R1/R2), in the language's mark.
std::string ratioText(double ratio);

/// The IC's loss and the drop across it.
struct RegulatorLoss {
    double p = 0;           ///< mW
    double dU = 0;          ///< V
    bool warning = false;   ///< the drop is below the family's margin
};
std::optional<RegulatorLoss> regulatorLoss(RegulatorFamily family, double uin, double uout, double uref, double iadj,
                                           double ratio, double iloadA);

enum class Margin { Red, Yellow, Fine, Unchanged };
/// The input voltage against the family's limits.
Margin inputVoltageMargin(RegulatorFamily family, double uin, double uout);

/// "min?": the smallest input voltage for Uout at the load current (mA).
std::optional<double> minInputVoltage(RegulatorFamily family, double uout, double iloadMilliamps);

// ---- real voltage source ---------------------------------------------------------------

/// The nine quantities of the real source, in the order of its edits.
enum RealQuantity { kUL1, kIL1, kRL1, kUL2, kIL2, kRL2, kU0, kIsc, kRi };
inline constexpr int kRealQuantities = 9;
inline constexpr int kRealSourceVariants = 8;

/// The given quantities of a variant 1..8.
std::array<bool, kRealQuantities> realSourceGiven(int variant);
/// "UL1, IL1, UL2, IL2" ...
const char* realSourceVariantText(int variant);

/// What the page shows: each written result (none: "?"), and the edits
/// marked red beside the given ones that are not above zero.
/// The rule between the given quantities that a red edit breaks.
enum class RealSourceRule {
    None,
    DistinctPoints,      ///< the two load points differ
    FallingLine,         ///< UL2 below UL1 at the larger current
    BelowOpenCircuit,    ///< a load voltage below U0
    BelowShortCircuit,   ///< a load current below Isc
};
struct RealSourceSolution {
    std::array<bool, kRealQuantities> written{};               ///< the edit is written
    std::array<std::optional<double>, kRealQuantities> value{};
    std::array<bool, kRealQuantities> red{};
    std::array<RealSourceRule, kRealQuantities> rule{};        ///< why each red edit is red
};
/// How many of a unit caption make one V, A or ohm: 1000 for "mV", "mA"
/// and "mOhm", 0.001 for "kOhm", else 1.
double unitScale(const std::string& caption);
/// The real source's unit labels: "V" → "mV" → "V", "A" → "mA" → "A",
/// "Ohm" → "kOhm" → "mOhm" → "Ohm".
std::string nextRealSourceUnit(const std::string& caption);

/// U0 behind Ri: the line U = U0 − Ri·I through the given points, in V, A and ohm.
RealSourceSolution solveRealSource(int variant, const std::array<double, kRealQuantities>& given);

// ---- Zener diode stabiliser ---------------------------------------------------------

/// One load case: its resistance (ohm) or its current (A) is given; -1 where no number.
struct ZenerLoad {
    bool resistanceGiven = true;
    double r2 = -1;
    double i2 = -1;
};

/// A load case that can be computed.
struct ZenerCaseResult {
    double r2 = 0, i2 = 0;   ///< the load, the missing one computed (1e8 ohm for no current)
    double u2 = 0;           ///< output voltage, V
    double iz = 0;           ///< Zener current, A
    double ir1 = 0;          ///< current in R1, A
    double pl = 0, pz = 0, pr1 = 0;   ///< load, diode and R1 power, W
};
/// U1 through R1 into the diode UZ parallel to the load; `isc` is U1/R1 (-1 without).
std::optional<ZenerCaseResult> zenerCase(double u1, double uz, double r1, double isc, const ZenerLoad& load);
/// "R1?": (U1 − UZ)/(the larger load current + 5 mA), ohm.
std::optional<double> zenerSeriesResistor(double u1, double uz, double i1, double i2);

/// What the diagram draws: the last computation's voltages and currents (-2 / -1 where none).
struct ZenerDiagramState {
    double u1 = -2, uz = -1, isc = -1, i1 = -1, i2 = -1;
};

// ---- astable multivibrator ---------------------------------------------------------------

/// The variants in the order of the hint table.
enum MultivibratorVariant { kTwoTransistors, kGates, kOpAmp, kTimer50, kTimerStandard };
enum class MultivibratorWanted { Frequency, R1, R2, C1 };

/// Hz, ohm, farad; -1 where an edit holds no number.
struct MultivibratorInputs {
    double f = -1, r1 = -1, r2 = -1, c1 = -1, c2 = -1, r3 = -1;
};
/// Which inputs a case reads: f, R1, R2, C1, C2, R3.
std::array<bool, 6> multivibratorInputs(MultivibratorVariant variant, MultivibratorWanted wanted);

struct MultivibratorSolution {
    double wanted = 0;   ///< Hz, ohm or farad
    double period = 0;   ///< s
    double duty = 0;     ///< per cent
    double ratio = 0;    ///< t1/t2, per cent
};
/// The wanted quantity, the period, the duty cycle and the on/off ratio; none for the
/// gates' R2 or an input not above zero. A value that is not finite stays in the result.
std::optional<MultivibratorSolution> solveMultivibrator(MultivibratorVariant variant, MultivibratorWanted wanted,
                                                        const MultivibratorInputs& in);

}  // namespace circuits
