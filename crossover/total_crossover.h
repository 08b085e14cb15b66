#pragma once
// The total crossover: the published low-pass, band-pass and high-pass
// sections summed as complex sound pressures, each with its relative
// level, polarity and listening distance, into the total branch of
// `CrossoverExchange`; the hints and labels of the total window; the
// chart's geometry, grid and curves; and the caption read-outs. Plain
// functions, so that the window only reads its controls and calls them.

#include <array>
#include <string>

#include "core/shared_records.h"
#include "frame/chart_frame.h"
#include "platform/canvas.h"

namespace crossover {

/// The floor of the total level, dB.
inline constexpr double kTotalFloorDb = -150;
/// Speed of sound passed to the summation, m/s.
inline constexpr double kTotalSoundSpeed = 343.0;

/// One section's controls in the total window.
struct TotalBranchControls {
    bool include = false;    ///< CheckBox1..3
    bool reversed = false;   ///< CheckBox4..6: polarity reversed
    int levelBar = 0;        ///< ScrollBar1..3: relative level in half dB, -40..40
    int positionBar = 0;     ///< ScrollBar4..6: relative position, mm, -500..1500
};

/// Everything of the window the sum reads.
struct TotalInputs {
    std::array<TotalBranchControls, 3> branch{};
    bool distance = false;        ///< CheckBox10: the distances enter the sum
    bool distanceLevel = false;   ///< CheckBox8: the distance also lowers the level
};

/// The first and last grid index of the total as left by the last sum.
struct TotalRange {
    int first = 0;
    int last = 0;
};

/// Relative level of a section, dB: bar / 2.
inline double branchLevelDb(const TotalBranchControls& b) { return b.levelBar / 2.0; }
/// Distance of a section, mm: bar + 1000 when the distances are considered, else 0.
inline double branchDistanceMm(const TotalInputs& in, int b) {
    return in.distance ? in.branch[std::size_t(b)].positionBar + 1000.0 : 0.0;
}

/// The sum of the ticked, published sections into branch 3 of `x`, with
/// `range` narrowed to the overlap of the added sections. Every index from
/// 2 Hz to 100 kHz starts at -150 dB; a section point below its threshold
/// (-150 dB for the low pass, -1001 dB for the band and high pass), or a
/// running total below it, leaves the point at the floor; the last point is
/// copied one index on. When no include box is ticked nothing is touched
/// and false comes back.
bool SumTotalCrossover(const TotalInputs& in, TCrossoverExchange& x, TotalRange& range);

/// The position of f (Hz) on the export grid's numbering (10..290 extended
/// below 10 Hz): round(f) up to 100 Hz, round((f + 900) / 10) to 1 kHz,
/// round((f + 18000) / 100) to 10 kHz, round((f + 270000) / 1000) below
/// 20 kHz, 290 from 20 kHz on (halves to even).
int FrequencyToBarPosition(double f);

/// The hint of a section's include box from its parts record (order in
/// element 0); "-" below order 0.5; `previous` for a code in no row.
std::string branchPartsHint(int branch, const std::array<double, 12>& parts, bool english,
                            const std::string& previous);
/// "-3.5 dB" (German "-3,5 dB"): the level bar / 2 with one decimal.
std::string levelLabelText(int levelBar, bool english);
/// "1250 mm": the distance with no decimals.
std::string distanceLabelText(double distanceMm);
/// "Abstand bei Phasenberechnung ignoriert" for a zero distance, else
/// "Abstand Hörer zum Lautsprecher 1250 mm" (and their English forms).
std::string distanceHint(double distanceMm, bool english);

// ---- the chart ----------------------------------------------------------------

/// The plot range held by the window's four hidden range bars.
struct TotalPlotRange {
    int fmin = 10;          ///< Hz
    int fbreite = 19990;    ///< Hz
    int dbmax = 10;         ///< dB at the top
    int dbbreite = 50;      ///< dB over the height
    int fmaxPlot = 20000;   ///< Hz, the highest frequency of the curve
};
/// "10...20000 Hz, -40...10 dB": the first three numbers at least two characters wide.
std::string rangeLabelText(const TotalPlotRange& r);

/// The colours of [CompareColor] the window uses.
struct TotalChartColours {
    bool xover = false;        ///< use the comparison colours here
    bool background = false;   ///< black window with white texts (with `xover`)
    bool pengrid = false;      ///< grid 2 pixels wide
    bool pen1 = false;         ///< level curve 2 pixels wide
    bool pen2 = false;         ///< phase curve 2 pixels wide, its labels bold
    int grid = 0;              ///< RGBgrid, grey level 0..255
    platform::Color level = platform::colors::Black;   ///< Red1, Green1, Blue1
    platform::Color phase = platform::colors::Blue;    ///< Red2, Green2, Blue2
    platform::Color gridColour() const { return platform::rgb(grid, grid, grid); }
};

/// Where the chart lies on the window's client area and its scales.
struct TotalChartGeometry {
    int top = 60;          ///< T
    int clientWidth = 0;
    int clientHeight = 0;
    frame::ChartMargins margins;
    TotalPlotRange range;
    int height = 0;        ///< H = CH - T - spacebottom
    int width = 0;         ///< W = CW - 2 spaceside
    double pixelsPerDb = 0;
    double pixelsPerDecade = 0;
    double pixelsPerDegree = 0;

    int bottom() const { return clientHeight - margins.bottom; }
    int x(double f) const;
    /// y of a level, not clamped (grid lines).
    int yLevel(double level) const;
    /// y of a level held to the plot (the curve).
    int yLevelClamped(double level) const;
    /// y of a phase in degrees, not clamped.
    int yPhase(double degrees) const;
};
/// The geometry of a drawing: T = `top` (the largest of 50 and the bottoms of
/// the high pass's level bar and of the range label, each + 5).
TotalChartGeometry totalChartGeometry(int clientWidth, int clientHeight, int top, const frame::ChartMargins& margins,
                                      const TotalPlotRange& range);

/// The frequency grid mode 1..5 by ln(fbreite): up to 4.7, 6.9, 9.2, then 4
/// (fmin up to 8000) or 5.
int frequencyGridMode(int fmin, int fbreite);
/// The grid spacing (Hz) at frequency f in mode m; 0 below 10 Hz and above 20 kHz.
int frequencyGridSpacing(int f, int mode);
/// The level grid step: 1 dB below 10, 2 to 19, 3 to 30, 5 above.
int levelGridStep(int dbbreite);
/// The label of a frequency line: its decimal text, "000" ending as "k".
std::string frequencyGridLabel(int f);
/// A frequency line is labelled when the fraction of log10 f is at most 7 / ln(fbreite).
bool frequencyGridLabelled(int f, int fbreite);

/// The version stamp, the level grid, the phase grid (with `showPhase`),
/// the frequency grid and the curves of the total between the range's and
/// the plot's limits; the pen ends black.
void drawTotalCrossoverChart(platform::Canvas& canvas, const TotalChartGeometry& g, const TotalChartColours& c,
                             const TCrossoverExchange& x, const TotalRange& range, bool showPhase);

// ---- the read-outs ------------------------------------------------------------

/// The pointer is over the read-out area: y from T - 5, 0 < x < CW, y < CH.
bool totalReadoutArea(const TotalChartGeometry& g, int x, int y);
/// Left button held: the total's frequency, level and phase under x ("?"
/// outside the total's range), "Gesamtweiche, Kurve f=..Hz, ..dB / ..°".
std::string totalCurveCaption(const TotalChartGeometry& g, int x, const TCrossoverExchange& xc,
                              const TotalRange& range, bool english);
/// No button: the frequency, level and phase under the pointer,
/// "Gesamtweiche, Cursor f=..Hz, ..dB / ..°".
std::string totalCursorCaption(const TotalChartGeometry& g, int x, int y, bool english);

}  // namespace crossover
