#include "qt/views.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/form.h"
#include "qt/convert.h"
#include "qt/view_kinds.h"

namespace qtbind {

using platform::Control;
using platform::ControlKind;
using platform::Prop;

ControlView::ControlView(Control& control, FormWindow& window) : window_(window), control_(control) {}

// The widget belongs to its Qt parent, which the window deletes.
ControlView::~ControlView() = default;

void ControlView::setWidget(QWidget* widget, ColorUse colorUse) {
    widget_ = widget;
    colorUse_ = colorUse;
}

void ControlView::placeChild(ControlView&) {}

void ControlView::apply(Prop what) {
    if (!widget_) return;
    ++applying_;
    {
        const QSignalBlocker block(widget_.data());
        switch (what) {
        case Prop::Geometry: applyGeometry(); break;
        case Prop::Visible: applyVisible(); break;
        case Prop::Enabled: applyEnabled(); break;
        case Prop::Hint: applyHint(); break;
        case Prop::Cursor: applyCursor(); break;
        case Prop::Color:
            applyColor();
            applyState();   // gauges and shapes paint their colours themselves
            break;
        case Prop::Font:
            applyFont();
            applyState();   // auto-sized labels follow their font
            break;
        default: applyChange(what); break;
        }
    }
    --applying_;
}

void ControlView::applyAll() {
    if (!widget_) return;
    ++applying_;
    {
        const QSignalBlocker block(widget_.data());
        applyFont();
        applyEnabled();
        applyHint();
        applyCursor();
        applyState();
        applyGeometry();
        applyVisible();
    }
    --applying_;
}

void ControlView::applyHint() { widget_->setToolTip(control_.showHint() ? toQString(control_.hint()) : QString()); }

void ControlView::applyCursor() {
    if (control_.cursor() == platform::Cursor::Default)
        widget_->unsetCursor();
    else
        widget_->setCursor(toQtCursor(control_.cursor()));
}

void ControlView::applyGeometry() {
    widget_->setGeometry(control_.left(), control_.top(), std::max(0, control_.width()), std::max(0, control_.height()));
}

void ControlView::applyVisible() { widget_->setVisible(control_.visible()); }

void ControlView::applyEnabled() { widget_->setEnabled(control_.enabled()); }

namespace {

/// Disabled text stays readable on the button face, on white and on the desktop colour.
const QColor kDisabledText(96, 96, 96);

/// The colour a control shows: its own, or for the button face that of the
/// first parent with a colour of its own, up to the window's colour.
platform::Color shownColor(const Control& control) {
    if (control.color() != platform::colors::BtnFace) return control.color();
    if (const Control* parent = control.parent()) return shownColor(*parent);
    if (const platform::Form* form = control.form(); form && &control != form) return form->color();
    return platform::colors::BtnFace;
}

bool isContainer(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::Panel || kind == ControlKind::RadioGroup;
}

}  // namespace

void ControlView::applyColor() {
    // A fresh palette sets only the roles named here; the others follow the parent.
    QPalette palette;
    bool fill = false;
    if (colorUse_ == ColorUse::Base) {
        palette.setColor(QPalette::Base, toQColor(control_.color()));
    } else if (colorUse_ == ColorUse::Window) {
        // The button face stands for the colour of what the control lies on:
        // check boxes, radio buttons and labels are then transparent, and a
        // group box or panel fills with that colour (covering what lies under it).
        const platform::Color shown = shownColor(control_);
        const Control* parent = control_.parent();
        const platform::Color under =
            parent ? shownColor(*parent) : control_.form() ? control_.form()->color() : platform::colors::BtnFace;
        fill = isContainer(control_.kind()) || shown != under;
        if (fill) palette.setColor(QPalette::Window, toQColor(shown));
    }
    if (control_.font().color != platform::colors::WindowText) {
        const QColor text = toQColor(control_.font().color);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    widget_->setPalette(palette);
    if (colorUse_ == ColorUse::Window) widget_->setAutoFillBackground(fill);
}

void ControlView::applyFont() {
    widget_->setFont(toQFont(control_.font()));
    applyColor();   // the font's colour lives in the palette
}

void ControlView::user(const std::function<void()>& action) {
    if (applying()) return;
    platform::userAction(action);
    apply(Prop::Other);
}

bool hasWidget(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
    case ControlKind::Timer:
    case ControlKind::MainMenu:
    case ControlKind::PopupMenu:
    case ControlKind::MenuItem: return false;
    default: return true;
    }
}

bool isGraphicControl(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::SpeedButton:
    case ControlKind::Image:
    case ControlKind::PaintBox:
    case ControlKind::Shape: return true;
    default: return false;
    }
}

std::unique_ptr<ControlView> createView(Control& control, FormWindow& window, QWidget* host) {
    if (!hasWidget(control.kind())) return nullptr;
    if (auto view = detail::makeTextView(control, window, host)) return view;
    if (auto view = detail::makeListView(control, window, host)) return view;
    return detail::makeBoxView(control, window, host);
}

namespace detail {

platform::ShiftState shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    platform::ShiftState s;
    s.shift = modifiers & Qt::ShiftModifier;
    s.ctrl = modifiers & Qt::ControlModifier;
    s.alt = modifiers & Qt::AltModifier;
    s.left = buttons & Qt::LeftButton;
    s.right = buttons & Qt::RightButton;
    s.middle = buttons & Qt::MiddleButton;
    return s;
}

platform::MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return platform::MouseButton::Left;
    case Qt::RightButton: return platform::MouseButton::Right;
    case Qt::MiddleButton: return platform::MouseButton::Middle;
    default: return platform::MouseButton::None;
    }
}

EventRelay::EventRelay(Control& control, int flags, QWidget* widget)
    : QObject(widget), control_(control), flags_(flags) {
    if (flags & Mouse) widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool EventRelay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (!(flags_ & Mouse)) break;
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        const auto shift = shiftState(e->modifiers(), e->buttons());
        const auto button = mouseButton(e->button());
        Control& c = control_;
        if (event->type() == QEvent::MouseMove) {
            platform::userAction([&] { c.userMouseMove(shift, at.x(), at.y()); });
        } else if (event->type() == QEvent::MouseButtonPress) {
            leftDown_ = e->button() == Qt::LeftButton;
            afterDoubleClick_ = false;
            platform::userAction([&] { c.userMouseDown(button, shift, at.x(), at.y()); });
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The platform's order: the first click clicked; the second press is the double click.
            afterDoubleClick_ = true;
            leftDown_ = false;
            platform::userAction([&] { c.userMouseDown(button, shift, at.x(), at.y()); });
            if (e->button() == Qt::LeftButton) platform::userAction([&] { c.userDblClick(); });
        } else {
            const bool click = leftDown_ && e->button() == Qt::LeftButton && !afterDoubleClick_ &&
                               static_cast<QWidget*>(watched)->rect().contains(at);
            leftDown_ = false;
            afterDoubleClick_ = false;
            platform::userAction([&] { c.userMouseUp(button, shift, at.x(), at.y()); });
            if (click) platform::userAction([&] { c.userClick(); });
        }
        // Told to this control only, not again to the parent it lies on.
        return true;
    }
    case QEvent::Wheel: {
        if (!(flags_ & Mouse)) break;
        auto* e = static_cast<QWheelEvent*>(event);
        const int delta = e->angleDelta().y();
        if (delta == 0) return true;
        const QPoint at = e->position().toPoint();
        const auto shift = shiftState(e->modifiers(), e->buttons());
        Control& c = control_;
        // One notch per 120 eighths of a degree, at least one per event.
        const int notches = std::max(1, std::abs(delta) / 120);
        for (int i = 0; i < notches; ++i)
            platform::userAction([&] { c.userMouseWheel(delta < 0, shift, at.x(), at.y()); });
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (!(flags_ & Focus)) break;
        // Focus that moves with the active window or a popup is no focus
        // change of the form (a message box does not make an edit lose it).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            break;
        Control& c = control_;
        if (event->type() == QEvent::FocusIn)
            platform::userAction([&] { c.userEnter(); });
        else
            platform::userAction([&] { c.userExit(); });
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

PaintedWidget::PaintedWidget(QWidget* parent, Paint paint) : QWidget(parent), paint_(std::move(paint)) {}

void PaintedWidget::paintEvent(QPaintEvent*) {
    if (!paint_) return;
    QPainter painter(this);
    paint_(painter, *this);
}

}  // namespace detail
}  // namespace qtbind
