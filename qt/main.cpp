// The program: Qt application, the binding's services, every window, the loop.

#include <QApplication>

#include "platform/form.h"
#include "platform/services.h"
#include "qt/binding.h"
#include "qt/program_style.h"
#include "qt/qt_services.h"
#include "shell/program.h"

int main(int argc, char** argv) {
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
        platform::userAction([&] { shell::CreateForms(options); });
        binding.attachAll();

        if (!platform::application().terminated() && !platform::application().forms().empty()) exitCode = app.exec();

        binding.detachAll();
        platform::application().clear();
        platform::setServices(nullptr);
    }
    return exitCode;
}
