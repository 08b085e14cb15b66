#pragma once
// The numbers of the RC filter designer, free of any window: the ten passive
// RC networks and their transfer functions on the frequency grid, the RIAA
// playback reference and the largest difference to it, the step responses
// of the four first-order types, the steady-state sine responses, the index
// routines of the sample arrays, the value solvers of every type and
// definition variant, and the numbers of the design tips.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/complex_math.h"
#include "core/types.h"

namespace rcf {

/// The ten network types (`FilterType`).
enum Type : int {
    RcLowPass = 1,
    RcrLowPass = 2,
    RiaaStandard = 3,
    RcHighPass = 4,
    RcrHighPass = 5,
    RiaaReal = 6,
    CrrcBandPass = 7,
    RcRcLowPass = 8,
    CrCrHighPass = 9,
    RccrBandPass = 10,
};
constexpr int kTypeCount = 10;

/// The simulation kinds (`CurrentSimulationKind`).
enum Kind : int {
    FrequencyResponse = 1,
    RisingOverTau = 2,
    RisingOverTime = 3,
    FallingOverTau = 4,
    FallingOverTime = 5,
    SineOverPeriod = 6,
    SineOverTime = 7,
};

/// The first-order types, the only ones with step responses.
bool hasEdges(int type);
/// Kinds 3, 5 and 7 run over the time range.
bool overTime(int kind);
/// The number of definition variants of a type: 5 for types 1 and 4, else 2.
int variantCount(int type);

/// The parts of a network: resistors in ohms, capacitors in microfarads.
/// `c0Used`: type 6's coupling capacitor is in circuit (`CheckBoxC0`).
struct Parts {
    double r1 = -1, r2 = -1, r3 = -1;
    double c0 = -1, c1 = -1, c2 = -1;
    bool c0Used = false;
};

/// True when every part the type uses is above 1e-11. For type 6 this
/// includes R3 (a load that is no number would be a negative resistor) and
/// C0 only while it is in circuit.
bool partsValid(int type, const Parts& p);
/// The transfer function H of the type at `f` Hz, the second stage loading
/// the first, from an ideal source.
TComplex transfer(int type, const Parts& p, double f);

/// Level (dB) and phase (degrees) on the frequency grid.
struct Response {
    GridArray level{};
    GridArray phase{};
};
/// The response of a valid network on all 3691 grid points; nullopt when
/// a part is missing (the caller keeps its old curves).
std::optional<Response> CalcRcResponse(int type, const Parts& p);
/// The RIAA playback curve (318 µs over 3180 µs and 75 µs), dB, not normalised.
GridArray CalcRiaaReference();
/// The largest |level - reference| over all grid points.
double maxDelta(const GridArray& level, const GridArray& reference);
/// "max. delta = 0.35 dB" / "max. Delta = 0,35 dB".
std::string maxDeltaText(double delta, bool english);

/// An array indexed from `Lo` to `Hi`, both included.
template <int Lo, int Hi>
struct Samples {
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    std::array<double, Hi - Lo + 1> v{};
    double& operator[](int i) { return v[std::size_t(i - Lo)]; }
    double operator[](int i) const { return v[std::size_t(i - Lo)]; }
};
/// Element -1: just before the edge; i >= 0: i/100 units after it (percent).
using EdgeCurve = Samples<-1, 1000>;
/// Element k: the angle k/4 degrees (percent).
using PeriodSamples = Samples<-180, 1440>;
/// Element k: the time k/100 divisions (percent).
using TimeSamples = Samples<-100, 1000>;

/// The inputs of a step response.
struct EdgeInput {
    int type = RcLowPass;
    int kind = RisingOverTau;
    Parts parts;
    double edgeTau = -1;           ///< ms
    double passbandGain = 1;       ///< ratio
    double timePerDivision = 0.1;  ///< ms
};
/// The step response, or nullopt for a type without one or missing parts
/// (the edges over time also need `edgeTau` > 1e-11).
std::optional<EdgeCurve> CalcRcEdge(const EdgeInput& in);

/// The inputs of a sine response.
struct SineInput {
    int type = RcLowPass;
    Parts parts;
    double frequency = -1;         ///< Hz
    double timePerDivision = 0.1;  ///< ms
};
struct SineResult {
    double gain = 0;               ///< linear, at the frequency
    double phase = 0;              ///< degrees
    double level = 0;              ///< dB
    PeriodSamples periodInput, periodOutput;
    TimeSamples timeInput, timeOutput;
};
/// Both sine responses, or nullopt for missing parts or no frequency.
std::optional<SineResult> CalcRcSine(const SineInput& in);
/// "U= -3.0 dB, Phase= -45.0°" with the language's decimal mark.
std::string sineText(const SineResult& s);

/// `TimePerDivision` of the time-range bar position p (-6..0): 10^p s in ms.
double timePerDivision(int position);
/// "100 us/div" (the language's decimal mark).
std::string timeRangeText(int position);
/// "T=1.00 ms" for a frequency in Hz.
std::string periodText(double frequency);

/// The sample index routines; they never leave their array.
int EdgeIndexOfTau(double x);
int EdgeIndexOfTime(double t, double timePerDivision);
int SineIndexOfAngle(double a);
int SineIndexOfTime(double t, double timePerDivision);

// ---- the value solvers --------------------------------------------------------------

/// The values of a network, each with its edit and unit label.
enum Quantity : int { R1, R2, R3, C0, C1, C2, Fc1, Fc2, Tau1, Tau2, Tau3, kQuantities };
/// Internal units: ohm, µF, Hz, ms; -1 where a value is not known.
using Values = std::array<double, kQuantities>;

/// One solver: the given values in their reading order and the computed
/// ones in their order, with the variant's caption.
struct Solver {
    int type = 0;
    int variant = 0;
    const char* german = "";
    const char* english = "";
    std::vector<Quantity> given;
    std::vector<Quantity> computed;
};
/// The solver of a type and variant; nullptr for a variant the type does not have.
const Solver* solverFor(int type, int variant);
/// Computes the solver's values from the given ones (all valid).
void solve(const Solver& s, Values& v);
/// Decimals of a shown computed value: tau3 of type 3 has one, every other three.
int shownDecimals(int type, Quantity q);
/// True when the given value counts: above 1e-11. Type 6's C0 counts only
/// while it is in circuit; else it is not tested.
bool givenValid(int type, Quantity q, double value, bool c0Used);
/// The largest value a given quantity may have, in the filter's units (Ohm, µF, Hz, ms).
double largestGiven(Quantity q);

/// f = 1e6 / (2 pi R C) and the others of the solvers, internal units.
double cutFrequency(double r, double c);
double timeConstant(double r, double c);

/// The RIAA start values hold plausible time constants (ms, bounds included).
bool riaaTimeConstantsPlausible(double tau1, double tau2, double tau3);

}  // namespace rcf
