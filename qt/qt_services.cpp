/*
 * Answers the platform's requests with Qt: a dialog is built from the request, run, and its
 * outcome turned back into platform types. Printing and HTTP go through function tables in
 * libraries loaded on first use; when one is missing, print requests return false or an empty
 * page, and HTTP requests an error text. The print dialogs and print jobs share one printer, made
 * when first needed. Timer and form notices are passed on to the binding, which must outlive this
 * object, since only a reference to it is kept.
 */
#include "qt/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QLibrary>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

#include "platform/canvas.h"
#include "platform/form.h"
#include "qt/binding.h"
#include "qt/convert.h"
#include "qt/http_module.h"
#include "qt/print_module.h"
#include "qt/replay.h"

namespace qtbind {

using namespace platform;

namespace {

/// A module of the program's, loaded once on its first use and kept to the
/// end: beside the program, else where the build put it; nothing when it is missing.
template <class Module>
const Module* loadModule(const char* file, const char* buildPath, const char* entryName) {
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(file);
    for (const QString& path : {beside, QString::fromUtf8(buildPath)}) {
        // The QLibrary object going out of scope does not unload the library, so the table the
        // entry returns stays valid.
        QLibrary library(path);
        if (!library.load()) continue;
        using Entry = const Module* (*)();
        // A file that loads but lacks the entry is passed over too, and the next path is tried.
        if (const auto entry = reinterpret_cast<Entry>(library.resolve(entryName))) return entry();
    }
    return nullptr;
}

const PrintModule* printModule() {
    // The search runs once and its failure is remembered as well: a module that was missing stays
    // missing until the program is started again.
    static const PrintModule* const module =
        loadModule<PrintModule>(kPrintModuleFile, KORVALDE_PRINT_MODULE_PATH, "korvalde_print_module");
    return module;
}

}  // namespace

QtServices::QtServices(Binding& binding) : binding_(binding), random_(std::random_device{}()) {}

QtServices::~QtServices() = default;

// ---- Dialogs ----

MsgResult QtServices::messageBox(const MessageRequest& request) {
    QMessageBox box(binding_.dialogParent());
    const std::string& title = request.caption.empty() ? application().title : request.caption;
    box.setWindowTitle(toQString(title));
    box.setText(toQString(request.text));
    switch (request.kind) {
    case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons buttons;
    switch (request.buttons) {
    case MsgButtons::Ok: buttons = QMessageBox::Ok; break;
    case MsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(buttons);
    // Esc and the window's close button give the mildest answer on offer. Cancel is tested first
    // because a Yes/No/Cancel box has both: it answers Cancel, a Yes/No box No, a lone Ok box Ok.
    box.setEscapeButton(buttons & QMessageBox::Cancel ? QMessageBox::Cancel
                        : buttons & QMessageBox::No   ? QMessageBox::No
                                                      : QMessageBox::Ok);
    if (request.helpContext != 0) {
        // Help opens the help page and leaves the question open.
        QPushButton* help = box.addButton(QMessageBox::Help);
        // Qt has connected the button so that a click ends the box. This cuts that connection, and
        // must come before the connect below, which it would cut too.
        help->disconnect();
        const int context = request.helpContext;
        QObject::connect(help, &QPushButton::clicked, &box, [this, context] {
            if (onHelp) onHelp(context);
        });
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: break;
    }
    // No button of the list above was clicked: the same answer as Esc gives.
    return request.buttons == MsgButtons::YesNo ? MsgResult::No
           : request.buttons == MsgButtons::Ok  ? MsgResult::Ok
                                                : MsgResult::Cancel;
}

std::optional<std::string> QtServices::inputBox(const std::string& caption, const std::string& prompt,
                                                const std::string& defaultValue) {
    QInputDialog dialog(binding_.dialogParent());
    dialog.setWindowTitle(toQString(caption));
    dialog.setLabelText(toQString(prompt));
    dialog.setTextValue(toQString(defaultValue));
    // A cancelled dialog gives nothing, an accepted empty field an empty string; callers can tell
    // them apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toStd(dialog.textValue());
}

FileDialogResult QtServices::fileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(binding_.dialogParent(), toQString(request.title), toQString(request.initialDir));
    const QStringList filters = toQtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1: index 2 selects filters[1]. An index of 0 or past the
        // end leaves the dialog's own choice.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
    if (!request.fileName.empty()) {
        const QFileInfo name(toQString(request.fileName));
        // A full path overrides the initial directory: "/data/a.txt" opens /data with a.txt
        // selected, while a bare "a.txt" is looked for in the initial one.
        if (name.isAbsolute()) dialog.setDirectory(name.absolutePath());
        dialog.selectFile(name.fileName());
    }
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(toQString(request.defaultExt));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    FileDialogResult result;
    // A cancelled dialog hands back the index it was given, and so does one without filters.
    result.filterIndex = request.filterIndex;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    QString chosen = dialog.selectedFiles().first();
    // Only a name without any suffix gets the default one: with "txt", "report" becomes
    // "report.txt" and "report.v2" stays as it is.
    if (!request.defaultExt.empty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += u'.' + toQString(request.defaultExt);
    result.accepted = true;
    result.fileName = toStd(chosen);
    if (!filters.isEmpty()) result.filterIndex = filterIndexOf(filters, dialog.selectedNameFilter());
    return result;
}

FileDialogResult QtServices::openFileDialog(const FileDialogRequest& request) { return fileDialog(request, false); }

FileDialogResult QtServices::saveFileDialog(const FileDialogRequest& request) { return fileDialog(request, true); }

std::optional<Color> QtServices::colorDialog(Color initial) {
    const QColor chosen = QColorDialog::getColor(toQColor(initial), binding_.dialogParent());
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

bool QtServices::printerSetupDialog() {
    const PrintModule* module = printModule();
    // The module is tested first, since printer() ends the whole program when it is missing. The
    // other print methods keep the same order.
    return module && module->setupDialog(printer(), binding_.dialogParent());
}

bool QtServices::printDialog() {
    const PrintModule* module = printModule();
    return module && module->printDialog(printer(), binding_.dialogParent());
}

// ---- Printer ----

QPrinter& QtServices::printer() {
    if (!printer_) {
        const PrintModule* module = printModule();
        if (!module) qFatal("the program's print module %s is missing", kPrintModuleFile);
        // QPrinter is only declared here, not defined, so the module must both make and delete it.
        // Its delete function can still be called when this object is destroyed, because the
        // module stays loaded.
        printer_ = Printer(module->makePrinter(), module->deletePrinter);
    }
    return *printer_;
}

PageInfo QtServices::printerPage() {
    const PrintModule* module = printModule();
    if (!module) return {};
    QPrinter& p = printer();
    const QRect page = module->pageRect(p);
    return {page.width(), page.height(), module->resolution(p)};
}

bool QtServices::printDocument(const PrintDocument& document) {
    const PrintModule* module = printModule();
    if (!module) return false;
    QPrinter& p = printer();
    // The print job starts with begin(), so its name has to be set before.
    module->setDocName(p, toQString(document.title));
    QPainter painter;
    if (!painter.begin(module->device(p))) return false;
    const QRect page = module->pageRect(p);
    bool first = true;
    for (const auto& list : document.pages) {
        if (!list) continue;
        // begin() has already opened the first sheet, so a new one is asked for only from the
        // second drawn page on. Empty entries are skipped before this and leave no blank sheet:
        // {null, A, B} prints A, then B, on two sheets.
        if (!first && !module->newPage(p)) break;
        first = false;
        const int w = document.pageWidth > 0 ? document.pageWidth : list->width;
        const int h = document.pageHeight > 0 ? document.pageHeight : list->height;
        painter.save();
        // A page without a size is drawn unscaled; dividing by its zero would give no usable
        // scale.
        if (w > 0 && h > 0) {
            // The smaller ratio fits the whole page and keeps its proportions. A page of 800 x
            // 1000 on a printable 4800 x 6600 gives 6 and 6.6, so it is drawn at 6, as 4800 x 6000
            // from the top left.
            const double scale = std::min(double(page.width()) / w, double(page.height()) / h);
            painter.scale(scale, scale);
        }
        ReplayOptions options;
        // A white background is left to the paper.
        options.fillBackground = list->background != colors::White;
        options.fontDpi = document.dpi > 0 ? document.dpi : module->resolution(p);
        replay(painter, *list, options);
        // Takes the scale off again; otherwise the next page's scale would be multiplied by this
        // one's.
        painter.restore();
    }
    return painter.end();
}

bool QtServices::printFormImage(Form& form) {
    const PrintModule* module = printModule();
    if (!module) return false;
    const QImage image = binding_.renderForm(form);
    QPrinter& p = printer();
    module->setDocName(p, toQString(form.caption()));
    QPainter painter;
    if (!painter.begin(module->device(p))) return false;
    const QRect page = module->pageRect(p);
    // The largest size of the same proportions that fits the page: 800 x 600 on 4800 x 6600
    // becomes 4800 x 3600. Small images are enlarged too.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return painter.end();
}

// ---- Clipboard and URLs ----

void QtServices::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(toQString(text)); }

std::string QtServices::clipboardText() { return toStd(QGuiApplication::clipboard()->text()); }

QImage pictureImage(const Picture& picture) {
    // At least 1 x 1, because a QImage without pixels cannot be painted on. Its new pixels hold no
    // defined values until the fill below.
    QImage image(std::max(1, picture.width()), std::max(1, picture.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    replay(painter, picture.canvas().list());
    painter.end();
    return image;
}

void QtServices::setClipboardPicture(const Picture& picture) { QGuiApplication::clipboard()->setImage(pictureImage(picture)); }

bool QtServices::openUrl(const std::string& url) {
    const QString text = toQString(url);
    // A local document, maybe with an anchor ("help.html#closed").
    const qsizetype hash = text.indexOf(u'#');
    // The anchor is split off first, since fromLocalFile would take '#' as part of the file name.
    // "help.html#closed" gives the file "help.html" and the fragment "closed"; a bare "#closed"
    // leaves no file name and falls through to the last line.
    const QString file = hash < 0 ? text : text.left(hash);
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        // Made absolute, since a relative path means nothing to the program that opens the URL.
        QUrl local = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        if (hash >= 0) local.setFragment(text.mid(hash + 1));
        return QDesktopServices::openUrl(local);
    }
    // fromUserInput adds a scheme where the text has none.
    return QDesktopServices::openUrl(QUrl::fromUserInput(text));
}

// ---- HTTP ----

namespace {

const HttpModule* httpModule() {
    static const HttpModule* const module =
        loadModule<HttpModule>(kHttpModuleFile, KORVALDE_HTTP_MODULE_PATH, "korvalde_http_module");
    return module;
}

}  // namespace

HttpResult QtServices::transfer(const std::string& url, QIODevice* sink, const HttpProgress& progress) {
    const HttpModule* module = httpModule();
    // Unlike printer(), a missing module does not end the program here: the caller gets an error
    // text it can show.
    if (!module) {
        HttpResult missing;
        missing.error = std::string("the program's network module ") + kHttpModuleFile + " is missing";
        return missing;
    }
    return module->transfer(url, sink, progress);
}

HttpResult QtServices::httpGet(const std::string& url, const HttpProgress& progress) {
    return transfer(url, nullptr, progress);
}

HttpResult QtServices::httpDownload(const std::string& url, const std::string& path, const HttpProgress& progress) {
    // Written beside the target and renamed at the end: never half a file.
    QSaveFile file(toQString(path));
    // An unwritable target is reported before anything is requested from the network.
    if (!file.open(QIODevice::WriteOnly)) {
        HttpResult failed;
        failed.error = toStd(file.errorString());
        return failed;
    }
    HttpResult result = transfer(url, &file, progress);
    if (!result.ok) {
        // Drops what was received so far; a file already at the path keeps its old content.
        file.cancelWriting();
        return result;
    }
    // Only commit puts the new content at the path. It can fail after a good transfer, so the
    // result has to be turned into a failure here.
    if (!file.commit()) {
        result.ok = false;
        result.error = toStd(file.errorString());
    }
    return result;
}

// ---- Event loop, timers, windows ----

void QtServices::processEvents() { QCoreApplication::processEvents(); }

void QtServices::timerChanged(Timer& timer) { binding_.timerChanged(timer); }

void QtServices::timerDestroyed(Timer& timer) { binding_.timerDestroyed(timer); }

void QtServices::formInvalidated(Form& form) { binding_.invalidate(form); }

void QtServices::formVisibilityChanged(Form& form) { binding_.formVisibilityChanged(form); }

// ---- Values of the machine ----

double QtServices::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

DateTime QtServices::now() {
    // One reading of the local clock serves all the fields. Separate readings around midnight
    // could join the old date to the new time.
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

Color paletteSystemColor(Color systemColor) {
    const QPalette palette = QApplication::palette();
    // Colours come from the active group unless another is named, so they do not vary with which
    // window has the focus.
    auto role = [&](QPalette::ColorRole r, QPalette::ColorGroup g = QPalette::Active) {
        return fromQColor(palette.color(g, r));
    };
    // Only the low byte selects: 0x8000000F gives 15, the button face. An index without a case,
    // such as 10 or 25, gets the window colour.
    switch (systemColor & 0xFF) {
    case 0: return role(QPalette::Button);              // scroll bar
    case 1: return rgb(0, 128, 128);                    // desktop: Qt knows none
    case 2: return role(QPalette::Highlight);           // active caption
    case 3: return role(QPalette::Mid);                 // inactive caption
    case 4: return role(QPalette::Window);              // menu
    case 5: return role(QPalette::Base);                // window (edits)
    case 6: return role(QPalette::Shadow);              // window frame
    case 7: return role(QPalette::WindowText);          // menu text
    case 8: return role(QPalette::Text);                // window text
    case 9: return role(QPalette::HighlightedText);     // caption text
    case 12: return role(QPalette::Dark);               // application workspace
    case 13: return role(QPalette::Highlight);
    case 14: return role(QPalette::HighlightedText);
    case 15: return role(QPalette::Window);             // button face
    case 16: return role(QPalette::Dark);               // button shadow
    case 17: return role(QPalette::Text, QPalette::Disabled);
    case 18: return role(QPalette::ButtonText);
    case 19: return role(QPalette::WindowText, QPalette::Disabled);
    case 20: return role(QPalette::Light);              // button highlight
    case 21: return role(QPalette::Shadow);             // 3D dark shadow
    case 22: return role(QPalette::Midlight);           // 3D light
    case 23: return role(QPalette::ToolTipText);
    case 24: return role(QPalette::ToolTipBase);
    default: return role(QPalette::Window);
    }
}

Color QtServices::systemColor(Color c) { return paletteSystemColor(c); }

// The qualified name is needed: inside the class a plain textExtent would find this method and
// call itself without end.
TextExtent QtServices::textExtent(const Font& font, const std::string& text) { return qtbind::textExtent(font, text); }

}  // namespace qtbind
