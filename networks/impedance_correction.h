#pragma once
// The numbers of the impedance correction: the RC member R2-C2 against the
// rise of the voice-coil inductance and the series resonant member R1-L-C1
// against the resonance peak, proposed from the driver's values; the power
// and voltage ratings of the parts; the impedance of the chosen members on
// the frequency grid, alone or in parallel with a measured driver
// impedance; and what a measured impedance curve tells of fr, Zmax, Re and
// Le. Plain functions on doubles; the window (impedance_correction_window) shows what they give.

#include <optional>
#include <string>

#include "core/complex_math.h"
#include "core/shared_records.h"
#include "core/types.h"
#include "platform/controls.h"

namespace impcorr {

/// The program's zero tolerance.
constexpr double kZero = 1e-11;

/// Which members are simulated and exported; the values are the export's type codes.
enum class Members { RcOnly = 1, ResonantOnly = 2, Both = 3 };

/// The driver's values the proposal starts from (ohm, W, µH, Hz, ohm, mH).
struct DesignInputs {
    double re = 0;
    double p = 0;
    double le = 0;
    double fr = 0;
    double zmax = 0;
    double l = 0;
};

/// The proposed parts (ohm, µF) and their ratings (W, V); all 0 without a design.
struct Design {
    bool computed = false;     ///< the inputs allow a design
    double nominalZ = 0;       ///< nominal impedance of Re (0 below 0.5 ohm)
    double r1 = 0;
    bool r1Computable = false; ///< 1/(1.3 Re) - 1/Zmax is above the zero tolerance
    double c1 = 0;
    double r2 = 0;
    double c2 = 0;
    double powerR1 = 0;
    double powerR2 = 0;
    double voltageC2 = 0;
    double capacitorVoltage = 0;
};

/// CalcImpedanceCorrection's numbers: R2 = 1.5 Re, C2 = Le / (1.5 Re)² µF,
/// R1 with R1 ∥ Zmax = 1.3 Re, C1 = 1e9 / (4π² fr² L) µF, and the ratings.
/// A design needs Re > 1e-11, Le > 1, P > 1e-11, Zmax > Re, L > 1e-11 and
/// fr ≥ 10; R1 also needs 1/(1.3 Re) - 1/Zmax above 1e-11 (Zmax = 1.3 Re
/// would divide by zero).
Design proposeCorrection(const DesignInputs& in);

/// The parts as entered (mH, ohm, µF, ohm, µF).
struct Parts {
    double l = 0;
    double r1 = 0;
    double c1 = 0;
    double r2 = 0;
    double c2 = 0;
};

/// The ratings of the parts as entered; nullopt where a value is missing.
struct PartRatings {
    std::optional<double> powerR1;
    std::optional<double> powerR2;
    double f0 = 0;             ///< resonance of the entered L and C1 (Hz), with powerR1
};
/// CalcCorrectionPower's numbers.
PartRatings rateParts(double p, double re, const Parts& parts);

/// "/ 16.7 W" with the language's decimal mark, or "R1 ?" / "R2 ?".
std::string powerText(const std::optional<double>& power, const char* part);
/// The R1 label of the parts as entered: "/ 16.4 W (61Hz)" when f0 differs from fr by 1 Hz or more.
std::string powerR1Text(const PartRatings& ratings, double fr);
/// "min. Spannung C1, C2: 28,3 V(AC)" / "min. voltage of C1, C2: 28.3 VAC"; "?" for no voltage.
std::string capacitorVoltageText(double volts, bool english);

/// The impedance (ohm) of the members at f (Hz); an open member counts as 1e8 ohm.
TComplex membersImpedance(Members members, const Parts& parts, double f);
/// The same for the export: the RC member, the resonant member, or both in parallel.
TComplex exportedImpedance(Members members, const Parts& parts, double f);

/// A measured driver impedance as a complex curve on the grid.
struct SpeakerImpedance {
    GridArray re{};
    GridArray im{};
    int first = 0;
    int last = 0;
    bool valid = false;
};

/// The simulated curves (`CorrectionCurves`).
struct Curves {
    GridArray NetworkRe{};
    GridArray NetworkIm{};
    GridArray TotalMagnitude{};
    GridArray TotalPhase{};
    int first = 0;     ///< SimFirstIndex
    int last = -1;     ///< SimLastIndex
    bool valid = false;
    bool withSpeaker = false;   ///< the total is the network across a measured driver impedance
    bool inRange(int i) const { return valid && i >= first && i <= last; }
};

/// SimulateImpedanceCorrection's numbers: clears `valid`; with C1, C2, Re,
/// R2 and L above 1e-11 and fr ≥ 10 fills the curves from 1.9 Hz to
/// 100 kHz (narrowed to the speaker's range when `speaker` is given) and sets it.
void simulate(Members members, const Parts& parts, double re, double fr, const SpeakerImpedance* speaker,
              Curves& out);

/// The peak of a measured impedance between 10 Hz and 1 kHz (FitSpeakerFromImpedance).
struct SpeakerPeak {
    std::optional<double> fr;   ///< Hz; nullopt: no peak followed by more than 200 lower points
    std::optional<double> zmax; ///< ohm, with `fr`
    double minimum = 0;         ///< the lowest value (above 1e-11) from the curve's start up to the peak
};
/// The peak search: a value not below the peak moves it, once 201 values
/// in a row lay below it the search stops moving.
SpeakerPeak findPeak(const TMeasurementSlot& slot);

/// Le (µH) at `leKhz` from |Z|² = Re² + (ωLe)².
struct LeEstimate {
    enum Kind { Unchanged, Empty, Value };
    Kind kind = Unchanged;  ///< Unchanged below 0.5 kHz, Empty outside the curve
    double le = 0;          ///< 1 when |Z| is not above Re (or Re is not above 1e-11)
};
LeEstimate estimateLe(const TMeasurementSlot& slot, double re, double leKhz);

/// |Z| cos φ and |Z| sin φ over the slot's range (φ 0 without phase).
SpeakerImpedance loadSpeaker(const TMeasurementSlot& slot);

/// A part value stepped through the E24 series by an up-down: down when
/// above `lower` (or at least, `lowerIncluded`), up when 1e-4 < value <
/// `upper`, no direction 1; otherwise unchanged.
double stepPart(double value, platform::UpDownDirection direction, double lower, bool lowerIncluded, double upper);

/// The coil proposal (mH): Qes · 159.2 · Re / fr; nullopt unless Re > 1e-11 and fr ≥ 10.
std::optional<double> proposeCoil(double qes, double re, double fr);

}  // namespace impcorr
