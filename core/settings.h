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
/// Refreshes `AppSettings` from the settings file: [Info] `Sprache`; [Options]
/// `color` (0), `UseOnlineHelp` (true), `spaceside` (20), `spacebottom` (25),
/// `spacetext` (20), `spacetextside` (3), `holzdichte` (680),
/// `AskBeforeOWmess`, `AskBeforeOWbsim`, `AskBeforeOWfsim`, `AskBeforeOWRCf`
/// (each true) and `OnlineHelpHost` (empty).
void ReadAppSettings();
/// Refreshes `CsvSettings`: [Options] `CSV_separation` (9), `CSV_sep_char`
/// (":"), `CSV_OCR` (false), `CSV_char` (a double quote), `CSV_char2` (empty),
/// `CSV_fileext` ("txt", cleaned by `CleanNameOrDefault`); [Filterexport]
/// `nrseparation` (2; a value outside 0..2 counts as 2).
void ReadCsvSettings();

/// Today's local date as "yyyy.mm.dd" (the `savedate` of the files).
std::string saveDateText();
