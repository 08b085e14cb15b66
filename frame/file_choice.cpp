/*
 * Runs the platform's open or save dialog on a request the caller owns and writes the answer back
 * into it, so the next opening starts from there. For reading, name and index are stored before
 * the checks, so a refused file is still the one remembered.
 */
#include "frame/file_choice.h"

#include <filesystem>

#include "core/settings.h"
#include "frame/window_frame.h"

namespace frame {

bool chooseFileToRead(platform::FileDialogRequest& dialog, const FileChoice& choice) {
    if (choice.title.german) dialog.title = choice.title.in(isEnglish());
    const platform::FileDialogResult chosen = platform::services().openFileDialog(dialog);
    if (!chosen.accepted) return false;
    dialog.fileName = chosen.fileName;
    // With filterCount 3, an index of 0 or 4 leaves the earlier filterIndex as it was.
    if (choice.filterCount == 0 || (chosen.filterIndex >= 1 && chosen.filterIndex <= choice.filterCount))
        dialog.filterIndex = chosen.filterIndex;
    // With an error code these calls return false instead of throwing, so a path that cannot be
    // queried counts as missing.
    std::error_code ec;
    const bool present = choice.missingUnlessRegular ? std::filesystem::is_regular_file(chosen.fileName, ec)
                                                     : std::filesystem::exists(chosen.fileName, ec);
    if (choice.tellMissing && !present) {
        tell("no file, nothing to import", "keine Datei, nichts zu importieren");
        return false;
    }
    return !refuseUnreadableFile(chosen.fileName);
}

bool chooseFileToWrite(platform::FileDialogRequest& dialog) {
    const platform::FileDialogResult chosen = platform::services().saveFileDialog(dialog);
    if (!chosen.accepted) return false;
    dialog.fileName = chosen.fileName;
    dialog.filterIndex = chosen.filterIndex;
    return true;
}

}  // namespace frame
