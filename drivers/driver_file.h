#pragma once
// Driver files (`*.kvl`): INI text with [Info], [Units], [Chassis] and
// [other TSPs]; numbers are written with '.' and read with either mark.
// A file whose [crypt] `key` is 1 or more holds enciphered values; this
// program cannot decipher them and refuses such a file.

#include <string>
#include <vector>

#include "drivers/driver_values.h"

/// The extension of driver files.
inline constexpr const char* kDriverFileExtension = "kvl";

enum class DriverFileStatus {
    Read,            ///< a complete, valid driver
    NotFound,        ///< no such file
    NoDriver,        ///< the file has no [Chassis] section
    Enciphered,      ///< [crypt] `key` is 1 or more
    InvalidValues,   ///< values missing or invalid (see badKeys)
};

struct DriverFileContent {
    DriverFileStatus status = DriverFileStatus::NotFound;
    DriverEntry entry;                  ///< the texts as the file holds them
    DriverCheck check;                  ///< their check (status Read or InvalidValues)
    std::vector<std::string> badKeys;   ///< [Chassis] keys of the invalid fields
};

/// Reads a driver file; the file itself is never changed.
DriverFileContent readDriverFile(const std::string& fileName);

/// The message that tells why `content` of `fileName` was not taken, in the
/// current language; empty for a file that was read.
std::string driverFileProblemText(const DriverFileContent& content, const std::string& fileName);

/// Writes `driver` as a plain driver file: [Info] (`version` and `language`
/// in English, `Version` and `Sprache` in German), [Units], [Chassis] and
/// [other TSPs]. These sections are written afresh and a [crypt] section is
/// dropped, so the file is never marked enciphered while its values are
/// plain; other sections of an existing file stay. Throws platform::IniFileError.
void writeDriverFile(const std::string& fileName, const TDriverParams& driver, bool english);

/// Stores `CurrentDriver` in the settings file: the [Chassis] section
/// (`writeDriverToSettings`) and [Info] `Versionsnummer`, `Version` and `Units`.
/// Throws platform::IniFileError.
void writeCurrentDriverSettings();
