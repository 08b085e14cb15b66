#pragma once
// What every writer of the filter chain does after its step went into
// `FilterChain`: the step's two lines in the main window's chain list, the
// chain's maximum beside it, then panel 5 shown or rebuilt.

#include <string>

namespace frame {

/// Lists step `FilterChain.StepCount` as "#n " + name + terminator and
/// `level` (a new chain clears the list first), sets the maximum label from
/// `FilterChain.ChainMax` and announces panel 5. The RC filter ends its
/// title with ":", every other writer with ": ".
void listFilterChainStep(const std::string& name, const std::string& level, bool newChain,
                         const char* terminator = ": ");

}  // namespace frame
