#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <QCoroTask>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

// A user directory served over real HTTP on 127.0.0.1 (any free port), from its own thread.
class DirectoryServer {
public:
    DirectoryServer();
    ~DirectoryServer();

    // Text types go out compressed when the client accepts it, as real servers do.
    void serve(int status, QByteArray body, const char *contentType = "text/csv");
    // The address in the form of a publish-to-web link.
    QUrl url() const;
    int hits() const { return m_hits; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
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

// Collects every log line ("category: text") while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    static QStringList lines();
    static bool has(const QString &text);
    static bool anyContains(const QString &text);
};

// A directory body: the usual header row, then `rows`, each ended by CR LF.
QByteArray directoryCsv(const QList<QByteArray> &rows);

// QCoro::waitFor, also for results that have no default value (Result<T>).
template <typename T> T runTask(QCoro::Task<T> &&task) {
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(std::move(task));
    } else {
        auto wrap = [](QCoro::Task<T> inner) -> QCoro::Task<std::optional<T>> {
            co_return std::optional<T>(co_await std::move(inner));
        };
        return std::move(*QCoro::waitFor(wrap(std::move(task))));
    }
}
