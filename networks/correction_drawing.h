#pragma once
// The impedance correction's drawings: the impedance and phase chart on the
// window below its controls (logarithmic impedance over three decades from
// 1 ohm, logarithmic frequency from 10 Hz with 0.3 of the width per
// decade, phase ±180°), the schematic of the chosen members, the picture of
// both members across the driver, and the cursor read-out of the chart.

#include <optional>
#include <string>

#include "frame/chart_frame.h"
#include "networks/impedance_correction.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace impcorr {

/// Where the chart lies on the window's client area (pixels).
struct ChartGeometry {
    int width = 0;       ///< W, the client width
    int height = 0;      ///< H, the client height
    int side = 20;       ///< spaceside
    int bottom = 25;     ///< spacebottom
    int text = 20;       ///< spacetext
    int textSide = 3;    ///< spacetextside
    int top = 200;       ///< max(200, bottom of the button row + 10)

    /// round(side + (W - 2 side) 0.3 (log10 f - 1)).
    int x(double f) const;
    /// round((H - bottom) - log10 Z (H - top - bottom) 0.333).
    int y(double z) const;
    /// round((H + top - bottom)/2 - φ (H - top - bottom)/360).
    int yPhase(double degrees) const;
    /// The plot area as a chart frame (for the reason of an empty chart).
    frame::ChartFrame frame() const;
};
ChartGeometry chartGeometry(int clientWidth, int clientHeight, const frame::ChartMargins& margins, int buttonsBottom);

struct ChartOptions {
    bool phase = false;     ///< the "°" box
    double nominalZ = 0;    ///< the green line from 1 ohm on
    bool english = false;
};
/// The chart of the last simulation; without one, the reason in its place.
void drawImpedanceChart(platform::Canvas& canvas, const ChartGeometry& g, const Curves& curves,
                        const ChartOptions& options);

/// The schematic in a paint box of 265 x 140: source, the chosen members, the driver.
void drawCorrectionSchematic(platform::Canvas& canvas, bool resonant, bool rc);
/// The picture of both members across the driver, 287 x 140, in one colour.
void drawCorrectionPicture(platform::Canvas& canvas);

/// The cursor read-out of the chart.
struct Readout {
    bool onChart = false;               ///< the cross cursor
    /// What follows the caption's driver: ": Cursor 61,0 Hz / 12,3 Ohm"; nullopt keeps the caption.
    std::optional<std::string> text;
};
Readout chartReadout(const ChartGeometry& g, const Curves& curves, bool phase, platform::ShiftState shift, int x,
                     int y, bool english);

}  // namespace impcorr
