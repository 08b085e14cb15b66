/*
 * Turns the step just counted in `FilterChain` into a listing and then announces the panel;
 * StepCount and ChainMax must already include that step.
 */
#include "frame/filter_chain_steps.h"

#include "core/main_panel.h"
#include "core/shared_records.h"
#include "frame/hand_overs.h"

namespace frame {

void listFilterChainStep(const std::string& name, const std::string& level, bool newChain, const char* terminator) {
    // Step 3 named "RC" with terminator ":" is headed "#3 RC:".
    filterChainListed({.newChain = newChain,
                       .heading = "#" + std::to_string(FilterChain.StepCount) + " " + name + terminator,
                       .level = level,
                       .maxLabel = filterChainMaxLabel(FilterChain.ChainMax)});
    announceMainPanel(MainPanel::RcFilterChain);
}

}  // namespace frame
