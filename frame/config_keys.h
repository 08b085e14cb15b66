#pragma once
// A configuration section that lacks keys its reader expects (a file cut in
// half, or cut inside a key): the reader keeps what it read, and the window
// says which values took their defaults.

#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace frame {

/// The keys of `keys` that `section` of `ini` lacks, in their order.
std::vector<std::string> missingConfigKeys(const platform::IniFile& ini, const std::string& section,
                                           const std::vector<std::string>& keys);
/// One message, when `missing` is not empty: "The file NAME is incomplete;
/// these values took their defaults: a, b" in the window's language.
void tellIncompleteConfig(const std::string& fileName, const std::vector<std::string>& missing);

}  // namespace frame
