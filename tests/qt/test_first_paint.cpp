// What the program does to show its main window sooner: work that waits for
// the first paint (the other windows) runs once, after the paint, before any
// input, or at the latest after its time; the font configuration read ahead
// on a thread of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "qt/first_paint.h"
#include "qt/font_warmup.h"

namespace {

/// A window that notes whether the work had run when it was painted and when
/// it got input.
class PaintProbe : public QWidget {
public:
    std::function<bool()> workDone;
    int paints = 0;
    bool doneAtFirstPaint = true, doneAtInput = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (paints++ == 0) doneAtFirstPaint = workDone();
        QPainter(this).fillRect(rect(), Qt::white);
    }
    void keyPressEvent(QKeyEvent*) override { doneAtInput = workDone(); }
    void mousePressEvent(QMouseEvent*) override { doneAtInput = workDone(); }
};

/// Runs the event loop until `until` holds, two seconds at most.
void runEventsUntilHolds(const std::function<bool()>& until) {
    QElapsedTimer clock;
    clock.start();
    while (!until() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(AfterFirstPaint, RunsOnceWhenTheEventLoopIsBackAfterTheFirstPaint) {
    int runs = 0;
    PaintProbe window;
    qtbind::AfterFirstPaint work([&] { ++runs; }, std::chrono::seconds(60));
    window.workDone = [&] { return work.done(); };
    window.resize(200, 100);
    window.show();
    runEventsUntilHolds([&] { return window.paints > 0 && runs > 0; });
    ASSERT_GT(window.paints, 0);
    EXPECT_FALSE(window.doneAtFirstPaint) << "the window is painted first";
    EXPECT_EQ(runs, 1);

    window.repaint();
    work.runNow();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later paints and calls run nothing more";
}

TEST(AfterFirstPaint, InputThatComesBeforeThePaintGetsThereAfterTheWork) {
    struct Case {
        const char* what;
        std::function<void(QWidget&)> send;
    };
    const Case cases[] = {
        {"a key", [](QWidget& w) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
             QApplication::sendEvent(&w, &key);
         }},
        {"a click", [](QWidget& w) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
             QApplication::sendEvent(&w, &press);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        PaintProbe window;   // never shown, so never painted
        qtbind::AfterFirstPaint work([&] { ++runs; }, std::chrono::seconds(60));
        window.workDone = [&] { return work.done(); };
        c.send(window);
        EXPECT_TRUE(window.doneAtInput);
        EXPECT_EQ(runs, 1);
        c.send(window);
        EXPECT_EQ(runs, 1);
    }
}

TEST(AfterFirstPaint, RunsAtTheLatestAfterItsTimeWhenNothingIsPainted) {
    int runs = 0;
    {
        qtbind::AfterFirstPaint work([&] { ++runs; }, std::chrono::milliseconds(1));
        runEventsUntilHolds([&] { return work.done(); });
        EXPECT_EQ(runs, 1);
    }
    {
        qtbind::AfterFirstPaint never([&] { ++runs; }, std::chrono::seconds(60));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "work that was never due does not run when it is dropped";
}

TEST(FontConfigWarmUp, TextIsMeasuredAsEverWhetherItWasWaitedForOrNot) {
    const QFont font(QStringLiteral("Tahoma"), 11);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Lautsprecher"));
    {
        qtbind::FontConfigWarmUp ahead;
        ahead.wait();
        ahead.wait();
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance(QStringLiteral("Lautsprecher")), width);
    }
    {
        qtbind::FontConfigWarmUp dropped;   // its destructor waits
    }
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(QStringLiteral("Lautsprecher")), width);
}

}  // namespace
