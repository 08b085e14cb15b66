// The closed box's export to a comparison slot, its simulation text file
// and its section of the module configuration file.

#include "boxes/closed_box_window.h"

#include "boxes/box_export.h"
#include "boxes/box_frame.h"
#include "boxes/simulation_file.h"
#include "core/arithmetic.h"
#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/version.h"

using namespace platform;
using namespace boxes;

namespace {

/// The closed box's section of the configuration file.
const char* const kSection = "closed";

// Accepts both wordings that WriteSimulationFile can write, so a file saved in one language loads
// in the other. The German search text ends before the umlaut, which makes the match independent
// of how that letter is encoded.
bool isClosedMountingLine(const std::string& line) {
    return line.find("contained box") != std::string::npos || line.find(" geschlossenes Geh") != std::string::npos;
}

}  // namespace

// ---- comparison slots ------------------------------------------------------------

void Tclosed::exportboxChange(Control&) {
    const TDriverParams& d = CurrentDriver;
    // Typing into the box selects no slot.
    const int slot = exportbox->itemIndex() + 1;
    // With no item selected the index is -1, which gives slot 0 and ends here.
    if (slot < 1 || slot > 6) return;
    // The limits are checked here because ExportToCompareSlot checks nothing itself. They also
    // come before the overwrite check, so a design that cannot be exported never gets that far.
    if (EffectiveQts < 0.01 || d.Qts < 0.01 || SeriesResistance <= -kZeroTolerance || d.fs < 10 || d.Vas < 0.01 ||
        BoxVolume < 0.1 || DriverCount < 1) {
        showMessage(kNoSimulationData);
        return;
    }
    if (!mayOverwriteSlot(slot)) return;
    ExportToCompareSlot(slot);
}

// Expects a slot of 1 to 6 and a valid design, as exportboxChange ensures. The response is handed
// over as a function of frequency, and BoxValue3 and BoxValue4 are not set for a closed box.
void Tclosed::ExportToCompareSlot(int n) {
    const TDriverParams& d = CurrentDriver;
    const ClosedModel model = closedModel();
    resultvalues values;
    values.BoxType = BoxClosed;
    values.DriverCount = std::uint8_t(DriverCount);
    values.BoxValue1 = BoxVolume;
    values.BoxValue2 = SeriesResistance;
    values.BoxValue5 = ResonanceFrequency;
    values.BoxValue6 = Qtc;
    values.Description = driverTitle();
    values.SPL = d.SPL;
    values.RMSpower = d.RMSpower;
    storeBoxSimulation(n, [&](double f) { return ClosedLevelAt(model, f); }, values);
}

// ---- simulation text file ---------------------------------------------------------

void Tclosed::WriteSimulationFile(const std::string& fileName) {
    const TDriverParams& d = CurrentDriver;
    SimulationFileBuilder file(simulationTextStyle(SaveDialog1.filterIndex == 3));
    file.addHeaderAndDriver(d);
    file.addBlank();
    // This line marks the start of the box rows for the reader. A changed wording must be matched
    // in isClosedMountingLine.
    file.addQuoted(isEnglish() ? "in contained box" : "Einbau in geschlossenes Gehäuse");
    file.addBlank();
    // ReadSimulationFile recognises the rows by the beginning of their labels, so "Qtc",
    // "volumen", "QTS-Definition", "chassis" and "Rserie" must stay the same in both languages and
    // in both methods.
    file.addNumberRow("Qtc", formatFixed(Qtc, 3));
    file.addNumberRow("volumen (l)", formatFixed(BoxVolume, 3));
    file.addPlainRow("QTS-Definition", yesNoText(CheckBox1->checked()));
    file.addTextRow("chassis", std::to_string(DriverCount));
    file.addNumberRow("Rserie", formatFixed(SeriesResistance, 3));
    file.addNumberRow("reson. freq. fc (Hz)", formatFixed(ResonanceFrequency, 1));
    // The rows above are written for an incomplete design too; only the response table needs a
    // valid curve.
    if (closedDesignHasCurve(EffectiveQts, SeriesResistance, d.Vas, d.fs, BoxVolume)) {
        const ClosedModel model = closedModel();
        file.addResponseTable([&](double f) { return ClosedLevelAt(model, f); });
    }
    frame::writeTextFileReported(fileName, file.lines());
}

void Tclosed::ReadSimulationFile() {
    const SimulationFileScan scan = scanSimulationFile(OpenDialog1.fileName, isClosedMountingLine);
    if (!scan.fileFound) tell("Could not read values from file", "Konnte Werte aus Datei nicht lesen");

    int driverResult = AdoptSameDriver;
    // Below a score of 2 neither the driver nor the box inputs are touched.
    if (scan.score >= 2) {
        driverResult = AdoptDriverFromSimulationFile(2, driverBlockLines(scan));
        std::string qtcText;
        std::string volumeText;
        std::string resistanceText;
        int count = 0;
        bool qtcMode = false;
        // Only lines from the mounting line up to the response table are searched, so driver rows
        // and table numbers cannot be taken for box values. Values are collected first and applied
        // after the loop, which makes the order of the rows irrelevant; of two valid rows with the
        // same label the later one wins.
        for (int n = scan.mountingLine; n < scan.tableLine; ++n) {
            const std::string& line = scan.line(n);
            const std::string value = boxRowValue(line);
            if (line.starts_with("Qtc")) {
                if (IsNumberText(value)) qtcText = value;
            } else if (line.starts_with("volumen")) {
                if (IsNumberText(value)) volumeText = value;
            } else if (line.starts_with("Rserie")) {
                if (IsNumberText(value)) resistanceText = value;
            } else if (line.starts_with("chassis")) {
                // The test comes first because std::stoi throws on text that is no number. Without
                // a usable row the count stays 0 and the selection below is kept.
                if (IsSmallIntegerText(value)) count = std::stoi(value);
            } else if (line.starts_with("QTS-Definition")) {
                qtcMode = value.find("yes") != std::string::npos;
            }
        }
        // The list starts at one driver, so a count of 4 selects index 3.
        if (count >= 1 && count <= 8) ComboBox1->setItemIndex(count - 1);
        CheckBox1->setChecked(qtcMode);
        // The mode is set before the texts, and only the input that belongs to it is filled: Qtc
        // in Qtc mode, otherwise the volume. A file without a "QTS-Definition" row is read in
        // volume mode. An empty text means no valid number was found and leaves its edit alone.
        applyQtcMode(qtcMode);
        if (qtcMode && !qtcText.empty()) Edit1->setText(qtcText);
        if (!qtcMode && !volumeText.empty()) Edit2->setText(volumeText);
        if (!resistanceText.empty()) Edit3->setText(resistanceText);
    }
    if (scan.score <= 0) tell("no Korvalde simulation file", "Keine Korvalde Simulations-Datei");
    if (driverResult > 10) {
        tell("no correct TSPs found in Korvalde simulation file",
             "Keine korrekten TSPs in Korvalde Simulations-Datei gefunden");
    }
}

// ---- configuration file ------------------------------------------------------------

void Tclosed::WriteModuleConfig() {
    const TDriverParams& d = CurrentDriver;
    const bool hasCurve = closedDesignHasCurve(EffectiveQts, SeriesResistance, d.Vas, d.fs, BoxVolume);
    const ClosedModel model = closedModel();
    const auto curve = [&](int f) { return ClosedLevelAt(model, f); };
    Frame.writeConfiguration(
        SaveDialog1.fileName,
        [&](IniText& t) {
            // The edits are stored as typed, with their own decimal mark, while "fc" and "fgl" are
            // computed results that ReadModuleConfig does not read back.
            t.set(kSection, "Qtc", Edit1->text());
            t.set(kSection, "volume", Edit2->text());
            t.set(kSection, "Rseries", Edit3->text());
            t.set(kSection, "spnr", std::to_string(DriverCount));
            t.set(kSection, "setqtc", CheckBox1->checked() ? "1" : "0");
            t.set(kSection, "CheckBox-3dB", CheckBox2->checked() ? "1" : "0");
            t.set(kSection, "log", log->checked() ? "1" : "0");
            t.set(kSection, "fc", formatFixed(ResonanceFrequency, 1));
            t.set(kSection, "fgl", formatFixed(CutoffFrequency, 1));
        },
        hasCurve ? std::function<double(int)>(curve) : nullptr);
}

void Tclosed::ReadModuleConfig() {
    const std::string fileName = OpenDialog1.fileName;
    // A false result ends the read before any control has changed here.
    if (!Frame.beginConfigRead(fileName)) return;
    const IniFile ini(fileName);
    CheckBox2->setChecked(ini.readBool(kSection, "CheckBox-3dB", false));
    log->setChecked(ini.readBool(kSection, "log", true));
    const int count = ini.readInteger(kSection, "spnr", 1);
    // A count outside 1 to 8 keeps the current selection, whereas a missing key counts as one
    // driver.
    if (count >= 1 && count <= 8) ComboBox1->setItemIndex(count - 1);
    Edit3->setText(ini.readString(kSection, "Rseries", "0"));
    // A missing key means Qtc mode here, unlike in the simulation file. As there, the mode is
    // applied before the one edit that belongs to it is filled.
    const bool qtcMode = ini.readBool(kSection, "setqtc", true);
    CheckBox1->setChecked(qtcMode);
    applyQtcMode(qtcMode);
    if (qtcMode)
        Edit1->setText(ini.readString(kSection, "Qtc", "0,707"));
    else
        Edit2->setText(ini.readString(kSection, "volume", "100"));
    repaint();
}
