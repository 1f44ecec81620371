#pragma once

#include "Timings.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <QCoroTask>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

// What every test of the app shares: a fresh process state, settings given directly, short
// timings, one log capture, one way to await a task, and the local servers the tests talk to.
namespace talvor::test {

// Forgets every process-wide state of the app (ProcessState::resetAll) and puts the device's
// services in as fakes (preferences in memory): the state of a process that has just started.
void resetProcess();

// The settings of this process, as if read from a file in `baseDir`.
void useSettings(const QJsonObject &settings, const QString &baseDir = {});

// Waits short enough for tests, long enough for a loaded machine under sanitizers: a request may
// take 20 s, retries back off from 5 ms.
Timings fastTimings();

// Runs the event loop until the task completes; also for results without a default value.
template <typename T> T awaitTask(QCoro::Task<T> &&task) {
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(std::move(task));
    } else {
        std::optional<T> out;
        QCoro::waitFor([](QCoro::Task<T> inner, std::optional<T> *result) -> QCoro::Task<> {
            result->emplace(co_await std::move(inner));
        }(std::move(task), &out));
        return std::move(*out);
    }
}

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Every line as "category: message".
    QStringList lines() const;
    // The messages of one category.
    QStringList lines(const char *category) const;
    // A line whose message is exactly `message`.
    bool has(const QString &message) const;
    bool anyContains(const QString &text) const;
    bool contains(const char *category, const QString &text) const;

private:
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<std::pair<QString, QString>> m_lines;
};

// A user directory served over real HTTP on 127.0.0.1 (any free port), from its own thread. Text
// types go out compressed when the client accepts it, as real servers do. It can hold its answers
// back until released, and stop listening altogether.
class DirectoryServer {
public:
    DirectoryServer();
    ~DirectoryServer();

    // An empty `contentType` sends none.
    void serve(int status, QByteArray body, const char *contentType = "text/csv");
    // While held, requests wait for release (or for stop).
    void hold(bool holding);
    // Nothing listens on the port any more; the address stays the same.
    void stop();
    // The address in the form of a publish-to-web link.
    QUrl url() const;
    int hits() const { return m_hits; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_holding = false;
    bool m_stopped = false;
    int m_status = 200;
    QByteArray m_body;
    std::string m_contentType = "text/csv";
    std::atomic<int> m_hits{0};
};

// A TCP peer on 127.0.0.1 that misbehaves at the HTTP level, on the test's own thread.
class RawServer : public QTcpServer {
public:
    enum class Mode {
        Silent,    // accepts and never answers
        Trickle,   // answers 200, then one byte now and then, never finishing
        Truncated, // answers 200 with a Content-Length longer than the body, then hangs up
        Chunked,   // answers 200 with the body in chunks and no length announced
    };
    RawServer(Mode mode, QByteArray body = {});
    QUrl url() const;

private:
    void answer(QTcpSocket *socket);
    Mode m_mode;
    QByteArray m_body;
};

// An HTTP server on 127.0.0.1, on the test's own thread, that answers each address as it was told:
// a body with the headers given, or a redirect to anywhere. Over TLS, its certificate (made for
// 127.0.0.1) is trusted by the process while it lives. It can also stand in as the process's HTTP
// proxy (ProxyScope), so that an address on any other host reaches it too. Addresses it was not
// told about answer 404.
class RoutedServer {
public:
    enum class Scheme { Http, Https };
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
    };
    explicit RoutedServer(Scheme scheme = Scheme::Http);
    ~RoutedServer();
    RoutedServer(const RoutedServer &) = delete;
    RoutedServer &operator=(const RoutedServer &) = delete;

    // False when it could not listen (or, over TLS, make its certificate).
    bool isListening() const;
    // `at` is a path on this server ("/pub?gid=0") or an absolute address on any host.
    void answer(const QString &at, Answer answer);
    // Answers `at` with a redirect to `to` (absolute or relative), with a small page as servers do.
    void redirect(const QString &at, const QString &to, int status = 302);
    // This server's own address of `path`.
    QUrl url(const QString &path) const;
    // Every address asked for, in order; absolute when it was for another host through the proxy.
    QStringList requests() const { return m_requests; }
    // The Accept-Encoding header of every request, in order ("" without one).
    QList<QByteArray> acceptEncodings() const { return m_acceptEncodings; }

    // While alive, every HTTP request of the process goes through `server` as its proxy.
    class ProxyScope {
    public:
        explicit ProxyScope(const RoutedServer &server);
        ~ProxyScope();
        ProxyScope(const ProxyScope &) = delete;
        ProxyScope &operator=(const ProxyScope &) = delete;
    };

private:
    void respond(QTcpSocket *socket, const QByteArray &target);
    Scheme m_scheme;
    std::unique_ptr<QTcpServer> m_server;
    std::optional<QSslConfiguration> m_trustBefore;
    QHash<QString, Answer> m_answers;
    QStringList m_requests;
    QList<QByteArray> m_acceptEncodings;
};

// A directory body: the usual header row, then `rows`, each ended by CR LF.
QByteArray directoryCsv(const QList<QByteArray> &rows);

} // namespace talvor::test
