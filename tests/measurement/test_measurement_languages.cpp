// The measurement windows speak one language also once they hold data: after
// an import, a fill and a calculation (the check over every window the
// program creates sees them as they open).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shared_records.h"
#include "measurement/thiele_small_window.h"
#include "measurement/loss_factor_window.h"
#include "measurement/measurement_window.h"
#include "window_harness.h"
#include "window_languages.h"

namespace {

using namespace platform;

// KORVALDE_TEST_DATA has to be a string literal, because it is joined to the path by literal
// concatenation.
const std::string kLanguageData = KORVALDE_TEST_DATA "/measurement/";

// The parameter is true for English and false for German. WithParamInterface adds it to a harness
// that is already a test fixture, so one test body runs once per language.
class MeasurementLanguages : public wintest::WindowHarness, public ::testing::WithParamInterface<bool> {
public:
    void expectOneLanguage(const Form& form) {
        // Each returned text becomes its own non-fatal failure, so one run lists the faults of a
        // window together and still goes on to the next window.
        for (const std::string& fault : testlanguages::otherLanguageTexts(form, GetParam())) ADD_FAILURE() << fault;
    }
};

TEST_P(MeasurementLanguages, EveryTextOfTheMeasurementWindowsIsInTheWindowsLanguage) {
    // The language is set before the windows are created; empty settings stand for German.
    settings(GetParam() ? "[Info]\r\nSprache=english\r\n" : "");
    TMessenform& import = create(Messenform);
    Ttspara& tsp = create(tspara);
    TQLmess& loss = create(QLmess);
    for (Form* f : std::initializer_list<Form*>{&import, &tsp, &loss}) {
        f->show();
        services_.runPendingPaints();
        f->close();
        f->show();   // the captions follow the language on a show
    }
    // The file has to be queued before the click that imports it.
    services_.queueFile(kLanguageData + "woofer_free.zma", 4);
    import.SpeedButton5->userClick();
    import.ComboBox1->userChoose(0);
    services_.queueFile(kLanguageData + "rew_spl.txt", 1);
    import.SpeedButton5->userClick();
    import.CheckBox2->userClick();
    messages();
    expectOneLanguage(import);

    // The answer is queued first, so that it is already waiting when the choice below is made.
    services_.queueAnswer(MsgResult::Yes);
    tsp.ComboBox1->userChoose(0);
    tsp.Edit8->userSetText("17");
    tsp.Edit9->userSetText("35");
    tsp.Edit16->userSetText("Acme");
    tsp.Edit17->userSetText("W8");
    messages();
    expectOneLanguage(tsp);

    // Only the first entry names the pair type. It fixes the element type of the list, and the
    // nested braces convert to it.
    for (const auto& [edit, text] : {std::pair<Edit*, const char*>{loss.Edit6, "25"}, {loss.Edit7, "30"},
                                     {loss.Edit8, "10"}, {loss.Edit9, "40"}, {loss.Edit10, "38"}})
        edit->userSetText(text);
    expectOneLanguage(loss);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MeasurementLanguages, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "english" : "german"; });

}  // namespace
