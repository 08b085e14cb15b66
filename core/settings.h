#pragma once
// The settings file (`SettingsStore`, korvald.ini) as the windows read it:
// opened afresh for every read, the shared keys copied into `AppSettings`
// and `CsvSettings`.

#include <string>

#include "platform/ini_file.h"

/// The settings file at `AppSettings.SettingsFile`, for one operation.
platform::IniFile SettingsStore();

/// True when `AppSettings.Language` is exactly "english" (any other text is German).
bool isEnglish();
/// Re-reads [Info] `Sprache` (default "deutsch") into `AppSettings.Language` and returns it.
std::string readLanguage();
std::string readLanguage(const platform::IniFile& ini);
/// Refreshes `AppSettings` from the settings file (or from `ini`): [Info]
/// `Sprache`; [Options] `color`, `UseOnlineHelp`, the four chart margins
/// (held to their range 0..300),
/// `holzdichte`, the four `AskBeforeOW` questions and `OnlineHelpHost`,
/// each with its default of core/settings_keys.h.
void ReadAppSettings();
void ReadAppSettings(const platform::IniFile& ini);
/// Refreshes `CsvSettings`: [Options] `CSV_separation`, `CSV_sep_char`,
/// `CSV_OCR`, `CSV_char`, `CSV_char2`, `CSV_fileext` (cleaned by
/// `CleanNameOrDefault`); [Filterexport] `nrseparation` (a value outside
/// 0..2 counts as the default 2).
void ReadCsvSettings();
void ReadCsvSettings(const platform::IniFile& ini);
/// [Options] `CSV_fileext` cleaned by `CleanNameOrDefault` (default "txt").
std::string ReadCsvFileExt(const platform::IniFile& ini);

/// Today's local date as "yyyy.mm.dd" (the `savedate` of the files).
std::string saveDateText();
