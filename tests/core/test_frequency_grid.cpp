/*
 * Verifies the mapping between frequencies and indexes of a fixed grid, and the coarser grid and
 * range settings used for export. Index to frequency and back must give the same index for every
 * grid point, and each export frequency must lie exactly on the fine grid. Inputs outside a range
 * go to its nearest end or to a default.
 */
#include "core/frequency_grid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FrequencyGrid, EveryIndexRoundTripsAndTheGridRises) {
    const GridArray& grid = FrequencyGrid();
    for (int i = 0; i <= kGridLastIndex; ++i) {
        EXPECT_EQ(FrequencyToIndex(IndexToFrequency(i)), i) << i;
        if (i > 0) {
            EXPECT_GT(grid[std::size_t(i)], grid[std::size_t(i - 1)]) << i;
        }
    }
}

TEST(FrequencyGrid, BandEdges) {
    struct Case {
        int index;
        double f;
    };
    // The step grows tenfold at 100, 1000 and 10000 Hz, starting at 0.1 Hz. Index 989 is 1 + 989 *
    // 0.1 = 99.9, and index 991 is already 101.
    const Case cases[] = {
        {0, 1},        {1, 1.1},      {10, 2},       {90, 10},      {989, 99.9},   {990, 100},
        {991, 101},    {1889, 999},   {1890, 1000},  {1891, 1010},  {2789, 9990},  {2790, 10000},
        {2791, 10100}, {2890, 20000}, {3689, 99900}, {3690, 100000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(IndexToFrequency(c.index), c.f) << c.index;
        EXPECT_EQ(FrequencyToIndex(c.f), c.index) << c.f;
    }
    EXPECT_DOUBLE_EQ(IndexToFrequency(-1), 1);
    EXPECT_DOUBLE_EQ(IndexToFrequency(3691), 100000);
}

TEST(FrequencyGrid, FrequenciesBetweenPointsRoundToTheNearestHalvesToEven) {
    struct Case {
        double f;
        int index;
    };
    // Rounding applies to the position on the grid, not to the frequency: 2.25 Hz lies at 12.5 and
    // goes to the even 12, 2.75 Hz at 17.5 goes to 18.
    const Case cases[] = {
        {-5, 0},       {0.5, 0},       {1.04, 0},     {2.25, 12},    {2.75, 18},
        {100.4, 990},  {100.5, 990},   {100.6, 991},  {150.5, 1040}, {151.5, 1042},
        {1004, 1890},  {1005, 1890},   {1015, 1892},  {99949, 3689}, {99950, 3690},
        {100000, 3690}, {1e9, 3690},   {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FrequencyToIndex(c.f), c.index) << c.f;
}

TEST(FrequencyGrid, ExportGridHas281PointsOnTheFineGrid) {
    const auto& grid = ExportFrequencyGrid();
    ASSERT_EQ(grid.size(), 281u);
    struct Case {
        int number;
        int f;
    };
    // Numbers start at 10, so 10 to 290 make 281 points. Number 5 and number 300 are limited to
    // the two ends.
    const Case cases[] = {{10, 10},   {100, 100},   {101, 110},     {190, 1000},  {191, 1100},
                          {280, 10000}, {281, 11000}, {290, 20000}, {5, 10},      {300, 20000}};
    for (const Case& c : cases) EXPECT_EQ(ExportFrequency(c.number), c.f) << c.number;
    for (int n = kExportFirstNumber; n <= kExportLastNumber; ++n) {
        const int f = grid[std::size_t(n - kExportFirstNumber)];
        EXPECT_EQ(f, ExportFrequency(n));
        EXPECT_DOUBLE_EQ(IndexToFrequency(FrequencyToIndex(f)), f) << "number " << n;
    }
}

TEST(FrequencyGrid, ExportRangeSettings) {
    const int lower[] = {2, 5, 10, 20, 50, 100, 10, 10};
    const int upper[] = {10, 20, 40, 50, 100, 20, 20, 20};
    const int step[] = {30, 15, 10, 6, 5, 4, 3, 2, 1, 1};
    // The loop runs one step past either end of the eight-entry tables to reach the defaults. The
    // step table has ten entries, so index 8 is still inside it.
    for (int i = -1; i < 9; ++i) {
        EXPECT_EQ(ExportLowerFrequency(i), i >= 0 && i < 8 ? lower[i] : 10) << i;
        EXPECT_EQ(ExportUpperFrequencyKhz(i), i >= 0 && i < 8 ? upper[i] : 20) << i;
        EXPECT_EQ(ExportResolutionStep(i), i >= 0 ? step[i] : 1) << i;
    }
}

}  // namespace
