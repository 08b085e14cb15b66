#pragma once
// The Qt window of one form: its menu bar and its client area, which paints
// the form's retained surface and holds the widgets of the form's controls.

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>
#include <unordered_map>

#include "platform/form.h"
#include "qt/menus.h"
#include "qt/views.h"

class QMenuBar;

namespace qtbind {

class Binding;

class FormWindow : public QWidget, public platform::FormObserver {
public:
    FormWindow(platform::Form& form, Binding& binding);
    ~FormWindow() override;

    platform::Form& form() const { return form_; }
    Binding& binding() const { return binding_; }

    /// Creates the widgets of the form's controls (once; done on first show).
    void build();
    bool built() const { return built_; }
    /// The area the form's client coordinates refer to.
    QWidget* client() const { return client_; }
    /// The view of a control, once built.
    ControlView* view(const platform::Control& control) const;
    /// The surface was repainted: show it.
    void surfaceChanged();
    /// The window as the binding shows it, menu bar included (built if need be).
    QImage image();
    /// Whether the window has been shown before (its first place is the binding's to choose).
    bool shownBefore() const { return shownBefore_; }
    void setShownBefore() { shownBefore_ = true; }
    /// While the window is hidden: gives back its native window with its
    /// image and the widgets of its controls; the next show builds them anew
    /// from the form. What only the widgets knew (which one had the focus,
    /// scroll positions, an edit's or memo's cursor and selection) is kept for them.
    /// Nothing is given back while a dialog or menu of the window is open.
    void releaseWhileHidden();
    /// Right after a show: the kept scroll positions, once the views are laid out.
    void restoreScrolling();
    /// The form's border is fixed: the user cannot resize the window.
    bool fixedSize() const { return form_.borderStyle() != platform::FormBorder::Sizeable; }

    void controlChanged(platform::Control& control, platform::Prop what) override;
    void popupMenu(platform::PopupMenu& menu, int x, int y) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFormChange(platform::Prop what);
    void applyFormGeometry();
    /// The frame's buttons and whether the user may resize, as the form's border says.
    void applyBorderStyle();
    /// The smallest size that still shows every visible control.
    void applyMinimumSize();
    void addView(platform::Control& control);
    void stackChildren(const platform::Control& parent);
    void applyTabOrder();
    void collectTabStops(const platform::Control& parent, std::vector<QWidget*>& into) const;
    void menuChanged(platform::Control& control);
    void rebuildMenu();
    int menuHeight() const;
    /// What releaseWhileHidden keeps of the views it lets go (qt/hidden_window.cpp).
    void keepViewState();
    /// The focus, cursors and selections kept, on the views just built.
    void restoreViewState();
    bool hasOpenChildWindow() const;

    platform::Form& form_;
    Binding& binding_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    MenuBinder menus_;
    MenuBinder popupItems_;
    QMenu* popup_ = nullptr;
    std::unordered_map<const platform::Control*, std::unique_ptr<ControlView>> views_;
    bool built_ = false;
    int adding_ = 0;   ///< depth of addView: the outermost call places what it built
    bool menuRebuildPending_ = false;
    int placing_ = 0;   ///< the window is being sized by the model, not the user
    bool shownBefore_ = false;
    platform::FormBorder appliedBorder_ = platform::FormBorder::Sizeable;   ///< the border the frame shows
    /// What a view let go while hidden showed that its control does not hold.
    struct KeptView {
        int hScroll = 0, vScroll = 0;   ///< scroll bar values of a list, grid or memo
        int cursor = 0, anchor = 0;     ///< an edit's or memo's cursor and the other end of its selection
    };
    /// Keyed by the control (only looked up, never followed: it may be gone).
    std::unordered_map<const platform::Control*, KeptView> kept_;
    const platform::Control* keptFocus_ = nullptr;   ///< the control whose widget had the focus
};

}  // namespace qtbind
