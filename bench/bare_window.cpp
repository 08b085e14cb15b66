// The smallest Qt Widgets program: one empty window, ended once it is painted;
// it prints when that was.

#include <QApplication>
#include <QWidget>

#include "paint_spy.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaintSpy spy;
    QWidget window;
    window.resize(800, 600);
    spy.quitWhenPainted(&window);
    window.show();
    const int exitCode = app.exec();
    spy.printPaintTime();
    return exitCode;
}
