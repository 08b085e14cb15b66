// The vented band-pass export to a comparison slot, its simulation text
// file, its section of the module configuration file and of the settings
// file.

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "boxes/box_export.h"
#include "boxes/box_frame.h"
#include "boxes/simulation_file.h"
#include "boxes/vented_bandpass_window.h"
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

/// The window's section of the configuration file and of the settings file.
constexpr const char* kSection = "vbandpass";

/// The chart's and the slot's level where the model has none.
constexpr double kSlotNoLevel = -100;
/// The text file's level where the model has none.
constexpr double kFileNoLevel = -200;

/// The mounting line of a vented band-pass file. The English file without
/// push-pull has "vented band pass box 6th order" without the leading
/// "in"; it is the window's own file and is taken as well.
bool isVentpassMountingLine(const std::string& line) {
    // Searches anywhere in the line, so text before the phrase does no harm. The German phrase
    // stops before "6. Ordnung" and therefore covers the files with and without push-pull.
    return line.find("in vented band pass box") != std::string::npos ||
           line.find("Einbau in ventilierten Bandpass") != std::string::npos ||
           line.find("vented band pass box 6th order") != std::string::npos;
}

// Only meaningful for a line that isVentpassMountingLine has accepted. The wording without
// push-pull contains neither phrase and gives false.
bool isPushPullMountingLine(const std::string& line) {
    return line.find("with push-pull") != std::string::npos ||
           line.find("mit Push-Pull (Isobarik") != std::string::npos;
}

/// The count of a box row: `fallback` unless the text is a small integer.
int countOf(const std::string& text, int fallback) { return IsSmallIntegerText(text) ? std::stoi(text) : fallback; }

}  // namespace

// ---- comparison slots ------------------------------------------------------------

void Tventpass::exportboxChange(Control&) {
    // Typing into the box selects no slot.
    const int slot = exportbox->itemIndex() + 1;
    // An itemIndex of -1, no selection, becomes slot 0 and ends here; the six entries 0 to 5
    // become slots 1 to 6.
    if (slot < 1 || slot > 6) return;
    // Vas' from the current inputs, not from the last chart or recipe.
    if (!ventpassModelValid(refreshEffectiveVas())) {
        showMessage(kNoSimulationData);
        return;
    }
    // Asked only after the model has proved valid, so nobody has to confirm overwriting a slot
    // that would then not be filled.
    if (!mayOverwriteSlot(slot)) return;
    ExportVentpassToSlot(slot);
}

// Takes the geometry from Design, but driver count and push-pull from the controls. It does no
// validity or overwrite check of its own; exportboxChange does both before calling.
void Tventpass::ExportVentpassToSlot(int n) {
    const VentpassModel model = refreshEffectiveVas();
    const TDriverParams& d = CurrentDriver;
    const bool pushPull = CheckBox1->checked();
    resultvalues values;
    values.BoxType = pushPull ? BoxVentedBandPassPushPull : BoxVentedBandPass;
    values.DriverCount = std::uint8_t(ScrollBar1->position());
    values.Ql = Design.Ql;
    values.BoxValue1 = Design.Volume1;
    values.BoxValue2 = Design.Volume2;
    values.BoxValue3 = Design.TubeArea1;
    values.BoxValue4 = Design.TubeLength1;
    values.BoxValue5 = Design.TubeArea2;
    values.BoxValue6 = Design.TubeLength2;
    values.Description = d.manufactor + " " + d.name;
    // Push-pull lowers the stored sensitivity by 3.01 dB, so 90 becomes 86.99; CurrentDriver
    // itself is not changed.
    values.SPL = pushPull ? d.SPL - 3.01 : d.SPL;
    values.RMSpower = d.RMSpower;
    // The level function refers to the local model, so it may only be called while
    // storeBoxSimulation runs. Frequencies without a level are handed over as kSlotNoLevel.
    storeBoxSimulation(n, [&](double f) { return ventpassLevelOr(model, f, kSlotNoLevel); }, values, true);
}

// ---- simulation text file ---------------------------------------------------------

void Tventpass::WriteVentpassSimulationFile(const std::string& fileName) {
    // The row labels below are also the keys by which ReadVentpassSimulationFile finds the values
    // again. A changed label needs the same change there, in both languages, and the old wording
    // has to stay readable for existing files.
    const VentpassModel model = refreshEffectiveVas();
    const bool english = isEnglish();
    const bool pushPull = CheckBox1->checked();
    const VentpassState& s = Design;
    SimulationFileBuilder file(simulationTextStyle(SaveDialog1.filterIndex == 3));
    const SimulationTextStyle& style = file.style();
    file.addHeaderAndDriver(CurrentDriver);
    file.addBlank();
    // This line tells the reader which kind of box the file holds and whether it is push-pull. Its
    // wording has to keep matching isVentpassMountingLine and isPushPullMountingLine.
    if (pushPull) {
        file.addQuoted(english ? "in vented band pass box 6th order with push-pull"
                               : "Einbau in ventilierten Bandpass 6. Ordnung mit Push-Pull (Isobarik)");
    } else {
        file.addQuoted(english ? "vented band pass box 6th order" : "Einbau in ventilierten Bandpass 6. Ordnung");
    }
    file.addBlank();
    file.addNumberRow("volumen 1 (l)", formatFixed(s.Volume1, 1));
    file.addNumberRow("volumen 2 (l)", formatFixed(s.Volume2, 1));
    file.addTextRow("chassis", std::to_string(ScrollBar1->position()));
    // Written only when Auto Ql is ticked; on reading, a missing row means unticked.
    if (CheckBox2->checked()) file.addTextRow("Auto-QL", english ? "yes (used)" : "ja (benutzt)");
    file.addTextRow("Ql", std::to_string(s.Ql));
    // The effective diameter is that of a single tube with the area of all tubes together. Area
    // grows with the square of the diameter, hence the root of the count: 4 tubes of 10 cm give
    // 20.00.
    file.addNumberRow(english ? "tube diameter 1 eff. (cm)" : "Rohrdurchmesser 1 eff. (cm)",
                      formatFixed(std::sqrt(double(s.TubeCount1)) * s.TubeDiameter1, 2));
    file.addNumberRow(english ? "tube length 1 (cm)" : "Rohrlänge 1 (cm)", formatFixed(s.TubeLength1, 1));
    file.addNumberRow(english ? "tube diameter 2 eff. (cm)" : "Rohrdurchmesser 2 eff. (cm)",
                      formatFixed(std::sqrt(double(s.TubeCount2)) * s.TubeDiameter2, 2));
    file.addNumberRow(english ? "tube length 2 (cm)" : "Rohrlänge 2 (cm)", formatFixed(s.TubeLength2, 1));
    // The port rows have no opening quote, the area rows no quotes at all.
    file.addPlainRow(english ? "split to ports 1st reflex" : "aufgeteilt in Ports 1. Reflexsystem",
                     std::to_string(s.TubeCount1) + style.quoteClose);
    file.addPlainRow(english ? "split to ports 2nd reflex" : "aufgeteilt in Ports 2. Reflexsystem",
                     std::to_string(s.TubeCount2) + style.quoteClose);
    file.addPlainRow(english ? "total tube cross section A1 (sqcm)" : "Gesamtrohrfläche A1 (qcm)",
                     style.number(formatFixed(s.TubeArea1, 1)));
    file.addPlainRow(english ? "total tube cross section A2 (sqcm)" : "Gesamtrohrfläche A2 (qcm)",
                     style.number(formatFixed(s.TubeArea2, 1)));
    // The diameter of one actual tube, unlike the effective diameter above. The reader prefers
    // this row when it holds a number.
    file.addNumberRow(english ? "used tube diameter 1 (cm)" : "benutzter Rohrdurchmesser 1 (cm)",
                      formatFixed(s.TubeDiameter1, 2));
    file.addNumberRow(english ? "used tube diameter 2 (cm)" : "benutzter Rohrdurchmesser 2 (cm)",
                      formatFixed(s.TubeDiameter2, 2));
    file.addNumberRow("Tuning freq. 1 (Hz)", formatFixed(s.Tuning1, 1));
    file.addNumberRow("Tuning freq. 2 (Hz)", formatFixed(s.Tuning2, 1));
    // A model without a curve still gives a file with the driver and box rows, just without the
    // response table.
    if (ventpassFileHasCurve(model)) {
        file.addResponseTable([&](double f) { return ventpassLevelOr(model, f, kFileNoLevel); });
    }
    frame::writeTextFileReported(fileName, file.lines());
}

void Tventpass::ReadVentpassSimulationFile() {
    const SimulationFileScan scan = scanSimulationFile(OpenDialog1.fileName, isVentpassMountingLine);
    if (!scan.fileFound) tell("Could not read values from file", "Konnte Werte aus Datei nicht lesen");

    int driverResult = AdoptSameDriver;
    // From a score of 2 on, driver and box values are taken over. A score of 1 changes no control,
    // and zero or less is reported below as a foreign file.
    if (scan.score >= 2) {
        const bool pushPull = isPushPullMountingLine(scan.line(scan.mountingLine));
        driverResult = AdoptDriverFromSimulationFile(2, driverBlockLines(scan));

        // These values stand for rows the file lacks: one driver, Ql 10, one tube per port and
        // Auto Ql off. The texts start empty, and an empty text later leaves its edit field as it
        // is.
        int drivers = 1;
        bool autoQl = false;
        int ql = 10;
        std::string volume1, volume2, length1, length2, diameter1, diameter2, used1, used2;
        int tubes1 = 1;
        int tubes2 = 1;
        // Covers the rows from the mounting line up to, but not including, the line at tableLine,
        // so response values are never taken for box rows.
        for (int n = scan.mountingLine; n < scan.tableLine; ++n) {
            const std::string& line = scan.line(n);
            const std::string value = boxRowValue(line);
            // Compares from the start of the line. That keeps "used tube diameter 1" apart from
            // "tube diameter 1", and "Auto-QL" apart from "Ql", whatever the order of the tests.
            // The second text is the German label where it differs.
            const auto starts = [&](const char* a, const char* b = nullptr) {
                return line.starts_with(a) || (b && line.starts_with(b));
            };
            if (starts("chassis")) drivers = countOf(value, 1);
            else if (starts("Auto-QL")) autoQl = value.find("yes") != std::string::npos || value.find("ja ") != std::string::npos;
            else if (starts("Ql")) ql = countOf(value, 10);
            else if (starts("volumen 1 (l)")) volume1 = value;
            else if (starts("volumen 2 (l)")) volume2 = value;
            else if (starts("tube length 1 (cm", "Rohrlänge 1 (cm")) length1 = value;
            else if (starts("tube length 2 (cm", "Rohrlänge 2 (cm")) length2 = value;
            else if (starts("tube diameter 1", "Rohrdurchmesser 1")) diameter1 = value;
            else if (starts("tube diameter 2", "Rohrdurchmesser 2")) diameter2 = value;
            else if (starts("used tube diameter 1", "benutzter Rohrdurchmesser 1")) used1 = value;
            else if (starts("used tube diameter 2", "benutzter Rohrdurchmesser 2")) used2 = value;
            else if (starts("split to ports 1st reflex", "aufgeteilt in Ports 1. R")) tubes1 = countOf(value, 1);
            else if (starts("split to ports 2nd reflex", "aufgeteilt in Ports 2. R")) tubes2 = countOf(value, 1);
        }

        // A count outside 1 to 8 leaves the scroll bar where it was; the other values are still
        // taken over.
        if (drivers >= 1 && drivers <= 8) ScrollBar1->setPosition(drivers);
        CheckBox1->setChecked(pushPull);
        // With Auto Ql on, the file's Ql row is ignored. With it off, the tick goes first and Ql
        // second, the order readVentpassSection needs too.
        if (autoQl) {
            CheckBox2->setChecked(true);
        } else {
            CheckBox2->setChecked(false);
            if (ql >= 1 && ql <= 100) ScrollBar3->setPosition(ql);
        }
        for (const auto& [edit, text] : {std::pair{Edit1, &volume1}, {Edit5, &volume2}, {Edit3, &length1},
                                         {Edit7, &length2}}) {
            if (!text->empty()) edit->setText(*text);
        }
        // The rows below supply diameters, so both systems are switched from cross-section input
        // to diameter input before the edit fields are filled.
        CheckBox3->setChecked(false);
        CheckBox4->setChecked(false);
        // The file holds the diameter of one tube of the same cross-section
        // as all tubes together; the diameter of one tube follows from the
        // count. A count below 1 (a file edited by hand) leaves the text.
        for (const auto& [edit, text, tubes] : {std::tuple{Edit2, &diameter1, tubes1}, {Edit6, &diameter2, tubes2}}) {
            if (text->empty()) continue;
            edit->setText(*text);
            if (tubes < 1) continue;
            const double effective = IsNumberText(*text) ? ParseNumber(*text) : -1;
            // Reverses the effective diameter of the writer: 20.00 with 4 tubes gives 20 / 2 =
            // 10.00 for one tube.
            edit->setText(formatFixed(effective / std::sqrt(double(tubes)), 2));
        }
        if (tubes1 >= 1 && tubes1 <= 8) ScrollBar2->setPosition(tubes1);
        if (tubes2 >= 1 && tubes2 <= 8) ScrollBar4->setPosition(tubes2);
        // Comes last so that the file's own single-tube diameter replaces the one calculated
        // above. Files without this row keep the calculated value.
        if (IsNumberText(used1)) Edit2->setText(used1);
        if (IsNumberText(used2)) Edit6->setText(used2);
    }
    if (scan.score <= 0) tell("no Korvalde simulation file", "Keine Korvalde Simulations-Datei");
    // Only the driver data is reported here. Box values already set above stay in the window.
    if (driverResult > 10) {
        tell("no correct TSPs found in Korvalde simulation file",
             "Keine korrekten TSPs in Korvalde Simulations-Datei gefunden");
    }
}

// ---- configuration file and settings section -------------------------------------

void Tventpass::writeVentpassSection(IniText& t) const {
    // Stores the edit texts as typed, not the calculated values of Design. Diameter and area are
    // both written whatever the ticks say; crsect1 and crsect2 record which of the two is the
    // input. The keys have to agree with those in readVentpassSection.
    t.setBool(kSection, "pushpull", CheckBox1->checked());
    t.setBool(kSection, "autoql", CheckBox2->checked());
    t.set(kSection, "srnr", std::to_string(ScrollBar1->position()));
    t.set(kSection, "Ql", std::to_string(ScrollBar3->position()));
    t.set(kSection, "tubnr1", std::to_string(ScrollBar2->position()));
    t.setBool(kSection, "crsect1", CheckBox3->checked());
    t.set(kSection, "volume1", Edit1->text());
    t.set(kSection, "tubedia1", Edit2->text());
    t.set(kSection, "tubelength1", Edit3->text());
    t.set(kSection, "tubeA1", Edit4->text());
    t.set(kSection, "fr1", Edit9->text());
    t.set(kSection, "tubnr2", std::to_string(ScrollBar4->position()));
    t.setBool(kSection, "crsect2", CheckBox4->checked());
    t.set(kSection, "volume2", Edit5->text());
    t.set(kSection, "tubedia2", Edit6->text());
    t.set(kSection, "tubelength2", Edit7->text());
    t.set(kSection, "tubeA2", Edit8->text());
    t.set(kSection, "fr2", Edit10->text());
}

void Tventpass::readVentpassSection(const IniFile& ini) {
    CheckBox1->setChecked(ini.readBool(kSection, "pushpull", false));
    // Auto Ql before Ql: while it is still ticked, a Ql set first would be
    // replaced by the estimate and the stored one lost.
    CheckBox2->setChecked(ini.readBool(kSection, "autoql", true));
    const int ql = ini.readInteger(kSection, "Ql", 10);
    // A missing key gives the default 10, while a stored value outside 1 to 100 leaves the scroll
    // bar unchanged.
    if (ql >= 1 && ql <= 100) ScrollBar3->setPosition(ql);
    // The driver count and both tube counts share one rule: a missing key gives 1, and a value
    // outside 1 to 8, such as 9, keeps the present position.
    for (const auto& [bar, key] : {std::pair{ScrollBar1, "srnr"}, {ScrollBar2, "tubnr1"}, {ScrollBar4, "tubnr2"}}) {
        const int count = ini.readInteger(kSection, key, 1);
        if (count >= 1 && count <= 8) bar->setPosition(count);
    }
    // The tick decides which field is the input, so it is set before the field. Only that field is
    // restored, the area with the tick and the diameter without it; the stored text of the other
    // is not read.
    const bool crossSection1 = ini.readBool(kSection, "crsect1", false);
    CheckBox3->setChecked(crossSection1);
    if (crossSection1)
        Edit4->setText(ini.readString(kSection, "tubeA1", "70"));
    else
        Edit2->setText(ini.readString(kSection, "tubedia1", "10"));
    Edit3->setText(ini.readString(kSection, "tubelength1", "4"));
    Edit1->setText(ini.readString(kSection, "volume1", "200"));
    // Same rule as for the first system, with its own keys and a default diameter of 14 instead of
    // 10.
    const bool crossSection2 = ini.readBool(kSection, "crsect2", false);
    CheckBox4->setChecked(crossSection2);
    if (crossSection2)
        Edit8->setText(ini.readString(kSection, "tubeA2", "70"));
    else
        Edit6->setText(ini.readString(kSection, "tubedia2", "14"));
    Edit7->setText(ini.readString(kSection, "tubelength2", "5"));
    Edit5->setText(ini.readString(kSection, "volume2", "100"));
}

void Tventpass::WriteVentpassConfig() {
    // Vas' from the current inputs, not from the last chart or recipe.
    const VentpassModel model = refreshEffectiveVas();
    // Where the model has no level the previous point stands again.
    double previous = 0;
    // Keeps its state in previous between calls, so the result depends on the order of the
    // frequencies asked for. If 50 Hz gives 84 and 51 Hz has no level, 51 Hz gives 84 again;
    // before the first level it gives 0.
    const auto curve = [&](int f) {
        if (const auto level = VentpassLevelAt(model, f)) previous = *level;
        return previous;
    };
    // The section writer and the curve both refer to objects that live only during this method, so
    // they may not be kept after the call. An empty function takes the place of the curve when the
    // model has none.
    Frame.writeConfiguration(
        SaveDialog1.fileName, [&](IniText& t) { writeVentpassSection(t); },
        ventpassFileHasCurve(model) ? std::function<double(int)>(curve) : nullptr);
}

void Tventpass::ReadVentpassConfig() {
    const std::string fileName = OpenDialog1.fileName;
    // If the shared start of reading fails, the method ends before any control of this window is
    // touched.
    if (!Frame.beginConfigRead(fileName)) return;
    const IniFile ini(fileName);
    readVentpassSection(ini);
    // Draws the window anew once the whole section has been read.
    repaint();
}
