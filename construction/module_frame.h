#pragma once
// The frame of the module windows of the horn, construction and network
// tools: one table of their sections, gates, help topics and the moments at
// which each re-reads which shared keys, and the steps every one of them
// shares (window colour, drawing on request, print, help, configuration
// save and open, its own settings section). A window holds one
// `ModuleFrame` built from its row and calls these steps from its handlers;
// what it does differently stays in the handler.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/links_help.h"
#include "core/settings_keys.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/services.h"

namespace construction {

/// The shared keys a window re-reads at one of its moments (bits).
enum ReRead : unsigned {
    kLanguage = 1u << 0,       ///< [Info] Sprache
    kColor = 1u << 1,          ///< [Options] color
    kAutoDraw = 1u << 2,       ///< the window's automatic option (AutohousingSim or AutoBoxSim)
    kGate = 1u << 3,           ///< the window's save option (SaveHousings or SaveBox)
    kMargins = 1u << 4,        ///< spaceside, spacebottom, spacetext, spacetextside
    kWoodDensity = 1u << 5,    ///< holzdichte
    kOnlineHelp = 1u << 6,     ///< UseOnlineHelp
    kInitDir = 1u << 7,        ///< defaultinitdir, the dialogs' first folder
    kCsvKeys = 1u << 8,        ///< the text-export keys into CsvSettings
    kCsvFileExt = 1u << 9,     ///< CSV_fileext alone
    kAskBoxSim = 1u << 10,     ///< AskBeforeOWbsim
    kAskFilterSim = 1u << 11,  ///< AskBeforeOWfsim
};

/// One window of the table.
struct ModuleWindowRow {
    const char* windowClass;
    const char* settingsSection;      ///< "" none
    const keys::BoolKey* gate;        ///< the option that keeps the settings section; nullptr none
    const keys::BoolKey* autoDraw;    ///< the option that draws at every change; nullptr none
    const char* configSection;        ///< "" none (no save or open buttons)
    HelpTopic help;                   ///< anchors, PDF offered first, help context
    bool writesSaveDate;              ///< `savedate` in the configuration section
    unsigned onPaint;                 ///< ReRead bits per moment
    unsigned onShow;
    unsigned onActivate;
};

/// The table of the module windows.
std::span<const ModuleWindowRow> moduleWindows();
/// The row of a window class; throws std::out_of_range for a class not in the table.
const ModuleWindowRow& moduleWindow(std::string_view windowClass);

/// A number edit's value: the number, or `fallback` (chosen outside the
/// field's range) when the text is not a number.
double editValue(const platform::Edit& edit, double fallback);
/// Red outside the range, the window colour inside; the text is never changed.
void colourEdit(platform::Edit& edit, bool inRange);
/// A number with `decimals` decimals, a comma unless the language is English.
std::string localNumber(double value, int decimals);

class ModuleFrame {
public:
    ModuleFrame(platform::Form& form, const ModuleWindowRow& row);
    ModuleFrame(const ModuleFrame&) = delete;
    ModuleFrame& operator=(const ModuleFrame&) = delete;

    const ModuleWindowRow& row() const { return row_; }
    int helpContext() const { return row_.help.helpContext; }

    platform::FileDialogRequest saveDialog;
    platform::FileDialogRequest openDialog;

    // ---- re-reading ------------------------------------------------------------
    /// Opens the settings file afresh and reads the keys of `bits` into
    /// `AppSettings` and this window's copies.
    void reRead(unsigned bits);
    void reReadOnPaint() { reRead(row_.onPaint); }
    void reReadOnShow() { reRead(row_.onShow); }
    void reReadOnActivate() { reRead(row_.onActivate); }
    /// The window colour of `AppSettings.color`: 1 white, 2 desktop, else button face.
    void applyWindowColor();

    // ---- drawing ----------------------------------------------------------------
    /// The automatic option as last read.
    bool autoDraw() const { return autoDraw_; }
    /// The update button was used since the window was last closed.
    bool drawingRequested() const { return drawingRequested_; }
    /// Changes, paints and resizes draw: automatic, or asked for.
    bool drawsNow() const { return autoDraw_ || drawingRequested_; }
    /// The update button: repaints, draws and keeps drawing until closed.
    void updateGraphics(const std::function<void()>& draw);
    /// After a change or a resize: repaints (the paint draws when `drawsNow`),
    /// and with `always` draws when the paint did not.
    void repaintAndDraw(const std::function<void()>& draw, bool always = false);

    // ---- the settings section ------------------------------------------------------
    /// The save option as last read.
    bool gateOpen() const { return gateOpen_; }
    /// On show: the section's reader runs on the settings file when the gate is open.
    void restoreSettingsSection(const std::function<void(const platform::IniFile&)>& read);
    /// On close: writes the section when the gate as last read is open, and
    /// ends the drawing request. A failed write is reported.
    void closeWindow(const std::function<void(platform::IniText&)>& write);

    // ---- print and help ----------------------------------------------------------
    /// "Fenster drucken?" / "print window?", on Yes the window's image.
    void runPrint();
    void help() { openHelpPage(row_.help); }
    bool confirm(const std::string& text) const { return frame::confirmYes(text, helpContext()); }

    // ---- configuration files ------------------------------------------------------
    /// The save button: title, dialog, the "kvlcfg" extension, the name test,
    /// the replace question when the section is there, then `WriteConfig`.
    void runSaveDialog(const std::function<void(platform::IniText&)>& body);
    /// The same save button with a writer of the window's own (one that asks
    /// about the driver first, say) in place of `writeConfig`.
    void runConfigSave(const std::function<void(const std::string& fileName)>& write);
    /// The save button of a window with configuration, text and export files,
    /// the dialog's title and filters set by the caller: by the chosen filter
    /// either the configuration file (the "kvlcfg" extension, the name test,
    /// the replace question when the section is there, `writeConfig`) or a
    /// text file (its extension, "txt" or `CSV_fileext` for the export, the
    /// replace question when the file exists, `writeText` with true for the
    /// export variant).
    void runConfigOrTextSave(const std::function<void(const std::string& fileName)>& writeConfig,
                             const std::function<void(const std::string& fileName, bool exportVariant)>& writeText);
    /// The writer: the extension once more, the protected-folder warning,
    /// [Info] `version` and `language`, the section's `savedate` (where the
    /// row says so), `key` = "1" and `body`, in one read, edit and atomic
    /// write that keeps every other section and key. A failed write is
    /// reported in the current language and leaves the old file.
    void writeConfig(const std::string& fileName, const std::function<void(platform::IniText&)>& body);
    /// The open button: title, dialog, then `readConfig`.
    void runOpenDialog(const std::function<void(const platform::IniFile&)>& read);
    /// The reader: only a section whose `key` is exactly "1" is read; else
    /// "no data found for this module" and nothing changes.
    bool readConfig(const std::string& fileName, const std::function<void(const platform::IniFile&)>& read);

private:
    platform::Form& form_;
    const ModuleWindowRow& row_;
    bool autoDraw_ = true;
    bool gateOpen_ = false;
    bool drawingRequested_ = false;
    bool painting_ = false;
    bool drawnByPaint_ = false;

public:
    /// Marks a paint as running; a draw in it counts as the drawing of a change.
    class PaintScope {
    public:
        explicit PaintScope(ModuleFrame& f) : f_(f) { f.painting_ = true; }
        ~PaintScope() { f_.painting_ = false; }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
        /// Draws when `drawsNow`.
        void drawIfWanted(const std::function<void()>& draw) {
            if (!f_.drawsNow()) return;
            draw();
            f_.drawnByPaint_ = true;
        }

    private:
        ModuleFrame& f_;
    };
};

/// Integer key of a section clamped into lo..hi (a text that is no integer gives the default).
int readClamped(const platform::IniFile& ini, const std::string& section, const std::string& key, int def, int lo,
                int hi);

}  // namespace construction
