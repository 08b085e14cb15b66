// The high-pass simulation against an independent computation of the same
// ladder (tests/support/ladder_oracle.h), for every order and with each
// option network; the default design's level, estimate and -3 dB marker,
// and the invalid design (the cascaded response: test_section_response.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "crossover/highpass_response.h"
#include "crossover/section_chart.h"
#include "ladder_oracle.h"
#include "platform/canvas.h"
#include "section_response_checks.h"

namespace {

using namespace crossover;
using Networks = ladder::OptionNetworks;

/// Level (dB) and phase (degrees) of the voltage across the load at f.
std::pair<double, double> ladderVoltage(const HighPassDesign& d, int order, double f, const Networks& n) {
    // The chain is built from the source towards the load, so the order of the calls is the order
    // of the parts in the circuit. shunt() gets an admittance, hence the 1.0 / around each coil.
    // Parts beyond the order are left out instead of being entered as 0: a coil of 0 mH without
    // resistance in the shunt would short the load.
    ladder::Chain m;
    m.series(ladder::capacitor(d.parts.C1, f));
    if (order >= 2) m.shunt(1.0 / ladder::coil(d.parts.L1, d.L1R, f));
    if (order >= 3) m.series(ladder::capacitor(d.parts.C2, f));
    if (order >= 4) m.shunt(1.0 / ladder::coil(d.parts.L2, d.L2R, f));
    return ladder::loadVoltage(m, ladder::speakerModel(d.Z, d.Le, f), n);
}

// Parts are calculated for 8 ohm and 2000 Hz, while Z keeps the default of HighPassDesign. Le = 60
// makes the load depend on frequency, so the ladder is not tested into a plain resistor only.
HighPassDesign highDesign(int row, double l1r, double l2r) {
    HighPassDesign d;
    d.parts = highPassPartsFor(row, 8, 2000);
    d.L1R = l1r;
    d.L2R = l2r;
    d.Le = 60;
    return d;
}

// The simulation reads pads and networks from CrossoverExchange and writes its range back there.
// The records are reset before and after each test, so neither an earlier test nor this one leaves
// an option network behind for the next.
class HighPassResponse : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }
    // networks is asked for each grid index, because the option networks may change with
    // frequency. The ASSERT lines leave only this helper when they fail; the calling test goes on
    // with its next order.
    void expectLadder(const HighPassDesign& d, int order, const SectionOptions& checked, const SectionCurves& curves,
                      const std::function<Networks(int)>& networks) {
        SectionResponse r;
        SimulateHighPass(d, order, checked, curves, r);
        // Element 0 is no grid point: Level[0] carries the order of the simulated filter.
        ASSERT_EQ(r.Level[0], order);
        // Phase[0] is 1 after a run with order 0 as well (see NoOrderComputesNoPoint), so it does
        // not prove on its own that a curve was computed.
        ASSERT_EQ(r.Phase[0], 1.0);
        // The points take in both ends of the range, 2 Hz and 100 kHz, and the region of the cut.
        // The lambda turns the index back into a frequency, so the oracle computes at the grid's
        // own frequency even where the one asked for lies between two points.
        sectiontest::expectTheLadder(
            r, {2.0, 55.5, 400.0, 1990.0, 2000.0, 7300.0, 40000.0, 100000.0},
            [&](int i) { return ladderVoltage(d, order, IndexToFrequency(i), networks(i)); },
            "order " + std::to_string(order));
    }
};

TEST_F(HighPassResponse, EveryOrderIsTheLadderIntoTheSpeakerModel) {
    const std::pair<int, int> rows[] = {{0, 1}, {5, 2}, {9, 3}, {15, 4}};
    // The two coil resistances differ, so exchanging them would show at order 4, where both coils
    // are in the circuit.
    for (auto [row, order] : rows) expectLadder(highDesign(row, 0.3, 0.2), order, {}, {}, [](int) { return Networks{}; });
}

TEST_F(HighPassResponse, EachOptionNetworkSitsWhereTheCircuitHasIt) {
    TCrossoverExchange& x = CrossoverExchange;
    const std::size_t b = CrossoverBranch::HighPass;
    x.PadExport[b] = {3, 12, True32, True32};
    TNetworkExport& eq = x.EqExport[b];
    TNetworkExport& ic = x.ImpCorrExport[b];
    SectionCurves curves;
    curves.impedance.imported = true;
    curves.impedance.first = FrequencyToIndex(2);
    curves.impedance.last = kGridLastIndex;
    // The loop starts at 1 because element 0 belongs to no frequency. Each network follows its own
    // slope, so a value taken from the wrong index or the wrong network changes the result. At
    // 2000 Hz eq is 1.2 + j0.667, ic is 10 - j1 and the measured impedance 6.4 + j1.
    for (int i = 1; i <= kGridLastIndex; ++i) {
        const double f = IndexToFrequency(i);
        const auto k = std::size_t(i);
        eq.ImpedanceReal[k] = 1 + f / 1e4;
        eq.ImpedanceImag[k] = f / 3e3;
        ic.ImpedanceReal[k] = 8 + f / 1e3;
        ic.ImpedanceImag[k] = -2000 / f;
        curves.impedance.re[k] = 6 + f / 5e3;
        curves.impedance.im[k] = f / 2e3;
    }
    eq.ImpedanceReal[0] = 1;
    ic.ImpedanceReal[0] = 1;
    // Returns the function of the grid index that expectLadder wants. The flags run pad, eq,
    // impCorr, measured, whereas SectionOptions declares eq before pad: keep the two orders apart
    // when adding a case.
    auto networks = [&](bool pad, bool useEq, bool useIc, bool measured) {
        return sectiontest::optionNetworks({pad, useEq, useIc, measured}, eq, ic, curves);
    };
    for (int row : {0, 5, 9, 15}) {
        const int order = HighPassCharacteristics()[std::size_t(row)].order;
        SCOPED_TRACE(order);
        const HighPassDesign d = highDesign(row, 0.3, 0.2);
        // Each option runs alone first, so that a failure names its network; the last run with all
        // four also checks how they sit relative to one another. The curves are passed every time,
        // so an imported impedance must stay without effect until its option is ticked.
        expectLadder(d, order, {.pad = true}, curves, networks(true, false, false, false));
        expectLadder(d, order, {.eq = true}, curves, networks(false, true, false, false));
        expectLadder(d, order, {.impCorr = true}, curves, networks(false, false, true, false));
        expectLadder(d, order, {.speakerImpedance = true}, curves, networks(false, false, false, true));
        expectLadder(d, order, {.eq = true, .pad = true, .impCorr = true, .speakerImpedance = true}, curves,
                     networks(true, true, true, true));
    }
    // A pad box ticked with no pad exported: no pad in the circuit.
    x.PadExport[b].PadExported = False32;
    expectLadder(highDesign(5, 0, 0), 2, {.pad = true}, curves, [](int) { return Networks{}; });
}

/// The default design as the window shows it: 7.03 µF and 0.900 mH into 8 ohm.
HighPassDesign shownDefault() {
    // The members are set by position: C1, L1, C2, L2, the capacitor first. The values are rounded
    // as displayed; the calculated ones are about 7.034 and 0.9003.
    HighPassDesign d;
    d.parts = {7.03, 0.9, 0, 0};
    return d;
}

TEST_F(HighPassResponse, TheDefaultDesignCutsAtTwoKilohertz) {
    SectionResponse r;
    const ResonanceEstimate e = SimulateHighPass(shownDefault(), 2, {}, {}, r);
    // At resonance the level equals Q: 8 · √(7.03 µF / 0.9 mH) = 0.707, which is -3.01 dB, and the
    // phase is 90°.
    EXPECT_NEAR(r.Level[std::size_t(FrequencyToIndex(2000))], -3.01, 0.005);
    EXPECT_EQ(formatFixed(r.Phase[std::size_t(FrequencyToIndex(2000))], 1), "90.0");
    ASSERT_TRUE(e.shown);
    // The parts resonate at 1 / (2π√(L1·C1)), about 2001 Hz, which the estimate gives as 2000.
    EXPECT_EQ(e.fres, 2000);
    EXPECT_EQ(resonanceEstimateText(e), "Sim: fres= 2000 Hz, Q= 0,71");
    EXPECT_EQ(r.start, FrequencyToIndex(2));
    EXPECT_EQ(r.end, kGridLastIndex);
    // The simulated range is also left in the shared exchange record, a side effect besides the
    // filled response.
    EXPECT_EQ(CrossoverExchange.CrossoverLowerFrequency[CrossoverBranch::HighPass], 2);
    EXPECT_EQ(CrossoverExchange.CrossoverUpperFrequency[CrossoverBranch::HighPass], 100000);

    // The marker at the first point at or above -3 dB.
    platform::Canvas canvas;
    const frame::ChartFrame plot = sectionChartFrame(884, 640, 175, {});
    SectionChartOptions options;
    options.rising = true;
    options.phaseStartOrder = 2;
    // At 2000 Hz the level is about -3.01 dB and just misses the limit, so the marker lands on the
    // next grid point, 2010 Hz.
    EXPECT_EQ(drawSectionChart(canvas, plot, 640, {}, r, options), 2010);
    options.marker = false;
    EXPECT_EQ(drawSectionChart(canvas, plot, 640, {}, r, options), 0);
}

TEST_F(HighPassResponse, TheEstimateOnlyForThePlainNetwork) {
    SectionResponse r;
    SectionCurves curves;
    curves.response = {{}, {}, FrequencyToIndex(20), FrequencyToIndex(20000), true, false};
    // A flat -6 dB would pull the level at 2000 Hz down to about -9 dB, a Q of 0.35 if the
    // estimate were taken from the sum. The expected 0.707 shows that it is not.
    curves.response.level.fill(-6);
    const ResonanceEstimate withResponse = SimulateHighPass(shownDefault(), 2, {.speakerResponse = true}, curves, r);
    EXPECT_TRUE(withResponse.shown) << "from the electrical result";
    EXPECT_NEAR(withResponse.q, 0.707, 0.01);
    // This test exports no pad, so the ticked option alone is enough to suppress the estimate.
    EXPECT_FALSE(SimulateHighPass(shownDefault(), 2, {.pad = true}, curves, r).shown);
    // A first order never reaches 45° exactly; a deviation of 45° or more is no estimate.
    HighPassDesign first;
    // 1e-5 µF still has about 159 kOhm at 100 kHz against a load of 8 ohm, so the phase stays
    // close to 90° over the whole range.
    first.parts = {1e-5, 0, 0, 0};
    EXPECT_FALSE(SimulateHighPass(first, 1, {}, {}, r).shown);
}

TEST_F(HighPassResponse, NoOrderComputesNoPoint) {
    // The design itself is a valid second order; the order passed to the simulation decides, not
    // the parts.
    HighPassDesign d = highDesign(5, 0, 0);
    SectionResponse r;
    // 5 is a sentinel: where it survives, as in Level[100], no point was written.
    r.Level.fill(5);
    const ResonanceEstimate e = SimulateHighPass(d, 0, {}, {}, r);
    EXPECT_FALSE(e.shown);
    EXPECT_EQ(r.Level[0], 0) << "element 0 holds the order";
    EXPECT_EQ(r.Phase[0], 1.0);
    EXPECT_FALSE(r.finished());
    EXPECT_EQ(r.Level[100], 5);
}

}  // namespace
