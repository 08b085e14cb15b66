#pragma once
// Publishing a crossover section into its branch of `CrossoverExchange`:
// the parts, the option flags, the descriptions of the measured curves
// used, the copies of the option networks, the simulated range and the
// level and phase (radians) with the first and last grid index in element
// 0; then the main window's filter panel.

#include <array>

#include "crossover/section_options.h"
#include "crossover/section_response.h"

namespace crossover {

/// A section's parts record: element 0 the order, then the section's parts.
using SectionParts = std::array<double, 12>;

/// Writes branch `branch` of `CrossoverExchange`. An order of 0 or less
/// only marks the branch's published curves as empty (element 0 := 0).
void publishSection(int branch, const SectionParts& parts, const SectionOptions& checked,
                    const SectionResponse& response);
/// Panel 4 of the main window: shown (and its total-crossover box
/// `CheckBoxFilter` ticked) when the main window's `AutoPanel` is ticked, else rebuilt.
void announceFilterPanel();
/// True when branch `branch` holds a published simulation (asked before it is overwritten).
bool sectionPublished(int branch);

}  // namespace crossover
