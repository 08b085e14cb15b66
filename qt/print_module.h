#pragma once
// Printing lives in a module of its own, loaded on the first use of the
// printer: the print support library costs every start of the program about
// a millisecond of loading, and most sessions never print.

#include <QRect>

class QPaintDevice;
class QPrinter;
class QString;
class QWidget;

namespace qtbind {

struct PrintModule {
    /// A new printer at 600 dpi; given back with deletePrinter.
    QPrinter* (*makePrinter)();
    void (*deletePrinter)(QPrinter* printer);
    /// The printer's page setup and print dialogs: whether the user accepted.
    bool (*setupDialog)(QPrinter& printer, QWidget* parent);
    bool (*printDialog)(QPrinter& printer, QWidget* parent);
    /// What a painter paints on.
    QPaintDevice* (*device)(QPrinter& printer);
    /// The printable area of the page in device pixels.
    QRect (*pageRect)(QPrinter& printer);
    int (*resolution)(QPrinter& printer);
    void (*setDocName)(QPrinter& printer, const QString& name);
    bool (*newPage)(QPrinter& printer);
};

/// The module's file name, beside the program or where the build put it.
inline constexpr const char* kPrintModuleFile = "libkorvalde_print.so";

}  // namespace qtbind

extern "C" const qtbind::PrintModule* korvalde_print_module();
