// The program's resident memory as the memory benchmark measures it, in a
// process of its own on the offscreen platform: every window created as the
// program starts, the main window painted; then every other window shown
// once (until it is painted) and hidden again. Prints one line per stage,
// "stage kB" (VmRSS), last after malloc_trim gave back the heap's free pages.
// The dialogs answer as in the headless driver: a window that asks something
// as it opens gets the default answer instead of waiting for a user.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

#include "paint_spy.h"
#include "platform/form.h"
#include "qt/binding.h"
#include "qt/form_window.h"
#include "qt/headless_services.h"
#include "qt/program_style.h"
#include "shell/program.h"

namespace {

/// The process's resident memory in kB, from /proc/self/status.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

/// Runs the event loop until `w` was painted (or a few seconds passed).
bool waitForPaint(PaintSpy& spy, const QWidget* w) {
    for (int i = 0; i < 2000 && !spy.painted(w); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return spy.painted(w);
}

void settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qtbind::programStyle());
    int exitCode = 0;
    {
        qtbind::Binding binding;
        qtbind::HeadlessServices services(binding);
        platform::setServices(&services);
        PaintSpy spy;
        platform::userAction(
            [&] { shell::CreateForms({argc > 1 ? argv[1] : QCoreApplication::applicationDirPath().toStdString()}); });
        binding.attachAll();
        platform::Form* main = platform::application().mainForm();
        if (!main || !waitForPaint(spy, binding.window(*main).client())) return 2;
        settle();
        std::printf("windows %zu\n", platform::application().forms().size());
        std::printf("start %ld\n", residentKb());

        for (const auto& form : platform::application().forms()) {
            if (form.get() == main) continue;
            platform::userAction([&] { form->show(); });
            if (!waitForPaint(spy, binding.window(*form).client())) {
                std::fprintf(stderr, "%s was not painted\n", form->name().c_str());
                exitCode = 3;
            }
            binding.flushRepaints();
            platform::userAction([&] { form->hide(); });
            settle();
        }
        settle();
        std::printf("shown %ld\n", residentKb());
        malloc_trim(0);
        std::printf("trimmed %ld\n", residentKb());
        std::fflush(stdout);

        binding.detachAll();
        platform::application().clear();
        platform::setServices(nullptr);
    }
    return exitCode;
}
