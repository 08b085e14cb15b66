// A hidden window lets go of what it needs only while shown: its native
// window with the window's image (the size of the window, 2 to 8 MB each)
// and the widgets of its controls. The form holds the window's state; the
// next show builds the widgets from it, as the first show did.

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <unordered_map>

#include "qt/form_window.h"

namespace qtbind {

using platform::Control;

namespace {

/// `w` lies in `window`, also across window boundaries (a dialog, a menu).
bool liesIn(const QWidget* w, const QWidget* window) {
    for (; w; w = w->parentWidget())
        if (w == window) return true;
    return false;
}

}  // namespace

bool FormWindow::hasOpenChildWindow() const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [this](const QWidget* w) { return w != this && w->isVisible() && liesIn(w, this); });
}

void FormWindow::releaseWhileHidden() {
    if (isVisible() || form_.visible() || hasOpenChildWindow()) return;
    if (built_) {
        keepViewState();
        // The widgets of the form's own controls hold those of the controls inside them.
        for (const auto& [control, v] : views_)
            if (QWidget* w = v->widget(); w && w->parentWidget() == client_) delete w;
        for (const auto& [control, v] : views_) delete v->widget();
        views_.clear();
        built_ = false;
    }
    if (testAttribute(Qt::WA_WState_Created)) destroy();
}

void FormWindow::keepViewState() {
    kept_.clear();
    keptFocus_ = nullptr;
    std::unordered_map<const QWidget*, const Control*> controlOf;
    for (const auto& [control, v] : views_) {
        const QWidget* w = v->widget();
        if (!w) continue;
        controlOf[w] = control;
        KeptView k;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            k.hScroll = area->horizontalScrollBar()->value();
            k.vScroll = area->verticalScrollBar()->value();
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            k.cursor = k.anchor = edit->cursorPosition();
            if (edit->hasSelectedText())
                k.anchor = k.cursor == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart();
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
            k.cursor = memo->textCursor().position();
            k.anchor = memo->textCursor().anchor();
        }
        if (k.hScroll || k.vScroll || k.cursor > 0 || k.anchor > 0) kept_[control] = k;
    }
    // The innermost control around the widget with the focus (a combo box's own edit has it).
    for (const QWidget* w = focusWidget(); w && w != this && !keptFocus_; w = w->parentWidget())
        if (const auto it = controlOf.find(w); it != controlOf.end()) keptFocus_ = it->second;
}

void FormWindow::restoreViewState() {
    for (const auto& [control, k] : kept_) {
        const auto it = views_.find(control);
        QWidget* w = it == views_.end() ? nullptr : it->second->widget();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The cursor where it was, at either end, within the text (the program may have shortened it).
            const int length = int(edit->text().size());
            const int anchor = std::min(k.anchor, length), cursor = std::min(k.cursor, length);
            edit->setSelection(anchor, cursor - anchor);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            QTextCursor cursor = memo->textCursor();
            const int end = memo->document()->characterCount() - 1;
            cursor.setPosition(std::min(k.anchor, end));
            cursor.setPosition(std::min(k.cursor, end), QTextCursor::KeepAnchor);
            memo->setTextCursor(cursor);
        }
    }
    // The window is hidden: this only notes where the focus goes when it is active again.
    if (const auto it = views_.find(keptFocus_); keptFocus_ && it != views_.end() && it->second->widget())
        it->second->widget()->setFocus(Qt::OtherFocusReason);
    keptFocus_ = nullptr;
}

void FormWindow::restoreScrolling() {
    for (const auto& [control, k] : kept_) {
        if (!k.hScroll && !k.vScroll) continue;
        const auto it = views_.find(control);
        auto* area = it == views_.end() ? nullptr : qobject_cast<QAbstractScrollArea*>(it->second->widget());
        if (!area) continue;
        // Item views lay out their items later on their own: the ranges are needed now.
        if (auto* items = qobject_cast<QAbstractItemView*>(area)) items->doItemsLayout();
        area->horizontalScrollBar()->setValue(k.hScroll);
        area->verticalScrollBar()->setValue(k.vScroll);
    }
    kept_.clear();
}

}  // namespace qtbind
