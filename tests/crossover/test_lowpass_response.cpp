// The low-pass simulation against an independent computation of the same
// ladder (tests/support/ladder_oracle.h), for every order and with each
// option network; the simulated range and the estimate (the cascaded
// response: test_section_response.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/lowpass_response.h"
#include "crossover/section_chart.h"
#include "ladder_oracle.h"
#include "section_response_checks.h"

namespace {

using namespace crossover;
using Networks = ladder::OptionNetworks;

/// Level (dB) and phase (degrees) of the voltage across the load at f.
std::pair<double, double> ladderVoltage(const LowPassDesign& d, int order, double f, const Networks& n) {
    // The counterpart of the high-pass ladder, with coils in series and capacitors across. The
    // calls run from the source to the load, and shunt() takes an admittance, hence the reciprocal
    // of each capacitor's impedance.
    ladder::Chain m;
    m.series(ladder::coil(d.parts.L1, d.RL1, f));
    if (order >= 2) m.shunt(1.0 / ladder::capacitor(d.parts.C1, f));
    if (order >= 3) m.series(ladder::coil(d.parts.L2, d.RL2, f));
    if (order >= 4) m.shunt(1.0 / ladder::capacitor(d.parts.C2, f));
    return ladder::loadVoltage(m, ladder::speakerModel(d.Z, d.Le, f), n);
}

// The resistances are parameters because the estimate test needs ideal coils. Le = 60 gives the
// load an inductive part, which that test removes again.
LowPassDesign design(int row, double rl1, double rl2) {
    LowPassDesign d;
    d.parts = lowPassPartsFor(row, 8, 2000);
    d.RL1 = rl1;
    d.RL2 = rl2;
    d.Le = 60;
    return d;
}

// The pad and the networks are read from the shared exchange record, so it is cleared on both
// sides of each test.
class LowPassResponse : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }
    void expectLadder(const LowPassDesign& d, int order, const SectionOptions& checked, const SectionCurves& curves,
                      const std::function<Networks(int)>& networks) {
        SectionResponse r;
        SimulateLowPass(d, order, checked, curves, r);
        // Only finished() is asked here. Unlike the high pass, Level[0] does not carry the order:
        // it is 1 even after a run with order 0 (see the last test of this fixture).
        ASSERT_TRUE(r.finished());
        sectiontest::expectTheLadder(
            r, {2.0, 55.5, 400.0, 1990.0, 2000.0, 7300.0, 40000.0, 100000.0},
            [&](int i) { return ladderVoltage(d, order, IndexToFrequency(i), networks(i)); },
            "order " + std::to_string(order));
    }
};

TEST_F(LowPassResponse, EveryOrderIsTheLadderIntoTheSpeakerModel) {
    const std::pair<int, int> rows[] = {{0, 1}, {5, 2}, {9, 3}, {15, 4}};
    // Rows 0, 5, 9 and 15 stand for one characteristic of each order. The unequal resistances
    // reveal an exchange of the two coils at orders 3 and 4.
    for (auto [row, order] : rows) expectLadder(design(row, 0.3, 0.2), order, {}, {}, [](int) { return Networks{}; });
}

TEST_F(LowPassResponse, EachOptionNetworkSitsWhereTheCircuitHasIt) {
    TCrossoverExchange& x = CrossoverExchange;
    x.PadExport[0] = {3, 12, True32, True32};
    TNetworkExport& eq = x.EqExport[0];
    TNetworkExport& ic = x.ImpCorrExport[0];
    // Element 0 lies outside the loop below, which starts at 1 and fills only real grid points.
    eq.ImpedanceReal[0] = 1;
    ic.ImpedanceReal[0] = 1;
    SectionCurves curves;
    curves.impedance.imported = true;
    curves.impedance.first = FrequencyToIndex(2);
    curves.impedance.last = kGridLastIndex;
    for (int i = 1; i <= kGridLastIndex; ++i) {
        const double f = IndexToFrequency(i);
        eq.ImpedanceReal[std::size_t(i)] = 1 + f / 1e4;
        // The signs are the reverse of those in the high-pass test: eq is capacitive and ic
        // inductive here, so between them the two tests cover both signs for each network. At 2000
        // Hz eq is 1.2 - j0.667 and ic is 10 + j1.
        eq.ImpedanceImag[std::size_t(i)] = -f / 3e3;
        ic.ImpedanceReal[std::size_t(i)] = 8 + f / 1e3;
        ic.ImpedanceImag[std::size_t(i)] = 2000 / f;
        curves.impedance.re[std::size_t(i)] = 6 + f / 5e3;
        curves.impedance.im[std::size_t(i)] = f / 2e3;
    }
    // The flags run pad, eq, impCorr, measured, which is not the member order of SectionOptions.
    // eq, ic and curves must outlive the functions made here, as they do within this test.
    auto networks = [&](bool pad, bool useEq, bool useIc, bool measured) {
        return sectiontest::optionNetworks({pad, useEq, useIc, measured}, eq, ic, curves);
    };
    for (int row : {0, 5, 9, 15}) {
        const int order = LowPassCharacteristics()[std::size_t(row)].order;
        SCOPED_TRACE(order);
        const LowPassDesign d = design(row, 0.3, 0.2);
        expectLadder(d, order, {.pad = true}, curves, networks(true, false, false, false));
        expectLadder(d, order, {.eq = true}, curves, networks(false, true, false, false));
        expectLadder(d, order, {.impCorr = true}, curves, networks(false, false, true, false));
        expectLadder(d, order, {.speakerImpedance = true}, curves, networks(false, false, false, true));
        // With all four ticked, the position of each network relative to the others counts, which
        // the single runs cannot show.
        expectLadder(d, order, {.eq = true, .pad = true, .impCorr = true, .speakerImpedance = true}, curves,
                     networks(true, true, true, true));
    }
}

TEST_F(LowPassResponse, TheEstimateFindsTheDesignsCutAndQ) {
    LowPassDesign d = design(5, 0, 0);
    // design() has set Le to 60. Next to nothing is used instead, so that the load is practically
    // a resistor and Q comes out as 8 · √(7.034 µF / 0.9003 mH) = 0.707.
    d.Le = 1e-11;
    SectionResponse r;
    const ResonanceEstimate e = SimulateLowPass(d, 2, {}, {}, r);
    ASSERT_TRUE(e.shown);
    EXPECT_NEAR(e.fres, 2000, 20);
    EXPECT_NEAR(e.q, 0.707, 0.01);
    // Only the beginning is compared, because the frequency and Q are checked above within
    // tolerances and may differ in their last digits.
    EXPECT_EQ(resonanceEstimateText(e).substr(0, 11), "Sim: fres= ");
    EXPECT_EQ(r.start, FrequencyToIndex(2));
    EXPECT_EQ(r.end, kGridLastIndex);
    EXPECT_EQ(CrossoverExchange.CrossoverLowerFrequency[0], 2);
    EXPECT_EQ(CrossoverExchange.CrossoverUpperFrequency[0], 100000);

    SectionCurves curves;
    // Set by position: real part, imaginary part, first and last index, imported. With 8 ohm
    // throughout, the load is the same as before, so only the ticked option can make the estimate
    // disappear.
    curves.impedance = {{}, {}, FrequencyToIndex(2), kGridLastIndex, true};
    curves.impedance.re.fill(8);
    EXPECT_FALSE(SimulateLowPass(d, 2, {.speakerImpedance = true}, curves, r).shown)
        << "the measured impedance suppresses the estimate even for a resistor";
    EXPECT_EQ(resonanceEstimateText({}), "-");
}

TEST_F(LowPassResponse, NoValidOrderComputesNoPointButFinishes) {
    LowPassDesign d = design(5, 0, 0);
    d.Z = 0;
    SectionResponse r;
    // Level[100] keeps this 5 at the end, which proves that no point was computed, while Level[0]
    // is overwritten.
    r.Level.fill(5);
    const ResonanceEstimate e = SimulateLowPass(d, 0, {}, {}, r);
    EXPECT_FALSE(e.shown);
    EXPECT_EQ(r.Level[0], 1.0);
    EXPECT_EQ(r.Level[100], 5);
}

TEST(SectionChart, ThePlotAndItsAxes) {
    const frame::ChartFrame plot = sectionChartFrame(884, 640, 175, {});
    EXPECT_EQ(plot.top, 180);
    EXPECT_EQ(plot.left, 70) << "room for the level labels left of the frame";
    EXPECT_EQ(plot.width(), 794);
    EXPECT_EQ(plot.bottom, 615);
    EXPECT_EQ(frame::chartX(plot, 10), 70);
    // The axis is logarithmic with 0.3 of the width for each factor of ten: 1000 Hz is two decades
    // above the left edge at 10 Hz, hence 0.6 · 794, rounded to 476 pixels.
    EXPECT_EQ(frame::chartX(plot, 1000), 70 + int(std::lround(0.6 * 794)));
    // 0 dB lies a quarter of the height below the top, 435 / 4 rounded to 109 pixels, and a phase
    // of 0° in the middle, 217.5 rounded to 218.
    EXPECT_EQ(frame::chartY(plot, 0), 180 + int(std::lround(435 / 4.0)));
    EXPECT_EQ(sectionPhaseY(plot, 0), 180 + 218);
    EXPECT_EQ(sectionGridFrequencies().front(), 10);
    EXPECT_EQ(sectionGridFrequencies()[20], 1000);
    EXPECT_EQ(sectionGridFrequencies().back(), 20000);
    // The top of the plot follows the third argument at a distance of 5 pixels.
    EXPECT_EQ(sectionChartFrame(884, 640, 300, {}).top, 305);
}

TEST(SectionChart, TheReadoutOfCurveAndCursor) {
    const frame::ChartFrame plot = sectionChartFrame(884, 640, 175, {});
    SectionResponse r;
    r.Level[0] = 1;
    r.start = FrequencyToIndex(20);
    r.end = FrequencyToIndex(20000);
    const int x1k = frame::chartX(plot, 1000);
    r.Level.fill(-3.04);
    r.Phase.fill(-91);
    // Set again because the fill above has also overwritten element 0.
    r.Level[0] = 1;
    SectionReadout curve{"low pass", "Tiefpass", ladderOrderText(2, false), true, true, true};
    // The frequency is read back from the whole pixel: 476 / 794 of the width is 1.9983 decades
    // above 10 Hz, hence 996.1 and not 1000. The level of -3.04 is shown with one decimal.
    EXPECT_EQ(sectionReadoutCaption(curve, plot, 884, 640, x1k, 300, r, false),
              "Tiefpass 2. Ordnung: Kurve 996,1 Hz / -3,0 dB  / -91°");
    // 15 Hz lies inside the plot but below the curve's start at 20 Hz, so level and phase are
    // shown as question marks.
    const int x15 = frame::chartX(plot, 15);
    EXPECT_EQ(sectionReadoutCaption(curve, plot, 884, 640, x15, 300, r, false).find("? dB  / ?°") != std::string::npos,
              true);
    SectionReadout cursor{"low pass", "Tiefpass", ladderOrderText(4, true), true, false, false};
    // The cursor reads its level from the mouse position and not from the curve: 109 pixels below
    // the top is 0 dB, although the curve lies at -3.04.
    EXPECT_EQ(sectionReadoutCaption(cursor, plot, 884, 640, x1k, plot.top + 109, r, true),
              "low pass 4th order: cursor 996.1 Hz / 0.0 dB ");
    // y = 100 is above the plot, whose top is at 180, so only the name is left, without order or
    // values.
    EXPECT_EQ(sectionReadoutCaption(cursor, plot, 884, 640, x1k, 100, r, true), "low pass");
    // A window too small for a plot reads nothing.
    const frame::ChartFrame none = sectionChartFrame(30, 150, 175, {});
    EXPECT_EQ(sectionReadoutCaption(cursor, none, 30, 150, 10, 190, r, true), "low pass");
}

}  // namespace
