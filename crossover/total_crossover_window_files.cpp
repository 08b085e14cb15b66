// The total crossover window's files: the save button (the [TotXover]
// section of a configuration file, or the text export of the total), the
// open button (that section back, or a section's simulation text file into
// its branch).

#include <filesystem>

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/text_file.h"
#include "core/version.h"
#include "crossover/total_crossover_window.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/total_crossover_files.h"
#include "frame/file_choice.h"
#include "frame/fields.h"
#include "platform/services.h"

using namespace platform;
using namespace crossover;

namespace {

// The one section name shared by `WriteTotXoverConfig` and `ReadTotXoverConfig`; changing it would
// make the reader refuse configuration files written before.
const char* const kSection = "TotXover";

}  // namespace

// ---- the save button -------------------------------------------------------------------

void Tweiche::SpeedButton7Click(Control&) {
    // The second callback ignores the name it is handed, because `ExportTotalCrossover` takes both
    // name and filter from `SaveDialog1`.
    Frame.runSaveDialog([this] { WriteTotXoverConfig(); }, [this](const std::string&) { ExportTotalCrossover(); });
    // Whatever the dialog gave, the boxes and the total are brought up to date.
    refreshAndRecompute();
}

void Tweiche::WriteTotXoverConfig() {
    // Each row ties a control to its key and a default text. The level keys are read back as bar
    // positions in half dB, so -6 under "TPdB" means -3 dB. The three "used" keys are written but
    // not read back.
    const frame::KeyRow keys[] = {
        {CheckBox1, "TPused", "0"},      {CheckBox2, "BPused", "0"},     {CheckBox3, "HPused", "0"},
        {CheckBox4, "TPpol", "0"},       {CheckBox5, "BPpol", "0"},      {CheckBox6, "HPpol", "0"},
        {CheckBox8, "dBdistance", "0"},  {CheckBox9, "ShowPhase", "0"},  {CheckBox10, "distanceincl", "0"},
        {ScrollBar1, "TPdB", "0"},       {ScrollBar2, "BPdB", "0"},      {ScrollBar3, "HPdB", "0"},
        {ScrollBar4, "TPmm", "0"},       {ScrollBar5, "BPmm", "0"},      {ScrollBar6, "HPmm", "0"}};
    Frame.writeConfig(SaveDialog1.fileName, [&](IniText& t) { frame::writeKeys(keys, t, kSection); });
}

// Needs `SaveDialog1` filled in and a computed total; it asks nothing about replacing a file, so a
// caller that wants the question must put it first.
void Tweiche::ExportTotalCrossover() {
    FilterExportSettings settings;
    {
        // [Filterexport] and the CSV keys, copied into CsvSettings also when nothing is written.
        const IniFile ini = SettingsStore();
        settings = readFilterExportSettings(ini);
    }
    // Element 0 of a branch's level array serves as its presence flag, and a value above 0.5 means
    // a curve is there. The negated comparison also refuses a NaN.
    if (!(CrossoverExchange.CrossoverLevel[CrossoverBranch::Total][0] > 0.5)) {
        frame::tell("no data to export", "Keine Daten zum exportieren");
        return;
    }
    // Filter entry 3 alone selects the other text style; each other index gives the same default
    // one.
    const SimulationTextStyle style = simulationTextStyle(SaveDialog1.filterIndex == 3);
    // The lines combine the controls as they stand now with the total held in `CrossoverExchange`,
    // limited to the index range of the total.
    frame::writeTextFileReported(SaveDialog1.fileName, totalExportLines(style, settings, inputs(), CrossoverExchange,
                                                                        {TotalFirstIndex, TotalLastIndex}));
}

// ---- the hidden export button and the dormant list ------------------------------------------

void Tweiche::Button6Click(Control&) {
    exportTotalFromDialog(isEnglish() ? "save Korvalde Configuration file" : "Korvalde-Datei speichern", false);
    refreshAndRecompute();
}

// Entries 1 and 2 read the band pass and the high pass, while 0 and a negative index fall to the
// low pass. From 3 on the total is exported.
void Tweiche::ComboBox1Change(Control&) {
    const int entry = ComboBox1->itemIndex();
    const bool english = isEnglish();
    if (entry < 3) {
        OpenDialog1.title = english ? "open Korvalde Configuration file" : "Korvalde-Konfigurationsdatei öffnen";
        if (frame::chooseFileToRead(OpenDialog1)) {
            if (entry == 1) ReadBandpassConfig();
            else if (entry == 2) ReadHighpassConfig();
            else ReadLowpassConfig();
        }
    } else {
        exportTotalFromDialog(english ? "export result" : "Ergebnis exportieren", true);
    }
    // Runs after a cancelled dialog or a failed read as well, and it is what brings a newly read
    // section into the total, since `readSectionConfigInto` does not recompute.
    refreshAndRecompute();
}

void Tweiche::exportTotalFromDialog(const std::string& title, bool askBeforeReplacing) {
    // Tested before the dialog opens, so nobody picks a file name for a total that does not exist.
    if (CrossoverExchange.CrossoverLevel[CrossoverBranch::Total][0] <= 0.5) {
        frame::tell("nothing to export", "keine Daten zum exportieren");
        return;
    }
    SaveDialog1.title = title;
    // The name keeps the extension typed, whatever the filter.
    if (!frame::chooseFileToWrite(SaveDialog1)) return;
    const std::string& name = SaveDialog1.fileName;
    std::error_code ec;
    // The question appears only when the caller wants it and the file is there. With an error code
    // `exists` returns false instead of throwing, so a path it cannot examine brings no question.
    if (askBeforeReplacing && std::filesystem::exists(name, ec) &&
        !Frame.confirm(isEnglish() ? "replace existing file " + name + " ?" : "vorhandene Datei " + name + " ersetzen?"))
        return;
    ExportTotalCrossover();
}

void Tweiche::ReadLowpassConfig() { readSectionConfigInto(CrossoverBranch::LowPass); }
void Tweiche::ReadBandpassConfig() { readSectionConfigInto(CrossoverBranch::BandPass); }
void Tweiche::ReadHighpassConfig() { readSectionConfigInto(CrossoverBranch::HighPass); }

void Tweiche::readSectionConfigInto(int b) {
    const SectionConfigRead read = readSectionConfig(b, IniFile(OpenDialog1.fileName), CrossoverExchange);
    // Any result other than `Read` ends with the same message, and the filter panel is then not
    // announced.
    if (read != SectionConfigRead::Read) {
        frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return;
    }
    announceFilterPanel();
}

// ---- the open button ----------------------------------------------------------------------

void Tweiche::SpeedButton6Click(Control&) {
    OpenDialog1.filter = frame::kOpenFilter;
    OpenDialog1.fileMustExist = true;
    if (!frame::chooseFileToRead(OpenDialog1, {.title = {"Korvalde-Konfigurationsdatei öffnen oder Text-Datei importieren",
                                                         "open Korvalde configuration file or text import"}}))
        return;
    // The extension is compared in lower case, so "A.TXT" counts as text. Any other extension ends
    // here without a message.
    const std::string ext = FileExtensionLower(OpenDialog1.fileName);
    if (ext == "kvlcfg")
        ReadTotXoverConfig();
    else if (ext == "txt")
        ImportBranchFile();
}

void Tweiche::ReadTotXoverConfig() {
    const IniFile ini(OpenDialog1.fileName);
    // A missing key reads as "0", so a file without this section is refused before any control has
    // changed.
    if (ini.readString(kSection, "key", "0") != "1") {
        frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return;
    }
    // Each control runs its own handler, which recomputes; the section boxes follow the curves present.
    CheckBox9->setChecked(ini.readBool(kSection, "ShowPhase", true));
    CheckBox4->setChecked(ini.readBool(kSection, "TPpol", false));
    CheckBox5->setChecked(ini.readBool(kSection, "BPpol", false));
    CheckBox6->setChecked(ini.readBool(kSection, "HPpol", false));
    CheckBox8->setChecked(ini.readBool(kSection, "dBdistance", false));
    // A missing key sets its bar to 0 instead of keeping the present position.
    ScrollBar1->setPosition(ini.readInteger(kSection, "TPdB", 0));
    ScrollBar2->setPosition(ini.readInteger(kSection, "BPdB", 0));
    ScrollBar3->setPosition(ini.readInteger(kSection, "HPdB", 0));
    ScrollBar4->setPosition(ini.readInteger(kSection, "TPmm", 0));
    ScrollBar5->setPosition(ini.readInteger(kSection, "BPmm", 0));
    ScrollBar6->setPosition(ini.readInteger(kSection, "HPmm", 0));
    // The default -1 tells a missing key from a stored 0, which switches the distances off
    // explicitly.
    const int distance = ini.readInteger(kSection, "distanceincl", -1);
    // Files written before the key existed: the distances count when a speaker was moved.
    const bool moved = ScrollBar4->position() != 0 || ScrollBar5->position() != 0 || ScrollBar6->position() != 0;
    // The position bars must already be set here. A missing key with a bar at 120 mm gives true, a
    // stored 0 with the same bar gives false, and a stored 1 gives true whatever the bars say.
    CheckBox10->setChecked(distance == 1 || (distance != 0 && moved));
}

void Tweiche::ImportBranchFile() {
    const std::string& name = OpenDialog1.fileName;
    // These lines only serve to find the kind of file; `importSectionText` reads the file again
    // for its values.
    const auto lines = readTextFileLines(name, 4);
    if (!lines || lines->empty()) {
        frame::tell("no Korvalde file for import found", "Keine Korvalde-Datei zum Importieren gefunden");
        return;
    }
    const int kind = branchFileKind(*lines);
    if (kind <= 0) {
        frame::tell("no data for import found", "Keine Daten zum Importieren gefunden");
        return;
    }
    if (kind == 4) {
        RefuseTotalCrossoverImport();
        return;
    }
    if (kind > 3) return;
    // Kinds 1 to 3 become branches 0 to 2, which also index the questions: kind 2 gives 1, the
    // band-pass text.
    const int b = kind - 1;
    static const char* const english[3] = {"Overwrite existing low-pass definition?",
                                           "Overwrite existing band-pass definition?",
                                           "Overwrite existing high-pass definition?"};
    static const char* const german[3] = {"Überschreibe vorhandene Tiefpass-Definition?",
                                          "Überschreibe vorhandene Bandpass-Definition?",
                                          "Überschreibe vorhandene Hochpass-Definition?"};
    // Only a branch that already holds a curve needs consent; declining leaves it untouched.
    if (CrossoverExchange.CrossoverLevel[std::size_t(b)][0] > 0.5 &&
        !Frame.confirm(isEnglish() ? english[b] : german[b]))
        return;
    if (b == CrossoverBranch::LowPass) ImportLowpassText();
    else if (b == CrossoverBranch::BandPass) ImportBandpassText();
    else ImportHighpassText();
}

void Tweiche::ImportLowpassText() { importSectionText(CrossoverBranch::LowPass); }
void Tweiche::ImportBandpassText() { importSectionText(CrossoverBranch::BandPass); }
void Tweiche::ImportHighpassText() { importSectionText(CrossoverBranch::HighPass); }

void Tweiche::importSectionText(int b) {
    const auto lines = readTextFileLines(OpenDialog1.fileName);
    // Stays null when the file could not be read, which ends in the same message as an incomplete
    // import.
    std::unique_ptr<SectionImport> read;
    if (lines) read = readSectionImport(b, *lines, CrossoverExchange);
    // The fault is tested first, so an import that reports one is not committed even if it is
    // complete.
    if (read && read->fault != SectionImportFault::None) {
        // Read into a scratch copy: the branch, its box and the total stay as they were.
        frame::tell(sectionImportFaultText(*read, true), sectionImportFaultText(*read, false));
    } else if (read && read->complete()) {
        commitSectionImport(b, *read, CrossoverExchange);
        CheckBox* include[3] = {CheckBox1, CheckBox2, CheckBox3};
        // The box may have been disabled for want of a curve; the commit has just supplied one.
        include[b]->setEnabled(true);
        include[b]->setChecked(true);
    } else {
        // Read into a scratch copy: the branch, its box and the total stay as they were.
        frame::tell("Could not read all values from file", "Konnte nicht alle Werte aus Datei lesen");
    }
    // Called explicitly because ticking a box that was already ticked is no change, although the
    // curve behind it is new.
    recompute();
    announceFilterPanel();
}

void Tweiche::RefuseTotalCrossoverImport() {
    frame::tell("Korvalde file with total crossover data cannot be imported",
                "Korvalde-Datei mit Gesamtweichendaten kann nicht importiert werden");
}
