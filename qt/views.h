#pragma once
// A control shown as a Qt widget. A view puts the model's changes on its
// widget with the widget's signals blocked, and hands the widget's user
// events to the control's user...() entry points, so that nothing echoes.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/controls.h"

namespace qtbind {

class FormWindow;

class ControlView {
public:
    ControlView(platform::Control& control, FormWindow& window);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    platform::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    /// The widget the child controls' widgets are placed in.
    virtual QWidget* childHost() const { return widget_; }
    /// Places a child's widget (page controls insert their sheets as tabs).
    virtual void placeChild(ControlView& child);

    /// Shows one change of the model.
    void apply(platform::Prop what);
    /// Shows the control's whole state (a new view).
    void applyAll();

protected:
    /// Where the control's colour goes: the edit background (Base), the
    /// filled background (Window), or nowhere (buttons, painted controls).
    enum class ColorUse { None, Base, Window };

    void setWidget(QWidget* widget, ColorUse colorUse);
    virtual void applyGeometry();
    virtual void applyVisible();
    virtual void applyColor();
    virtual void applyFont();
    /// The control's enabled state; an edit shows a disabled state as read-only.
    virtual void applyEnabled();
    void applyHint();
    void applyCursor();
    /// Everything particular to the kind: texts, states, items, ranges.
    virtual void applyState() {}
    /// One change particular to the kind; shows the whole state unless overridden.
    virtual void applyChange(platform::Prop) { applyState(); }
    /// Runs a user action on the model (caught as the message loop does)
    /// and then shows the model's state again, which may differ from what
    /// the widget did on its own (a refused change, a radio button's siblings).
    void user(const std::function<void()>& action);
    /// True while the view writes the model's state to the widget.
    bool applying() const { return applying_ > 0; }

    FormWindow& window_;

private:
    platform::Control& control_;
    QPointer<QWidget> widget_;
    ColorUse colorUse_ = ColorUse::None;
    int applying_ = 0;
};

/// The kinds that have no widget of their own (timers, menus, menu items).
bool hasWidget(platform::ControlKind kind);
/// Graphic controls, which sit beneath the windowed controls of their parent.
bool isGraphicControl(platform::ControlKind kind);

/// A new view with its widget created in `host` (nullptr for kinds without widget).
std::unique_ptr<ControlView> createView(platform::Control& control, FormWindow& window, QWidget* host);

}  // namespace qtbind
