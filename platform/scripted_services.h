#pragma once
// Services for tests and the headless driver: every dialog takes its answer
// from a queue filled in advance and every call is recorded. A dialog with
// no queued answer gets Cancel (No for Yes/No questions) and is recorded as
// unanswered, so a test never hangs on a modal dialog.

#include <deque>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class ScriptedServices : public Services {
public:
    struct ShownMessage {
        MessageRequest request;
        MsgResult answer;
        bool answered;   ///< false when no answer was queued
    };
    struct FileAnswer {
        std::string path;
        int filterIndex = 0;  ///< 0 keeps the request's index
    };

    // Scripting.
    void queueAnswer(MsgResult answer) { answers_.push_back(answer); }
    void queueFile(std::string path, int filterIndex = 0) { files_.push_back({std::move(path), filterIndex}); }
    void queueFileCancel() { files_.push_back({"", -1}); }
    void queueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void queueColor(std::optional<Color> color) { colors_.push_back(color); }
    void queuePrintDialog(bool accept) { printDialogs_.push_back(accept); }
    void setHttpResponse(const std::string& url, HttpResult result) { http_[url] = std::move(result); }
    void setNow(DateTime t) { now_ = t; }
    void setRandomSequence(std::vector<double> values) { randoms_ = std::move(values); randomPos_ = 0; }

    // What happened.
    const std::vector<ShownMessage>& messages() const { return messages_; }
    /// The messages shown since the last take (of either kind), then forgets them.
    std::vector<ShownMessage> takeMessages();
    /// Texts of the messages shown since the last take, then forgets them.
    std::vector<std::string> takeMessageTexts();
    const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }
    const std::vector<PrintDocument>& printedDocuments() const { return printed_; }
    const std::vector<std::string>& printedForms() const { return printedForms_; }
    const std::vector<std::string>& unansweredDialogs() const { return unanswered_; }
    int pendingAnswers() const { return int(answers_.size() + files_.size() + inputs_.size()); }
    std::vector<Form*> invalidatedForms() const { return invalidated_; }
    /// Runs the repaints that forms asked for since the last call.
    void runPendingPaints();

    // Services.
    MsgResult messageBox(const MessageRequest& request) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultValue) override;
    FileDialogResult openFileDialog(const FileDialogRequest& request) override;
    FileDialogResult saveFileDialog(const FileDialogRequest& request) override;
    std::optional<Color> colorDialog(Color initial) override;
    bool printerSetupDialog() override;
    bool printDialog() override;
    PageInfo printerPage() override { return PageInfo{}; }
    bool printDocument(const PrintDocument& document) override;
    bool printFormImage(Form& form) override;
    void setClipboardText(const std::string& text) override { clipboardText_ = text; }
    std::string clipboardText() override { return clipboardText_; }
    void setClipboardPicture(const Picture& picture) override;
    bool openUrl(const std::string& url) override;
    HttpResult httpGet(const std::string& url, const HttpProgress& progress) override;
    HttpResult httpDownload(const std::string& url, const std::string& path,
                            const HttpProgress& progress) override;
    void processEvents() override { runPendingPaints(); }
    void timerChanged(Timer&) override {}
    void timerDestroyed(Timer&) override {}
    void formInvalidated(Form& form) override;
    void formVisibilityChanged(Form&) override {}
    double random() override;
    DateTime now() override { return now_; }
    Color systemColor(Color c) override;
    /// Fixed metrics: each character is 0.6 x size x 96/72 pixels wide rounded,
    /// a line size x 96/72 x 1.2 pixels high rounded.
    TextExtent textExtent(const Font& font, const std::string& text) override;

    bool clipboardHasPicture() const { return clipboardPicture_; }

private:
    FileDialogResult fileDialog(const FileDialogRequest& request, const char* kind);

    std::deque<MsgResult> answers_;
    std::deque<FileAnswer> files_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<Color>> colors_;
    std::deque<bool> printDialogs_;
    std::map<std::string, HttpResult> http_;
    std::vector<ShownMessage> messages_;
    std::size_t messagesTaken_ = 0;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<std::string> urls_;
    std::vector<PrintDocument> printed_;
    std::vector<std::string> printedForms_;
    std::vector<std::string> unanswered_;
    std::vector<Form*> invalidated_;
    std::string clipboardText_;
    bool clipboardPicture_ = false;
    DateTime now_{2026, 12, 26, 12, 0, 0};
    std::vector<double> randoms_;
    std::size_t randomPos_ = 0;
    unsigned long long seed_ = 88172645463325252ULL;
};

}  // namespace platform
