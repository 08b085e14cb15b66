// The low-pass window's chart and schematic, publishing, configuration
// section [lowpass] and simulation text file.

#include <filesystem>

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/Unit15.h"
#include "crossover/section_chart.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/section_schematic.h"

using namespace platform;
using namespace crossover;

// ---- chart and schematic ------------------------------------------------------------

frame::ChartFrame TTP::chartFrame() const {
    return sectionChartFrame(clientWidth(), clientHeight(), GroupBox1->top() + GroupBox1->height(),
                             frame::chartMarginsFromSettings());
}

void TTP::DrawLowPassChart() {
    if (LowPassOrder >= 1 && Design.Z > 1e-11 && Response.finished()) {
        SectionChartOptions options;
        options.showPhase = CheckBox6->checked();
        options.marker = !CheckBox5->checked();
        drawSectionChart(canvas(), chartFrame(), clientHeight(), frame::chartMarginsFromSettings(), Response,
                         options);
    }
    if (!Image1->visible()) DrawLowPassSchematic();
}

void TTP::DrawLowPassSchematic() {
    Canvas& c = PaintBox1->canvas();
    c.clear(color(), PaintBox1->width(), PaintBox1->height());
    drawLowPassSchematic(c, LowPassOrder, checkedOptions());
}

// ---- publishing -----------------------------------------------------------------------

std::array<double, 12> TTP::partsRecord() const {
    const LowPassParts& p = Design.parts;
    return {double(LowPassOrder), p.L1, p.C1, p.L2, p.C2, Design.Z, Design.Le, Design.RL1, Design.RL2, 0, 0, 0};
}

void TTP::PublishLowPass() {
    // The parts as displayed: with AutoFilterSim off the last run may be of another design.
    SimulateLowPass();
    publishSection(CrossoverBranch::LowPass, partsRecord(), checkedOptions(), Response);
}

void TTP::SpeedButton7Click(Control&) {
    if (AppSettings.AskBeforeOWfsim && sectionPublished(CrossoverBranch::LowPass) &&
        !Frame.confirm(isEnglish() ? "Overwrite existing simulation?" : "Vorhandene Simulation überschreiben?")) {
        return;
    }
    PublishLowPass();
}

// ---- configuration section [lowpass] -------------------------------------------------------

void TTP::SpeedButton5Click(Control&) {
    Frame.runSaveDialog([this] { WriteLowPassConfig(SaveDialog1.fileName); },
                        [this](const std::string& name) { WriteLowPassSimulationFile(name); });
}

void TTP::SpeedButton6Click(Control&) {
    OpenDialog1.title = isEnglish() ? "open Korvalde Configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    const FileDialogResult chosen = services().openFileDialog(OpenDialog1);
    if (!chosen.accepted) return;
    OpenDialog1.fileName = chosen.fileName;
    OpenDialog1.filterIndex = chosen.filterIndex;
    if (frame::refuseUnreadableFile(chosen.fileName)) return;
    ReadLowPassConfig(chosen.fileName);
}

void TTP::WriteLowPassConfig(const std::string& fileName) {
    // The curve keys follow the parts as displayed.
    SimulateLowPass();
    WarnIfProtectedFolder(fileName);
    const char* section = Frame.row().configSection;
    const bool curve = LowPassOrder > 0 && Design.Z > 1e-11 && Response.finished();
    try {
        IniFile(fileName).update([&](IniText& t) {
            t.set("Info", "version", kConfigVersionText);
            t.set("Info", "language", AppSettings.Language);
            // Rewritten whole: curve keys of an earlier save must not outlive their design.
            t.eraseSection(section);
            t.set(section, "key", "1");
            t.set(section, "order", std::to_string(LowPassOrder));
            t.set(section, "preset", std::to_string(ComboBox1->itemIndex()));
            t.set(section, "imp", Edit1->text());
            t.set(section, "fcut", Edit2->text());
            t.set(section, "coil1", Edit3->text());
            t.set(section, "cap1", Edit4->text());
            t.set(section, "coil2", Edit5->text());
            t.set(section, "cap2", Edit6->text());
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
            if (curve) writeCurveKeys(t, section, Response);
        });
    } catch (const IniFileError& e) {
        frame::reportWriteError(e, fileName);
    }
}

void TTP::ReadLowPassConfig(const std::string& fileName) {
    const char* section = Frame.row().configSection;
    const IniFile ini(fileName);
    if (ini.readString(section, "key", "0") != "1") {
        frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return;
    }
    Edit1->setText(ini.readString(section, "imp", ""));
    Edit2->setText(ini.readString(section, "fcut", ""));
    const int preset = ini.readInteger(section, "preset", -1);
    if (preset >= 0 && preset < kLowPassCharacteristicCount) ComboBox1->setItemIndex(preset);
    Edit3->setText(ini.readString(section, "coil1", "0"));
    Edit4->setText(ini.readString(section, "cap1", "0"));
    Edit5->setText(ini.readString(section, "coil2", "0"));
    Edit6->setText(ini.readString(section, "cap2", "0"));
    Edit7->setText(ini.readString(section, "coil1R", "0"));
    Edit8->setText(ini.readString(section, "coil2R", "0"));
    Edit9->setText(ini.readString(section, "impL", "0"));
    CheckBox6->setChecked(ini.readBool(section, "ShowPhase", true));
}

// ---- simulation text file ------------------------------------------------------------------

void TTP::WriteLowPassSimulationFile(const std::string& fileName) {
    // The table follows the parts as displayed.
    SimulateLowPass();
    FilterExportSettings settings;
    {
        const IniFile ini = SettingsStore();
        settings = readFilterExportSettings(ini);
    }
    const bool exportVariant = SaveDialog1.filterIndex != 2;
    FilterFileBuilder file(simulationTextStyle(exportVariant), settings);
    file.addTitle("passiver Tiefpassfilter / passive low pass filter");
    const LowPassParts& p = Design.parts;
    file.addWholeRow("Ordnung / order", LowPassOrder);
    file.addFixedRow("LS imped. (ohm)", Design.Z, 1);
    file.addPartRow("LS imped. (uH)", Design.Le);
    file.addPartRow("L1 (mH)", p.L1);
    file.addPartRow("L1 (Ohm)", Design.RL1);
    file.addPartRow("C1 (uF)", p.C1);
    file.addPartRow("L2 (mH)", p.L2);
    file.addPartRow("L2 (Ohm)", Design.RL2);
    file.addPartRow("C2 (uF)", p.C2);
    file.addOptionRows(CrossoverBranch::LowPass, checkedOptions());
    file.addTable(Response, LowPassOrder > 0 && Response.finished());
    WarnIfProtectedFolder(fileName);
    frame::writeTextFileReported(fileName, file.lines());
}
