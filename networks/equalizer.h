#pragma once
// The passive equalizer's numbers: one of three networks in series before a
// loudspeaker (RC against too much bass, RL against too much treble, a
// parallel RLC block around a centre frequency), the level and phase of the
// voltage at the loudspeaker behind it (with the attenuator and the
// impedance correction exported to the equalizer, and measured curves),
// the parts proposed from a centre frequency and a band width, the
// steppers, the import of measured curves and the export into a section.

#include <optional>
#include <string>

#include "core/complex_math.h"
#include "core/shared_records.h"
#include "core/types.h"

namespace eq {

constexpr double kZero = 1e-11;

/// The network: the type code of the export record.
enum class Variant { RC = 1, RL = 2, RLC = 3 };

/// The inputs; -1 where an edit holds no number.
struct Parts {
    double Re = -1;   ///< loudspeaker DC resistance, ohm
    double Le = -1;   ///< voice-coil inductance, µH
    double R = -1;    ///< resistor, ohm
    double L = -1;    ///< coil, µH
    double Ri = -1;   ///< the coil's resistance, ohm
    double C = -1;    ///< capacitor, µF
};

/// Which inputs a variant uses besides Re and Le.
bool usesR(Variant v);
bool usesL(Variant v);   ///< also Ri
bool usesC(Variant v);
/// The variant's inputs are usable: Re > 0, Le >= 0 and its parts.
bool partsValid(Variant v, const Parts& p);
/// The network's impedance at f (Hz).
TComplex networkImpedance(Variant v, const Parts& p, double f);

/// Measured curves taken into the equalizer.
struct Measurement {
    GridArray SplLevel{};   ///< dB, less the slot's level offset
    GridArray SplPhase{};   ///< degrees
    int SplFirstIndex = 0;
    int SplLastIndex = 0;
    bool SplImported = false;
    bool SplHasPhase = false;
    std::string SplComment;
    GridArray ZReal{};   ///< ohm
    GridArray ZImag{};
    int ZFirstIndex = 0;
    int ZLastIndex = 0;
    bool ZImported = false;
    bool ZHasPhase = false;
    std::string ZComment;
};

/// The simulation's options (the window's check boxes).
struct Options {
    bool useResponse = false;     ///< the measured response is cascaded
    bool useImpedance = false;    ///< the measured impedance replaces Re + jωLe
    bool usePad = false;          ///< the attenuator exported to the equalizer
    bool useCorrection = false;   ///< the impedance correction exported to the equalizer
};

/// What the simulation leaves.
struct Simulation {
    GridArray Level{};   ///< dB
    GridArray Phase{};   ///< degrees
    int FirstIndex = 0;
    int LastIndex = 0;
    bool SimulationValid = false;
    bool inRange(int i) const { return SimulationValid && i >= FirstIndex && i <= LastIndex; }
};

/// The level and phase of the loudspeaker's voltage behind the network,
/// H = Zl / (Zl + Zn + Rs), from 2 Hz to 100 kHz, narrowed to the measured
/// curves used. Not valid (and nothing computed) with unusable inputs. The
/// measured response is cascaded only onto a valid simulation.
Simulation SimulateEqualizer(Variant v, const Parts& p, const Options& o, const Measurement& m,
                             const TPadExport& pad, const TNetworkExport& correction);

/// `Label10`: the RLC block's resonance, "Ri!" when the coil's resistance
/// allows none; nullopt: the label keeps its text (invalid RLC inputs).
/// RC and RL give the empty text.
std::optional<std::string> resonanceText(Variant v, const Parts& p, bool english);

/// The wish: centre frequency fm (Hz) and the band width in percent.
struct BandTexts {
    std::string percent;     ///< `Label8`
    std::string bandwidth;   ///< `Label9`
    double b = 0;            ///< band width, Hz
};
BandTexts bandTexts(double fm, int percent, bool english);

/// The part texts proposed for a variant; nullopt where nothing is proposed.
struct Proposal {
    std::optional<std::string> R, L, Ri, C;
};
/// RC and RL from Re and fm, RLC from fm and the band width. Numbers
/// localized by `english`, but RL's R with no decimals and a point.
Proposal proposeParts(Variant v, double Re, double fm, int percent, bool english);

/// Up-down steppers. A part: the next E24 value down while the value
/// passes `downAllowed`, up while 1e-4 < value < `upBelow`; no direction
/// gives 1; nullopt: no step.
enum class PartStepper { R, L, C };
std::optional<double> stepPart(PartStepper which, double value, int direction);
/// fm by the step table; no direction gives 1000; nullopt: no step.
std::optional<double> stepCentreFrequency(double fm, int direction);

/// Import of a response slot 4..6: true when it held data.
bool importResponse(Measurement& m, int slot);
/// Import of an impedance slot 1..3 as real and imaginary part: true when it held data.
bool importImpedance(Measurement& m, int slot);

/// The export slot of a valid network: its impedance from 2 Hz to 100 kHz
/// and its parts; the type code in any case (the impedance and the parts
/// only with valid inputs).
void exportNetwork(TNetworkExport& slot, Variant v, const Parts& p);

}  // namespace eq
