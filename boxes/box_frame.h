#pragma once
// What every box window shares: the settings it re-reads on activation and
// on paint, its window colour, the save and open dialog flow with its
// questions, the help file name, the driver-link button, the printout of a
// page, and INI edits that reach the disk in one atomic write.

#include <exception>
#include <functional>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/services.h"

namespace boxes {

/// Help context of the box windows' questions.
inline constexpr int kBoxHelpContext = 4;

/// The [Options] a box window keeps from its activation.
struct BoxActivationOptions {
    bool autoBoxSim = true;    ///< AutoBoxSim: draw the chart on paint and after each change
    bool saveBox = false;      ///< SaveBox: keep the window's settings section
    std::string initialDir;    ///< defaultinitdir: first folder of the file dialogs
};
/// Activation reads of every box window from the settings file `ini`:
/// [Info] `Sprache` into `AppSettings.Language`, [Options] `AutoBoxSim`,
/// `SaveBox`, `defaultinitdir`, `CSV_fileext` (cleaned, default "txt") into
/// `CsvSettings` and `AskBeforeOWbsim` into `AppSettings`.
BoxActivationOptions readBoxActivationOptions(const platform::IniFile& ini);
/// Paint reads of every box window: [Info] `Sprache`, [Options] `color`,
/// the CSV settings, [Filterexport] `nrseparation`, the four chart margins
/// and `UseOnlineHelp`.
void readBoxPaintOptions();
/// The window colour of [Options] `color`: 1 white, 2 the desktop colour,
/// any other value the button face colour.
platform::Color boxWindowColor(int colorSetting);
/// "ORVOe.HLP" (English) or "ORVO.HLP" as the help file of the settings and
/// of the application.
void applyHelpFileName();
/// The driver button: enabled with the link as hint when `CurrentDriver`
/// has a data-sheet or manufacturer link, else disabled with an empty hint.
void showDriverLinkButton(platform::SpeedButton& button);

/// A confirmation with Yes and No; true only for Yes.
bool confirmYes(const std::string& text, int helpContext = kBoxHelpContext);
/// A message in the current language.
void tell(const std::string& english, const std::string& german);
/// Shows why a file could not be written; the old file is still there.
void reportWriteError(const std::exception& error);

/// The save dialog's filter: configuration, text and export (*.ext).
std::string boxSaveFilter(const std::string& exportExtension, bool english);
/// The open dialog's filter.
extern const char* const kBoxOpenFilter;

/// What the save flow calls once the name is settled and confirmed.
struct BoxSaveTargets {
    std::string configSection;   ///< the module's section, asked about before it is replaced
    std::function<void()> writeConfig;                           ///< filter 1; the dialog holds the name
    std::function<void(const std::string& fileName)> writeSimulation;   ///< filters 2 and 3
    int helpContext = kBoxHelpContext;   ///< of the replace questions
};
/// The save button: the dialog (kept between uses in `dialog`), then for
/// filter 1 the "kvlcfg" extension, the name test and the section question,
/// for filters 2 and 3 the "txt" or export extension and the file question.
void runBoxSaveDialog(platform::FileDialogRequest& dialog, const BoxSaveTargets& targets);
/// The open button: the dialog, then `readConfig` for a "kvlcfg" file (in
/// any case of letters) and `readSimulation` for any other.
void runBoxOpenDialog(platform::FileDialogRequest& dialog, const std::function<void()>& readConfig,
                      const std::function<void()>& readSimulation);

enum class PrintChoice { Simulation, Window, Nothing };
/// "print simulation? (no prints window)" with Yes, No, Cancel and Help.
PrintChoice askPrintSimulation(int helpContext = kBoxHelpContext);
/// The print dialog, then one page recorded on a canvas of the printer's
/// page and sent to the printer. `draw` gets the canvas, the page size (the
/// height halved in portrait, so that the chart fills the upper half) and
/// the page's dpi. False when the dialog was cancelled or printing failed.
bool printBoxPage(const std::string& title,
                  const std::function<void(platform::Canvas&, int width, int height, int dpi)>& draw);

/// Puts `CurrentDriver` into `text` as the [TSP] section, key for key as
/// `SaveDriverToConfig` (fileName, savedfrom) writes it into a file, so that
/// a writer can replace a configuration file with one atomic write.
/// Throws platform::IniFileError when the scratch file cannot be written.
void setDriverSection(platform::IniText& text, const std::string& savedfrom);
/// The float text IniFile::writeFloat writes (the settings locale's decimal mark).
std::string iniFloatText(double value);

/// The start of every box window's configuration reader: the window's
/// section must carry `key` = "1" (else "no data found for this module"),
/// then the driver question when the file holds another driver. False when
/// the file has no section of the window.
bool beginModuleConfigRead(const std::string& fileName, const char* section, int helpContext);
/// The box curve [simulation]: `savedfrom` and the level at 1..1000 Hz with one decimal.
void setSimulationCurve(platform::IniText& text, const char* savedfrom, const std::function<double(int)>& levelAt);

/// One control's caption and hint in both languages; nullptr leaves a text as it is.
struct WindowText {
    platform::Control* control;
    const char* germanCaption;
    const char* englishCaption;
    const char* germanHint;
    const char* englishHint;
};
void applyWindowTexts(std::span<const WindowText> table, bool english);

/// The export list of a box window: items "# 1" .. "# 6" under the text "export".
platform::ComboBox* makeExportBox(platform::Form& form, int left, int top, int width);
/// The save and open dialogs of a box window as created: the save dialog's
/// title "export simulation" and default name, the open dialog's filter.
void initBoxDialogs(platform::FileDialogRequest& save, platform::FileDialogRequest& open, const char* defaultName);

/// One speed button of a box window's button row.
struct ButtonPlace {
    platform::SpeedButton** button;
    const char* name;
    platform::Glyph glyph;
};
/// Creates the row of 30 x 30 speed buttons, 34 px apart, from `left`, `top`.
void placeButtonRow(platform::Form& form, std::span<const ButtonPlace> row, int left, int top);

}  // namespace boxes
