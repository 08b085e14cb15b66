// The smallest Qt Widgets program: one empty window, ended once it is painted.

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
    return app.exec();
}
