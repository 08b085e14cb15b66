#pragma once
// The one step of every window that lets the user choose a file to read:
// the open dialog, the chosen name and filter index kept for the next time,
// and a file that is not read (missing where that is told, or unreadable)
// refused with the reason shown.

#include "frame/fields.h"
#include "platform/services.h"

namespace frame {

/// How `chooseFileToRead` runs the dialog and checks its answer.
struct FileChoice {
    /// The dialog's title, set before it opens; none: the title it has stays.
    Text title = {};
    /// A name that does not exist is refused with "no file, nothing to import".
    bool tellMissing = false;
    /// With `tellMissing`: so is one that is no regular file (a folder, a device).
    bool missingUnlessRegular = false;
    /// The chosen filter index is kept only within 1..filterCount; 0: always.
    int filterCount = 0;
};

/// Runs the open dialog of `dialog`, keeps the chosen name (and filter
/// index) in it, then refuses a file that is not to be read, saying why
/// (`refuseUnreadableFile`). True when the file named by `dialog.fileName`
/// is to be read; false when cancelled or refused.
bool chooseFileToRead(platform::FileDialogRequest& dialog, const FileChoice& choice = {});

/// Runs the save dialog of `dialog` and keeps the chosen name and filter
/// index in it. False when cancelled.
bool chooseFileToWrite(platform::FileDialogRequest& dialog);

}  // namespace frame
