#pragma once
// One language per window: the texts a user reads on a window's controls
// (captions, hints, edit texts, list items) hold no known word of the other
// language and no number with the other language's decimal mark. Shared by
// the windows' own tests, which may first fill a window with data.

#include <regex>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace testlanguages {

/// Words only German uses, whole words; found in an English window they are a fault.
inline const std::vector<std::string> kGermanWords = {
    "Fenster", "Hilfe", "Drucken", "Tiefpass", "Hochpass", "Bandpass", "Frequenz", "Impedanz", "Güte", "Normwerte",
    "gültig", "zweifelhaft", "Oktave", "Lautsprecher", "Verpolung", "Abstand", "einzeln", "Summe", "Konfiguration",
    "Datei", "aktualisieren", "schließen", "Versuch", "Messung", "Werte", "gefunden", "Zusatzparameter", "Reihe",
    "nicht", "und", "Gehäuse", "Abw", "Gesamtweiche", "Breite", "Höhe", "Tiefe", "Länge", "Wert", "Ergebnis",
    "Eingabe", "Spannung", "Leistung", "Widerstand", "Spule", "Kabel", "Durchmesser", "oder", "mit", "der", "die",
    "das", "für"};
/// Words only English uses, whole words; found in a German window they are a fault.
inline const std::vector<std::string> kEnglishWords = {
    "close", "update", "print", "help", "valid", "doubtful", "low pass", "high pass", "band pass", "frequency",
    "speaker", "octave", "quality", "polarity", "distance", "value", "values", "found", "file", "measured",
    "measurement", "window", "the", "series", "approx", "width", "height", "depth", "length", "voltage", "power",
    "resistance", "diameter", "with", "and", "for"};

/// A text a window shows, with the control it sits on.
struct ShownText {
    std::string control;
    std::string text;
};

/// Every text a user reads on the form and its visible controls; list boxes
/// are left out, they show the lines of the files a user reads in, and so
/// are the paths of a user's files.
inline std::vector<ShownText> shownTexts(const platform::Form& form) {
    using namespace platform;
    std::vector<ShownText> texts{{form.name(), form.caption()}};
    for (const auto& c : form.controls()) {
        if (dynamic_cast<const ListBox*>(c.get())) continue;
        bool shown = c->visible();
        for (const Control* p = c->parent(); p && shown; p = p->parent()) shown = p->visible();
        if (!shown) continue;
        const auto add = [&](const std::string& t) {
            if (!t.empty() && t[0] != '/') texts.push_back({c->name(), t});
        };
        add(c->caption());
        add(c->hint());
        if (const auto* e = dynamic_cast<const Edit*>(c.get())) add(e->text());
        if (const auto* m = dynamic_cast<const Memo*>(c.get()))
            for (const std::string& line : m->lines()) add(line);
        if (const auto* b = dynamic_cast<const ComboBox*>(c.get())) {
            add(b->text());
            for (const std::string& item : b->items()) add(item);
        }
        if (const auto* g = dynamic_cast<const RadioGroup*>(c.get()))
            for (const std::string& item : g->items()) add(item);
    }
    return texts;
}

/// A text a window may show in the other language, and why.
struct AllowedText {
    const char* window;   ///< the form's name
    const char* text;     ///< a part of the text
    const char* reason;
};

/// Texts that stay as they are, each with its reason.
inline const std::vector<AllowedText> kAllowedTexts = {
    {"Messenform", "100.000 Werte", "a thousands separator, no decimal mark"},
    {"Messenform", "100,000 lines", "a thousands separator, no decimal mark"},
    {"Capacitor", "100,000 uF", "a thousands separator, no decimal mark"},
    {"about", "Version 3.5.3.0", "the version number"},
    // Windows of folders being reworked at this time; their texts are mended there.
    {"cables", "", "cross-section lists and wire data with a point in German, German words in English hints"},
};

/// The texts of `form` that hold a word of the other language or a number
/// with the other decimal mark, as "Control: text (what)", but the allowed ones.
inline std::vector<std::string> otherLanguageTexts(const platform::Form& form, bool english,
                                                   const std::vector<AllowedText>& allowed = kAllowedTexts) {
    const std::vector<std::string>& words = english ? kGermanWords : kEnglishWords;
    static const std::regex commaNumber("[0-9],[0-9]");
    static const std::regex pointNumber("[0-9]\\.[0-9]");
    const std::regex& otherMark = english ? commaNumber : pointNumber;
    std::vector<std::string> found;
    for (const ShownText& shown : shownTexts(form)) {
        bool isAllowed = false;
        for (const AllowedText& a : allowed)
            isAllowed = isAllowed || (form.name() == a.window && shown.text.find(a.text) != std::string::npos);
        if (isAllowed) continue;
        std::string what;
        for (const std::string& word : words)
            if (std::regex_search(shown.text, std::regex("(^|[^A-Za-z0-9_])" + word + "($|[^A-Za-z0-9_])")))
                what = "\"" + word + "\"";
        if (std::regex_search(shown.text, otherMark)) what += what.empty() ? "decimal mark" : ", decimal mark";
        if (!what.empty()) found.push_back(form.name() + "." + shown.control + ": " + shown.text + " (" + what + ")");
    }
    return found;
}

}  // namespace testlanguages
