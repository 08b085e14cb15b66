// The box windows' edit ranges: each rule colours at its bounds as the hint
// it gives states, and the words a window adds for its own comparison land
// where they belong in both languages.

#include <gtest/gtest.h>

#include "boxes/box_ranges.h"
#include "platform/form.h"

namespace {

using namespace platform;
using boxes::RuleHint;

// The values sit on a bound or just beside it, because the rules differ in which side the bound
// itself belongs to. A volume of 1 is still yellow while a port length of 5 is already plain, and
// a tunnel side of exactly 1 is red while a port diameter of exactly 2 is yellow.
TEST(BoxRanges, EachRuleColoursItsBoundsAsItsHintStatesThem) {
    const struct {
        const frame::RangeRule* rule;
        double value;
        Color colour;
    } cases[] = {
        {&boxes::kVolumeRule, 0.099, colors::Red},        {&boxes::kVolumeRule, 0.1, colors::Yellow},
        {&boxes::kVolumeRule, 1, colors::Yellow},         {&boxes::kVolumeRule, 1.01, colors::Window},
        {&boxes::kVolumeRule, 199.9, colors::Window},     {&boxes::kVolumeRule, 200, colors::Yellow},
        {&boxes::kPortDiameterRule, 1.99, colors::Red},   {&boxes::kPortDiameterRule, 2, colors::Yellow},
        {&boxes::kPortDiameterRule, 3, colors::Window},   {&boxes::kPortDiameterRule, 11, colors::Window},
        {&boxes::kPortDiameterRule, 11.1, colors::Yellow}, {&boxes::kPortDiameterRule, 20, colors::Yellow},
        {&boxes::kPortDiameterRule, 20.1, colors::Red},   {&boxes::kPortLengthRule, 1.9, colors::Red},
        {&boxes::kPortLengthRule, 2, colors::Yellow},     {&boxes::kPortLengthRule, 5, colors::Window},
        {&boxes::kPortLengthRule, 49.9, colors::Window},  {&boxes::kPortLengthRule, 50, colors::Yellow},
        {&boxes::kTunnelSideRule, 1, colors::Red},        {&boxes::kTunnelSideRule, 1.1, colors::Yellow},
        {&boxes::kTunnelSideRule, 3, colors::Yellow},     {&boxes::kTunnelSideRule, 3.1, colors::Window},
        {&boxes::kTunnelSideRule, 10, colors::Window},    {&boxes::kTunnelSideRule, 10.1, colors::Yellow},
        {&boxes::kSeriesResistanceRule, -0.1, colors::Red}, {&boxes::kSeriesResistanceRule, 0, colors::Window},
    };
    // The German hint names the rule in a failure message, since the rows carry no name of their
    // own.
    for (const auto& c : cases) EXPECT_EQ(c.rule->colour(c.value), c.colour) << c.rule->text(false) << " at " << c.value;
    // The length against the diameter: doubtful at or below half and from five times of it.
    EXPECT_EQ(boxes::portLengthColour(10, 20), colors::Yellow);
    EXPECT_EQ(boxes::portLengthColour(10.1, 20), colors::Window);
    EXPECT_EQ(boxes::portLengthColour(10, 2), colors::Yellow);
    // 1 cm is below the 2 cm minimum and also below half the diameter; the red of the invalid
    // length wins over the yellow of the ratio.
    EXPECT_EQ(boxes::portLengthColour(1, 20), colors::Red);
}

TEST(BoxRanges, AWindowsOwnWordsFollowTheValidOrTheWholeRange) {
    Form form("ranges");
    Edit* qtc = form.edit(nullptr, "Edit1", 0, 0, 40, "");
    Edit* length = form.edit(nullptr, "Edit3", 0, 30, 40, "");
    const frame::RangeRule qtcRule{frame::from(0.05), frame::between(0.5, 1), ""};
    // The pair holds the German and the English words for the valid part of the hint, with a
    // leading space because they are joined straight to the range. The last field goes to the end
    // of the doubtful part.
    const RuleHint hints[] = {{qtc, &qtcRule, {" und über Qts", " and above Qts"}},
                              {length, &boxes::kPortLengthRule, {}, boxes::kPortLengthToDiameter}};
    boxes::applyRuleHints(hints, false);
    EXPECT_EQ(qtc->hint(), "gültig ab 0,05 und über Qts; zweifelhaft unter 0,5 und über 1");
    EXPECT_EQ(length->hint(),
              "gültig ab 2 cm; zweifelhaft unter 5 cm und ab 50 cm, bis zum halben und ab dem 5-fachen Durchmesser");
    // The second call must replace the German hints, not add to them; the exact comparisons below
    // would fail otherwise.
    boxes::applyRuleHints(hints, true);
    EXPECT_EQ(qtc->hint(), "valid from 0.05 and above Qts; doubtful below 0.5 and above 1");
    EXPECT_EQ(length->hint(), "valid from 2 cm; doubtful below 5 cm and from 50 cm, up to half and from 5 times the diameter");
}

}  // namespace
