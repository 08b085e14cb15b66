#pragma once
// The module configuration file (`*.kvlcfg`) and the exchange of the
// current driver with configuration files, simulation text files and the
// settings file's [Chassis] section.

#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_records.h"
#include "platform/ini_file.h"

/// The extension of module configuration files.
inline constexpr const char* kConfigExtension = "kvlcfg";

// A module configuration file is INI text whose [Info] holds `version` and
// `language`, with one section per module marked by `key` = "1", the driver
// section [TSP] and the box curve [simulation]. A writer never empties the
// file, so one file holds the sections of several modules (the window
// frame's `writeConfig` and `beginConfigRead`).

/// False when the file does not exist; true when [section] `key` reads as
/// true (a non-zero integer); for the section "TSP", when its `Qts` entry is not empty.
bool ConfigHasSection(const std::string& fileName, const std::string& section);

/// `manufactor` and `name` of the file's [TSP] joined by a blank, then
/// " (" + comment + ")" when that label is shorter than 30 characters and the
/// comment 1..14 characters long; ampersands doubled. Empty when the file is
/// missing, the three texts are empty, or all three equal those of `CurrentDriver`.
std::string DriverLabelFromConfig(const std::string& fileName);

/// Writes `CurrentDriver` as the [TSP] section of a configuration file
/// (numbers with '.'), with `savedfrom` (the module's section name) and
/// `savedate`; the file's other sections stay. Throws platform::IniFileError.
void SaveDriverToConfig(const std::string& fileName, const std::string& savedfrom);
/// The same into a file's text that a writer replaces in one go.
void SaveDriverToConfig(platform::IniText& text, const std::string& savedfrom);

/// Error bits of a driver's values (0 = valid): 1 no manufactor, 2 no name,
/// 4 Qts below 0.01, 8 Qes not above Qts or below 0.01, 16 Qms likewise,
/// 32 Vas at most 0.01, 64 fs below 10, 128 Re not above 1e-11, 256 dia
/// outside 2..100, 512 vol outside -1000..1000, 1024 Le not above 0.99999,
/// 2048 RMS power not above 1e-11, 4096 and 8192 the extra-parameter flag
/// without its name or its value.
int driverErrorBits(const TDriverParams& d);

/// 0 when the file's [TSP] holds a valid driver, which is then adopted into
/// `CurrentDriver` (derived values included) and the settings file's
/// [Chassis]; otherwise `driverErrorBits` and `CurrentDriver` unchanged. In
/// every case main-window panel 2 is refreshed afterwards.
int LoadDriverFromConfig(const std::string& fileName);

/// Result codes of `AdoptDriverFromSimulationFile`.
enum AdoptResult : std::uint8_t {
    AdoptSameDriver = 0,
    AdoptDeclined = 1,
    AdoptAdopted = 2,
    AdoptNoDriver = 99,
};
/// Reads the driver block of a simulation text file: lines[0] is file line
/// 1 and must contain "Korvalde simulations file", line 2 is manufacturer TAB
/// name, the following lines (up to line 30) label TAB value rows
/// recognised by their label. 99 when header or driver block are not valid.
/// When the file's driver differs from `CurrentDriver`, mode 2 asks "load and
/// use new TSPs of " + manufacturer + " " + name + "?" and returns 2 when
/// adopted, 1 when declined; any other mode adopts without asking. 0 when
/// the driver is the same. Adopting works as in `LoadDriverFromConfig` and
/// refreshes main-window panel 2.
std::uint8_t AdoptDriverFromSimulationFile(std::uint8_t mode, const std::vector<std::string>& lines);

/// Takes `d` as the current driver with its derived values (nominal impedance,
/// exact diameter, and the sensitivity when `d` carries none) and writes it
/// into the settings file's [Chassis]. A failing write is reported; the
/// driver stays adopted.
void adoptDriver(TDriverParams d);
/// Writes `CurrentDriver` into the settings file's [Chassis], its sensitivity `SPL`
/// included. Throws platform::IniFileError.
void writeDriverToSettings();

/// A driver section ([TSP] of configuration files, [Chassis] of the settings
/// file) with either decimal mark; `hasSpl` tells whether it holds an `SPL`.
TDriverParams readDriverSection(const platform::IniFile& ini, const std::string& section, bool& hasSpl);
/// The built-in driver of a first start: a realistic 12-inch woofer with
/// Qts 0.41, Vas 244 l and fs 29 Hz.
TDriverParams DefaultDriver();
/// Takes `d` as the current driver with its derived values (the sensitivity
/// computed when `hasSpl` is false), writing nothing.
void adoptDriverQuietly(TDriverParams d, bool hasSpl);
