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
    /// `step` is the window's own part; without one only the frame's part
    /// below runs (a window that follows the language on activation or in
    /// its paint needs no more).
    explicit LanguageStep(platform::Form& form, std::function<void()> step = {});
    ~LanguageStep();
    LanguageStep(const LanguageStep&) = delete;
    LanguageStep& operator=(const LanguageStep&) = delete;

    /// The window's own part, run whether the window is shown or hidden.
    void set(std::function<void()> step) { step_ = std::move(step); }
    /// The window's own part; then a shown window is activated as a user
    /// activates it, and the window is repainted.
    void apply();
    platform::Form& form() const { return form_; }

private:
    platform::Form& form_;
    std::function<void()> step_;
};

/// Every window that exists follows the language of `AppSettings` now, in the
/// order the windows were made.
void applyLanguageToEveryWindow();

/// A window's own part: `SetCaptionsGerman` or `SetCaptionsEnglish` for the
/// current language, then `more` (lists, results computed again, numbers the
/// window wrote into its edits).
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
