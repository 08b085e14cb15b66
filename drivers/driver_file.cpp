#include "drivers/driver_file.h"

#include <filesystem>
#include <utility>

#include "core/config_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/version.h"
#include "platform/ini_file.h"

namespace {

constexpr const char* kChassis = "Chassis";
constexpr const char* kOther = "other TSPs";

using KeyText = std::pair<const char*, const char*>;

constexpr KeyText kUnitsEnglish[] = {
    {"volume (Vas", "l (liter)"},
    {"length (dia)", "cm (centimeter)"},
    {"area (Sd)", "qcm (square centimeter)"},
    {"Le", "µH"},
    {"SPL", "dB (1W1m)"},
    {"eff", "efficiency in %"},
    {"Mms", "g (gramms)"},
    {"Cms", "mm/N (millimeters per newton)"},
    {"Rms", "kg/s (kilogramms per second)"},
    {"Cmes", "µF (microfarad)"},
    {"BL", "N/A (Newton per Ampere)"},
};

constexpr KeyText kUnitsGerman[] = {
    {"Volumen (Vas, vol)", "l (Liter)"},
    {"Länge (dia)", "cm (Zentimeter)"},
    {"Flaeche (Sd)", "qcm (Quadratzentimeter)"},
    {"Le", "µH"},
    {"SPL", "dB (1W1m)"},
    {"eff", "Wirkungsgrad in %"},
    {"Mms", "g (Gramm)"},
    {"Cms", "mm/N (Millimeter pro Newton)"},
    {"Rms", "kg/s (Kilogramm pro Sekunde)"},
    {"Cmes", "µF (Mikrofarad)"},
    {"BL", "N/A (Newton pro Ampere)"},
};

std::string pointText(double value) { return platform::formatFloatGeneral(value, '.'); }

bool fileExists(const std::string& fileName) {
    std::error_code ec;
    return !fileName.empty() && std::filesystem::is_regular_file(fileName, ec);
}

}  // namespace

DriverFileContent readDriverFile(const std::string& fileName) {
    DriverFileContent content;
    if (!fileExists(fileName)) return content;
    const platform::IniFile ini(fileName);
    if (ini.readInteger("crypt", "key", 0) >= 1) {
        content.status = DriverFileStatus::Enciphered;
        return content;
    }
    if (!ini.sectionExists(kChassis)) {
        content.status = DriverFileStatus::NoDriver;
        return content;
    }
    for (int i = 0; i < kDriverFieldCount; ++i) {
        const auto f = DriverField(i);
        content.entry[f] = ini.readString(kChassis, driverFieldKey(f), "");
    }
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
    platform::IniFile(fileName).update([&](platform::IniText& t) {
        for (const char* section : {"Info", "Units", "crypt", kChassis, kOther}) t.eraseSection(section);
        if (english) {
            t.set("Info", "version", "Korvalde version " + std::string(kVersionText));
            t.set("Info", "language", "english");
        } else {
            t.set("Info", "Version", "Korvalde Version " + std::string(kVersionText));
            t.set("Info", "Sprache", "deutsch");
        }
        for (const auto& [key, text] : english ? kUnitsEnglish : kUnitsGerman) t.set("Units", key, text);

        const auto put = [&](const char* key, const std::string& value) { t.set(kChassis, key, value); };
        put("manufactor", d.manufactor);
        put("name", d.name);
        put("comment", d.comment);
        put("sizetext", d.sizetext);
        put("Qts", pointText(d.Qts));
        put("useQesQms", d.useQesQms != 0 ? "1" : "0");
        put("Qes", pointText(d.Qes));
        put("Qms", pointText(d.Qms));
        put("Vas", pointText(d.Vas));
        put("fs", pointText(d.fs));
        put("Re", pointText(d.Re));
        put("dia", pointText(driverDiameter(d)));
        put("vol", pointText(d.vol));
        put("Le", pointText(d.Le));
        put("RMS-power", pointText(d.RMSpower));
        put("useXparameter", d.useXparameter != 0 ? "1" : "0");
        if (d.useXparameter != 0) {
            put("Xparameter", d.Xparameter);
            put("Xvalue", d.Xvalue);
        }
        put("manulink", d.manulink);
        put("datalink", d.datalink);

        const auto other = [&](const char* key, const std::optional<double>& value, int decimals) {
            t.set(kOther, key, value ? formatFixed(*value, decimals) : "0");
        };
        other("Z", v.Z, 1);
        other("Sd", v.Sd, 1);
        other("SPL", v.SPL, 1);
        other("eff", v.eff, 2);
        other("EBP", v.EBP, 1);
        other("BL", v.BL, 2);
        other("Mms", v.Mms, 2);
        other("Cms", v.Cms, 3);
        other("Rms", v.Rms, 2);
        other("Cmes", v.Cmes, 1);
    });
}

void writeCurrentDriverSettings() {
    writeDriverToSettings();
    SettingsStore().update([](platform::IniText& t) {
        t.set("Info", "Versionsnummer", kVersionText);
        t.set("Info", "Version", "Korvalde Freeware ");
        t.set("Info", "Units", "Standard International");
    });
}
