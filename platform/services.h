#pragma once
// The one facade through which the program talks to the user and the desktop:
// message boxes, input box, file, colour and print dialogs, the printer, the
// clipboard, URLs, HTTP, the event loop, timers, random numbers, the clock,
// system colours and font metrics. The Qt binding implements it; tests and
// the headless driver install a scripted one (scripted_services.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace platform {

class Form;
class Picture;
class Timer;
struct DisplayList;

enum class MsgKind { Information, Warning, Error, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string text;
    std::string caption;
    MsgKind kind = MsgKind::Information;
    MsgButtons buttons = MsgButtons::Ok;
    int helpContext = 0;   ///< shows a Help button when not 0
};

/// Options of the open and save file dialogs.
struct FileDialogRequest {
    std::string title;
    /// The platform's filter string: "label|pattern;pattern|label|pattern".
    std::string filter;
    int filterIndex = 1;          ///< 1-based, in and out
    std::string initialDir;
    std::string fileName;         ///< default name
    std::string defaultExt;       ///< without the dot; appended when the name has none
    bool fileMustExist = false;
    bool overwritePrompt = false;
    bool pathMustExist = false;
};

struct FileDialogResult {
    bool accepted = false;
    std::string fileName;
    int filterIndex = 1;
};

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// One printed document: pages recorded on a canvas of the page's size.
struct PrintDocument {
    std::string title;
    int pageWidth = 0;   ///< pixels at `dpi`
    int pageHeight = 0;
    int dpi = 0;
    std::vector<std::shared_ptr<const DisplayList>> pages;
};

struct PageInfo {
    int width = 4961;   ///< A4 at 600 dpi
    int height = 7016;
    int dpi = 600;
};

struct HttpResult {
    bool ok = false;
    int status = 0;
    std::string body;    ///< bytes as received (empty when written to a file)
    std::string error;   ///< readable reason when !ok
};
/// Progress of a transfer: bytes so far and total (-1 unknown); return false to abort.
using HttpProgress = std::function<bool(std::int64_t, std::int64_t)>;

struct TextExtent {
    int width = 0;
    int height = 0;
};

class Services {
public:
    virtual ~Services() = default;

    // Dialogs.
    virtual MsgResult messageBox(const MessageRequest& request) = 0;
    /// The text the user entered, or nothing when cancelled.
    virtual std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                                const std::string& defaultValue) = 0;
    virtual FileDialogResult openFileDialog(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<Color> colorDialog(Color initial) = 0;
    virtual bool printerSetupDialog() = 0;
    virtual bool printDialog() = 0;

    // Printer.
    virtual PageInfo printerPage() = 0;
    virtual bool printDocument(const PrintDocument& document) = 0;
    /// Prints the window's image as the screen shows it, scaled to the page.
    virtual bool printFormImage(Form& form) = 0;

    // Clipboard, URLs and documents.
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardPicture(const Picture& picture) = 0;
    /// Opens an address or a local document with the user's associated program.
    virtual bool openUrl(const std::string& url) = 0;

    // HTTP.
    virtual HttpResult httpGet(const std::string& url, const HttpProgress& progress) = 0;
    virtual HttpResult httpDownload(const std::string& url, const std::string& path,
                                    const HttpProgress& progress) = 0;

    // Event loop and timers.
    /// Lets pending events run (used inside long loops).
    virtual void processEvents() = 0;
    virtual void timerChanged(Timer& timer) = 0;   ///< enabled or interval changed
    virtual void timerDestroyed(Timer& timer) = 0;
    /// A form asks for an asynchronous repaint (erase, then its paint event).
    virtual void formInvalidated(Form& form) = 0;
    virtual void formVisibilityChanged(Form& form) = 0;

    // Values of the machine.
    virtual double random() = 0;               ///< uniform in [0, 1)
    virtual DateTime now() = 0;
    virtual Color systemColor(Color systemColor) = 0;
    virtual TextExtent textExtent(const Font& font, const std::string& text) = 0;
};

/// The services in force. Never null: a quiet headless set answers until
/// the binding or a test installs its own.
Services& services();
/// Installs `s` (not owned); nullptr restores the quiet headless set.
void setServices(Services* s);

/// Resolves system colours through the services; other colours unchanged.
Color resolveColor(Color c);
/// The system colours of a plain desktop (used where no desktop answers).
Color defaultSystemColor(Color systemColor);
/// Fixed text metrics for headless use: each character 0.6 x the font's
/// pixel size wide, a line 1.2 x the pixel size high (96 dpi), rounded.
TextExtent fixedTextExtent(const Font& font, const std::string& text);

// Shorthands for the common message boxes.
void showMessage(const std::string& text);
MsgResult messageDlg(const std::string& text, MsgKind kind, MsgButtons buttons, int helpContext = 0);

}  // namespace platform
