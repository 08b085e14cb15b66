// The range rules of edits coloured by hand: the colour and the hint text
// come from the same declaration, with open and closed bounds.

#include <gtest/gtest.h>

#include <cmath>

#include "frame/range_rules.h"

namespace {

using namespace platform;

TEST(RangeRule, ColoursByItsBoundsOpenOrClosed) {
    // Closed at 0 and open at 10000: 0 itself passes, 10000 is already red. The empty second range
    // leaves this rule without a doubtful band, so none of its cases expects yellow.
    const frame::RangeRule le{{0, 10000, true, false}, {}, "µH"};
    // The first range decides red, the second yellow: 50 Ohm lies in both, 50.1 only in the first.
    const frame::RangeRule z{frame::above(0), frame::aboveUpTo(0, 50), "Ohm"};
    struct Case {
        const frame::RangeRule* rule;
        double value;
        Color colour;
    };
    const Case cases[] = {
        {&le, -0.001, colors::Red}, {&le, 0, colors::Window},  {&le, 9999.9, colors::Window},
        {&le, 10000, colors::Red},  {&z, 0, colors::Red},      {&z, 50, colors::Window},
        {&z, 50.1, colors::Yellow}, {&z, std::nan(""), colors::Red},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule->colour(c.value), c.colour) << c.value;
}

TEST(RangeRule, StatesItsRangeInBothLanguages) {
    const frame::RangeRule cut{frame::between(10, 20000), frame::between(100, 10000), "Hz"};
    // The open upper end changes the wording from "über" to "ab", because 15 kHz itself is already
    // doubtful.
    const frame::RangeRule lowerCut{frame::between(10, 20000), frame::Range{100, 15000, true, false}, "Hz"};
    const frame::RangeRule z{frame::above(0), frame::aboveUpTo(0, 50), "Ohm"};
    const frame::RangeRule le{{0, 10000, true, false}, {}, "µH"};
    EXPECT_EQ(cut.text(false), "gültig 10 Hz bis 20 kHz; zweifelhaft unter 100 Hz und über 10 kHz");
    EXPECT_EQ(cut.text(true), "valid 10 Hz to 20 kHz; doubtful below 100 Hz and above 10 kHz");
    EXPECT_EQ(lowerCut.text(false), "gültig 10 Hz bis 20 kHz; zweifelhaft unter 100 Hz und ab 15 kHz");
    // Both ranges begin above 0, so there is no doubtful band at the lower end to name.
    EXPECT_EQ(z.text(false), "gültig über 0 Ohm; zweifelhaft über 50 Ohm");
    // The unit's prefix follows the size of each bound: 10000 µH reads 10 mH.
    EXPECT_EQ(le.text(true), "valid from 0 µH below 10 mH");
    EXPECT_EQ(frame::RangeRule{}.text(false), "") << "no range, no text";
}

}  // namespace
