/*
 * Checks the global records that parts of the program use to hand results to one another: their
 * start values, the running totals of the filter chain and the announcement of results to the main
 * panel. A chain begins with startFilterChain, which stores step 1, and each accepted append adds
 * its level and phase to the totals. resetSharedRecords brings the start values back, which the
 * first test checks directly and the fixture relies on.
 */
#include "core/shared_records.h"

#include <gtest/gtest.h>

#include "core/main_panel.h"
#include "test_support.h"

namespace {

// A curve with one value at all grid points makes the expected sums easy to work out by hand.
GridArray flat(double v) {
    GridArray a;
    a.fill(v);
    return a;
}

class SharedRecords : public coretest::CoreTest {};

TEST_F(SharedRecords, StartValues) {
    EXPECT_EQ(AppSettings.Language, "deutsch");
    EXPECT_EQ(AppSettings.AskBeforeOWbsim, -1);
    EXPECT_EQ(AppSettings.UseOnlineHelp, -1);
    EXPECT_EQ(CsvSettings.CSV_separation, 9);
    EXPECT_EQ(FilterChain.StepCount, 0);
    EXPECT_EQ(MeasurementSlots[3].Used, 0);
    for (int k = 0; k <= 7; ++k) EXPECT_FALSE(BoxSimulationSlot.used(k)) << k;
    // A single value other than zero is enough to mark the slot as used; the same holds for the
    // exported network below.
    BoxSimulationSlot.ResultCurves[2][0] = 1.0L;
    EXPECT_TRUE(BoxSimulationSlot.used(2));
    EXPECT_EQ(resultGridElement(990), 991) << "ResultGrid is shifted by one";
    CrossoverExchange.EqExport[1].ImpedanceReal[0] = 2;
    EXPECT_TRUE(CrossoverExchange.EqExport[1].present());
    resetSharedRecords();
    EXPECT_FALSE(CrossoverExchange.EqExport[1].present());
    EXPECT_FALSE(BoxSimulationSlot.used(2));
}

TEST_F(SharedRecords, TheFilterChainKeepsRunningTotalsAndRefusesAThirteenthStep) {
    GridArray level = flat(-3);
    // One peak makes the maximum differ from the rest of the curve. At 1.5 it is above zero and
    // the flag is set; after eleven steps of -1 it is down to -9.5 and the flag is clear.
    level[100] = 1.5;
    startFilterChain(level, flat(-45));
    EXPECT_EQ(FilterChain.StepCount, 1);
    EXPECT_DOUBLE_EQ(FilterChain.ChainMax, 1.5);
    EXPECT_EQ(FilterChain.ChainMaxFlag, True32);

    for (int n = 2; n <= 12; ++n) EXPECT_TRUE(appendFilterChainStep(flat(-1), flat(-10)));
    EXPECT_EQ(FilterChain.StepCount, 12);
    // -3 and eleven times -1 give -14; for the phase, -45 and eleven times -10 give -155.
    EXPECT_DOUBLE_EQ(FilterChain.TotalLevel[0], -14);
    EXPECT_DOUBLE_EQ(FilterChain.TotalPhase[0], -155);
    EXPECT_DOUBLE_EQ(FilterChain.StepLevel[1][0], -3) << "step 1 keeps the single step";
    // From step 2 on, a slot holds the total so far and not the step alone: 1.5 - 1 = 0.5. The
    // last slot therefore equals the total.
    EXPECT_DOUBLE_EQ(FilterChain.StepLevel[2][100], 0.5);
    EXPECT_DOUBLE_EQ(FilterChain.StepMax[2], 0.5);
    EXPECT_EQ(FilterChain.ChainMaxFlag, False32);
    EXPECT_EQ(FilterChain.StepLevel[12], FilterChain.TotalLevel);

    const GridArray before = FilterChain.TotalLevel;
    // A refused step must leave the count and totals untouched and tell the user in the current
    // language.
    EXPECT_FALSE(appendFilterChainStep(flat(-1), flat(0)));
    EXPECT_EQ(FilterChain.StepCount, 12);
    EXPECT_EQ(FilterChain.TotalLevel, before);
    EXPECT_EQ(services_.takeMessageTexts(), std::vector<std::string>{"Maximal 12 Schritte können gespeichert werden"});
    AppSettings.Language = "english";
    EXPECT_FALSE(appendFilterChainStep(flat(-1), flat(0)));
    EXPECT_EQ(services_.takeMessageTexts(), std::vector<std::string>{"Maximum 12 iteration can be saved"});

    // A total below -120 dB everywhere has its own maximum.
    startFilterChain(flat(-100), flat(0));
    // Starting again discards the full chain, so this append is step 2 and is accepted: -100 - 50
    // = -150.
    appendFilterChainStep(flat(-50), flat(0));
    EXPECT_DOUBLE_EQ(FilterChain.ChainMax, -150);
    EXPECT_DOUBLE_EQ(FilterChain.StepMax[2], -150);

    // A writer's own phase rule.
    startFilterChain(flat(0), flat(170));
    // The rule receives the total so far and the new step, and its result becomes the new total:
    // 170 + 20 - 360 = -170.
    appendFilterChainStep(flat(0), flat(20), [](double total, double step) { return total + step - 360; });
    EXPECT_DOUBLE_EQ(FilterChain.TotalPhase[5], -170);
    EXPECT_EQ(FilterChain.StepCount, 2);
}

TEST_F(SharedRecords, MaximumLabel) {
    AppSettings.Language = "english";
    EXPECT_EQ(filterChainMaxLabel(3.2), "Max.: +3.2 dB");
    // The value rounds to zero at one decimal, so neither a sign nor a decimal is shown.
    EXPECT_EQ(filterChainMaxLabel(-0.04), "Max.: 0 dB");
    AppSettings.Language = "deutsch";
    EXPECT_EQ(filterChainMaxLabel(-0.5), "Max.: -0,5 dB");
}

TEST_F(SharedRecords, PublishersShowOrRefreshThePanelByAutoPanel) {
    // With the automatic panel off, the call returns false and just refreshes panel 3; with it on,
    // it returns true and shows panel 4.
    EXPECT_FALSE(announceMainPanel(MainPanel::BoxSimulations));
    autoPanel_ = true;
    EXPECT_TRUE(announceMainPanel(MainPanel::Filters));
    EXPECT_EQ(refreshed_, std::vector<int>{3});
    EXPECT_EQ(shown_, std::vector<int>{4});

    SetMainPanelHooks({}, {});
    ShowMainPanel(1);
    RefreshMainPanel(1);
    EXPECT_FALSE(announceMainPanel(5)) << "without a shell nothing happens";
    // The two entries come from the calls before the hooks were removed, so the later calls added
    // none.
    EXPECT_EQ(shown_.size() + refreshed_.size(), 2u);
}

}  // namespace
