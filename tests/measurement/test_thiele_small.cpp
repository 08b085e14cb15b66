// The Thiele-Small and loss-factor calculations and the curve searches they
// share: worked sets, the strict limits, and synthetic impedance curves.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "core/frequency_grid.h"
#include "measurement/loss_factor.h"
#include "measurement/thiele_small.h"

namespace {

using namespace measurement;

/// The worked driver: Re 6, fs 30, Zmax 60, f1 22, f2 41, fL 1, ZL 9, dia 20.
TspInputs workedDriver() {
    // The fields not set here, among them rms and the closed-box values, keep the defaults of the
    // struct. fs2 is the resonance with the added mass m; the closed-box tests replace it by the
    // resonance in the box.
    TspInputs in;
    in.Re = 6;
    in.fs = 30;
    in.Zmax = 60;
    in.f1 = 22;
    in.f2 = 41;
    in.fL = 1;
    in.ZL = 9;
    in.dia = 20;
    in.m = 20;
    in.fs2 = 24;
    return in;
}

// The values can be followed by hand: Z12 = sqrt(6 * 60) = 18.97, Qms = 30 * sqrt(10) / (41 - 22)
// = 4.993, Qes = Qms / (10 - 1) = 0.555 and Mms = 20 / ((30 / 24)² - 1) = 35.6.
TEST(ThieleSmall, TheAddedMassSetGivesTheWorkedValues) {
    const TspResults r = calcThieleSmallValues(workedDriver());
    ASSERT_TRUE(r.qValid);
    EXPECT_NEAR(r.Z12, 18.97, 0.005);
    EXPECT_NEAR(r.Qms, 4.993, 0.0005);
    EXPECT_NEAR(r.Qes, 0.555, 0.0005);
    EXPECT_NEAR(r.Qts, 0.499, 0.0005);
    EXPECT_NEAR(r.fsMean, 30.0, 0.05);
    EXPECT_NEAR(r.deviation, 0.1, 0.05);
    EXPECT_NEAR(r.Le, 1068, 0.5);
    EXPECT_NEAR(r.Sd, 314.2, 0.05);
    EXPECT_NEAR(r.Mms, 35.6, 0.05);
    EXPECT_NEAR(r.Cms, 0.792, 0.0005);
    EXPECT_NEAR(r.Vas, 110.3, 0.05);
    EXPECT_NEAR(r.EBP, 54.1, 0.05);
    // The motional capacitance Qes / (2 pi fs Re), not Qms / (2 pi fs Zmax).
    EXPECT_NEAR(r.Cmes, 490.5, 0.05);
    // The same capacitance from the mechanical side: Qes = Qms * Re / (Zmax - Re), so Re cancels
    // and 60 - 6 takes its place. The factor 1e6 gives microfarads.
    EXPECT_NEAR(r.Cmes, r.Qms * 1e6 / (2 * M_PI * 30 * (60 - 6)), 0.01);
    EXPECT_NEAR(r.Bl, 8.44, 0.005);
    EXPECT_NEAR(r.SPL, 89.2, 0.05);
    EXPECT_NEAR(r.eff, 0.5, 0.05);
    EXPECT_NEAR(r.Rms, 1.34, 0.005);
}

// Here Vas comes from the box: 50 * (45 * 0.6813 / (30 * 0.5548) - 1) = 42.1. The mass follows
// from it, so Mms is 93.1 although m is still set to 20.
TEST(ThieleSmall, TheClosedVolumeSetGivesTheWorkedValues) {
    TspInputs in = workedDriver();
    in.closedBox = true;
    in.Vb = 50;
    in.fs2 = 45;
    in.Zmax2 = 50;
    in.f1b = 34;
    in.f2b = 60;
    const TspResults r = calcThieleSmallValues(in);
    ASSERT_TRUE(r.closedQValid);
    EXPECT_NEAR(r.Z12b, 17.32, 0.005);
    EXPECT_NEAR(r.Qmc, 4.996, 0.0005);
    EXPECT_NEAR(r.Qec, 0.681, 0.0005);
    EXPECT_NEAR(r.Vas, 42.1, 0.05);
    EXPECT_NEAR(r.Cms, 0.302, 0.0005);
    EXPECT_NEAR(r.Mms, 93.1, 0.05);
}

TEST(ThieleSmall, ValuesThatCannotBeComputedAreZeroNotStale) {
    TspInputs in = workedDriver();
    in.m = 0;   // no second measurement: no Mms, so no Rms
    TspResults r = calcThieleSmallValues(in);
    EXPECT_FALSE(r.rmsValid);
    EXPECT_EQ(r.Rms, 0);
    // Vas falls with the mass, since it needs Cms and Cms needs Mms. With Re = 0 below, the ratio
    // Zmax / Re does not exist, and EBP and Cmes go to zero along with the Q values.
    EXPECT_EQ(r.Vas, 0);
    in = workedDriver();
    in.Re = 0;
    r = calcThieleSmallValues(in);
    EXPECT_FALSE(r.qValid);
    EXPECT_FALSE(r.ebpValid);
    EXPECT_EQ(r.EBP, 0);
    EXPECT_EQ(r.Cmes, 0);
}

// The three flags are checked together so that a step out of its limits does not take the others
// down. The lambdas capture nothing, which lets them convert to plain function pointers.
TEST(ThieleSmall, TheLimitsOfEachStepAreStrictWhereTheyShouldBe) {
    struct Case {
        const char* what;
        void (*change)(TspInputs&);
        bool qValid;
        bool secondValid;
        bool leMeasured;
    };
    const Case cases[] = {
        {"Zmax equal to Re", [](TspInputs& i) { i.Zmax = 6; }, false, true, true},
        {"Zmax just above Re", [](TspInputs& i) { i.Zmax = 6.001; i.f1 = 29; i.f2 = 31; }, true, true, true},
        {"RMS power below 1 W", [](TspInputs& i) { i.rms = 0.99; }, false, true, true},
        {"RMS power of 1 W", [](TspInputs& i) { i.rms = 1; }, true, true, true},
        {"fL of 0.1 kHz", [](TspInputs& i) { i.fL = 0.1; }, true, true, false},
        {"fL of 100 kHz", [](TspInputs& i) { i.fL = 100; }, true, true, false},
        {"fs' of 5 Hz", [](TspInputs& i) { i.fs2 = 5; }, true, false, true},
        {"fs' equal to fs", [](TspInputs& i) { i.fs2 = 30; }, true, false, true},
        {"fs' of 5.1 Hz", [](TspInputs& i) { i.fs2 = 5.1; }, true, true, true},
    };
    // The driver is rebuilt for each row, so changes do not add up. A power of 1 W is still valid,
    // while 0.1 kHz, 100 kHz and 5 Hz are themselves excluded. An fs' equal to fs would make (fs /
    // fs')² - 1, the divisor of Mms, zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TspInputs in = workedDriver();
        c.change(in);
        const TspResults r = calcThieleSmallValues(in);
        EXPECT_EQ(r.qValid, c.qValid);
        EXPECT_EQ(r.secondValid, c.secondValid);
        EXPECT_EQ(r.leMeasured, c.leMeasured);
        if (!c.leMeasured) {
            EXPECT_EQ(r.Le, 1) << "1 µH without a valid inductance measurement";
        }
    }
    TspInputs justAbove = workedDriver();
    justAbove.Zmax = 6.001;
    EXPECT_GT(calcThieleSmallValues(justAbove).Z12, 6) << "Z12 just above Re";
}

TEST(ThieleSmall, TheClosedBoxNeedsAtLeastATenthOfALitre) {
    TspInputs in = workedDriver();
    in.closedBox = true;
    in.fs2 = 45;
    in.Zmax2 = 50;
    in.f1b = 34;
    in.f2b = 60;
    in.Vb = 0.1;
    EXPECT_TRUE(calcThieleSmallValues(in).closedQValid);
    in.Vb = 0.09;
    EXPECT_FALSE(calcThieleSmallValues(in).closedQValid);
}

// The argument is a diameter: 2 gives pi * 1² = 3.1416 and 120 gives pi * 60² = 11309.7. Below 2
// the area is zero.
TEST(ThieleSmall, MembraneAreaNeedsTwoCentimetres) {
    EXPECT_EQ(membraneArea(1.9), 0);
    EXPECT_NEAR(membraneArea(2), 3.1416, 0.0001);
    EXPECT_NEAR(membraneArea(120), 11309.7, 0.1);
}

// Three entries have four characters after the same prefix, and of these the one ending in a dot
// is refused, so length alone does not decide. A bare prefix fails, as do another prefix and none.
TEST(ThieleSmall, LooksLikeUrlWantsALongAddressWithAPrefix) {
    const std::pair<const char*, bool> cases[] = {
        {"http://", false},          {"https://", false},          {"http://a.de", true},
        {"http://abcd", true},       {"http://abc.", false},       {"https://acme.example/x", true},
        {"www.acme.example", false}, {"ftp://acme.example", false}, {"", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LooksLikeUrl(text), expected) << text;
}

// ---- the searches -------------------------------------------------------------------

/// A free-air impedance: Z = Re + Res / (1 + j Qms (f/fs - fs/f)).
GridArray freeAir(double re, double zmax, double fs, double qms) {
    GridArray z{};
    for (int i = 0; i < kGridPoints; ++i) {
        const double f = IndexToFrequency(i);
        const std::complex<double> d(1, qms * (f / fs - fs / f));
        z[std::size_t(i)] = std::abs(re + (zmax - re) / d);
    }
    return z;
}

TEST(CurveSearch, APeakNeedsTheStopCountOfLowerPointsAfterIt) {
    const int lo = FrequencyToIndex(10), hi = FrequencyToIndex(400);
    // Accepted up to 349 Hz: the 51 points after it lie at or below 400 Hz.
    struct Case {
        double fs;
        bool accepted;
    };
    // The points are 1 Hz apart here, so 349 has 51 of them up to 400 and 351 has just 49, too few
    // to confirm the peak.
    for (const Case& c : {Case{349, true}, Case{351, false}, Case{30, true}}) {
        const GridArray z = freeAir(6, 60, c.fs, 40);
        const PeakSearch s = searchPeak(z, lo, hi, 51);
        EXPECT_EQ(s.accepted, c.accepted) << c.fs;
        if (c.accepted) {
            EXPECT_NEAR(IndexToFrequency(s.index), c.fs, 0.5) << c.fs;
        }
    }
    // Rising up to the end of the range: no peak.
    GridArray rising{};
    for (int i = 0; i < kGridPoints; ++i) rising[std::size_t(i)] = i;
    EXPECT_FALSE(searchPeak(rising, lo, hi, 51).accepted);
}

// An equal value takes over and restarts the count. In the second half p + 1 to p + 51 are 51
// lower points, so the peak is settled before the higher value at p + 52 is reached.
TEST(CurveSearch, ASecondPeakWithinTheStopCountTakesOver) {
    GridArray z{};
    z.fill(5);
    const int p = FrequencyToIndex(30);
    z[std::size_t(p)] = 50;
    z[std::size_t(p + 40)] = 50;   // within 51 points: the new peak
    PeakSearch s = searchPeak(z, 0, 1000, 51);
    EXPECT_TRUE(s.accepted);
    EXPECT_EQ(s.index, p + 40);
    z[std::size_t(p + 40)] = 5;
    z[std::size_t(p + 52)] = 60;   // after 51 lower points: ignored
    s = searchPeak(z, 0, 1000, 51);
    EXPECT_TRUE(s.accepted);
    EXPECT_EQ(s.index, p);
}

TEST(CurveSearch, OfEqualDifferencesTheHigherFrequencyWins) {
    GridArray z{};
    z.fill(100);
    z[10] = 18;
    z[12] = 20;   // both 1 ohm from 19
    EXPECT_EQ(searchClosest(z, 0, 20, 19, 100), 12);
    // With a stop count, a match after that many worse points is too late.
    GridArray w{};
    w.fill(100);
    w[0] = 50;
    w[102] = 19;
    // Points 1 to 101 are 101 worse ones, which ends the search before 102. With 19 at 101 as
    // well, just 100 worse points come first; that match is taken and then gives way to the equal
    // one at 102.
    EXPECT_EQ(searchClosest(w, 0, 200, 19, 100, 101), 0);
    w[101] = 19;
    EXPECT_EQ(searchClosest(w, 0, 200, 19, 100, 101), 102);
}

// Limits outside the grid have to be clamped before they index the array. A range that starts past
// the last point is empty and finds nothing.
TEST(CurveSearch, SearchesStayOnTheGrid) {
    GridArray z{};
    z.fill(3);
    EXPECT_NO_FATAL_FAILURE(searchPeak(z, -5, kGridPoints + 10, 51));
    EXPECT_EQ(searchMinimum(z, -3, kGridPoints + 3, 1000), 3);
    EXPECT_FALSE(searchFreezingMinimum(z, 5000, 6000, 1, 201).found);
    const IndexRange r = slotRange(-4, 9000, 10, 400);
    EXPECT_EQ(r.lo, FrequencyToIndex(10));
    EXPECT_EQ(r.hi, FrequencyToIndex(400));
}

// Failures add up and are not reset by a success. Odd indexes fail, so failure n falls on index 2n
// - 1 and the 201st on 401; the last minimum taken is 10 - 4 = 6 at 400.
TEST(CurveSearch, TheMinimumFreezesAfterItsFailuresInAll) {
    GridArray z{};
    z.fill(10);
    // Alternating: every other point fails to lower the minimum.
    for (int i = 0; i < 600; ++i) z[std::size_t(i)] = (i % 2) ? 20 : 10 - i * 0.01;
    const MinimumSearch s = searchFreezingMinimum(z, 0, 600, 100, 201);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.index, 400) << "the 201st failure comes at index 401";
}

// ---- the loss factor ----------------------------------------------------------------

LossFactorInputs lossDefaults() {
    LossFactorInputs in;
    in.Re = 3.5;
    in.Qts = 0.30;
    in.Qms = 5.0;
    in.Qes = 0.38;
    in.fs = 30;
    in.fl = 25;
    in.fm = 30;
    in.Rm = 10;
    in.fh = 40;
    in.fc = 38;
    return in;
}

// fb = sqrt(25² + 40² - 38²) = sqrt(781) = 27.9 and fsb = 25 * 40 / fb = 35.8. The Q values scale
// by fs / fsb = 0.838, so 5.0 becomes 4.192. The tolerance is the distance of 0.823 from 1 in
// percent.
TEST(LossFactor, TheWindowsStartingValuesGiveTheirWorkedResult) {
    const LossFactorResults r = calcLossFactorValues(lossDefaults());
    EXPECT_NEAR(r.fb, 27.9, 0.05);
    EXPECT_NEAR(r.fsb, 35.8, 0.05);
    EXPECT_NEAR(r.rm, 2.857, 0.0005);
    EXPECT_NEAR(r.Qmsb, 4.192, 0.0005);
    EXPECT_NEAR(r.Qesb, 0.319, 0.0005);
    EXPECT_NEAR(r.Qtsb, 0.252, 0.0005);
    EXPECT_NEAR(r.h, 0.781, 0.0005);
    EXPECT_NEAR(r.a, 0.128, 0.0005);
    EXPECT_NEAR(r.Ql, 8.87, 0.005);
    EXPECT_NEAR(r.expected, 0.823, 0.0005);
    EXPECT_NEAR(r.tolerance, 17.7, 0.05);
}

TEST(LossFactor, DriverCountsAndDegenerateCurves) {
    LossFactorInputs in = lossDefaults();
    in.parallel = 2;
    in.Rm = 5;
    // Two drivers in parallel halve Re to 1.75, and 5 / 1.75 equals 10 / 3.5.
    EXPECT_NEAR(calcLossFactorValues(in).rm, 10 / 3.5, 1e-9) << "two in parallel measured at 5 ohms";
    in = lossDefaults();
    in.parallel = 0;
    EXPECT_FALSE(calcLossFactorValues(in).boxValid);
    in = lossDefaults();
    in.Rm = 3.5;   // rm = 1 is rejected before the division
    EXPECT_FALSE(calcLossFactorValues(in).boxValid);
    EXPECT_FALSE(calcLossFactorValues(in).qlValid);
    in = lossDefaults();
    // 25² + 40² = 2225 is less than 48² = 2304, so fb would be the root of -79.
    in.fc = 48;   // fc² >= fl² + fh²
    EXPECT_FALSE(calcLossFactorValues(in).fbValid);
}

}  // namespace
