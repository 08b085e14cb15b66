// A change of language in the options window reaches every window at once:
// with every window of the program open (each page of the standard circuits
// and each tab of the calculator chosen once) and its results computed, the
// options window switches German -> English -> German, and after each switch
// every text of every window is in the new language and decimal mark, as it
// stands and after one more input; a hidden window follows too, and a typed
// text stays as typed.

#include <string>
#include <vector>

#include "core/number_text.h"
#include "crossover/bandpass_window.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "networks/attenuator_window.h"
#include "program_windows.h"
#include "shell/options_window.h"
#include "shell_fixture.h"
#include "window_languages.h"

namespace {

using namespace platform;

class LanguageSwitch : public shelltest::ShellTest {
protected:
    /// The results from the defaults: each labelled field reset by a double
    /// click on its caption, then the update button's drawing.
    void computeFromDefaults(Form& form) {
        if (const frame::Fields* fields = frame::fieldsOf(form))
            for (const frame::Field* field : fields->fields())
                if (field->label && (*field->label)->visible()) userAction([&] { (*field->label)->userDblClick(); });
        if (frame::WindowFrame* frame = frame::frameOf(form); frame && frame->buttonActions().draw)
            userAction([&] { frame->updateGraphics(frame->buttonActions().draw); });
        fake.runPendingPaints();
    }
    /// Every window shown, each page of a window with pages chosen once.
    void openEveryWindow() {
        for (const std::string& name : testwindows::kProgramWindows) {
            if (name == "options") continue;
            Form* form = application().findForm(name);
            ASSERT_NE(form, nullptr) << name;
            userAction([&] { form->show(); });
            fake.runPendingPaints();
            for (const auto& c : form->controls())
                if (auto* pages = dynamic_cast<PageControl*>(c.get())) {
                    for (int i = 0; i < pages->pageCount(); ++i) {
                        pages->userSelectPage(i);
                        fake.runPendingPaints();
                        computeFromDefaults(*form);
                    }
                    pages->userSelectPage(0);
                }
            computeFromDefaults(*form);
        }
    }
    /// The options window's language list and its OK button.
    void switchLanguage(bool english) {
        auto* options = dynamic_cast<Toptions*>(application().findForm("options"));
        ASSERT_NE(options, nullptr);
        userAction([&] { options->show(); });
        fake.runPendingPaints();
        options->ComboBoxSprache->userChoose(english ? 1 : 0);
        options->ButtonOK->userClick();
        fake.runPendingPaints();
    }
    void expectEveryWindowIn(bool english, const std::string& pass) {
        for (const std::string& name : testwindows::kProgramWindows)
            for (const std::string& fault :
                 testlanguages::otherLanguageTexts(*application().findForm(name), english))
                ADD_FAILURE() << pass << ": " << fault;
    }
    void inputOnceMore() {
        for (const std::string& name : testwindows::kProgramWindows)
            if (name != "options") computeFromDefaults(*application().findForm(name));
    }
};

TEST_F(LanguageSwitch, ReachesEveryOpenWindowAtOnceAndBack) {
    std::filesystem::create_directories(configDir());
    testfiles::writeAll(defaultSettings().string(), "[Info]\r\nSprache=deutsch\r\n");
    start();
    openEveryWindow();
    expectEveryWindowIn(false, "German, every window open");
    for (const bool english : {true, false}) {
        const std::string pass = english ? "switched to English" : "switched back to German";
        switchLanguage(english);
        expectEveryWindowIn(english, pass);
        inputOnceMore();
        expectEveryWindowIn(english, pass + ", one more input");
    }
}

TEST_F(LanguageSwitch, ReachesAHiddenWindowAndKeepsWhatTheUserTyped) {
    std::filesystem::create_directories(configDir());
    testfiles::writeAll(defaultSettings().string(), "[Info]\r\nSprache=deutsch\r\n");
    start();
    Form* cables = application().findForm("cables");
    userAction([&] { cables->show(); });
    userAction([&] { cables->hide(); });
    userAction([&] { Dampfform->show(); });
    Dampfform->Edit1->userSetText("4,5");
    fake.runPendingPaints();
    switchLanguage(true);
    EXPECT_FALSE(cables->visible());
    for (const std::string& fault : testlanguages::otherLanguageTexts(*cables, true))
        ADD_FAILURE() << "hidden: " << fault;
    EXPECT_EQ(Dampfform->Edit1->text(), "4,5") << "a typed text stays as typed";
    // Its mark is accepted: the pad is computed from it, in the new mark.
    EXPECT_EQ(Dampfform->Label30->caption(), "new impedance Z = 6.36 Ohms");
}

TEST_F(LanguageSwitch, DesignedPartsFollowTheMarkAndTypedPartsStay) {
    std::filesystem::create_directories(configDir());
    testfiles::writeAll(defaultSettings().string(), "[Info]\r\nSprache=deutsch\r\n");
    start();
    auto* bp = dynamic_cast<TBP*>(application().findForm("BP"));
    ASSERT_NE(bp, nullptr);
    userAction([&] { bp->show(); });
    bp->Edit1->userSetText("8");
    bp->Edit2->userSetText("500");
    bp->Edit3->userSetText("4000");
    fake.runPendingPaints();
    const std::string designed = bp->Edit4->text();
    ASSERT_NE(designed.find(','), std::string::npos) << designed;
    bp->Edit5->userSetText("2,2");
    switchLanguage(true);
    EXPECT_EQ(bp->Edit4->text(), CommaToPoint(designed)) << "the designed L1 in the English mark";
    EXPECT_EQ(bp->Edit5->text(), "2,2") << "the typed C1 stays as typed";
}

}  // namespace
