#pragma once
// What the low-pass, high-pass and band-pass windows' tests check alike
// when a section is published into the exchange of the total crossover.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "platform/services.h"
#include "window_harness.h"

namespace sectiontest {

/// The section published into `branch`: its curve over the whole range (the
/// level as the window holds it, the phase in radians), the range in
/// exchange slot `rangeSlot`, and the main window's panel 4 refreshed.
template <class Window>
void expectThePublishedCurve(const wintest::WindowHarness& h, const Window& w, std::size_t branch,
                             std::size_t rangeSlot) {
    const TCrossoverExchange& x = CrossoverExchange;
    EXPECT_EQ(x.CrossoverLevel[branch][0], FrequencyToIndex(2));
    EXPECT_EQ(x.CrossoverPhase[branch][0], kGridLastIndex);
    const std::size_t i = std::size_t(FrequencyToIndex(5000));
    EXPECT_EQ(x.CrossoverLevel[branch][i], w.Response.Level[i]);
    EXPECT_NEAR(x.CrossoverPhase[branch][i], w.Response.Phase[i] * std::numbers::pi / 180, 1e-12);
    EXPECT_EQ(x.CrossoverLowerFrequency[rangeSlot], 2);
    EXPECT_EQ(x.CrossoverUpperFrequency[rangeSlot], 100000);
    EXPECT_EQ(h.refreshed_, std::vector<int>{4});
}

/// After a first publishing of a design of 8 ohm: publishing again asks
/// first and No keeps the published section; with `invalidDesignToo`, a Yes
/// for an invalid design then clears only the marks.
template <class Window>
void expectRepublishingAsksFirst(wintest::WindowHarness& h, Window& w, std::size_t branch, bool invalidDesignToo) {
    const TCrossoverExchange& x = CrossoverExchange;
    h.services_.queueAnswer(platform::MsgResult::No);
    w.Edit1->userSetText("4");
    w.SpeedButton7->userClick();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Vorhandene Simulation überschreiben?"});
    EXPECT_EQ(x.CrossoverParts[branch][5], 8) << "No keeps the published section";
    if (!invalidDesignToo) return;

    h.services_.queueAnswer(platform::MsgResult::Yes);
    w.Edit1->userSetText("0");
    w.SpeedButton7->userClick();
    h.messages();
    EXPECT_EQ(x.CrossoverLevel[branch][0], 0) << "an invalid design only clears the marks";
    EXPECT_EQ(x.CrossoverParts[branch][5], 8);
}

}  // namespace sectiontest
