#pragma once
// The numbers of the comparison chart as plain functions: the level and
// frequency grids, the range caption, the power gain, the absolute offset,
// the level pinning and the legend's texts. The window (comparison_window.h) reads
// its controls, calls these and draws.

#include <array>
#include <span>
#include <string>

#include "core/shared_records.h"
#include "frame/range_rules.h"

namespace analysis {

/// Nearest integer, halves to the even neighbour.
long long roundHalfEven(long double value);

/// The largest of values[first..last], starting from -1000: never below
/// -1000, and -1000 when last < first. Indices outside the span are skipped.
long double MaxOfRange(std::span<const long double> values, int first, int last);

/// Level grid step (dB) for a level range (dB): 1 below 10, 2 below 20, 3 up to 30, else 5.
int levelGridStep(int range);
/// Frequency grid mode 1..5 for a span `width` (Hz) from `fmin` (Hz).
int frequencyGridMode(int width, int fmin);
/// The spacing of the frequency grid lines below 100 Hz and from 100 Hz on.
struct GridSpacing {
    int low;
    int high;
};
GridSpacing frequencyGridSpacing(int mode);
/// True when a grid line belongs at f (Hz) in `mode`.
bool frequencyGridLineAt(int f, int mode);

/// "f= a ... b Hz, L= c ... d dB", the levels blank-padded to two characters,
/// each number through the language's decimal mark.
std::string rangeCaption(int fmin, int width, int dbTop, int range);

/// A power edit's range, W.
inline constexpr frame::RangeRule kPowerRange{frame::between(1, 100000), {}, "W"};
/// A power edit's value: one in `kPowerRange` counts, anything else (and a
/// text that is no number) does not.
bool powerInRange(double watts);
/// 10 log10 P for a power in range, else 0 dB.
long double powerGainDb(double watts);
/// The power of an edit's text: its number, 0 when it is none.
double powerOfText(const std::string& text);

/// Round(mean of the peaks), halves to even; 0 without peaks.
int absoluteOffset(std::span<const long double> peaks);

/// 10 log10 of the driver count above 1, else 0.
long double driverCountGainDb(int driverCount);

/// Where a level is drawn on the chart's level axis: levels above `top` at
/// `top`, below `top - range` at `top - range`.
long double pinnedLevel(long double level, int top, int range);

/// The six lines of one legend entry (line 1 the description, lines 2..6 by
/// `BoxType`), English or German.
std::array<std::string, 6> legendLines(const resultvalues& values, bool english);

/// Legend geometry: the box 185 pixels wide and 85 high per entry, kLegendGap
/// pixels right of the chart.
inline constexpr int kLegendWidth = 185;
inline constexpr int kLegendGap = 10;
inline constexpr int kLegendEntryHeight = 85;
/// The y offsets of an entry's six lines from its top.
inline constexpr std::array<int, 6> kLegendLineOffsets{1, 14, 28, 42, 56, 70};

/// The product line in the chart's lower left corner.
inline constexpr const char* kProductLine = "Korvalde 3.5.3.0";

}  // namespace analysis
