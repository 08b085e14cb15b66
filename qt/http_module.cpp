/*
 * Fetches a URL and returns only when the transfer has ended, by running a local event loop while
 * data arrives. The body goes to the sink if there is one, else into the result; the function is
 * exported through a table with C linkage.
 */
#include "qt/http_module.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace {

using platform::HttpProgress;
using platform::HttpResult;

HttpResult transfer(const std::string& url, QIODevice* sink, const HttpProgress& progress) {
    // One manager per transfer: the program makes one at a time, and none
    // outlives the application object.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(QString::fromStdString(url))};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Korvalde"));
    QNetworkReply* reply = network.get(request);

    HttpResult result;
    QByteArray body;
    bool aborted = false, writeFailed = false;
    // A short write counts as a failure and ends the transfer.
    auto take = [&] {
        const QByteArray data = reply->readAll();
        if (!sink)
            body += data;
        else if (sink->write(data) != data.size() && !writeFailed) {
            writeFailed = true;
            reply->abort();
        }
    };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (aborted || !progress) return;
        // An unknown total is passed on as -1; a false answer cancels.
        if (!progress(received, total > 0 ? total : -1)) {
            aborted = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The program waits for the answer; the user cannot click meanwhile.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Fetches what arrived after the last readyRead.
    if (!aborted && !writeFailed) take();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP status the attribute converts to 0, so the reply's error alone decides.
    const bool statusOk = result.status == 0 || (result.status >= 200 && result.status < 300);
    result.ok = reply->error() == QNetworkReply::NoError && statusOk && !aborted && !writeFailed;
    // Our own reasons come first: abort() also sets an error on the reply, whose text would hide
    // them.
    if (aborted)
        result.error = "cancelled";
    else if (writeFailed)
        result.error = "cannot write the file";
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString().toStdString();
    else if (!statusOk)
        result.error = "HTTP status " + std::to_string(result.status);
    if (!sink) result.body = body.toStdString();
    delete reply;
    return result;
}

const qtbind::HttpModule kModule{&transfer};

}  // namespace

extern "C" __attribute__((visibility("default"))) const qtbind::HttpModule* korvalde_http_module() { return &kModule; }
