/*
 * Turns a driver's Qts, Vas and fs into a box volume and tuning frequency, and these into a port
 * length. ReflexAlignmentFor picks the alignment: three look up ratios by Qts, the other three use
 * fixed factors. A lookup goes through ReflexTableValue, which finds the column's description and
 * applies its default, lower rule, rows and upper rule in that order, each overwriting the one
 * before. Volumes are divided by the ratio found and frequencies multiplied by it. The functions
 * keep no state between calls apart from the constant tables.
 */
#include "boxes/reflex_alignments.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/arithmetic.h"

namespace {

// Rows in steps of 0.01 in Qts, from the first row's Qts (in hundredths) on.
constexpr double kQB3Alpha[] = {
    34.3925, 28.2341, 23.5499, 19.9046, 17.015, 14.6784, 12.7685, 11.1855,
    9.8589, 8.7361, 7.7775, 6.9524, 6.2372, 5.6132, 5.0655, 4.5822,
    4.1535, 3.7714, 3.4295, 3.1223, 2.8421, 2.5844, 2.3667, 2.1594,
    1.9699, 1.7964, 1.6371, 1.4905, 1.3552, 1.23, 1.1141, 1.0065,
    0.9064, 0.8131, 0.726, 0.6445, 0.5682, 0.4966, 0.4294, 0.3661,
    0.3065, 0.2503, 0.1971, 0.1468, 0.0992, 0.054, 0.0111,
};
// Shares its row grid with kQB3Alpha, so one index means the same Qts in both. Qts 0.30 is index
// 20 and gives 1.3145; a driver with fs 40 Hz is then tuned to about 52.6 Hz.
constexpr double kQB3Tuning[] = {
    3.8416, 3.4947, 3.2058, 2.9615, 2.7525, 2.5712, 2.4129, 2.2743,
    2.1495, 2.0388, 1.9393, 1.8494, 1.7678, 1.6935, 1.6254, 1.5629,
    1.5054, 1.4522, 1.4029, 1.3571, 1.3145, 1.2748, 1.2376, 1.2028,
    1.1702, 1.1395, 1.1106, 1.0834, 1.0579, 1.0335, 1.0106, 0.9889,
    0.9683, 0.9488, 0.9303, 0.9128, 0.8961, 0.8802, 0.8651, 0.8507,
    0.837, 0.824, 0.8116, 0.7998, 0.7886, 0.7779, 0.7677,
};
// Starts at Qts 0.20, so 0.40 is index 20 with 1.389. There is no tuning table beside it because
// this alignment tunes the box to fs itself.
constexpr double kBB4Alpha[] = {
    5.898, 5.3339, 4.8457, 4.4204, 4.0478, 3.7114, 3.4286, 3.1699,
    2.9388, 2.7315, 2.5448, 2.3761, 2.2233, 2.0843, 1.9576, 1.8467,
    1.7357, 1.6392, 1.5484, 1.4656, 1.389, 1.3181, 1.2523, 1.1911,
    1.1341, 1.0809, 1.0313, 0.9849, 0.9414, 0.9006, 0.8622, 0.8262,
    0.7923, 0.7603, 0.7302, 0.7017, 0.6747, 0.6493, 0.6251, 0.6022,
    0.5805, 0.5599, 0.5403, 0.5216, 0.5038, 0.4869, 0.4708, 0.4554,
    0.4407, 0.4267, 0.4133,
};
// Starts at Qts 0.25, so 0.40 is index 15 with 1.1146: a Vas of 100 litres gives a box of about
// 89.7 litres.
constexpr double kC4Alpha[] = {
    3.8961, 3.6755, 3.4551, 3.236, 3.0193, 2.8062, 2.5977, 2.3952,
    2.1997, 2.0125, 1.8347, 1.6672, 1.5109, 1.3665, 1.2343, 1.1146,
    1.007, 0.9113, 0.8266, 0.7521, 0.6868, 0.6297, 0.5798, 0.5361,
    0.4978, 0.4642, 0.4345, 0.4083, 0.3849, 0.364, 0.3453, 0.3284,
    0.3131, 0.2992, 0.2865, 0.2749, 0.2641, 0.2542, 0.2449, 0.2363,
    0.2283, 0.2208, 0.2136, 0.2069, 0.2006, 0.1946,
};
// Same rows as kC4Alpha. The ratio rises to 1.1086 at Qts 0.32 and falls from there on, so it
// cannot be searched as a sorted list.
constexpr double kC4Tuning[] = {
    1.0338, 1.0534, 1.0703, 1.0842, 1.0951, 1.1028, 1.1073, 1.1086,
    1.1065, 1.1012, 1.0926, 1.081, 1.0667, 1.0498, 1.0309, 1.0103,
    0.9886, 0.9662, 0.9436, 0.9212, 0.8992, 0.878, 0.8578, 0.8385,
    0.8203, 0.8031, 0.787, 0.7719, 0.7578, 0.7445, 0.7321, 0.7205,
    0.7096, 0.6993, 0.6896, 0.6805, 0.6719, 0.6638, 0.6561, 0.6488,
    0.6418, 0.6353, 0.6289, 0.6229, 0.6171, 0.6116,
};

// A row's Qts follows from its index alone. A dropped or doubled row would shift all later ones to
// a wrong Qts, and these counts stop the build when that happens.
static_assert(std::size(kQB3Alpha) == 47 && std::size(kQB3Tuning) == 47);   // 0.10 .. 0.56
static_assert(std::size(kBB4Alpha) == 51);                                  // 0.20 .. 0.70
static_assert(std::size(kC4Alpha) == 46 && std::size(kC4Tuning) == 46);     // 0.25 .. 0.70

/// A column: its rows, the Qts of the first row in hundredths, its default
/// and the rules below and above the rows.
struct Column {
    std::span<const double> rows;
    int firstHundredths;
    // Returned when neither a rule nor a row matches, as for a NaN.
    double initial;
    bool (*below)(double qts);
    double belowValue;
    bool (*above)(double qts);
    double aboveValue;
};

const Column& columnOf(ReflexTableColumn column) {
    // The order must be that of ReflexTableColumn, whose value is used as the index. The limits
    // differ by column: some rules begin at the outermost row, others half a step beyond it.
    static const Column columns[] = {
        {kQB3Alpha, 10, 1.0, [](double q) { return q < 0.10; }, 34.3925, [](double q) { return q > 0.56; }, 0.0111},
        {kQB3Tuning, 10, 1.0, [](double q) { return q < 0.10; }, 3.8416, [](double q) { return q >= 0.565; }, 0.76},
        {kBB4Alpha, 20, 0.0, [](double q) { return q < 0.20; }, 6.0, [](double q) { return q > 0.70; }, 0.4133},
        {kC4Alpha, 25, 1.0, [](double q) { return q <= 0.245; }, 3.8931, [](double q) { return q >= 0.705; }, 0.19},
        {kC4Tuning, 25, 1.0, [](double q) { return q < 0.245; }, 1.0, [](double q) { return q > 0.705; }, 0.6},
    };
    return columns[int(column)];
}

// Guards the division for the BB4 column, whose default is 0; the volume then stays x.
double volumeOver(double x, double alpha) { return alpha > 0 ? x / alpha : x; }

}  // namespace

bool QtsTableMatch(double value, double entry, double tolerance) { return std::fabs(value - entry) < tolerance; }

double ReflexTableValue(ReflexTableColumn column, double qts) {
    const Column& c = columnOf(column);
    double value = c.initial;
    // A row may still replace this value. For BB4 a Qts of 0.197 first gets 6.0, then matches the
    // row 0.20 and ends at 5.898.
    if (c.below(qts)) value = c.belowValue;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        // (n / 100.0) is the double nearest n hundredths, as the literal 0.nn is.
        const double rowQts = double(c.firstHundredths + int(i)) / 100.0;
        if (QtsTableMatch(qts, rowQts, 0.005)) value = c.rows[i];
    }
    // Comes last, so the upper rule wins over a matching row.
    if (c.above(qts)) value = c.aboveValue;
    return value;
}

double QB3BoxVolume(double x, double qts) { return volumeOver(x, ReflexTableValue(ReflexTableColumn::QB3Alpha, qts)); }
double BB4BoxVolume(double x, double qts) { return volumeOver(x, ReflexTableValue(ReflexTableColumn::BB4Alpha, qts)); }
double C4BoxVolume(double x, double qts) { return volumeOver(x, ReflexTableValue(ReflexTableColumn::C4Alpha, qts)); }
double QB3Tuning(double x, double qts) { return x * ReflexTableValue(ReflexTableColumn::QB3Tuning, qts); }
double C4Tuning(double x, double qts) { return x * ReflexTableValue(ReflexTableColumn::C4Tuning, qts); }

// Several drivers add up their Vas, while fs and Qts stay those of one driver. Items 4 to 6 ignore
// the driver's Qts. For example, item 5 with two drivers of 50 litres and 30 Hz gives 100 / 1.69 =
// 59.2 litres and 33.5 Hz.
std::optional<ReflexAlignment> ReflexAlignmentFor(int index, const TDriverParams& driver, int driverCount) {
    const double vas = driverCount * driver.Vas;
    const double fs = driver.fs;
    const double qts = driver.Qts;
    switch (index) {
    case 1: return ReflexAlignment{QB3BoxVolume(vas, qts), QB3Tuning(fs, qts)};
    case 2: return ReflexAlignment{BB4BoxVolume(vas, qts), fs};
    case 3: return ReflexAlignment{C4BoxVolume(vas, qts), C4Tuning(fs, qts)};
    case 4: return ReflexAlignment{vas / 1.06, fs};
    case 5: return ReflexAlignment{vas / 1.69, 1.117 * fs};
    case 6: return ReflexAlignment{vas / 1.91, 0.974 * fs};
    default: return std::nullopt;
    }
}

// A total area of 80 cm², 40 Hz and 50 litres give 30 - 7.6 = 22.4 cm for one port. Split over two
// ports, the end correction shrinks to 5.4 cm and the length grows to 24.6 cm.
double AlignmentPortLength(double portArea, double tuning, double boxVolume, int portCount) {
    const double denominator = tuning * tuning * boxVolume;
    if (denominator <= kZeroTolerance || portArea <= 0) return 0;
    // Each port has an end correction of its own: that of one port's area.
    const double onePort = portArea / std::max(portCount, 1);
    return 30000 * portArea / denominator - 0.846 * std::sqrt(onePort);
}
