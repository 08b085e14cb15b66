/*
 * Copies the shared settings from the settings file into the global records AppSettings and
 * CsvSettings, taking names, defaults and ranges from the typed keys. The readers without an
 * argument build a new IniFile through SettingsStore and pass it on; the others read from one the
 * caller already holds, so several reads can share it. AppSettings.SettingsFile supplies the path,
 * so it must be set before SettingsStore is used.
 */
#include "core/settings.h"

#include <cstdio>

#include "core/file_names.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "platform/services.h"

platform::IniFile SettingsStore() { return platform::IniFile(AppSettings.SettingsFile); }

// Compares the copy in memory without reading the file, so a language changed there has no effect
// here until AppSettings.Language is refreshed.
bool isEnglish() { return AppSettings.Language == "english"; }

std::string readLanguage() { return readLanguage(SettingsStore()); }

std::string readLanguage(const platform::IniFile& ini) {
    AppSettings.Language = keys::Language.read(ini);
    return AppSettings.Language;
}

void ReadAppSettings(const platform::IniFile& ini) {
    using namespace keys;
    AppSettings.Language = Language.read(ini);
    AppSettings.color = WindowColorKey.read(ini);
    AppSettings.UseOnlineHelp = toBool32(UseOnlineHelp.read(ini));
    // The margins go into chart geometry: held to the options' range.
    AppSettings.spaceside = SpaceSide.readClamped(ini);
    AppSettings.spacebottom = SpaceBottom.readClamped(ini);
    AppSettings.spacetext = SpaceText.readClamped(ini);
    AppSettings.spacetextside = SpaceTextSide.readClamped(ini);
    AppSettings.holzdichte = WoodDensity.read(ini);
    AppSettings.AskBeforeOWmess = toBool32(AskBeforeOWmess.read(ini));
    AppSettings.AskBeforeOWbsim = toBool32(AskBeforeOWbsim.read(ini));
    AppSettings.AskBeforeOWfsim = toBool32(AskBeforeOWfsim.read(ini));
    AppSettings.AskBeforeOWRCf = toBool32(AskBeforeOWRCf.read(ini));
    AppSettings.OnlineHelpHost = OnlineHelpHost.read(ini);
}

void ReadAppSettings() { ReadAppSettings(SettingsStore()); }

std::string ReadCsvFileExt(const platform::IniFile& ini) {
    return CleanNameOrDefault(keys::CsvFileExt.read(ini), keys::CsvFileExt.defaultValue);
}

void ReadCsvSettings(const platform::IniFile& ini) {
    using namespace keys;
    CsvSettings.CSV_separation = CsvSeparation.read(ini);
    CsvSettings.CSV_sep_char = CsvSepChar.read(ini);
    CsvSettings.CSV_OCR = toBool32(CsvQuoteTexts.read(ini));
    CsvSettings.CSV_char = CsvQuoteOpen.read(ini);
    CsvSettings.CSV_char2 = CsvQuoteClose.read(ini);
    CsvSettings.CSV_fileext = ReadCsvFileExt(ini);
    // This is a mode number, so an outside value gives the default and not the nearest bound: -1
    // becomes 2, where clamping would select 0.
    CsvSettings.nrseparation = NumberSeparation.readInRange(ini);
}

void ReadCsvSettings() { ReadCsvSettings(SettingsStore()); }

std::string saveDateText() {
    const platform::DateTime t = platform::services().now();
    char buf[32];
    // Zero padding writes month 3 as 03, so for four-digit years the texts sort in date order.
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", t.year, t.month, t.day);
    return buf;
}
