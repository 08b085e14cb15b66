#pragma once
// The high-pass section's design: the 19 characteristics of its list, the
// series capacitors and shunt coils they give for an impedance and a cut
// frequency, the order recognised from the parts actually entered (the
// ladder filled from the input side: C1, L1, C2, L2) with its slope text,
// the colours of the part edits, and the alignment codes of the [Hochpass]
// section. Plain functions on doubles; the window reads its edits and calls them.

#include <array>
#include <string>

#include "crossover/lowpass_design.h"
#include "platform/graphics.h"

namespace crossover {

/// The number of items of the characteristics list.
inline constexpr int kHighPassCharacteristicCount = 19;
/// The row every computation selects while the window was never activated: 2nd order Butterworth.
inline constexpr int kHighPassDefaultRow = 5;

/// The list in item order: the same 19 alignments and texts as the low pass's.
const std::array<LowPassCharacteristic, kHighPassCharacteristicCount>& HighPassCharacteristics();

/// The four parts of a high-pass ladder: capacitors in µF, coils in mH; 0 absent.
struct HighPassParts {
    double C1 = 0;
    double L1 = 0;
    double C2 = 0;
    double L2 = 0;
};
/// The parts of characteristic `row` (0..18) for Z (ohm) and f (Hz); all 0 for another row.
HighPassParts highPassPartsFor(int row, double z, double f);

/// Everything the order test and the simulation read of the design.
struct HighPassDesign {
    double Z = 8;      ///< ohm
    double f = 2000;   ///< Hz
    HighPassParts parts;
    double L1R = 0;    ///< DC resistance of L1, ohm
    double L2R = 0;    ///< DC resistance of L2, ohm
    double Le = 0;     ///< voice-coil inductance, µH
};

/// The order 0..4 of the parts entered: C1, then L1, C2, L2, each only
/// behind the one before; a negative value or a gap gives 0.
int recognizeHighPassOrder(const HighPassDesign& d);
/// The text of `Label13`: the slope of the parts present (the quality for
/// two), overwritten by the question mark when `order` is 0 or Z is invalid.
std::string highPassSlopeText(const HighPassDesign& d, int order, bool english);
/// The colours of `Edit3` .. `Edit8` (C1, L1, C2, L2, L1R, L2R) for the order.
std::array<platform::Color, 6> highPassPartColours(const HighPassDesign& d, int order);

/// The alignment code of the [Hochpass] key `Guete` for an order and a row (0: not stored).
int highPassAlignmentCode(int order, int row);
/// The row an (order, code) pair stands for; -1 leaves the list as it is.
int highPassRowForAlignment(int order, int code);
/// The order by the part values alone, as the close handler writes it.
int highPassOrderFromParts(const HighPassParts& p);

}  // namespace crossover
