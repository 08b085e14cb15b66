#include "core/settings.h"

#include <cstdio>

#include "core/file_names.h"
#include "core/shared_records.h"
#include "platform/services.h"

platform::IniFile SettingsStore() { return platform::IniFile(AppSettings.SettingsFile); }

bool isEnglish() { return AppSettings.Language == "english"; }

std::string readLanguage() {
    AppSettings.Language = SettingsStore().readString("Info", "Sprache", "deutsch");
    return AppSettings.Language;
}

void ReadAppSettings() {
    const platform::IniFile ini = SettingsStore();
    AppSettings.Language = ini.readString("Info", "Sprache", "deutsch");
    AppSettings.color = ini.readInteger("Options", "color", 0);
    AppSettings.UseOnlineHelp = toBool32(ini.readBool("Options", "UseOnlineHelp", true));
    AppSettings.spaceside = ini.readInteger("Options", "spaceside", 20);
    AppSettings.spacebottom = ini.readInteger("Options", "spacebottom", 25);
    AppSettings.spacetext = ini.readInteger("Options", "spacetext", 20);
    AppSettings.spacetextside = ini.readInteger("Options", "spacetextside", 3);
    AppSettings.holzdichte = ini.readInteger("Options", "holzdichte", 680);
    AppSettings.AskBeforeOWmess = toBool32(ini.readBool("Options", "AskBeforeOWmess", true));
    AppSettings.AskBeforeOWbsim = toBool32(ini.readBool("Options", "AskBeforeOWbsim", true));
    AppSettings.AskBeforeOWfsim = toBool32(ini.readBool("Options", "AskBeforeOWfsim", true));
    AppSettings.AskBeforeOWRCf = toBool32(ini.readBool("Options", "AskBeforeOWRCf", true));
    AppSettings.OnlineHelpHost = ini.readString("Options", "OnlineHelpHost", "");
}

void ReadCsvSettings() {
    const platform::IniFile ini = SettingsStore();
    CsvSettings.CSV_separation = ini.readInteger("Options", "CSV_separation", 9);
    CsvSettings.CSV_sep_char = ini.readString("Options", "CSV_sep_char", ":");
    CsvSettings.CSV_OCR = toBool32(ini.readBool("Options", "CSV_OCR", false));
    CsvSettings.CSV_char = ini.readString("Options", "CSV_char", "\"");
    CsvSettings.CSV_char2 = ini.readString("Options", "CSV_char2", "");
    CsvSettings.CSV_fileext = CleanNameOrDefault(ini.readString("Options", "CSV_fileext", "txt"), "txt");
    const int mode = ini.readInteger("Filterexport", "nrseparation", 2);
    CsvSettings.nrseparation = (mode >= 0 && mode <= 2) ? mode : 2;
}

std::string saveDateText() {
    const platform::DateTime t = platform::services().now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", t.year, t.month, t.day);
    return buf;
}
