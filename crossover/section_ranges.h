#pragma once
// The ranges of the section windows' edits, declared once: the colour
// routines of the designs and the windows' hints read them.

#include "core/arithmetic.h"
#include "frame/range_rules.h"
#include "platform/graphics.h"

namespace crossover {

// The upper ends of the valid ranges lie far beyond any real part; beyond
// them a simulation would overflow (a number of 300 digits typed).

/// Nominal impedance Z, ohm.
inline constexpr frame::RangeRule kImpedanceRange{frame::aboveUpTo(0, 1000), frame::aboveUpTo(0, 50), "Ohm"};
/// Cut frequency of the low and high pass, Hz.
inline constexpr frame::RangeRule kCutFrequencyRange{frame::between(10, 20000), frame::between(100, 10000), "Hz"};
/// Lower and upper cut frequency of the band pass, Hz (also red when fu lies above fo).
inline constexpr frame::RangeRule kLowerCutRange{frame::between(10, 20000), frame::Range{100, 15000, true, false},
                                                 "Hz"};
inline constexpr frame::RangeRule kUpperCutRange{frame::between(10, 20000), frame::between(100, 15000), "Hz"};
/// Voice-coil inductance Le, µH.
inline constexpr frame::RangeRule kLeRange{{0, 10000, true, false}, {}, "µH"};
/// The first part of a section, which every order has: red up to 0.
inline constexpr frame::RangeRule kFirstCoilRange{frame::aboveUpTo(0, 10000), frame::aboveUpTo(0, 100), "mH"};
inline constexpr frame::RangeRule kFirstCapacitorRange{frame::aboveUpTo(0, 1e6), frame::aboveUpTo(0, 10000), "µF"};
/// The other parts: red below 0, yellow above the usual range where the order uses them.
inline constexpr frame::RangeRule kCoilRange{frame::between(0, 10000), frame::between(0, 100), "mH"};
inline constexpr frame::RangeRule kCapacitorRange{frame::between(0, 1e6), frame::between(0, 10000), "µF"};
inline constexpr frame::RangeRule kCoilResistanceRange{frame::between(0, 1000), frame::between(0, 100), "Ohm"};
/// The high pass's coil resistances: red below 0 (and beyond all reason) only.
inline constexpr frame::RangeRule kHighPassCoilResistanceRange{frame::between(0, 1000), {}, "Ohm"};

/// The upper bound of a rule's usual range.
constexpr double usualTop(const frame::RangeRule& rule) { return rule.usual->hi; }

/// The largest Le a design computes with, µH: the Le edits turn yellow from
/// kLeRange's end on and red beyond this.
inline constexpr double kLeLimit = 1e6;

/// A value within its rule's valid range, a rounding just below 0 forgiven.
inline bool withinRule(const frame::RangeRule& rule, double v) { return rule.contains(v + kZeroTolerance); }

/// A part's colour by its range: red outside the valid range (a rounding
/// just below 0 forgiven), yellow above the usual range when the order
/// `used` the part.
inline platform::Color partColour(const frame::RangeRule& rule, double v, bool used) {
    if (!withinRule(rule, v)) return platform::colors::Red;
    return used && v > usualTop(rule) ? platform::colors::Yellow : platform::colors::Window;
}

}  // namespace crossover
