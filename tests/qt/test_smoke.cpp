// Starts the program offscreen and opens and renders every window it has.
// The pictures land in the build folder for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <iostream>

#include "qt_fixture.h"
#include "shell/program.h"

namespace {

class Smoke : public qttest::QtTest {};

TEST_F(Smoke, EveryWindowOpensAndRenders) {
    // Windows may ask things as they open; this test is about not crashing.
    expectAllDialogsAnswered_ = false;
    QTemporaryDir programDir;
    ASSERT_TRUE(programDir.isValid());
    platform::userAction([&] { shell::CreateForms({programDir.path().toStdString()}); });
    binding_->attachAll();
    settle();

    const auto& forms = platform::application().forms();
    ASSERT_FALSE(forms.empty());
    EXPECT_TRUE(forms.front()->visible()) << "the main window shows itself";
    QDir().mkpath(KORVALDE_PNG_DIR);
    for (const auto& form : forms) {
        SCOPED_TRACE(form->name());
        platform::userAction([&] { form->show(); });
        settle();
        const QImage image = binding_->renderForm(*form);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), form->clientWidth());
        EXPECT_GE(image.height(), form->clientHeight());
        EXPECT_TRUE(image.save(QDir(KORVALDE_PNG_DIR).filePath(QString::fromStdString(form->name()) + ".png")));
    }
    for (const std::string& d : services_->unansweredDialogs()) std::cout << "unanswered while opening: " << d << '\n';
}

}  // namespace
