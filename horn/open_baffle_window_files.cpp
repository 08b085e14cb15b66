// The open baffle's export into a comparison slot, its settings section
// [Offen], its section open of configuration files and its simulation text
// file with the export variant and the reader of the text variant.

#include <functional>

#include "boxes/box_export.h"
#include "boxes/simulation_file.h"
#include "core/config_file.h"
#include "core/file_names.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/config_keys.h"
#include "frame/start_texts.h"
#include "frame/window_frame.h"
#include "horn/open_baffle_window.h"

using namespace platform;

namespace {

// Section names of two kinds of file that hold the path differently: the settings section keeps
// the text of `Edit1`, the full path in cm; the configuration section keeps d, half the path in
// metres. A 45 cm path is "45" in one and "0.225" in the other.
const char* const kSettings = "Offen";
const char* const kConfig = "open";

/// Its configuration keeps the driver and its curve beside it, asked about in its own words.
const frame::DriverBeside kChartDriverBeside{
    .replaceGerman = "überschreibe vorhandene Lautsprecherdaten (TSP) und Simulation von ",
    .replaceEnglish = "replace saved TSPs (incl. simulation data) of "};

/// A stored or typed path in cm that counts: a number above 1e-11 and at most 1000.
bool pathTextKept(const std::string& text) {
    // The text check comes first, so ParseNumber sees numbers only. The lower bound then turns
    // away zero and negative paths.
    if (!IsNumberText(text)) return false;
    const double v = ParseNumber(text);
    return v > 1e-11 && v <= 1000;
}

// Finds the mounting line that simulationFileLines writes, in either language. The German pattern
// stops before the umlaut, so the match doesn't depend on how the file encodes it.
bool isOpenMountingLine(const std::string& line) {
    return line.find("in open box") != std::string::npos || line.find("Einbau in offenes Geh") != std::string::npos;
}

}  // namespace

// ---- comparison export ----------------------------------------------------------------

void Toffen::exportboxChange(Control&) {
    // Entries count from 0, slots from 1: an index of -1 gives slot 0 and is turned away by the
    // range check.
    const int slot = exportbox->itemIndex() + 1;
    if (slot < 1 || slot > 6) return;
    // Only a drawn design of at least 10 cm path goes into a slot.
    if (!chartGuardsHold() || d < 0.05) {
        showMessage(boxes::kNoSimulationData);
        return;
    }
    // ExportToCompareSlot tests nothing itself, so the design check above and this question must
    // both pass before it runs.
    if (!boxes::mayOverwriteSlot(slot)) return;
    ExportToCompareSlot(slot);
}

// Fills the slot's record and hands over the level as a function of frequency. `BoxValue2` carries
// the series resistance in ohms and `BoxValue4` half the path in metres, 0.2 for a 40 cm path; the
// other box values are zero.
void Toffen::ExportToCompareSlot(int n) {
    const TDriverParams& drv = CurrentDriver;
    Vb = 100 * drv.Vas;
    QValue = 0;
    const horn::OpenBaffleModel m = model();
    resultvalues values;
    values.BoxType = BoxOpenBaffle;
    values.DriverCount = 1;
    values.BoxValue1 = 0;
    values.BoxValue2 = Rs;
    values.BoxValue3 = 0;
    values.BoxValue4 = d;
    values.BoxValue5 = 0;
    values.BoxValue6 = 0;
    values.Description = drv.manufactor + " " + drv.name;
    values.SPL = drv.SPL;
    values.RMSpower = drv.RMSpower;
    // The function refers to the local m, so it must not be called after this method has returned.
    boxes::storeBoxSimulation(n, [&](double f) { return horn::OpenBaffleLevel(m, f, horn::kStoredBoxFactor); }, values);
}

// ---- [Offen] ------------------------------------------------------------------------------

void Toffen::ReadSettingsSection(const IniFile& ini) {
    // A missing entry reads as -1, which pathTextKept rejects; both fields then keep their texts,
    // and a stored resistance isn't read either.
    const std::string path = ini.readString(kSettings, "Abstand", "-1");
    if (!pathTextKept(path)) return;
    Edit1->setText(path);
    Edit2->setText(frame::shownFileNumber(ini.readString(kSettings, "widerstand", "0")));
}

void Toffen::WriteSettingsSection(IniText& t) {
    // Without a usable path nothing is set, not even the resistance, since ReadSettingsSection
    // would pass over it anyway.
    if (!pathTextKept(Edit1->text())) return;
    t.set(kSettings, "Abstand", Edit1->text());
    t.set(kSettings, "widerstand", Edit2->text());
}

// ---- save and open -------------------------------------------------------------------------

void Toffen::SpeedButton5Click(Control&) {
    Frame.runSave([this](const std::string& name) { WriteModuleConfig(name); },
                  [this](const std::string& name, bool exportVariant) { WriteSimulationFile(name, exportVariant); });
}

void Toffen::SpeedButton6Click(Control&) {
    // The file name is read when the reader runs, not when it is handed over, so it is the one
    // held by the dialog request at that moment.
    Frame.runOpenDialog([this] { ReadModuleConfig(OpenDialog1.fileName); },
                        [this] { ReadSimulationFile(OpenDialog1.fileName); });
}

// ---- open -----------------------------------------------------------------------------------

void Toffen::WriteModuleConfig(const std::string& name) {
    // Computed before the write: the guards are those of the chart.
    const horn::OpenBaffleModel m = model();
    // Stays empty when the chart guards fail: the values are still written, but without a curve.
    // The function holds its own copy of the model.
    std::function<double(int)> curve;
    if (chartGuardsHold()) curve = [m](int f) { return horn::OpenBaffleLevel(m, f, horn::kStoredBoxFactor); };
    Frame.writeConfig(
        name,
        [&](IniText& t) {
            // Where `Edit1` is no number, d is -1 and is written as -1.000; ReadModuleConfig skips
            // such a value.
            t.set(kConfig, "distance_m", formatFixed(d, 3));
            t.set(kConfig, "Rseries", formatFixed(Rs, 2));
            t.setBool(kConfig, "CheckBox-3dB", CheckBox2->checked());
        },
        curve, &kChartDriverBeside);
}

void Toffen::ReadModuleConfig(const std::string& fileName) {
    Frame.readConfig(
        fileName,
        [&](const IniFile& ini) {
            // Missing keys are only reported. Reading goes on with the defaults below: box
            // unchecked, 0.5 m (a 100 cm path) and 0 ohm.
            frame::tellIncompleteConfig(fileName,
                                        frame::missingConfigKeys(ini, kConfig, {"CheckBox-3dB", "distance_m", "Rseries"}));
            CheckBox2->setChecked(ini.readBool(kConfig, "CheckBox-3dB", false));
            const std::string distance = ini.readString(kConfig, "distance_m", "0.5");
            const double value = IsNumberText(distance) ? ParseNumber(distance) : 0.5;
            // Half the path in metres times 200 is the full path in cm: 0.225 gives 45. At 0.01 or
            // less, d and `Edit1` stay as they were.
            if (value > 0.01) {
                d = value;
                Edit1->setText(formatFixed(value * 200, 0));
            }
            const std::string series = ini.readString(kConfig, "Rseries", "0");
            const double r = IsNumberText(series) ? ParseNumber(series) : 0;
            // Zero is valid and means no resistor; a negative value, such as the -1 of an
            // unreadable field, leaves the present one in place.
            if (r >= 0) {
                Rs = r;
                Edit2->setText(LocalizeDecimalMark(formatFixed(r, 2), 0));
            }
        },
        &kChartDriverBeside);
    repaint();
}

// ---- the simulation text file ------------------------------------------------------------------

std::vector<std::string> Toffen::simulationFileLines(bool exportVariant) const {
    const bool english = isEnglish();
    boxes::SimulationFileBuilder f(simulationTextStyle(exportVariant));
    const SimulationTextStyle& st = f.style();
    f.addHeaderAndDriver(CurrentDriver);
    f.addBlank();
    // ReadSimulationFile recognises this line and the distance and resistance rows by their
    // wording, so a changed text here needs the same change in isOpenMountingLine or in the row
    // prefixes there.
    f.addQuoted(english ? "in open box" : "Einbau in offenes Gehäuse");
    f.addBlank();
    const std::string distance = st.number(formatFixed(d, 3));
    if (english)
        f.addPlainRow("distance baffle (m)", distance);
    else
        f.addTextRow("Abstand Schallwand (m)", distance);
    f.addTextRow(english ? "series resistance (ohms)" : "Reihenwiderstand (Ohm)", st.number(formatFixed(Rs, 1)));
    // For the human reader only: this row starts with none of the prefixes ReadSimulationFile
    // looks for, which takes the path from the distance row.
    const std::string path = st.number(LocalizeDecimalMark(Edit1->text(), 2));
    if (english)
        f.addPlainRow("interspace diaphragm front to back (cm)", path);
    else
        f.addTextRow("Weg Membran vorn/hinten (cm)", path);
    if (chartGuardsHold()) {
        const horn::OpenBaffleModel m = model();
        f.addResponseTable([&](double freq) { return horn::OpenBaffleLevel(m, freq, horn::kStoredBoxFactor); });
    }
    return f.lines();
}

void Toffen::WriteSimulationFile(const std::string& fileName, bool exportVariant) {
    frame::writeTextFileReported(fileName, simulationFileLines(exportVariant));
}

void Toffen::ReadSimulationFile(const std::string& fileName) {
    const boxes::SimulationFileScan scan = boxes::scanSimulationFile(fileName, isOpenMountingLine);
    if (!scan.fileFound) {
        frame::tell("Could not read values from file", "Konnte Werte aus Datei nicht lesen");
        return;
    }
    if (scan.score < 2) {
        // Told whenever the file is not taken, also with its header in place.
        frame::tell("no Korvalde simulation file", "Keine Korvalde Simulations-Datei");
        return;
    }
    // The result is kept and reported last, so the path and resistance are still taken over when
    // the driver data is not.
    const int driverResult = AdoptDriverFromSimulationFile(2, boxes::driverBlockLines(scan));
    std::string distance, resistance;
    // Only rows from the mounting line up to the response table are searched, which keeps driver
    // rows and table values out. If a row occurs twice, the later one wins.
    for (int n = scan.mountingLine; n < scan.tableLine; ++n) {
        const std::string& line = scan.line(n);
        const std::string value = boxes::boxRowValue(line);
        if (!IsNumberText(value)) continue;
        if (line.starts_with("distance ") || line.starts_with("Abstand ")) distance = value;
        if (line.starts_with("Reihenwiderstand") || line.starts_with("series resistance ")) resistance = value;
    }
    // An empty text means that no such row was found, and the field keeps its value. The distance
    // is half the path in metres: 0.225 becomes 45 cm.
    if (!distance.empty() && ParseNumber(distance) > 1e-11) Edit1->setText(formatFixed(ParseNumber(distance) * 200, 0));
    if (!resistance.empty()) Edit2->setText(resistance);
    if (driverResult > 10) {
        frame::tell("no correct TSPs found in Korvalde simulation file",
                    "Keine korrekten TSPs in Korvalde Simulations-Datei gefunden");
    }
}
