// The scripted services that tests and the headless driver answer dialogs with.

#include <gtest/gtest.h>

#include "platform/scripted_services.h"

using namespace platform;

TEST(ScriptedServices, QuestionsTakeQueuedAnswersAndUnansweredOnesSayNo) {
    ScriptedServices fake;
    // The Ok-only message that comes first must leave this answer in the queue, so that Yes goes
    // to the first real question.
    fake.queueAnswer(MsgResult::Yes);
    EXPECT_EQ(fake.messageBox({"info", "", MsgKind::Information, MsgButtons::Ok, 0}), MsgResult::Ok);
    EXPECT_EQ(fake.messageBox({"overwrite?", "", MsgKind::Confirmation, MsgButtons::YesNo, 0}), MsgResult::Yes);
    // With the queue empty, a question gets its declining answer: No for YesNo, Cancel where there
    // is a Cancel button.
    EXPECT_EQ(fake.messageBox({"again?", "", MsgKind::Confirmation, MsgButtons::YesNo, 0}), MsgResult::No);
    EXPECT_EQ(fake.messageBox({"save?", "", MsgKind::Confirmation, MsgButtons::YesNoCancel, 0}), MsgResult::Cancel);
    EXPECT_EQ(fake.unansweredDialogs().size(), 2u);
    EXPECT_EQ(fake.takeMessageTexts(), (std::vector<std::string>{"info", "overwrite?", "again?", "save?"}));
    // Taking the texts also empties the list.
    EXPECT_TRUE(fake.takeMessageTexts().empty());
}

TEST(ScriptedServices, FileDialogsAppendTheDefaultExtensionAndKeepTheFilterIndex) {
    ScriptedServices fake;
    fake.queueFile("/tmp/box");
    fake.queueFile("/tmp/box.txt", 2);
    fake.queueFileCancel();
    FileDialogRequest request;
    request.defaultExt = "kvlcfg";
    request.filterIndex = 1;
    auto a = fake.saveFileDialog(request);
    auto b = fake.saveFileDialog(request);
    auto c = fake.saveFileDialog(request);
    auto d = fake.openFileDialog(request);
    EXPECT_TRUE(a.accepted);
    // "/tmp/box" has no extension and gets ".kvlcfg", while "/tmp/box.txt" keeps its own.
    EXPECT_EQ(a.fileName, "/tmp/box.kvlcfg");
    EXPECT_EQ(a.filterIndex, 1);
    EXPECT_EQ(b.fileName, "/tmp/box.txt");
    EXPECT_EQ(b.filterIndex, 2);
    EXPECT_FALSE(c.accepted);
    EXPECT_FALSE(d.accepted);
    // A queued cancel counts as an answer, so just the open dialog, which found the queue empty,
    // is listed.
    EXPECT_EQ(fake.unansweredDialogs().size(), 1u);
}
