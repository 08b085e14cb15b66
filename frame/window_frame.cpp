/*
 * Carries out the steps that a window's handlers delegate to its frame. Option keys are read into
 * the shared AppSettings and CsvSettings records and into two flags: autoDraw_, which with
 * drawingRequested_ decides whether a paint draws, and gateOpen_, which decides whether the
 * settings section is read or written. painting_ and chartDrawnByPaint_ link a paint with the
 * repaint that caused it, so that a chart is not drawn twice. The file flows run from the dialog
 * through the questions to the caller's reader or writer, and the standard buttons are bound to
 * these same flows.
 */
#include "frame/window_frame.h"

#include <filesystem>

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/version.h"
#include "core/window_color.h"

namespace frame {

using namespace platform;

void applyHelpFileName() { applyHelpFileName(isEnglish()); }

void applyHelpFileName(bool english) {
    AppSettings.HelpFileName = english ? "ORVOe.HLP" : "ORVO.HLP";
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

void tellNoValidExport() { tell("no valid values to export", "keine gültigen Werte zum Exportieren"); }

void reportWriteError(const std::exception& error, const std::string& fileName) {
    std::error_code ec;
    // The error_code form does not throw when the look-up itself fails; it gives false, and the
    // message then makes no promise about an old file.
    const bool oldFileKept = std::filesystem::exists(fileName, ec);
    const bool english = isEnglish();
    std::string text;
    if (oldFileKept)
        text = english ? "File not saved, the old file is kept.\n" : "Datei nicht gespeichert, die alte Datei bleibt.\n";
    else
        text = english ? "File not saved.\n" : "Datei nicht gespeichert.\n";
    messageDlg(text + error.what(), MsgKind::Error, MsgButtons::Ok);
}

bool writeTextFileReported(const std::string& fileName, const std::vector<std::string>& lines) {
    try {
        writeTextFile(fileName, lines);
        return true;
    } catch (const IniFileError& e) {
        // IniFileError alone is turned into a message and false; an exception of another type
        // passes on to the caller.
        reportWriteError(e, fileName);
        return false;
    }
}

bool refuseUnreadableFile(const std::string& fileName) {
    const UnreadableFile why = unreadableFile(fileName);
    if (why == UnreadableFile::None) return false;
    const bool tooLarge = why == UnreadableFile::TooLarge;
    if (isEnglish())
        showMessage("The file " + fileName + " is not read: " +
                    (tooLarge ? "it is larger than 64 MB." : "it is not a regular file."));
    else
        showMessage("Die Datei " + fileName + " wird nicht gelesen: " +
                    (tooLarge ? "sie ist größer als 64 MB." : "sie ist keine gewöhnliche Datei."));
    return true;
}

std::string iniFloatText(double value) { return formatFloatGeneral(value, IniFile::floatDecimalMark()); }

// The order of the entries is a contract with runSave, which goes by the filter's position: 1
// configuration, 2 text, 3 export. An entry put in between would send a save to the wrong writer.
std::string saveFilter(SaveKinds kinds, const std::string& ext, bool english) {
    const std::string config = english ? "config (*.kvlcfg)|*.kvlcfg" : "Config (*.kvlcfg)|*.kvlcfg";
    if (kinds == SaveKinds::ConfigOnly) return config;
    if (english) return config + "|text (*.txt)|*.txt|export (*." + ext + ")|*." + ext;
    return config + "|Text (*.txt)|*.txt|Export (*." + ext + ")|*." + ext;
}

const char* const kOpenFilter =
    "Korvalde files (kvlcfg, txt)|*.kvlcfg;*.KVLCFG;*.txt;*.TXT|Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG|"
    "Korvalde text (*.txt)|*.txt;*.TXT";

const char* const kConfigFilter = "Korvalde config (*.kvlcfg)|*.kvlcfg";
const char* const kConfigFilterBothCases = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";

namespace {

/// Every frame alive, for `frameOf`.
std::vector<WindowFrame*>& allFrames() {
    // A static inside the function is built at the first call, so a frame constructed during the
    // start-up of another source file already finds the list.
    static std::vector<WindowFrame*> all;
    return all;
}

}  // namespace

WindowFrame* frameOf(const Form& form) {
    // Compares addresses, so a form is found by identity; the list is searched in the order of
    // construction.
    for (WindowFrame* f : allFrames())
        if (&f->form() == &form) return f;
    return nullptr;
}

// Without this, frameOf would go on reading a destroyed frame through its stale pointer.
WindowFrame::~WindowFrame() { std::erase(allFrames(), this); }

// The form and the row are held by reference, so both must outlive the frame. The dialog values
// set here are starting values: readActivationOptions later replaces the save filter and both
// first folders.
WindowFrame::WindowFrame(Form& form, const WindowRow& row) : languageStep(form), form_(form), row_(row) {
    allFrames().push_back(this);
    saveDialog.fileName = row.saveName;
    saveDialog.filterIndex = 1;
    openDialog.fileMustExist = true;
    if (!row.configDialogs) {
        saveDialog.title = "export simulation";
        openDialog.filter = kOpenFilter;
    } else {
        // The tools' dialogs offer their configuration files. A save dialog
        // that also offers text and export files takes the extension of the
        // filter chosen: a default one would come before it ("a.kvlcfg.txt").
        if (row.saveKinds != SaveKinds::ConfigTextExport) saveDialog.defaultExt = "kvlcfg";
        saveDialog.filter = row.configFilter ? row.configFilter : kConfigFilter;
        openDialog.defaultExt = "kvlcfg";
        openDialog.filter = saveDialog.filter;
    }
}

// ---- options ------------------------------------------------------------------

void WindowFrame::readActivationOptions(const IniFile& ini) {
    // The language comes first because the save filter built at the end of this method asks
    // isEnglish().
    readLanguage(ini);
    const FamilyKeys& keys = row_.family;
    // A family without a key leaves the member's initial value: with kNoFamily autoDraw_ stays
    // true, so the window draws at each paint, and gateOpen_ stays false, so no settings section
    // is read or written.
    if (keys.autoDraw) autoDraw_ = keys.autoDraw->read(ini);
    if (keys.gate) gateOpen_ = keys.gate->read(ini);
    const std::string initialDir = keys::DefaultInitDir.read(ini);
    saveDialog.initialDir = initialDir;
    openDialog.initialDir = initialDir;
    CsvSettings.CSV_fileext = ReadCsvFileExt(ini);
    // askField points to a member of AppSettings and is null where the family has no such key, as
    // in kHousingFamily; the test of askOverwrite keeps it from being used then.
    if (keys.askOverwrite) AppSettings.*keys.askField = toBool32(keys.askOverwrite->read(ini));
    // Needs the extension read just above, as it becomes part of the filter's label and pattern.
    saveDialog.filter = saveFilter(row_.saveKinds, CsvSettings.CSV_fileext, isEnglish());
}

void WindowFrame::paintBasics(SpeedButton* driverLink) {
    {
        const IniFile ini = SettingsStore();
        ReadAppSettings(ini);
        ReadCsvSettings(ini);
    }
    // Must follow ReadAppSettings, since the colour is taken from AppSettings.color.
    applyWindowColor();
    if (driverLink) showDriverLinkButton(*driverLink);
}

void WindowFrame::readLanguageAndHelp(const IniFile& ini) {
    readLanguage(ini);
    AppSettings.UseOnlineHelp = toBool32(keys::UseOnlineHelp.read(ini));
    applyHelpFileName();
}

void WindowFrame::applyWindowColor() {
    const Color windowColor = WindowColor(AppSettings.color);
    // This runs inside paints, and invalidate asks for another one. Without the comparison each
    // paint would cause the next; with it the second paint finds the colour equal and stops.
    if (windowColor != form_.color()) {
        form_.setColor(windowColor);
        form_.invalidate();
    }
}

void WindowFrame::reRead(unsigned bits) {
    // A row that names no keys for this moment costs no access to the settings file.
    if (bits == 0) return;
    using namespace keys;
    // Every key from one reading: the file is looked up on disk once per paint, not once per key.
    const IniFile ini = IniFile::snapshot(SettingsStore().fileName());
    if (bits & kLanguage) readLanguage(ini);
    if (bits & kColor) AppSettings.color = WindowColorKey.read(ini);
    // The bit alone is not enough: a family without an automatic key keeps its present flag. The
    // gate below follows the same rule.
    if ((bits & kAutoDraw) && row_.family.autoDraw) autoDraw_ = row_.family.autoDraw->read(ini);
    if ((bits & kGate) && row_.family.gate) gateOpen_ = row_.family.gate->read(ini);
    if (bits & kMargins) {
        // Held to the options' range as at start-up: they go into chart geometry.
        AppSettings.spaceside = SpaceSide.readClamped(ini);
        AppSettings.spacebottom = SpaceBottom.readClamped(ini);
        AppSettings.spacetext = SpaceText.readClamped(ini);
        AppSettings.spacetextside = SpaceTextSide.readClamped(ini);
    }
    if (bits & kWoodDensity)
        AppSettings.holzdichte = WoodDensity.read(ini);   // an integer key: "680.5" is no integer and gives 680
    if (bits & kOnlineHelp) AppSettings.UseOnlineHelp = toBool32(keys::UseOnlineHelp.read(ini));
    if (bits & kInitDir) {
        const std::string dir = DefaultInitDir.read(ini);
        saveDialog.initialDir = dir;
        openDialog.initialDir = dir;
    }
    if (bits & kCsvKeys) ReadCsvSettings(ini);
    if (bits & kCsvFileExt) CsvSettings.CSV_fileext = ReadCsvFileExt(ini);
    if (bits & kAskBoxSim) AppSettings.AskBeforeOWbsim = toBool32(AskBeforeOWbsim.read(ini));
    if (bits & kAskFilterSim) AppSettings.AskBeforeOWfsim = toBool32(AskBeforeOWfsim.read(ini));
    if (bits & kAskRcChain) AppSettings.AskBeforeOWRCf = toBool32(AskBeforeOWRCf.read(ini));
}

// ---- painting and the chart -------------------------------------------------------

void WindowFrame::drawChartInPaint(const std::function<void()>& draw) {
    if (!drawsNow()) return;
    draw();
    // Set after draw returns, so a drawing that throws is not counted as done.
    chartDrawnByPaint_ = true;
}

// The flag is cleared first, then a paint run by repaint() may set it through drawChartInPaint.
// With autoDraw_ and drawingRequested_ both false and `always` true, the paint draws nothing and
// the last line draws once; with autoDraw_ true the paint has drawn and the last line does
// nothing.
void WindowFrame::repaintWithChart(const std::function<void()>& draw, bool always) {
    if (painting_) return;
    chartDrawnByPaint_ = false;
    form_.repaint();
    if ((always || drawsNow()) && !chartDrawnByPaint_) draw();
}

void WindowFrame::repaintAndDraw(const std::function<void()>& draw, bool always) {
    if (painting_) return;   // the running paint draws what changed
    chartDrawnByPaint_ = false;
    form_.repaint();
    // drawsNow is not asked here, unlike in repaintWithChart: without `always`, whether a drawing
    // appears is left wholly to the paint.
    if (always && !chartDrawnByPaint_) draw();
}

void WindowFrame::updateGraphics(const std::function<void()>& draw) {
    // Set before the repaint, so that the paint's drawsNow is already true and the chart can be
    // drawn there; otherwise the first click would draw outside the paint.
    if (row_.drawsOnRequest) drawingRequested_ = true;
    repaintAndDraw(draw, true);
}

// ---- the settings section ------------------------------------------------------------

bool WindowFrame::takeSectionRestore() {
    const bool restore = gateOpen_ && !sectionApplied_;
    // Marked as applied even while the gate is closed. If the first activation finds it closed and
    // the option is switched on afterwards, the next activation still returns false, and the
    // restore waits for beginShowing.
    sectionApplied_ = true;
    return restore;
}

void WindowFrame::writeSettingsSection(const std::function<void(IniText&)>& write) {
    // The section name is tested by its first character, so "no section" must be given as "" and
    // not as a null pointer.
    if (!gateOpen_ || !*row_.settingsSection) return;
    try {
        SettingsStore().update(write);
    } catch (const IniFileError& e) {
        reportWriteError(e, AppSettings.SettingsFile);
    }
}

void WindowFrame::restoreSettingsSection(const std::function<void(const IniFile&)>& read) {
    // Works apart from takeSectionRestore: sectionApplied_ is neither looked at nor changed, so
    // each call reads the section again.
    if (!gateOpen_ || !*row_.settingsSection) return;
    read(SettingsStore());
}

void WindowFrame::closeWindow(const std::function<void(IniText&)>& write) {
    // Cleared outside writeSettingsSection, which returns early for a closed gate; the request
    // therefore ends for windows that keep no settings too.
    drawingRequested_ = false;
    writeSettingsSection(write);
}

// ---- files -------------------------------------------------------------------------

void WindowFrame::runSave(const std::function<void(const std::string&)>& writeConfig,
                          const std::function<void(const std::string&, bool)>& writeText, bool keepTitle) {
    const bool english = isEnglish();
    if (!keepTitle) saveDialog.title = english ? "save Korvalde Configuration file" : "Korvalde-Datei speichern";
    const FileDialogResult chosen = services().saveFileDialog(saveDialog);
    if (!chosen.accepted) return;
    // Copied only after acceptance, so a cancelled dialog leaves the previous name and filter for
    // the next use.
    saveDialog.filterIndex = chosen.filterIndex;
    saveDialog.fileName = chosen.fileName;

    // Filter positions count from 1. A window that passes no writeText saves a configuration
    // whatever filter was chosen, so writeText is not called empty further down.
    if (chosen.filterIndex <= 1 || !writeText || row_.saveKinds == SaveKinds::ConfigOnly) {
        // The extension is completed before the name test and the question, so that both look at
        // the file that will be written and not at the shorter name typed.
        saveDialog.fileName = EnsureExtension(saveDialog.fileName, "kvlcfg");
        const std::string name = saveDialog.fileName;
        if (!IsValidFileName(name)) {
            tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
            return;
        }
        // The question concerns this window's section, not the file: writeConfig edits the file in
        // place, so a file holding just other windows' sections is extended without asking.
        if (ConfigHasSection(name, row_.configSection) &&
            !confirm(english ? "replace data in existing file " + name + " ?"
                             : "vorhandene Daten in Datei " + name + " ersetzen?")) {
            return;
        }
        writeConfig(name);
        return;
    }
    const bool exportVariant = chosen.filterIndex >= 3;
    saveDialog.fileName = EnsureExtension(saveDialog.fileName, exportVariant ? CsvSettings.CSV_fileext : "txt");
    const std::string name = saveDialog.fileName;
    std::error_code ec;
    // Here the file as a whole is at stake, so its mere existence raises the question. A look-up
    // that fails counts as "not there" and the save goes on.
    if (std::filesystem::exists(name, ec) &&
        !confirm(english ? "replace existing file " + name + " ?" : "vorhandene Datei " + name + " ersetzen?")) {
        return;
    }
    writeText(name, exportVariant);
}

void WindowFrame::runSaveDialog(const std::function<void()>& writeConfig,
                                const std::function<void(const std::string&)>& writeSimulation) {
    // The name is dropped because runSave has already stored it, with its extension, in
    // saveDialog.fileName, where this kind of writer reads it.
    runSave([&](const std::string&) { writeConfig(); },
            [&](const std::string& name, bool) {
                // The box and filter windows' dialogs offer the text and the export filter only.
                if (saveDialog.filterIndex == 2 || saveDialog.filterIndex == 3) writeSimulation(name);
            });
}

void WindowFrame::runSaveDialog(const std::function<void(IniText&)>& body) {
    // With no text writer given, runSave takes the configuration branch for each filter.
    runSave([&](const std::string& name) { writeConfig(name, body); });
}

void WindowFrame::runOpenDialog(const std::function<void()>& readConfig, const std::function<void()>& readSimulation,
                                bool keepTitle) {
    if (!keepTitle)
        openDialog.title = isEnglish() ? "open Korvalde Configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    const FileDialogResult chosen = services().openFileDialog(openDialog);
    if (!chosen.accepted) return;
    openDialog.filterIndex = chosen.filterIndex;
    openDialog.fileName = chosen.fileName;
    // Checked after the name is stored, so a refused file is still the dialog's name at its next
    // opening; neither reader is called.
    if (refuseUnreadableFile(openDialog.fileName)) return;
    // The file's extension decides, not the filter chosen. Without a simulation reader a file
    // named "a.txt" is read as a configuration as well.
    if (!readSimulation || FileExtensionLower(openDialog.fileName) == "kvlcfg")
        readConfig();
    else
        readSimulation();
}

void WindowFrame::runOpenDialog(const std::function<void(const IniFile&)>& read) {
    // The name is taken from openDialog when the lambda runs, which is after the dialog has stored
    // the new choice. The empty second argument makes each file go to the configuration reader.
    runOpenDialog([&] { readConfig(openDialog.fileName, read); }, {});
}

void WindowFrame::writeConfig(const std::string& fileName, const std::function<void(IniText&)>& body,
                              const std::function<double(int)>& curve, const DriverBeside* beside) {
    const std::string name = EnsureExtension(fileName, "kvlcfg");
    WarnIfProtectedFolder(name);
    const bool withDriver = row_.asksAboutDriver || beside;
    bool writeDriver = false;
    bool replaced = false;
    if (withDriver) {
        const std::string label = DriverLabelFromConfig(name);
        const bool english = isEnglish();
        const std::string question = beside ? (english ? beside->replaceEnglish : beside->replaceGerman)
                                            : (english ? "replace saved TSPs of " : "überschreibe vorhandene LS-Daten von ");
        // Three outcomes follow. No driver in the file: nothing is asked, writeDriver is true and
        // replaced false. Answer Yes: both true. Answer No: both false. The [simulation] rules
        // below depend on telling the first two apart.
        replaced = !label.empty() && confirm(question + label + "?");
        writeDriver = label.empty() || replaced;
    }
    const bool curveGoesWithOldDriver = beside && beside->curveGoesWithOldDriver;
    const char* section = row_.configSection;
    try {
        // One read, edit and atomic write: a failure leaves the file as it was.
        IniFile(name).update([&](IniText& t) {
            if (writeDriver) SaveDriverToConfig(t, section);
            t.set("Info", "version", kConfigVersionText);
            t.set("Info", "language", AppSettings.Language);
            // Must stand before savedate, key and body are set, or it would erase what this save
            // has just written.
            if (row_.rewritesSection) t.eraseSection(section);
            if (row_.writesSaveDate) t.set(section, "savedate", saveDateText());
            // The mark that beginConfigRead looks for; a section without it is refused as holding
            // no data.
            t.set(section, "key", "1");
            body(t);
            // A window that does not handle the driver leaves [simulation] as it is and ignores a
            // curve passed to it.
            if (!withDriver) return;
            if (curveGoesWithOldDriver) {
                // Tests `replaced` and not `writeDriver`: where the file held no driver there is
                // no old one whose curve must go, so [simulation] stays.
                if (replaced) t.eraseSection("simulation");
            } else if (!writeDriver) {
                // The stored curve would belong to another driver.
                t.eraseSection("simulation");
            } else if (curve) {
                // Reached when the current driver was written, so the curve and the stored driver
                // belong together. Without a curve the section is not touched.
                setSimulationCurve(t, section, curve);
            }
        });
    } catch (const IniFileError& e) {
        reportWriteError(e, name);
    }
}

bool WindowFrame::beginConfigRead(const std::string& fileName, const DriverBeside* beside) {
    std::error_code ec;
    if (!std::filesystem::exists(fileName, ec)) {
        tell("file not found: " + fileName, "Datei nicht gefunden: " + fileName);
        return false;
    }
    // The default "0" makes a missing section, a missing key and any value other than "1" end in
    // the same message.
    if (IniFile(fileName).readString(row_.configSection, "key", "0") != "1") {
        if (beside && beside->noDataEnglish)
            tell(beside->noDataEnglish, beside->noDataGerman);
        else
            tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
        return false;
    }
    if (!row_.asksAboutDriver && !beside) return true;
    const std::string label = DriverLabelFromConfig(fileName);
    if (!label.empty() && confirm(isEnglish() ? "load and use new TSPs of " + label + "?"
                                              : "lade und benutze Daten von " + label + "?")) {
        // A driver that fails to load, or that the user declines, does not stop the reading: the
        // result is still true, and the window's own values are read beside the current driver.
        const int result = LoadDriverFromConfig(fileName);
        if (result != 0) showMessage("Problem " + fileName + " (code" + std::to_string(result) + ")");
    }
    return true;
}

bool WindowFrame::readConfig(const std::string& fileName, const std::function<void(const IniFile&)>& read,
                             const DriverBeside* beside) {
    // `read` runs only after the questions are answered, so a driver loaded from the file is
    // already in place when the window takes its values.
    if (!beginConfigRead(fileName, beside)) return false;
    read(IniFile(fileName));
    return true;
}

void WindowFrame::setSimulationCurve(IniText& text, const char* savedfrom, const std::function<double(int)>& levelAt) {
    text.set("simulation", "savedfrom", savedfrom);
    // One key per whole hertz, both ends included: the level at 250 Hz goes to "f250", and 1000
    // keys are written in total.
    for (int f = 1; f <= 1000; ++f) text.set("simulation", "f" + std::to_string(f), formatFixed(levelAt(f), 1));
}

// ---- the standard buttons ------------------------------------------------------------

void WindowFrame::wireStandardButtons(const StandardButtons& b, Control* cancel, ButtonActions actions) {
    // Kept in the frame because the handlers below capture `this` and look the actions up at each
    // click. The frame must therefore live as long as the buttons can be clicked.
    actions_ = std::move(actions);
    const auto wire = [](Control* c, std::function<void()> run) {
        // A null control is passed over, so a window can leave out buttons it does not have.
        if (c) c->OnClick = [run = std::move(run)](Control&) { run(); };
    };
    wire(b.close, [this] { form_.close(); });
    wire(cancel, [this] { form_.close(); });
    wire(b.update, [this] {
        // An empty draw makes the button do nothing, not even repaint or set the drawing request.
        if (actions_.draw) updateGraphics(actions_.draw);
    });
    wire(b.print, [this] { runPrint(); });
    wire(b.help, [this] { help(); });
    wire(b.save, [this] { runSaveDialog(actions_.writeConfig); });
    wire(b.load, [this] { runOpenDialog(actions_.readConfig); });
}

// ---- print --------------------------------------------------------------------------

void WindowFrame::runPrint(const std::function<void()>& printSimulation) {
    const bool english = isEnglish();
    if (row_.print == PrintKind::WindowOnly) {
        if (confirm(english ? "print window?" : "Fenster drucken?")) form_.print();
        return;
    }
    // A row with PrintKind::None leaves here without a question.
    if (row_.print != PrintKind::SimulationOrWindow) return;
    const std::string text = english ? "print simulation? (no prints window)" : "Simulation drucken? (nein druckt Fenster)";
    switch (messageDlg(text, MsgKind::Confirmation, MsgButtons::YesNoCancel, helpContext())) {
    case MsgResult::Yes: printSimulation(); break;
    case MsgResult::No: form_.print(); break;
    // Cancel, or any answer other than Yes and No, prints nothing.
    default: break;
    }
}

bool WindowFrame::printPage(const std::string& title, const std::function<void(Canvas&, int, int, int)>& draw) {
    if (!services().printDialog()) return false;
    const PageInfo page = services().printerPage();
    // A portrait page of 2480 by 3508 gives a drawing height of 1754; a landscape page of 3508 by
    // 2480 keeps its 2480. A square page counts as landscape.
    const int drawnHeight = page.height > page.width ? page.height / 2 : page.height;
    Canvas canvas;
    // The full page is cleared, not just the part handed to `draw`, so the lower half of a
    // portrait page is white. The document below is given the full height as well.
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

}  // namespace frame
