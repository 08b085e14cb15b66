#pragma once
// The up-down steppers of the crossover sections' part and frequency edits:
// the next E24 value of a coil or capacitor within the steppers' limits,
// and the cut frequency by decade-sized steps.

#include <string>

#include "platform/controls.h"

namespace crossover {

/// A coil (mH): down to the next E24 value below when above 0.02, up when
/// above 1e-4 and at most 100; any other value stays. No direction gives 1.0.
double stepCoil(double value, platform::UpDownDirection direction);
/// A capacitor (µF): down when at least 0.15, up when above 1e-4 and at most 1000.
double stepCapacitor(double value, platform::UpDownDirection direction);
/// The high pass's first capacitor C1 (µF): down when above 0.5, up when
/// above 1e-4 and below 1000; no direction gives 1.0.
double stepHighPassCapacitor(double value, platform::UpDownDirection direction);
/// The high pass's L1, C2 and L2: down when above 0.05, up when above 0.001
/// and below 100; no direction gives 1.0.
double stepHighPassPart(double value, platform::UpDownDirection direction);
/// The cut frequency (Hz): by 1, 10, 100 or 1000 in the decades 10..20000;
/// no direction gives 2000; values outside stay.
double stepCutFrequency(double value, platform::UpDownDirection direction);

/// The band pass's lower cut frequency fu stepped like the cut frequency,
/// kept below `fo`: a step that would reach fo is not taken. Only when both
/// are above 1e-11; no direction gives 2000.
double stepLowerCutFrequency(double fu, double fo, platform::UpDownDirection direction);
/// Its upper cut frequency fo, kept above `fu` the same way.
double stepUpperCutFrequency(double fu, double fo, platform::UpDownDirection direction);

/// A stepped value as its edit shows it: `decimals` decimals with the
/// window's decimal mark (a comma in German), as the edits' other numbers.
std::string stepperText(double value, int decimals);

/// The number a stepper reads from its edit: invalid text counts as 0.
double stepperValue(const std::string& text);

}  // namespace crossover
