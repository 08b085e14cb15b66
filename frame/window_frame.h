#pragma once
// The life cycle every module window shares, written once: the option keys
// of its family re-read on activation and paint, the paint basics (window
// colour, help file, driver-link button), redrawing the chart after a
// change, the save and open dialogs with their questions, the configuration
// file's prologue and epilogue in one atomic write, the settings section
// applied once per showing and written on close, printing and help.
//
// Each window holds one `WindowFrame` built from its `WindowRow` and keeps
// its own handlers (`FormActivate`, `FormPaint`, ...), which call the
// frame's steps; whatever a window does differently stays visible there.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/links_help.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/services.h"

namespace frame {

/// The option keys a family of windows shares.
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

/// What the save dialog offers.
enum class SaveKinds {
    ConfigOnly,         ///< configuration files (*.kvlcfg)
    ConfigTextExport,   ///< configuration, simulation text and export (*.CSV_fileext)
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

class WindowFrame {
public:
    WindowFrame(platform::Form& form, const WindowRow& row);
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    const WindowRow& row() const { return row_; }
    int helpContext() const { return row_.help.helpContext; }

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

    // ---- painting and the chart ---------------------------------------------
    /// Marks a paint as running for its lifetime, also when the paint throws.
    class PaintScope {
    public:
        explicit PaintScope(WindowFrame& frame) : frame_(frame), was_(frame.painting_) { frame.painting_ = true; }
        ~PaintScope() { frame_.painting_ = was_; }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

    private:
        WindowFrame& frame_;
        bool was_;
    };
    bool painting() const { return painting_; }
    /// In the paint: draws the chart when auto-draw is on and notes that it was drawn.
    void drawChartInPaint(const std::function<void()>& draw);
    /// After a change: repaints, then draws the chart when auto-draw is on
    /// (or `always`) and the paint did not draw it already (drawn twice, its
    /// lines and texts would only look heavier). Nothing while a paint runs:
    /// that paint draws what changed, and a repaint inside it would erase it.
    void repaintWithChart(const std::function<void()>& draw, bool always = false);

    // ---- the settings section --------------------------------------------------
    /// The window is shown: its settings section may be applied once more.
    void beginShowing() { sectionApplied_ = false; }
    /// True on the first call of each showing while the gate is open; later
    /// activations keep what the user changed since.
    bool takeSectionRestore();
    /// Writes the window's settings section in one atomic write when the
    /// gate is open; a failed write is reported.
    void writeSettingsSection(const std::function<void(platform::IniText&)>& write);

    // ---- files ---------------------------------------------------------------
    /// The save button: the dialog, then for the configuration filter the
    /// "kvlcfg" extension, the name test and the replace-section question,
    /// for the text and export filters their extension and the replace-file
    /// question; then `writeConfig` (the name is in `saveDialog.fileName`) or
    /// `writeSimulation(name)`.
    void runSaveDialog(const std::function<void()>& writeConfig,
                       const std::function<void(const std::string& fileName)>& writeSimulation);
    /// The open button: the dialog, then `readConfig` for a "kvlcfg" file (in
    /// any case of letters) and `readSimulation` for any other.
    void runOpenDialog(const std::function<void()>& readConfig, const std::function<void()>& readSimulation);
    /// The configuration writer: the protected-folder warning; the question
    /// whether the driver saved in the file is replaced; then one read, edit
    /// and atomic write of the file: [TSP] (when replaced), [Info] `version`
    /// and `language`, the section's `key` = "1", `body`, and [simulation]
    /// (erased when the driver was kept, as its curve would belong to another
    /// driver; written from `curve`, level at 1..1000 Hz, when given). A
    /// failed write is reported and leaves the old file.
    void writeConfiguration(const std::string& fileName, const std::function<void(platform::IniText&)>& body,
                            const std::function<double(int)>& curve);
    /// The start of the configuration reader: the section must carry `key` =
    /// "1" (else "no data found for this module"), then the driver question
    /// when the file holds another driver. False when there is nothing to read.
    bool beginConfigRead(const std::string& fileName);
    /// [simulation]: `savedfrom` and the level at 1..1000 Hz with one decimal.
    static void setSimulationCurve(platform::IniText& text, const char* savedfrom,
                                   const std::function<double(int)>& levelAt);

    // ---- print and help ----------------------------------------------------------
    /// The print button: for `SimulationOrWindow` "print simulation? (no
    /// prints window)", Yes runs `printSimulation`, No prints the window; for
    /// `WindowOnly` "print window?", Yes prints the window.
    void runPrint(const std::function<void()>& printSimulation);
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
    bool painting_ = false;
    bool chartDrawnByPaint_ = false;
};

}  // namespace frame
