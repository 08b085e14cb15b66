/*
 * Colours port lengths and builds the edits' hints from the shared range rules plus
 * window-specific wording.
 */
#include "boxes/box_ranges.h"

#include <algorithm>
#include <string>

namespace boxes {

platform::Color portLengthColour(double l, double d) {
    const platform::Color c = kPortLengthRule.colour(l);
    // Yellow replaces only the normal colour, so red stays red: 40 cm on an 8 cm tube reaches 5 x
    // 8 and turns yellow.
    return c == platform::colors::Window && (l <= 0.5 * d || l >= 5 * d) ? platform::colors::Yellow : c;
}

void applyRuleHints(std::span<const RuleHint> hints, bool english) {
    for (const RuleHint& h : hints) {
        std::string text = h.rule->text(english);
        if (const char* valid = h.valid.in(english)) text.insert(std::min(text.find("; "), text.size()), valid);
        if (const char* after = h.after.in(english)) text += after;
        h.control->setHint(text);
    }
}

}  // namespace boxes
