#pragma once
// The save button of the windows that write driver files (*.kvl): the
// driver window and the Thiele-Small window.

#include <functional>
#include <string>

#include "platform/services.h"

namespace frame {

/// The dialog "save Korvalde file", the "kvl" extension, the name test, the
/// overwrite question ("file not saved" on No) and the protected-folder
/// warning; then `write(name)` (a failed write is reported) and "file ..
/// saved" or "overwritten". The chosen name stays in `dialog.fileName`.
void runDriverFileSave(platform::FileDialogRequest& dialog, int helpContext,
                       const std::function<void(const std::string& fileName)>& write);

}  // namespace frame
