#pragma once
// A window's fixed texts as one table: each control's caption and hint in
// German and English. `SetCaptionsGerman` and `SetCaptionsEnglish` of every
// window apply its table with `applyWindowTexts`.

#include <span>
#include <vector>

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

/// The standard buttons of a window's row; nullptr for one it does not have.
struct StandardButtons {
    platform::Control* close;
    platform::Control* update;
    platform::Control* print;
    platform::Control* help;
    platform::Control* save;
    platform::Control* load;
};
/// The hints every window gives its standard buttons: "Fenster schließen",
/// "Simulation aktualisieren" (a drawing window: "Zeichnungsausgabe
/// aktualisieren"), "Fenster drucken", "Hilfe", "Konfiguration in Datei
/// speichern", "Konfiguration aus Datei laden", and their English forms.
std::vector<WindowText> standardButtonTexts(const StandardButtons& buttons, bool drawing = false);

/// `SetCaptionsEnglish` when the language is English, else `SetCaptionsGerman`.
template <class Window>
void applyLanguage(Window& window) {
    if (isEnglish())
        window.SetCaptionsEnglish();
    else
        window.SetCaptionsGerman();
}

}  // namespace frame
