/*
 * Stands in for the user and the desktop without ever waiting. Each kind of dialog pops the front
 * of a queue, so the order of scripted answers matters only within one queue, and an empty queue
 * adds a line to the shared unanswered list and declines. Repaint requests collect in a separate
 * list until runPendingPaints or processEvents drains it. HTTP replies, random numbers and text
 * sizes come from set or computed values, so a run can be repeated exactly.
 */
#include "platform/scripted_services.h"

#include <algorithm>
#include <fstream>

#include "platform/form.h"

namespace platform {

std::vector<ScriptedServices::ShownMessage> ScriptedServices::takeMessages() {
    // The history itself stays whole for messages(); only the mark moves. With 5 messages recorded
    // and 3 taken, this returns the last 2 and sets the mark to 5.
    std::vector<ShownMessage> out(messages_.begin() + std::ptrdiff_t(messagesTaken_), messages_.end());
    messagesTaken_ = messages_.size();
    return out;
}

// Moves the same mark as takeMessages, so a message read through one of them is not returned by
// the other.
std::vector<std::string> ScriptedServices::takeMessageTexts() {
    std::vector<std::string> out;
    for (const ShownMessage& m : takeMessages()) out.push_back(m.request.text);
    return out;
}

MsgResult ScriptedServices::messageBox(const MessageRequest& request) {
    // A box with only an OK button needs no decision and takes no answer.
    if (request.buttons == MsgButtons::Ok) {
        // Counted as answered although the queue is untouched, so a queued answer waits for the
        // next box that asks a real question.
        messages_.push_back({request, MsgResult::Ok, true});
        return MsgResult::Ok;
    }
    if (answers_.empty()) {
        // A Yes/No box has no Cancel button, so No is its declining answer.
        MsgResult fallback = request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
        messages_.push_back({request, fallback, false});
        unanswered_.push_back("message: " + request.text);
        return fallback;
    }
    MsgResult answer = answers_.front();
    answers_.pop_front();
    messages_.push_back({request, answer, true});
    return answer;
}

std::optional<std::string> ScriptedServices::inputBox(const std::string& caption, const std::string& prompt,
                                                      const std::string&) {
    if (inputs_.empty()) {
        unanswered_.push_back("input: " + caption + " " + prompt);
        return std::nullopt;
    }
    // A queued nullopt is a scripted cancel: the caller gets the same result as for an empty
    // queue, but nothing is added to the unanswered list.
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

// Shared by the open and save dialogs; `kind` only labels the entry for an unanswered one. The
// request is recorded first, so it is listed even when declined.
FileDialogResult ScriptedServices::fileDialog(const FileDialogRequest& request, const char* kind) {
    fileDialogs_.push_back(request);
    if (files_.empty()) {
        unanswered_.push_back(std::string(kind) + ": " + request.title);
        return {false, {}, request.filterIndex};
    }
    FileAnswer a = files_.front();
    files_.pop_front();
    // queueFileCancel stores index -1, which marks a deliberate cancel and is not reported as
    // unanswered.
    if (a.filterIndex < 0) return {false, {}, request.filterIndex};
    FileDialogResult r{true, a.path, a.filterIndex > 0 ? a.filterIndex : request.filterIndex};
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // base name.
    std::string base = r.fileName.substr(r.fileName.find_last_of('/') + 1);
    // Only the base name is searched for a dot: with the extension "txt", "out.d/report" becomes
    // "out.d/report.txt", while "report.csv" stays as it is.
    if (!request.defaultExt.empty() && base.find('.') == std::string::npos) r.fileName += "." + request.defaultExt;
    return r;
}

FileDialogResult ScriptedServices::openFileDialog(const FileDialogRequest& request) {
    return fileDialog(request, "open dialog");
}

FileDialogResult ScriptedServices::saveFileDialog(const FileDialogRequest& request) {
    return fileDialog(request, "save dialog");
}

std::optional<Color> ScriptedServices::colorDialog(Color) {
    if (colors_.empty()) {
        unanswered_.push_back("colour dialog");
        return std::nullopt;
    }
    auto c = colors_.front();
    colors_.pop_front();
    return c;
}

// Takes its answer from the print dialog queue, so the two dialogs must be scripted in the order
// they appear.
bool ScriptedServices::printerSetupDialog() { return printDialog(); }

bool ScriptedServices::printDialog() {
    if (printDialogs_.empty()) {
        unanswered_.push_back("print dialog");
        return false;
    }
    bool accept = printDialogs_.front();
    printDialogs_.pop_front();
    return accept;
}

bool ScriptedServices::printDocument(const PrintDocument& document) {
    printed_.push_back(document);
    return true;
}

bool ScriptedServices::printFormImage(Form& form) {
    // Keeps the name and not the pointer, so the record outlives the form.
    printedForms_.push_back(form.name());
    return true;
}

// Only the fact that a picture was copied is kept, not its contents.
void ScriptedServices::setClipboardPicture(const Picture&) { clipboardPicture_ = true; }

bool ScriptedServices::openUrl(const std::string& url) {
    urls_.push_back(url);
    return true;
}

HttpResult ScriptedServices::httpGet(const std::string& url, const HttpProgress& progress) {
    auto it = http_.find(url);
    if (it == http_.end()) return {false, 0, {}, "no network in this session"};
    // The transfer is reported once, as already complete: a body of 1200 bytes gives
    // progress(1200, 1200).
    if (progress) progress(std::int64_t(it->second.body.size()), std::int64_t(it->second.body.size()));
    return it->second;
}

HttpResult ScriptedServices::httpDownload(const std::string& url, const std::string& path,
                                          const HttpProgress& progress) {
    HttpResult r = httpGet(url, progress);
    // Returns before the file is opened, so a failed request leaves an existing file at `path`
    // untouched.
    if (!r.ok) return r;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << r.body;
    // A path that cannot be opened leaves the stream in a failed state and the write does nothing,
    // so this test covers that case too.
    if (!out) return {false, 0, {}, "cannot write " + path};
    r.body.clear();
    return r;
}

// A form is listed once however often it asks, so several requests before a flush cost one
// repaint.
void ScriptedServices::formInvalidated(Form& form) {
    if (std::find(invalidated_.begin(), invalidated_.end(), &form) == invalidated_.end())
        invalidated_.push_back(&form);
}

// At most ten rounds run, so a form that invalidates itself in every paint cannot loop forever;
// what is asked for in the tenth stays pending for the next call.
void ScriptedServices::runPendingPaints() {
    // A paint may ask for further paints; run until nothing is pending.
    for (int round = 0; round < 10 && !invalidated_.empty(); ++round) {
        std::vector<Form*> pending;
        // Swapping empties the member list first, so requests made during a paint go to the next
        // round and do not disturb this loop.
        pending.swap(invalidated_);
        for (Form* form : pending) {
            const auto& forms = application().forms();
            // An earlier paint in the round may have destroyed this form, so the pointer is only
            // compared with the live forms, looked up afresh each time, before it is used.
            bool alive = std::any_of(forms.begin(), forms.end(), [&](const auto& f) { return f.get() == form; });
            if (alive) userAction([&] { form->repaint(); });
        }
    }
}

double ScriptedServices::random() {
    if (!randoms_.empty()) {
        // The scripted values repeat in a cycle: {0.1, 0.9} gives 0.1, 0.9, 0.1 and so on. An
        // empty sequence falls through to the generator.
        double v = randoms_[randomPos_ % randoms_.size()];
        ++randomPos_;
        return v;
    }
    // Relies on unsigned arithmetic wrapping at 64 bits. The start value is fixed, so each new
    // object yields the same series.
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(seed_ >> 11) / 9007199254740992.0;
}

Color ScriptedServices::systemColor(Color c) { return defaultSystemColor(c); }

TextExtent ScriptedServices::textExtent(const Font& font, const std::string& text) {
    return fixedTextExtent(font, text);
}

}  // namespace platform
