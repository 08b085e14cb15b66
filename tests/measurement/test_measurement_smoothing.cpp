// Smoothing over 1/n octave: the octave fractions, the sample counts and
// the samples themselves.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "measurement/measurement_smoothing.h"

namespace {

using namespace measurement;

TEST(MeasurementSmoothing, ScrollPositionsGiveOctaveFractionsAndSampleCounts) {
    // Positions 1 to 10 are the fraction itself, 11 to 14 double from 12 up to 96, and a position
    // outside 1 to 14 falls back to a whole octave.
    const int positions[][2] = {{1, 1},   {2, 2},   {6, 6},   {10, 10}, {11, 12},
                                {12, 24}, {13, 48}, {14, 96}, {0, 1},   {15, 1}};
    for (const auto& p : positions) EXPECT_EQ(OctaveFraction(p[0]), p[1]) << p[0];
    // The count is 900 / n rounded to the nearest integer, with halves going to the even
    // neighbour: 112.5 gives 112 for n = 8, but 37.5 gives 38 for n = 24.
    const int counts[][2] = {{1, 900}, {6, 150}, {7, 129}, {8, 112}, {12, 75}, {24, 38}, {48, 19}, {96, 9}};
    for (const auto& c : counts) EXPECT_EQ(smoothingSampleCount(c[0]), c[1]) << c[0];
}

/// The sampling written out plainly: a samples by logarithmic interpolation.
double plainSmoothed(const GridArray& raw, int first, int last, int i, int n) {
    const int a = smoothingSampleCount(n);
    // Half the window width in octaves, applied to either side of the centre. For n = 6 at 1000 Hz
    // the samples run from about 944 to 1059 Hz.
    const double b = 0.5 / n;
    const double f = IndexToFrequency(i);
    const double fl = f / PowerOf(2, b);
    const double fu = f * PowerOf(2, b);
    double sum = 0;
    for (int o = 1; o <= a; ++o) {
        // The first sample lies on the lower edge and the last on the upper one. A sample beyond
        // the measured range is clamped to its end point, so it still counts and the divisor stays
        // a.
        const int j = ClampIntRange(first, last, FrequencyToIndex(InterpolateLogarithmic(1, fl, a, fu, o)));
        sum += raw[std::size_t(j)];
    }
    return sum / a;
}

TEST(MeasurementSmoothing, AveragesLogSpacedSamplesAcrossTheWindow) {
    GridArray raw{};
    // Each point holds its own frequency, so a smoothed value can be read directly as a mean
    // frequency.
    for (int i = 0; i < kGridPoints; ++i) raw[std::size_t(i)] = IndexToFrequency(i);
    const int first = FrequencyToIndex(20);
    const int last = FrequencyToIndex(20000);
    for (int n : {1, 6, 24, 96}) {
        GridArray out{};
        smoothCurve(raw, first, last, n, out);
        for (double f : {20.0, 55.5, 1000.0, 7300.0, 20000.0}) {
            const int i = FrequencyToIndex(f);
            EXPECT_NEAR(out[std::size_t(i)], plainSmoothed(raw, first, last, i, n), 1e-9) << n << " " << f;
        }
        EXPECT_EQ(out[std::size_t(first - 1)], 0) << "outside the range nothing is written";
    }
    // 1/6 octave at 1 kHz: 150 samples between 891 and 1122 Hz.
    GridArray out{};
    smoothCurve(raw, first, last, 6, out);
    // These bounds are wider than the window itself and serve as a coarse check that does not
    // depend on plainSmoothed.
    EXPECT_GT(out[std::size_t(FrequencyToIndex(1000))], 891);
    EXPECT_LT(out[std::size_t(FrequencyToIndex(1000))], 1122);
}

TEST(MeasurementSmoothing, EveryPointOfEveryWidthIsTheMeanOfItsSamples) {
    // A rough curve, so that a sample counted at the neighbouring grid point shows.
    GridArray raw{};
    // The last term mostly steps by 1 between neighbours. A single sample off by such a step moves
    // even a mean of 900 samples by about 0.001, far above the tolerance of 1e-9.
    for (int i = 0; i < kGridPoints; ++i) raw[std::size_t(i)] = 80 + 10 * std::sin(i * 0.7) + (i % 7);
    // The whole grid exercises clamping at the limits of the array, the inner range clamping at
    // the limits of a measurement.
    for (auto [first, last] : {std::pair{0, kGridLastIndex}, std::pair{FrequencyToIndex(35), FrequencyToIndex(9000)}})
        for (int position = 1; position <= 14; ++position) {
            const int n = OctaveFraction(position);
            GridArray out{};
            smoothCurve(raw, first, last, n, out);
            // The fatal assertion ends the test at the first wrong point, instead of reporting
            // thousands of them.
            for (int i = first; i <= last; ++i)
                ASSERT_NEAR(out[std::size_t(i)], plainSmoothed(raw, first, last, i, n), 1e-9)
                    << "1/" << n << " octave at " << IndexToFrequency(i) << " Hz";
        }
}

TEST(MeasurementSmoothing, ShortRangesAnywhereAndASmoothingInPlaceKeepTheMean) {
    GridArray raw{};
    for (int i = 0; i < kGridPoints; ++i) raw[std::size_t(i)] = 60 + 15 * std::cos(i * 0.3) + (i % 5);
    // Down to one point, at either end of the grid, and forty points below
    // the top of a decade, where the windows are widest.
    const std::pair<int, int> ranges[] = {{0, 0},       {0, 1},       {57, 57},
                                          {500, 502},   {950, 990},   {1850, 1890},
                                          {kGridLastIndex - 40, kGridLastIndex},
                                          {kGridLastIndex - 1, kGridLastIndex},
                                          {kGridLastIndex, kGridLastIndex}};
    for (auto [first, last] : ranges)
        for (int n : {1, 3, 96}) {
            GridArray out{};
            smoothCurve(raw, first, last, n, out);
            GridArray inPlace = raw;
            // Source and target are the same array here. A result written too early would be read
            // back as input for later points, so the outcome is compared exactly with the separate
            // run.
            smoothCurve(inPlace, first, last, n, inPlace);
            for (int i = first; i <= last; ++i) {
                ASSERT_NEAR(out[std::size_t(i)], plainSmoothed(raw, first, last, i, n), 1e-9) << first << ".." << last << " 1/" << n;
                ASSERT_EQ(inPlace[std::size_t(i)], out[std::size_t(i)]) << first << ".." << last << " 1/" << n;
            }
        }
}

TEST(MeasurementSmoothing, APointThatIsNoNumberSpoilsOnlyTheWindowsThatReachIt) {
    GridArray raw{};
    raw.fill(70);
    const int bad = FrequencyToIndex(1000);
    // A sum carried along from point to point would keep the NaN for good, because subtracting it
    // again does not remove it. The points above 1000 Hz check that this does not happen.
    raw[std::size_t(bad)] = std::nan("");
    GridArray out{};
    smoothCurve(raw, 0, kGridLastIndex, 3, out);
    EXPECT_TRUE(std::isnan(out[std::size_t(bad)]));
    // At 1/3 octave the window around 500 Hz ends near 561 Hz and the one around 2000 Hz starts
    // near 1782 Hz, so neither reaches the bad point.
    for (double f : {20.0, 500.0, 2000.0, 50000.0}) EXPECT_DOUBLE_EQ(out[std::size_t(FrequencyToIndex(f))], 70) << f;
}

TEST(MeasurementSmoothing, TheEndValuesStandInBeyondTheMeasuredRange) {
    // A flat curve from 20 Hz stays flat at its edges: no zero from outside enters.
    GridArray raw{};
    const int first = FrequencyToIndex(20);
    const int last = FrequencyToIndex(2000);
    // Outside the range the array stays 0. The octave around 20 Hz reaches down to about 14 Hz, so
    // reading those zeros would pull the mean below 85.
    for (int i = first; i <= last; ++i) raw[std::size_t(i)] = 85;
    GridArray out{};
    smoothCurve(raw, first, last, 1, out);
    EXPECT_DOUBLE_EQ(out[std::size_t(first)], 85);
    EXPECT_DOUBLE_EQ(out[std::size_t(last)], 85);
    // An empty range writes nothing.
    GridArray untouched{};
    // Both forms of an empty range must return before any access: a negative index, even with
    // first equal to last, and a first index above the last.
    smoothCurve(raw, -1, -1, 1, untouched);
    smoothCurve(raw, 50, 40, 1, untouched);
    EXPECT_EQ(untouched, GridArray{});
}

}  // namespace
