/*
 * Fills a window's controls with captions and hints in the chosen language from rows of texts. The
 * standard buttons' rows are built first, then applied like others.
 */
#include "frame/window_texts.h"

namespace frame {

void applyWindowTexts(std::span<const WindowText> table, bool english) {
    for (const WindowText& t : table) {
        // A null text leaves the caption alone, whereas an empty string is still set and clears
        // it.
        if (const char* caption = english ? t.englishCaption : t.germanCaption) t.control->setCaption(caption);
        if (const char* hint = english ? t.englishHint : t.germanHint) t.control->setHint(hint);
    }
}

std::vector<WindowText> standardButtonTexts(const StandardButtons& b, bool drawing) {
    const WindowText rows[] = {
        {b.close, nullptr, nullptr, "Fenster schließen", "close window"},
        drawing ? WindowText{b.update, nullptr, nullptr, "Zeichnungsausgabe aktualisieren", "update graphics"}
                : WindowText{b.update, nullptr, nullptr, "Simulation aktualisieren", "update simulation"},
        {b.print, nullptr, nullptr, "Fenster drucken", "print"},
        {b.help, nullptr, nullptr, "Hilfe", "help"},
        {b.save, nullptr, nullptr, "Konfiguration in Datei speichern", "save configuration to file"},
        {b.load, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
    };
    std::vector<WindowText> table;
    // Rows without a control are dropped here because `applyWindowTexts` dereferences `control`
    // without a test.
    for (const WindowText& row : rows)
        if (row.control) table.push_back(row);
    return table;
}

}  // namespace frame
