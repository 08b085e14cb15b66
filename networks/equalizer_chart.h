#pragma once
// The equalizer's drawings: the level and phase chart (10 Hz .. 20 kHz,
// +10 .. -40 dB, the phase over ±180°), the cursor read-out that inverts
// it, the drawn schematic of the network with the attenuator and the
// correction in use, and the three pictures of the variants.

#include <optional>
#include <string>

#include "networks/equalizer.h"
#include "platform/canvas.h"

namespace eq {

/// Chart geometry of the last drawing.
struct ChartGeometry {
    int ChartTop = 0;
    int left = 0;            ///< spaceside
    int right = 0;           ///< client width - spaceside
    int bottom = 0;          ///< client height - spacebottom
    int labelX = 3;          ///< spacetextside
    int frequencyLabelY = 0; ///< client height - spacetext
    double PixelsPerDecade = 0;
    double PixelsPerDb = 0;
    double PixelsPerDegree = 0;
    /// A chart with room to draw in.
    bool usable() const { return PixelsPerDb > 1e-11 && PixelsPerDegree > 1e-11 && PixelsPerDecade > 1e-11; }
};
ChartGeometry chartGeometry(int clientWidth, int clientHeight, int chartTop, int spaceside, int spacebottom,
                            int spacetext, int spacetextside);

/// x of f (Hz) and y of a level (dB) and a phase (degrees), rounded.
int chartX(const ChartGeometry& g, double f);
int levelY(const ChartGeometry& g, double dB);
int phaseY(const ChartGeometry& g, double degrees);
/// A frequency line's label: "500", "1k", "12k"; empty for the lines
/// without one (mantissa above 5.09, but 12k, 16k and 20k).
std::string frequencyLabel(int f);

/// The chart of a valid simulation; `phase` adds the blue phase curve.
void DrawEqualizerChart(platform::Canvas& canvas, const ChartGeometry& g, const Simulation& s, bool phase);

/// The caption while the pointer is at (x, y): the read-out on the chart,
/// nullopt off the chart (the window's own caption then).
struct Readout {
    std::string manufacturer;
    std::string name;
    bool phase = false;
    bool leftButton = false;
    bool english = false;
};
std::optional<std::string> readoutCaption(const ChartGeometry& g, const Simulation& s, const Readout& r, int x,
                                          int y);
/// The window's caption off the chart.
std::string windowCaption(const Readout& r);

/// The drawn schematic on a surface of width x height.
struct SchematicParts {
    Variant variant = Variant::RLC;
    bool pad = false;          ///< the attenuator's series resistor
    bool padShunt = false;     ///< and its shunt resistor
    bool correction = false;   ///< the correction network's box
};
void DrawEqualizerSchematic(platform::Canvas& canvas, const SchematicParts& parts, int width, int height);
/// The picture of a variant's circuit alone.
void drawVariantPicture(platform::Canvas& canvas, Variant v, int width, int height);

}  // namespace eq
