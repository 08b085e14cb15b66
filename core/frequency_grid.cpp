/*
 * Maps between frequencies in Hz and positions on two fixed grids, and turns export settings into
 * ranges and steps. The fine grid is built on first use and read back through IndexToFrequency.
 * FrequencyToIndex does not search it but inverts the same four linear pieces, so the two sets of
 * formulas must change together. The export grid is filled the same way from ExportFrequency.
 */
#include "core/frequency_grid.h"

#include <cmath>

#include "core/arithmetic.h"

const GridArray& FrequencyGrid() {
    static const GridArray grid = [] {
        GridArray g{};
        g[0] = 1;
        for (int i = 1; i <= kGridLastIndex; ++i) {
            if (i <= 990) g[std::size_t(i)] = (i + 10) / 10.0;
            else if (i <= 1890) g[std::size_t(i)] = i - 890;
            else if (i <= 2790) g[std::size_t(i)] = 10.0 * i - 17900;
            else g[std::size_t(i)] = 100.0 * i - 269000;
        }
        return g;
    }();
    return grid;
}

int FrequencyToIndex(double f) {
    // NaN is tested first because it fails every comparison below and would otherwise end at the
    // last index.
    if (std::isnan(f) || f <= 1) return 0;
    // Each piece undoes one branch of the grid: 55 Hz gives 540, and element 540 is (540 + 10) /
    // 10 = 55.
    if (f <= 100) return int(roundHalfEven(10 * f - 10));
    if (f <= 1000) return int(roundHalfEven(f - 100)) + 990;
    if (f <= 10000) return int(roundHalfEven(f / 10 - 100)) + 1890;
    if (f < 100000) return int(roundHalfEven(f / 100 - 100)) + 2790;
    return kGridLastIndex;
}

double IndexToFrequency(int i) {
    if (i < 0) return 1;
    if (i > kGridLastIndex) return 100000;
    return FrequencyGrid()[std::size_t(i)];
}

int ExportFrequency(int number) {
    if (number < kExportFirstNumber) number = kExportFirstNumber;
    if (number > kExportLastNumber) number = kExportLastNumber;
    if (number <= 100) return number;
    // The pieces join without a gap: 100 gives 100 Hz, 101 gives 110 Hz, 190 gives 1000 Hz and 191
    // gives 1100 Hz.
    if (number <= 190) return 10 * number - 900;
    if (number <= 280) return 100 * number - 18000;
    return 1000 * number - 270000;
}

const std::array<int, kExportPoints>& ExportFrequencyGrid() {
    static const std::array<int, kExportPoints> grid = [] {
        std::array<int, kExportPoints> g{};
        for (int n = kExportFirstNumber; n <= kExportLastNumber; ++n) g[std::size_t(n - kExportFirstNumber)] = ExportFrequency(n);
        return g;
    }();
    return grid;
}

int ExportLowerFrequency(int index) {
    switch (index) {
    case 0: return 2;
    case 1: return 5;
    case 2: return 10;
    case 3: return 20;
    case 4: return 50;
    case 5: return 100;
    default: return 10;
    }
}

int ExportUpperFrequencyKhz(int index) {
    switch (index) {
    case 0: return 10;
    case 1: return 20;
    case 2: return 40;
    case 3: return 50;
    case 4: return 100;
    default: return 20;
    }
}

int ExportResolutionStep(int index) {
    static const int kSteps[] = {30, 15, 10, 6, 5, 4, 3, 2};
    return (index >= 0 && index < 8) ? kSteps[index] : 1;
}
