#pragma once
// The life cycle every module window shares, written once: the option keys
// re-read at the window's moments (box and filter windows: their family's
// keys on activation and everything on paint; the construction, horn and
// network tools: the keys their row names for paint, show and activation),
// the paint basics (window colour, help file, driver-link button), one paint
// guard for drawing after a change or on request, the save and open dialogs
// with their questions, the configuration file's prologue in one atomic
// write, the settings section applied once per showing and written on
// close, printing and help.
//
// Each window holds one `WindowFrame` built from its `WindowRow` and keeps
// its own handlers (`FormActivate`, `FormPaint`, ...), which call the
// frame's steps; whatever a window does differently stays visible there.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/links_help.h"
#include "frame/language_step.h"
#include "frame/window_texts.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/services.h"

namespace frame {

/// The option keys a family of windows shares; nullptr where it has none.
struct FamilyKeys {
    const keys::BoolKey* autoDraw;       ///< draw at every change
    const keys::BoolKey* gate;           ///< keep the window's settings section
    const keys::BoolKey* askOverwrite;   ///< ask before a comparison slot is overwritten; nullptr none
    Bool32 TAppSettings::*askField;      ///< where `askOverwrite` is kept in `AppSettings`
};
/// Box windows: AutoBoxSim, SaveBox, AskBeforeOWbsim.
inline constexpr FamilyKeys kBoxFamily{&keys::AutoBoxSim, &keys::SaveBox, &keys::AskBeforeOWbsim,
                                       &TAppSettings::AskBeforeOWbsim};
/// Crossover and filter windows: AutoFilterSim, SaveFilter, AskBeforeOWfsim.
inline constexpr FamilyKeys kFilterFamily{&keys::AutoFilterSim, &keys::SaveFilter, &keys::AskBeforeOWfsim,
                                          &TAppSettings::AskBeforeOWfsim};
/// Enclosure windows: AutohousingSim, SaveHousings.
inline constexpr FamilyKeys kHousingFamily{&keys::AutohousingSim, &keys::SaveHousings, nullptr, nullptr};
/// Tools without an automatic option or a settings section of their own.
inline constexpr FamilyKeys kNoFamily{nullptr, nullptr, nullptr, nullptr};

/// The shared keys a window re-reads at one of its moments (bits).
enum ReRead : unsigned {
    kLanguage = 1u << 0,       ///< [Info] Sprache
    kColor = 1u << 1,          ///< [Options] color
    kAutoDraw = 1u << 2,       ///< the family's automatic option
    kGate = 1u << 3,           ///< the family's save option
    kMargins = 1u << 4,        ///< spaceside, spacebottom, spacetext, spacetextside
    kWoodDensity = 1u << 5,    ///< holzdichte
    kOnlineHelp = 1u << 6,     ///< UseOnlineHelp
    kInitDir = 1u << 7,        ///< defaultinitdir, the dialogs' first folder
    kCsvKeys = 1u << 8,        ///< the text-export keys into CsvSettings
    kCsvFileExt = 1u << 9,     ///< CSV_fileext alone
    kAskBoxSim = 1u << 10,     ///< AskBeforeOWbsim
    kAskFilterSim = 1u << 11,  ///< AskBeforeOWfsim
    kAskRcChain = 1u << 12,    ///< AskBeforeOWRCf
};

/// What the save dialog offers.
enum class SaveKinds {
    ConfigOnly,         ///< configuration files (*.kvlcfg)
    ConfigTextExport,   ///< configuration, simulation text and export (*.CSV_fileext)
    None,               ///< no save button
};
/// What the print button does.
enum class PrintKind {
    SimulationOrWindow,   ///< "print simulation? (no prints window)": a page of the simulation or the window
    WindowOnly,           ///< "print window?": the window's image
    None,
};

/// One row of values per window.
struct WindowRow {
    const char* settingsSection;   ///< the window's own section of the settings file; "" none
    FamilyKeys family;
    const char* configSection;     ///< the window's section of configuration files; "" none
    HelpTopic help;                ///< help anchors, PDF and the help context of the questions
    const char* saveName;          ///< default file name of the save dialog; "" none
    SaveKinds saveKinds = SaveKinds::ConfigTextExport;
    PrintKind print = PrintKind::SimulationOrWindow;
    /// The configuration writer asks whether the driver saved in the file is
    /// replaced and writes [TSP] and [simulation]; the reader offers the
    /// file's driver.
    bool asksAboutDriver = true;
    /// `savedate` in the configuration section.
    bool writesSaveDate = false;
    /// The update button keeps the window drawing until it is closed.
    bool drawsOnRequest = false;
    /// ReRead bits of the moments at which the window re-reads shared keys.
    unsigned onPaint = 0;
    unsigned onShow = 0;
    unsigned onActivate = 0;
    /// The save and open dialogs start with the configuration files'
    /// filter and extension (the tools); else with the simulation files'.
    bool configDialogs = false;
    /// The configuration writer erases the section before it writes it: its
    /// keys stay in their order, and no key of an earlier save outlives it.
    bool rewritesSection = false;
    /// The filter of the configuration dialogs (`configDialogs`); nullptr: `kConfigFilter`.
    const char* configFilter = nullptr;
};

/// "ORVOe.HLP" (English) or "ORVO.HLP" as the help file of the settings and
/// of the application, for the current language or the one given.
void applyHelpFileName();
void applyHelpFileName(bool english);
/// The driver button: enabled with the link as hint when `CurrentDriver`
/// has a data-sheet or manufacturer link, else disabled with an empty hint.
void showDriverLinkButton(platform::SpeedButton& button);
/// A confirmation with Yes and No; true only for Yes.
bool confirmYes(const std::string& text, int helpContext);
/// A message in the current language.
void tell(const std::string& english, const std::string& german);
/// Why an export did nothing: "no valid values to export" / "keine gültigen Werte zum Exportieren".
void tellNoValidExport();
/// Shows why `fileName` could not be written, and that its old contents
/// are kept when there was an old file (a failed write never touches it).
void reportWriteError(const std::exception& error, const std::string& fileName);
/// Writes `lines` as a text file (CR LF, Windows-1252, one atomic write);
/// false, with the reason shown, when that fails.
bool writeTextFileReported(const std::string& fileName, const std::vector<std::string>& lines);
/// A file chosen for reading that is not read (core/ini_file.h's
/// `unreadableFile`): shows why, naming the file, and returns true.
bool refuseUnreadableFile(const std::string& fileName);
/// The float text IniFile::writeFloat writes (the settings locale's decimal mark).
std::string iniFloatText(double value);

/// The save dialog's filter: configuration, text and export (*.ext).
std::string saveFilter(SaveKinds kinds, const std::string& exportExtension, bool english);
/// The open dialog's filter.
extern const char* const kOpenFilter;
/// The configuration dialogs' filter of most tools.
extern const char* const kConfigFilter;
/// The configuration dialogs' filter of the windows that name both letter
/// cases of the extension (the label's "kvlcdg" is the windows' own text;
/// the patterns are what the dialog filters by).
extern const char* const kConfigFilterBothCases;

/// A tool that keeps the driver beside its configuration section although
/// its row asks nothing about the driver (the horn windows): the writer asks
/// in the window's words whether the driver saved in the file is replaced
/// and writes [TSP], the reader offers the file's driver.
struct DriverBeside {
    const char* replaceGerman = "";    ///< the question before the driver's label
    const char* replaceEnglish = "";
    /// [simulation] goes when the driver is replaced (its curve belonged to
    /// the old one); else, as for the box windows, when the driver is kept.
    bool curveGoesWithOldDriver = false;
    /// The reader's message for a file without the section; nullptr: the frame's.
    const char* noDataEnglish = nullptr;
    const char* noDataGerman = nullptr;
};

class WindowFrame;
/// The frame of `form`; nullptr for a form without one.
WindowFrame* frameOf(const platform::Form& form);

class WindowFrame {
public:
    WindowFrame(platform::Form& form, const WindowRow& row);
    ~WindowFrame();
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    const WindowRow& row() const { return row_; }
    int helpContext() const { return row_.help.helpContext; }

    /// The window's step when the options window applies a new language
    /// (frame/language_step.h); without a step of its own it is repainted.
    LanguageStep languageStep;

    /// The file dialogs, kept between uses.
    platform::FileDialogRequest saveDialog;
    platform::FileDialogRequest openDialog;

    // ---- options -----------------------------------------------------------
    /// The family's auto-draw key as last read.
    bool autoDraw() const { return autoDraw_; }
    /// The family's gate key as last read: the settings section is kept.
    bool gateOpen() const { return gateOpen_; }
    /// Activation reads from `ini`: [Info] `Sprache`, the family's three
    /// keys, `defaultinitdir` as the dialogs' first folder, `CSV_fileext`;
    /// then the save dialog's filter in the current language.
    void readActivationOptions(const platform::IniFile& ini);
    /// The paint basics: the shared settings (`ReadAppSettings`,
    /// `ReadCsvSettings`) from one read of the file, the window colour
    /// (another repaint is asked for when it changed) and, when given, the
    /// driver-link button. The help file follows the captions.
    void paintBasics(platform::SpeedButton* driverLink = nullptr);
    /// [Info] `Sprache` and [Options] `UseOnlineHelp` from `ini`, then the help file name.
    void readLanguageAndHelp(const platform::IniFile& ini);
    /// The window colour of [Options] `color` as last read, applied to the form.
    void applyWindowColor();
    /// Opens the settings file afresh and reads the keys of `bits` into
    /// `AppSettings`, `CsvSettings` and this frame's copies.
    void reRead(unsigned bits);
    void reReadOnPaint() { reRead(row_.onPaint); }
    void reReadOnShow() { reRead(row_.onShow); }
    void reReadOnActivate() { reRead(row_.onActivate); }

    // ---- painting and the chart ---------------------------------------------
    /// The update button was used since the window was last closed (rows
    /// that draw on request).
    bool drawingRequested() const { return drawingRequested_; }
    /// Changes, paints and resizes draw: automatic, or asked for.
    bool drawsNow() const { return autoDraw_ || drawingRequested_; }

    /// Marks a paint as running for its lifetime, also when the paint throws.
    class PaintScope {
    public:
        explicit PaintScope(WindowFrame& frame) : frame_(frame), was_(frame.painting_) { frame.painting_ = true; }
        ~PaintScope() { frame_.painting_ = was_; }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
        /// Draws when `drawsNow`, and notes that this paint drew.
        void drawIfWanted(const std::function<void()>& draw) { frame_.drawChartInPaint(draw); }

    private:
        WindowFrame& frame_;
        bool was_;
    };
    bool painting() const { return painting_; }
    /// In the paint: draws the chart when `drawsNow` and notes that it was drawn.
    void drawChartInPaint(const std::function<void()>& draw);
    /// After a change: repaints, then draws the chart when it `drawsNow` (or
    /// `always`) and the paint did not draw it already (drawn twice, its
    /// lines and texts would only look heavier). Nothing while a paint runs:
    /// that paint draws what changed, and a repaint inside it would erase it.
    void repaintWithChart(const std::function<void()>& draw, bool always = false);
    /// The same for the tools: after the repaint only `always` draws.
    void repaintAndDraw(const std::function<void()>& draw, bool always = false);
    /// The update button: repaints and draws; a row that draws on request
    /// keeps drawing at every change until the window is closed.
    void updateGraphics(const std::function<void()>& draw);

    // ---- the settings section --------------------------------------------------
    /// The window is shown: its settings section may be applied once more.
    void beginShowing() { sectionApplied_ = false; }
    /// True on the first call of each showing while the gate is open; later
    /// activations keep what the user changed since.
    bool takeSectionRestore();
    /// Writes the window's settings section in one atomic write when the
    /// gate is open; a failed write is reported.
    void writeSettingsSection(const std::function<void(platform::IniText&)>& write);
    /// On show: `read` runs on the settings file when the gate is open and
    /// the row has a settings section.
    void restoreSettingsSection(const std::function<void(const platform::IniFile&)>& read);
    /// On close: writes the section behind the gate (as `writeSettingsSection`)
    /// and ends the drawing request.
    void closeWindow(const std::function<void(platform::IniText&)>& write);

    // ---- files ---------------------------------------------------------------
    /// The save button: the dialog (its title set first unless `keepTitle`),
    /// then for the configuration filter (or a row that saves only
    /// configurations) the "kvlcfg" extension, the name test and the
    /// replace-section question, for the text and export filters their
    /// extension ("txt", `CSV_fileext`) and the replace-file question; then
    /// `writeConfig(name)` or `writeText(name, exportVariant)`. The chosen
    /// name stays in `saveDialog.fileName`.
    void runSave(const std::function<void(const std::string& fileName)>& writeConfig,
                 const std::function<void(const std::string& fileName, bool exportVariant)>& writeText = {},
                 bool keepTitle = false);
    /// The box and filter windows' save button: `runSave` with `writeConfig`
    /// reading the name from `saveDialog.fileName`.
    void runSaveDialog(const std::function<void()>& writeConfig,
                       const std::function<void(const std::string& fileName)>& writeSimulation);
    /// A tool's save button for its configuration section: `runSave`, then
    /// `writeConfig` with `body`.
    void runSaveDialog(const std::function<void(platform::IniText&)>& body);
    /// The open button: the dialog (its title set first unless `keepTitle`),
    /// then `readConfig` for a "kvlcfg" file (in any case of letters) and
    /// `readSimulation` for any other.
    void runOpenDialog(const std::function<void()>& readConfig, const std::function<void()>& readSimulation,
                       bool keepTitle = false);
    /// A tool's open button: title, dialog, then `readConfig` with `read`.
    void runOpenDialog(const std::function<void(const platform::IniFile&)>& read);
    /// The configuration writer: the "kvlcfg" extension once more, the
    /// protected-folder warning; for a row that asks about the driver the
    /// question whether the driver saved in the file is replaced; then one
    /// read, edit and atomic write of the file that keeps every other
    /// section and key: [TSP] (when replaced), [Info] `version` and
    /// `language`, the section's `savedate` (where the row says so), `key` =
    /// "1", `body`, and for a row that asks about the driver [simulation]
    /// (erased when the driver was kept, as its curve would belong to another
    /// driver; written from `curve`, level at 1..1000 Hz, when given). A
    /// failed write is reported and leaves the old file. With `beside` a tool
    /// asks and writes the driver as that says.
    void writeConfig(const std::string& fileName, const std::function<void(platform::IniText&)>& body,
                     const std::function<double(int)>& curve = {}, const DriverBeside* beside = nullptr);
    void writeConfiguration(const std::string& fileName, const std::function<void(platform::IniText&)>& body,
                            const std::function<double(int)>& curve) {
        writeConfig(fileName, body, curve);
    }
    /// The start of the configuration reader: the section must carry `key` =
    /// "1" (else "no data found for this module"; a file that is not there:
    /// "file not found: NAME"), then, for a row that asks
    /// about the driver, the driver question when the file holds another
    /// driver (also with `beside`). False when there is nothing to read.
    bool beginConfigRead(const std::string& fileName, const DriverBeside* beside = nullptr);
    /// `beginConfigRead`, then `read` on the file.
    bool readConfig(const std::string& fileName, const std::function<void(const platform::IniFile&)>& read,
                    const DriverBeside* beside = nullptr);
    /// [simulation]: `savedfrom` and the level at 1..1000 Hz with one decimal.
    static void setSimulationCurve(platform::IniText& text, const char* savedfrom,
                                   const std::function<double(int)>& levelAt);

    // ---- the standard buttons -------------------------------------------------------
    /// What the standard buttons of a tool do besides the frame's flows.
    struct ButtonActions {
        std::function<void()> draw;                                  ///< the update button's drawing
        std::function<void(platform::IniText&)> writeConfig;        ///< the configuration section's keys
        std::function<void(const platform::IniFile&)> readConfig;   ///< read them back
    };
    /// Wires the standard buttons that `buttons` names (nullptr none) and
    /// the cancel button: close and cancel close the window, update runs
    /// `updateGraphics(draw)`, print `runPrint()`, help `help()`, save and
    /// load the configuration flows with the given writer and reader. A
    /// window wires a button itself where it departs.
    void wireStandardButtons(const StandardButtons& buttons, platform::Control* cancel, ButtonActions actions);
    /// The writer and reader the save and load buttons were wired with.
    const ButtonActions& buttonActions() const { return actions_; }
    platform::Form& form() const { return form_; }

    // ---- print and help ----------------------------------------------------------
    /// The print button: for `SimulationOrWindow` "print simulation? (no
    /// prints window)", Yes runs `printSimulation`, No prints the window; for
    /// `WindowOnly` "print window?", Yes prints the window.
    void runPrint(const std::function<void()>& printSimulation = {});
    /// The print dialog, then one page recorded on a canvas of the printer's
    /// page and sent to the printer. `draw` gets the canvas, the page size
    /// (the height halved in portrait, so that the chart fills the upper
    /// half) and the page's dpi. False when cancelled or printing failed.
    bool printPage(const std::string& title,
                   const std::function<void(platform::Canvas&, int width, int height, int dpi)>& draw);
    /// The help button: the window's help page (core/links_help.h).
    void help() { openHelpPage(row_.help); }
    /// A Yes/No question with the window's help context.
    bool confirm(const std::string& text) const { return confirmYes(text, helpContext()); }

private:
    platform::Form& form_;
    const WindowRow& row_;
    bool autoDraw_ = true;
    bool gateOpen_ = false;
    bool sectionApplied_ = false;
    bool drawingRequested_ = false;
    bool painting_ = false;
    bool chartDrawnByPaint_ = false;
    ButtonActions actions_;
};

}  // namespace frame
