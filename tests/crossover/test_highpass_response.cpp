// The high-pass simulation against an independent computation of the same
// ladder (chain matrices of std::complex), for every order and with each
// option network; the default design's level, estimate and -3 dB marker,
// the cascaded response and the invalid design.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "crossover/highpass_response.h"
#include "crossover/section_chart.h"
#include "platform/canvas.h"

namespace {

using namespace crossover;
using cd = std::complex<double>;

struct Chain {
    cd a{1}, b{0}, c{0}, d{1};
    void series(cd z) { *this = {a, a * z + b, c, c * z + d}; }
    void shunt(cd y) { *this = {a + b * y, b, c + d * y, d}; }
};

struct Networks {
    double padR1 = 0, padR2 = 1e8;
    cd eq{0};
    cd impCorr{1e8};
    bool measured = false;
    cd speaker{0};
};

/// Level (dB) and phase (degrees) of the voltage across the load at f.
std::pair<double, double> ladder(const HighPassDesign& d, int order, double f, const Networks& n) {
    const double w = 2 * std::numbers::pi * f;
    const cd j(0, 1);
    const cd zs = n.measured ? n.speaker : cd(d.Z, w * d.Le / 1e6);
    const cd zl = 1.0 / (1.0 / zs + 1.0 / n.padR2 + 1.0 / n.impCorr);
    Chain m;
    m.series(1.0 / (j * w * d.parts.C1 / 1e6));
    if (order >= 2) m.shunt(1.0 / cd(d.L1R, w * d.parts.L1 / 1000));
    if (order >= 3) m.series(1.0 / (j * w * d.parts.C2 / 1e6));
    if (order >= 4) m.shunt(1.0 / cd(d.L2R, w * d.parts.L2 / 1000));
    m.series(n.eq + n.padR1);
    const cd h = zl / (m.a * zl + m.b);
    return {20 * std::log10(std::abs(h)), std::arg(h) * 180 / std::numbers::pi};
}

HighPassDesign design(int row, double l1r, double l2r) {
    HighPassDesign d;
    d.parts = highPassPartsFor(row, 8, 2000);
    d.L1R = l1r;
    d.L2R = l2r;
    d.Le = 60;
    return d;
}

class HighPassResponse : public ::testing::Test {
protected:
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }
    void expectLadder(const HighPassDesign& d, int order, const SectionOptions& checked, const SectionCurves& curves,
                      const std::function<Networks(int)>& networks) {
        SectionResponse r;
        SimulateHighPass(d, order, checked, curves, r);
        ASSERT_EQ(r.Level[0], order);
        ASSERT_EQ(r.Phase[0], 1.0);
        for (double f : {2.0, 55.5, 400.0, 1990.0, 2000.0, 7300.0, 40000.0, 100000.0}) {
            const int i = FrequencyToIndex(f);
            const auto [level, phase] = ladder(d, order, IndexToFrequency(i), networks(i));
            EXPECT_NEAR(r.Level[std::size_t(i)], level, 1e-7) << "order " << order << " at " << f;
            EXPECT_NEAR(std::remainder(r.Phase[std::size_t(i)] - phase, 360), 0, 1e-6)
                << "order " << order << " at " << f;
        }
    }
};

TEST_F(HighPassResponse, EveryOrderIsTheLadderIntoTheSpeakerModel) {
    const std::pair<int, int> rows[] = {{0, 1}, {5, 2}, {9, 3}, {15, 4}};
    for (auto [row, order] : rows) expectLadder(design(row, 0.3, 0.2), order, {}, {}, [](int) { return Networks{}; });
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
    auto networks = [&](bool pad, bool useEq, bool useIc, bool measured) {
        return [=, &eq, &ic, &curves](int i) {
            const auto k = std::size_t(i);
            Networks n;
            if (pad) n.padR1 = 3, n.padR2 = 12;
            if (useEq) n.eq = cd(eq.ImpedanceReal[k], eq.ImpedanceImag[k]);
            if (useIc) n.impCorr = cd(ic.ImpedanceReal[k], ic.ImpedanceImag[k]);
            n.measured = measured;
            n.speaker = cd(curves.impedance.re[k], curves.impedance.im[k]);
            return n;
        };
    };
    for (int row : {0, 5, 9, 15}) {
        const int order = HighPassCharacteristics()[std::size_t(row)].order;
        SCOPED_TRACE(order);
        const HighPassDesign d = design(row, 0.3, 0.2);
        expectLadder(d, order, {.pad = true}, curves, networks(true, false, false, false));
        expectLadder(d, order, {.eq = true}, curves, networks(false, true, false, false));
        expectLadder(d, order, {.impCorr = true}, curves, networks(false, false, true, false));
        expectLadder(d, order, {.speakerImpedance = true}, curves, networks(false, false, false, true));
        expectLadder(d, order, {.eq = true, .pad = true, .impCorr = true, .speakerImpedance = true}, curves,
                     networks(true, true, true, true));
    }
    // A pad box ticked with no pad exported: no pad in the circuit.
    x.PadExport[b].PadExported = False32;
    expectLadder(design(5, 0, 0), 2, {.pad = true}, curves, [](int) { return Networks{}; });
}

/// The default design as the window shows it: 7.03 µF and 0.900 mH into 8 ohm.
HighPassDesign shownDefault() {
    HighPassDesign d;
    d.parts = {7.03, 0.9, 0, 0};
    return d;
}

TEST_F(HighPassResponse, TheDefaultDesignCutsAtTwoKilohertz) {
    SectionResponse r;
    const ResonanceEstimate e = SimulateHighPass(shownDefault(), 2, {}, {}, r);
    EXPECT_NEAR(r.Level[std::size_t(FrequencyToIndex(2000))], -3.01, 0.005);
    EXPECT_EQ(formatFixed(r.Phase[std::size_t(FrequencyToIndex(2000))], 1), "90.0");
    ASSERT_TRUE(e.shown);
    EXPECT_EQ(e.fres, 2000);
    EXPECT_EQ(resonanceEstimateText(e), "Sim: fres= 2000 Hz, Q= 0,71");
    EXPECT_EQ(r.start, FrequencyToIndex(2));
    EXPECT_EQ(r.end, kGridLastIndex);
    EXPECT_EQ(CrossoverExchange.CrossoverLowerFrequency[CrossoverBranch::HighPass], 2);
    EXPECT_EQ(CrossoverExchange.CrossoverUpperFrequency[CrossoverBranch::HighPass], 100000);

    // The marker at the first point at or above -3 dB.
    platform::Canvas canvas;
    const frame::ChartFrame plot = sectionChartFrame(884, 640, 175, {});
    SectionChartOptions options;
    options.rising = true;
    options.phaseStartOrder = 2;
    EXPECT_EQ(drawSectionChart(canvas, plot, 640, {}, r, options), 2010);
    options.marker = false;
    EXPECT_EQ(drawSectionChart(canvas, plot, 640, {}, r, options), 0);
}

TEST_F(HighPassResponse, TheEstimateOnlyForThePlainNetwork) {
    SectionResponse r;
    SectionCurves curves;
    curves.response = {{}, {}, FrequencyToIndex(20), FrequencyToIndex(20000), true, false};
    curves.response.level.fill(-6);
    const ResonanceEstimate withResponse = SimulateHighPass(shownDefault(), 2, {.speakerResponse = true}, curves, r);
    EXPECT_TRUE(withResponse.shown) << "from the electrical result";
    EXPECT_NEAR(withResponse.q, 0.707, 0.01);
    EXPECT_FALSE(SimulateHighPass(shownDefault(), 2, {.pad = true}, curves, r).shown);
    // A first order never reaches 45° exactly; a deviation of 45° or more is no estimate.
    HighPassDesign first;
    first.parts = {1e-5, 0, 0, 0};
    EXPECT_FALSE(SimulateHighPass(first, 1, {}, {}, r).shown);
}

TEST_F(HighPassResponse, AMeasuredResponseNarrowsTheRangeAndIsCascaded) {
    const HighPassDesign d = design(5, 0, 0);
    SectionResponse plain;
    SimulateHighPass(d, 2, {}, {}, plain);
    SectionCurves curves;
    SpeakerResponseCurve& resp = curves.response;
    resp.imported = true;
    resp.first = FrequencyToIndex(20);
    resp.last = FrequencyToIndex(20000);
    resp.level.fill(-6);
    resp.phase.fill(30);

    SectionResponse r;
    r.Level.fill(99);
    SimulateHighPass(d, 2, {.speakerResponse = true}, curves, r);
    EXPECT_EQ(r.start, resp.first);
    EXPECT_EQ(r.end, resp.last);
    EXPECT_EQ(CrossoverExchange.CrossoverLowerFrequency[CrossoverBranch::HighPass], 20);
    EXPECT_EQ(r.Level[std::size_t(FrequencyToIndex(10))], 99) << "outside the range older values stay";
    const std::size_t i = std::size_t(FrequencyToIndex(1000));
    EXPECT_NEAR(r.Level[i], plain.Level[i] - 6, 1e-9);
    EXPECT_NEAR(r.Phase[i], plain.Phase[i], 1e-9) << "without phase only the level is added";

    resp.hasPhase = true;
    SimulateHighPass(d, 2, {.speakerResponse = true}, curves, r);
    EXPECT_NEAR(r.Phase[i], std::remainder(plain.Phase[i] + 30, 360), 1e-9);
}

TEST_F(HighPassResponse, NoOrderComputesNoPoint) {
    HighPassDesign d = design(5, 0, 0);
    SectionResponse r;
    r.Level.fill(5);
    const ResonanceEstimate e = SimulateHighPass(d, 0, {}, {}, r);
    EXPECT_FALSE(e.shown);
    EXPECT_EQ(r.Level[0], 0) << "element 0 holds the order";
    EXPECT_EQ(r.Phase[0], 1.0);
    EXPECT_FALSE(r.finished());
    EXPECT_EQ(r.Level[100], 5);
}

}  // namespace
