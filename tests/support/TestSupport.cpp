#include "TestSupport.h"

#include "Network.h"
#include "Platform.h"
#include "ProcessState.h"
#include "Settings.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace talvor::test {

void resetProcess() {
    ProcessState::resetAll();
    Platform::instance().useFakes();
}

void useSettings(const QJsonObject &settings, const QString &baseDir) {
    Settings::setCurrent(Settings::fromJson(settings, baseDir));
}

Timings fastTimings() {
    Timings timings;
    timings.sheetsTimeout = std::chrono::milliseconds(20000);
    timings.backoffBase = std::chrono::milliseconds(5);
    timings.backoffMax = std::chrono::milliseconds(50);
    timings.maxRetries = 3;
    timings.quotaWindow = std::chrono::milliseconds(120);
    timings.tileRetryBase = std::chrono::milliseconds(20);
    timings.tileRetryMax = std::chrono::milliseconds(200);
    timings.offlineRetryMax = std::chrono::milliseconds(200);
    timings.outboxJitter = std::chrono::milliseconds(20);
    timings.outboxGap = std::chrono::milliseconds(5);
    return timings;
}

// ---- log capture ----------------------------------------------------------------------------

namespace {
LogCapture *&activeCapture() {
    static LogCapture *capture = nullptr;
    return capture;
}
} // namespace

LogCapture::LogCapture() {
    activeCapture() = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
    activeCapture() = nullptr;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &context, const QString &message) {
    if (LogCapture *capture = activeCapture()) {
        QMutexLocker lock(&capture->m_mutex);
        capture->m_lines.append(
            {QString::fromUtf8(context.category ? context.category : "default"), message});
    }
}

QStringList LogCapture::lines() const {
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const auto &[category, message] : m_lines)
        out.append(category + QStringLiteral(": ") + message);
    return out;
}

QStringList LogCapture::lines(const char *category) const {
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const auto &[name, message] : m_lines)
        if (name == QLatin1String(category))
            out.append(message);
    return out;
}

bool LogCapture::has(const QString &message) const {
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_lines.cbegin(), m_lines.cend(),
                       [&](const auto &line) { return line.second == message; });
}

bool LogCapture::anyContains(const QString &text) const {
    const QStringList all = lines();
    return std::any_of(all.cbegin(), all.cend(), [&](const QString &line) { return line.contains(text); });
}

bool LogCapture::contains(const char *category, const QString &text) const {
    const QStringList all = lines(category);
    return std::any_of(all.cbegin(), all.cend(), [&](const QString &line) { return line.contains(text); });
}

// ---- directory server -----------------------------------------------------------------------

DirectoryServer::DirectoryServer()
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->Get(".*", [this](const httplib::Request &, httplib::Response &res) {
        std::unique_lock lock(m_mutex);
        ++m_hits;
        m_released.wait(lock, [this] { return !m_holding || m_stopped; });
        res.status = m_status;
        if (m_contentType.empty())
            res.body.assign(m_body.constData(), size_t(m_body.size()));
        else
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
    stop();
}

void DirectoryServer::serve(int status, QByteArray body, const char *contentType) {
    std::lock_guard lock(m_mutex);
    m_status = status;
    m_contentType = contentType;
    m_body = std::move(body);
}

void DirectoryServer::hold(bool holding) {
    {
        std::lock_guard lock(m_mutex);
        m_holding = holding;
    }
    m_released.notify_all();
}

void DirectoryServer::stop() {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
    }
    m_released.notify_all();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

QUrl DirectoryServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/spreadsheets/d/e/x/pub?gid=0&single=true&output=csv")
                    .arg(m_port));
}

// ---- misbehaving peer -----------------------------------------------------------------------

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

// ---- routed server --------------------------------------------------------------------------

namespace {

// A key and a certificate for 127.0.0.1, made by the openssl tool.
std::optional<QSslConfiguration> localTls() {
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                   "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    QFile keyFile(key), certFile(cert);
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0 || !keyFile.open(QIODevice::ReadOnly) ||
        !certFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
    return tls;
}

} // namespace

RoutedServer::RoutedServer(Scheme scheme)
    : m_scheme(scheme) {
    if (scheme == Scheme::Https) {
        const std::optional<QSslConfiguration> tls = localTls();
        if (!tls)
            return;
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        m_server = std::move(server);
        m_trustBefore = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = *m_trustBefore;
        trusting.addCaCertificate(tls->localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        Network::manager().clearConnectionCache();
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    m_server->listen(QHostAddress::LocalHost, 0);
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Requests without bodies, one after the other on a connection that stays open.
                QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
                for (qsizetype end; (end = pending.indexOf("\r\n\r\n")) >= 0;) {
                    // "GET <target> HTTP/1.1"
                    const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
                    QByteArray encoding;
                    for (const QByteArray &line : pending.left(end).split('\n'))
                        if (line.toLower().startsWith("accept-encoding:"))
                            encoding = line.mid(line.indexOf(':') + 1).trimmed();
                    m_acceptEncodings.append(encoding);
                    pending.remove(0, end + 4);
                    respond(socket, requestLine.value(1));
                }
                socket->setProperty("pending", pending);
            });
        }
    });
}

RoutedServer::~RoutedServer() {
    if (m_trustBefore) {
        QSslConfiguration::setDefaultConfiguration(*m_trustBefore);
        Network::manager().clearConnectionCache();
    }
}

bool RoutedServer::isListening() const {
    return m_server && m_server->isListening();
}

void RoutedServer::answer(const QString &at, Answer answer) {
    m_answers.insert(at, std::move(answer));
}

void RoutedServer::redirect(const QString &at, const QString &to, int status) {
    answer(at, Answer{status,
                      "<html><body>Moved</body></html>",
                      {{"Location", to.toUtf8()}, {"Content-Type", "text/html; charset=utf-8"}}});
}

QUrl RoutedServer::url(const QString &path) const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(QLatin1String(m_scheme == Scheme::Https ? "https" : "http"))
                    .arg(m_server ? m_server->serverPort() : 0)
                    .arg(path));
}

void RoutedServer::respond(QTcpSocket *socket, const QByteArray &target) {
    QString at = QString::fromLatin1(target);
    // A request for this server itself that came through the proxy is one for its own path.
    const QString own = url(QString()).toString();
    if (at.startsWith(own + u'/'))
        at = at.mid(own.size());
    m_requests.append(at);
    const auto found = m_answers.constFind(at);
    const Answer reply = found != m_answers.constEnd() ? *found : Answer{404, "not here", {}};
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Answer\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    socket->write(out + reply.body);
}

RoutedServer::ProxyScope::ProxyScope(const RoutedServer &server) {
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.url({}).port()));
    Network::manager().clearConnectionCache();
}

RoutedServer::ProxyScope::~ProxyScope() {
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    Network::manager().clearConnectionCache();
}

QByteArray directoryCsv(const QList<QByteArray> &rows) {
    QByteArray csv("id,username,password,role,name,lastname,Country,Branch,sex\r\n");
    for (const QByteArray &row : rows)
        csv += row + "\r\n";
    return csv;
}

} // namespace talvor::test
