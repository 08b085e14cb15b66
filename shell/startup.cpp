/*
 * Restores the driver of the last session and stamps the settings file with this start.
 * RecordProgramStart has to run before AboutWanted, which relies on the flag it leaves behind; by
 * then the stamp has replaced the older version in the file.
 */
#include "shell/startup.h"

#include "core/config_file.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "platform/services.h"

namespace {

bool olderVersionSeen = false;

/// "3.5.3.0" -> 3530; 0 for an empty or foreign text.
int versionNumber(const std::string& text) {
    int number = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    return number;
}

}  // namespace

bool LoadDriverFromSettings() {
    const platform::IniFile ini = SettingsStore();
    bool hasSpl = false;
    TDriverParams d = readDriverSection(ini, "Chassis", hasSpl);
    const bool stored = driverErrorBits(d) == 0;
    // Any error bit rejects the whole stored driver, and its hasSpl flag with it.
    if (!stored) {
        d = DefaultDriver();
        hasSpl = false;
    }
    adoptDriverQuietly(d, hasSpl);
    return stored;
}

bool RecordProgramStart() {
    // One replacement of the file for both keys.
    SettingsStore().update([](platform::IniText& text) {
        const std::string written = text.value("Info", "Versionsnummer").value_or("");
        // Must precede the stamp below, which overwrites the value compared here. An empty entry,
        // as on a first start, does not count as older.
        olderVersionSeen = !written.empty() && versionNumber(written) < kVersionNumber;
        text.set("Info", "lastcall", saveDateText());
        text.set("Info", "Versionsnummer", kVersionText);
    });
    return olderVersionSeen;
}

bool AboutWanted() { return olderVersionSeen || keys::AboutAtStart.read(SettingsStore()); }
