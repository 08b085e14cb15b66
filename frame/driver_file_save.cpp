/*
 * Carries one save from the file dialog to the closing message, while the caller supplies the
 * function that writes the content. A cancelled dialog ends it silently; a refused name, a
 * declined overwrite or a failed write ends it with a word to the user.
 */
#include "frame/driver_file_save.h"

#include <filesystem>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/settings.h"
#include "frame/window_frame.h"
#include "platform/ini_file.h"

namespace frame {

void runDriverFileSave(platform::FileDialogRequest& dialog, int helpContext,
                       const std::function<void(const std::string&)>& write) {
    const bool en = isEnglish();
    dialog.title = en ? "save Korvalde file" : "Korvalde-Datei speichern";
    const platform::FileDialogResult chosen = platform::services().saveFileDialog(dialog);
    if (!chosen.accepted) return;
    const std::string name = EnsureExtension(chosen.fileName, "kvl");
    // Stored before the tests below, so the name stays in the request even when the save is then
    // refused.
    dialog.fileName = name;
    if (!IsValidFileName(name)) {
        tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
        return;
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(name, ec);
    if (exists && !confirmYes(en ? "overwrite " + name + " ?" : "Datei " + name + " überschreiben?", helpContext)) {
        tell("file not saved", "Datei nicht gespeichert");
        return;
    }
    WarnIfProtectedFolder(name);
    try {
        write(name);
    } catch (const platform::IniFileError& e) {
        reportWriteError(e, name);
        return;
    }
    // `exists` dates from before the write; asked now, it would be true for a new file too.
    if (exists)
        tell("file " + name + " overwritten", "Datei " + name + " überschrieben");
    else
        tell("file " + name + " saved", "Datei " + name + " gespeichert");
}

}  // namespace frame
