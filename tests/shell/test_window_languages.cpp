// Every window the program creates (tests/support/program_windows.h) speaks
// the language it is shown in: no caption, hint, text or list item holds a
// word of the other language, and no number the other decimal mark. Each
// window is checked as it opens and once its results are computed from the
// defaults, in German, then switched as the options window does to English
// and back to German; one test case a window, so that a failure names it. A
// new window is checked as soon as the program creates it.

#include <string>
#include <vector>

#include "frame/fields.h"
#include "frame/language_step.h"
#include "frame/window_frame.h"
#include "program_windows.h"
#include "shell_fixture.h"
#include "window_languages.h"

namespace {

using namespace platform;

class WindowLanguages : public shelltest::ShellTest, public ::testing::WithParamInterface<std::string> {
protected:
    /// The window shown afresh (it reads the language as it shows).
    void showAfresh(Form& form) {
        userAction([&] {
            if (&form != application().mainForm()) form.hide();
            form.show();
        });
        fake.runPendingPaints();
    }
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
    /// `pass` names the language and how the window came to it.
    void expectOneLanguage(const Form& form, bool english, const char* pass, const char* state) {
        for (const std::string& fault : testlanguages::otherLanguageTexts(form, english))
            ADD_FAILURE() << pass << ", " << state << ": " << fault;
    }
    void check(Form& form, bool english, const char* pass) {
        showAfresh(form);
        expectOneLanguage(form, english, pass, "as it opens");
        computeFromDefaults(form);
        expectOneLanguage(form, english, pass, "computed from the defaults");
    }
    /// The language changes as the options window changes it.
    void switchLanguage(bool english) {
        userAction([&] {
            IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", english ? "english" : "deutsch");
            ReadAppSettings();
            Form1->applyOptions();
            Form1->RefreshMainPanel(AppSettings.CurrentPanel);
            frame::applyLanguageToEveryWindow();
        });
        fake.runPendingPaints();
    }
};

TEST_P(WindowLanguages, ShowsOneLanguageAndItsDecimalMarkInGermanInEnglishAndBack) {
    std::filesystem::create_directories(configDir());
    testfiles::writeAll(defaultSettings().string(), "[Info]\r\nSprache=deutsch\r\n");
    start();
    Form* form = application().findForm(GetParam());
    ASSERT_NE(form, nullptr) << GetParam() << " is not created by the program";
    check(*form, false, "German");
    switchLanguage(true);
    check(*form, true, "English after the switch");
    switchLanguage(false);
    check(*form, false, "German after switching back");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLanguages, ::testing::ValuesIn(testwindows::kProgramWindows),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
