#include "qt/binding.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "qt/convert.h"
#include "qt/form_window.h"

namespace qtbind {

namespace {

/// Moves the window so that its outer frame is centred in the available area
/// of its screen; a frame larger than the area keeps its title bar in view.
void centreOnScreen(QWidget& w) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = w.frameGeometry();
    frame.moveCenter(area.center());
    w.move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

}  // namespace

Binding::Binding() : Binding(Options{}) {}

Binding::Binding(Options options) : options_(options) { installFontSubstitutes(); }

Binding::~Binding() { detachAll(); }

FormWindow& Binding::window(platform::Form& form) {
    auto& slot = windows_[&form];
    if (!slot) slot = std::make_unique<FormWindow>(form, *this);
    return *slot;
}

FormWindow* Binding::findWindow(const platform::Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

void Binding::attachAll() {
    for (const auto& form : platform::application().forms()) {
        if (!attached_.insert(form.get()).second) continue;
        window(*form);
        for (const auto& control : form->controls())
            if (control->kind() == platform::ControlKind::Timer) timerChanged(static_cast<platform::Timer&>(*control));
    }
}

void Binding::detach(platform::Form& form) {
    attached_.erase(&form);
    std::erase(pending_, &form);
    for (const auto& control : form.controls())
        if (control->kind() == platform::ControlKind::Timer) timerDestroyed(static_cast<platform::Timer&>(*control));
    windows_.erase(&form);
}

void Binding::detachAll() {
    attached_.clear();
    pending_.clear();
    for (auto& [timer, qtimer] : timers_) delete qtimer;
    timers_.clear();
    windows_.clear();
}

void Binding::formVisibilityChanged(platform::Form& form) {
    FormWindow& w = window(form);
    if (!form.visible()) {
        w.hide();
        // The hidden window lets go of what it needs only when shown, once
        // control is back at the event loop it was hidden from: the event
        // that hid it may have come from one of its widgets, and a dialog's
        // loop in between waits as well (deferred deletion waits for that).
        auto* ticket = new QObject(this);
        QObject::connect(ticket, &QObject::destroyed, [window = QPointer<FormWindow>(&w)] {
            if (window) window->releaseWhileHidden();
        });
        ticket->deleteLater();
        return;
    }
    w.build();
    if (!w.isVisible() && form.position() == platform::FormPosition::ScreenCenter) {
        // Centred on its first showing only; later it keeps where the user left it.
        // The frame's size is known for sure once the window is shown.
        const bool first = !w.shownBefore();
        if (first) centreOnScreen(w);
        w.show();
        if (first) centreOnScreen(w);
        w.restoreScrolling();
    } else if (!w.isVisible()) {
        // The form's own position when it has one, else a cascade on the
        // screen at its first showing; later it keeps where the user left it.
        QPoint at(form.left(), form.top());
        const bool place = !at.isNull() || !w.shownBefore();
        if (at.isNull() && place) {
            at = QPoint(40 + 24 * (placed_ % 10), 40 + 24 * (placed_ % 10));
            ++placed_;
        }
        if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && place) {
            const QRect area = screen->availableGeometry();
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - 100)));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - 100)));
        }
        if (place) w.move(at);
        w.show();
        w.restoreScrolling();
    }
    w.setShownBefore();
    if (options_.activateShownWindows) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) w.raise();   // it cannot raise
        w.activateWindow();
    }
}

void Binding::invalidate(platform::Form& form) {
    if (std::find(pending_.begin(), pending_.end(), &form) == pending_.end()) pending_.push_back(&form);
    if (flushQueued_) return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { flushRepaints(); }, Qt::QueuedConnection);
}

void Binding::flushRepaints() {
    flushQueued_ = false;
    // A paint may ask for the next one: that waits for the next round.
    std::vector<platform::Form*> forms;
    forms.swap(pending_);
    const auto& alive = platform::application().forms();
    for (platform::Form* form : forms) {
        const bool known = std::any_of(alive.begin(), alive.end(), [&](const auto& f) { return f.get() == form; });
        if (!known || !form->visible()) continue;   // a hidden form paints when it is shown
        platform::userAction([form] { form->repaint(); });
        if (FormWindow* w = findWindow(*form)) w->surfaceChanged();
    }
}

void Binding::timerChanged(platform::Timer& timer) {
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(this);
        QObject::connect(qtimer, &QTimer::timeout, qtimer, [&timer] { platform::userAction([&timer] { timer.tick(); }); });
    }
    if (timer.timerEnabled() && timer.interval() > 0)
        qtimer->start(timer.interval());
    else
        qtimer->stop();
}

void Binding::timerDestroyed(platform::Timer& timer) {
    const auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    delete it->second;
    timers_.erase(it);
}

QImage Binding::renderForm(platform::Form& form) { return window(form).image(); }

bool Binding::saveFormPng(platform::Form& form, const QString& path) { return renderForm(form).save(path, "PNG"); }

QWidget* Binding::dialogParent() const {
    platform::Form* active = platform::application().activeForm();
    FormWindow* w = active ? findWindow(*active) : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

}  // namespace qtbind
