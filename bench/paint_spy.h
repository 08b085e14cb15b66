#pragma once
// Notes the widgets that received a paint event, and can end the event loop
// once a given widget was painted.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <set>

class PaintSpy : public QObject {
public:
    PaintSpy() { qApp->installEventFilter(this); }
    ~PaintSpy() override { qApp->removeEventFilter(this); }
    bool painted(const QWidget* w) const { return painted_.count(w) != 0; }
    /// Quits the application's loop once `w` is painted.
    void quitWhenPainted(const QWidget* w) { target_ = w; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(watched);
            if (watched == target_) QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::set<const QObject*> painted_;
    const QWidget* target_ = nullptr;
};
