// The measurement windows speak one language: after an import, a fill and a
// calculation, no caption, hint, text or list item of a control carries a
// word of the other language, and no number the other decimal mark.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/shared_records.h"
#include "measurement/Unit12.h"
#include "measurement/Unit16.h"
#include "measurement/Unit17.h"
#include "window_harness.h"

namespace {

using namespace platform;

const std::string kData = KORVALDE_TEST_DATA "/measurement/";

struct LanguageCase {
    const char* settings;
    std::vector<const char*> otherWords;   ///< words of the other language
    const char* otherMark;                 ///< a number with the other decimal mark
};

class MeasurementLanguages : public wintest::WindowHarness, public ::testing::WithParamInterface<LanguageCase> {
public:
    /// Every text of the form's controls a user reads, but the information
    /// list (it shows the file's own lines).
    static std::vector<std::string> texts(const Form& form) {
        std::vector<std::string> all{form.caption()};
        for (const auto& c : form.controls()) {
            if (dynamic_cast<const ListBox*>(c.get())) continue;
            if (!c->visible()) continue;
            all.push_back(c->caption());
            all.push_back(c->hint());
            if (const auto* e = dynamic_cast<const Edit*>(c.get())) all.push_back(e->text());
            if (const auto* b = dynamic_cast<const ComboBox*>(c.get())) {
                all.push_back(b->text());
                for (const std::string& item : b->items()) all.push_back(item);
            }
        }
        return all;
    }
    void expectOneLanguage(const Form& form) {
        const LanguageCase& c = GetParam();
        const std::regex otherNumber(c.otherMark);
        for (std::string text : texts(form)) {
            if (!text.empty() && text[0] == '/') continue;   // a file's path
            // "100,000" and "100.000" are thousands, no decimal mark.
            for (const char* thousands : {"100,000", "100.000"})
                for (std::size_t at; (at = text.find(thousands)) != std::string::npos;) text.erase(at, 7);
            for (const char* word : c.otherWords)
                EXPECT_EQ(text.find(word), std::string::npos) << form.name() << ": " << text;
            EXPECT_FALSE(std::regex_search(text, otherNumber)) << form.name() << ": " << text;
        }
    }
};

TEST_P(MeasurementLanguages, EveryTextOfTheMeasurementWindowsIsInTheWindowsLanguage) {
    settings(GetParam().settings);
    TMessenform& import = create(Messenform);
    Ttspara& tsp = create(tspara);
    TQLmess& loss = create(QLmess);
    for (Form* f : std::initializer_list<Form*>{&import, &tsp, &loss}) {
        f->show();
        services_.runPendingPaints();
        f->close();
        f->show();   // the captions follow the language on a show
    }
    services_.queueFile(kData + "woofer_free.zma", 4);
    import.SpeedButton5->userClick();
    import.ComboBox1->userChoose(0);
    services_.queueFile(kData + "rew_spl.txt", 1);
    import.SpeedButton5->userClick();
    import.CheckBox2->userClick();
    messages();
    expectOneLanguage(import);

    services_.queueAnswer(MsgResult::Yes);
    tsp.ComboBox1->userChoose(0);
    tsp.Edit8->userSetText("17");
    tsp.Edit9->userSetText("35");
    tsp.Edit16->userSetText("Acme");
    tsp.Edit17->userSetText("W8");
    messages();
    expectOneLanguage(tsp);

    for (const auto& [edit, text] : {std::pair<Edit*, const char*>{loss.Edit6, "25"}, {loss.Edit7, "30"},
                                     {loss.Edit8, "10"}, {loss.Edit9, "40"}, {loss.Edit10, "38"}})
        edit->userSetText(text);
    expectOneLanguage(loss);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MeasurementLanguages,
    ::testing::Values(LanguageCase{"", {"value", "found", "file", "measure", "window", "the ", "series", "approx"},
                                   "[0-9]\\.[0-9]"},
                      LanguageCase{"[Info]\r\nSprache=english\r\n",
                                   {"Messung", "Werte", "gefunden", "Datei", "Zusatz", "Reihe", "Güte", "nicht",
                                    "und ", "Fenster", "Gehäuse", "Abw."},
                                   "[0-9],[0-9]"}));

}  // namespace
