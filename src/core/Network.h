#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

// The one network access manager of the process and the one way the app makes an HTTP request.
namespace Network {

// It outlives every screen: a reply owned by a screen's manager would be deleted with the screen and
// leave its awaiting coroutine suspended forever.
QNetworkAccessManager &manager();
// Deletes the manager while the event loop still runs, so abandoned replies are cleaned up.
void shutdown();

// Lets a caller give up on an answer it no longer needs (a map tile scrolled out of view): the fetch
// ends at once with Failure::Cancelled and the connection is freed.
class CancelToken : public QObject {
    Q_OBJECT
public:
    void cancel() {
        if (m_cancelled)
            return;
        m_cancelled = true;
        emit cancelled();
    }
    bool isCancelled() const { return m_cancelled; }
signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

struct Request {
    QNetworkRequest request;
    QByteArray verb = "GET";
    QByteArray body;
    // One deadline for the whole answer, body and redirects included: a server that trickles bytes
    // cannot hold a caller past it.
    std::chrono::milliseconds deadline{30000};
    // A body over this many bytes is refused as it arrives (0: no limit).
    qint64 maxBodyBytes = 0;
    // Redirects of a GET followed, at most this many; with 0 a redirect is an answer like any
    // other. Every target is held to the rule for service addresses (Settings::urlSafety: https://,
    // or plain http:// only to this device) and never leaves https:// for http://; a loop is not
    // followed.
    int maxRedirects = 0;
    // When set, cancelling it ends the request.
    std::shared_ptr<CancelToken> cancel;
};

struct Reply {
    // Redirect: a redirect was not followed (errorText says why). Cancelled: the caller gave up.
    enum class Failure { None, TimedOut, TooLarge, Transfer, Redirect, Cancelled };

    // 0 when no HTTP status arrived.
    int status = 0;
    QByteArray body;
    // Response headers by lower-cased name.
    QHash<QByteArray, QByteArray> headers;
    Failure failure = Failure::None;
    // The transport's words for a Transfer failure; why a Redirect was not followed.
    QString errorText;
    // The transport's code for a Transfer failure.
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;

    bool ok() const { return failure == Failure::None; }
    // No server could be reached: the connection was refused, the host not found, the network or
    // the route not there, or nothing came back in time. Asking again at once would find the same.
    bool noConnection() const;
};

QCoro::Task<Reply> fetch(Request request);

} // namespace Network
