#pragma once
// One language per window: the texts a user reads on a window's controls
// (captions, hints, edit texts, list items) hold no known word of the other
// language and no number with the other language's decimal mark. Shared by
// the check over every window the program creates
// (tests/shell/test_window_languages.cpp) and by the windows' own tests,
// which may first fill a window with data.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    "das", "für", "Kanal", "Strom", "Querschnitt", "Schirm", "Temperatur", "Eingang", "Ausgang", "zurücksetzen",
    "Vorgabe", "Berechnung", "Kondensator", "Punkte", "bei", "von", "zu", "im", "ist", "auf", "ein", "eine", "kein",
    "Anzahl", "Leitungen", "über", "unter", "zwischen", "anhand", "berechnen", "hinter", "zum",
    "Schallgeschwindigkeit", "Stromversorgung", "Volumens", "Innenwiderstand", "Sinus", "Filterexport", "Okt", "stellig", "Eingangsspannung", "Ausgangsspannung", "Verhältnis"};
/// Words only English uses, whole words; found in a German window they are a fault.
inline const std::vector<std::string> kEnglishWords = {
    "close", "update", "print", "help", "valid", "doubtful", "low pass", "high pass", "band pass", "frequency",
    "speaker", "octave", "quality", "polarity", "distance", "value", "values", "found", "file", "measured",
    "measurement", "window", "the", "series", "approx", "width", "height", "depth", "length", "voltage", "power",
    "resistance", "diameter", "with", "and", "for", "of", "cable", "current", "input", "output", "default",
    "points", "resistor", "capacitor", "set", "is", "on", "from", "below", "above", "between", "click", "gain",
    "second", "shaft", "factor", "characters"};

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
    const char* window;   ///< the form's name, or "form.control" for one control
    const char* text;     ///< a part of the text
    const char* reason;
};

/// Texts that stay as they are, each with its reason.
inline const std::vector<AllowedText> kAllowedTexts = {
    {"Messenform", "100.000 Werte", "a thousands separator, no decimal mark"},
    {"Messenform", "100,000 lines", "a thousands separator, no decimal mark"},
    {"Capacitor", "100,000 µF", "a thousands separator, no decimal mark"},
    {"about", "Version 3.5.3.0", "the version number"},
    {"cables", "CuZn0.5", "the alloy's name"},
    {"cooling", "silicon die", "the chip, an English word"},
    {"cooling", "PA6.6", "the plastic's name"},
    {"ElectroStandards", "low-current", "the LED class's name"},
    {"unitcalc", "AC3 2.0", "the channel layout's name"},
    {"unitcalc", "AC3 5.1", "the channel layout's name"},
    {"unitcalc", "DTS 5.1", "the channel layout's name"},
};

/// A character of a word: an ASCII letter, digit or underscore. Any other
/// character (a space, a sign, each byte of an umlaut) bounds a word.
inline bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

/// A word list prepared for many texts: the words of word characters only
/// in a hash map from the word to its place in the list, the others (with a
/// space or an umlaut) searched in the text as they stand.
class WordIndex {
public:
    explicit WordIndex(const std::vector<std::string>& words) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& w = words[i];
            bool plain = !w.empty();
            for (const char c : w) plain = plain && isWordChar(c);
            if (plain)
                plain_[w] = i;
            else
                other_.emplace_back(i, w);
        }
    }
    /// The place in the list of the last word `text` holds as a whole word
    /// (bounded by the text's ends or by characters of no word); npos none.
    std::size_t lastWordIn(std::string_view text) const {
        std::size_t last = npos;
        const auto keep = [&](std::size_t i) {
            if (last == npos || i > last) last = i;
        };
        for (std::size_t i = 0; i < text.size();) {
            if (!isWordChar(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && isWordChar(text[end])) ++end;
            if (const auto hit = plain_.find(text.substr(i, end - i)); hit != plain_.end()) keep(hit->second);
            i = end;
        }
        for (const auto& [i, word] : other_) {
            for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
                const std::size_t after = at + word.size();
                if ((at == 0 || !isWordChar(text[at - 1])) && (after == text.size() || !isWordChar(text[after]))) {
                    keep(i);
                    break;
                }
            }
        }
        return last;
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::unordered_map<std::string_view, std::size_t> plain_;
    std::vector<std::pair<std::size_t, std::string_view>> other_;
};

/// True when `text` holds a digit, `mark` and a digit in a row.
inline bool holdsDecimalMark(std::string_view text, char mark) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == mark && text[i - 1] >= '0' && text[i - 1] <= '9' && text[i + 1] >= '0' && text[i + 1] <= '9')
            return true;
    return false;
}

/// What of the other language `text` holds: the last word of the other
/// language's list that it holds, in quotes; "decimal mark" for a number
/// with the other mark; both, comma-separated; "" for nothing.
inline std::string otherLanguageIn(std::string_view text, bool english) {
    static const WordIndex germanWords(kGermanWords);
    static const WordIndex englishWords(kEnglishWords);
    const WordIndex& index = english ? germanWords : englishWords;
    const std::vector<std::string>& words = english ? kGermanWords : kEnglishWords;
    std::string what;
    if (const std::size_t i = index.lastWordIn(text); i != WordIndex::npos) what = "\"" + words[i] + "\"";
    if (holdsDecimalMark(text, english ? ',' : '.')) what += what.empty() ? "decimal mark" : ", decimal mark";
    return what;
}

/// The texts of `form` that hold a word of the other language or a number
/// with the other decimal mark, as "Form.Control: text (what)", but the allowed ones.
inline std::vector<std::string> otherLanguageTexts(const platform::Form& form, bool english,
                                                   const std::vector<AllowedText>& allowed = kAllowedTexts) {
    std::vector<std::string> found;
    for (const ShownText& shown : shownTexts(form)) {
        bool isAllowed = false;
        for (const AllowedText& a : allowed)
            isAllowed = isAllowed || ((form.name() == a.window || form.name() + "." + shown.control == a.window) &&
                                      shown.text.find(a.text) != std::string::npos);
        if (isAllowed) continue;
        const std::string what = otherLanguageIn(shown.text, english);
        if (!what.empty()) found.push_back(form.name() + "." + shown.control + ": " + shown.text + " (" + what + ")");
    }
    return found;
}

}  // namespace testlanguages
