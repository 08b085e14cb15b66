#pragma once
// The schematics of the crossover sections: the ladder's parts stage by
// stage (60 pixels each) between the signal wire at the top and the return
// wire, then the equalizer, the attenuator and the impedance correction
// where they sit in the simulated circuit, and the speaker last; and the
// picture of the section's circuit shown instead of the schematic.

#include "crossover/section_options.h"
#include "platform/canvas.h"

namespace crossover {

/// Stage width and the wires' heights of the schematic (pixels).
inline constexpr int kStageWidth = 60;
inline constexpr int kSignalWireY = 12;
inline constexpr int kReturnWireY = 70;

/// The low-pass ladder of `order` (nothing for 0) with the ticked options.
void drawLowPassSchematic(platform::Canvas& canvas, int order, const SectionOptions& checked);
/// The picture `Image1` of the low-pass window (311 x 133): the fourth-order ladder with its names.
void drawLowPassPicture(platform::Canvas& canvas, int width, int height);

/// The high-pass schematic's wires (pixels).
inline constexpr int kHighPassSignalWireY = 15;
inline constexpr int kHighPassReturnWireY = 70;
/// What the high-pass schematic shows of the option networks.
struct HighPassSchematicOptions {
    SectionOptions checked;
    double eqVariant = 0;    ///< the equalizer's variant: 1 RC, 2 RL, 3 RLC
    bool padShunt = false;   ///< the attenuator has its parallel resistor R2
};
/// The high-pass ladder of `order` (nothing for 0): C1 in series, L1 across,
/// C2 in series, L2 across, then the equalizer, the attenuator, the
/// impedance correction and the speaker, in blocks of 60 pixels.
void drawHighPassSchematic(platform::Canvas& canvas, int order, const HighPassSchematicOptions& options);
/// The picture `Image1` of the high-pass window (311 x 133): the fourth-order ladder with its names.
void drawHighPassPicture(platform::Canvas& canvas, int width, int height);

/// The band-pass schematic's wires (pixels) in its 370 x 90 paint box.
inline constexpr int kBandPassSignalWireY = 15;
inline constexpr int kBandPassReturnWireY = 60;
/// The band-pass network of order code `order` (2, 41..43, 6; nothing up to
/// 1) slot by slot (60 pixels), then the equalizer, the attenuator, the
/// impedance correction and the speaker.
void drawBandPassSchematic(platform::Canvas& canvas, int order, const HighPassSchematicOptions& options);
/// The picture `Image1` of the band-pass window: the sixth-order network with its names.
void drawBandPassPicture(platform::Canvas& canvas, int width, int height);

}  // namespace crossover
