#pragma once
// What the measurement window hands on: the six shared measurement slots
// (1..3 impedance, 4..6 frequency response) and a measured response in a
// comparison slot of the box simulations; the limits that cut or stretch a
// curve. Plain functions on the shared records.

#include <string>

#include "core/slot_names.h"
#include "core/types.h"

namespace measurement {

/// The measurement window's curve, the source of every export.
struct WorkingCurve {
    GridArray level{};          ///< `WorkingLevel`: dB or ohm per grid index
    GridArray phase{};          ///< `WorkingPhase`: degrees
    int first = -1;             ///< `WorkingFirst`, -1 when nothing was mapped
    int last = -1;              ///< `WorkingLast`
    bool valid = false;         ///< `ImportValid`
    bool hasPhase = false;      ///< `ImportHasPhase`
    int kind = 0;               ///< `ImportKind`: 0 unknown, 1 response, 2 impedance
    double minLevel = 0;        ///< `ImportMinLevel`
    double maxLevel = 0;        ///< `ImportMaxLevel`
    double meanLevel = 0;       ///< `ImportMeanLevel`
    double correction = 0;      ///< `ImportCorrection`, dB
    /// A range of at least two points.
    bool exportable() const { return first >= 0 && last > first; }
};

/// The slot 1..6 of a target text "Z1".."Z3", "S1".."S3"; 0 for any other.
int slotOfTarget(const std::string& target);
/// The display choice that shows slot k: 5..7 for slots 1..3, 2..4 for slots 4..6.
int displayChoiceOfSlot(int k);
/// The slot shown by display choice 2..7; 0 for the imported curve and 0.
int slotOfDisplayChoice(int choice);
/// The kind of curve slot k holds: impedance for 1..3, response for 4..6.
int kindOfSlot(int k);

/// The message for an empty impedance or response slot: which one, and how to fill it.
std::string emptySlotText(int k, bool english);

/// Copies the curve into the slot of `target` when its range holds two
/// points: values (responses with the correction added), phases when
/// `withPhase` and the curve has them, range, extremes (responses with the
/// correction, not the mean), the offset of the imported curve (responses;
/// impedances get 0), and `Used` := the curve's validity. True when written.
bool WriteMeasurementSlot(const std::string& target, const WorkingCurve& curve, bool withPhase);

/// A measured response into comparison slot n (1..6): the levels at 1..1000
/// Hz relative to `offset` plus the correction (-100 outside the range),
/// type 9, one driver, 1 W, `offset` as its reference level, `description`.
/// The slot's grid row of an earlier box export is cleared, as it would
/// belong to another simulation.
void writeComparisonSlot(int n, const WorkingCurve& curve, double offset, const std::string& description);

/// The limits button on one curve: a lower limit fmin (applied when fmin
/// >= 1 and fmin < fmax) cuts the curve there or stretches it down with
/// its first values; an upper limit fmax (applied when fmax > 20, fmin <
/// fmax and fmax below 100000, or up to 100000 inclusive with
/// `upperInclusive`) cuts it there or stretches it up with its last values. A result whose first index would
/// lie above its last is refused: nothing changes. True when it changed.
bool applyFrequencyLimits(GridArray& values, GridArray& phases, int& first, int& last, double fmin, double fmax,
                          bool upperInclusive);

}  // namespace measurement
