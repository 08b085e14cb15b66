#include "frame/range_rules.h"

namespace frame {

void applyRangeHints(std::span<const RangeHint> hints, bool english) {
    for (const RangeHint& h : hints) {
        std::string hint = h.what.in(english) ? h.what.in(english) : "";
        const std::string range = h.rule->text(english);
        if (!range.empty()) hint += hint.empty() ? range : "; " + range;
        h.control->setHint(hint);
    }
}

}  // namespace frame
