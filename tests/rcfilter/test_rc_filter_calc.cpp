// The numbers of the RC filter designer against the circuits written out
// here with std::complex: the ten transfer functions, the RIAA reference
// and its largest difference, the step and sine arrays, the index routines
// and every solver variant against worked values.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "core/frequency_grid.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "rcfilter/rc_filter_calc.h"

namespace {

using namespace rcf;
using cd = std::complex<double>;

// Checks the filter mathematics without a window, from single complex responses up to whole arrays
// and the component solvers. The function circuit is a second, independent derivation of the
// networks, and transfer has to agree with it; the array tests then rely on known points such as
// -3 dB at the corner or 63.21 % after one time constant. Parts carries resistors in ohm and
// capacitors in µF, while the solvers exchange an array of Values in which -1 stands for not
// known. Tests that compare texts set the global language first, because decimal sign and wording
// follow it.
constexpr double kTwoPi = 6.283185307179586;

/// The circuit of each type by plain impedance algebra: resistors in ohm, capacitors in µF.
cd circuit(int type, const Parts& p, double f) {
    // The factor 1e-6 turns µF into farad. At 1000 Hz, 0.0159155 µF gives -10000j ohm, the same
    // amount as a 10 kOhm resistor, which puts the corner there. The frequency must not be 0, as
    // it stands in the divisor.
    const auto zc = [f](double uf) { return cd(0, -1.0 / (kTwoPi * f * uf * 1e-6)); };
    const auto par = [](cd a, cd b) { return a * b / (a + b); };
    const cd r1 = p.r1, r2 = p.r2, r3 = p.r3;
    switch (type) {
    case 1: return zc(p.c2) / (r1 + zc(p.c2));
    case 2: return par(r2, zc(p.c2)) / (r1 + par(r2, zc(p.c2)));
    case 3: { const cd z = par(r2 + zc(p.c1), zc(p.c2)); return z / (r1 + z); }
    case 4: return r2 / (zc(p.c1) + r2);
    case 5: return r2 / (r1 + zc(p.c1) + r2);
    case 6: {
        // The load R3 lies across the whole lower branch. C0 is in series with R1, so taking it
        // out of circuit means 0 ohm in its place, not an open connection.
        const cd z = par(par(r2 + zc(p.c1), zc(p.c2)), r3);
        return z / (r1 + (p.c0Used ? zc(p.c0) : cd(0)) + z);
    }
    // Two stages: the node voltage of the first times the divider of the second.
    case 7: { const cd z2 = r1 + zc(p.c2); return par(r2, z2) / (zc(p.c1) + par(r2, z2)) * zc(p.c2) / z2; }
    case 8: { const cd z2 = r2 + zc(p.c1); return par(zc(p.c2), z2) / (r1 + par(zc(p.c2), z2)) * zc(p.c1) / z2; }
    case 9: { const cd z2 = zc(p.c2) + r1; return par(r2, z2) / (zc(p.c1) + par(r2, z2)) * r1 / z2; }
    // Type 10 lands here, a low-pass R1, C2 feeding a high-pass C1, R2. Any further type number
    // would be compared with this circuit too, so a new type needs its own case.
    default: { const cd z2 = zc(p.c1) + r2; return par(zc(p.c2), z2) / (r1 + par(zc(p.c2), z2)) * r2 / z2; }
    }
}

TEST(RcTransfer, EveryTypeIsItsCircuitAtLowMiddleAndHighFrequencies) {
    Parts p{.r1 = 10000, .r2 = 4700, .r3 = 100000, .c0 = 0.47, .c1 = 0.1, .c2 = 0.0159155, .c0Used = true};
    for (int type = 1; type <= kTypeCount; ++type) {
        // The reference reads c0Used for type 6 alone. For the other types both passes expect the
        // same numbers, which shows that the flag does not leak into them.
        for (bool c0 : {true, false}) {
            p.c0Used = c0;
            for (double f : {3.0, 1000.0, 47000.0}) {
                SCOPED_TRACE(testing::Message() << "type " << type << " at " << f << " Hz, C0 " << c0);
                const TComplex h = transfer(type, p, f);
                const cd expected = circuit(type, p, f);
                EXPECT_NEAR(h.re, expected.real(), 1e-9);
                EXPECT_NEAR(h.im, expected.imag(), 1e-9);
            }
        }
    }
}

TEST(RcTransfer, WorkedResponsesOnTheGrid) {
    // The tests below look up 1000 Hz by its index. This makes sure that the grid has a point
    // exactly there, otherwise the corner values would be off for a reason outside the filter.
    const double k1 = IndexToFrequency(FrequencyToIndex(1000));
    ASSERT_NEAR(k1, 1000, 1e-6);
    // Type 1 at its corner: -3.01 dB, -45°; 0 dB at 1 Hz.
    const auto low = CalcRcResponse(RcLowPass, {.r1 = 10000, .c2 = 0.0159155});
    ASSERT_TRUE(low);
    EXPECT_NEAR(low->level[std::size_t(FrequencyToIndex(1000))], -3.01, 0.01);
    EXPECT_NEAR(low->phase[std::size_t(FrequencyToIndex(1000))], -45, 0.05);
    EXPECT_NEAR(low->level[0], 0, 0.001);
    // The DC divider of type 2 and the high-frequency divider of type 5.
    const auto rcr = CalcRcResponse(RcrLowPass, {.r1 = 10000, .r2 = 10000, .c2 = 0.01});
    // Two equal resistors halve the voltage: 20 * log10(0.5) = -6.02 dB. At 1 Hz the capacitor
    // hardly conducts, so the divider alone is left.
    EXPECT_NEAR(rcr->level[0], -6.02, 0.01);
    const auto rcrHigh = CalcRcResponse(RcrHighPass, {.r1 = 10000, .r2 = 10000, .c1 = 0.1});
    // At the top of the grid C1 has about 16 ohm against 20 kOhm and disappears from the divider.
    EXPECT_NEAR(rcrHigh->level[kGridLastIndex], -6.02, 0.01);
    EXPECT_LT(rcrHigh->level[0], rcrHigh->level[std::size_t(FrequencyToIndex(100))]);
    // Type 6 without C0 is type 3 loaded by R3.
    Parts riaa{.r1 = 100000, .r2 = 14500, .r3 = 1000000, .c0 = -1, .c1 = 0.0219, .c2 = 0.0075};
    const auto real = CalcRcResponse(RiaaReal, riaa);
    ASSERT_TRUE(real);
    const std::size_t i = std::size_t(FrequencyToIndex(1000));
    EXPECT_NEAR(real->level[i], 20 * std::log10(std::abs(circuit(6, riaa, 1000))), 1e-9);
    riaa.c0Used = true;
    riaa.c0 = 0.01;   // 14 Hz with R1 and R3
    const auto coupled = CalcRcResponse(RiaaReal, riaa);
    EXPECT_LT(coupled->level[0], real->level[0] - 3) << "C0 in circuit falls off at low frequencies";
}

TEST(RcTransfer, AMissingPartRefusesTheNetwork) {
    const Parts good{.r1 = 1000, .r2 = 1000, .r3 = 1000, .c0 = 1, .c1 = 1, .c2 = 1, .c0Used = true};
    struct Case { int type; double Parts::*part; };
    // Each row names a type and one part it needs, as a pointer to the member, so the loop can
    // spoil just that part in a copy of a complete set. 1e-12 is positive and still refused: a
    // part has to be clearly above zero.
    const Case cases[] = {{1, &Parts::r1}, {1, &Parts::c2}, {2, &Parts::r2}, {3, &Parts::c1}, {4, &Parts::r2},
                          {4, &Parts::c1}, {5, &Parts::r1}, {6, &Parts::c0}, {6, &Parts::r3}, {7, &Parts::c2},
                          {10, &Parts::r1}};
    for (const Case& c : cases) {
        for (double bad : {0.0, -1.0, 1e-12}) {
            Parts p = good;
            p.*c.part = bad;
            EXPECT_FALSE(partsValid(c.type, p)) << "type " << c.type << " with " << bad;
            EXPECT_FALSE(CalcRcResponse(c.type, p));
        }
    }
    // Parts a type does not use do not count; C0 only while it is in circuit.
    Parts p = good;
    p.r3 = -1;
    EXPECT_TRUE(partsValid(3, p));
    EXPECT_FALSE(partsValid(6, p)) << "R3 = -1 would be a negative load";
    p = good;
    p.c0 = -1;
    p.c0Used = false;
    EXPECT_TRUE(partsValid(6, p));
}

TEST(RiaaReference, IsTheRiaaCurveAndItsLargestDifference) {
    const GridArray ref = CalcRiaaReference();
    EXPECT_NEAR(ref[0], 0, 0.05);
    EXPECT_NEAR(ref[std::size_t(FrequencyToIndex(1000))], -19.9, 0.1);
    EXPECT_DOUBLE_EQ(maxDelta(ref, ref), 0);
    GridArray lower = ref;
    // Shifting the whole curve by 6.02 dB and one point by another 1 dB has to give 7.02. The
    // difference is taken point by point as an amount, without first removing a constant offset.
    for (double& v : lower) v -= 6.02;
    lower[100] -= 1;
    EXPECT_NEAR(maxDelta(lower, ref), 7.02, 1e-9);
    // The start values are close to the reference, and R3 halving the level shows at least 6 dB.
    Parts riaa{.r1 = 100000, .r2 = 14500, .r3 = 100000000, .c1 = 0.0219, .c2 = 0.0075};
    EXPECT_LT(maxDelta(CalcRcResponse(RiaaStandard, riaa)->level, ref), 1.5);
    // R3 now equals R1, so at low frequencies the two divide the level by 2, and the difference
    // cannot be less than about 6 dB.
    riaa.r3 = 100000;
    EXPECT_GE(maxDelta(CalcRcResponse(RiaaReal, riaa)->level, ref), 6.0);
    AppSettings.Language = "english";
    EXPECT_EQ(maxDeltaText(0.354, true), "max. delta = 0.35 dB");
    AppSettings.Language = "deutsch";
    EXPECT_EQ(maxDeltaText(0.354, false), "max. Delta = 0,35 dB");
}

TEST(RcEdges, TheArraysOfTheFirstOrderTypes) {
    const Parts p{.r1 = 10000, .r2 = 10000, .c1 = 0.1, .c2 = 0.1};
    // The index counts hundredths of a time constant, and -1 is the sample just before the edge.
    // Index 100 is one time constant: 100 * (1 - 1/e) = 63.21.
    const auto rising = CalcRcEdge({.type = RcLowPass, .kind = RisingOverTau, .parts = p});
    ASSERT_TRUE(rising);
    EXPECT_EQ((*rising)[-1], 0);
    EXPECT_EQ((*rising)[0], 0);
    EXPECT_NEAR((*rising)[100], 63.21, 0.005);
    EXPECT_NEAR((*rising)[1000], 99.995, 0.001);
    const auto falling = CalcRcEdge({.type = RcLowPass, .kind = FallingOverTau, .parts = p});
    EXPECT_EQ((*falling)[-1], 100);
    EXPECT_NEAR((*falling)[100], 36.79, 0.005);
    // The passband gain scales the finished curve, so this divider of two equal resistors settles
    // at 50 instead of 100.
    const auto half = CalcRcEdge({.type = RcrLowPass, .kind = RisingOverTau, .parts = p, .passbandGain = 0.5});
    EXPECT_NEAR((*half)[1000], 50, 0.01);
    const auto high = CalcRcEdge({.type = RcHighPass, .kind = RisingOverTau, .parts = p});
    EXPECT_EQ((*high)[-1], 0);
    EXPECT_EQ((*high)[0], 100);
    EXPECT_NEAR((*high)[100], 36.79, 0.005);
    const auto highFalling = CalcRcEdge({.type = RcHighPass, .kind = FallingOverTau, .parts = p});
    // A high-pass passes the jump itself on. When the input falls from 100 to 0 the output drops
    // to -100 and then decays towards 0; with the gain of 0.5 below it is -50.
    EXPECT_EQ((*highFalling)[0], -100);
    const auto rcrHigh = CalcRcEdge({.type = RcrHighPass, .kind = FallingOverTau, .parts = p, .passbandGain = 0.5});
    EXPECT_EQ((*rcrHigh)[0], -50);
    // Over time with one time constant per division: the curve over tau.
    const auto timed = CalcRcEdge({.type = RcLowPass, .kind = RisingOverTime, .parts = p, .edgeTau = 0.1,
                                   .timePerDivision = 0.1});
    for (int i : {-1, 0, 1, 100, 555, 1000}) EXPECT_NEAR((*timed)[i], (*rising)[i], 1e-9) << i;
    // Refusals: no time constant over time, a missing part, a type without edges.
    EXPECT_FALSE(CalcRcEdge({.type = RcLowPass, .kind = RisingOverTime, .parts = p, .edgeTau = -1}));
    EXPECT_FALSE(CalcRcEdge({.type = RcLowPass, .kind = RisingOverTau, .parts = {.r1 = 0, .c2 = 0.1}}));
    EXPECT_FALSE(CalcRcEdge({.type = RiaaStandard, .kind = RisingOverTau, .parts = p}));
}

TEST(RcSines, SteadyStateAtTheCorner) {
    AppSettings.Language = "english";
    // The period arrays have four samples per degree, so 90° is index 360 and 135° is 540. The
    // time arrays have 100 samples per division.
    const auto s = CalcRcSine({.type = RcLowPass, .parts = {.r1 = 10000, .c2 = 0.0159155}, .frequency = 1000,
                               .timePerDivision = 0.1});
    ASSERT_TRUE(s);
    EXPECT_EQ(sineText(*s), "U= -3.0 dB, Phase= -45.0°");
    EXPECT_NEAR(s->gain, 0.7071, 1e-4);
    EXPECT_NEAR(s->periodInput[360], 100, 1e-9);            // 90°
    EXPECT_NEAR(s->periodOutput[540], 70.71, 0.01);         // 135° = 90° + 45°
    EXPECT_NEAR(s->periodOutput[180], 0, 0.01) << "the output crosses zero 45° after the input";
    EXPECT_NEAR(s->timeInput[250], 100, 1e-6);              // a quarter period of 1 ms at 0.1 ms/div
    EXPECT_FALSE(CalcRcSine({.type = RcLowPass, .parts = {.r1 = 10000, .c2 = 0.0159155}, .frequency = 0}));
    EXPECT_FALSE(CalcRcSine({.type = RiaaReal, .parts = {.r1 = 1, .r2 = 1, .r3 = -1, .c1 = 1, .c2 = 1}, .frequency = 1}));
}

TEST(RcTimeRange, PositionsPeriodsAndIndexes) {
    AppSettings.Language = "english";
    // The position is an exponent: the result is 10^(position + 3) ms, so -6 is 1 µs and 0 is 1 s
    // per division.
    EXPECT_DOUBLE_EQ(timePerDivision(-6), 0.001);
    EXPECT_DOUBLE_EQ(timePerDivision(0), 1000);
    EXPECT_EQ(timeRangeText(-4), "100 µs/div");
    EXPECT_EQ(periodText(1000), "T=1.00 ms");
    AppSettings.Language = "deutsch";
    EXPECT_EQ(periodText(3000), "T=333 µs");
    struct Case { int got, expected; };
    // Times are given in seconds and the division in ms: 0.0005 s at 0.1 ms is 5 divisions, index
    // 500. What lies outside is clamped to the ends, -1 and 1000 for edges. A value halfway
    // between two indexes goes to the even one: 12.5 becomes 12, 13.5 becomes 14, and 90.125°
    // (360.5) becomes 360.
    const Case cases[] = {
        {EdgeIndexOfTime(0.0005, 0.1), 500}, {EdgeIndexOfTime(0.002, 0.1), 1000}, {EdgeIndexOfTime(-0.0001, 0.1), -1},
        {EdgeIndexOfTau(-0.1), -1},          {EdgeIndexOfTau(10), 1000},          {EdgeIndexOfTau(0.125), 12},
        {EdgeIndexOfTau(0.135), 14},         {SineIndexOfAngle(-46), -180},       {SineIndexOfAngle(360), 1440},
        {SineIndexOfAngle(90.125), 360},     {SineIndexOfTime(-0.0002, 0.1), -100}, {SineIndexOfTime(0.001, 0.1), 1000},
        {SineIndexOfTime(-0.00005, 0.1), -50},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// ---- the solvers --------------------------------------------------------------------

struct SolverCase {
    int type, variant;
    // The givens have to match the inputs of the solver; the expected list may name just some of
    // its results.
    std::vector<std::pair<Quantity, double>> given;
    std::vector<std::pair<Quantity, double>> expected;
};

TEST(RcSolvers, EveryVariantAgainstWorkedValues) {
    // 10 kOhm and 15.9155 nF make 1 kHz and 159.155 µs; internal units ohm, µF, Hz, ms.
    const double r = 10000, c = 0.0159155, f = 1000.0021, tau = 0.159155;
    // Most rows are built to return to the same 1 kHz: for type 2 two resistors of 20 kOhm in
    // parallel make 10 kOhm, for type 5 two of 5 kOhm in series do. For type 3, tau1 = R1 * C2,
    // tau2 = R2 * C1 and tau3 = R2 * C2. So 0.75 ms over 100 kOhm gives 0.0075 µF, 0.109 ms over
    // that gives 14533.33 ohm, and 0.318 ms over that gives 0.0218807 µF.
    const SolverCase cases[] = {
        {1, 1, {{R1, r}, {Fc1, f}}, {{C2, c}, {Tau1, tau}}},
        {1, 2, {{R1, r}, {C2, c}}, {{Fc1, f}, {Tau1, tau}}},
        {1, 3, {{Fc1, f}, {C2, c}}, {{R1, r}, {Tau1, tau}}},
        {1, 4, {{R1, r}, {Tau1, tau}}, {{C2, c}, {Fc1, f}}},
        {1, 5, {{C2, c}, {Tau1, tau}}, {{R1, r}, {Fc1, f}}},
        {2, 1, {{R1, 2 * r}, {R2, 2 * r}, {Fc1, f}}, {{C2, c}, {Tau1, tau}}},
        {2, 2, {{R1, 2 * r}, {R2, 2 * r}, {C2, c}}, {{Fc1, f}, {Tau1, tau}}},
        {3, 1, {{R1, 100000}, {Tau1, 0.75}, {Tau2, 0.318}, {Tau3, 0.109}},
         {{C2, 0.0075}, {Fc1, 212.2066}, {R2, 14533.33}, {C1, 0.0218807}, {Fc2, 500.4882}}},
        {3, 2, {{R1, 100000}, {R2, 14500}, {C1, 0.0219}, {C2, 0.0074}},
         {{Tau1, 0.74}, {Tau2, 0.31755}, {Tau3, 0.1073}, {Fc1, 215.0744}, {Fc2, 501.1966}}},
        {4, 1, {{R2, r}, {Fc2, f}}, {{C1, c}, {Tau2, tau}}},
        {4, 2, {{R2, r}, {C1, c}}, {{Fc2, f}, {Tau2, tau}}},
        {4, 3, {{Fc2, f}, {C1, c}}, {{R2, r}, {Tau2, tau}}},
        {4, 4, {{R2, r}, {Tau2, tau}}, {{C1, c}, {Fc2, f}}},
        {4, 5, {{C1, c}, {Tau2, tau}}, {{R2, r}, {Fc2, f}}},
        {5, 1, {{R1, r / 2}, {R2, r / 2}, {Fc2, f}}, {{C1, c}, {Tau2, tau}}},
        {5, 2, {{R1, r / 2}, {R2, r / 2}, {C1, c}}, {{Fc2, f}, {Tau2, tau}}},
        {6, 1, {{R1, 100000}, {C0, 0.47}, {R3, 1e6}, {Tau1, 0.75}, {Tau2, 0.318}, {Tau3, 0.109}},
         {{C2, 0.0075}, {R2, 14533.33}}},
        {6, 2, {{C0, 0.47}, {R1, 100000}, {R2, 14500}, {R3, 1e6}, {C1, 0.0219}, {C2, 0.0074}}, {{Tau3, 0.1073}}},
        {8, 1, {{R1, r}, {R2, 10 * r}, {Fc1, f}, {Fc2, f / 10}}, {{C2, c}, {C1, c}, {Tau1, tau}, {Tau2, 10 * tau}}},
        {10, 2, {{R1, r}, {R2, r}, {C1, c}, {C2, 2 * c}}, {{Fc1, f / 2}, {Fc2, f}, {Tau1, 2 * tau}, {Tau2, tau}}},
    };
    for (const SolverCase& sc : cases) {
        SCOPED_TRACE(testing::Message() << "type " << sc.type << " variant " << sc.variant);
        const Solver* s = solverFor(sc.type, sc.variant);
        ASSERT_NE(s, nullptr);
        Values v;
        // A result that the solver does not write stays at -1 and fails the comparison below.
        v.fill(-1);
        for (const auto& [q, value] : sc.given) {
            // Catches a row that feeds a quantity the solver does not list as given; without it a
            // wrong table could pass by accident.
            EXPECT_NE(std::find(s->given.begin(), s->given.end(), q), s->given.end()) << "given " << q;
            v[q] = value;
        }
        solve(*s, v);
        // The tolerance is relative, because the results run from thousandths of a µF to thousands
        // of ohm.
        for (const auto& [q, value] : sc.expected) EXPECT_NEAR(v[q], value, std::fabs(value) * 1e-5) << "value " << q;
    }
}

TEST(RcSolvers, VariantsCaptionsAndDecimals) {
    for (int type = 1; type <= kTypeCount; ++type) {
        EXPECT_EQ(variantCount(type), type == 1 || type == 4 ? 5 : 2);
        // Asking beyond the last variant of a type has to give a null pointer, so the loop goes on
        // to 5 even for types with two.
        for (int variant = 1; variant <= 5; ++variant)
            EXPECT_EQ(solverFor(type, variant) != nullptr, variant <= variantCount(type)) << type << "/" << variant;
    }
    EXPECT_EQ(solverFor(9, 1), solverFor(7, 1)) << "types 7 to 10 share their solvers";
    EXPECT_STREQ(solverFor(5, 1)->english, "1st: def. R2, fc2");
    EXPECT_STREQ(solverFor(6, 1)->german, "1: geg. R1, R3, tau1, tau2, tau3");
    EXPECT_EQ(shownDecimals(RiaaStandard, Tau3), 1);
    EXPECT_EQ(shownDecimals(RiaaReal, Tau3), 3);
    EXPECT_EQ(shownDecimals(RiaaStandard, Tau2), 3);
    // Type 6's C0 is tested only while it is in circuit.
    EXPECT_TRUE(givenValid(RiaaReal, C0, -1, false));
    EXPECT_FALSE(givenValid(RiaaReal, C0, -1, true));
    EXPECT_FALSE(givenValid(RcLowPass, R1, 1e-11, false));
}

TEST(RcTips, PlausibleRiaaTimeConstantsIncludeTheirBounds) {
    // The accepted rows include the outermost values of the constants, such as 0.265 and 0.382 for
    // the second. Each refused row moves a single constant outside: 0.95, then 0.264, then 0.132.
    EXPECT_TRUE(riaaTimeConstantsPlausible(0.75, 0.318, 0.109));
    EXPECT_TRUE(riaaTimeConstantsPlausible(0.85, 0.318, 0.109));
    EXPECT_TRUE(riaaTimeConstantsPlausible(0.625, 0.382, 0.09));
    EXPECT_TRUE(riaaTimeConstantsPlausible(0.9, 0.265, 0.131));
    EXPECT_FALSE(riaaTimeConstantsPlausible(0.95, 0.318, 0.109));
    EXPECT_FALSE(riaaTimeConstantsPlausible(0.75, 0.264, 0.109));
    EXPECT_FALSE(riaaTimeConstantsPlausible(0.75, 0.318, 0.132));
}

}  // namespace
