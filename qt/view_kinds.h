#pragma once
// Inside the binding: the helpers the views of the different kinds share,
// and the makers of those views (one per source file).

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/controls.h"
#include "qt/views.h"

class QPainter;

namespace qtbind::detail {

platform::ShiftState shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
platform::MouseButton mouseButton(Qt::MouseButton button);

/// Hands a widget's mouse events (graphic controls and form surfaces) and
/// focus changes (windowed controls) to its control.
class EventRelay : public QObject {
public:
    enum Flag { Mouse = 1, Focus = 2 };
    EventRelay(platform::Control& control, int flags, QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Control& control_;
    int flags_;
    bool leftDown_ = false;
    bool afterDoubleClick_ = false;
};

/// A widget painted by a function: form surfaces, paint boxes, images,
/// shapes, gauges and panels.
class PaintedWidget : public QWidget {
public:
    using Paint = std::function<void(QPainter&, QWidget&)>;
    PaintedWidget(QWidget* parent, Paint paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

/// Labels, edits, memos, buttons, speed buttons, check boxes, radio buttons, status bars.
std::unique_ptr<ControlView> makeTextView(platform::Control& control, FormWindow& window, QWidget* host);
/// Combo boxes, list boxes, radio groups, string grids, scroll bars, up-downs.
std::unique_ptr<ControlView> makeListView(platform::Control& control, FormWindow& window, QWidget* host);
/// Group boxes, panels, page controls and their sheets, images, paint boxes, shapes, gauges.
std::unique_ptr<ControlView> makeBoxView(platform::Control& control, FormWindow& window, QWidget* host);

}  // namespace qtbind::detail
