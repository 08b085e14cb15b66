// korvalde-drive: the program without a display, played from standard input.
// The interpreter is drive/; this file plugs the Qt binding into it: Qt's
// events and the binding's repaints run after every command, and `png`
// renders a window as the binding shows it.

#include <QApplication>
#include <QStyleFactory>
#include <cstring>
#include <iostream>

#include "drive/driver.h"
#include "platform/form.h"
#include "platform/services.h"
#include "qt/binding.h"
#include "qt/headless_services.h"
#include "qt/program_style.h"

namespace {

class QtDriveHost : public drive::DriveHost {
public:
    QtDriveHost(qtbind::Binding& binding, qtbind::HeadlessServices& services) : binding_(binding), services_(services) {}
    void started() override { binding_.attachAll(); }
    void settle() override { services_.settle(); }

    /// `png F PATH`: the form's window, menu bar included, into a PNG file.
    drive::Command pngCommand() {
        return {"png", "png F PATH", "renders the form's window as the Qt binding shows it into a PNG file", 2,
                [this](const drive::Call& c) {
                    platform::Form& form = c.form(0);
                    const std::string path = c.textAfter(1);
                    if (!binding_.saveFormPng(form, QString::fromStdString(path)))
                        throw drive::CommandError("cannot write '" + path + "'");
                }};
    }

private:
    qtbind::Binding& binding_;
    qtbind::HeadlessServices& services_;
};

}  // namespace

int main(int argc, char** argv) {
    drive::Driver::Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--program-dir") == 0 && i + 1 < argc) {
            options.programDir = argv[++i];
        } else if (std::strcmp(argv[i], "--lenient") == 0) {
            options.lenient = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: korvalde-drive [--program-dir DIR] [--lenient] < script\n";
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
        QtDriveHost host(binding, services);
        drive::Driver driver(services, host, options);
        driver.addCommand(host.pngCommand());
        exitCode = driver.run(std::cin, std::cout);
        binding.detachAll();
        platform::application().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setServices(nullptr);
    }
    return exitCode;
}
