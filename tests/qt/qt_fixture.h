#pragma once
// The fixture of the binding's tests: Qt's offscreen platform, the Fusion
// style and a fixed font, a temporary configuration folder, scripted dialogs,
// and a guard that fails a test on a modal dialog instead of hanging on it.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "platform/form.h"
#include "qt/binding.h"
#include "qt/form_window.h"
#include "qt/headless_services.h"

/// Readable Qt strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qttest {

class QtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A form owned by the application, with its window built and shown.
    platform::Form& makeForm(const std::string& name, int width = 300, int height = 200);
    qtbind::FormWindow& window(platform::Form& form) { return binding_->window(form); }
    /// The widget showing `control`.
    QWidget* widget(const platform::Control& control);
    /// Runs queued repaints and posted events.
    void settle() { services_->settle(); }

    std::unique_ptr<qtbind::Binding> binding_;
    std::unique_ptr<qtbind::HeadlessServices> services_;
    QTemporaryDir configDir_;
    /// Cleared by a test that leaves dialogs unanswered on purpose.
    bool expectAllDialogsAnswered_ = true;

private:
    QTimer modalGuard_;
};

/// Colours within `tolerance` per channel.
::testing::AssertionResult near(QColor actual, QColor expected, int tolerance = 8);

}  // namespace qttest
