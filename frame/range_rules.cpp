#include "frame/range_rules.h"

namespace frame {

namespace {

Range shownIn(Range r, double unitValue) {
    r.lo /= unitValue;
    r.hi /= unitValue;
    return r;
}

}  // namespace

std::string RangeRule::text(bool english) const {
    if (unitValue == 1) return rangeText(valid, usual, unit, english);
    std::optional<Range> shownUsual;
    if (usual) shownUsual = shownIn(*usual, unitValue);
    return rangeText(shownIn(valid, unitValue), shownUsual, unit, english);
}

void applyRangeHints(std::span<const RangeHint> hints, bool english) {
    for (const RangeHint& h : hints) {
        std::string hint = h.what.in(english) ? h.what.in(english) : "";
        const std::string range = h.rule->text(english);
        if (!range.empty()) hint += hint.empty() ? range : "; " + range;
        h.control->setHint(hint);
    }
}

}  // namespace frame
