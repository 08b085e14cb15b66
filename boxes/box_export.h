#pragma once
// Export of a box window's response into one of the six comparison slots.

#include <functional>

#include "core/shared_records.h"

namespace boxes {

/// "keine simulationsdaten / no data": the message of an export without a valid design.
inline constexpr const char* kNoSimulationData = "keine simulationsdaten / no data";

/// Before slot 1..6 is written: when `AskBeforeOWbsim` is on and the slot is
/// used, asks "Overwrite existing simulation?"; true unless the answer is No.
bool mayOverwriteSlot(int slot);

/// Writes slot 1..6 whole: `ResultGrid` with level(f) at every grid point
/// (element i + 1 for grid index i), `ResultCurves` at 1..1000 Hz, both
/// marked used, and `values` (the slot's `Ql` stays unless `storeQl`: a
/// vented design stores its own); then shows or refreshes main-window panel 3.
void storeBoxSimulation(int slot, const std::function<double(double)>& level, const resultvalues& values,
                        bool storeQl = false);

}  // namespace boxes
