#pragma once
// One name for each shared measurement slot, the same in every window that
// lists, fills or shows one: slots 1..3 hold impedances, 4..6 frequency
// responses.

#include <string>

/// "impedance 1 (#1)" .. "impedance 3 (#3)", "response 1 (#4)" .. "response 3 (#6)";
/// German "Impedanz 1 (#1)", "Frequenzgang 1 (#4)".
std::string measurementSlotName(int slot, bool english);
