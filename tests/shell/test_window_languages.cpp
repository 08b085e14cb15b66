// Every window the program creates (tests/support/program_windows.h) speaks
// the language it is opened in: no caption, hint, text or list item holds a
// word of the other language, and no number the other decimal mark. A new
// window is checked as soon as the program creates it.

#include <filesystem>
#include <string>
#include <vector>

#include "program_windows.h"
#include "shell_fixture.h"
#include "window_languages.h"

namespace {

using namespace platform;

class WindowLanguages : public shelltest::ShellTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowLanguages, EveryWindowSpeaksTheLanguageItIsOpenedIn) {
    const bool english = GetParam();
    std::filesystem::create_directories(configDir());
    testfiles::writeAll(defaultSettings().string(), english ? "[Info]\r\nSprache=english\r\n" : "[Info]\r\nSprache=deutsch\r\n");
    start();
    for (const std::string& name : testwindows::kProgramWindows) {
        Form* form = application().findForm(name);
        ASSERT_NE(form, nullptr) << name;
        userAction([&] {
            if (form != application().mainForm()) form->hide();
            form->show();
        });
        fake.runPendingPaints();
        for (const std::string& fault : testlanguages::otherLanguageTexts(*form, english))
            ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLanguages, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "english" : "german"; });

}  // namespace
