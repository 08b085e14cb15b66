// The language checker itself: which texts it takes for the other language
// and which texts of a form it reads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/scripted_services.h"
#include "window_languages.h"

namespace {

using namespace platform;
using testlanguages::otherLanguageIn;

struct Case {
    const char* text;
    bool english;      ///< the window's language
    const char* what;  ///< what the checker names, "" nothing
};

TEST(LanguageChecker, FindsWholeWordsOfTheOtherLanguageAndItsDecimalMark) {
    const std::vector<Case> cases = {
        // German words in an English window; of two, the later one in the list is named.
        {"Fenster schließen", true, "\"schließen\""},
        {"Höhe/Breite", true, "\"Höhe\""},
        {"Q (Güte)", true, "\"Güte\""},
        {"Filtergüte", true, ""},   // inside a word, and the case differs
        {"Länge_mm", true, ""},     // an underscore belongs to the word
        {"Wert 3,5", true, "\"Wert\", decimal mark"},
        {"7,03 mm", true, "decimal mark"},
        {"7.03 mm; 1, 2 and 3", true, ""},
        // English words in a German window; a word of two needs its single space.
        {"2nd order low pass", false, "\"low pass\""},
        {"lowpass", false, ""},
        {"the", false, "\"the\""},
        {"in theory the", false, "\"the\""},
        {"another theme", false, ""},
        {"7.03", false, "decimal mark"},
        {"7,03; x.5; 3.", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(otherLanguageIn(c.text, c.english), c.what) << c.text << (c.english ? " in English" : " in German");
}

TEST(LanguageChecker, ReadsTheVisibleControlsButListBoxesPathsAndAllowedTexts) {
    ScriptedServices fake;
    setServices(&fake);
    Form& form = *application().addForm(std::make_unique<Form>("w"));
    form.setCaption("Hilfe");
    form.label(nullptr, "Label1", 0, 0, "Datei");
    form.label(nullptr, "Label2", 0, 20, "Hilfe")->setVisible(false);
    Control* panel = form.make<Panel>(nullptr, "Panel1");
    form.label(panel, "Label3", 0, 0, "Hilfe");
    panel->setVisible(false);
    form.edit(nullptr, "Edit1", 0, 40, 80, "/home/Datei/3,5.txt");
    form.edit(nullptr, "Edit2", 0, 60, 80, "2,5")->setHint("Wert 2.5");
    form.comboBox(nullptr, "ComboBox1", 0, 80, 80, {"Summe", "100,000 Werte"});
    form.make<ListBox>(nullptr, "ListBox1")->setItems({"Hilfe"});
    form.label(nullptr, "Label4", 0, 100, "Summe");
    form.show();
    const std::vector<testlanguages::AllowedText> allowed = {{"w", "100,000", "a thousands separator"},
                                                             {"w.ComboBox1", "Summe", "allowed on this control only"}};
    EXPECT_EQ(testlanguages::otherLanguageTexts(form, true, allowed),
              (std::vector<std::string>{"w.w: Hilfe (\"Hilfe\")", "w.Label1: Datei (\"Datei\")",
                                        "w.Edit2: Wert 2.5 (\"Wert\")", "w.Edit2: 2,5 (decimal mark)",
                                        "w.Label4: Summe (\"Summe\")"}));
    application().clear();
    setServices(nullptr);
}

}  // namespace
