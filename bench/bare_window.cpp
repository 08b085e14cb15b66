// The smallest Qt Widgets program: one empty window, ended once it is painted;
// it prints when that was. With the argument "text" the window shows one line
// of text as well, which measures what the first text of a program costs
// (the font database and the first font) apart from the program itself.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "paint_spy.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaintSpy spy;
    QWidget window;
    window.resize(800, 600);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto* label = new QLabel(QStringLiteral("Lautsprecher"), &window);
        label->move(10, 10);
    }
    spy.quitWhenPainted(&window);
    window.show();
    const int exitCode = app.exec();
    spy.printPaintTime();
    return exitCode;
}
