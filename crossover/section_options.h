#pragma once
// What a crossover section simulates its network into, beside its own
// parts: the option networks the correction windows export into it
// (equalizer and attenuator in series, impedance correction across the
// speaker), the speaker's measured impedance instead of its model, and a
// measured response or a box simulation cascaded onto the result; and the
// imports that fill the section's speaker curves from the measurement
// slots and the comparison store. Shared by the low-pass, high-pass and
// band-pass sections, each with its branch of `CrossoverExchange`.

#include <string>
#include <vector>

#include "core/complex_math.h"
#include "core/shared_records.h"
#include "core/types.h"
#include "crossover/section_response.h"

namespace crossover {

/// The speaker's measured impedance on the grid (ohm).
struct SpeakerImpedanceCurve {
    GridArray re{};
    GridArray im{};
    int first = 0;
    int last = 0;
    bool imported = false;
};

/// A measured speaker response or a box simulation on the grid.
struct SpeakerResponseCurve {
    GridArray level{};   ///< dB, the maximum of a measurement at 0 dB
    GridArray phase{};   ///< degrees
    int first = 0;
    int last = 0;
    bool imported = false;
    bool hasPhase = false;
};

struct SectionCurves {
    SpeakerImpedanceCurve impedance;
    SpeakerResponseCurve response;
};

/// The five option boxes of a section, as the user ticked them.
struct SectionOptions {
    bool eq = false;                 ///< "EQ": the equalizer in series
    bool pad = false;                ///< "R1/R2": the attenuator
    bool impCorr = false;            ///< the impedance correction across the speaker
    bool speakerImpedance = false;   ///< the measured impedance for the speaker model
    bool speakerResponse = false;    ///< a measured response or a box simulation cascaded on
};
/// Which option sources exist for the branch: an option box is enabled
/// only while its source exists.
SectionOptions optionSources(int branch, const SectionCurves& curves);

/// The networks around a section's ladder at one grid index (ohm).
struct OptionNetworks {
    const TNetworkExport* eq = nullptr;        ///< the equalizer when used
    const TNetworkExport* impCorr = nullptr;   ///< the impedance correction when used
    const SpeakerImpedanceCurve* impedance = nullptr;   ///< the measured speaker when used
    double padR1 = 0;            ///< series resistor of the attenuator
    double padR2 = kOpenCircuit; ///< its parallel resistor; an open branch without one
    double Z = 8;                ///< speaker model: resistance (ohm)
    double Le = 0;               ///< and voice-coil inductance (µH)

    /// ZE: the series element between filter and speaker (equalizer + R1).
    TComplex seriesAt(int i) const;
    /// ZB: the speaker (model or measured) in parallel with R2 and the impedance correction.
    TComplex loadAt(int i, double omega) const;
};
/// The networks of the ticked options of `branch`.
OptionNetworks optionNetworks(int branch, const SectionOptions& checked, const SectionCurves& curves, double z,
                              double le);

/// The grid range a section simulates: 2 Hz to 100 kHz, narrowed to the
/// measured curves that are used.
struct GridRange {
    int start = 0;
    int end = 0;
};
GridRange simulatedRange(const SectionOptions& checked, const SectionCurves& curves);

/// The start every section's simulation shares: level and phase at index 0
/// cleared, the option networks, and the simulated range, written into
/// `out` and into the branch's frequencies of `CrossoverExchange`.
struct SectionRun {
    bool plainNetwork = true;   ///< no option loads or feeds the network
    OptionNetworks networks;
    GridRange range;
};
SectionRun beginSectionRun(int branch, const SectionOptions& checked, const SectionCurves& curves, double z, double le,
                           SectionResponse& out);

/// The outcome of an import.
enum class ImportOutcome {
    Imported,
    ImportedWithoutPhase,   ///< an impedance without phase: taken as a pure resistance
    NoData,                 ///< "no or not enough data"
};
/// Impedance slot k (1..3) into the section's curve; the slot's description
/// becomes the branch's working impedance text.
ImportOutcome importSpeakerImpedance(int branch, int k, SpeakerImpedanceCurve& curve);
/// Response slot k (4..6), its maximum at 0 dB; the description becomes the working response text.
ImportOutcome importSpeakerResponse(int branch, int k, SpeakerResponseCurve& curve);
/// The frequencies a box simulation is imported between.
struct BoxImportRange {
    double lowHz = 2;
    double highHz = 100000;
};
/// Box simulation n (1..6) of the comparison store, over `range` (2 Hz to 100 kHz unless told), without phase.
ImportOutcome importBoxSimulation(int branch, int n, SpeakerResponseCurve& curve, BoxImportRange range = {});
/// The import of item `item` of a section's import list (0..2 impedance
/// slots 1..3, 3..5 response slots 4..6, 6..11 box simulations 1..6), with
/// its messages; returns true when something was imported.
bool importListItem(int branch, int item, SectionCurves& curves, BoxImportRange boxRange = {});
/// The texts of the import list in the language: "impedance 1 (#1)",
/// "response 1 (#4)" (the slot's number in the main window's panel), "box simulation 1".
std::vector<std::string> importListItems(bool english);
/// The message of an empty slot chosen in the import list: which slot, and how to fill it.
std::string emptySlotMessage(int item, bool english);

}  // namespace crossover
