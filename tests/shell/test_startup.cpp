// Starting the program headless: the main window shows itself, on the
// loudspeaker panel, and closing it asks first.

#include <gtest/gtest.h>

#include "platform/scripted_services.h"
#include "shell/main_window.h"
#include "shell/program.h"

using namespace platform;

namespace {

struct StartupTest : ::testing::Test {
    ScriptedServices fake;
    void SetUp() override {
        setServices(&fake);
        shell::CreateForms({});
        fake.runPendingPaints();
    }
    void TearDown() override {
        application().clear();
        setServices(nullptr);
    }
};

TEST_F(StartupTest, TheMainWindowShowsItselfOnTheLoudspeakerPanel) {
    ASSERT_NE(Form1, nullptr);
    EXPECT_TRUE(Form1->visible());
    EXPECT_EQ(application().activeForm(), Form1);
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 1);
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramOnlyAfterYes) {
    fake.queueAnswer(MsgResult::No);
    Form1->userClose();
    EXPECT_FALSE(application().terminated());
    fake.queueAnswer(MsgResult::Yes);
    Form1->userClose();
    EXPECT_TRUE(application().terminated());
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"Programm beenden ?", "Programm beenden ?"}));
}

}  // namespace
