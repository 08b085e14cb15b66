/*
 * Sets up one offscreen QApplication for the whole run, and a fresh binding, services object and
 * configuration folder for each test. The environment registers itself during static
 * initialisation, so Google Test runs its SetUp before the first test and the application exists
 * by the time a fixture needs it. Each fixture installs its services globally, and its TearDown
 * removes them before destroying them. A repeating timer watches for modal dialogs while a test
 * runs.
 */
#include "qt_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

#include "qt/program_style.h"

namespace qttest {

namespace {

/// One application for the whole test program.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt wants a private runtime folder; the machine may have none.
        runtimeDir_ = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(runtimeDir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir_->path().toUtf8());
        // QApplication keeps references to argc and argv, so they are static and outlive this
        // method.
        static int argc = 1;
        static char name[] = "korvalde-qt-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setStyle(qtbind::programStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
    void TearDown() override {
        // The application goes first, while the runtime folder it was started with still exists.
        app_.reset();
        runtimeDir_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void QtTest::SetUp() {
    ASSERT_TRUE(configDir_.isValid());
    qputenv("XDG_CONFIG_HOME", configDir_.path().toUtf8());
    binding_ = std::make_unique<qtbind::Binding>(
        qtbind::Binding::Options{.followWindowActivation = false, .activateShownWindows = false});
    services_ = std::make_unique<qtbind::HeadlessServices>(*binding_);
    platform::setServices(services_.get());
    // A modal dialog runs its own event loop, where this timer still fires.
    modalGuard_.setInterval(50);
    QObject::connect(&modalGuard_, &QTimer::timeout, &modalGuard_, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString();
        // reject() ends the dialog's exec() as a cancel, so the blocked caller gets a result and
        // the test goes on.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    modalGuard_.start();
}

void QtTest::TearDown() {
    modalGuard_.stop();
    if (expectAllDialogsAnswered_) {
        for (const std::string& d : services_->unansweredDialogs()) ADD_FAILURE() << "unanswered dialog: " << d;
    }
    // Detached while the forms still exist, because clear() then destroys them.
    binding_->detachAll();
    platform::application().clear();
    // No event loop runs between tests, so pending deleteLater() calls are carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setServices(nullptr);
    services_.reset();
    binding_.reset();
}

platform::Form& QtTest::makeForm(const std::string& name, int width, int height) {
    auto form = std::make_unique<platform::Form>(name);
    form->setClientSize(width, height);
    return *platform::application().addForm(std::move(form));
}

QWidget* QtTest::widget(const platform::Control& control) {
    // Null is a regular result: tests use it to see that a hidden window or panel has no widgets.
    auto* w = binding_->findWindow(*control.form());
    if (!w) return nullptr;
    auto* v = w->view(control);
    return v ? v->widget() : nullptr;
}

::testing::AssertionResult near(QColor actual, QColor expected, int tolerance) {
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

}  // namespace qttest
