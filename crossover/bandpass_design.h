#pragma once
// The band-pass section's design: the seven characteristics of its list,
// the parts they give for an impedance and the two cut frequencies (the
// low-pass side L1, C2, L3 at the upper, the high-pass side C1, L2, C3 at
// the lower frequency), the order code recognised from the parts entered
// (2, 41/42/43 by the fourth-order circuit, 6; 0 for none) with its quality
// line, and the colours of the input and part edits. Plain functions on
// doubles; the window reads its edits and calls them.

#include <array>
#include <string>

#include "platform/graphics.h"

namespace crossover {

/// The number of items of the characteristics list.
inline constexpr int kBandPassCharacteristicCount = 7;
/// The item the first activation selects when none is: 4th order Butterworth.
inline constexpr int kBandPassDefaultItem = 3;

struct BandPassCharacteristic {
    const char* german;
    const char* english;
    int order;   ///< 2, 4 or 6
};
const std::array<BandPassCharacteristic, kBandPassCharacteristicCount>& BandPassCharacteristics();

/// The six parts: coils in mH, capacitors in µF; 0 absent.
struct BandPassParts {
    double L1 = 0;   ///< series coil of the low-pass side
    double C1 = 0;   ///< series capacitor of the high-pass side
    double L2 = 0;   ///< shunt coil of the high-pass side
    double C2 = 0;   ///< shunt capacitor of the low-pass side
    double L3 = 0;   ///< second series coil (6th order)
    double C3 = 0;   ///< second series capacitor (6th order)
};

/// Everything the order test and the simulation read of the design.
struct BandPassDesign {
    double Z = 8;        ///< ohm
    double fu = 1000;    ///< lower cut frequency, Hz
    double fo = 5000;    ///< upper cut frequency, Hz
    double Le = 0;       ///< voice-coil inductance, µH
    BandPassParts parts;
    double L1R = 0;      ///< DC resistances of the coils, ohm
    double L2R = 0;
    double L3R = 0;
};

/// The fourth-order circuits of the radio buttons.
enum class BandPassCircuit { SuctionRejection = 1, LowThenHigh = 2, HighThenLow = 3 };

/// True when Z, fu, fo and Le allow a design (fu below fo, both 10..20000 Hz).
bool bandPassInputsValid(double z, double fu, double fo, double le);
/// The parts of characteristic `item` (0..6; -1 counts as 0); all 0 when the inputs are invalid.
BandPassParts bandPassPartsFor(int item, double z, double fu, double fo, double le);

/// The slope of each flank of order code `order`: "2 x 6dB/Oktave" (2),
/// "2 x 12dB/Oktave" (41..43), "2 x 18dB/Oktave" (6); empty for none.
std::string bandPassSlopeText(int order, bool english);
/// Why the inputs give no design, naming the first faulty field (the lower
/// frequency not below the upper one first); empty when they give one.
std::string bandPassInputReason(double z, double fu, double fo, double le, bool english);

/// The order code of the parts entered: 2, 41..43 by `circuit`, 6, or 0.
int recognizeBandPassOrder(const BandPassDesign& d, BandPassCircuit circuit);

/// The quality line `Label17`; `optionsTicked`: one of EQ, pad, impedance
/// correction or speaker impedance is ticked (the 2nd order then shows "-").
std::string bandPassQualityText(const BandPassDesign& d, int order, bool optionsTicked, bool english);

/// The colours of Z, fu, fo and Le as the part calculation sets them.
struct BandPassInputColours {
    platform::Color z, fu, fo, le;
};
BandPassInputColours bandPassInputColours(double z, double fu, double fo, double le);
/// The colour of the Le edit as the order recognition sets it (yellow from 10000 µH).
platform::Color bandPassLeColour(double le);

/// The colours the simulation gives the part edits, in the order C1, L1,
/// L1R, C2, L2, L2R, C3, L3, L3R; an edit the order leaves alone keeps `current`.
using BandPassPartColours = std::array<platform::Color, 9>;
BandPassPartColours bandPassPartColours(const BandPassDesign& d, int order, const BandPassPartColours& current);

/// " 2nd order", " 4th order (SC)" .. / " 2. Ordnung" ..; empty for no order.
std::string bandPassOrderText(int order, bool english);

}  // namespace crossover
