// The crossover windows in one language each: no caption, hint or list item
// of a visible control holds a word of the other language, and no edit or
// label shows a number with the other language's decimal mark.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "crossover/highpass_window.h"
#include "crossover/bandpass_window.h"
#include "crossover/lowpass_window.h"
#include "crossover/total_crossover_window.h"
#include "crossover/trimode_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// Words that only one of the two languages uses in these windows.
const std::vector<std::string> kGermanWords = {"Fenster", "Hilfe", "Drucken", "Tiefpass", "Hochpass", "Bandpass",
                                               "Frequenz", "Impedanz", "Güte", "Normwerte", "gültig", "zweifelhaft",
                                               "Oktave", "Lautsprecher", "Verpolung", "Abstand", "einzeln", "Summe",
                                               "Konfiguration", "Datei", "aktualisieren", "schließen", "Versuch"};
const std::vector<std::string> kEnglishWords = {"close", "update", "print", "help", "valid", "doubtful", "low pass",
                                                "high pass", "band pass", "frequency", "speaker", "octave",
                                                "quality", "polarity", "distance", "import"};

/// Every text a user reads on the window's visible controls.
std::vector<std::string> shownTexts(const Form& form) {
    std::vector<std::string> texts;
    for (const auto& c : form.controls()) {
        bool shown = c->visible();
        for (const Control* p = c->parent(); p && shown; p = p->parent()) shown = p->visible();
        if (!shown) continue;
        texts.push_back(c->caption());
        texts.push_back(c->hint());
        if (const auto* e = dynamic_cast<const Edit*>(c.get())) texts.push_back(e->text());
        if (const auto* b = dynamic_cast<const ComboBox*>(c.get()))
            texts.insert(texts.end(), b->items().begin(), b->items().end());
    }
    return texts;
}

class CrossoverLanguageTest : public wintest::WindowHarness, public ::testing::WithParamInterface<bool> {
protected:
    template <class Window>
    void expectOneLanguage(Window*& variable) {
        const bool english = GetParam();
        settings(english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
        Window& w = create(variable);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        const std::vector<std::string>& foreign = english ? kGermanWords : kEnglishWords;
        // A decimal number with the other language's mark ("7,03" in English, "7.03" in German).
        const std::regex otherMark(english ? "[0-9],[0-9]" : "[0-9]\\.[0-9]");
        for (const std::string& text : shownTexts(w)) {
            for (const std::string& word : foreign)
                EXPECT_FALSE(std::regex_search(text, std::regex("\\b" + word + "\\b"))) << word << " in " << text;
            EXPECT_FALSE(std::regex_search(text, otherMark)) << text;
        }
    }
};

TEST_P(CrossoverLanguageTest, TheLowPassSpeaksOneLanguage) { expectOneLanguage(TP); }
TEST_P(CrossoverLanguageTest, TheHighPassSpeaksOneLanguage) { expectOneLanguage(HP); }
TEST_P(CrossoverLanguageTest, TheBandPassSpeaksOneLanguage) { expectOneLanguage(BP); }
TEST_P(CrossoverLanguageTest, TheTrimodeWindowSpeaksOneLanguage) { expectOneLanguage(Tri); }
TEST_P(CrossoverLanguageTest, TheTotalCrossoverSpeaksOneLanguage) { expectOneLanguage(weiche); }

INSTANTIATE_TEST_SUITE_P(BothLanguages, CrossoverLanguageTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "english" : "german"; });

}  // namespace
