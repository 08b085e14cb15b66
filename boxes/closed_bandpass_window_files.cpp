// The closed band-pass box's export to a comparison slot, its simulation
// text file and its section of the module configuration file.

#include <cmath>

#include "boxes/closed_bandpass_window.h"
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

/// The closed band-pass box's section of the configuration file.
constexpr const char* kSection = "cbandpass";
/// Help context of the configuration file's driver questions.
constexpr int kHelpContext = 6;

/// The push-pull drivers lose 3.01 dB of sensitivity.
constexpr double kPushPullSplLoss = 3.01;

// The markers also match the push-pull variants, which only append text. The German one stops
// before the umlaut, so the match does not depend on how that letter is encoded.
bool isBandpassMountingLine(const std::string& line) {
    return line.find("in sealed band pass box") != std::string::npos ||
           line.find("Einbau in Bandpass-Geh") != std::string::npos;
}

}  // namespace

// ---- comparison slots ------------------------------------------------------------

void Tbandkiste::exportboxChange(Control&) {
    // Typing into the box selects no slot.
    const int slot = exportbox->itemIndex() + 1;
    // List index 0 is slot 1 and index 5 is slot 6; an index of -1 becomes 0 and ends here.
    if (slot < 1 || slot > 6) return;
    // Tested before the overwrite question, so the user is not asked about a slot when there is
    // nothing to store.
    if (!bandpassExportHasData(bandpassModel(), Design.DesignTuning)) {
        showMessage(kNoSimulationData);
        return;
    }
    if (!mayOverwriteSlot(slot)) return;
    ExportToCompareSlot(slot);
}

// Copies the design into a result record and hands it over with a level function. It asks nothing
// itself: the checks for data and for overwriting are made in exportboxChange.
void Tbandkiste::ExportToCompareSlot(int n) {
    const TDriverParams& d = CurrentDriver;
    const BandpassModel model = bandpassModel();
    const bool pushPull = CheckBox1->checked();
    resultvalues values;
    values.BoxType = pushPull ? BoxClosedBandPassPushPull : BoxClosedBandPass;
    values.DriverCount = std::uint8_t(ScrollBar5->position());
    values.Ql = Design.Ql;
    values.BoxValue1 = Design.SealedVolume;
    values.BoxValue2 = Design.ReflexVolume;
    values.BoxValue3 = Design.TubeArea;
    values.BoxValue4 = Design.TubeLength;
    values.Description = d.manufactor + " " + d.name;
    // A driver of 90 dB is stored with 86.99 dB when push-pull is on; CurrentDriver itself stays
    // unchanged.
    values.SPL = pushPull ? d.SPL - kPushPullSplLoss : d.SPL;
    values.RMSpower = d.RMSpower;
    // The function refers to the local model, so it may be called only until this method returns.
    storeBoxSimulation(n, [&](double f) { return bandpassLevelAt(model, f); }, values, true);
}

// ---- simulation text file ---------------------------------------------------------

void Tbandkiste::WriteSimulationFile(const std::string& fileName) {
    // The row labels below are also the file format: readBandpassRows recognises rows by how their
    // labels begin, in either language, so a changed label needs the matching change there.
    const bool english = isEnglish();
    const bool pushPull = CheckBox1->checked();
    SimulationFileBuilder file(simulationTextStyle(SaveDialog1.filterIndex == 3));
    const SimulationTextStyle& style = file.style();
    file.addHeaderAndDriver(CurrentDriver);
    file.addBlank();
    // This line identifies the box type when the file is read. isBandpassMountingLine looks for
    // its beginning and ReadSimulationFile for the push-pull wording, so both depend on the exact
    // text.
    if (english)
        file.addQuoted(pushPull ? "in sealed band pass box with push-pull" : "in sealed band pass box");
    else
        file.addQuoted(pushPull ? "Einbau in Bandpass-Gehäuse mit Push-Pull (Isobarik)" : "Einbau in Bandpass-Gehäuse");
    file.addBlank();
    file.addNumberRow("volumen g (l)", formatFixed(Design.SealedVolume, 3));
    file.addNumberRow("volumen reflex (l)", formatFixed(Design.ReflexVolume, 3));
    file.addTextRow("chassis", std::to_string(ScrollBar5->position()));
    // Written only when the automatic is on. A file without this row is read as off, because
    // autoQl starts as false in BandpassFileRows.
    if (CheckBox2->checked()) file.addTextRow("Auto-QL", english ? "yes (used)" : "ja (benutzt)");
    file.addTextRow("Ql", std::to_string(Design.Ql));
    file.addNumberRow(english ? "tube diameter eff. (cm)" : "Rohrdurchmesser eff. (cm)",
                      formatFixed(Design.TubeDiameter, 1));
    file.addNumberRow(english ? "tube length (cm)" : "Rohrlänge (cm)", formatFixed(Design.TubeLength, 1));
    // Exactly one of the two port rows is written, and which one it is tells the reader whether to
    // select the tunnel or the round tube. The sizes are the texts as they stand in the edit
    // fields.
    if (RadioButton2->checked()) {
        file.addQuoted(english ? "rectangle port " + Edit2->text() + " x " + Edit3->text() + " cm used"
                               : "rechteckiger Tunnel " + Edit2->text() + " x " + Edit3->text() + " cm verwendet");
    } else {
        file.addTextRow(english ? "round tube used (cm)" : "Rohr verwendet (cm)", Edit1->text());
    }
    file.addTextRow(english ? "split to ports" : "aufgeteilt in Ports", std::to_string(Design.TubeCount));
    file.addPlainRow(english ? "total tube cross section (sqcm)" : "Gesamtrohrfläche (qcm)",
                     style.number(formatFixed(Design.TubeArea, 1)));
    file.addNumberRow("Tuning freq. (Hz)", formatFixed(Design.DesignTuning, 1));
    const BandpassModel model = bandpassModel();
    // Without a usable curve the file ends after the design rows and has no response table.
    if (bandpassFileHasCurve(model, Design.DesignTuning))
        file.addResponseTable([&](double f) { return bandpassLevelAt(model, f); });
    frame::writeTextFileReported(fileName, file.lines());
}

namespace {

/// What a simulation text file holds of the box.
struct BandpassFileRows {
    // These defaults take effect when a row is missing or unreadable: the window is then set to
    // one driver, one tube and, with the automatic off, a Ql of 10. The number texts below behave
    // differently, since an empty one leaves its edit field as it was.
    int driverCount = 1;
    int ql = 10;
    int tubeCount = 1;
    bool autoQl = false;
    bool tunnel = false;
    std::string sealedVolume;      ///< number texts as written, empty when not read
    std::string reflexVolume;
    std::string tubeLength;
    std::string effectiveDiameter;
    std::string usedTube;
    std::string tunnelWidth;
    std::string tunnelHeight;
};

/// The whole number of a row, when it is one.
void takeCount(const std::string& value, int& into) {
    // std::stoi throws on text that is no number, so the test must come first. On refusal the
    // earlier value stays.
    if (IsSmallIntegerText(value)) into = std::stoi(value);
}

// The text is kept unconverted, so the edit field later shows the number just as the file has it.
void takeNumber(const std::string& value, std::string& into) {
    if (IsNumberText(value)) into = value;
}

/// The tunnel row: "rectangle port W x H cm used" (the width from the
/// 16th character) or "rechteckiger Tunnel W x H cm verwendet" (from the 21st).
void readTunnelRow(const std::string& line, std::size_t widthStart, const std::string& endMarker,
                   BandpassFileRows& rows) {
    // Set before the line is taken apart: a damaged row still selects the tunnel, and its sizes
    // stay empty.
    rows.tunnel = true;
    // In "rectangle port 12 x 5 cm used" the width starts at 15, " x " is found at 17 and the end
    // marker at 21. The width is then the 2 characters from 15, "12", and the height the 1
    // character from 20, "5".
    const std::size_t cross = line.find(" x ");
    const std::size_t end = line.find(endMarker);
    // A missing separator or end marker, or the two in the wrong order, would make the substring
    // lengths below meaningless.
    if (cross == std::string::npos || end == std::string::npos || cross < 15 || cross >= end) return;
    if (cross >= widthStart) takeNumber(line.substr(widthStart, cross - widthStart), rows.tunnelWidth);
    takeNumber(line.substr(cross + 3, end - cross - 3), rows.tunnelHeight);
}

// Collects the rows without touching a control, so ReadSimulationFile can apply them in the order
// the window needs.
BandpassFileRows readBandpassRows(const SimulationFileScan& scan) {
    BandpassFileRows rows;
    // The search runs from the mounting line up to, but not including, the response table, so
    // driver rows above it are not mistaken for box rows. If a label occurs twice, the later
    // readable value wins.
    for (int n = scan.mountingLine; n < scan.tableLine; ++n) {
        const std::string& line = scan.line(n);
        const std::string value = boxRowValue(line);
        if (line.starts_with("chassis")) {
            takeCount(value, rows.driverCount);
        } else if (line.starts_with("Auto-QL")) {
            // Both languages are accepted whatever the window's language is, as the file may have
            // been written in the other one.
            rows.autoQl = value.find("yes") != std::string::npos || value.find("ja") != std::string::npos;
        } else if (line.starts_with("Ql")) {
            takeCount(value, rows.ql);
        } else if (line.starts_with("volumen g (l)")) {
            takeNumber(value, rows.sealedVolume);
        } else if (line.starts_with("volumen reflex (l)")) {
            takeNumber(value, rows.reflexVolume);
        } else if (line.starts_with("tube length (cm") || line.starts_with("Rohrlänge (cm")) {
            takeNumber(value, rows.tubeLength);
        } else if (line.starts_with("tube diameter")) {
            takeNumber(value, rows.effectiveDiameter);
        } else if (line.starts_with("Rohr verwendet") || line.starts_with("round tube used")) {
            takeNumber(value, rows.usedTube);
        } else if (line.starts_with("split to ports") || line.starts_with("aufgeteilt in Ports")) {
            takeCount(value, rows.tubeCount);
        } else if (line.starts_with("rectangle port ")) {
            // The tunnel row gets the whole line instead of the extracted value, because its
            // positions count from the start of the line.
            readTunnelRow(line, 15, " cm used", rows);
        } else if (line.starts_with("rechteckiger Tunnel")) {
            readTunnelRow(line, 20, " cm verwendet", rows);
        }
    }
    return rows;
}

}  // namespace

// Scans the file, adopts the driver, then sets the box controls from the rows. The driver and the
// controls are touched only from a score of 2 upwards; the messages at the end depend on the score
// and on the driver's result.
void Tbandkiste::ReadSimulationFile() {
    const SimulationFileScan scan = scanSimulationFile(OpenDialog1.fileName, isBandpassMountingLine);
    if (!scan.fileFound) tell("Could not read values from file", "Konnte Werte aus Datei nicht lesen");

    // Stays at this value when the score is too low for a driver to be adopted.
    int driverResult = AdoptSameDriver;
    if (scan.score >= 2) {
        const std::string& mounting = scan.line(scan.mountingLine);
        const bool pushPull = mounting.find("with push-pull") != std::string::npos ||
                              mounting.find("mit Push-Pull (Isobarik)") != std::string::npos;
        // The driver comes before the box controls, so the box values from the file are set with
        // the file's driver question already settled.
        driverResult = AdoptDriverFromSimulationFile(2, driverBlockLines(scan));
        const BandpassFileRows rows = readBandpassRows(scan);

        // Counts outside 1 to 8 are ignored and the scroll bar keeps its position.
        if (rows.driverCount >= 1 && rows.driverCount <= 8) ScrollBar5->setPosition(rows.driverCount);
        CheckBox1->setChecked(pushPull);
        // With the automatic on, the Ql of the file is not applied. With it off, the check box is
        // cleared first and the scroll bar set afterwards.
        if (rows.autoQl) {
            CheckBox2->setChecked(true);
        } else {
            CheckBox2->setChecked(false);
            if (rows.ql >= 1 && rows.ql <= 100) ScrollBar3->setPosition(rows.ql);
        }
        // The volumes count as entered.
        CheckBox3->setChecked(false);
        // The automatic volume calculation is already off here, and an empty text means the file
        // gave no readable volume, so the field is left alone.
        if (!rows.sealedVolume.empty()) Edit5->setText(rows.sealedVolume);
        if (!rows.reflexVolume.empty()) Edit6->setText(rows.reflexVolume);
        if (!rows.tubeLength.empty()) Edit4->setText(rows.tubeLength);
        if (rows.tubeCount >= 1 && rows.tubeCount <= 8) ScrollBar4->setPosition(rows.tubeCount);
        if (rows.tunnel) {
            RadioButton2->setChecked(true);
            if (!rows.tunnelWidth.empty()) Edit2->setText(rows.tunnelWidth);
            if (!rows.tunnelHeight.empty()) Edit3->setText(rows.tunnelHeight);
        } else {
            RadioButton1->setChecked(true);
            // The effective diameter stands for all tubes together. Areas add up, so one tube has
            // the effective diameter divided by the root of the count: 20 cm over 4 tubes gives 20
            // / 2 = 10.00 cm. A count of 0 or less would make the division or the root invalid.
            if (!rows.effectiveDiameter.empty() && rows.tubeCount > 0) {
                const double dr = ParseNumber(rows.effectiveDiameter) / std::sqrt(double(rows.tubeCount));
                Edit1->setText(LocalizeDecimalMark(formatFixed(dr, 2), 0));
            }
            // Set after the computed diameter and so replaces it: this row holds the tube as it
            // was entered, without the rounding of the derived value.
            if (!rows.usedTube.empty()) Edit1->setText(rows.usedTube);
        }
    }
    if (scan.score <= 0) tell("no Korvalde simulation file", "Keine Korvalde Simulations-Datei");
    // Results above 10 are the ones reported as driver data that could not be used.
    if (driverResult > 10) {
        tell("no correct TSPs found in Korvalde simulation file",
             "Keine korrekten TSPs in Korvalde Simulations-Datei gefunden");
    }
}

// ---- configuration file ------------------------------------------------------------

void Tbandkiste::WriteModuleConfig() {
    const TDriverParams& d = CurrentDriver;
    const BandpassModel model = bandpassModel();
    // When this is false, an empty function is passed to writeConfiguration in place of the level
    // function.
    const bool hasCurve = bandpassFileHasCurve(model, Design.DesignTuning);
    // The quality is worked out from the present volume, because the scroll bar only holds the
    // chosen setting. It is stored separately under "qtcreal".
    const double qtcReal = SealedChamberQtc(d.Qts, Design.DriverCount, d.Vas, Design.PushPullFactor,
                                            Design.SealedVolume);
    Frame.writeConfiguration(
        SaveDialog1.fileName,
        [&](IniText& t) {
            // ReadModuleConfig uses the same key names, so a renamed key would silently fall back
            // to its default there. Only "qtcreal" and "plusdb" are not read back.
            t.setBool(kSection, "pushpull", CheckBox1->checked());
            t.setBool(kSection, "autoql", CheckBox2->checked());
            t.setBool(kSection, "autocalc", CheckBox3->checked());
            t.setBool(kSection, "tunnel", RadioButton2->checked());
            t.set(kSection, "sform", std::to_string(ScrollBar1->position()));
            t.set(kSection, "qtc", std::to_string(ScrollBar2->position()));
            t.set(kSection, "srnr", std::to_string(ScrollBar5->position()));
            t.set(kSection, "tubnr", std::to_string(ScrollBar4->position()));
            t.set(kSection, "Ql", std::to_string(ScrollBar3->position()));
            t.set(kSection, "tubedia", Edit1->text());
            t.set(kSection, "tunnelx", Edit2->text());
            t.set(kSection, "tunnely", Edit3->text());
            t.set(kSection, "tubelength", Edit4->text());
            t.set(kSection, "volumec", Edit5->text());
            t.set(kSection, "volumer", Edit6->text());
            t.set(kSection, "qtcreal", formatFixed(qtcReal, 3));
            t.set(kSection, "plusdb", formatFixed(Design.BandpassEfficiency, 2));
        },
        hasCurve ? std::function<double(int)>([&](int f) { return bandpassLevelAt(model, f); }) : nullptr);
}

// Restores the controls from the section in a fixed order, because some values are accepted only
// according to controls set before them. Missing keys get the defaults given in each call.
void Tbandkiste::ReadModuleConfig() {
    const std::string fileName = OpenDialog1.fileName;
    // On refusal the method ends before any control is changed.
    if (!Frame.beginConfigRead(fileName)) return;
    const IniFile ini(fileName);

    UpdateQtRange();
    // Each control's own handler follows its change.
    CheckBox1->setChecked(ini.readBool(kSection, "pushpull", false));
    CheckBox2->setChecked(ini.readBool(kSection, "autoql", true));
    const int ql = ini.readInteger(kSection, "Ql", 10);
    // The check box must be restored before this line, as a stored Ql counts only while the
    // automatic is off.
    if (ql >= 1 && ql <= 100 && !CheckBox2->checked()) ScrollBar3->setPosition(ql);
    CheckBox3->setChecked(ini.readBool(kSection, "autocalc", true));
    Edit1->setText(ini.readString(kSection, "tubedia", "10"));
    Edit2->setText(ini.readString(kSection, "tunnelx", "10"));
    Edit3->setText(ini.readString(kSection, "tunnely", "10"));
    (ini.readBool(kSection, "tunnel", false) ? RadioButton2 : RadioButton1)->setChecked(true);
    const int shape = ini.readInteger(kSection, "sform", 6);
    // Must stay ahead of the "qtc" lines below, which test against limits that depend on this
    // setting. Values outside 4 to 7 leave the scroll bar where it is.
    if (shape >= 4 && shape <= 7) ScrollBar1->setPosition(shape);
    // S has set the range of Qt by now: any quality that range holds comes
    // back, also one of the wider ranges of S 0.4 and 0.5.
    const int qt = ini.readInteger(kSection, "qtc", 100);
    // The stored value is a scroll bar position, not the quality itself. One outside the current
    // limits is dropped, not clamped.
    if (qt >= ScrollBar2->min() && qt <= ScrollBar2->max()) ScrollBar2->setPosition(qt);
    const int count = ini.readInteger(kSection, "srnr", 1);
    if (count >= 1 && count <= 8) ScrollBar5->setPosition(count);
    const int tubes = ini.readInteger(kSection, "tubnr", 1);
    if (tubes >= 1 && tubes <= 8) ScrollBar4->setPosition(tubes);
    // The edit fields take the stored text without a range test, and a missing key puts "10" into
    // them.
    Edit4->setText(ini.readString(kSection, "tubelength", "10"));
    Edit5->setText(ini.readString(kSection, "volumec", "10"));
    Edit6->setText(ini.readString(kSection, "volumer", "10"));
    repaint();
}
