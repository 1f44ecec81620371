#include "Network.h"

#include "ProcessState.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
QPointer<QNetworkAccessManager> nam;

// Idle keep-alive connections to a server that has gone would otherwise be reused.
const bool registered = ProcessState::add("network connections", [] {
    if (nam)
        nam->clearConnectionCache();
});

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

// Qt's errors that only restate an HTTP error status (the status itself says more).
bool restatesStatus(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}
} // namespace

QNetworkAccessManager &Network::manager() {
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        nam->setAutoDeleteReplies(false);
    }
    return *nam;
}

void Network::shutdown() {
    delete nam;
}

QCoro::Task<Network::Reply> Network::fetch(Request request) {
    if (request.cancel && request.cancel->isCancelled()) {
        Reply cancelled;
        cancelled.failure = Reply::Failure::Cancelled;
        co_return cancelled;
    }
    QNetworkAccessManager &access = manager();
    QNetworkReply *raw = request.verb == "GET"
                             ? access.get(request.request)
                             : access.sendCustomRequest(request.request, request.verb, request.body);
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(raw);

    // Shared with the handlers below, which belong to the reply and may run after this frame is gone.
    auto result = std::make_shared<Reply>();
    const qint64 cap = request.maxBodyBytes;
    auto refuse = [raw, result] {
        result->failure = Reply::Failure::TooLarge;
        result->body.clear();
        raw->abort();
    };
    QTimer::singleShot(request.deadline, raw, [raw, result] {
        if (!raw->isFinished()) {
            result->failure = Reply::Failure::TimedOut;
            raw->abort();
        }
    });
    if (request.cancel) {
        QObject::connect(request.cancel.get(), &CancelToken::cancelled, raw, [raw, result] {
            if (!raw->isFinished()) {
                result->failure = Reply::Failure::Cancelled;
                result->body.clear();
                raw->abort();
            }
        });
    }
    if (cap > 0) {
        QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, result, cap, refuse] {
            const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
            if (result->ok() && length.isValid() && length.toLongLong() > cap)
                refuse();
        });
    }
    // The body is taken as it arrives (after any decompression), so the cap holds for what is kept.
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, result, cap, refuse] {
        if (!result->ok())
            return;
        result->body += raw->readAll();
        if (cap > 0 && result->body.size() > cap)
            refuse();
    });

    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished();

    if (result->ok()) {
        result->body += raw->readAll();
        if (cap > 0 && result->body.size() > cap)
            refuse();
    }
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result->status = status.isValid() ? status.toInt() : 0;
    for (const QNetworkReply::RawHeaderPair &header : raw->rawHeaderPairs())
        result->headers.insert(header.first.toLower(), header.second);
    // Any other transfer error, even after a status, means the body may be cut short.
    const QNetworkReply::NetworkError error = raw->error();
    if (result->ok() && error != QNetworkReply::NoError && (result->status == 0 || !restatesStatus(error))) {
        result->failure = Reply::Failure::Transfer;
        result->errorText = raw->errorString();
    }
    co_return std::move(*result);
}
