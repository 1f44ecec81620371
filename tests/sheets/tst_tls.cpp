// The client never talks to a server whose certificate it cannot verify.
#include "SheetsTestSupport.h"
#include "TestKey.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace {

TEST(Tls, AnUnverifiableServerIsRefused) {
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    QTemporaryDir dir;
    const QString key = dir.filePath("key.pem");
    const QString cert = dir.filePath("cert.pem");
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                   "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    QFile keyFile(key), certFile(cert);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
    QSslServer server;
    server.setSslConfiguration(tls);
    int httpRequests = 0;
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&httpRequests, socket] {
                socket->readAll();
                ++httpRequests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
            });
        }
    });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort());

    const auto account = ServiceAccount::fromJson(TestKey::credentials(base + "/token"));
    ASSERT_TRUE(account.ok());
    Timings options;
    options.maxRetries = 0;
    auto connection = SheetsConnection::create(*account, QUrl(base), "id", options);
    const auto opened = awaitTask(connection->open());
    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(opened.error().contains("cannot get an access token")) << opened.error();
    EXPECT_EQ(httpRequests, 0);

    // The same server once its certificate is trusted: the request goes through.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration original = trusting;
    trusting.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    Network::manager().clearConnectionCache();
    const auto trusted = awaitTask(SheetsConnection::create(*account, QUrl(base), "id", options)->open());
    QSslConfiguration::setDefaultConfiguration(original);
    EXPECT_GT(httpRequests, 0);
    EXPECT_FALSE(trusted.ok());
    EXPECT_TRUE(trusted.error().contains("malformed")) << trusted.error();
}

} // namespace
