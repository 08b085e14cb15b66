/*
 * Writes a driver file in a single update of its text: the old copies of its own sections go
 * first, then heading, units and the two blocks of rows are set in order. The callers give the
 * values as finished texts, which pass through without a check. The language picks both the texts
 * and the names of the keys.
 */
#include "core/driver_file_writer.h"

#include "core/version.h"

namespace {

using KeyText = std::pair<const char*, const char*>;

// Keep as many rows here as in the German table: the conditional in the loop over the units needs
// two arrays of the same type, and the length is part of the type.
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

}  // namespace

void writeDriverFileRows(const std::string& fileName, bool english, const DriverFileRows& chassis,
                         const DriverFileRows& other) {
    platform::IniFile(fileName).update([&](platform::IniText& t) {
        // Without this, a file saved in the other language would keep its old keys beside the new
        // ones, such as `Sprache` next to `language`.
        for (const char* section : {"Info", "Units", "crypt", "Chassis", "other TSPs"}) t.eraseSection(section);
        if (english) {
            t.set("Info", "version", "Korvalde version " + std::string(kVersionText));
            t.set("Info", "language", "english");
        } else {
            t.set("Info", "Version", "Korvalde Version " + std::string(kVersionText));
            t.set("Info", "Sprache", "deutsch");
        }
        for (const auto& [key, text] : english ? kUnitsEnglish : kUnitsGerman) t.set("Units", key, text);
        for (const auto& [key, text] : chassis) t.set("Chassis", key, text);
        for (const auto& [key, text] : other) t.set("other TSPs", key, text);
    });
}
