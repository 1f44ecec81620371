#include "Network.h"

#include "Connectivity.h"

#include "Device.h"
#include "ProcessState.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {
QPointer<QNetworkAccessManager> nam;

// Idle keep-alive connections to a server that has gone would otherwise be reused.
const bool registered = ProcessState::add("network connections", [] {
    if (nam)
        nam->clearConnectionCache();
});

// Answers are asked for with gzip only: Qt's own Accept-Encoding also offers brotli, whose decoder in
// Qt 6.4 crashed under load. Qt decodes nothing once the header is set, so gzip (and deflate, which
// some servers send anyway) is inflated here as the body arrives, and any other coding is refused.
class BodyDecoder {
public:
    ~BodyDecoder() {
        if (m_started)
            inflateEnd(&m_stream);
    }
    // False when the coding is not one this decoder reads or the data is not valid.
    bool add(const QByteArray &coding, const QByteArray &chunk, QByteArray *out) {
        if (m_failed)
            return false;
        if (!m_decided) {
            m_decided = true;
            const QByteArray name = coding.trimmed().toLower();
            m_inflating = !(name.isEmpty() || name == "identity");
            if (m_inflating && name != "gzip" && name != "x-gzip" && name != "deflate")
                return fail();
            if (m_inflating) {
                // 15 + 32: a gzip or a zlib header, whichever the data has.
                if (inflateInit2(&m_stream, 15 + 32) != Z_OK)
                    return fail();
                m_started = true;
            }
        }
        if (!m_inflating) {
            *out += chunk;
            return true;
        }
        if (chunk.isEmpty() || m_ended)
            return true; // nothing to inflate, or what follows the end (ignored)
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        m_stream.avail_in = uInt(chunk.size());
        char buffer[16384];
        while (m_stream.avail_in > 0 && !m_ended) {
            m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
            m_stream.avail_out = sizeof buffer;
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return fail();
            out->append(buffer, qsizetype(sizeof buffer - m_stream.avail_out));
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status == Z_BUF_ERROR && m_stream.avail_out != 0)
                break;
        }
        return true;
    }
    // The whole body has come: a compressed one must have ended.
    bool complete() const { return !m_failed && (!m_inflating || m_ended || !m_fed); }
    void fed() { m_fed = true; }
    bool failed() const { return m_failed; }

private:
    bool fail() {
        m_failed = true;
        return false;
    }
    z_stream m_stream{};
    bool m_decided = false;
    bool m_inflating = false;
    bool m_started = false;
    bool m_ended = false;
    bool m_failed = false;
    bool m_fed = false;
};

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

// Qt's errors that only restate an HTTP error status (the status itself says more).
bool restatesStatus(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// Why a redirect from `from` to `to` may not be followed; empty when it may. The target is held to
// the rule for configured service addresses, and https:// is never given up for plain http://.
QString refusedRedirect(const QUrl &from, const QUrl &to) {
    const QString refusal = QStringLiteral(": refused, so that nothing crosses the network unencrypted");
    switch (Settings::urlSafety(to)) {
    case Settings::UrlSafety::Https:
        return {};
    case Settings::UrlSafety::ThisDevice:
        if (from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("redirected from https:// to plain http:// on %1").arg(to.host()) + refusal;
        return {};
    case Settings::UrlSafety::PlainHttpElsewhere:
        return QStringLiteral("redirected to plain http:// on %1, which is not this device").arg(to.host()) +
               refusal;
    case Settings::UrlSafety::OtherScheme:
        return QStringLiteral("redirected to a %1: address: refused, only https:// is followed")
            .arg(to.scheme());
    case Settings::UrlSafety::Invalid:
        break;
    }
    return QStringLiteral("redirected to an address that is not valid");
}

} // namespace

QNetworkAccessManager &Network::manager() {
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        // Nothing is followed unless a request asks for it (Request::maxRedirects).
        nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        nam->setAutoDeleteReplies(false);
    }
    return *nam;
}

void Network::shutdown() {
    if (!nam)
        return;
    // Requests still on their way end now, as failures, so the coroutines awaiting them run to their
    // end instead of staying suspended while the process goes. One that starts another is ended too.
    for (int round = 0; round < 8; ++round) {
        bool aborted = false;
        for (QNetworkReply *reply : nam->findChildren<QNetworkReply *>()) {
            if (!reply->isFinished()) {
                reply->abort();
                aborted = true;
            }
        }
        if (!aborted)
            break;
    }
    delete nam;
    nam = nullptr;
}

namespace {

using Reply = Network::Reply;

// One request and its answer within `deadline`.
QCoro::Task<Reply> exchange(Network::Request request, std::chrono::milliseconds deadline) {
    QNetworkAccessManager &access = Network::manager();
    const bool ownDecoding = request.request.rawHeader("Accept-Encoding").isEmpty();
    if (ownDecoding)
        request.request.setRawHeader("Accept-Encoding", "gzip");
    // A redirect is an answer: fetch() decides whether to follow it.
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *raw = request.verb == "GET"
                             ? access.get(request.request)
                             : access.sendCustomRequest(request.request, request.verb, request.body);
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(raw);
    // Qt then reads from the socket only as fast as the body is taken below, so a body that will be
    // refused is not taken in whole (and decompressed in one go) first.
    if (request.maxBodyBytes > 0)
        raw->setReadBufferSize(256 * 1024);

    // Shared with the handlers below, which belong to the reply and may run after this frame is gone.
    auto result = std::make_shared<Reply>();
    const qint64 cap = request.maxBodyBytes;
    auto refuse = [raw, result] {
        result->failure = Reply::Failure::TooLarge;
        result->body.clear();
        raw->abort();
    };
    QTimer::singleShot(deadline, raw, [raw, result] {
        if (!raw->isFinished()) {
            result->failure = Reply::Failure::TimedOut;
            raw->abort();
        }
    });
    if (request.cancel) {
        QObject::connect(request.cancel.get(), &Network::CancelToken::cancelled, raw, [raw, result] {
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
    // Qt reports a body that fails to decompress as a content error beside the status, in words that
    // give no cause ("Decompression failed: "), and may then never finish.
    QObject::connect(
        raw, &QNetworkReply::errorOccurred, raw, [raw, result](QNetworkReply::NetworkError error) {
            const QByteArray encoding = raw->rawHeader("Content-Encoding").trimmed();
            const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (!result->ok() || error != QNetworkReply::UnknownContentError || encoding.isEmpty() ||
                status >= 400)
                return;
            result->failure = Reply::Failure::Transfer;
            result->errorText =
                QStringLiteral("the server sent a compressed body (%1) that could not be decompressed")
                    .arg(QString::fromLatin1(encoding));
            const QString cause = raw->errorString().section(QStringLiteral(": "), 1).trimmed();
            if (!cause.isEmpty())
                result->errorText += QStringLiteral(": ") + cause;
            result->body.clear();
            raw->abort();
        });
    // The body is taken as it arrives (after any decompression), so the cap holds for what is kept.
    auto decoder = std::make_shared<BodyDecoder>();
    const bool decoding = ownDecoding;
    auto take = [raw, result, cap, refuse, decoder, decoding] {
        if (!result->ok())
            return;
        const QByteArray chunk = raw->readAll();
        if (!decoding) {
            result->body += chunk;
        } else {
            if (!chunk.isEmpty())
                decoder->fed();
            if (!decoder->add(raw->rawHeader("Content-Encoding"), chunk, &result->body)) {
                result->body.clear();
                return;
            }
        }
        if (cap > 0 && result->body.size() > cap)
            refuse();
    };
    QObject::connect(raw, &QNetworkReply::readyRead, raw, take);

    const Device::Resumption resumption;
    Device *device = Device::current();
    if (device)
        ++device->traffic().exchanges;
    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished();
    resumption.resume();

    take();
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result->status = status.isValid() ? status.toInt() : 0;
    if (decoding && result->ok() && result->status < 400 && (decoder->failed() || !decoder->complete())) {
        result->failure = Reply::Failure::Transfer;
        result->errorText = QStringLiteral("the server sent a compressed body (%1) that could not be decompressed")
                                .arg(QString::fromLatin1(raw->rawHeader("Content-Encoding").trimmed()));
        result->body.clear();
    }
    if (device && result->status == 429)
        ++device->traffic().tooManyRequests;
    for (const QNetworkReply::RawHeaderPair &header : raw->rawHeaderPairs())
        result->headers.insert(header.first.toLower(), header.second);
    // Any other transfer error, even after a status, means the body may be cut short; beside a status
    // that is no error, every error is one.
    const QNetworkReply::NetworkError error = raw->error();
    if (result->ok() && error != QNetworkReply::NoError && (result->status < 400 || !restatesStatus(error))) {
        result->failure = Reply::Failure::Transfer;
        result->errorText = raw->errorString();
        result->networkError = error;
    }
    if (result->noConnection())
        Connectivity::instance().noteNoConnection();
    else if (result->status > 0)
        Connectivity::instance().noteAnswer();
    co_return std::move(*result);
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

bool Network::Reply::noConnection() const {
    if (failure == Failure::TimedOut)
        return status == 0;
    if (failure != Failure::Transfer || status != 0)
        return false;
    switch (networkError) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: // no route, network unreachable
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

QCoro::Task<Network::Reply> Network::fetch(Request request) {
    if (request.cancel && request.cancel->isCancelled()) {
        Reply cancelled;
        cancelled.failure = Reply::Failure::Cancelled;
        co_return cancelled;
    }
    // Followed by hand rather than by Qt, whose own following loses the answer after the second
    // redirect on one connection.
    const int maxRedirects = request.verb == "GET" ? std::max(0, request.maxRedirects) : 0;
    if (Device *device = Device::current())
        ++device->traffic().requests;
    const auto end = std::chrono::steady_clock::now() + request.deadline;
    QList<QUrl> visited{request.request.url().adjusted(QUrl::RemoveFragment)};
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            Reply late;
            late.failure = Reply::Failure::TimedOut;
            co_return late;
        }
        Reply reply = co_await exchange(request, left);
        const QByteArray location = reply.headers.value("location");
        if (maxRedirects == 0 || !reply.ok() || !isRedirect(reply.status) || location.isEmpty())
            co_return reply;

        const QUrl from = request.request.url();
        const QUrl to = from.resolved(QUrl::fromEncoded(location.trimmed())).adjusted(QUrl::RemoveFragment);
        QString refusal = refusedRedirect(from, to);
        if (refusal.isEmpty() && visited.contains(to))
            refusal = QStringLiteral("redirects in a loop");
        if (refusal.isEmpty() && visited.size() > maxRedirects)
            refusal = QStringLiteral("redirected more than %1 times").arg(maxRedirects);
        if (!refusal.isEmpty()) {
            reply.failure = Reply::Failure::Redirect;
            reply.errorText = refusal;
            co_return reply;
        }
        visited.append(to);
        request.request.setUrl(to);
    }
}
