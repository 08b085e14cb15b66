#pragma once
// The low-pass section's design: the 19 characteristics of its list, the
// part values they give for an impedance and a cut frequency, the order
// recognised from the parts actually entered with its slope text, the
// colours of the edits, and the alignment codes of the [Tiefpass] section.
// Plain functions on doubles; the window reads its edits and calls them.

#include <array>
#include <string>

#include "platform/graphics.h"

namespace crossover {

/// The number of items of the characteristics list.
inline constexpr int kLowPassCharacteristicCount = 19;
/// The row chosen while the window was never activated: 2nd order Butterworth.
inline constexpr int kLowPassDefaultRow = 5;

/// One item of the characteristics list.
struct LowPassCharacteristic {
    const char* german;
    const char* english;
    int order;
};
/// The list `LowPassCharacteristics` in item order.
const std::array<LowPassCharacteristic, kLowPassCharacteristicCount>& LowPassCharacteristics();

/// The four parts of a low-pass ladder: coils in mH, capacitors in µF; 0 absent.
struct LowPassParts {
    double L1 = 0;
    double C1 = 0;
    double L2 = 0;
    double C2 = 0;
};
/// The parts of characteristic `row` (0..18) for Z (ohm) and f (Hz); all 0 for another row.
LowPassParts lowPassPartsFor(int row, double z, double f);

/// Everything the order test and the simulation read of the design.
struct LowPassDesign {
    double Z = 8;       ///< ohm
    double f = 2000;    ///< Hz
    LowPassParts parts;
    double RL1 = 0;     ///< DC resistance of L1, ohm
    double RL2 = 0;     ///< DC resistance of L2, ohm
    double Le = 1e-11;  ///< voice-coil inductance, µH
};

/// The order 0..4 recognised from the parts (`ShowLowPassSlope`): each test
/// in turn, the last that holds wins; 0 when none does.
int recognizeLowPassOrder(const LowPassDesign& d);
/// True when the parts of order n are valid for the simulation.
bool lowPassOrderValid(const LowPassDesign& d, int order);
/// The text of `Label5` for the order ("?" for 0), with the quality for order 2.
std::string lowPassSlopeText(const LowPassDesign& d, int order, bool english);

/// The colours of an input: red invalid, yellow doubtful, `colors::Window` normal.
platform::Color impedanceColour(double z);
platform::Color cutFrequencyColour(double f);
platform::Color leColour(double le);
/// The colours of `Edit3` .. `Edit8` (L1, C1, L2, C2, RL1, RL2) for the order.
std::array<platform::Color, 6> lowPassPartColours(const LowPassDesign& d, int order);

/// The alignment code of the [Tiefpass] key `Guete` for an order and a row (0: none).
int lowPassAlignmentCode(int order, int row);
/// The row an (order, code) pair stands for; -1 leaves the list as it is.
int lowPassRowForAlignment(int order, int code);
/// The order by the part values alone, as the close handler writes it.
int lowPassOrderFromParts(const LowPassParts& p);

}  // namespace crossover
