/*
 * Keeps one Qt window and one form in step, in both directions. Changes in the form arrive at
 * controlChanged, which passes them to the window itself, the menus or the control's view;
 * resizing, closing, activation and a few keys go back to the form inside platform::userAction.
 * Views live in views_ once made, and a control may have none there, so lookups can give null. Two
 * counters mark nested work: placing_ keeps the window's own sizing from being taken for the
 * user's, and adding_ puts off sibling stacking and tab order until a whole subtree is in place.
 */
#include "qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

#include "qt/binding.h"
#include "qt/convert.h"
#include "qt/replay.h"
#include "qt/view_kinds.h"

namespace qtbind {

using platform::Control;
using platform::ControlKind;
using platform::Prop;

FormWindow::FormWindow(platform::Form& form, Binding& binding)
    : QWidget(nullptr, Qt::Window), form_(form), binding_(binding) {
    client_ = new detail::PaintedWidget(this, [this](QPainter& p, QWidget& w) {
        const platform::DisplayList& list = form_.canvas().list();
        // With a 300 by 200 list in a 400 by 200 client, the form's colour fills the whole area
        // first, so the strip the list does not reach is painted too.
        if (list.width < w.width() || list.height < w.height()) p.fillRect(w.rect(), toQColor(form_.color()));
        replay(p, list);
    });
    new detail::EventRelay(form, detail::EventRelay::Mouse, client_);
    setWindowTitle(toQString(form_.caption()));
    form_.setObserver(this);
    applyBorderStyle();
    applyFormGeometry();
}

FormWindow::~FormWindow() {
    // Another observer set in the meantime stays in place.
    if (form_.observer() == this) form_.setObserver(nullptr);
    views_.clear();
}

ControlView* FormWindow::view(const Control& control) const {
    const auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

// The order matters: the views must exist before stacking and tab order look them up, and
// restoreViewState comes last because it sets focus and selections on their widgets.
void FormWindow::build() {
    if (built_) return;
    built_ = true;
    for (Prop p : {Prop::Caption, Prop::Font, Prop::Color, Prop::Cursor, Prop::Enabled}) applyFormChange(p);
    if (form_.mainMenu()) rebuildMenu();
    // built_ is already true here, so without this count each addView would restack the form and
    // redo the tab order by itself.
    ++adding_;
    for (Control* child : form_.children()) addView(*child);
    --adding_;
    stackChildren(form_);
    applyTabOrder();
    applyFormGeometry();
    applyMinimumSize();
    restoreViewState();
}

void FormWindow::applyMinimumSize() {
    if (fixedSize()) return;   // the window's own size, set with its geometry
    // Every visible control stays in view; never more than the window's own size.
    int right = 0, bottom = 0;
    for (const Control* child : form_.children()) {
        if (!child->visible() || !hasWidget(child->kind())) continue;
        // Eight pixels of margin: a control at left 200 with width 100 asks for 308, which a
        // client width of 300 cuts to 300. Without visible controls the minimum is 0 plus the menu
        // bar.
        right = std::max(right, child->left() + child->width() + 8);
        bottom = std::max(bottom, child->top() + child->height() + 8);
    }
    const int w = std::min(right, std::max(1, form_.clientWidth()));
    const int h = std::min(bottom, std::max(1, form_.clientHeight()));
    setMinimumSize(w, h + menuHeight());
}

// Makes the view of one control and, by recursion, those of its visible children. It does nothing
// for a control that has a view already, so callers may repeat it. Below a parent that is still
// hidden nothing is made either; the child follows when the parent is added.
void FormWindow::addView(Control& control) {
    if (views_.count(&control) || !hasWidget(control.kind())) return;
    // A hidden control gets its widget when it is first shown, so the main
    // window's hidden panels cost nothing at start-up.
    if (!control.visible()) return;
    Control* parent = control.parent();
    ControlView* parentView = nullptr;
    QWidget* host = client_;
    if (parent && parent != &form_) {
        parentView = view(*parent);
        if (!parentView) {
            // Its parent is new as well: building the parent builds this one too.
            if (hasWidget(parent->kind())) addView(*parent);
            return;
        }
        host = parentView->childHost();
    }
    auto created = createView(control, *this, host);
    if (!created) return;
    ControlView* v = created.get();
    // Entered in the map before the children are added: they find their host through
    // view(control), and would otherwise start building this control again.
    views_[&control] = std::move(created);
    if (parentView) parentView->placeChild(*v);
    v->applyAll();
    ++adding_;
    for (Control* child : control.children()) addView(*child);
    --adding_;
    stackChildren(control);
    // Added to a window already built: its place among its siblings, beneath
    // the windowed ones if it is a graphic control, and in the tab order.
    if (built_ && adding_ == 0) {
        stackChildren(parent ? *parent : static_cast<const Control&>(form_));
        applyTabOrder();
    }
}

void FormWindow::stackChildren(const Control& parent) {
    // Graphic controls lie on their parent's surface, beneath the windowed ones.
    // Among the graphic controls a later one lies above an earlier one, so
    // they are lowered last to first.
    std::vector<QWidget*> graphic;
    for (const Control* child : parent.children()) {
        ControlView* v = view(*child);
        if (v && v->widget() && isGraphicControl(child->kind())) graphic.push_back(v->widget());
    }
    // For graphic controls A and then B, B is lowered first and A after it, which leaves A at the
    // very bottom and B just above it.
    for (auto it = graphic.rbegin(); it != graphic.rend(); ++it) (*it)->lower();
}

void FormWindow::collectTabStops(const Control& parent, std::vector<QWidget*>& into) const {
    std::vector<const Control*> windowed;
    for (const Control* child : parent.children()) {
        ControlView* v = view(*child);
        if (v && v->widget() && !isGraphicControl(child->kind())) windowed.push_back(child);
    }
    // Stable, so controls with the same tab order keep the order in which the parent lists them.
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder() < b->tabOrder(); });
    // A panel with order 0 that holds an edit, followed by a button with order 1, gives panel,
    // edit, button.
    for (const Control* child : windowed) {
        into.push_back(view(*child)->widget());
        collectTabStops(*child, into);   // a container's controls before its next sibling
    }
}

void FormWindow::applyTabOrder() {
    // The tab key follows the tab order, through each container's controls.
    std::vector<QWidget*> stops;
    collectTabStops(form_, stops);
    // Links neighbours pairwise from front to back, since each call continues the chain the one
    // before it made. Fewer than two stops need no link.
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// Only asks for a paint; the client draws the form's current display list when Qt delivers it.
void FormWindow::surfaceChanged() { client_->update(); }

QImage FormWindow::image() {
    build();
    applyFormGeometry();
    return grab().toImage();
}

void FormWindow::controlChanged(Control& control, Prop what) {
    if (&control == &form_) {
        applyFormChange(what);
        return;
    }
    switch (control.kind()) {
    case ControlKind::MainMenu:
    case ControlKind::PopupMenu:
    case ControlKind::MenuItem: menuChanged(control); return;
    case ControlKind::Timer: return;
    default: break;
    }
    // Changes before build need no record: build reads the form's state as it is then.
    if (!built_) return;
    // A control without a view may just have become visible, so any change to it is a chance to
    // add it; addView turns it away while it is still hidden.
    if (ControlView* v = view(control))
        v->apply(what);
    else
        addView(control);
}

void FormWindow::applyFormChange(Prop what) {
    switch (what) {
    case Prop::Caption: setWindowTitle(toQString(form_.caption())); break;
    case Prop::Geometry: applyFormGeometry(); break;
    case Prop::Surface: client_->update(); break;
    case Prop::Menu: menuChanged(form_); break;
    case Prop::Enabled: setEnabled(form_.enabled()); break;
    case Prop::Style:
        applyBorderStyle();
        applyFormGeometry();
        if (built_) applyMinimumSize();
        break;
    case Prop::Cursor:
        if (form_.cursor() == platform::Cursor::Default)
            client_->unsetCursor();
        else
            client_->setCursor(toQtCursor(form_.cursor()));
        break;
    case Prop::Font:
    case Prop::Color: {
        client_->setFont(toQFont(form_.font()));
        // The palette starts out empty and replaces the former one, so a change of either font or
        // colour has to set both entries again.
        QPalette palette;
        palette.setColor(QPalette::Window, toQColor(form_.color()));
        if (form_.font().color != platform::colors::WindowText)
            palette.setColor(QPalette::WindowText, toQColor(form_.font().color));
        client_->setPalette(palette);
        client_->update();
        // Controls showing the window's colour follow it.
        if (what == Prop::Color)
            for (const auto& [control, v] : views_) v->apply(Prop::Color);
        break;
    }
    default: break;
    }
}

int FormWindow::menuHeight() const {
    // Asks isHidden, not isVisible: a bar that was shown inside a window not yet on screen is not
    // visible, but its height must count already.
    return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
}

void FormWindow::applyFormGeometry() {
    ++placing_;
    const int w = std::max(1, form_.clientWidth()), h = std::max(1, form_.clientHeight());
    const int mh = menuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, w, mh);
    // A 640 by 480 client under a bar 22 high sits at y 22 in a window of 640 by 502.
    client_->setGeometry(0, mh, w, h);
    if (fixedSize()) {
        setFixedSize(w, h + mh);
    } else {
        // Lifts the maximum that setFixedSize left from an earlier fixed border.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(w, h + mh);
    }
    --placing_;
}

void FormWindow::applyBorderStyle() {
    // appliedBorder_ starts as Sizeable, which matches the plain window flags from the
    // constructor, so such a form never sets its flags again at the start.
    if (appliedBorder_ == form_.borderStyle()) return;
    appliedBorder_ = form_.borderStyle();
    Qt::WindowFlags flags = Qt::Window;
    switch (form_.borderStyle()) {
    case platform::FormBorder::Sizeable: break;
    case platform::FormBorder::Single:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case platform::FormBorder::Dialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    }
    // New frame flags hide a shown window: it comes back where it was.
    const bool shown = isVisible();
    // Read before the flags change, as setWindowFlags may move the window.
    const QPoint at = pos();
    setWindowFlags(flags);
    if (shown) {
        move(at);
        show();
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (placing_) return;
    const int mh = menuHeight();
    const int w = width(), h = std::max(1, height() - mh);
    if (menuBar_) menuBar_->setGeometry(0, 0, w, mh);
    client_->setGeometry(0, mh, w, h);
    // Qt delivers the resize of a hidden window only when it is shown, with placing_ back at 0;
    // comparing sizes keeps the form from hearing about a size it already has.
    if (w != form_.clientWidth() || h != form_.clientHeight())
        platform::userAction([&] { form_.userResize(w, h); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: it hides the window through the services, or ends the program.
    event->ignore();
    platform::userAction([this] { form_.userClose(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The form that is already active is left alone, so an activation that began in the model is
    // not sent back to it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && binding_.options().followWindowActivation &&
        platform::application().activeForm() != &form_)
        platform::userAction([this] { form_.userActivate(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: platform::userAction([this] { form_.userEscape(); }); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: platform::userAction([this] { form_.userEnterKey(); }); break;
    // Returns before accept, leaving it to QWidget whether the key goes on to a parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void FormWindow::popupMenu(platform::PopupMenu& menu, int x, int y) {
    if (!popup_) popup_ = new QMenu(this);
    popupItems_.build(menu, popup_);
    // Not exec(): the menu's choice arrives as an event, like every other.
    popup_->popup(client_->mapToGlobal(QPoint(x, y)));
}

// An item that either binder knows is updated in place. For others the walk up to the root
// decides: popups wait for their next opening, the rest queues a rebuild of the bar.
void FormWindow::menuChanged(Control& control) {
    if (control.kind() == ControlKind::MenuItem) {
        const auto& item = static_cast<const platform::MenuItem&>(control);
        const bool known = menus_.knows(item) || popupItems_.knows(item);
        menus_.apply(item);
        popupItems_.apply(item);
        if (known) return;
    }
    const Control* root = &control;
    while (root->kind() == ControlKind::MenuItem && root->parent()) root = root->parent();
    if (root->kind() == ControlKind::PopupMenu) return;   // built afresh at each popup
    // A new item or menu: rebuild the bar once the current event is done.
    if (menuRebuildPending_) return;
    // Adding twenty items within one event thus queues a single rebuild. As the window is the
    // call's context object, Qt drops the call if the window is destroyed first.
    menuRebuildPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { rebuildMenu(); }, Qt::QueuedConnection);
}

void FormWindow::rebuildMenu() {
    // Cleared first, so that a change from here on queues a rebuild of its own.
    menuRebuildPending_ = false;
    platform::Menu* menu = form_.mainMenu();
    if (!menu) return;
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
    }
    menus_.build(*menu, menuBar_);
    // Shown before the geometry is applied, because menuHeight counts a hidden bar as 0 and the
    // client would lie beneath it.
    menuBar_->show();
    applyFormGeometry();
}

}  // namespace qtbind
