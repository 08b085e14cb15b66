/*
 * Writes range hints onto controls and remembers the rule and exact hint of each in one map.
 * `applyRangeHints` fills the map, `applyEditRule` puts the remembered hints back before marking a
 * broken rule, and `rangeRuleOf` finds a rule while its hint still stands. Entries are not removed
 * when a control goes, so the name is compared before an entry is used.
 */
#include "frame/range_rules.h"

#include <string>
#include <unordered_map>

namespace frame {

namespace {

// Bounds of 1e-11 to 1e-9 with a unitValue of 1e-12 become 10 to 1000.
Range shownIn(Range r, double unitValue) {
    r.lo /= unitValue;
    r.hi /= unitValue;
    return r;
}

/// The rule of each control whose hint states one, with the control's name
/// and the hint it was given (a control made later at the same address is
/// another one).
struct KeptRule {
    std::string name;
    std::string hint;
    RangeRule rule;
};
std::unordered_map<const platform::Control*, KeptRule>& keptRules() {
    static std::unordered_map<const platform::Control*, KeptRule> rules;
    return rules;
}

}  // namespace

const RangeRule* rangeRuleOf(const platform::Control& control) {
    const auto it = keptRules().find(&control);
    // Only the start of the hint is compared, because a broken rule's text is added at its end; a
    // wholly different hint no longer counts as stating the rule.
    if (it == keptRules().end() || it->second.name != control.name() ||
        control.hint().compare(0, it->second.hint.size(), it->second.hint) != 0)
        return nullptr;
    return &it->second.rule;
}

platform::Edit* applyEditRule(const LastTyped& order, std::initializer_list<platform::Edit*> among, bool holds,
                              Text rule, bool english) {
    return applyEditRule(order, std::span<platform::Edit* const>(among.begin(), among.size()), holds, rule, english);
}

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
        // The rule is copied, but its `unit` is only a pointer, so that text must outlive the
        // entry. A later call, as after a language change, replaces the entry.
        keptRules()[h.control] = {h.control->name(), hint, *h.rule};
    }
}

platform::Edit* applyEditRule(const LastTyped& order, std::span<platform::Edit* const> among, bool holds, Text rule,
                              bool english) {
    // Plain hints come back first, so rule text from an earlier call neither lingers nor piles up.
    for (platform::Edit* e : among) {
        const auto it = keptRules().find(e);
        if (it != keptRules().end() && it->second.name == e->name()) e->setHint(it->second.hint);
    }
    return markBrokenRule(order, among, holds, rule, english);
}

}  // namespace frame
