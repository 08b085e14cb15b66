#include "boxes/box_frame.h"

#include <cstdlib>
#include <filesystem>

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "platform/form.h"

namespace boxes {

using namespace platform;

BoxActivationOptions readBoxActivationOptions(const IniFile& ini) {
    BoxActivationOptions o;
    AppSettings.Language = ini.readString("Info", "Sprache", "deutsch");
    o.autoBoxSim = ini.readBool("Options", "AutoBoxSim", true);
    o.saveBox = ini.readBool("Options", "SaveBox", false);
    o.initialDir = ini.readString("Options", "defaultinitdir", "");
    CsvSettings.CSV_fileext = CleanNameOrDefault(ini.readString("Options", "CSV_fileext", "txt"), "txt");
    AppSettings.AskBeforeOWbsim = toBool32(ini.readBool("Options", "AskBeforeOWbsim", true));
    return o;
}

void readBoxPaintOptions() {
    const IniFile ini = SettingsStore();
    AppSettings.Language = ini.readString("Info", "Sprache", "deutsch");
    AppSettings.color = ini.readInteger("Options", "color", 0);
    CsvSettings.CSV_separation = ini.readInteger("Options", "CSV_separation", 9);
    CsvSettings.CSV_sep_char = ini.readString("Options", "CSV_sep_char", ":");
    CsvSettings.CSV_OCR = toBool32(ini.readBool("Options", "CSV_OCR", false));
    CsvSettings.CSV_char = ini.readString("Options", "CSV_char", "\"");
    CsvSettings.CSV_char2 = ini.readString("Options", "CSV_char2", "");
    const int mode = ini.readInteger("Filterexport", "nrseparation", 2);
    CsvSettings.nrseparation = (mode >= 0 && mode <= 2) ? mode : 2;
    AppSettings.spaceside = ini.readInteger("Options", "spaceside", 20);
    AppSettings.spacebottom = ini.readInteger("Options", "spacebottom", 25);
    AppSettings.spacetext = ini.readInteger("Options", "spacetext", 20);
    AppSettings.spacetextside = ini.readInteger("Options", "spacetextside", 3);
    AppSettings.UseOnlineHelp = toBool32(ini.readBool("Options", "UseOnlineHelp", true));
}

Color boxWindowColor(int colorSetting) {
    switch (colorSetting) {
    case 1: return colors::White;
    case 2: return colors::Desktop;
    default: return colors::BtnFace;
    }
}

void applyHelpFileName() {
    AppSettings.HelpFileName = isEnglish() ? "ORVOe.HLP" : "ORVO.HLP";
    application().helpFile = AppSettings.HelpFileName;
}

void showDriverLinkButton(SpeedButton& button) {
    const std::string link = driverLink(CurrentDriver);
    button.setEnabled(!link.empty());
    button.setHint(link);
}

bool confirmYes(const std::string& text, int helpContext) {
    return messageDlg(text, MsgKind::Confirmation, MsgButtons::YesNo, helpContext) == MsgResult::Yes;
}

void tell(const std::string& english, const std::string& german) { showMessage(isEnglish() ? english : german); }

void reportWriteError(const std::exception& error) {
    const std::string text = isEnglish() ? std::string("File not saved, the old file is kept.\n") + error.what()
                                         : std::string("Datei nicht gespeichert, die alte Datei bleibt.\n") + error.what();
    messageDlg(text, MsgKind::Error, MsgButtons::Ok);
}

std::string boxSaveFilter(const std::string& ext, bool english) {
    if (english) return "config (*.kvlcfg)|*.kvlcfg|text (*.txt)|*.txt|export (*." + ext + ")|*." + ext;
    return "Config (*.kvlcfg)|*.kvlcfg|Text (*.txt)|*.txt|Export (*." + ext + ")|*." + ext;
}

const char* const kBoxOpenFilter =
    "Korvalde files (kvlcfg, txt)|*.kvlcfg;*.KVLCFG;*.txt;*.TXT|Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG|"
    "Korvalde text (*.txt)|*.txt;*.TXT";

void runBoxSaveDialog(FileDialogRequest& dialog, const BoxSaveTargets& targets) {
    const bool english = isEnglish();
    dialog.title = english ? "save Korvalde Configuration file" : "Korvalde-Datei speichern";
    const FileDialogResult chosen = services().saveFileDialog(dialog);
    if (!chosen.accepted) return;
    dialog.filterIndex = chosen.filterIndex;
    dialog.fileName = chosen.fileName;

    if (dialog.filterIndex == 1) {
        dialog.fileName = EnsureExtension(dialog.fileName, "kvlcfg");
        const std::string& name = dialog.fileName;
        if (!IsValidFileName(name)) {
            tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
            return;
        }
        if (ConfigHasSection(name, targets.configSection) &&
            !confirmYes(english ? "replace data in existing file " + name + " ?"
                                : "vorhandene Daten in Datei " + name + " ersetzen?",
                        targets.helpContext)) {
            return;
        }
        targets.writeConfig();
        return;
    }
    if (dialog.filterIndex != 2 && dialog.filterIndex != 3) return;
    dialog.fileName = EnsureExtension(dialog.fileName, dialog.filterIndex == 2 ? "txt" : CsvSettings.CSV_fileext);
    const std::string& name = dialog.fileName;
    std::error_code ec;
    if (std::filesystem::exists(name, ec) &&
        !confirmYes(english ? "replace existing file " + name + " ?" : "vorhandene Datei " + name + " ersetzen?",
                    targets.helpContext)) {
        return;
    }
    targets.writeSimulation(name);
}

void runBoxOpenDialog(FileDialogRequest& dialog, const std::function<void()>& readConfig,
                      const std::function<void()>& readSimulation) {
    dialog.title = isEnglish() ? "open Korvalde Configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    const FileDialogResult chosen = services().openFileDialog(dialog);
    if (!chosen.accepted) return;
    dialog.filterIndex = chosen.filterIndex;
    dialog.fileName = chosen.fileName;
    if (FileExtensionLower(dialog.fileName) == "kvlcfg")
        readConfig();
    else
        readSimulation();
}

PrintChoice askPrintSimulation(int helpContext) {
    const std::string text = isEnglish() ? "print simulation? (no prints window)"
                                         : "Simulation drucken? (nein druckt Fenster)";
    switch (messageDlg(text, MsgKind::Confirmation, MsgButtons::YesNoCancel, helpContext)) {
    case MsgResult::Yes: return PrintChoice::Simulation;
    case MsgResult::No: return PrintChoice::Window;
    default: return PrintChoice::Nothing;
    }
}

bool printBoxPage(const std::string& title, const std::function<void(Canvas&, int, int, int)>& draw) {
    if (!services().printDialog()) return false;
    const PageInfo page = services().printerPage();
    const int drawnHeight = page.height > page.width ? page.height / 2 : page.height;
    Canvas canvas;
    canvas.clear(colors::White, page.width, page.height);
    draw(canvas, page.width, drawnHeight, page.dpi);
    PrintDocument document;
    document.title = title;
    document.pageWidth = page.width;
    document.pageHeight = page.height;
    document.dpi = page.dpi;
    document.pages.push_back(canvas.snapshot());
    return services().printDocument(document);
}

// ---- configuration files ------------------------------------------------------

void setDriverSection(IniText& text, const std::string& savedfrom) { SaveDriverToConfig(text, savedfrom); }

std::string iniFloatText(double value) { return formatFloatGeneral(value, IniFile::floatDecimalMark()); }

bool beginModuleConfigRead(const std::string& fileName, const char* section, int helpContext) {
    if (IniFile(fileName).readString(section, "key", "0") != "1") {
        tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return false;
    }
    const std::string label = DriverLabelFromConfig(fileName);
    if (!label.empty() && confirmYes(isEnglish() ? "load and use new TSPs of " + label + "?"
                                                 : "lade und benutze Daten von " + label + "?",
                                     helpContext)) {
        const int result = LoadDriverFromConfig(fileName);
        if (result != 0) showMessage("Problem " + fileName + " (code" + std::to_string(result) + ")");
    }
    return true;
}

void setSimulationCurve(IniText& text, const char* savedfrom, const std::function<double(int)>& levelAt) {
    text.set("simulation", "savedfrom", savedfrom);
    for (int f = 1; f <= 1000; ++f) text.set("simulation", "f" + std::to_string(f), formatFixed(levelAt(f), 1));
}

void applyWindowTexts(std::span<const WindowText> table, bool english) {
    for (const WindowText& t : table) {
        if (const char* caption = english ? t.englishCaption : t.germanCaption) t.control->setCaption(caption);
        if (const char* hint = english ? t.englishHint : t.germanHint) t.control->setHint(hint);
    }
}

platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width) {
    auto* box = form.make<platform::ComboBox>(nullptr, "exportbox");
    box->setBounds(left, top, width, 21);
    box->setItems({"# 1", "# 2", "# 3", "# 4", "# 5", "# 6"});
    box->setText("export");
    return box;
}

void initBoxDialogs(FileDialogRequest& save, FileDialogRequest& open, const char* defaultName) {
    save.title = "export simulation";
    save.fileName = defaultName;
    save.filterIndex = 1;
    open.filter = kBoxOpenFilter;
    open.fileMustExist = true;
}

void placeButtonRow(platform::Form& form, std::span<const ButtonPlace> row, int left, int top) {
    for (const ButtonPlace& place : row) {
        auto* b = form.make<platform::SpeedButton>(nullptr, place.name);
        b->setBounds(left, top, 30, 30);
        b->setGlyph(place.glyph);
        *place.button = b;
        left += 34;
    }
}

}  // namespace boxes
