/*
 * Defines the resistor window's hand-over slots, each empty until a function is registered.
 */
#include "frame/resistor_hand_overs.h"

namespace frame {

HandOver<void()> voltageDividerToResistorWindow;
HandOver<void(const ResistorRatio&)> resistorRatioToResistorWindow;
HandOver<void(const std::string&)> ratioToResistorWindow;

}  // namespace frame
