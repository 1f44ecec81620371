#include "AuthService.h"
#include "Overlay.h"
#include "Platform.h"
#include "Settings.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <zlib.h>

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace talvor::test;

namespace {

const QString failurePrefix = QStringLiteral("An error occurred: Failed to fetch users: ");

class Directory : public ::testing::Test {
protected:
    void SetUp() override { resetProcess(); }

    // Logs in with a live screen; returns the result and the one "oops" message (empty when none).
    std::pair<bool, QString> login(AuthService &auth, const QString &user = "eve",
                                   const QString &password = "pw") {
        QSignalSpy dialogs(Overlay::instance(), &Overlay::dialogRequested);
        QObject screen;
        const bool ok = awaitTask(auth.login(user, password, &screen));
        EXPECT_LE(dialogs.size(), 1);
        if (dialogs.isEmpty())
            return {ok, QString()};
        EXPECT_EQ(dialogs[0][1].value<Overlay::Dialog>(), Overlay::Dialog::Oops);
        return {ok, dialogs[0][2].toMap().value("message").toString()};
    }
};

TEST_F(Directory, AServerErrorIsAFailedLoginWithTheStatusInTheDialog) {
    DirectoryServer server;
    server.serve(500, directoryCsv({"1,eve,pw,admin,E,V,Tunisia,Tunis,F"}));
    AuthService auth(server.url());
    LogCapture log;
    const auto [ok, message] = login(auth);
    EXPECT_FALSE(ok);
    EXPECT_EQ(message, failurePrefix + "Failed to load data: 500");
    EXPECT_TRUE(log.has("Error fetching data: Failed to load data: 500"));
    EXPECT_FALSE(Platform::instance().preferences().contains("loggedInUser"));
}

TEST_F(Directory, NoAnswerTimesOut) {
    EXPECT_EQ(AuthService(QUrl("https://example.invalid/pub")).sheetsService().timeoutMs(), 10000);
    for (auto mode : {RawServer::Mode::Silent, RawServer::Mode::Trickle}) {
        RawServer server(mode);
        AuthService auth(server.url());
        auth.sheetsService().setTimeoutMs(400);
        QElapsedTimer clock;
        clock.start();
        const auto [ok, message] = login(auth);
        EXPECT_FALSE(ok);
        EXPECT_EQ(message, failurePrefix + "no answer within 400 ms");
        // A trickling server must not stretch the deadline.
        EXPECT_LT(clock.elapsed(), 30000);
    }
}

TEST_F(Directory, AMissingDirectorySettingIsNamedInTheDialog) {
    useSettings(QJsonObject{{"spreadsheetId", "x"}});
    AuthService auth;
    const auto [ok, message] = login(auth);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(message.startsWith(failurePrefix + "the setting \"directoryUrl\" is missing"))
        << message.toStdString();
}

TEST_F(Directory, NothingIsShownOnceTheScreenIsGone) {
    DirectoryServer server;
    server.serve(500, {});
    AuthService auth(server.url());
    QSignalSpy dialogs(Overlay::instance(), &Overlay::dialogRequested);
    LogCapture log;
    auto *screen = new QObject;
    QCoro::Task<bool> pending = auth.login("eve", "pw", screen);
    delete screen;
    EXPECT_FALSE(awaitTask(std::move(pending)));
    EXPECT_TRUE(dialogs.isEmpty());

    server.serve(200, directoryCsv({}));
    screen = new QObject;
    pending = auth.login("eve", "pw", screen);
    delete screen;
    EXPECT_FALSE(awaitTask(std::move(pending)));
    EXPECT_FALSE(log.has("Invalid username or password"));
}

struct BrokenBody {
    const char *name;
    QByteArray body;
};

void PrintTo(const BrokenBody &c, std::ostream *os) {
    *os << c.name;
}

class BrokenDirectory : public Directory, public ::testing::WithParamInterface<BrokenBody> {};

// Each body hides a user "eve" / "pw" inside a broken row: she must never get in.
TEST_P(BrokenDirectory, NeverAdmitsAUserFromABrokenRow) {
    DirectoryServer server;
    // Sent as it stands: compressing megabytes would only slow the test.
    server.serve(200, GetParam().body, "application/octet-stream");
    AuthService auth(server.url());
    const auto [ok, message] = login(auth);
    EXPECT_FALSE(ok);
    if (!message.isEmpty()) {
        EXPECT_TRUE(message.startsWith(failurePrefix)) << message.toStdString();
    }
    EXPECT_FALSE(Platform::instance().preferences().contains("loggedInUser"));
}

QByteArray junk() {
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes += char((i * 7919) % 251);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BrokenDirectory,
    ::testing::Values(BrokenBody{"UnterminatedQuote", directoryCsv({"1,\"open,x,y,z,a,b,c,d,e",
                                                                    "2,eve,pw,admin,E,V,Tunisia,Tunis,F"})},
                      BrokenBody{"BinaryJunk", junk() + "\r\n2,eve,pw,admin,E,V,Tunisia,Tunis,F\r\n"},
                      BrokenBody{"NotUtf8", directoryCsv({"2,eve,pw,admin,E,V,Tunisia,Tunis,F\xFF"})},
                      BrokenBody{"HugeLine", directoryCsv({QByteArray(8 * 1024 * 1024, 'x') + ",eve,pw"})}),
    [](const ::testing::TestParamInfo<BrokenBody> &info) { return std::string(info.param.name); });

struct Answer {
    const char *name;
    const char *contentType;
    QByteArray body;
    // What the dialog says after the prefix; empty: eve signs in.
    QString failure;
};

void PrintTo(const Answer &c, std::ostream *os) {
    *os << c.name;
}

class DirectoryAnswer : public Directory, public ::testing::WithParamInterface<Answer> {};

// What came back is named instead of ending in "Wrong username or password".
TEST_P(DirectoryAnswer, IsReadOrNamed) {
    DirectoryServer server;
    server.serve(200, GetParam().body, GetParam().contentType);
    AuthService auth(server.url());
    const auto [ok, message] = login(auth);
    if (GetParam().failure.isEmpty()) {
        EXPECT_TRUE(ok) << message.toStdString();
        EXPECT_EQ(message.toStdString(), "");
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(message.toStdString(), (failurePrefix + GetParam().failure).toStdString());
    }
}

const QByteArray eveRow = "2,eve,pw,admin,E,V,Tunisia,Tunis,F";
const QByteArray signInPage = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Sign in</title></head>"
                              "<body><form>id,username,password</form></body></html>\n";

INSTANTIATE_TEST_SUITE_P(
    Bodies, DirectoryAnswer,
    ::testing::Values(
        Answer{"SignInPage", "text/html; charset=utf-8", signInPage,
               "the directory link returned a web page, not CSV (text/html)"},
        Answer{"HtmlTypeWhateverTheBody", "text/html", directoryCsv({eveRow}),
               "the directory link returned a web page, not CSV (text/html)"},
        Answer{
            "PortalPageSentAsText", "text/plain",
            "\xEF\xBB\xBF  \r\n<HTML><HEAD><TITLE>Wi-Fi</TITLE></HEAD><BODY>Accept the terms</BODY></HTML>",
            "the directory link returned a web page, not CSV (text/plain)"},
        Answer{"PageSentAsBytes", "application/octet-stream", "<html><body>" + eveRow + "</body></html>",
               "the directory link returned a web page, not CSV (application/octet-stream)"},
        Answer{"CarriageReturnLineEnds",
               "text/csv",
               "id,username,password,role,name,lastname,Country,Branch,sex\r" + eveRow + "\r",
               {}},
        Answer{"MixedLineEnds",
               "text/csv",
               "id,username,password,role,name,lastname,Country,Branch,sex\n1,bob,x,p,B,O,T,T,M\r" + eveRow,
               {}},
        Answer{"EmptyBody", "text/csv", "", "the directory holds no users"},
        Answer{"HeaderOnly", "text/csv", directoryCsv({}), "the directory holds no users"},
        Answer{"OnlyShortRows", "text/csv", directoryCsv({"2,eve,pw,admin,E,V,Tunisia,Tunis", "3,x"}),
               "the directory holds no users"}),
    [](const ::testing::TestParamInfo<Answer> &info) { return std::string(info.param.name); });

struct Redirected {
    const char *start;
    // What the dialog says after the prefix; empty: eve signs in.
    QString failure;
};

// A redirect is followed only where the directory link itself could point, and never in circles.
TEST_F(Directory, RedirectsAreHeldToTheRuleOfTheSettings) {
    RoutedServer server;
    const RoutedServer::Answer directory{200, directoryCsv({eveRow}), {{"Content-Type", "text/csv"}}};
    server.answer("/content?id=1", directory);
    // The same directory on another host, in plain http: reachable, through the proxy below.
    server.answer("http://directory.example/pub", directory);
    server.redirect("/pub", server.url("/content?id=1").toString(), 307);
    server.redirect("/relative", "/content?id=1");
    server.redirect("/elsewhere", "http://directory.example/pub");
    server.redirect("/file", "file:///etc/passwd");
    server.redirect("/loop", "/loop-2", 301);
    server.redirect("/loop-2", "/loop", 301);
    server.redirect("/no-location", {});
    for (int hop = 0; hop < 10; ++hop)
        server.redirect(QStringLiteral("/hop%1").arg(hop), QStringLiteral("/hop%1").arg(hop + 1));
    server.redirect("/hop10", "/content?id=1");
    RoutedServer::ProxyScope proxy(server);

    const QString refused = QStringLiteral(": refused, so that nothing crosses the network unencrypted");
    const QList<Redirected> cases{
        {"/pub", {}},
        {"/relative", {}},
        {"/hop1", {}}, // ten redirects
        {"/elsewhere",
         "the directory link redirected to plain http:// on directory.example, which is not this device" +
             refused},
        {"/file", "the directory link redirected to a file: address: refused, only https:// is followed"},
        {"/loop", "the directory link redirects in a loop"},
        {"/hop0", "the directory link redirected more than 10 times"},
        {"/no-location", "Failed to load data: 302"},
    };
    for (const Redirected &c : cases) {
        AuthService auth(server.url(c.start));
        const auto [ok, message] = login(auth);
        EXPECT_EQ(ok, c.failure.isEmpty()) << c.start;
        EXPECT_EQ(message.toStdString(), c.failure.isEmpty() ? "" : (failurePrefix + c.failure).toStdString())
            << c.start;
    }
    EXPECT_FALSE(server.requests().contains("http://directory.example/pub"))
        << server.requests().join(' ').toStdString();
}

// Google's published link redirects once, https to https; https is never given up for http.
TEST_F(Directory, RedirectsOverTls) {
    RoutedServer tls(RoutedServer::Scheme::Https);
    RoutedServer plain;
    if (!tls.isListening())
        GTEST_SKIP() << "no TLS here";
    const RoutedServer::Answer directory{200, directoryCsv({eveRow}), {{"Content-Type", "text/csv"}}};
    tls.answer("/content", directory);
    plain.answer("/content", directory);
    tls.redirect("/pub", tls.url("/content").toString(), 307);
    tls.redirect("/downgrade", plain.url("/content").toString(), 307);

    AuthService published(tls.url("/pub"));
    EXPECT_TRUE(login(published).first);
    AuthService auth(tls.url("/downgrade"));
    const auto [ok, message] = login(auth);
    EXPECT_FALSE(ok);
    EXPECT_EQ(message.toStdString(), (failurePrefix + "the directory link redirected from https:// to plain "
                                                      "http:// on 127.0.0.1: refused, so that nothing "
                                                      "crosses the network unencrypted")
                                         .toStdString());
    EXPECT_TRUE(plain.requests().isEmpty());
}

TEST_F(Directory, ABodyCutShortIsAFailureNotAShorterDirectory) {
    // The connection drops inside her last cell: what arrived reads as a complete nine-cell row.
    RawServer server(RawServer::Mode::Truncated,
                     directoryCsv({"1,bob,pw,participant,B,O,T,T,M"}) + "2,eve,pw,admin,E,V,Tunisia,Tunis,F");
    AuthService auth(server.url());
    const auto [ok, message] = login(auth);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(message.startsWith(failurePrefix)) << message.toStdString();
    EXPECT_FALSE(login(auth, "bob", "pw").first);
}

// Qt's own words for this end in a bare "Decompression failed: ".
TEST_F(Directory, ABodyThatCannotBeDecompressedSaysSo) {
    RoutedServer server;
    const QByteArray csv = directoryCsv({eveRow});
    server.answer("/gzip", {200, "\x1f\x8b\x08\x00garbage" + csv, {{"Content-Encoding", "gzip"}}});
    server.answer("/deflate", {200, csv, {{"Content-Encoding", "deflate"}}});
    server.answer("/br", {200, csv, {{"Content-Encoding", "br"}}});
    for (const char *encoding : {"gzip", "deflate", "br"}) {
        AuthService auth(server.url(QStringLiteral("/") + encoding));
        const auto [ok, message] = login(auth);
        EXPECT_FALSE(ok);
        EXPECT_EQ(message.toStdString(), (failurePrefix + "the server sent a compressed body (" + encoding +
                                          ") that could not be decompressed")
                                             .toStdString());
    }
}

// Every request asks for gzip only (never brotli, whose decoder in Qt 6.4 crashed under load), and a
// gzip answer, or one sent plain, reads as the text it holds.
TEST_F(Directory, AnswersAreAskedForInGzipOnlyAndRead) {
    RoutedServer server;
    const QByteArray csv = directoryCsv({eveRow});
    QByteArray gzip;
    {
        z_stream stream{};
        ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
        QByteArray out(int(deflateBound(&stream, uLong(csv.size()))) + 32, '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(csv.constData()));
        stream.avail_in = uInt(csv.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
        out.resize(qsizetype(stream.total_out));
        deflateEnd(&stream);
        gzip = out;
    }
    server.answer("/gzip", {200, gzip, {{"Content-Encoding", "gzip"}}});
    server.answer("/plain", {200, csv, {}});
    for (const char *path : {"/gzip", "/plain"}) {
        AuthService auth(server.url(QString::fromLatin1(path)));
        EXPECT_TRUE(login(auth).first) << path;
    }
    ASSERT_FALSE(server.acceptEncodings().isEmpty());
    for (const QByteArray &encoding : server.acceptEncodings())
        EXPECT_EQ(encoding.toStdString(), "gzip");
}

// A directory of a few thousand rows stays far below the cap; twice a large congress is refused.
TEST_F(Directory, TheBodySizeCapIsAClearFailure) {
    const qsizetype mib = 1024 * 1024;
    const QByteArray filler = "1,user,pw,participant,Name,Lastname,Tunisia,Tunis,F";
    QList<QByteArray> rows(2 * mib / (filler.size() + 2) - 10, filler);
    rows.append(eveRow);
    const QByteArray underCap = directoryCsv(rows);
    ASSERT_LT(underCap.size(), 2 * mib);
    rows.insert(0, QByteArray(mib, 'x'));
    const QByteArray overCap = directoryCsv(rows);

    DirectoryServer server;
    server.serve(200, underCap, "application/octet-stream");
    AuthService fits(server.url());
    EXPECT_TRUE(login(fits).first);

    // Announced by its length, streamed without one, and compressed to far less than it holds.
    server.serve(200, overCap, "application/octet-stream");
    RawServer chunked(RawServer::Mode::Chunked, overCap);
    RoutedServer compressed;
    compressed.answer("/pub", {200, qCompress(overCap).mid(4), {{"Content-Encoding", "deflate"}}});
    for (const QUrl &url : {server.url(), chunked.url(), compressed.url("/pub")}) {
        AuthService auth(url);
        const auto [ok, message] = login(auth);
        EXPECT_FALSE(ok);
        EXPECT_EQ(message.toStdString(), (failurePrefix + "the directory is larger than 2 MiB").toStdString())
            << url.toString().toStdString();
    }
}

} // namespace
