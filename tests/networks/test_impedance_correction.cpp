// The impedance correction's numbers: the proposal and the ratings against
// the worked case and its edges, the simulation of the members (the
// resonant member alone is R1 at its resonance), the estimate of fr, Zmax,
// Re and Le from a measured curve, and the E24 steppers.

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "networks/impedance_correction.h"

namespace {

using namespace impcorr;
using platform::UpDownDirection;

// The order is Re, power, Le in uH, fr in Hz, Zmax, coil in mH; the guard tables below break these
// one at a time by position.
constexpr DesignInputs kWorked{6, 100, 500, 60, 40, 6.8};

// With Re 6 the peak is to be brought down to 1.3 x 6 = 7.8 ohm, so R1 is what gives 7.8 in
// parallel with Zmax 40: 1 / (0.1282 - 0.025) = 9.69. C2 is Le / R2², here 500 / 81 = 6.17 uF, and
// C1 tunes the 6.8 mH coil to 60 Hz, which takes 1034.7 uF.
TEST(ImpedanceCorrectionProposal, TheWorkedCaseGivesItsPartsAndRatings) {
    const Design d = proposeCorrection(kWorked);
    ASSERT_TRUE(d.computed);
    EXPECT_NEAR(d.r2, 9.0, 1e-12);
    EXPECT_NEAR(d.c2, 500.0 / 81, 1e-12);
    EXPECT_TRUE(d.r1Computable);
    EXPECT_NEAR(d.r1, 1 / (1 / 7.8 - 1 / 40.0), 1e-9);
    EXPECT_EQ(formatFixed(d.r1, 1), "9.7");
    EXPECT_EQ(formatFixed(d.c1, 0), "1035");
    EXPECT_EQ(formatFixed(d.powerR1, 1), "16.7");
    EXPECT_EQ(formatFixed(d.powerR2, 1), "3.9");
    EXPECT_EQ(d.nominalZ, 8);
    EXPECT_EQ(formatFixed(d.capacitorVoltage, 1), "28.3") << "sqrt(8 x 100) is the largest";
}

// The two flags are separate. Zmax above Re but not above 1.3 Re still yields R2, C1 and C2, and
// just R1 is missing; a Zmax not above Re, or another input out of range, cancels the whole
// design.
TEST(ImpedanceCorrectionProposal, InputsOutsideTheGuardGiveNoDesignAndNoR1BeyondItsPole) {
    struct Case {
        const char* what;
        DesignInputs in;
        bool computed;
        bool r1;
    };
    // The pole is written as 1.3 * 6 and not as 7.8, because the product and the literal can round
    // to different doubles and the row is meant to sit on the bound itself. The 7.81 row shows
    // that a hundredth of an ohm more is enough.
    const Case cases[] = {
        {"Zmax below 1.3 Re: R1 would be negative", {6, 100, 500, 60, 7, 6.8}, true, false},
        {"Zmax exactly 1.3 Re: R1 would divide by zero", {6, 100, 500, 60, 1.3 * 6, 6.8}, true, false},
        {"Zmax just above 1.3 Re", {6, 100, 500, 60, 7.81, 6.8}, true, true},
        {"Zmax not above Re", {6, 100, 500, 60, 6, 6.8}, false, false},
        {"fr 9 Hz", {6, 100, 500, 9, 40, 6.8}, false, false},
        {"a non-number Re reads as -1", {-1, 100, 500, 60, 40, 6.8}, false, false},
        {"Le not above 1 uH", {6, 100, 1, 60, 40, 6.8}, false, false},
        {"no coil", {6, 100, 500, 60, 40, 0}, false, false},
        {"no power", {6, 0, 500, 60, 40, 6.8}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Design d = proposeCorrection(c.in);
        EXPECT_EQ(d.computed, c.computed);
        EXPECT_EQ(d.r1Computable, c.r1);
        // Checked in all rows, so the division at the pole must not leave an infinity or NaN in r1
        // even when r1Computable is false.
        EXPECT_TRUE(std::isfinite(d.r1));
        if (!c.computed) {
            EXPECT_EQ(d.r2, 0);
            EXPECT_EQ(d.c1, 0);
            EXPECT_EQ(d.c2, 0);
            EXPECT_EQ(d.capacitorVoltage, 0);
        }
    }
}

// rateParts takes the resonance from the entered L and C1, not from fr. 6.8 mH with 1000 uF gives
// 61.03 Hz, more than 1 Hz from 60, so the text names the frequency; 1035 uF gives 59.99 Hz and
// the note goes.
TEST(ImpedanceCorrectionRatings, TheEnteredPartsAreRatedWithTheirOwnResonance) {
    // The power texts take their decimal comma from this global setting, while formatFixed keeps
    // the point and capacitorVoltageText is told the language by its argument.
    AppSettings.Language = "deutsch";
    Parts parts{6.8, 9.7, 1000, 9, 6.17};
    PartRatings r = rateParts(100, 6, parts);
    EXPECT_EQ(formatFixed(r.f0, 1), "61.0");
    EXPECT_EQ(powerR1Text(r, 60), "/ 16,4 W (61Hz)");
    EXPECT_EQ(powerText(r.powerR2, "R2"), "/ 3,9 W");
    parts.c1 = 1035;
    r = rateParts(100, 6, parts);
    EXPECT_EQ(powerR1Text(r, 60), "/ 16,7 W ") << "within 1 Hz of fr: no note";
    // A part at 0 means not known: with L and C2 gone neither power can be rated, and the text
    // turns into the part's name and a question mark.
    parts.l = 0;
    parts.c2 = 0;
    r = rateParts(100, 6, parts);
    EXPECT_EQ(powerR1Text(r, 60), "R1 ?");
    EXPECT_EQ(powerText(r.powerR2, "R2"), "R2 ?");
    EXPECT_EQ(capacitorVoltageText(28.28, false), "min. Spannung C1, C2: 28,3 V(AC)");
    EXPECT_EQ(capacitorVoltageText(28.28, true), "min. voltage of C1, C2: 28.3 VAC");
    EXPECT_EQ(capacitorVoltageText(0, false), "min. Spannung C1, C2: ?") << "no design, no rating";
}

// At resonance the reactances of L and C1 cancel, which leaves R1 with phase 0. The null speaker
// means no driver in parallel, so the totals are those of the network itself.
TEST(ImpedanceCorrectionSimulation, TheResonantMemberAloneIsR1AtItsResonance) {
    const double l = 6.8;
    // The unrounded C1 puts the resonance on 60 Hz itself; the rounded 1035 uF would move it to
    // 59.99 Hz and leave a small reactance.
    const double c1 = 1e9 / (4 * M_PI * M_PI * 60 * 60 * l);
    const Parts parts{l, 9.7, c1, 9, 6.17};
    Curves curves;
    simulate(Members::ResonantOnly, parts, 6, 60, nullptr, curves);
    ASSERT_TRUE(curves.valid);
    // The range without a driver starts one grid point below 2 Hz, at 1.9 Hz, and runs up to 100
    // kHz.
    EXPECT_EQ(curves.first, FrequencyToIndex(2) - 1);
    EXPECT_EQ(IndexToFrequency(curves.first), 1.9);
    EXPECT_EQ(curves.last, FrequencyToIndex(100000));
    const std::size_t at = std::size_t(FrequencyToIndex(60));
    EXPECT_NEAR(curves.TotalMagnitude[at], 9.7, 1e-5);
    EXPECT_NEAR(curves.TotalPhase[at], 0, 1e-4);
    EXPECT_NEAR(curves.NetworkRe[at], 9.7, 1e-5);

    // Both members: R1 in parallel with R2 - j/(wC2) at resonance.
    simulate(Members::Both, parts, 6, 60, nullptr, curves);
    // C2 is in uF, hence the 1e6: at 60 Hz its reactance is about 430 ohm, so the RC member hardly
    // loads R1 there.
    const TComplex rc{9, -1e6 / (2 * M_PI * 60 * 6.17)};
    const TComplex both = ComplexParallel({9.7, 0}, rc);
    EXPECT_NEAR(curves.NetworkRe[at], both.re, 1e-6);
    EXPECT_NEAR(curves.NetworkIm[at], both.im, 1e-6);

    // The RC member alone tends to R2 at 100 kHz.
    simulate(Members::RcOnly, parts, 6, 60, nullptr, curves);
    // At 100 kHz the reactance of C2 has fallen to 0.26 ohm, and sqrt(81 + 0.07) is 9.004, inside
    // the tolerance.
    EXPECT_NEAR(curves.TotalMagnitude[std::size_t(curves.last)], 9, 0.01);
}

TEST(ImpedanceCorrectionSimulation, AMeasuredImpedanceNarrowsTheRangeAndLiesInParallel) {
    const Parts parts{6.8, 9.7, 1035, 9, 6.17};
    SpeakerImpedance s;
    s.first = FrequencyToIndex(20);
    s.last = FrequencyToIndex(20000);
    // A flat 8 ohm with no imaginary part set, so the expected total below can be formed by hand
    // with {8, 0}.
    s.re.fill(8);
    s.valid = true;
    Curves curves;
    simulate(Members::Both, parts, 6, 60, &s, curves);
    ASSERT_TRUE(curves.valid);
    EXPECT_EQ(curves.first, s.first);
    EXPECT_EQ(curves.last, s.last);
    const std::size_t at = std::size_t(FrequencyToIndex(1000));
    const TComplex zn{curves.NetworkRe[at], curves.NetworkIm[at]};
    const TComplex total = ComplexParallel(zn, {8, 0});
    EXPECT_NEAR(curves.TotalMagnitude[at], std::hypot(total.re, total.im), 1e-9);

    s.valid = false;   // ticked but nothing loaded: the full range without the driver
    simulate(Members::Both, parts, 6, 60, &s, curves);
    EXPECT_EQ(curves.first, FrequencyToIndex(2) - 1);
    EXPECT_NEAR(curves.TotalMagnitude[at], std::hypot(curves.NetworkRe[at], curves.NetworkIm[at]), 1e-9);

    struct Guard {
        const char* what;
        Parts parts;
        double re, fr;
    };
    // Each row spoils one value of a set that otherwise simulates, so a failure points to that one
    // guard.
    const Guard guards[] = {{"no C1", {6.8, 9.7, 0, 9, 6.17}, 6, 60},
                            {"no C2", {6.8, 9.7, 1035, 9, 0}, 6, 60},
                            {"no R2", {6.8, 9.7, 1035, 0, 6.17}, 6, 60},
                            {"no L", {0, 9.7, 1035, 9, 6.17}, 6, 60},
                            {"no Re", {6.8, 9.7, 1035, 9, 6.17}, -1, 60},
                            {"fr below 10 Hz", {6.8, 9.7, 1035, 9, 6.17}, 6, 9.9}};
    for (const Guard& g : guards) {
        SCOPED_TRACE(g.what);
        // Set to true before each call, so that simulate itself has to withdraw it; a false left
        // by the row before would pass unnoticed.
        curves.valid = true;
        simulate(Members::Both, g.parts, g.re, g.fr, nullptr, curves);
        EXPECT_FALSE(curves.valid);
    }
}

/// A measured driver: 6 ohm plus a resonance peak of `peak` ohm at `fr`,
/// rising with 0.5 mH above, filled over first..last.
TMeasurementSlot measuredDriver(double fr, double peak, int first, int last) {
    TMeasurementSlot s;
    s.Used = True32;
    s.HasPhase = False32;
    s.FirstIndex = first;
    s.LastIndex = last;
    for (int i = first; i <= last; ++i) {
        const double f = IndexToFrequency(i);
        // x is 0 at fr, where the full peak - 6 is added to the 6 ohm; away from fr the term falls
        // off symmetrically on a logarithmic scale.
        const double x = f / fr - fr / f;
        const double res = (peak - 6) / (1 + 4 * x * x);
        // At 50 Hz the coil adds only 0.16 ohm at a right angle, so a 40 ohm peak stays 40.0003
        // and the tests can compare it with 40.
        const double wl = 2 * M_PI * f * 0.5e-3;
        s.Values[std::size_t(i)] = std::hypot(6 + res, wl);
    }
    return s;
}

// fr and zmax are optional and stay empty when no peak is confirmed, so they are tested before
// they are read.
TEST(ImpedanceCorrectionEstimate, ThePeakNeedsMoreThan200LowerPointsAfterIt) {
    const TMeasurementSlot whole = measuredDriver(50, 40, FrequencyToIndex(5), FrequencyToIndex(20000));
    SpeakerPeak p = findPeak(whole);
    ASSERT_TRUE(p.fr && p.zmax);
    EXPECT_EQ(*p.fr, 50);
    EXPECT_NEAR(*p.zmax, 40, 0.01);
    EXPECT_NEAR(p.minimum, whole.Values[std::size_t(FrequencyToIndex(5) + 1)], 1e-12)
        << "the lowest point up to the peak, from the one after the first";

    // The search ends at 1 kHz: a peak 200 points before the range's end cannot be told from a rise.
    TMeasurementSlot cut = whole;
    // Exactly 200 lower points follow the peak here, one too few; the next point, 201, settles it.
    cut.LastIndex = FrequencyToIndex(50) + 200;
    EXPECT_FALSE(findPeak(cut).fr);
    cut.LastIndex = FrequencyToIndex(50) + 201;
    EXPECT_TRUE(findPeak(cut).fr);
}

// The estimate solves |Z|² = Re² + (wLe)² for Le. At 1 kHz the resonance still adds 0.02 ohm to
// the 6, so the result is about 506 uH and not the 500 the curve was built with.
TEST(ImpedanceCorrectionEstimate, LeComesFromTheImpedanceAtItsFrequency) {
    const TMeasurementSlot s = measuredDriver(50, 40, FrequencyToIndex(5), FrequencyToIndex(5000));
    LeEstimate le = estimateLe(s, 6, 1);
    ASSERT_EQ(le.kind, LeEstimate::Value);
    const double z = s.Values[std::size_t(FrequencyToIndex(1000))];
    EXPECT_NEAR(le.le, std::sqrt(z * z - 36) * 1e6 / (2 * M_PI * 1000), 1e-6);
    EXPECT_NEAR(le.le, 500, 10) << "what is left of the resonance adds a little";
    EXPECT_EQ(estimateLe(s, 6, 0.4).kind, LeEstimate::Unchanged);
    EXPECT_EQ(estimateLe(s, 6, 10).kind, LeEstimate::Empty) << "10 kHz lies beyond the curve";
    // With Re above |Z| the root would be of a negative number, so the result is set to 1 uH, a
    // value that proposeCorrection does not accept as Le.
    le = estimateLe(s, 100, 1);
    EXPECT_EQ(le.kind, LeEstimate::Value);
    EXPECT_EQ(le.le, 1) << "|Z| not above Re";
}

TEST(ImpedanceCorrectionEstimate, TheSlotLoadsAsAComplexImpedance) {
    TMeasurementSlot s = measuredDriver(50, 40, 100, 200);
    s.HasPhase = True32;
    // The phase is in degrees: 30 gives the factors cos(pi/6) and 0.5.
    s.Phase.fill(30);
    const SpeakerImpedance z = loadSpeaker(s);
    EXPECT_TRUE(z.valid);
    EXPECT_EQ(z.first, 100);
    EXPECT_EQ(z.last, 200);
    EXPECT_NEAR(z.re[150], s.Values[150] * std::cos(M_PI / 6), 1e-12);
    EXPECT_NEAR(z.im[150], s.Values[150] * 0.5, 1e-12);
    // The stored angles are still 30; the flag alone decides whether they count.
    s.HasPhase = False32;
    EXPECT_EQ(loadSpeaker(s).im[150], 0) << "without phase every angle is 0";
}

TEST(ImpedanceCorrectionSteppers, PartsStepThroughE24WithinTheirLimits) {
    struct Case {
        double value;
        UpDownDirection d;
        double lower;
        bool included;
        double upper;
        double expected;
    };
    const Case cases[] = {
        {6.8, UpDownDirection::Up, 0.02, false, 100, 7.5},
        {6.8, UpDownDirection::Down, 0.02, false, 100, 6.2},
        {0.02, UpDownDirection::Down, 0.02, false, 100, 0.02},
        {0.11, UpDownDirection::Down, 0.11, true, 100, 0.1},
        {100, UpDownDirection::Up, 0.11, true, 100, 100},
        {10000, UpDownDirection::Up, 0.2, false, 10000, 10000},
        {0.2, UpDownDirection::Down, 0.2, false, 10000, 0.2},
        {0, UpDownDirection::Up, 0.2, false, 10000, 0},
        {47, UpDownDirection::None, 0.2, false, 10000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(stepPart(c.value, c.d, c.lower, c.included, c.upper), c.expected, 1e-9);
    }
    // 0.45 x 159.2 x 6 / 60 = 7.16 mH. The result is optional and empty when fr is 9 Hz or Re is
    // 0, so it is dereferenced only for valid inputs.
    EXPECT_NEAR(*proposeCoil(0.45, 6, 60), 0.45 * 159.2 * 6 / 60, 1e-12);
    EXPECT_FALSE(proposeCoil(0.45, 6, 9));
    EXPECT_FALSE(proposeCoil(0.45, 0, 60));
}

}  // namespace
