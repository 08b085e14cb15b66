// The high-pass window's chart and schematic, publishing, configuration
// section [highpass] and simulation text file.

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/Unit13.h"
#include "crossover/section_chart.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/section_schematic.h"

using namespace platform;
using namespace crossover;

// ---- chart and schematic ------------------------------------------------------------

frame::ChartFrame THP::chartFrame() const {
    // The frame is worked out anew on each call from the current client size and the lower edge of
    // GroupBox1, so after a resize the chart and the message for an empty one both land in the
    // right place without stored geometry.
    return sectionChartFrame(clientWidth(), clientHeight(), GroupBox1->top() + GroupBox1->height(),
                             frame::chartMarginsFromSettings());
}

void THP::DrawHighPassChart() {
    // Three outcomes are possible. A valid design with a finished, non-empty response is drawn; an
    // order below 1, or an impedance or C1 of practically zero, gives the message below; a valid
    // design whose response is not finished gets neither. The limit 1e-11 stands for zero, so
    // rounding residue does not count as a part.
    if (Design.parts.C1 > 1e-11 && Design.Z > 1e-11 && HighPassOrder >= 1 && Response.finished() &&
        Response.start > 0 && Response.end > Response.start) {
        SectionChartOptions options;
        options.showPhase = CheckBox6->checked();
        options.marker = !CheckBox5->checked();
        options.rising = true;
        // Element 0 of Level holds a number for the whole curve, not a curve point. Adding 0.5
        // before the cut to int rounds it: 2.9999 becomes 3, where a plain conversion would give
        // 2.
        options.phaseStartOrder = int(Response.Level[0] + 0.5);
        HighPassCutMarker = drawSectionChart(canvas(), chartFrame(), clientHeight(),
                                             frame::chartMarginsFromSettings(), Response, options);
    } else if (HighPassOrder < 1 || Design.Z <= 1e-11 || Design.parts.C1 <= 1e-11) {
        // No valid design: say why the chart is empty.
        const frame::ChartFrame plot = chartFrame();
        Canvas& c = canvas();
        c.brush.style = BrushStyle::Clear;
        c.font.color = colors::Black;
        c.textOut(plot.left + 10, plot.top + 10,
                  isEnglish() ? "no valid network: check the red inputs"
                              : "keine gültige Schaltung: rot markierte Eingaben prüfen");
    }
    if (!Image1->visible()) DrawHighPassSchematic();
}

void THP::DrawHighPassSchematic() {
    Canvas& c = PaintBox1->canvas();
    c.clear(color(), PaintBox1->width(), PaintBox1->height());
    const std::size_t b = CrossoverBranch::HighPass;
    HighPassSchematicOptions options;
    options.checked = checkedOptions();
    options.eqVariant = CrossoverExchange.EqExport[b].Parts[0];
    // PadHasShunt is a 32-bit boolean whose true value is -1. Comparing it with False32 accepts
    // any nonzero value as true; a comparison with 1 would fail.
    options.padShunt = CrossoverExchange.PadExport[b].PadHasShunt != False32;
    drawHighPassSchematic(c, HighPassOrder, options);
}

// ---- publishing -----------------------------------------------------------------------

std::array<double, 12> THP::partsRecord() const {
    const HighPassParts& p = Design.parts;
    // The meaning of each slot is its position: order, C1, L1, C2, L2, impedance, Le and the two
    // coil resistances, then three zeros that fill the record to twelve. Inserting a value in the
    // middle would shift all those behind it.
    return {double(HighPassOrder), p.C1, p.L1, p.C2, p.L2, Design.Z, Design.Le, Design.L1R, Design.L2R, 0, 0, 0};
}

void THP::PublishHighPass() {
    // The parts as displayed: with AutoFilterSim off the last run may be of another design.
    SimulateHighPass();
    publishSection(CrossoverBranch::HighPass, partsRecord(), checkedOptions(), Response);
}

void THP::SpeedButton7Click(Control&) {
    // The question appears only if the setting asks for it and this branch already holds a
    // published section. A "no" returns before the simulation, so neither the window's results nor
    // the published ones change.
    if (AppSettings.AskBeforeOWfsim && sectionPublished(CrossoverBranch::HighPass) &&
        !Frame.confirm(isEnglish() ? "Overwrite existing simulation?" : "Vorhandene Simulation überschreiben?")) {
        return;
    }
    PublishHighPass();
}

// ---- configuration section [highpass] -------------------------------------------------------

void THP::SpeedButton5Click(Control&) {
    Frame.runSaveDialog([this] { WriteHighPassConfig(SaveDialog1.fileName); },
                        [this](const std::string& name) { WriteHighPassSimulationFile(name); });
}

void THP::SpeedButton6Click(Control&) {
    OpenDialog1.title = isEnglish() ? "open Korvalde Configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    const FileDialogResult chosen = services().openFileDialog(OpenDialog1);
    if (!chosen.accepted) return;
    OpenDialog1.fileName = chosen.fileName;
    OpenDialog1.filterIndex = chosen.filterIndex;
    // The name and filter are stored in the dialog before this check, so a file that is refused
    // here is still the one the dialog remembers. A cancelled dialog returns earlier and changes
    // nothing.
    if (frame::refuseUnreadableFile(chosen.fileName)) return;
    ReadHighPassConfig(chosen.fileName);
}

void THP::WriteHighPassConfig(const std::string& fileName) {
    // The curve keys follow the parts as displayed.
    SimulateHighPass();
    WarnIfProtectedFolder(fileName);
    const char* section = Frame.row().configSection;
    // Decided once, before the update. Without a valid design the parts are still saved, but the
    // section gets no curve keys.
    const bool curve = HighPassOrder > 0 && Design.Z > 1e-11 && Response.finished();
    try {
        IniFile(fileName).update([&](IniText& t) {
            t.set("Info", "version", kConfigVersionText);
            t.set("Info", "language", AppSettings.Language);
            // Rewritten whole: curve keys of an earlier save must not outlive their design.
            t.eraseSection(section);
            // This entry marks the section as present: ReadHighPassConfig refuses a file where it
            // is missing or not "1".
            t.set(section, "key", "1");
            t.set(section, "order", std::to_string(HighPassOrder));
            t.set(section, "preset", std::to_string(ComboBox1->itemIndex()));
            // The fields are saved as their displayed text, not as parsed numbers, so loading puts
            // back exactly the characters shown, including the decimal mark and unfinished input.
            t.set(section, "imp", Edit1->text());
            t.set(section, "fcut", Edit2->text());
            t.set(section, "cap1", Edit3->text());
            t.set(section, "coil1", Edit4->text());
            t.set(section, "cap2", Edit5->text());
            t.set(section, "coil2", Edit6->text());
            t.set(section, "coil1R", Edit7->text());
            t.set(section, "coil2R", Edit8->text());
            t.set(section, "impL", Edit9->text());
            auto flag = [](const CheckBox* box) { return box->checked() ? "1" : "0"; };
            t.set(section, "ShowPhase", flag(CheckBox6));
            t.set(section, "UseEQ", flag(CheckBox1));
            t.set(section, "UsePad", flag(CheckBox2));
            t.set(section, "UseImpCor", flag(CheckBox3));
            t.set(section, "UseLSZ", flag(CheckBox4));
            t.set(section, "UseLSSPL", flag(CheckBox5));
            if (curve) writeCurveKeys(t, section, Response, true);
        });
    } catch (const IniFileError& e) {
        frame::reportWriteError(e, fileName);
    }
}

void THP::ReadHighPassConfig(const std::string& fileName) {
    const char* section = Frame.row().configSection;
    const IniFile ini(fileName);
    // A missing section or key reads as "0" and is refused here, before the first control is
    // changed, so a file of another module leaves the displayed design intact.
    if (ini.readString(section, "key", "0") != "1") {
        frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return;
    }
    // Impedance, frequency and characteristic are restored before the parts. Should a change of
    // these inputs recalculate the parts, the saved part values still come last and win.
    Edit1->setText(ini.readString(section, "imp", ""));
    Edit2->setText(ini.readString(section, "fcut", ""));
    // Every item of the list, as the low pass restores its own.
    const int preset = ini.readInteger(section, "preset", -1);
    // A missing key reads as -1 and fails the lower bound; a number past the end of the list fails
    // the upper one. In both cases the current selection stays.
    if (preset >= 0 && preset < kHighPassCharacteristicCount) ComboBox1->setItemIndex(preset);
    Edit3->setText(ini.readString(section, "cap1", "0"));
    Edit4->setText(ini.readString(section, "coil1", "0"));
    Edit5->setText(ini.readString(section, "cap2", "0"));
    Edit6->setText(ini.readString(section, "coil2", "0"));
    Edit7->setText(ini.readString(section, "coil1R", "0"));
    Edit8->setText(ini.readString(section, "coil2R", "0"));
    Edit9->setText(ini.readString(section, "impL", "0"));
    CheckBox6->setChecked(ini.readBool(section, "ShowPhase", true));
}

// ---- simulation text file ------------------------------------------------------------------

void THP::WriteHighPassSimulationFile(const std::string& fileName) {
    // The table follows the parts as displayed.
    SimulateHighPass();
    FilterExportSettings settings;
    {
        // The inner block ends the life of the settings store object as soon as the export
        // settings are copied out, before the file is built and written.
        const IniFile ini = SettingsStore();
        settings = readFilterExportSettings(ini);
    }
    // Filter entry 2 selects the text variant with tabs and no quotes; any other entry selects the
    // export variant, whose separator and quotes come from the settings.
    const bool exportVariant = SaveDialog1.filterIndex != 2;
    FilterFileBuilder file(simulationTextStyle(exportVariant), settings);
    file.addTitle("Passiver Hochpassfilter / passive high pass filter");
    const HighPassParts& p = Design.parts;
    file.addWholeRow("Ordnung / order", HighPassOrder);
    file.addFixedRow("LS imped. (ohm)", Design.Z, 1);
    file.addPartRow("LS imped. (uH)", Design.Le);
    file.addPartRow("C1 (uF)", p.C1);
    file.addPartRow("L1 (mH)", p.L1);
    file.addPartRow("L1 (Ohm)", Design.L1R);
    file.addPartRow("C2 (uF)", p.C2);
    file.addPartRow("L2 (mH)", p.L2);
    file.addPartRow("L2 (Ohm)", Design.L2R);
    OptionRowStyle rows;
    rows.responseFlag = "realer LS-Frequenzgang benutzt / real speaker freq. respsonse used";
    rows.openFlags = true;
    file.addOptionRows(CrossoverBranch::HighPass, checkedOptions(), rows);
    // An invalid design has no curve: no rows that a reader could take for a valid section.
    file.addTable(Response, HighPassOrder > 0 && Response.finished());
    frame::writeTextFileReported(fileName, file.lines());
}
