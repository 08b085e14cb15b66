/*
 * Reads a driver file into texts with their check, puts the reason for a refused file into words,
 * and writes a driver to a file or to the settings. Reading settles the status step by step: a
 * missing file, an enciphered one and one without the driver section each end it early, and only
 * then are the texts gathered and handed to checkDriverEntry. Writing goes the other way, from a
 * finished TDriverParams through deriveDriverValues to two lists of rows. The derived rows are
 * output only, since reading takes nothing from them.
 */
#include "drivers/driver_file.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "core/config_file.h"
#include "core/driver_file_writer.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/version.h"
#include "platform/ini_file.h"

namespace {

constexpr const char* kChassis = "Chassis";

// The mark is fixed to '.' whatever the current language, so files from both languages hold the
// same numbers.
std::string pointDecimal(double value) { return platform::formatFloatGeneral(value, '.'); }

// The error_code overload turns a failed query into false instead of an exception. A folder of
// that name does not count either.
bool fileExists(const std::string& fileName) {
    std::error_code ec;
    return !fileName.empty() && std::filesystem::is_regular_file(fileName, ec);
}

}  // namespace

DriverFileContent readDriverFile(const std::string& fileName) {
    DriverFileContent content;
    if (!fileExists(fileName)) return content;
    const platform::IniFile ini(fileName);
    // Tested before the section, so an enciphered file is reported as such even when it has no
    // [Chassis].
    if (ini.readInteger("crypt", "key", 0) >= 1) {
        content.status = DriverFileStatus::Enciphered;
        return content;
    }
    if (!ini.sectionExists(kChassis)) {
        content.status = DriverFileStatus::NoDriver;
        return content;
    }
    // A missing key becomes an empty text and is left to the check: a file without "comment" still
    // loads, one without "name" does not.
    for (int i = 0; i < kDriverFieldCount; ++i) {
        const auto f = DriverField(i);
        content.entry[f] = ini.readString(kChassis, driverFieldKey(f), "");
    }
    // Both flags have to be set before the check, which decides by them whether the Qts text and
    // the extra parameter count.
    content.entry.useQesQms = ini.readBool(kChassis, "useQesQms", false);
    content.entry.useXparameter = ini.readBool(kChassis, "useXparameter", false);
    content.check = checkDriverEntry(content.entry);
    for (int i = 0; i < kDriverFieldCount; ++i)
        if (content.check.state[std::size_t(i)] == FieldState::Invalid)
            content.badKeys.push_back(driverFieldKey(DriverField(i)));
    content.status = content.badKeys.empty() ? DriverFileStatus::Read : DriverFileStatus::InvalidValues;
    return content;
}

std::string driverFileProblemText(const DriverFileContent& content, const std::string& fileName) {
    const bool en = isEnglish();
    switch (content.status) {
    case DriverFileStatus::Read: return {};
    case DriverFileStatus::NotFound:
        return en ? "file " + fileName + " not found" : "Datei " + fileName + " nicht gefunden";
    case DriverFileStatus::NoDriver:
        return en ? "no driver data found in file " + fileName : "Keine Chassisdaten in Datei " + fileName + " gefunden";
    case DriverFileStatus::Enciphered:
        return en ? "file " + fileName + " holds enciphered values and cannot be read; nothing was changed"
                  : "Datei " + fileName + " enthält verschlüsselte Werte und kann nicht gelesen werden; nichts wurde geändert";
    case DriverFileStatus::InvalidValues: {
        std::string keys;
        for (const std::string& k : content.badKeys) keys += (keys.empty() ? "" : ", ") + k;
        return en ? "file " + fileName + " not loaded, missing or invalid values: " + keys
                  : "Datei " + fileName + " nicht geladen, fehlende oder ungültige Werte: " + keys;
    }
    }
    return {};
}

void writeDriverFile(const std::string& fileName, const TDriverParams& d, bool english) {
    const DriverDerivedValues v = deriveDriverValues(d);
    DriverFileRows chassis = {
        {"manufactor", d.manufactor},
        {"name", d.name},
        {"comment", d.comment},
        {"sizetext", d.sizetext},
        {"Qts", pointDecimal(d.Qts)},
        {"useQesQms", d.useQesQms != 0 ? "1" : "0"},
        {"Qes", pointDecimal(d.Qes)},
        {"Qms", pointDecimal(d.Qms)},
        {"Vas", pointDecimal(d.Vas)},
        {"fs", pointDecimal(d.fs)},
        {"Re", pointDecimal(d.Re)},
        {"dia", pointDecimal(driverDiameter(d))},
        {"vol", pointDecimal(d.vol)},
        {"Le", pointDecimal(d.Le)},
        {"RMS-power", pointDecimal(d.RMSpower)},
        {"useXparameter", d.useXparameter != 0 ? "1" : "0"},
    };
    // Without the flag the two keys are left out; reading then finds empty texts, which the check
    // does not take over.
    if (d.useXparameter != 0) {
        chassis.emplace_back("Xparameter", d.Xparameter);
        chassis.emplace_back("Xvalue", d.Xvalue);
    }
    chassis.emplace_back("manulink", d.manulink);
    chassis.emplace_back("datalink", d.datalink);
    // A value that could not be computed is written as "0", while the window shows "?" for it.
    const auto text = [](const std::optional<double>& value, int decimals) {
        return value ? formatFixed(*value, decimals) : std::string("0");
    };
    const DriverFileRows other = {
        {"Z", text(v.Z, 1)},     {"Sd", text(v.Sd, 1)},   {"SPL", text(v.SPL, 1)}, {"eff", text(v.eff, 2)},
        {"EBP", text(v.EBP, 1)}, {"BL", text(v.BL, 2)},   {"Mms", text(v.Mms, 2)}, {"Cms", text(v.Cms, 3)},
        {"Rms", text(v.Rms, 2)}, {"Cmes", text(v.Cmes, 1)},
    };
    writeDriverFileRows(fileName, english, chassis, other);
}

void writeCurrentDriverSettings() {
    // Works on CurrentDriver, so the caller assigns that first. If this call throws, [Info] stays
    // as it was.
    writeDriverToSettings();
    SettingsStore().update([](platform::IniText& t) {
        t.set("Info", "Versionsnummer", kVersionText);
        t.set("Info", "Version", "Korvalde Freeware ");
        t.set("Info", "Units", "Standard International");
    });
}
