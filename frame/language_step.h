#pragma once
// A change of language reaches every window at once. Each window that exists,
// shown or hidden, holds one `LanguageStep` (every `WindowFrame` has one; a
// window without a frame holds its own): when the options window applies a
// new language, `applyLanguageToEveryWindow` runs each window's step, which
// re-applies its captions, lists, hints, chart texts and shown results in the
// new language and decimal mark. A text the user typed stays as typed.

#include <functional>

#include "core/settings.h"
#include "platform/form.h"

namespace frame {

class LanguageStep {
public:
    /// Without a step of its own a shown window follows the language as it
    /// does when it is activated, and is repainted (a window that follows it
    /// in its paint needs no more); a hidden one follows it when it is shown.
    explicit LanguageStep(platform::Form& form, std::function<void()> step = {});
    ~LanguageStep();
    LanguageStep(const LanguageStep&) = delete;
    LanguageStep& operator=(const LanguageStep&) = delete;

    /// The window's own step, shown or hidden; the window is repainted after it.
    void set(std::function<void()> step) { step_ = std::move(step); }
    /// Runs the step, then repaints the window.
    void apply();
    platform::Form& form() const { return form_; }

private:
    platform::Form& form_;
    std::function<void()> step_;
};

/// Every window that exists follows the language of `AppSettings` now, in the
/// order the windows were made.
void applyLanguageToEveryWindow();

/// The window's own language step where it needs more than its caption routines: `SetCaptionsGerman`
/// or `SetCaptionsEnglish` (`applyLanguage`), then `more`.
template <class Window>
std::function<void()> captionsStep(Window& window, std::function<void()> more = {}) {
    return [&window, more = std::move(more)] {
        if (isEnglish())
            window.SetCaptionsEnglish();
        else
            window.SetCaptionsGerman();
        if (more) more();
    };
}

}  // namespace frame
