#pragma once
// The alignments of the bass-reflex window: the QB3, BB4 and C4 tables over
// the driver's Qts (0.10 .. 0.70 in steps of 0.01) with their rules below and
// above the rows, the fixed alignments, and the port length that tunes a
// box to an alignment's frequency. Plain functions on doubles; the window
// (reflex_box_window) writes the results into its volume and length edits.

#include <optional>

#include "core/shared_records.h"

/// The five table columns: volume ratio α = Vas / Vb and tuning ratio h = fb / fs.
enum class ReflexTableColumn { QB3Alpha, QB3Tuning, BB4Alpha, C4Alpha, C4Tuning };

/// |value - entry| < tolerance (strictly).
bool QtsTableMatch(double value, double entry, double tolerance);

/// The value of `column` for a driver of quality `qts`: the column's default
/// (0 for BB4 α, else 1.0), its rule below the rows, then every row whose
/// Qts matches within 0.005 (a later match wins, so Qts is in effect rounded
/// to the nearest row; on an exact half step the stored double decides),
/// then its rule above the rows.
double ReflexTableValue(ReflexTableColumn column, double qts);

/// x / α(QB3) for a driver of quality `qts` (called with Vas); x itself
/// when α is not above 0. The same for BB4 and C4.
double QB3BoxVolume(double x, double qts);
double BB4BoxVolume(double x, double qts);
double C4BoxVolume(double x, double qts);
/// x × h(QB3) for a driver of quality `qts` (called with fs); the same for C4.
double QB3Tuning(double x, double qts);
double C4Tuning(double x, double qts);

/// The items of the alignment list `abstimm`, written with a point.
inline constexpr const char* kReflexAlignmentItems[] = {
    "Tip", "QB3 / SQB3", "BB4 / SBB4", "C4 / SC4", "B4 (Qts=0.4)", "IE4 (Qts=0.35)", "BE4 (Qts=0.33)",
};
/// The item index of "Tip", the window's own design rule.
inline constexpr int kReflexTipAlignment = 0;

/// Box and tuning of an alignment.
struct ReflexAlignment {
    double boxVolume = 0;   ///< Vb, litres, not clamped
    double tuning = 0;      ///< fb, Hz
};

/// Vb and fb of alignment item 1..6 for `driverCount` drivers of the plain
/// Qts, Vas and fs of `driver` (a series resistance plays no part). None
/// for "Tip" (item 0, the design rule of the box computation) and for any
/// other index.
std::optional<ReflexAlignment> ReflexAlignmentFor(int index, const TDriverParams& driver, int driverCount);

/// The port length (cm) that tunes `boxVolume` litres to `tuning` Hz with
/// `portCount` ports of `portArea` cm² in all: 30000 A / (fb² Vb) - 0.846
/// √(A / n), each port with the end correction of its own area (one port:
/// 0.846 √A), not clamped; 0 (a length the window marks red) while the area
/// is 0 or when fb² Vb is not above 1e-11 (a driver without fs or Vas),
/// where the formula would divide by zero.
double AlignmentPortLength(double portArea, double tuning, double boxVolume, int portCount = 1);
