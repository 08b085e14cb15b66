#pragma once
// Notes the widgets that received a paint event, and can end the event loop
// once a given widget was painted.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>

class PaintSpy : public QObject {
public:
    PaintSpy() { qApp->installEventFilter(this); }
    ~PaintSpy() override { qApp->removeEventFilter(this); }
    bool painted(const QWidget* w) const { return painted_.count(w) != 0; }
    /// Quits the application's loop once `w` is painted.
    void quitWhenPainted(const QWidget* w) { target_ = w; }
    /// Prints when that widget's first paint was done, on the steady clock that the
    /// parent process reads too: "painted <ns>" (nothing if it never was).
    void printPaintTime() const {
        if (paintedAt_) std::printf("painted %lld\n", static_cast<long long>(paintedAt_->time_since_epoch().count()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(watched);
            if (watched == target_)
                QMetaObject::invokeMethod(
                    qApp,
                    [this] {
                        // The paint is done once the event loop comes back.
                        if (!paintedAt_) paintedAt_ = std::chrono::steady_clock::now();
                        QCoreApplication::exit(0);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::set<const QObject*> painted_;
    const QWidget* target_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> paintedAt_;
};
