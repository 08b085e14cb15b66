// The capacitor numbers: connections, impedances and resonances, the
// standard-value search and the marking decoder, against worked examples.

#include <gtest/gtest.h>

#include <cmath>

#include "components/capacitor_calc.h"
#include "core/shared_records.h"

namespace {

using capacitor::ConnectionInput;
// A quantity such as 100 * nF is a rounded floating-point product, so the tests compare farads
// within a tolerance and not for exact equality.
constexpr double nF = 1e-9, pF = 1e-12, uF = 1e-6;

// One row of the connection table: the what text is appended to each expectation's message, so a
// failure inside the shared loop names its row.
struct ConnectionCase {
    const char* what;
    ConnectionInput in;
    double expected;   ///< farad; < 0 for "?"
};

TEST(CapacitorConnection, GivesTheTotalOrC1OrNothing) {
    // Designated initializers must follow the declaration order of ConnectionInput, and a field
    // left out keeps its default. The series totals come from reciprocals: 1/(1/100 + 1/200 +
    // 1/200) = 50 nF. With c1IsResult the formula is turned round: 1/(1/100 - 1/200) = 200 nF in
    // series, 300 - 100 = 200 nF in parallel. In the negative rows, 1/100 - 2/150 is below zero
    // and 300 - 400 gives -100 nF, so no C1 exists.
    const ConnectionCase cases[] = {
        {"series total", {.c1 = 100 * nF, .c2 = 200 * nF}, 66.6666667 * nF},
        {"unticked C3 is left out", {.c1 = 100 * nF, .c2 = 200 * nF, .c3 = 1 * pF}, 66.6666667 * nF},
        {"series with C3", {.withC3 = true, .c1 = 100 * nF, .c2 = 200 * nF, .c3 = 200 * nF}, 50 * nF},
        {"parallel total", {.parallel = true, .withC3 = true, .c1 = 100 * nF, .c2 = 200 * nF, .c3 = 330 * nF}, 630 * nF},
        {"9 pF is no capacitor", {.c1 = 9 * pF, .c2 = 200 * nF}, -1},
        {"11 pF is one", {.c1 = 11 * pF, .c2 = 11 * pF}, 5.5 * pF},
        {"not a number", {.c1 = -1, .c2 = 200 * nF}, -1},
        {"series C1", {.c1IsResult = true, .c2 = 200 * nF, .total = 100 * nF}, 200 * nF},
        {"series C1, total equal to C2", {.c1IsResult = true, .c2 = 200 * nF, .total = 200 * nF}, -1},
        {"parallel C1", {.parallel = true, .c1IsResult = true, .c2 = 100 * nF, .total = 300 * nF}, 200 * nF},
        {"parallel C1, total equal to C2", {.parallel = true, .c1IsResult = true, .c2 = 100 * nF, .total = 100 * nF}, -1},
        // Each of C2 and C3 passes on its own, the pair does not leave room for C1.
        {"series C1, zero denominator",
         {.c1IsResult = true, .withC3 = true, .c2 = 200 * nF, .c3 = 200 * nF, .total = 100 * nF},
         -1},
        {"series C1, negative denominator",
         {.c1IsResult = true, .withC3 = true, .c2 = 150 * nF, .c3 = 150 * nF, .total = 100 * nF},
         -1},
        {"parallel C1, negative",
         {.parallel = true, .c1IsResult = true, .withC3 = true, .c2 = 200 * nF, .c3 = 200 * nF, .total = 300 * nF},
         -1},
        {"parallel C1, three", 
         {.parallel = true, .c1IsResult = true, .withC3 = true, .c2 = 100 * nF, .c3 = 100 * nF, .total = 300 * nF},
         100 * nF},
    };
    for (const ConnectionCase& c : cases) {
        const auto out = capacitor::CalcCapacitorConnection(c.in);
        // A capacitance is never negative, so -1 can stand for "no result" in the table without
        // colliding with a real expectation.
        if (c.expected < 0) {
            EXPECT_FALSE(out.result) << c.what;
        } else {
            // This has to be an ASSERT, because the next line dereferences the result. It ends the
            // whole test, so the rows after a failing one are not run.
            ASSERT_TRUE(out.result) << c.what;
            // The tolerance is relative because the expected values run from 5.5 pF to 630 nF; one
            // absolute limit would be too loose for the small ones or too tight for the large
            // ones.
            EXPECT_NEAR(*out.result, c.expected, c.expected * 1e-6) << c.what;
        }
    }
}

TEST(CapacitorConnection, ColoursOnlyTheUsedInputs) {
    // Withholding withC3 is what matters here: C3 is -1 but takes no part, so it must not be
    // flagged, while the 9 pF of C1 is too small and must be.
    auto out = capacitor::CalcCapacitorConnection({.c1 = 9 * pF, .c2 = 200 * nF, .c3 = -1});
    EXPECT_TRUE(out.c1Red);
    EXPECT_FALSE(out.c2Red || out.c3Red || out.totalRed);
    // With C1 as the result, its own field is output and its -1 is ignored. The total becomes an
    // input instead, so its -1 is flagged, as is the 0 of C3, which withC3 now brings in.
    out = capacitor::CalcCapacitorConnection({.c1IsResult = true, .withC3 = true, .c1 = -1, .c2 = 1 * nF, .c3 = 0, .total = -1});
    EXPECT_TRUE(out.c3Red && out.totalRed);
    EXPECT_FALSE(out.c1Red || out.c2Red);
}

// Expected real and imaginary parts are in ohms; they are not looked at when valid is false, so
// such rows carry zeros.
struct ImpedanceCase {
    const char* what;
    capacitor::ReactanceInput in;
    bool valid;
    double re, im;
};

TEST(CapacitorReactance, CombinesTheThreeBranches) {
    // At 1000 Hz the coil gives 2π · 1000 · 0.01 = 62.83 ohm and the capacitor -1/(2π · 1000 ·
    // 1e-6) = -159.15 ohm; the series real part is 10 + 0.1 = 10.1. In the last row, 1e8 ohm
    // across the capacitor leaves a small real part of about 159.155² / 1e8 = 0.000253.
    const ImpedanceCase cases[] = {
        {"start values", {.r = 10, .l = 10e-3, .ri = 0.1, .c = 1 * uF, .f = 1000}, true, 10.1, 62.831853 - 159.154943},
        {"no resistor, no coil", {.r = 0, .l = 0, .ri = 0, .c = 1 * uF, .f = 1000}, true, 0, -159.154943},
        {"negative R", {.r = -1, .l = 0, .ri = 0, .c = 1 * uF, .f = 1000}, false, 0, 0},
        {"negative Ri", {.r = 1, .l = 0, .ri = -1, .c = 1 * uF, .f = 1000}, false, 0, 0},
        {"C at the zero tolerance", {.r = 1, .l = 0, .ri = 0, .c = 1e-11, .f = 1000}, false, 0, 0},
        {"f at the zero tolerance", {.r = 1, .l = 0, .ri = 0, .c = 1 * uF, .f = 1e-11}, false, 0, 0},
        {"parallel, R shorts it", {.parallel = true, .r = 0, .l = 10e-3, .ri = 0.1, .c = 1 * uF, .f = 1000}, true, 0, 0},
        // R, Ri and L all 0: the first combination is open (1e8), so C alone is left.
        {"parallel, open first pair", {.parallel = true, .r = 0, .l = 0, .ri = 0, .c = 1 * uF, .f = 1000}, true,
         0.000253, -159.154943},
    };
    for (const ImpedanceCase& c : cases) {
        const auto out = capacitor::CalcImpedance(c.in);
        // Comparing presence with the valid flag covers both directions: a missing impedance and
        // one that should have been refused. It also guards the dereferences below.
        ASSERT_EQ(out.z.has_value(), c.valid) << c.what;
        if (!c.valid) continue;
        // The limit is absolute, since several rows expect exactly 0, where a relative one would
        // shrink to nothing.
        EXPECT_NEAR(out.z->re, c.re, 1e-3) << c.what;
        EXPECT_NEAR(out.z->im, c.im, 1e-3) << c.what;
    }
    // Relies on the start values staying the first row. Dereferencing is fine here because a
    // failed ASSERT in the loop would already have left the test.
    const auto start = *capacitor::CalcImpedance(cases[0].in).z;
    // √(10.1² + 96.32²) = 96.85 ohm, where 96.32 is the difference between the two reactances.
    EXPECT_NEAR(std::hypot(start.re, start.im), 96.85, 0.01);
    // The phase is negative because the capacitor's reactance outweighs the coil's at this
    // frequency.
    EXPECT_NEAR(ComplexPhaseDeg(start), -84.0, 0.05);
}

TEST(CapacitorReactance, ResonanceInSeriesAndParallel) {
    // The last argument chooses parallel (true) or series (false). In series the value is
    // 1/(2π√(LC)) = 1/(2π · 1e-4) = 1591.549 Hz.
    EXPECT_NEAR(*capacitor::CalcResonanceFrequency(10e-3, 1 * uF, 0.1, false), 1591.549, 5e-4);
    // √(1/(LC) − (Ri/L)²)/2π with Ri = 10 ohm: √(1e8 − 1e6)/2π
    EXPECT_NEAR(*capacitor::CalcResonanceFrequency(10e-3, 1 * uF, 10, true), std::sqrt(99e6) / (2 * M_PI), 1e-6);
    EXPECT_FALSE(capacitor::CalcResonanceFrequency(0, 1 * uF, 0, false));
    EXPECT_FALSE(capacitor::CalcResonanceFrequency(10e-3, 1e-11, 0, false));
    EXPECT_FALSE(capacitor::CalcResonanceFrequency(10e-3, 1 * uF, -1, true));
    // (Ri/L)² above 1/(LC): no resonance, rather than the root of a negative number.
    EXPECT_FALSE(capacitor::CalcResonanceFrequency(10e-3, 1 * uF, 1000, true));
    // Closer to the limit than the case above: (200 / 0.01)² = 4e8 still exceeds 1/(LC) = 1e8.
    // With these L and C the two terms become equal at Ri = 100 ohm.
    EXPECT_FALSE(capacitor::CalcResonanceFrequency(10e-3, 1 * uF, 200, true));

    // This check takes the text of the two inputs, so it also covers a decimal comma, a malformed
    // number and an empty field, none of which the numeric function can see.
    EXPECT_TRUE(capacitor::CanComputeResonance("10", "1"));
    EXPECT_TRUE(capacitor::CanComputeResonance("0,001", "1"));
    EXPECT_FALSE(capacitor::CanComputeResonance("0", "1"));
    EXPECT_FALSE(capacitor::CanComputeResonance("10", "1..0"));
    EXPECT_FALSE(capacitor::CanComputeResonance("", "1"));
}

TEST(CapacitorUnits, ScaleByTheirCaptions) {
    // Factors are looked up by caption text. Both spellings of micro must give the same factor,
    // and an unknown caption falls back to 1, leaving the number unscaled.
    EXPECT_DOUBLE_EQ(capacitor::capacitanceFactor("pF"), 1e-12);
    EXPECT_DOUBLE_EQ(capacitor::capacitanceFactor("µF"), 1e-6);
    EXPECT_DOUBLE_EQ(capacitor::capacitanceFactor("uF"), 1e-6);
    EXPECT_DOUBLE_EQ(capacitor::inductanceFactor("mH"), 1e-3);
    EXPECT_DOUBLE_EQ(capacitor::resistanceFactor("kOhm"), 1e3);
    EXPECT_DOUBLE_EQ(capacitor::frequencyFactor("MHz"), 1e6);
    EXPECT_DOUBLE_EQ(capacitor::frequencyFactor("unknown"), 1);
}

// ---- standard values ----

TEST(StandardCapacitor, StartValuesFindTheNearestAndItsPairs) {
    // The arguments are target, series index, tolerance in percent and number of decades. The
    // nearest value is off by (120 - 112) / 112 = 7.14 %, beyond the 5 % tolerance, yet the result
    // is valid: the tolerance limits the pairs, not the nearest single value.
    const auto s = capacitor::FindStandardCapacitor(112 * uF, 2, 5, 2);
    ASSERT_TRUE(s.valid);
    EXPECT_NEAR(s.nearest, 120 * uF, 1e-12);
    EXPECT_NEAR(s.deviation, 7.142857, 1e-5);
    ASSERT_FALSE(s.combinations.empty());
    // Kind 0 is a parallel pair, whose capacitances add: 100 + 12 = 112 µF, so the deviation is
    // zero.
    const auto& first = s.combinations[0];
    EXPECT_EQ(first.kind, 0);
    EXPECT_NEAR(first.first, 100 * uF, 1e-12);
    EXPECT_NEAR(first.second, 12 * uF, 1e-12);
    EXPECT_NEAR(first.deviation, 0, 1e-9);
    // Finds the first series pair (kind 1): 120 · 1800 / (120 + 1800) = 112.5 µF, which is 0.446 %
    // above the target. The pointer refers into s.combinations and is usable only while s lives.
    const capacitor::Combination* series = nullptr;
    for (const auto& c : s.combinations)
        if (c.kind == 1 && !series) series = &c;
    ASSERT_NE(series, nullptr);
    EXPECT_NEAR(series->first, 120 * uF, 1e-12);
    EXPECT_NEAR(series->second, 1.8e-3, 1e-12);
    EXPECT_NEAR(series->total, 112.5 * uF, 1e-11);
    EXPECT_NEAR(series->deviation, 0.446, 1e-3);
    // Every pair lies within the tolerance and within two decades of each other.
    for (const auto& c : s.combinations) {
        // Deviations are signed, so the absolute value is needed to catch pairs that fall too far
        // below the target.
        EXPECT_LE(std::fabs(c.deviation), 5);
        EXPECT_LT(c.first / c.second, 100);
        EXPECT_GT(c.first / c.second, 0.01);
    }
}

TEST(StandardCapacitor, BracketsTheTargetFromBelowAndAbove) {
    // The two last fields fix where each search begins: parallel pairs start with a standard value
    // below the target, since adding a capacitor raises the total, and series pairs start with one
    // above it. For 100 nF, itself a standard value, these are its neighbours 82 and 120 nF.
    struct Case {
        const char* what;
        double target;
        int series;
        double nearest, deviation, firstParallel, firstSeries;
    };
    const Case cases[] = {
        {"a series value itself", 100 * nF, 2, 100 * nF, 0, 82 * nF, 120 * nF},
        {"nearer to 10 than to 6.8", 9.8 * nF, 1, 10 * nF, 2.0408, 6.8 * nF, 10 * nF},
        {"halfway takes the larger", 2.1 * nF, 2, 2.2 * nF, 4.7619, 1.8 * nF, 2.2 * nF},
    };
    for (const Case& c : cases) {
        const auto s = capacitor::FindStandardCapacitor(c.target, c.series, 10, 2);
        ASSERT_TRUE(s.valid) << c.what;
        EXPECT_NEAR(s.nearest, c.nearest, c.nearest * 1e-9) << c.what;
        EXPECT_NEAR(s.deviation, c.deviation, 1e-4) << c.what;
        // Only the first pair of each kind is compared, because later ones start from other
        // standard values.
        bool parallelSeen = false, seriesSeen = false;
        for (const auto& p : s.combinations) {
            if (p.kind == 0 && !parallelSeen) {
                parallelSeen = true;
                EXPECT_NEAR(p.first, c.firstParallel, c.firstParallel * 1e-9) << c.what;
            }
            if (p.kind == 1 && !seriesSeen) {
                seriesSeen = true;
                EXPECT_NEAR(p.first, c.firstSeries, c.firstSeries * 1e-9) << c.what;
            }
        }
        // Without this check, a kind that yields no pairs would skip its comparison unnoticed.
        EXPECT_TRUE(parallelSeen && seriesSeen) << c.what;
    }
}

TEST(StandardCapacitor, StoresNoPairTwiceInReverseOrder) {
    for (int series = 1; series <= 3; ++series)
        for (int decades = 1; decades <= 3; ++decades) {
            const auto s = capacitor::FindStandardCapacitor(47 * nF, series, 10, decades);
            const int n = capacitor::CapacitorSeriesCount[series];
            // The bound allows, for each of the two kinds, at most one pair per standard value and
            // decade searched.
            EXPECT_LE(static_cast<int>(s.combinations.size()), 2 * n * decades);
            // With j below i, an entry is never compared with itself. That matters for pairs of
            // two equal values, which are their own reverse and would otherwise fail.
            for (std::size_t i = 0; i < s.combinations.size(); ++i)
                for (std::size_t j = 0; j < i; ++j) {
                    const auto& a = s.combinations[i];
                    const auto& b = s.combinations[j];
                    // Compares series index and exponent, which are exact, where products in
                    // farads could differ by rounding.
                    EXPECT_FALSE(a.firstIndex == b.secondIndex && a.firstExponent == b.secondExponent &&
                                 a.secondIndex == b.firstIndex && a.secondExponent == b.firstExponent)
                        << series << " " << decades << " " << i;
                }
        }
    // 2 nF in E6: 1 nF ∥ 1 nF first; 1 nF in the other order would be the same pair.
    const auto s = capacitor::FindStandardCapacitor(2 * nF, 1, 10, 1);
    // Counting makes the test fail both when the equal pair is missing (0) and when it is stored
    // twice (2).
    int same = 0;
    for (const auto& c : s.combinations)
        if (c.kind == 0 && std::fabs(c.first - 1 * nF) < 1e-15 && std::fabs(c.second - 1 * nF) < 1e-15) ++same;
    EXPECT_EQ(same, 1);
}

// Pins the limits from both sides: 9 pF is refused and 11 pF accepted, 0.1 F is refused and 0.09 F
// accepted. A series index of 4 and a search over 0 decades are refused even for a good target.
TEST(StandardCapacitor, RefusesTargetsOutsideItsRange) {
    EXPECT_FALSE(capacitor::FindStandardCapacitor(9 * pF, 2, 5, 2).valid);
    EXPECT_FALSE(capacitor::FindStandardCapacitor(0.2, 2, 5, 2).valid);
    EXPECT_FALSE(capacitor::FindStandardCapacitor(0.1, 2, 5, 2).valid);
    EXPECT_FALSE(capacitor::FindStandardCapacitor(-1, 2, 5, 2).valid);
    EXPECT_FALSE(capacitor::FindStandardCapacitor(1 * nF, 4, 5, 2).valid);
    EXPECT_FALSE(capacitor::FindStandardCapacitor(1 * nF, 2, 5, 0).valid);
    EXPECT_TRUE(capacitor::FindStandardCapacitor(11 * pF, 2, 5, 2).valid);
    EXPECT_TRUE(capacitor::FindStandardCapacitor(0.09, 2, 5, 2).valid);
}

TEST(StandardCapacitor, SortsByAbsoluteDeviation) {
    std::vector<capacitor::Combination> list(4);
    const double dev[] = {3, -0.5, -4, 1};
    for (int i = 0; i < 4; ++i) list[i].deviation = dev[i];
    // The result is a list of positions, not of combinations: magnitudes 0.5, 1, 3, 4 stand at 1,
    // 3, 0, 2.
    EXPECT_EQ(capacitor::sortedByDeviation(list), (std::vector<int>{1, 3, 0, 2}));
    // The key packs exponent and index into one integer, -7 · 256 + 3 = -1789, so the exponent
    // decides the order first as long as the index stays below 256.
    EXPECT_EQ(capacitor::SeriesPositionKey(3, -7), -7 * 256 + 3);
}

// ---- markings ----

struct MarkingCase {
    const char* marking;
    capacitor::Family family;
    int variant;
    const char* german;
    const char* english;
};

TEST(CapacitorMarking, DecodesEveryFormInBothLanguages) {
    using F = capacitor::Family;
    // In three-digit codes the last digit is a power of ten applied to picofarads: 104 is 10 · 10⁴
    // pF = 100 nF, and 475 is 4.7 µF. Letter case matters: D is a tolerance, d a voltage, and k is
    // refused where K is ±10 %. For SMD electrolytics the letter gives the voltage and also stands
    // at the decimal point, so 4E7 is 4.7 µF at 16 V.
    const MarkingCase cases[] = {
        {"331", F::FilmCeramic, 1, "Wert 330 pF / 500 V?", "value 330 pF / 500 V?"},
        // a last digit 8 or 9 multiplies by 0.01 or 0.1: 109 is 10 x 0.1 pF
        {"109", F::FilmCeramic, 1, "Wert 1,00 pF / 500 V?", "value 1.00 pF / 500 V?"},
        {"339", F::FilmCeramic, 1, "Wert 3,30 pF / 500 V?", "value 3.30 pF / 500 V?"},
        {"478", F::FilmCeramic, 1, "Wert 470 fF / 500 V?", "value 470 fF / 500 V?"},
        {"479J", F::FilmCeramic, 3, "Wert 4,70 pF / ±5 % / 500 V?", "value 4.70 pF / ±5 % / 500 V?"},
        {"104K", F::FilmCeramic, 3, "Wert 100 nF / ±10 % / 500 V?", "value 100 nF / ±10 % / 500 V?"},
        {"104Kd", F::FilmCeramic, 3, "Wert 100 nF / ±10 % / 250 V", "value 100 nF / ±10 % / 250 V"},
        {"47J", F::FilmCeramic, 2, "Wert 47,0 pF / ±5 % / 500 V?", "value 47.0 pF / ±5 % / 500 V?"},
        {"47D", F::FilmCeramic, 2, "Wert 47,0 pF / ±0,5 pF ±0,5 % / 500 V?", "value 47.0 pF / ±0.5 pF ±0.5 % / 500 V?"},
        {"4n7", F::FilmCeramic, 6, "Wert 4,70 nF / 500 V?", "value 4.70 nF / 500 V?"},
        {"n47", F::FilmCeramic, 6, "Wert 470 pF / 500 V?", "value 470 pF / 500 V?"},
        {"47n", F::FilmCeramic, 6, "Wert 47,0 nF / 500 V?", "value 47.0 nF / 500 V?"},
        {"p47", F::FilmCeramic, 5, "Wert 470 fF / 500 V?", "value 470 fF / 500 V?"},
        {"4µ7", F::FilmCeramic, 7, "Wert 4,70 µF / 500 V?", "value 4.70 µF / 500 V?"},
        {"4n7D", F::FilmCeramic, 6, "Wert 4,70 nF / ±0.5 pF ±0.5 % / 500 V?", "value 4.70 nF / ±0.5 pF ±0.5 % / 500 V?"},
        {".1", F::FilmCeramic, 4, "Wert 100 nF / 500 V?", "value 100 nF / 500 V?"},
        {",1", F::FilmCeramic, 4, "Wert 100 nF / 500 V?", "value 100 nF / 500 V?"},
        {"0.1d", F::FilmCeramic, 4, "Wert 100 nF / 250 V", "value 100 nF / 250 V"},
        {"47", F::FilmCeramic, 0, "?", "?"},
        {"47000", F::FilmCeramic, 0, "?", "?"},
        {"-47", F::FilmCeramic, 0, "?", "?"},
        {"104k", F::FilmCeramic, 0, "?", "?"},
        {"104KD", F::FilmCeramic, 0, "?", "?"},
        {"475", F::Tantalum, 11, "Wert 4,70 µF", "value 4.70 µF"},
        {"4.7", F::Tantalum, 12, "Wert 4,7 µF", "value 4.7 µF"},
        {"4,7", F::Tantalum, 12, "Wert 4,7 µF", "value 4.7 µF"},
        {"47", F::Tantalum, 13, "Wert 47 µF", "value 47 µF"},
        {"-47", F::Tantalum, 0, "?", "?"},
        {"-4n7", F::FilmCeramic, 0, "?", "?"},
        {"4750", F::Tantalum, 0, "?", "?"},
        {"E47", F::SmdElectrolytic, 21, "Wert 470 nF / 16 V", "value 470 nF / 16 V"},
        {"4E7", F::SmdElectrolytic, 21, "Wert 4,7 µF / 16 V", "value 4.7 µF / 16 V"},
        {"47E", F::SmdElectrolytic, 21, "Wert 47 µF / 16 V", "value 47 µF / 16 V"},
        {"C10", F::SmdElectrolytic, 21, "Wert 100 nF / 6,3 V", "value 100 nF / 6.3 V"},
        {"4EE", F::SmdElectrolytic, 0, "?", "?"},
        {"470", F::SmdElectrolytic, 0, "?", "?"},
    };
    for (bool english : {false, true}) {
        // The language is global state that changes the decoded line, so it must be set before the
        // calls below.
        AppSettings.Language = english ? "english" : "deutsch";
        for (const MarkingCase& c : cases) {
            const auto out = capacitor::DecodeCapacitorMarking(c.marking, c.family);
            // The whole line is compared, so spacing, decimal sign and the trailing question mark
            // after an assumed voltage all count.
            EXPECT_EQ(out.line, english ? c.english : c.german) << c.marking;
            // Refused markings may report any variant below 1 or above 90, so the two cases need
            // separate checks.
            if (c.variant > 0) EXPECT_EQ(out.variant, c.variant) << c.marking;
            else EXPECT_TRUE(out.variant < 1 || out.variant > 90) << c.marking;
        }
    }
    // Puts the shared setting back to German for tests that run later in the same process. The
    // loop uses EXPECT, which does not return on failure, so this line is reached even when a row
    // fails.
    AppSettings.Language = "deutsch";
}

}  // namespace
