// The bass-reflex box's export to a comparison slot, its simulation text
// file and its section of the module configuration file.

#include "boxes/reflex_box_window.h"

#include <cmath>

#include "boxes/box_export.h"
#include "boxes/box_frame.h"
#include "boxes/simulation_file.h"
#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/version.h"

using namespace platform;
using namespace boxes;

namespace {

/// The bass-reflex box's section of the configuration file.
constexpr const char* kReflexSection = "reflex";

// Both languages are accepted whatever the current one is, so a file written in German can be read
// in English. The German text is compared only up to the letter before the umlaut, which makes the
// match independent of how the umlaut is encoded.
bool isReflexMountingLine(const std::string& line) {
    return line.find("in vented reflex box") != std::string::npos ||
           line.find("Einbau in Bassreflex-Geh") != std::string::npos;
}

/// The box rows of a simulation text file, as far as they were found.
struct ReflexFileRows {
    // The texts stay empty when their row is missing, and ReadSimulationFile then leaves the edit
    // field alone.
    std::string volume, resistance, diameter, length;
    // The counts and Ql keep these defaults when their row is missing or holds no small integer.
    int driverCount = 1;
    int portCount = 1;
    /// The port count came from the row of older files, whose diameter is
    /// that of one port with the area of all of them.
    bool effectiveDiameter = false;
    int ql = 10;
    bool autoQl = false;
};

// Reads the rows from the mounting line up to, but not including, the table heading. Starting
// there keeps the rows of the driver block out. Rows may come in any order, and of two rows with
// the same label the later one counts.
ReflexFileRows readBoxRows(const SimulationFileScan& scan) {
    ReflexFileRows rows;
    const auto count = [](const std::string& value, int& into) {
        // The test comes before std::stoi, which throws on text without a number or out of range.
        // A rejected value leaves the default in place.
        if (IsSmallIntegerText(value)) into = std::stoi(value);
    };
    for (int n = scan.mountingLine; n < scan.tableLine; ++n) {
        const std::string& line = scan.line(n);
        const std::string value = boxRowValue(line);
        if (line.starts_with("volumen (l)")) {
            rows.volume = value;
        } else if (line.starts_with("chassis")) {
            count(value, rows.driverCount);
        } else if (line.starts_with("Rseri")) {
            // The short prefix covers both "Rserial (ohms)" and "Rseriell (Ohm)" as written by
            // WriteSimulationFile.
            rows.resistance = value;
        } else if (line.starts_with("Auto-QL")) {
            // yesNoText writes "yes/ja" or "no/nein" in both languages, so the English half is
            // enough to tell them apart.
            rows.autoQl = value.find("yes") != std::string::npos;
        } else if (line.starts_with("Ql")) {
            count(value, rows.ql);
        } else if (line.starts_with("diameter (cm") || line.starts_with("Durchmesser (cm")) {
            rows.diameter = value;
        } else if (line.starts_with("length (cm") || line.starts_with("Länge (cm)")) {
            rows.length = value;
        } else if (line.starts_with("split to ports") || line.starts_with("aufgeteilt in Ports")) {
            count(value, rows.portCount);
            rows.effectiveDiameter = true;
        } else if (line.starts_with("Rohre") || line.starts_with("tubes")) {
            count(value, rows.portCount);
            rows.effectiveDiameter = false;
        }
    }
    return rows;
}

}  // namespace

// ---- comparison slots ------------------------------------------------------------

void TReflex::exportboxChange(Control&) {
    // Typing into the box selects no slot.
    const int slot = exportbox->itemIndex() + 1;
    // With nothing selected the item index is -1, which gives slot 0 and ends here.
    if (slot < 1 || slot > 6) return;
    // The design is tested before the question about overwriting, so nobody is asked about a slot
    // that could not be filled anyway.
    if (!reflexDesignExportable(Design, CurrentDriver)) {
        showMessage(kNoSimulationData);
        return;
    }
    if (!mayOverwriteSlot(slot)) return;
    ExportToCompareSlot(slot);
}

// Does no check of its own: the model divides by values of the design and the driver, so the
// design has to pass reflexDesignExportable first, as in exportboxChange.
void TReflex::ExportToCompareSlot(int k) {
    const TDriverParams& d = CurrentDriver;
    const ReflexModel model = ReflexModelOf(Design, d);
    resultvalues values;
    values.BoxType = BoxReflex;
    values.DriverCount = std::uint8_t(Design.DriverCount);
    values.Ql = Design.Ql;
    // For this box type the four generic values mean volume, series resistance, total port area
    // and port length, in this order. Code that reads a slot has to use the same order.
    values.BoxValue1 = Design.BoxVolume;
    values.BoxValue2 = Design.SeriesResistance;
    values.BoxValue3 = Design.PortArea;
    values.BoxValue4 = Design.PortLength;
    values.Description = driverTitle();
    values.SPL = d.SPL;
    values.RMSpower = d.RMSpower;
    storeBoxSimulation(k, [&](double f) { return ReflexLevelAt(model, f); }, values, true);
}

// ---- simulation text file ---------------------------------------------------------

void TReflex::WriteSimulationFile(const std::string& fileName) {
    const TDriverParams& d = CurrentDriver;
    const ReflexDesign& v = Design;
    const bool english = isEnglish();
    SimulationFileBuilder file(simulationTextStyle(SaveDialog1.filterIndex == 3));
    file.addHeaderAndDriver(d);
    file.addBlank();
    // This text must remain one that isReflexMountingLine recognises, since it separates the
    // driver block from the box rows on reading.
    file.addQuoted(english ? "in vented reflex box" : "Einbau in Bassreflex-Gehäuse");
    file.addBlank();
    file.addNumberRow("volumen (l)", formatFixed(v.BoxVolume, 3));
    file.addTextRow("chassis", std::to_string(v.DriverCount));
    file.addTextRow("Auto-QL", yesNoText(CheckBox2->checked()));
    file.addTextRow("Ql", std::to_string(v.Ql));
    file.addNumberRow(english ? "Rserial (ohms)" : "Rseriell (Ohm)", formatFixed(v.SeriesResistance, 3));
    file.addTextRow(english ? "tubes" : "Rohre", std::to_string(v.PortCount));
    file.addNumberRow(english ? "diameter (cm)" : "Durchmesser (cm)", formatFixed(v.PortDiameter, 1));
    file.addNumberRow(english ? "length (cm)" : "Länge (cm)", formatFixed(v.PortLength, 1));
    // This row and the tuning frequency inform the reader of the file only. readBoxRows has no
    // branch for them, so they are not loaded back.
    file.addPlainRow(english ? "total tube cross section (sqcm)" : "Gesamtrohrfläche (qcm)",
                     file.style().number(formatFixed(v.PortArea, 1)));
    file.addNumberRow("Tuning freq. (Hz)", formatFixed(v.TuningFrequency, 1));
    if (reflexDesignHasCurve(v, d)) {
        const ReflexModel model = ReflexModelOf(v, d);
        file.addResponseTable([&](double f) { return ReflexLevelAt(model, f); });
    }
    frame::writeTextFileReported(fileName, file.lines());
}

void TReflex::ReadSimulationFile() {
    // Lives until the method returns and so spans all the control writes below; it has to stand
    // before the first of them.
    const ProgramWrites writing(*this);
    const SimulationFileScan scan = scanSimulationFile(OpenDialog1.fileName, isReflexMountingLine);
    if (!scan.fileFound) {
        tell("Could not read values from file", "Konnte Werte aus Datei nicht lesen");
        return;
    }
    int driverResult = AdoptSameDriver;
    // The title line alone scores 10, the positions of mounting line and table 1 each. So 2 is
    // reached by the title or by both positions without it. A score of 1 loads nothing, and 0
    // brings the message below.
    if (scan.score >= 2) {
        driverResult = AdoptDriverFromSimulationFile(2, driverBlockLines(scan));
        const ReflexFileRows rows = readBoxRows(scan);
        // The list index is the count less one, and list and design are set together so that they
        // agree. A count outside 1 to 8 leaves both as they were.
        if (rows.driverCount >= 1 && rows.driverCount <= 8) {
            ComboBox1->setItemIndex(rows.driverCount - 1);
            Design.DriverCount = rows.driverCount;
        }
        if (rows.portCount >= 1 && rows.portCount <= 8) {
            Box1->setItemIndex(rows.portCount - 1);
            Design.PortCount = rows.portCount;
        }
        // Four ports and an older row of 20 cm give 20 / √4 = 10 cm for each port: four circles of
        // 10 cm have the area of one of 20 cm. Text that is no number becomes -1, which lies below
        // the smallest diameter the chart accepts.
        if (!rows.diameter.empty()) {
            double diameter = IsNumberText(rows.diameter) ? ParseNumber(rows.diameter) : -1;
            // Our own rows carry the diameter of one port; only the older
            // row holds the diameter of all ports together.
            if (rows.effectiveDiameter && rows.portCount >= 1) diameter /= std::sqrt(double(rows.portCount));
            Edit1->setText(formatFixed(diameter, 2));
        }
        if (!rows.length.empty()) Edit3->setText(rows.length);
        if (!rows.volume.empty()) Edit2->setText(rows.volume);
        // Unlike the text rows this one is applied even when the file lacks it, and then switches
        // the box off.
        CheckBox2->setChecked(rows.autoQl);
        if (rows.ql >= 1 && rows.ql <= 100) ScrollBar1->setPosition(rows.ql);
        if (!rows.resistance.empty()) Edit4->setText(rows.resistance);
    }
    if (scan.score < 1) tell("no Korvalde simulation file", "Keine Korvalde Simulations-Datei");
    if (driverResult > 10) {
        tell("no correct TSPs found in Korvalde simulation file",
             "Keine korrekten TSPs in Korvalde Simulations-Datei gefunden");
    }
}

// ---- configuration file ------------------------------------------------------------

void TReflex::WriteModuleConfig() {
    const bool hasCurve = reflexDesignHasCurve(Design, CurrentDriver);
    // The model is built even without a curve. Its coefficients may then be infinite or not a
    // number, but nothing evaluates them because nullptr is passed instead of the level function.
    const ReflexModel model = ReflexModelOf(Design, CurrentDriver);
    const auto flag = [](const CheckBox* box) { return box->checked() ? "1" : "0"; };
    Frame.writeConfiguration(
        SaveDialog1.fileName,
        [&](IniText& t) {
            // Section and key names must match those in ReadModuleConfig, where an unknown key
            // silently yields the default.
            t.set(kReflexSection, "CheckBox-3dB", flag(CheckBox1));
            t.set(kReflexSection, "log", flag(log));
            t.set(kReflexSection, "autotip", flag(Autotip));
            t.set(kReflexSection, "autoql", flag(CheckBox2));
            t.set(kReflexSection, "Ql", std::to_string(ScrollBar1->position()));
            t.set(kReflexSection, "tubnr", std::to_string(Design.PortCount));
            t.set(kReflexSection, "srnr", std::to_string(Design.DriverCount));
            // The four fields are stored as the text they show, not as the numbers of the design,
            // so reading puts back exactly what stood there.
            t.set(kReflexSection, "tubedia", Edit1->text());
            t.set(kReflexSection, "tubelength", Edit3->text());
            t.set(kReflexSection, "volume", Edit2->text());
            t.set(kReflexSection, "Rseries", Edit4->text());
        },
        hasCurve ? std::function<double(int)>([&](int f) { return ReflexLevelAt(model, f); }) : nullptr);
}

void TReflex::ReadModuleConfig() {
    const std::string fileName = OpenDialog1.fileName;
    // When this fails the method leaves before any control is touched.
    if (!Frame.beginConfigRead(fileName)) return;
    const ProgramWrites writing(*this);
    const IniFile ini(fileName);
    // A missing key resets its control to the default given here instead of keeping the current
    // state.
    CheckBox1->setChecked(ini.readBool(kReflexSection, "CheckBox-3dB", false));
    log->setChecked(ini.readBool(kReflexSection, "log", true));
    CheckBox2->setChecked(ini.readBool(kReflexSection, "autoql", true));
    const int ql = ini.readInteger(kReflexSection, "Ql", 10);
    if (ql >= 1 && ql <= 100) ScrollBar1->setPosition(ql);
    const int drivers = ini.readInteger(kReflexSection, "srnr", 1);
    // A missing "srnr" gives 1 and selects the first entry, while a stored 9 is out of range and
    // leaves list and design unchanged. Ql and the port count are treated the same way.
    if (drivers >= 1 && drivers <= 8) {
        ComboBox1->setItemIndex(drivers - 1);
        Design.DriverCount = drivers;
    }
    const int ports = ini.readInteger(kReflexSection, "tubnr", 1);
    if (ports >= 1 && ports <= 8) {
        Box1->setItemIndex(ports - 1);
        Design.PortCount = ports;
    }
    Edit4->setText(ini.readString(kReflexSection, "Rseries", "0"));
    Edit1->setText(ini.readString(kReflexSection, "tubedia", "10"));
    // Runs with the new resistance and diameter in place. Length and volume are written after it,
    // so anything it enters in those two fields is replaced by the values of the file.
    UpdateReflexFromLength();
    Edit3->setText(ini.readString(kReflexSection, "tubelength", "20"));
    Edit2->setText(ini.readString(kReflexSection, "volume", "100"));
    // Comes last because only now do all four fields hold the values from the file.
    UpdateReflexFromVolume();
    repaint();
}
