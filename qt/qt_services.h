#pragma once
// The services of the running program: Qt's message boxes and dialogs, one
// printer, the clipboard, the desktop's URL handler, HTTP, timers, queued
// repaints and the palette's system colours.

#include <QImage>
#include <functional>
#include <memory>
#include <random>

#include "platform/services.h"

class QIODevice;
class QPrinter;

namespace qtbind {

class Binding;

class QtServices : public platform::Services {
public:
    explicit QtServices(Binding& binding);
    ~QtServices() override;

    /// Runs when the Help button of a message box is pressed, with its help
    /// context; without it the button is there and does nothing.
    std::function<void(int helpContext)> onHelp;

    platform::MsgResult messageBox(const platform::MessageRequest& request) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultValue) override;
    platform::FileDialogResult openFileDialog(const platform::FileDialogRequest& request) override;
    platform::FileDialogResult saveFileDialog(const platform::FileDialogRequest& request) override;
    std::optional<platform::Color> colorDialog(platform::Color initial) override;
    bool printerSetupDialog() override;
    bool printDialog() override;

    platform::PageInfo printerPage() override;
    bool printDocument(const platform::PrintDocument& document) override;
    bool printFormImage(platform::Form& form) override;

    void setClipboardText(const std::string& text) override;
    std::string clipboardText() override;
    void setClipboardPicture(const platform::Picture& picture) override;
    bool openUrl(const std::string& url) override;

    platform::HttpResult httpGet(const std::string& url, const platform::HttpProgress& progress) override;
    platform::HttpResult httpDownload(const std::string& url, const std::string& path,
                                      const platform::HttpProgress& progress) override;

    void processEvents() override;
    void timerChanged(platform::Timer& timer) override;
    void timerDestroyed(platform::Timer& timer) override;
    void formInvalidated(platform::Form& form) override;
    void formVisibilityChanged(platform::Form& form) override;

    double random() override;
    platform::DateTime now() override;
    platform::Color systemColor(platform::Color systemColor) override;
    platform::TextExtent textExtent(const platform::Font& font, const std::string& text) override;

    /// The one printer the dialogs set up and the documents go to (made by
    /// the print module, which must be there).
    QPrinter& printer();

private:
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest& request, bool save);
    platform::HttpResult transfer(const std::string& url, QIODevice* sink, const platform::HttpProgress& progress);

    Binding& binding_;
    using Printer = std::unique_ptr<QPrinter, void (*)(QPrinter*)>;
    Printer printer_{nullptr, nullptr};
    std::mt19937 random_;
};

/// The palette's colour for a system colour (0x80000000 | index); shared
/// with the headless services, which keep the scripted ones.
platform::Color paletteSystemColor(platform::Color systemColor);

/// Renders a picture as a bitmap of its size.
QImage pictureImage(const platform::Picture& picture);

}  // namespace qtbind
