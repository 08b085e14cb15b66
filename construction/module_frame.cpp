/*
 * Drives the shared behaviour of the module windows from a table row: which settings are re-read
 * at paint, show and activation, when the drawing runs, and how configuration files are saved and
 * opened. Settings go partly into the global AppSettings and CsvSettings, partly into the frame's
 * own autoDraw_ and gateOpen_, which later decide about drawing and about the settings section.
 * The gate has to be re-read before restoreSettingsSection or closeWindow, since it starts closed.
 * Saving passes from a dialog through name and replace checks to writeConfig, whose key entry is
 * what readConfig later looks for.
 */
#include "construction/module_frame.h"

#include <filesystem>

#include <stdexcept>

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "core/window_color.h"

namespace construction {

using namespace platform;

namespace {

// Margins and online help are refreshed only in the paint set, the gate and the first folder only
// in the show set. A housing window using both without activation bits therefore closes with the
// gate as it was when shown.
constexpr unsigned kPaintOfHousings = kLanguage | kColor | kAutoDraw | kMargins | kWoodDensity | kOnlineHelp;
constexpr unsigned kShowOfHousings = kLanguage | kColor | kAutoDraw | kGate | kWoodDensity | kInitDir;

const HelpTopic kNoPdf{};

// Each row ties a window class to its sections, options, help and re-read bits. An empty section
// name goes with steps that are skipped, and a null option pointer means that reRead leaves the
// matching flag alone. The anchors are given in English, then German, with umlauts percent-encoded
// as URL fragments need them.
const ModuleWindowRow kModuleWindows[] = {
    {"Tquaderbox", "quad", &keys::SaveHousings, &keys::AutohousingSim, "quad",
     {"#Standing_box", "#Standbox", "carsubsimulation.pdf", 10}, true, kPaintOfHousings, kShowOfHousings, 0},
    {"Ttrapezbox", "trapez", &keys::SaveHousings, &keys::AutohousingSim, "trapez",
     {"#Typical_car-subwoofer", "#Car-Woofer_Pult-Geh%C3%A4use", "carsubsimulation.pdf", 11}, true,
     kLanguage | kAutoDraw | kMargins | kColor | kWoodDensity, kShowOfHousings | kOnlineHelp, 0},
    {"Tpyramidebox", "pyramide", &keys::SaveHousings, &keys::AutohousingSim, "pyramide",
     {"#Pyramide_form_box", "#Pyramidengeh%C3%A4use", "carsubsimulation.pdf", 12}, true, kPaintOfHousings,
     kShowOfHousings | kOnlineHelp, 0},
    {"TZylinderform", "cylinder", &keys::SaveHousings, &keys::AutohousingSim, "cylinder",
     {"#Cylinder_box", "#Zylindergeh%C3%A4use", "carsubsimulation.pdf", 34}, true,
     kLanguage | kColor | kMargins | kOnlineHelp, kShowOfHousings, kLanguage | kColor | kAutoDraw | kGate},
    {"TBruttovolumen", "", nullptr, nullptr, "volcorrection", {"#Volume_correction", "#Volumenkorrektur", "", 33},
     true, 0, kLanguage | kColor | kOnlineHelp | kInitDir, 0},
    {"TRDurch", "", nullptr, nullptr, "",
     {"#Advanced_tube_calculation", "#Minimaler_Rohrinnendurchmesser", "carsubsimulation.pdf", 21}, true,
     kLanguage | kColor | kOnlineHelp, 0, 0},
    {"Tdisplacement", "", nullptr, nullptr, "displacement", {"#Displacement", "#Eigenvolumen", "", 29}, true,
     kLanguage | kColor | kOnlineHelp, kLanguage | kInitDir, 0},
    {"TExpo", "Expo", &keys::SaveBox, &keys::AutoBoxSim, "Expo-Horn",
     {"#Exponential_horns", "#Exponential-H%C3%B6rner", "", 8}, false,
     kLanguage | kColor | kCsvKeys | kMargins | kOnlineHelp, kInitDir | kCsvFileExt, kLanguage | kAutoDraw | kGate},
    {"Toffen", "Offen", &keys::SaveBox, &keys::AutoBoxSim, "open", {"#Open_box", "#Offene_Geh%C3%A4use", "", 7},
     false, kLanguage | kColor | kCsvKeys | kMargins | kOnlineHelp, 0,
     kLanguage | kAutoDraw | kGate | kInitDir | kCsvFileExt | kAskBoxSim},
    {"TTML", "TML", &keys::SaveBox, &keys::AutoBoxSim, "TML",
     {"#Transmissionline_TML", "#Transmissionline-Boxen", "", 28}, false, 0,
     kLanguage | kColor | kInitDir | kGate | kOnlineHelp, kGate},
    {"TDampfform", "", nullptr, nullptr, "padcalc", {"#Attenuator", "#D%C3%A4mpfungsglied", "filtersimulation.pdf", 18},
     true, 0, kLanguage | kColor | kOnlineHelp | kInitDir | kAskFilterSim, 0},
};

}  // namespace

std::span<const ModuleWindowRow> moduleWindows() { return kModuleWindows; }

// The reference points into the static table, so a ModuleFrame may keep it for its whole life; a
// temporary copy of a row would leave row_ dangling.
const ModuleWindowRow& moduleWindow(std::string_view windowClass) {
    for (const ModuleWindowRow& row : kModuleWindows)
        if (windowClass == row.windowClass) return row;
    throw std::out_of_range("no module window " + std::string(windowClass));
}

// Because the fallback lies outside the field's range, the caller's range test also fails for text
// that is no number, and colourEdit can mark both cases alike.
double editValue(const Edit& edit, double fallback) {
    return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : fallback;
}

void colourEdit(Edit& edit, bool inRange) { edit.setColor(inRange ? colors::Window : colors::Red); }

std::string localNumber(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

int readClamped(const IniFile& ini, const std::string& section, const std::string& key, int def, int lo, int hi) {
    const int v = ini.readInteger(section, key, def);
    // The default passes through the clamp as well, so with 0..3 a stored 7 gives 3 and a stored
    // -1 gives 0. The rule needs lo <= hi.
    return v < lo ? lo : v > hi ? hi : v;
}

// Form and row are held by reference and must outlive the frame.
ModuleFrame::ModuleFrame(Form& form, const ModuleWindowRow& row) : form_(form), row_(row) {
    saveDialog.defaultExt = "kvlcfg";
    saveDialog.filter = "Korvald config (*.kvlcfg)|*.kvlcfg";
    openDialog.defaultExt = "kvlcfg";
    openDialog.filter = saveDialog.filter;
    openDialog.fileMustExist = true;
}

// ---- re-reading --------------------------------------------------------------------

void ModuleFrame::reRead(unsigned bits) {
    // Rows use 0 for moments with nothing to refresh; leaving here spares opening the settings
    // file.
    if (bits == 0) return;
    using namespace keys;
    const IniFile ini = SettingsStore();
    if (bits & kLanguage) readLanguage(ini);
    if (bits & kColor) AppSettings.color = WindowColorKey.read(ini);
    // Without an option the flag keeps its initial true, so drawsNow holds for windows such as
    // TBruttovolumen that have no automatic setting.
    if ((bits & kAutoDraw) && row_.autoDraw) autoDraw_ = row_.autoDraw->read(ini);
    // Without a gate the flag stays false, which keeps restoreSettingsSection and closeWindow from
    // touching the settings file.
    if ((bits & kGate) && row_.gate) gateOpen_ = row_.gate->read(ini);
    if (bits & kMargins) {
        AppSettings.spaceside = SpaceSide.read(ini);
        AppSettings.spacebottom = SpaceBottom.read(ini);
        AppSettings.spacetext = SpaceText.read(ini);
        AppSettings.spacetextside = SpaceTextSide.read(ini);
    }
    if (bits & kWoodDensity) AppSettings.holzdichte = ini.readFloat(WoodDensity.section, WoodDensity.name, WoodDensity.defaultValue);
    if (bits & kOnlineHelp) AppSettings.UseOnlineHelp = toBool32(keys::UseOnlineHelp.read(ini));
    if (bits & kInitDir) {
        const std::string dir = DefaultInitDir.read(ini);
        // Both dialogs get the same first folder, so saving and opening start in one place.
        saveDialog.initialDir = dir;
        openDialog.initialDir = dir;
    }
    if (bits & kCsvKeys) ReadCsvSettings(ini);
    if (bits & kCsvFileExt) CsvSettings.CSV_fileext = ReadCsvFileExt(ini);
    if (bits & kAskBoxSim) AppSettings.AskBeforeOWbsim = toBool32(AskBeforeOWbsim.read(ini));
    if (bits & kAskFilterSim) AppSettings.AskBeforeOWfsim = toBool32(AskBeforeOWfsim.read(ini));
}

void ModuleFrame::applyWindowColor() {
    const Color c = WindowColor(AppSettings.color);
    // Invalidating only on a real change matters when this is called from a paint: an
    // unconditional invalidate would request the next paint from within each paint.
    if (c != form_.color()) {
        form_.setColor(c);
        form_.invalidate();
    }
}

// ---- drawing -------------------------------------------------------------------------

void ModuleFrame::updateGraphics(const std::function<void()>& draw) {
    // Set before the repaint, so that drawsNow is already true when the paint handler asks
    // drawIfWanted.
    drawingRequested_ = true;
    repaintAndDraw(draw, true);
}

void ModuleFrame::repaintAndDraw(const std::function<void()>& draw, bool always) {
    if (painting_) return;   // the running paint draws what changed
    // Cleared before the repaint and set by PaintScope::drawIfWanted during it. If it is still
    // false afterwards, the paint did not draw, and with always the drawing is made here, which
    // avoids drawing twice.
    drawnByPaint_ = false;
    form_.repaint();
    if (always && !drawnByPaint_) draw();
}

// ---- the settings section ---------------------------------------------------------------

void ModuleFrame::restoreSettingsSection(const std::function<void(const IniFile&)>& read) {
    // The dereference tests the first character, so an empty section name ends the step just as a
    // closed gate does.
    if (!gateOpen_ || !*row_.settingsSection) return;
    read(SettingsStore());
}

void ModuleFrame::closeWindow(const std::function<void(IniText&)>& write) {
    // Reset ahead of the gate test, so the request ends even for windows that store nothing.
    drawingRequested_ = false;
    if (!gateOpen_ || !*row_.settingsSection) return;
    try {
        SettingsStore().update(write);
    } catch (const IniFileError& e) {
        frame::reportWriteError(e, AppSettings.SettingsFile);
    }
}

// ---- print ------------------------------------------------------------------------------

void ModuleFrame::runPrint() {
    if (confirm(isEnglish() ? "print window?" : "Fenster drucken?")) form_.print();
}

// ---- configuration files -------------------------------------------------------------------

void ModuleFrame::runSaveDialog(const std::function<void(IniText&)>& body) {
    // Capturing body by reference is enough because runConfigSave calls the writer before it
    // returns.
    runConfigSave([&](const std::string& name) { writeConfig(name, body); });
}

void ModuleFrame::runConfigSave(const std::function<void(const std::string&)>& write) {
    const bool english = isEnglish();
    saveDialog.title = english ? "save Korvalde Configuration file" : "Korvalde-Datei speichern";
    const FileDialogResult chosen = services().saveFileDialog(saveDialog);
    if (!chosen.accepted) return;
    saveDialog.filterIndex = chosen.filterIndex;
    // The completed name is stored in the request even if a later check refuses it, so the next
    // dialog can start from it.
    saveDialog.fileName = EnsureExtension(chosen.fileName, "kvlcfg");
    const std::string name = saveDialog.fileName;
    if (!IsValidFileName(name)) {
        frame::tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
        return;
    }
    // The question concerns this module's section, not the file: a file holding only other
    // sections is extended without asking, as the writer keeps them.
    if (ConfigHasSection(name, row_.configSection) &&
        !confirm(english ? "replace data in existing file " + name + " ?"
                         : "vorhandene Daten in Datei " + name + " ersetzen?"))
        return;
    write(name);
}

void ModuleFrame::runConfigOrTextSave(const std::function<void(const std::string&)>& writeConfig,
                                      const std::function<void(const std::string&, bool)>& writeText) {
    const bool english = isEnglish();
    const FileDialogResult chosen = services().saveFileDialog(saveDialog);
    if (!chosen.accepted) return;
    saveDialog.filterIndex = chosen.filterIndex;
    // Filter 1 is the configuration file, 2 plain text and 3 or higher the export; an index below
    // 1 also counts as configuration.
    if (chosen.filterIndex <= 1) {
        const std::string name = EnsureExtension(chosen.fileName, "kvlcfg");
        saveDialog.fileName = name;
        if (!IsValidFileName(name)) {
            frame::tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
            return;
        }
        if (ConfigHasSection(name, row_.configSection) &&
            !confirm(english ? "replace data in existing file " + name + " ?"
                             : "vorhandene Daten in Datei " + name + " ersetzen?"))
            return;
        writeConfig(name);
        return;
    }
    const bool exportVariant = chosen.filterIndex >= 3;
    // Index 2 gives the extension "txt" and false, index 3 gives CSV_fileext and true. These files
    // are replaced as a whole, hence the question about the file rather than a section.
    const std::string name = EnsureExtension(chosen.fileName, exportVariant ? CsvSettings.CSV_fileext : "txt");
    saveDialog.fileName = name;
    // The error_code overload keeps exists from throwing out of the button handler.
    std::error_code ec;
    if (std::filesystem::exists(name, ec) &&
        !confirm(english ? "replace existing file " + name + " ?" : "vorhandene Datei " + name + " ersetzen?"))
        return;
    writeText(name, exportVariant);
}

void ModuleFrame::writeConfig(const std::string& fileName, const std::function<void(IniText&)>& body) {
    // Callers may pass a name that came through no dialog; a name that already has the extension
    // is expected to pass unchanged.
    const std::string name = EnsureExtension(fileName, "kvlcfg");
    WarnIfProtectedFolder(name);
    const std::string section = row_.configSection;
    try {
        // All entries are set inside one update, so the header values, the key and the window's
        // data reach the file together or not at all. The body runs last, after the section's key
        // is set.
        IniFile(name).update([&](IniText& t) {
            t.set("Info", "version", kConfigVersionText);
            t.set("Info", "language", AppSettings.Language);
            if (row_.writesSaveDate) t.set(section, "savedate", saveDateText());
            t.set(section, "key", "1");
            body(t);
        });
    } catch (const IniFileError& e) {
        frame::reportWriteError(e, name);
    }
}

void ModuleFrame::runOpenDialog(const std::function<void(const IniFile&)>& read) {
    openDialog.title = isEnglish() ? "open Korvalde Configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    const FileDialogResult chosen = services().openFileDialog(openDialog);
    if (!chosen.accepted) return;
    openDialog.filterIndex = chosen.filterIndex;
    openDialog.fileName = chosen.fileName;
    // Checked before readConfig, so an unreadable file gets its own refusal instead of the message
    // about missing module data.
    if (frame::refuseUnreadableFile(chosen.fileName)) return;
    readConfig(chosen.fileName, read);
}

bool ModuleFrame::readConfig(const std::string& fileName, const std::function<void(const IniFile&)>& read) {
    const IniFile ini(fileName);
    // The default "0" makes a missing section or key fail the same test as a wrong value, and read
    // is not called, so the window keeps its present data.
    if (ini.readString(row_.configSection, "key", "0") != "1") {
        frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return false;
    }
    read(ini);
    return true;
}

}  // namespace construction
