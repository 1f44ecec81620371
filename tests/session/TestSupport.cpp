#include "TestSupport.h"

#include <QMutex>
#include <QTcpSocket>
#include <QTimer>

#include <httplib.h>

#include <chrono>

DirectoryServer::DirectoryServer()
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->Get(".*", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(m_mutex);
        ++m_hits;
        res.status = m_status;
        res.set_content(m_body.constData(), size_t(m_body.size()), m_contentType.c_str());
        // Without this the client keeps the connection open and stop() waits for it to time out.
        res.set_header("Connection", "close");
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() only works on a running server.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

DirectoryServer::~DirectoryServer() {
    m_server->stop();
    m_thread.join();
}

void DirectoryServer::serve(int status, QByteArray body, const char *contentType) {
    std::lock_guard lock(m_mutex);
    m_status = status;
    m_contentType = contentType;
    m_body = std::move(body);
}

QUrl DirectoryServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/spreadsheets/d/e/x/pub?gid=0&single=true&output=csv")
                    .arg(m_port));
}

RawServer::RawServer(Mode mode, QByteArray body)
    : m_mode(mode)
    , m_body(std::move(body)) {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Answer once the request head is complete.
                if (!socket->property("answered").toBool() && socket->peek(64 * 1024).contains("\r\n\r\n")) {
                    socket->setProperty("answered", true);
                    answer(socket);
                }
            });
        }
    });
}

QUrl RawServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/pub?output=csv").arg(serverPort()));
}

void RawServer::answer(QTcpSocket *socket) {
    switch (m_mode) {
    case Mode::Silent:
        return;
    case Mode::Trickle: {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: 1000000\r\n\r\n");
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(50);
        return;
    }
    case Mode::Truncated:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " +
                      QByteArray::number(m_body.size() + 1000) + "\r\n\r\n" + m_body);
        socket->flush();
        socket->disconnectFromHost();
        return;
    case Mode::Chunked:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nTransfer-Encoding: chunked\r\n\r\n");
        for (qsizetype at = 0; at < m_body.size(); at += 65536) {
            const QByteArray chunk = m_body.mid(at, 65536);
            socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
        }
        socket->write("0\r\n\r\n");
        return;
    }
}

namespace {
QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType, const QMessageLogContext &context, const QString &message) {
    QMutexLocker lock(&logMutex);
    logLines.append(QString::fromUtf8(context.category ? context.category : "default") +
                    QStringLiteral(": ") + message);
}
} // namespace

LogCapture::LogCapture() {
    QMutexLocker lock(&logMutex);
    logLines.clear();
    previousHandler = qInstallMessageHandler(collect);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::lines() {
    QMutexLocker lock(&logMutex);
    return logLines;
}

bool LogCapture::has(const QString &text) {
    const QStringList all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const QString &l) { return l.endsWith(QStringLiteral(": ") + text); });
}

bool LogCapture::anyContains(const QString &text) {
    const QStringList all = lines();
    return std::any_of(all.begin(), all.end(), [&](const QString &l) { return l.contains(text); });
}

QByteArray directoryCsv(const QList<QByteArray> &rows) {
    QByteArray csv("id,username,password,role,name,lastname,Country,Branch,sex\r\n");
    for (const QByteArray &row : rows)
        csv += row + "\r\n";
    return csv;
}
