// Starts the program offscreen and opens and renders every window it has,
// in German and then in English. A handler that throws or an error message
// fails it. The pictures land in the build folder (de/, en/) for people to
// look at.

#include <gtest/gtest.h>

#include <QDir>
#include <iostream>

#include "core/settings.h"
#include "core/shared_records.h"
#include "platform/ini_file.h"
#include "qt_fixture.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace {

class Smoke : public qttest::QtTest {
protected:
    /// Shows every window afresh (a window reads the language as it shows),
    /// renders it and saves the picture into `folder`.
    void renderEveryWindow(const QString& folder) {
        const QDir dir(QString(KORVALDE_PNG_DIR) + "/" + folder);
        QDir().mkpath(dir.path());
        for (const auto& form : platform::application().forms()) {
            SCOPED_TRACE(form->name() + " in " + folder.toStdString());
            platform::userAction([&] {
                if (form.get() != platform::application().mainForm()) form->hide();
                form->show();
            });
            settle();
            const QImage image = binding_->renderForm(*form);
            ASSERT_FALSE(image.isNull());
            EXPECT_GE(image.width(), form->clientWidth());
            EXPECT_GE(image.height(), form->clientHeight());
            EXPECT_TRUE(image.save(dir.filePath(QString::fromStdString(form->name()) + ".png")));
        }
    }
};

TEST_F(Smoke, EveryWindowOpensAndRendersInBothLanguagesWithoutAnError) {
    // Windows may ask things as they open; unanswered questions are reported, not failed.
    expectAllDialogsAnswered_ = false;
    QTemporaryDir programDir;
    ASSERT_TRUE(programDir.isValid());
    platform::userAction([&] { shell::CreateForms({programDir.path().toStdString()}); });
    binding_->attachAll();
    settle();
    const auto& forms = platform::application().forms();
    ASSERT_FALSE(forms.empty());
    EXPECT_TRUE(forms.front()->visible()) << "the main window shows itself";
    renderEveryWindow("de");

    // The language changes as the options window changes it.
    platform::userAction([&] {
        platform::IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "english");
        ReadAppSettings();
        Form1->applyOptions();
        Form1->RefreshMainPanel(AppSettings.CurrentPanel);
        Form1->invalidate();
    });
    settle();
    EXPECT_EQ(Form1->TabLabel[1]->caption(), "Measurements");
    renderEveryWindow("en");

    for (const std::string& e : platform::application().handlerExceptions()) ADD_FAILURE() << "exception in a handler: " << e;
    for (const auto& m : services_->messages())
        if (m.request.kind == platform::MsgKind::Error) ADD_FAILURE() << "error message: " << m.request.text;
    for (const std::string& d : services_->unansweredDialogs()) std::cout << "unanswered while opening: " << d << '\n';
}

}  // namespace
