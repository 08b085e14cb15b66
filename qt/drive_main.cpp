// korvalde-drive: the program without a display, played from standard input.

#include <QApplication>
#include <QStyleFactory>
#include <cstring>
#include <iostream>

#include "platform/form.h"
#include "platform/services.h"
#include "qt/binding.h"
#include "qt/driver.h"
#include "qt/headless_services.h"
#include "qt/program_style.h"

int main(int argc, char** argv) {
    qtbind::Driver::Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--program-dir") == 0 && i + 1 < argc) {
            options.programDir = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: korvalde-drive [--program-dir DIR] < script\n";
            return 0;
        } else {
            std::cerr << "korvalde-drive: unknown argument '" << argv[i] << "'\n";
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qtbind::programStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    if (options.programDir.empty()) options.programDir = QCoreApplication::applicationDirPath().toStdString();

    int exitCode = 0;
    {
        qtbind::Binding binding({.followWindowActivation = false, .activateShownWindows = false});
        qtbind::HeadlessServices services(binding);
        platform::setServices(&services);
        qtbind::Driver driver(services, binding, options);
        exitCode = driver.run(std::cin, std::cout);
        binding.detachAll();
        platform::application().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setServices(nullptr);
    }
    return exitCode;
}
