// Starts the program offscreen and opens and renders each window it has
// (tests/support/program_windows.h), in German and then in English, one test
// case a window so that they run in parallel and a failure names its window. A handler that throws or an
// error message fails it. The pictures land in the build folder (de/, en/)
// for people to look at.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <iostream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/shared_records.h"
#include "platform/ini_file.h"
#include "program_windows.h"
#include "qt/first_paint.h"
#include "qt_fixture.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace {

using testwindows::kProgramWindows;

class Smoke : public qttest::QtTest {
protected:
    /// Creates the program's windows as a start does, each test afresh.
    void start() {
        resetSharedRecords();
        // Windows may ask things as they open; unanswered questions are reported, not failed.
        expectAllDialogsAnswered_ = false;
        ASSERT_TRUE(programDir_.isValid());
        platform::userAction([&] { shell::CreateForms({programDir_.path().toStdString()}); });
        binding_->attachAll();
        settle();
        ASSERT_FALSE(platform::application().forms().empty());
        EXPECT_TRUE(platform::application().forms().front()->visible()) << "the main window shows itself";
    }
    /// Shows the window afresh (a window reads the language as it shows),
    /// renders it and saves the picture into `folder`.
    void render(platform::Form& form, const QString& folder) {
        SCOPED_TRACE(form.name() + " in " + folder.toStdString());
        const QDir dir(QString(KORVALDE_PNG_DIR) + "/" + folder);
        QDir().mkpath(dir.path());
        platform::userAction([&] {
            if (&form != platform::application().mainForm()) form.hide();
            form.show();
        });
        settle();
        const QImage image = binding_->renderForm(form);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), form.clientWidth());
        EXPECT_GE(image.height(), form.clientHeight());
        EXPECT_TRUE(image.save(dir.filePath(QString::fromStdString(form.name()) + ".png")));
    }
    /// The language changes as the options window changes it.
    void switchToEnglish() {
        platform::userAction([&] {
            platform::IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "english");
            ReadAppSettings();
            Form1->applyOptions();
            Form1->RefreshMainPanel(AppSettings.CurrentPanel);
            Form1->invalidate();
        });
        settle();
        EXPECT_EQ(Form1->TabLabel[1]->caption(), "Measurements");
    }
    void expectNoError() {
        for (const std::string& e : platform::application().handlerExceptions())
            ADD_FAILURE() << "exception in a handler: " << e;
        for (const auto& m : services_->messages())
            if (m.request.kind == platform::MsgKind::Error) ADD_FAILURE() << "error message: " << m.request.text;
        for (const std::string& d : services_->unansweredDialogs()) std::cout << "unanswered while opening: " << d << '\n';
    }

    QTemporaryDir programDir_;
};

class SmokeWindow : public Smoke, public ::testing::WithParamInterface<std::string> {};

TEST_P(SmokeWindow, OpensAndRendersInBothLanguagesWithoutAnError) {
    start();
    platform::Form* form = platform::application().findForm(GetParam());
    ASSERT_NE(form, nullptr) << GetParam() << " is not created by the program";
    render(*form, "de");
    switchToEnglish();
    render(*form, "en");
    expectNoError();
}

/// Notes whether a widget was painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QObject* watched) { watched->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

TEST_F(Smoke, TheProgramPaintsItsMainWindowFirstAndThenMakesEveryOtherWindow) {
    // As the program's main does it.
    resetSharedRecords();
    expectAllDialogsAnswered_ = false;
    std::unique_ptr<PaintWatch> mainPainted;
    std::size_t formsBefore = 0;
    bool paintedBefore = false;
    platform::userAction([&] { shell::CreateMainWindow({programDir_.path().toStdString()}); });
    qtbind::AfterFirstPaint others([&] {
        formsBefore = platform::application().forms().size();
        paintedBefore = mainPainted && mainPainted->painted;
        platform::userAction([] { shell::CreateOtherWindows(); });
        binding_->attachAll();
    });
    binding_->attachAll();
    ASSERT_NE(Form1, nullptr);
    mainPainted = std::make_unique<PaintWatch>(binding_->window(*Form1).client());
    settle();
    for (int i = 0; i < 200 && !others.done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    ASSERT_TRUE(others.done());
    EXPECT_EQ(formsBefore, 1u) << "only the main window before its paint";
    EXPECT_TRUE(paintedBefore);
    for (const std::string& name : kProgramWindows) {
        platform::Form* form = platform::application().findForm(name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_NE(binding_->findWindow(*form), nullptr) << name << " has its window";
    }
    expectNoError();
}

INSTANTIATE_TEST_SUITE_P(Windows, SmokeWindow, ::testing::ValuesIn(kProgramWindows),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
