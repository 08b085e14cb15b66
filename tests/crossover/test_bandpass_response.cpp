// The band-pass simulation against an independent computation of the same
// networks (tests/support/ladder_oracle.h), for every order code and with
// the option networks; the cases of the displayed parts (levels, the
// estimate with the order-6 lock), and the chart's two markers.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "crossover/bandpass_chart.h"
#include "crossover/bandpass_response.h"
#include "frame/chart_frame.h"
#include "ladder_oracle.h"
#include "section_response_checks.h"
#include "platform/canvas.h"

namespace {

using namespace crossover;
using cd = std::complex<double>;
using Options = ladder::OptionNetworks;

/// Level (dB) and phase (degrees) of the voltage across the load at f.
std::pair<double, double> network(const BandPassDesign& d, int order, double f, const Options& o = {}) {
    // Builds the expected circuit from the source towards the load, one series or shunt element at
    // a time, without using the simulation under test. This is the reference that the tests below
    // compare with.
    const BandPassParts& p = d.parts;
    using ladder::capacitor, ladder::coil;
    const cd l1 = coil(p.L1, d.L1R, f), l2 = coil(p.L2, d.L2R, f), l3 = coil(p.L3, d.L3R, f);
    const cd c1 = capacitor(p.C1, f), c2 = capacitor(p.C2, f), c3 = capacitor(p.C3, f);
    ladder::Chain m;
    // Shunt elements are given as admittances, so parallel parts are added after taking 1/Z.
    // Orders 42 and 43 use the same four parts as 41 and differ only in which of the low pass and
    // high pass comes first.
    switch (order) {
    case 2: m.series(l1 + c1); break;
    case 41: m.series(l1 + c1); m.shunt(1.0 / l2 + 1.0 / c2); break;
    case 42: m.series(l1); m.shunt(1.0 / c2); m.series(c1); m.shunt(1.0 / l2); break;
    case 43: m.series(c1); m.shunt(1.0 / l2); m.series(l1); m.shunt(1.0 / c2); break;
    case 6: m.series(l1 + c1); m.shunt(1.0 / l2 + 1.0 / c2); m.series(l3 + c3); break;
    }
    return ladder::loadVoltage(m, ladder::speakerModel(d.Z, d.Le, f), o);
}

/// The parts as the window displays them (three significant digits).
BandPassDesign displayed(int item) {
    // The window simulates the numbers in its edits, so the reference values below belong to
    // rounded parts: C1 is 19.9 µF here, not 19.894. Formatting and parsing both follow the
    // language set, so the decimal mark cancels out.
    BandPassDesign d;
    BandPassParts p = bandPassPartsFor(item, 8, 1000, 5000, 0);
    for (double* v : {&p.L1, &p.C1, &p.L2, &p.C2, &p.L3, &p.C3}) *v = ParseNumber(FormatSignificant(*v, 3));
    d.parts = p;
    return d;
}

// Reads the grid point belonging to f, not an interpolated value, so expectations need a tolerance
// for the grid spacing. Entry 0 is not a curve point; it holds the order code.
double at(const SectionResponse& r, double f) { return r.Level[std::size_t(FrequencyToIndex(f))]; }

// The simulation reads from and writes to the global crossover exchange, so it is reset on both
// sides of each test to keep one test's exports out of the next.
class BandPassResponse : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }
};

// Coil resistances and a voice coil inductance are set so that a loss left out or put on the wrong
// coil shows as a deviation. Items 5 and 6 both run as order 6, with different part values.
TEST_F(BandPassResponse, EveryNetworkIsItsLadder) {
    const std::pair<int, int> cases[] = {{0, 2}, {3, 41}, {3, 42}, {3, 43}, {5, 6}, {6, 6}};
    for (auto [item, order] : cases) {
        BandPassDesign d;
        d.parts = bandPassPartsFor(item, 8, 700, 4000, 0);
        d.L1R = 0.3, d.L2R = 0.2, d.L3R = 0.1, d.Le = 60;
        SectionResponse r;
        SimulateBandPass(d, order, {}, {}, r);
        // Entry 0 marks the arrays: the level holds the order code and the phase 1. A curve is
        // present only when the order code is not 0.
        ASSERT_EQ(r.Level[0], order);
        ASSERT_EQ(r.Phase[0], 1.0);
        // The reference is computed at the frequency of the grid index, not at the listed
        // frequency, so rounding to the grid adds no error.
        sectiontest::expectTheLadder(r, {2.0, 55.5, 400.0, 1990.0, 7300.0, 40000.0, 100000.0},
                                     [&](int i) { return network(d, order, IndexToFrequency(i)); },
                                     std::to_string(order));
    }
}

TEST_F(BandPassResponse, TheEqualizerAndThePadSitInSeriesInEveryNetwork) {
    TCrossoverExchange& x = CrossoverExchange;
    const std::size_t b = CrossoverBranch::BandPass;
    x.PadExport[b] = {3, 12, True32, True32};
    TNetworkExport& eq = x.EqExport[b];
    TNetworkExport& ic = x.ImpCorrExport[b];
    // Both impedances change with frequency in their real and imaginary parts, so a wrong index or
    // two exports swapped would move the level. The loop starts at 1 because entry 0 is the mark
    // set below.
    for (int i = 1; i <= kGridLastIndex; ++i) {
        const double f = IndexToFrequency(i);
        const auto k = std::size_t(i);
        eq.ImpedanceReal[k] = 1 + f / 1e4;
        eq.ImpedanceImag[k] = f / 3e3;
        ic.ImpedanceReal[k] = 8 + f / 1e3;
        ic.ImpedanceImag[k] = -2000 / f;
    }
    eq.ImpedanceReal[0] = 1;
    ic.ImpedanceReal[0] = 1;
    const std::pair<int, int> cases[] = {{0, 2}, {3, 41}, {3, 42}, {3, 43}, {5, 6}};
    for (auto [item, order] : cases) {
        const BandPassDesign d = displayed(item);
        SectionResponse r;
        const BandPassEstimate e =
            SimulateBandPass(d, order, {.eq = true, .pad = true, .impCorr = true}, {}, r);
        EXPECT_FALSE(e.shown) << "no estimate with option networks";
        for (double f : {55.5, 1990.0, 7300.0}) {
            const int i = FrequencyToIndex(f);
            const auto k = std::size_t(i);
            // The reference gets the pad values 3 and 12 and the impedances at the same grid index
            // that the simulation uses.
            Options o{3, 12, cd(eq.ImpedanceReal[k], eq.ImpedanceImag[k]), cd(ic.ImpedanceReal[k], ic.ImpedanceImag[k])};
            EXPECT_NEAR(r.Level[k], network(d, order, IndexToFrequency(i), o).first, 1e-7) << order << " at " << f;
        }
    }
    // A pad box ticked with no pad exported: no pad in the circuit.
    x.PadExport[b].PadExported = False32;
    SectionResponse with, without;
    SimulateBandPass(displayed(0), 2, {.pad = true}, {}, with);
    SimulateBandPass(displayed(0), 2, {}, {}, without);
    // Exact equality is meant: with no pad exported, the ticked box must not change the
    // computation at all.
    EXPECT_EQ(at(with, 1000), at(without, 1000));
}

// At 1000 Hz the reactance is 1.60 - 8.00 = -6.40 ohm, so the level is 20·log10(8 / √(8² + 6.40²))
// = -2.15 dB. The -3 dB points, where the reactance reaches ±8 ohm, therefore lie outside the
// design frequencies, at 854 and 5847 Hz.
TEST_F(BandPassResponse, TheSeriesCircuitPeaksAtResonanceWithItsEstimate) {
    SectionResponse r;
    const BandPassEstimate e = SimulateBandPass(displayed(0), 2, {}, {}, r);
    const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(0.255e-3 * 19.9e-6));
    EXPECT_NEAR(f0, 2234, 1);
    EXPECT_NEAR(at(r, f0), 0, 1e-4);
    EXPECT_NEAR(r.Phase[std::size_t(FrequencyToIndex(f0))], 0, 0.2) << "the grid point nearest";
    EXPECT_NEAR(at(r, 1000), -2.15, 0.02);
    EXPECT_NEAR(at(r, 5000), -2.15, 0.02);
    ASSERT_TRUE(e.shown);
    EXPECT_NEAR(e.fHP, 854, 1);
    EXPECT_NEAR(e.fLP, 5850, 10);
    // The upper frequency is taken from the estimate because it is checked only to within 10 Hz
    // above; the lower one is firm enough to be spelled out.
    EXPECT_EQ(bandPassEstimateText(e, false), "Sim: QHP=0,71(@854Hz), QTP=0,71(@" + formatFixed(e.fLP, 0) + "Hz)");
    EXPECT_NE(bandPassEstimateText(e, true).find("), QLP=0,71(@"), std::string::npos);
    EXPECT_EQ(r.start, FrequencyToIndex(2));
    EXPECT_EQ(r.end, kGridLastIndex);
    // Simulating also writes the frequency range to the shared exchange, before anything is
    // published.
    EXPECT_EQ(CrossoverExchange.CrossoverLowerFrequency[CrossoverBranch::BandPass], 2);
}

// The parts are the same in the three runs. The suction circuit 41 is symmetric with -1.5 dB at
// both cut frequencies, while 42 and 43 rise to 1.4 dB in the middle and mirror each other: about
// -0.8 dB at one edge and -3.1 dB at the other.
TEST_F(BandPassResponse, TheThreeFourthOrderCircuitsDiffer) {
    const BandPassDesign d = displayed(3);
    SectionResponse r41, r42, r43;
    const BandPassEstimate e41 = SimulateBandPass(d, 41, {}, {}, r41);
    const BandPassEstimate e42 = SimulateBandPass(d, 42, {}, {}, r42);
    SimulateBandPass(d, 43, {}, {}, r43);
    // 2240 Hz is close to the geometric centre of the band, √(1000 · 5000) = 2236 Hz.
    EXPECT_NEAR(at(r41, 2240), 0, 0.05);
    EXPECT_NEAR(at(r41, 1000), -1.5, 0.1);
    EXPECT_NEAR(at(r41, 5000), -1.5, 0.1);
    ASSERT_TRUE(e41.shown);
    EXPECT_NEAR(e41.fHP, 853, 3);
    EXPECT_NEAR(e41.fLP, 5860, 30);
    EXPECT_NEAR(e41.qHP, 0.71, 0.01);
    EXPECT_NEAR(at(r42, 1000), -0.75, 0.1);
    EXPECT_NEAR(at(r42, 2240), 1.4, 0.1);
    EXPECT_NEAR(at(r42, 5000), -3.1, 0.1);
    ASSERT_TRUE(e42.shown);
    EXPECT_NEAR(e42.fHP, 909, 5);
    EXPECT_NEAR(e42.qHP, 0.80, 0.01);
    EXPECT_NEAR(e42.fLP, 5500, 60);
    EXPECT_NEAR(e42.qLP, 0.62, 0.01);
    EXPECT_NEAR(at(r43, 1000), -3.1, 0.1);
    EXPECT_NEAR(at(r43, 2240), 1.4, 0.1);
    EXPECT_NEAR(at(r43, 5000), -0.8, 0.1);
}

// The design frequencies are only about 1 dB down, so the -3 dB points lie outside them. They stay
// symmetric about the band centre: 853 · 5850 is about 1000 · 5000.
TEST_F(BandPassResponse, TheSixthOrderLocksItsHighPassPointFirst) {
    SectionResponse r;
    const BandPassEstimate e = SimulateBandPass(displayed(5), 6, {}, {}, r);
    EXPECT_NEAR(at(r, 2240), 0, 0.1);
    EXPECT_NEAR(at(r, 1000), -1, 0.2);
    EXPECT_NEAR(at(r, 5000), -1, 0.2);
    ASSERT_TRUE(e.shown);
    EXPECT_NEAR(e.fHP, 853, 5);
    EXPECT_NEAR(e.fLP, 5850, 60);
    EXPECT_NEAR(e.qHP, 0.71, 0.02);
    EXPECT_NEAR(e.qLP, 0.71, 0.02);
}

TEST_F(BandPassResponse, NoNetworkNoCurveAndAResponseCascadesOnTheLevel) {
    SectionResponse r;
    // A leftover value stands in for an earlier curve. With order 0 only the mark in entry 0 is
    // cleared and the old points remain, so readers must check entry 0 before using the curve.
    r.Level[std::size_t(FrequencyToIndex(1000))] = 7;
    const BandPassEstimate e = SimulateBandPass(displayed(0), 0, {}, {}, r);
    EXPECT_FALSE(e.shown);
    EXPECT_EQ(r.Level[0], 0);
    EXPECT_EQ(at(r, 1000), 7) << "nothing computed";
    EXPECT_EQ(bandPassEstimateText(e, true), "-");

    SectionCurves curves;
    curves.response.imported = true;
    curves.response.first = FrequencyToIndex(100);
    curves.response.last = FrequencyToIndex(10000);
    // The range is inclusive at both ends, and the imported curve is a flat -6 dB so that its
    // effect is a plain shift.
    for (int i = curves.response.first; i <= curves.response.last; ++i) curves.response.level[std::size_t(i)] = -6;
    SectionResponse plain, cascaded;
    const BandPassEstimate ep = SimulateBandPass(displayed(0), 2, {}, {}, plain);
    const BandPassEstimate ec = SimulateBandPass(displayed(0), 2, {.speakerResponse = true}, curves, cascaded);
    // The response is added in dB to the level of the network; the phase stays that of the
    // network, and the computed range shrinks to the imported one.
    EXPECT_NEAR(at(cascaded, 1000), at(plain, 1000) - 6, 1e-9);
    EXPECT_EQ(cascaded.Phase[std::size_t(FrequencyToIndex(1000))], plain.Phase[std::size_t(FrequencyToIndex(1000))]);
    EXPECT_EQ(cascaded.start, curves.response.first);
    EXPECT_EQ(ec.fHP, ep.fHP) << "the estimate is of the network alone";
    EXPECT_EQ(ec.fLP, ep.fLP);
}

TEST_F(BandPassResponse, TheChartMarksBothEdgesAndNoneWithAResponse) {
    SectionResponse r;
    SimulateBandPass(displayed(0), 2, {}, {}, r);
    platform::Canvas canvas;
    const frame::ChartMargins margins{};
    // The third argument sets the top edge with a lower limit: 191 gives 191 + 5 = 196, but 100
    // gives 170 and not 105.
    const frame::ChartFrame plot = bandPassChartFrame(1040, 640, 191, margins);
    EXPECT_EQ(plot.top, 196);
    EXPECT_EQ(bandPassChartFrame(1040, 640, 100, margins).top, 170);
    const BandPassMarkers m = drawBandPassChart(canvas, plot, 640, margins, r, true, true);
    EXPECT_NEAR(m.lower, 854, 2);
    EXPECT_NEAR(m.upper, 5850, 20);
    // With the last argument false no edge is searched for, and 0 is the value for a marker that
    // is not there.
    EXPECT_EQ(drawBandPassChart(canvas, plot, 640, margins, r, true, false).lower, 0);
    EXPECT_EQ(bandPassLowerMarkerText(854), "-3dB @ 854 Hz");
    EXPECT_EQ(bandPassUpperMarkerText(5850), "-3dB @ 5850 Hz");
    EXPECT_EQ(bandPassLowerMarkerText(54), "-3dB @ 54 Hz");
    // A response that stays above -3 dB to 20 kHz gets only the lower marker.
    for (int i = FrequencyToIndex(3000); i <= kGridLastIndex; ++i) r.Level[std::size_t(i)] = 20;
    const BandPassMarkers lowerOnly = drawBandPassChart(canvas, plot, 640, margins, r, false, true);
    EXPECT_NE(lowerOnly.lower, 0);
    EXPECT_EQ(lowerOnly.upper, 0);
}

}  // namespace
