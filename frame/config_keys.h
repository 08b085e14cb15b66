#pragma once
// A configuration section that lacks keys its reader expects (a file cut in
// half, or cut inside a key): the reader keeps what it read, and the window
// says which values took their defaults. A number read into a field's range:
// a damaged value takes its default or the nearest allowed value, and the
// window says once which keys it replaced.

#include <string>
#include <vector>

#include "frame/fields.h"
#include "platform/ini_file.h"

namespace frame {

/// The keys of `keys` that `section` of `ini` lacks, in their order.
std::vector<std::string> missingConfigKeys(const platform::IniFile& ini, const std::string& section,
                                           const std::vector<std::string>& keys);
/// One message, when `missing` is not empty: "The file NAME is incomplete;
/// these values took their defaults: a, b" in the window's language.
void tellIncompleteConfig(const std::string& fileName, const std::vector<std::string>& missing);

/// The text of a number key for a field of range `valid`, with the window's
/// decimal mark: the file's number inside the range; the bound for a number
/// beyond a bound the range includes; else (missing, no number, beyond an
/// open bound) `def`. A key whose text is not taken goes into `replaced`.
std::string rangedConfigNumber(const platform::IniFile& ini, const std::string& section, const std::string& key,
                               const Range& valid, const std::string& def, std::vector<std::string>& replaced);
/// The same for the declared field of `edit` in `fields`, with its range and default text.
std::string rangedConfigNumber(const platform::IniFile& ini, const std::string& section, const std::string& key,
                               const Fields& fields, const platform::Edit& edit, std::vector<std::string>& replaced);
/// One message, when `replaced` is not empty: "The file NAME held values
/// missing or out of range; these took their defaults or the nearest allowed
/// value: a, b" in the window's language.
void tellReplacedConfigValues(const std::string& fileName, const std::vector<std::string>& replaced);

}  // namespace frame
