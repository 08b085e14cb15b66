/*
 * Routes requests for dialogs, colours, text sizes and the like to whichever service object is
 * installed, or to a built-in quiet one. The helpers at the end look up services() on each call,
 * so a newly installed set takes effect with the next request. The default colours and fixed text
 * metrics keep no state and serve both the quiet and the scripted services.
 */
#include "platform/services.h"

#include <chrono>
#include <ctime>

#include "platform/form.h"

namespace platform {

namespace {

/// Answers every dialog with Cancel (No for questions) and draws nowhere;
/// in force until the binding or a test installs services.
class QuietServices : public Services {
public:
    MsgResult messageBox(const MessageRequest& r) override {
        switch (r.buttons) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::YesNo: return MsgResult::No;
        // Covers OkCancel and YesNoCancel, which both offer Cancel.
        default: return MsgResult::Cancel;
        }
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    // A default result has accepted == false, which callers see as a cancelled dialog.
    FileDialogResult openFileDialog(const FileDialogRequest&) override { return {}; }
    FileDialogResult saveFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<Color> colorDialog(Color) override { return std::nullopt; }
    bool printerSetupDialog() override { return false; }
    bool printDialog() override { return false; }
    PageInfo printerPage() override { return {}; }
    bool printDocument(const PrintDocument&) override { return false; }
    bool printFormImage(Form&) override { return false; }
    // Text is held in memory, so copying and pasting within the program still works without a
    // desktop.
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string clipboardText() override { return clipboard_; }
    void setClipboardPicture(const Picture&) override {}
    bool openUrl(const std::string&) override { return false; }
    HttpResult httpGet(const std::string&, const HttpProgress&) override { return {false, 0, {}, "no network"}; }
    HttpResult httpDownload(const std::string&, const std::string&, const HttpProgress&) override {
        return {false, 0, {}, "no network"};
    }
    void processEvents() override {}
    void timerChanged(Timer&) override {}
    void timerDestroyed(Timer&) override {}
    void formInvalidated(Form&) override {}
    void formVisibilityChanged(Form&) override {}
    double random() override {
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the upper 53 bits, as many as a double holds exactly, and divides by 2^53. The
        // largest result is 1 - 2^-53, so 1.0 is never returned.
        return double(seed_ >> 11) / 9007199254740992.0;
    }
    DateTime now() override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        // The C library counts years from 1900 and months from 0: tm_year 124 with tm_mon 2 is
        // March 2024.
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    Color systemColor(Color c) override { return defaultSystemColor(c); }
    TextExtent textExtent(const Font& font, const std::string& text) override { return fixedTextExtent(font, text); }

private:
    std::string clipboard_;
    unsigned long long seed_ = 88172645463325252ULL;
};

// Built on first use, so services() also works when called while other static objects are being
// initialised.
QuietServices& quiet() {
    static QuietServices q;
    return q;
}

Services* current = nullptr;

}  // namespace

Color defaultSystemColor(Color c) {
    switch (c) {
    case colors::Window: return rgb(255, 255, 255);
    case colors::WindowText: return rgb(0, 0, 0);
    case colors::BtnFace: return rgb(240, 240, 240);
    case colors::Desktop: return rgb(58, 110, 165);
    case colors::Highlight: return rgb(0, 120, 215);
    case colors::InfoBk: return rgb(255, 255, 225);
    // Any other value, an ordinary colour included, gets the button face grey; resolveColor
    // therefore tests isSystemColor first.
    default: return rgb(240, 240, 240);
    }
}

TextExtent fixedTextExtent(const Font& font, const std::string& text) {
    int chars = 0;
    // Counts code points, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx): "é"
    // is C3 A9 and counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    double px = font.size * 96.0 / 72.0;
    // At size 9 the pixel size is 12, so a character is int(7.7) = 7 wide and a line int(14.9) =
    // 14 high; "abc" measures 21 by 14. Rounding happens per character, so the widths of joined
    // strings add up exactly.
    int charWidth = int(px * 0.6 + 0.5);
    return {chars * charWidth, int(px * 1.2 + 0.5)};
}

Services& services() { return current ? *current : quiet(); }

// The object must stay alive while installed; call this with nullptr or another set before
// destroying it.
void setServices(Services* s) { current = s; }

Color resolveColor(Color c) { return isSystemColor(c) ? services().systemColor(c) : c; }

void showMessage(const std::string& text) {
    MessageRequest r;
    r.text = text;
    r.caption = application().title;
    // The request keeps its default OK button, so the result carries no choice and is dropped.
    services().messageBox(r);
}

MsgResult messageDlg(const std::string& text, MsgKind kind, MsgButtons buttons, int helpContext) {
    MessageRequest r;
    r.text = text;
    r.caption = application().title;
    r.kind = kind;
    r.buttons = buttons;
    r.helpContext = helpContext;
    return services().messageBox(r);
}

}  // namespace platform
