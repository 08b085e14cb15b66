#pragma once
// Work that waits for the first paint: the program paints its main window
// before it makes the others, so that the user sees it sooner.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace qtbind {

/// Runs `work` once, at the first of: control back at the event loop after
/// the first paint of any widget (a window's widgets are painted in one go);
/// the first input any window is about to get (a key, the mouse, a close
/// request, a drop), which then gets it after the work; `latest` after
/// construction (a window that is never painted); the call of runNow(). The
/// work may create and show windows. Made before the window to wait for is
/// painted (before the event loop runs after it was shown).
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> work,
                             std::chrono::milliseconds latest = std::chrono::milliseconds(250));
    ~AfterFirstPaint() override;

    /// Runs the work now unless it has run.
    void runNow();
    bool done() const { return !work_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> work_;
    QTimer latest_;
    bool queued_ = false;
};

}  // namespace qtbind
