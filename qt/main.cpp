// The program: Qt application, the binding's services, every window, the loop.

#include <QApplication>

#include "platform/form.h"
#include "platform/services.h"
#include "qt/binding.h"
#include "qt/first_paint.h"
#include "qt/font_warmup.h"
#include "qt/program_style.h"
#include "qt/qt_services.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    qtbind::FontConfigWarmUp fonts;   // while Qt starts
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);   // the main form's closing ends the program
    QApplication::setStyle(qtbind::programStyle());

    int exitCode = 0;
    {
        qtbind::Binding binding;
        qtbind::QtServices services(binding);
        platform::setServices(&services);
        // exit(), not quit(): quitting would close every window, running their close handlers.
        platform::application().OnTerminate = [] { QCoreApplication::exit(0); };

        shell::StartOptions options;
        options.programDir = QCoreApplication::applicationDirPath().toStdString();
        fonts.wait();   // before the first text
        platform::userAction([&] { shell::CreateMainWindow(options); });
        // The main window is painted first, the other windows are made right
        // after (before any input reaches a window). Watched from here on: a
        // message the main window's creation showed is no paint of it.
        qtbind::AfterFirstPaint otherWindows([&binding] {
            platform::userAction([] { shell::CreateOtherWindows(); });
            binding.attachAll();
        });
        binding.attachAll();
        if (platform::application().terminated()) otherWindows.runNow();   // as ever, all of them

        if (!platform::application().terminated() && !platform::application().forms().empty()) exitCode = app.exec();
        otherWindows.runNow();   // the loop ended first: the windows are made (and saved) as ever

        binding.detachAll();
        platform::application().clear();
        platform::setServices(nullptr);
    }
    return exitCode;
}
