#pragma once
// The chart of a measured curve: magnitude (dB or ohm) over a logarithmic
// frequency axis, in a normal view (10 Hz .. about 20 kHz) or a full view
// (1 Hz .. 100 kHz), with its value grid, green reference marks and the
// phase in blue. Geometry as plain functions, drawing onto a canvas.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/chart_frame.h"
#include "platform/canvas.h"

namespace measurement {

/// The parameters of a view.
struct MeasurementView {
    int fMin;                          ///< `PlotFMin`, Hz at the left margin
    int fMax;                          ///< `PlotFMax`; the right margin is at fMax + fMin
    int lowIndex;                      ///< grid index range of a drawn curve
    int highIndex;
    std::vector<int> gridFrequencies;  ///< Hz of the vertical grid lines
    bool addsCorrection;               ///< the imported response is drawn with its correction
};
const MeasurementView& measurementView(bool full);

/// What the shown curve is measured in.
enum class CurveUnit { Unknown, Response, Impedance };
/// `PlotValueTop` and `PlotValueRange`.
struct ValueRange {
    int top;
    int range;
};
/// The value range of a curve; nothing for an unknown kind (the last range stays).
std::optional<ValueRange> valueRangeFor(CurveUnit unit, bool full, bool relative);
/// The step of the value grid: 1 below 10, 2 up to 19, 3 up to 30, else 5.
int valueGridStep(int range);
/// A frequency label: right-aligned in three characters, thousands as "k".
std::string frequencyLabelText(int f);
/// A grid frequency is labelled when the fractional part of log10 f does
/// not exceed 7 / ln fMax.
bool frequencyLabelShown(int f, int fMax);

/// The geometry of one draw, kept for the cursor read-out.
struct MeasurementChart {
    frame::ChartFrame frame;   ///< left, right, top, bottom and the axes (ChartAxes)
    int clientWidth = 0;
    int clientHeight = 0;
    int fMin = 10;             ///< `PlotFMin`
    int fMax = 20000;          ///< `PlotFMax`
    int valueTop = 100;        ///< `PlotValueTop`
    int valueRange = 100;      ///< `PlotValueRange`
    int phaseTop = 180;        ///< `PlotPhaseTop`
    int phaseRange = 360;      ///< `PlotPhaseRange`
    double xScale = 0;         ///< `PlotXScale`, pixels per decade
    double yScale = 0;         ///< `PlotYScale`, pixels per dB or ohm
    double phaseScale = 0;     ///< `PlotPhaseScale`, pixels per degree

    int x(double f) const;
    int y(double value) const;
    int yPhase(double degrees) const;
    /// The frequency under x: 0 before the first draw.
    double frequencyAt(int x) const;
    /// The value at height y: 0 before the first draw.
    double valueAt(int y) const;
    /// The read-out's test: within the margins, the chart's top and bottom edges included.
    bool contains(int x, int y) const;
};
/// Why the chart shows no curve.
enum class EmptyChart {
    NothingImported,   ///< the imported curve chosen before any import
    NothingRead,       ///< the imported curve chosen after an import that found nothing
    SlotEmpty,         ///< a slot chosen that holds no measurement
    OutsideView,       ///< the curve lies wholly outside the normal view
};
/// The line the chart shows instead of a curve.
std::string emptyChartReason(EmptyChart why, bool english);

/// The chart of a client area W x H whose chart begins at `top`.
MeasurementChart measurementChartGeometry(int clientWidth, int clientHeight, int top,
                                          const frame::ChartMargins& margins, const MeasurementView& view,
                                          ValueRange range);

enum class ReferenceMarks { None, One, Four };
/// A curve as the chart draws it.
struct ChartCurve {
    int first = 0;                          ///< the curve's own index range
    int last = -1;
    std::function<double(int)> value;       ///< magnitude at a grid index, as drawn
    std::function<double(int)> phase;       ///< degrees; empty: no phase
    ReferenceMarks marks = ReferenceMarks::None;
    double reference = 0;                   ///< level of the reference marks
    const char* unit = "";                  ///< the value axis's unit: "dB", "Ohm" or none
};
/// Grid, labels, reference marks, magnitude and (when `curve.phase` is set)
/// the phase frame and curve. Returns the index range drawn
/// (`PlotFirstIndex`, `PlotLastIndex`).
std::pair<int, int> drawMeasurementChart(platform::Canvas& canvas, const MeasurementChart& chart,
                                         const MeasurementView& view, const frame::ChartMargins& margins,
                                         const ChartCurve& curve);

}  // namespace measurement
