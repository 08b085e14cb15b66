// The bass-reflex alignments: the five Qts tables with their lookup and
// edge rules, the alignment list and the port length of an alignment.

#include "boxes/reflex_alignments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arithmetic.h"
#include "core/config_file.h"

namespace {

using C = ReflexTableColumn;

const char* nameOf(C c) {
    switch (c) {
    case C::QB3Alpha: return "QB3 alpha";
    case C::QB3Tuning: return "QB3 h";
    case C::BB4Alpha: return "BB4 alpha";
    case C::C4Alpha: return "C4 alpha";
    case C::C4Tuning: return "C4 h";
    }
    return "";
}

TEST(ReflexAlignments, TableMatchIsStrict) {
    EXPECT_TRUE(QtsTableMatch(0.3, 0.31, 0.0100001));
    EXPECT_FALSE(QtsTableMatch(0.5, 0.25, 0.25));
    EXPECT_FALSE(QtsTableMatch(0.25, 0.5, 0.25));
}

TEST(ReflexAlignments, LookupTakesTheNearestRowAndTheEdgeRules) {
    struct Case {
        C column;
        double qts;
        double value;
    } cases[] = {
        // First, inner and last rows.
        {C::QB3Alpha, 0.10, 34.3925}, {C::QB3Alpha, 0.41, 1.0065}, {C::QB3Alpha, 0.56, 0.0111},
        {C::QB3Tuning, 0.10, 3.8416}, {C::QB3Tuning, 0.41, 0.9889}, {C::QB3Tuning, 0.56, 0.7677},
        {C::BB4Alpha, 0.20, 5.898},   {C::BB4Alpha, 0.35, 1.8467},  {C::BB4Alpha, 0.70, 0.4133},
        {C::C4Alpha, 0.25, 3.8961},   {C::C4Alpha, 0.41, 1.007},    {C::C4Alpha, 0.70, 0.1946},
        {C::C4Tuning, 0.25, 1.0338},  {C::C4Tuning, 0.32, 1.1086},  {C::C4Tuning, 0.70, 0.6116},
        // Between rows: the nearer row; on the half step the stored double
        // (0.345 lies just below) decides.
        {C::QB3Alpha, 0.3449, 1.9699}, {C::QB3Alpha, 0.3451, 1.7964}, {C::QB3Alpha, 0.345, 1.9699},
        {C::C4Tuning, 0.3449, 1.1012}, {C::C4Tuning, 0.3451, 1.0926},
        // Below the rows.
        {C::QB3Alpha, 0.05, 34.3925}, {C::QB3Tuning, 0.0, 3.8416},
        {C::BB4Alpha, 0.15, 6.0},      // not the first row's 5.898
        {C::BB4Alpha, 0.194, 6.0},
        {C::BB4Alpha, 0.196, 5.898},   // the 0.20 row matches and overrides the rule
        {C::C4Alpha, 0.20, 3.8931},    // not the first row's 3.8961
        {C::C4Alpha, 0.245, 3.8931},   // the rule holds at 0.245 itself
        {C::C4Alpha, 0.2451, 3.8961},
        {C::C4Tuning, 0.20, 1.0},
        // Above the rows.
        {C::QB3Alpha, 0.60, 0.0111},
        {C::QB3Tuning, 0.5649, 0.7677}, {C::QB3Tuning, 0.565, 0.76}, {C::QB3Tuning, 0.60, 0.76},
        {C::BB4Alpha, 0.90, 0.4133},
        {C::C4Alpha, 0.7049, 0.1946},   {C::C4Alpha, 0.705, 0.19},    {C::C4Alpha, 0.90, 0.19},
        {C::C4Tuning, 0.7049, 0.6116},  {C::C4Tuning, 0.706, 0.6},    {C::C4Tuning, 0.90, 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ReflexTableValue(c.column, c.qts), c.value) << nameOf(c.column) << " at Qts " << c.qts;
    }
}

// A mistyped row breaks the run of its column: the volume ratios and the
// QB3 tuning fall with Qts, the C4 tuning rises to its top at 0.32 and
// falls after it, and the step from row to row changes only a little.
TEST(ReflexAlignments, EveryColumnRunsSmoothlyOverItsRows) {
    struct Range {
        C column;
        int first, last, top;   // Qts in hundredths; top: the last rising row
    } ranges[] = {
        {C::QB3Alpha, 10, 56, 10}, {C::QB3Tuning, 10, 56, 10}, {C::BB4Alpha, 20, 70, 20},
        {C::C4Alpha, 25, 70, 25},  {C::C4Tuning, 25, 70, 32},
    };
    for (const Range& r : ranges) {
        const auto row = [&](int n) { return ReflexTableValue(r.column, n / 100.0); };
        for (int n = r.first + 1; n <= r.last; ++n) {
            if (n <= r.top) {
                EXPECT_GT(row(n), row(n - 1)) << nameOf(r.column) << " row " << n;
            } else {
                EXPECT_LT(row(n), row(n - 1)) << nameOf(r.column) << " row " << n;
            }
            if (n == r.last) continue;
            const double step = row(n) - row(n - 1);
            const double next = row(n + 1) - row(n);
            // Round its top the C4 tuning bends by at most 0.0034 per row.
            const double bound =
                r.column == C::C4Tuning ? 0.004 : 0.3 * std::max(std::fabs(step), std::fabs(next));
            EXPECT_LT(std::fabs(next - step), bound) << nameOf(r.column) << " row " << n;
        }
    }
}

TEST(ReflexAlignments, BoxVolumeRoutinesDivideAndTuningRoutinesMultiply) {
    EXPECT_DOUBLE_EQ(QB3BoxVolume(100, 0.41), 100 / 1.0065);
    EXPECT_DOUBLE_EQ(QB3Tuning(30, 0.41), 30 * 0.9889);
    EXPECT_DOUBLE_EQ(BB4BoxVolume(100, 0.41), 100 / 1.3181);
    EXPECT_DOUBLE_EQ(C4BoxVolume(100, 0.41), 100 / 1.007);
    EXPECT_DOUBLE_EQ(C4Tuning(30, 0.41), 30 * 0.9886);
}

TEST(ReflexAlignments, AlignmentListGivesVolumeAndTuning) {
    TDriverParams d;
    d.Vas = 50;
    d.fs = 30;
    struct Case {
        int index;
        double qts;
        int count;
        double volume, tuning;
    } cases[] = {
        {1, 0.60, 1, 50 / 0.0111, 0.76 * 30},   // about 90 x Vas
        {1, 0.41, 2, 100 / 1.0065, 0.9889 * 30},
        {2, 0.15, 1, 50 / 6.0, 30},              // BB4 always tunes to fs
        {2, 0.41, 1, 50 / 1.3181, 30},
        {3, 0.20, 1, 50 / 3.8931, 30},           // h = 1.0 below the C4 rows
        {3, 0.41, 3, 150 / 1.007, 0.9886 * 30},
        // The fixed alignments ignore the driver's Qts.
        {4, 0.70, 1, 50 / 1.06, 30},
        {5, 0.20, 2, 100 / 1.69, 1.117 * 30},
        {6, 0.50, 1, 50 / 1.91, 0.974 * 30},
    };
    for (const Case& c : cases) {
        d.Qts = c.qts;
        const auto a = ReflexAlignmentFor(c.index, d, c.count);
        ASSERT_TRUE(a) << c.index;
        EXPECT_NEAR(a->boxVolume, c.volume, 1e-9) << kReflexAlignmentItems[c.index] << " Qts " << c.qts;
        EXPECT_NEAR(a->tuning, c.tuning, 1e-12) << kReflexAlignmentItems[c.index] << " Qts " << c.qts;
    }
    d.Qts = 0.60;
    EXPECT_NEAR(ReflexAlignmentFor(1, d, 1)->boxVolume / d.Vas, 90.1, 0.05);
    // "Tip" is the box computation's rule; other indexes do nothing.
    for (const int index : {kReflexTipAlignment, -1, 7}) EXPECT_FALSE(ReflexAlignmentFor(index, d, 1)) << index;
}

TEST(ReflexAlignments, PortLengthOfAnAlignment) {
    const double area = 100 * std::numbers::pi / 4;   // one 10 cm port
    // The default driver in a QB3 box: Qts 0.41 gives α 1.0065, h 0.9889.
    const TDriverParams d = DefaultDriver();
    const auto qb3 = ReflexAlignmentFor(1, d, 1);
    ASSERT_TRUE(qb3);
    EXPECT_NEAR(qb3->boxVolume, 242.42, 0.005);
    EXPECT_NEAR(qb3->tuning, 28.68, 0.005);
    const double expected = 30000 * area / (qb3->tuning * qb3->tuning * qb3->boxVolume) - 0.846 * std::sqrt(area);
    EXPECT_DOUBLE_EQ(AlignmentPortLength(area, qb3->tuning, qb3->boxVolume), expected);
    EXPECT_NEAR(expected, 4.32, 0.005);

    // No port area yet: length 0. A driver without fs or Vas would divide by zero.
    EXPECT_EQ(AlignmentPortLength(0, 30, 100), 0);
    EXPECT_EQ(AlignmentPortLength(area, 0, 100), 0);
    EXPECT_EQ(AlignmentPortLength(area, 30, 0), 0);
}

TEST(ReflexAlignments, PortsBuiltToTheLengthTuneToTheTargetWhateverTheirCount) {
    // A C4 box with 1 to 4 ports of 5 cm: each port carries its own end
    // correction, so the ports tuned back through Helmholtz (0.732 d each)
    // meet the alignment's tuning; one correction for the combined area
    // tuned 4 ports 6 % high.
    TDriverParams d;
    d.Qts = 0.4;
    d.fs = 30;
    d.Vas = 50;
    const auto c4 = ReflexAlignmentFor(3, d, 1);
    ASSERT_TRUE(c4);
    const double diameter = 5;
    for (int ports = 1; ports <= 4; ++ports) {
        SCOPED_TRACE(ports);
        const double area = ports * diameter * diameter * std::numbers::pi / 4;
        const double length = AlignmentPortLength(area, c4->tuning, c4->boxVolume, ports);
        ASSERT_GT(length, 0);
        const double tuned = PortTuningFrequency(diameter, ports, length, c4->boxVolume, 0.732);
        EXPECT_NEAR(tuned / c4->tuning, 1.0, 0.01);
    }
    const double oneArea = diameter * diameter * std::numbers::pi / 4;
    EXPECT_DOUBLE_EQ(AlignmentPortLength(oneArea, c4->tuning, c4->boxVolume, 1),
                     AlignmentPortLength(oneArea, c4->tuning, c4->boxVolume))
        << "one port: the length of before";
}

}  // namespace
