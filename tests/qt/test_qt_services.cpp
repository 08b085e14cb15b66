// The program's services where Qt does the work: printing to a PDF printer,
// the clipboard's picture, HTTP against a local server.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/canvas.h"
#include "qt/qt_services.h"
#include "qt_fixture.h"

namespace {

using namespace platform;

// Runs the tests against a QtServices built on the fixture's binding. Each test gets a new fixture
// object, so printer settings made in one do not carry over to the next.
class Services : public qttest::QtTest {
protected:
    // Built on the first call and then kept, so the output set up by pdfOutput() still holds when
    // a test prints later.
    qtbind::QtServices& real() {
        if (!real_) real_ = std::make_unique<qtbind::QtServices>(*binding_);
        return *real_;
    }
    // Call it before printing or asking for the page: it turns the shared printer to a PDF file in
    // configDir_ and returns that file's path.
    QString pdfOutput() {
        real().printer().setOutputFormat(QPrinter::PdfFormat);
        const QString path = configDir_.filePath("out.pdf");
        real().printer().setOutputFileName(path);
        return path;
    }
    // A file that cannot be opened reads as empty, so a missing PDF fails the content check that
    // follows.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<qtbind::QtServices> real_;
};

TEST_F(Services, EveryRecordedPageIsPrinted) {
    const QString pdf = pdfOutput();
    PrintDocument document;
    document.title = "Closed box";
    const PageInfo page = real().printerPage();
    document.pageWidth = page.width;
    document.pageHeight = page.height;
    document.dpi = page.dpi;
    for (int i = 0; i < 2; ++i) {
        // A new canvas for each page keeps the first page's drawing out of the second snapshot.
        Canvas c;
        c.clear(colors::White, page.width, page.height);
        c.rectangle(100, 100, 2000, 1500);
        c.textOut(120, 120, "Seite " + std::to_string(i + 1));
        document.pages.push_back(c.snapshot());
    }
    ASSERT_TRUE(real().printDocument(document));
    // A PDF's page tree states its number of pages as /Count, here 2 for the two snapshots.
    EXPECT_TRUE(read(pdf).contains("/Count 2"));
}

TEST_F(Services, AFormImageIsPrintedOnOnePage) {
    Form& form = makeForm("Form1");
    form.show();
    settle();
    const QString pdf = pdfOutput();
    ASSERT_TRUE(real().printFormImage(form));
    EXPECT_TRUE(read(pdf).contains("/Count 1"));
}

TEST_F(Services, APictureOnTheClipboardIsItsRenderedImage) {
    Picture picture(20, 10);
    picture.canvas().brush.color = colors::Red;
    // Only the left half is filled: x = 5 falls in the red, x = 15 in the untouched white.
    picture.canvas().fillRect({0, 0, 10, 10});
    real().setClipboardPicture(picture);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(20, 10));
    EXPECT_TRUE(qttest::near(image.pixelColor(5, 5), Qt::red));
    EXPECT_TRUE(qttest::near(image.pixelColor(15, 5), Qt::white));
}

/// Answers every request with `body`, in pieces.
class LocalServer {
public:
    // Listening without a port lets the system pick a free one, which url() reads back. The
    // handlers run on the test's own thread, so they answer only while the event loop turns.
    explicit LocalServer(QByteArray body) : body_(std::move(body)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n")) return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body_.size()) +
                              "\r\nConnection: close\r\n\r\n");
                // mid() stops at the end of the body: 5 bytes go out as one piece, 2 MiB as 512.
                for (qsizetype at = 0; at < body_.size(); at += 4096) socket->write(body_.mid(at, 4096));
                // Closes only after the pending bytes are written.
                socket->disconnectFromHost();
            });
        });
    }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

private:
    QTcpServer server_;
    QByteArray body_;
};

TEST_F(Services, HttpGetsIntoMemoryAndDownloadsIntoAFile) {
    LocalServer server("3530\n");
    const HttpResult got = real().httpGet(server.url("/version.txt"), nullptr);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "3530\n");

    const QString path = configDir_.filePath("sheet.pdf");
    const HttpResult saved = real().httpDownload(server.url("/sheet.pdf"), path.toStdString(), nullptr);
    EXPECT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(read(path), "3530\n");
}

TEST_F(Services, ACancelledDownloadLeavesNoFileBehind) {
    // 2 << 20 is 2097152 bytes, far more than one piece, and the callback's false cancels the
    // download.
    LocalServer server(QByteArray(2 << 20, 'x'));
    const QString path = configDir_.filePath("big.zip");
    const HttpResult r = real().httpDownload(server.url("/big.zip"), path.toStdString(),
                                             [](std::int64_t, std::int64_t) { return false; });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
