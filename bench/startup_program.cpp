// The program's start as the benchmark times it: offscreen, the program's own
// services, the main window made and painted before the other windows, as the
// program does. It prints when the main window was painted and when every
// window was made, then ends. Arguments: the program's folder, and optionally
// how many more times every module window is made (the program at its full size).

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "paint_spy.h"
#include "platform/form.h"
#include "platform/services.h"
#include "qt/binding.h"
#include "qt/first_paint.h"
#include "qt/font_warmup.h"
#include "qt/form_window.h"
#include "qt/program_style.h"
#include "qt/qt_services.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    qtbind::FontConfigWarmUp fonts;   // while Qt starts
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qtbind::programStyle());
    int exitCode = 0;
    {
        qtbind::Binding binding;
        qtbind::QtServices services(binding);
        platform::setServices(&services);
        const int copies = argc > 2 ? std::atoi(argv[2]) : 0;
        PaintSpy spy;   // tells whether the main window was painted
        std::chrono::steady_clock::time_point painted, complete;
        fonts.wait();   // before the first text
        platform::userAction(
            [&] { shell::CreateMainWindow({argc > 1 ? argv[1] : QCoreApplication::applicationDirPath().toStdString()}); });
        // As the program: the other windows once the main window is painted.
        qtbind::AfterFirstPaint others([&] {
            painted = std::chrono::steady_clock::now();
            platform::userAction([&] {
                shell::CreateOtherWindows();
                if (copies > 0) shell::CreateModuleWindowCopies(copies);
            });
            binding.attachAll();
            complete = std::chrono::steady_clock::now();
            QCoreApplication::exit(0);
        });
        binding.attachAll();
        platform::Form* main = platform::application().mainForm();
        if (!main) return 2;
        QTimer::singleShot(20000, [&] { exitCode = 3; QCoreApplication::exit(3); });   // a dialog waits for nobody
        if (!others.done()) app.exec();
        if (!spy.painted(binding.window(*main).client())) exitCode = 4;   // the windows came without a paint
        std::printf("painted %lld\ncomplete %lld\n", static_cast<long long>(painted.time_since_epoch().count()),
                    static_cast<long long>(complete.time_since_epoch().count()));
        binding.detachAll();
        platform::application().clear();
        platform::setServices(nullptr);
    }
    return exitCode;
}
