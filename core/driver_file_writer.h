#pragma once
// The one writer of driver files (`*.kvl`): the driver window and the
// Thiele-Small window give the [Chassis] and [other TSPs] texts as they
// show them; the writer puts [Info] and [Units] in the language around them.

#include <string>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

/// Keys and their texts in the order they are written.
using DriverFileRows = std::vector<std::pair<const char*, std::string>>;

/// Writes a plain driver file: [Info] (`version` and `language` in English,
/// `Version` and `Sprache` in German), [Units], [Chassis] from `chassis` and
/// [other TSPs] from `other` (none when empty). These sections are written
/// afresh and a [crypt] section is dropped, so the file is never marked
/// enciphered while its values are plain; other sections of an existing file
/// stay. One read, edit and atomic write; throws platform::IniFileError.
void writeDriverFileRows(const std::string& fileName, bool english, const DriverFileRows& chassis,
                         const DriverFileRows& other);
