/*
 * Wraps Qt's print library in a constant table of plain functions, which a caller reaches through
 * the one exported entry and so needs no link to that library itself.
 */
#include "qt/print_module.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QPrinter* makePrinter() {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setResolution(600);
    return printer;
}

void deletePrinter(QPrinter* printer) { delete printer; }

bool setupDialog(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool printDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QPaintDevice* device(QPrinter& printer) { return &printer; }

// In pixels of the current resolution: 8 printable inches at 600 dpi are 4800 wide.
QRect pageRect(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()); }

int resolution(QPrinter& printer) { return printer.resolution(); }

void setDocName(QPrinter& printer, const QString& name) { printer.setDocName(name); }

bool newPage(QPrinter& printer) { return printer.newPage(); }

// Filled by position, in the order of PrintModule's fields. Swapping the two dialogs would still
// compile, as their types are the same.
const qtbind::PrintModule kModule{&makePrinter, &deletePrinter, &setupDialog, &printDialog, &device,
                                  &pageRect,    &resolution,    &setDocName,  &newPage};

}  // namespace

extern "C" __attribute__((visibility("default"))) const qtbind::PrintModule* korvalde_print_module() { return &kModule; }
