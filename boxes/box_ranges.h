#pragma once
// The ranges of the box windows' number edits, each declared once: the
// colour functions and the edits' hints read the same rule. Where a window
// also compares an edit with another value (a port's length with its
// diameter, a series resistance with Re, Qtc with Qts), that comparison
// stays the window's own step and its words are added to the hint.

#include <span>

#include "frame/range_rules.h"
#include "platform/controls.h"

namespace boxes {

/// A box volume, l: red below 0.1 l, yellow up to 1 l and from 200 l.
inline const frame::RangeRule kVolumeRule{frame::from(0.1), frame::Range{1, 200, false, false}, "l"};
/// A port diameter, cm: red below 2 and above 20 cm, yellow below 3 and above 11 cm.
inline const frame::RangeRule kPortDiameterRule{frame::between(2, 20), frame::between(3, 11), "cm"};
/// A port length, cm: red below 2 cm, yellow below 5 cm and from 50 cm (and
/// at or below half or from five times the diameter: `kPortLengthToDiameter`).
inline const frame::RangeRule kPortLengthRule{frame::from(2), frame::Range{5, 50, true, false}, "cm"};
/// The port length's colour: its rule, and yellow at or below half or from five times the diameter.
platform::Color portLengthColour(double length, double diameter);
inline constexpr frame::Text kPortLengthToDiameter{", bis zum halben und ab dem 5-fachen Durchmesser",
                                                   ", up to half and from 5 times the diameter"};
/// A side of a tunnel, cm: red at or below 1 cm, yellow up to 3 cm and above 10 cm.
inline const frame::RangeRule kTunnelSideRule{frame::above(1), frame::Range{3, 10, false, true}, "cm"};
/// A series resistance in front of the drivers, ohm: red below 0 (the
/// windows add their comparison with Re).
inline const frame::RangeRule kSeriesResistanceRule{frame::from(0), std::nullopt, "Ohm"};

/// An edit's hint from its rule: `valid` follows the valid range (before
/// the doubtful part), `after` ends the hint.
struct RuleHint {
    platform::Control* control = nullptr;
    const frame::RangeRule* rule = nullptr;
    frame::Text valid = {};
    frame::Text after = {};
};
/// The hints of `hints` in one language.
void applyRuleHints(std::span<const RuleHint> hints, bool english);

}  // namespace boxes
