#pragma once
// A window's fixed texts as one table: each control's caption and hint in
// German and English. `SetCaptionsGerman` and `SetCaptionsEnglish` of every
// window apply its table with `applyWindowTexts`.

#include <span>

#include "core/settings.h"
#include "platform/controls.h"

namespace frame {

/// One control's caption and hint in both languages; nullptr leaves a text as it is.
struct WindowText {
    platform::Control* control;
    const char* germanCaption;
    const char* englishCaption;
    const char* germanHint;
    const char* englishHint;
};
void applyWindowTexts(std::span<const WindowText> table, bool english);

/// `SetCaptionsEnglish` when the language is English, else `SetCaptionsGerman`.
template <class Window>
void applyLanguage(Window& window) {
    if (isEnglish())
        window.SetCaptionsEnglish();
    else
        window.SetCaptionsGerman();
}

}  // namespace frame
