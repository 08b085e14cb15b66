#pragma once
// What the standard-circuits and op-amp windows hand to the resistor window. The
// resistor window registers when it is built and operates its own controls
// as a user would, so that its pair list follows at once.

#include <string>

#include "frame/hand_overs.h"

namespace frame {

/// Shows the resistor window and switches on its voltage-divider mode.
extern HandOver<void()> voltageDividerToResistorWindow;

/// A resistance ratio R2/R1 for standard pairs.
struct ResistorRatio {
    std::string voltageText;  ///< the total voltage across the divider, as typed or computed
    std::string ratioText;    ///< R2/R1, 3 decimals in the language's mark
};
/// Shows the resistor window, switches on its ratio mode and the decade of
/// R1 from 100 ohm to 1 kohm, then writes the voltage and the ratio.
extern HandOver<void(const ResistorRatio&)> resistorRatioToResistorWindow;

/// A ratio R2/R1 as text (the op-amp window's): the resistor window shows it in its ratio mode.
extern HandOver<void(const std::string&)> ratioToResistorWindow;

}  // namespace frame
