#pragma once
// Unit labels that a double click switches between two units: the number in
// the edit beside the label is written again in the new unit, so that the
// quantity the user typed stays what it was.

#include <span>
#include <string>

#include "platform/controls.h"

namespace frame {

/// The two units of a switchable unit label.
struct UnitSwitch {
    const char* first;
    const char* second;
    /// The number in `second` of one `first`; 0: `first` is a gain in dB and `second` its factor.
    double secondPerFirst = 0;
};

/// The number text `text` of `units.first` (`toSecond`) or of `units.second`
/// written in the other unit: at least six significant digits (as many as the
/// text has), no trailing zeros, the text's own decimal mark (the language's
/// where it has none). A text that is no number, and a gain factor not above
/// zero, come back unchanged.
std::string convertedNumberText(const std::string& text, const UnitSwitch& units, bool toSecond);

/// Switches `unit`'s caption to the other unit of `units` and writes `edit`'s
/// number in it (the caption first, so that the edit's change handler reads
/// both in the new unit); a null `edit` switches only the caption.
void switchUnit(platform::Label& unit, platform::Edit* edit, const UnitSwitch& units);

/// "Doppelklick: Einheit wechseln" / "double-click: change unit" as the hint of each label.
void hintUnitSwitches(std::span<platform::Label* const> labels, bool english);

}  // namespace frame
