#pragma once
// The seven charts of the RC filter designer, drawn on the window's own
// canvas below its controls: the frequency response (level, phase, the RIAA
// reference and the saved filter chain), the four step responses and the
// two sine responses. The geometry and the axes are plain functions, so
// that the cursor read-out can invert them.

#include <string>

#include "core/shared_records.h"
#include "platform/canvas.h"
#include "rcfilter/rc_filter_calc.h"

namespace rcf {

/// Where the chart lies on the client area, in pixels.
struct ChartGeometry {
    int top = 50;            ///< y0 (`ChartTop`)
    int left = 20;           ///< `spaceside`, the left and right margin
    int right = 0;           ///< xr = client width - spaceside
    int bottom = 0;          ///< yb = client height - spacebottom
    int width = 0;           ///< W
    int height = 0;          ///< H
    int clientWidth = 0;
    int clientHeight = 0;
    int spacetext = 20;      ///< labels of the vertical grid lines at client height - spacetext
    int spacetextside = 3;   ///< x of the labels of the horizontal grid lines
};
/// The geometry of a client area: top = max(50, controlsBottom), the margins of [Options].
ChartGeometry chartGeometry(int clientWidth, int clientHeight, int controlsBottom, int spaceside, int spacebottom,
                            int spacetext, int spacetextside);

// The axes; Round rounds halves to even.
/// Frequency chart: +5 dB at the top, -40 dB at the bottom.
constexpr double kLevelSpan = 45;
int levelY(const ChartGeometry& g, double level);
/// Logarithmic from 1 Hz at the left margin to 100 kHz at the right edge.
int frequencyX(const ChartGeometry& g, double f);
/// +180° at the top, -180° at the bottom.
int phaseY(const ChartGeometry& g, double degrees);
/// Step and sine charts: +100 % at the top, -100 % at the bottom.
int percentY(const ChartGeometry& g, double percent);
/// -1 .. 10 units (time constants or divisions).
int unitX(const ChartGeometry& g, double u);
/// -45° .. 360°.
int angleX(const ChartGeometry& g, double degrees);
/// The level grid step of a span (dB): below 10: 1, to 19: 2, to 30: 3, else 5.
int levelGridStep(double span);

/// The response the frequency chart shows: the network alone, or the
/// chain total plus the network with the phase brought into ±180°.
struct Shown {
    GridArray level{};
    GridArray phase{};
};
Shown shownResponse(const GridArray& level, const GridArray& phase, const TFilterChain* chain);
/// A phase brought into -180..+180 by whole turns.
double wrapPhase(double degrees);

/// What a chart draws.
struct ChartInput {
    int kind = FrequencyResponse;
    bool valid = false;             ///< `SimulationValid`: else only the reason is drawn
    ChartGeometry geometry;
    bool english = false;
    // The frequency chart.
    const GridArray* level = nullptr;
    const GridArray* phase = nullptr;
    const GridArray* riaa = nullptr;
    const TFilterChain* chain = nullptr;
    bool addChain = false;          ///< `CheckBox2`: the chain total is the input
    bool showChain = false;         ///< `CheckBox3`: the chain total in navy
    bool showPhase = false;         ///< `CheckBox1`
    bool showRiaa = false;          ///< `CheckBoxRIAA`
    // The time charts.
    const EdgeCurve* edge = nullptr;
    const SineResult* sine = nullptr;
    double timePerDivision = 0.1;   ///< ms
    double simulationFrequency = 1000;
};
/// The scales of the chart last drawn, for the read-out.
struct ChartScales {
    double sx = 0;                  ///< pixels per horizontal unit
    double sy = 0;                  ///< pixels per vertical unit
    double sp = 0;                  ///< pixels per degree of phase
};

/// The number of periods of the sine over time in ten divisions and
/// whether the chart warns of under-sampling (more than 50).
double periodsInView(double timePerDivision, double frequency);
bool underSampled(double timePerDivision, double frequency);

/// Draws the chart of the kind; the frequency chart also gives the shown response.
ChartScales DrawRcChart(platform::Canvas& canvas, const ChartInput& in, Shown* shown = nullptr);

}  // namespace rcf
