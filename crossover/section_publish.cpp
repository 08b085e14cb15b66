/*
 * Hands a finished section simulation over to the rest of the program through CrossoverExchange,
 * or withdraws the branch when there is no usable result. Element 0 of the level and phase rows
 * holds the first and last grid index, and the first also serves as the mark that sectionPublished
 * tests. Both outcomes end by announcing the filter panel.
 */
#include "crossover/section_publish.h"

#include <cmath>
#include <numbers>

#include "core/main_panel.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"

namespace crossover {

namespace {
std::size_t sizeAt(int i) { return std::size_t(i); }
}  // namespace

bool sectionPublished(int branch) { return CrossoverExchange.CrossoverLevel[sizeAt(branch)][0] > 0.5; }

void publishSection(int branch, const SectionParts& parts, const SectionOptions& checked,
                    const SectionResponse& response) {
    TCrossoverExchange& x = CrossoverExchange;
    const std::size_t b = sizeAt(branch);
    GridArrayX& level = x.CrossoverLevel[b];
    GridArrayX& phase = x.CrossoverPhase[b];
    // No design, or a simulation that gave no number somewhere: nothing goes over, the marks are cleared.
    bool finite = true;
    // Stops at the first value that is not finite, so one bad point keeps the whole curve from
    // being published.
    for (int i = response.start; i <= response.end && finite; ++i)
        finite = std::isfinite(response.Level[sizeAt(i)]) && std::isfinite(response.Phase[sizeAt(i)]);
    if (parts[0] <= 0 || !finite) {
        level[0] = 0;
        phase[0] = 0;
        announceFilterPanel();
        return;
    }
    x.CrossoverParts[b] = parts;
    TCrossoverOptions& o = x.CrossoverOptions;
    o.UsePad[b] = toBool32(checked.pad);
    o.UseEQ[b] = toBool32(checked.eq);
    o.UseImpCor[b] = toBool32(checked.impCorr);
    o.UseLSZ[b] = toBool32(checked.speakerImpedance);
    o.UseLSSPL[b] = toBool32(checked.speakerResponse);
    // Working descriptions sit at branch + 1 and published ones at branch + 5; an unticked curve
    // clears its published text.
    x.CrossoverImpedanceText[b + 5] = checked.speakerImpedance ? x.CrossoverImpedanceText[b + 1] : "";
    x.CrossoverResponseText[b + 5] = checked.speakerResponse ? x.CrossoverResponseText[b + 1] : "";
    // Copies of unticked networks keep their earlier values, so readers must go by the option
    // flags set above.
    if (checked.eq) {
        for (std::size_t k = 0; k < 5; ++k) x.CrossoverEqParts[b][k] = x.EqExport[b].Parts[k];
    }
    if (checked.pad) x.CrossoverPadParts[b] = {x.PadExport[b].R1, x.PadExport[b].R2};
    // Kept in the export's own layout, so that "part n" means the same in both.
    if (checked.impCorr) x.CrossoverImpCorrParts[b] = x.ImpCorrExport[b].Parts;
    x.CrossoverLowerFrequency[b + 4] = x.CrossoverLowerFrequency[b];
    x.CrossoverUpperFrequency[b + 4] = x.CrossoverUpperFrequency[b];
    // Only the simulated range is written; points outside it keep older values and are excluded by
    // the limits in element 0. Phase changes from degrees to radians, so -90 becomes about -1.571.
    for (int i = response.start; i <= response.end; ++i) {
        level[sizeAt(i)] = response.Level[sizeAt(i)];
        phase[sizeAt(i)] = response.Phase[sizeAt(i)] / 180 * std::numbers::pi;
    }
    level[0] = response.start;
    phase[0] = response.end;
    announceFilterPanel();
}

void announceFilterPanel() {
    // The overall filter is switched on only when announceMainPanel returns true.
    if (!announceMainPanel(MainPanel::Filters)) return;
    frame::overallFilterOn();
}

}  // namespace crossover
