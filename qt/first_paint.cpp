#include "qt/first_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace qtbind {

namespace {

/// The events a user sends to a window: the work runs before any of them.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

AfterFirstPaint::AfterFirstPaint(std::function<void()> work, std::chrono::milliseconds latest)
    : work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
    latest_.setSingleShot(true);
    connect(&latest_, &QTimer::timeout, this, &AfterFirstPaint::runNow);
    latest_.start(latest);
}

AfterFirstPaint::~AfterFirstPaint() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void AfterFirstPaint::runNow() {
    if (!work_) return;
    latest_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    // Taken out first: the work may run an event loop (a message box) that
    // delivers the queued call or more input.
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    work();
}

bool AfterFirstPaint::eventFilter(QObject*, QEvent* event) {
    if (!work_) return false;
    if (isUserInput(event->type())) {
        runNow();
    } else if (event->type() == QEvent::Paint && !queued_) {
        // The paint is done once the event loop comes back.
        queued_ = true;
        QMetaObject::invokeMethod(this, &AfterFirstPaint::runNow, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace qtbind
