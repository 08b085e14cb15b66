#pragma once
// A number edit's range, declared once where a window colours it by hand
// (edits that are no declared field): the colour rule and the hint read the
// same declaration, so that the range the hint states is the one that
// turns the edit red or yellow.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "frame/fields.h"
#include "platform/controls.h"

namespace frame {

/// Red outside `valid`, yellow outside `usual`; `unit` follows the bounds in
/// the hint, which shows them divided by `unitValue` (a rule on farads shown
/// in pF has 1e-12).
struct RangeRule {
    Range valid = {};
    std::optional<Range> usual = {};
    const char* unit = "";
    double unitValue = 1;
    platform::Color colour(double value) const { return rangeColour(value, valid, usual); }
    bool contains(double value) const { return valid.contains(value); }
    std::string text(bool english) const;
};

/// An edit's hint: what it holds (none: the range alone), then its range.
struct RangeHint {
    platform::Control* control = nullptr;
    const RangeRule* rule = nullptr;
    Text what = {};
};
/// "what; range" as each control's hint, in one language. The rule is kept
/// for the control (`rangeRuleOf`).
void applyRangeHints(std::span<const RangeHint> hints, bool english);

/// The rule whose range the control's hint last stated; nullptr none.
const RangeRule* rangeRuleOf(const platform::Control& control);

/// A rule between edits coloured by hand ("U above N x Uf"): while it does
/// not hold, the edit of `among` changed last is red and its hint ends with
/// the rule; while it holds, each has the hint `applyRangeHints` gave it.
/// Returns the red edit (nullptr while the rule holds).
platform::Edit* applyEditRule(const LastTyped& order, std::initializer_list<platform::Edit*> among, bool holds,
                              Text rule, bool english);
/// The same for edits known only at run time (those a solution marks).
platform::Edit* applyEditRule(const LastTyped& order, std::span<platform::Edit* const> among, bool holds, Text rule,
                              bool english);

}  // namespace frame
