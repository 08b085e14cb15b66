// The program's start as the benchmark times it: offscreen, the program's own
// services, every window created; it ends as soon as the main window is painted
// and prints when that was. Arguments: the program's folder, and optionally how
// many more times every module window is made (the program at its full size).

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "paint_spy.h"
#include "platform/form.h"
#include "qt/binding.h"
#include "qt/form_window.h"
#include "qt/program_style.h"
#include "qt/qt_services.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qtbind::programStyle());
    int exitCode = 0;
    {
        qtbind::Binding binding;
        qtbind::QtServices services(binding);
        platform::setServices(&services);
        PaintSpy spy;
        shell::CreateForms({argc > 1 ? argv[1] : QCoreApplication::applicationDirPath().toStdString()});
        if (argc > 2) shell::CreateModuleWindowCopies(std::atoi(argv[2]));
        binding.attachAll();
        platform::Form* main = platform::application().mainForm();
        if (!main) return 2;
        const QWidget* client = binding.window(*main).client();
        if (!spy.painted(client)) {
            spy.quitWhenPainted(client);
            QTimer::singleShot(20000, [&] { exitCode = 3; QCoreApplication::exit(3); });   // a dialog waits for nobody
            app.exec();
        }
        spy.printPaintTime();
        binding.detachAll();
        platform::application().clear();
        platform::setServices(nullptr);
    }
    return exitCode;
}
