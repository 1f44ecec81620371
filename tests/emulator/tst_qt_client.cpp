// The emulator as Qt's own HTTP client sees it: redirects, percent-encoded ranges, form posts.
#include "ApiClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

using talvor::test::EmulatorProcess;

namespace {

struct QtReply {
    int status = 0;
    QByteArray body;
    QString contentType;
    QUrl finalUrl;
};

QtReply run(QNetworkAccessManager &nam, QNetworkReply *reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QtReply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    r.finalUrl = reply->url();
    reply->deleteLater();
    Q_UNUSED(nam);
    return r;
}

TEST(QtClient, FollowsThePublishedCsvRedirect) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("users", QJsonArray{QJsonArray{"id", "username"}, QJsonArray{"1", "admin"}}));
    QNetworkAccessManager nam;
    const QtReply r = run(nam, nam.get(QNetworkRequest(QUrl(emu.directoryUrl("users")))));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.contentType.startsWith("text/csv"));
    EXPECT_EQ(r.body, QByteArray("id,username\r\n1,admin"));
    EXPECT_NE(r.finalUrl.path(), QUrl(emu.directoryUrl("users")).path());
}

TEST(QtClient, TokenFormAndEncodedRangesWork) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("My Sheet", QJsonArray{QJsonArray{"a", "b"}}));
    QNetworkAccessManager nam;

    const QByteArray jwt =
        EmulatorProcess::signJwt(QJsonObject{{"alg", "RS256"}, {"typ", "JWT"}}, emu.defaultClaims(),
                                 emu.serviceAccountJson().value("private_key").toString().toLatin1());
    QNetworkRequest tokenRequest(QUrl(emu.tokenUri()));
    tokenRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    const QByteArray form =
        "grant_type=" + QUrl::toPercentEncoding("urn:ietf:params:oauth:grant-type:jwt-bearer") +
        "&assertion=" + QUrl::toPercentEncoding(QString::fromLatin1(jwt));
    const QtReply t = run(nam, nam.post(tokenRequest, form));
    ASSERT_EQ(t.status, 200) << t.body.toStdString();
    const QString token = QJsonDocument::fromJson(t.body).object().value("access_token").toString();

    const QString range = QString::fromLatin1(QUrl::toPercentEncoding("'My Sheet'!A1:B1"));
    QUrl url(emu.apiUrl() + "/" + emu.spreadsheetId() + "/values/" + range);
    url.setQuery("valueRenderOption=UNFORMATTED_VALUE");
    QNetworkRequest get(url);
    get.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    const QtReply v = run(nam, nam.get(get));
    ASSERT_EQ(v.status, 200) << v.body.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(v.body).object();
    EXPECT_EQ(o.value("range"), QJsonValue("'My Sheet'!A1:B1"));
    EXPECT_EQ(o.value("values"), QJsonValue(QJsonArray{QJsonArray{"a", "b"}}));

    QUrl appendUrl(emu.apiUrl() + "/" + emu.spreadsheetId() + "/values/" +
                   QString::fromLatin1(QUrl::toPercentEncoding("'My Sheet'!A1")) + ":append");
    appendUrl.setQuery("valueInputOption=USER_ENTERED&insertDataOption=INSERT_ROWS");
    QNetworkRequest post(appendUrl);
    post.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QtReply a = run(nam, nam.post(post, QByteArray(R"({"values":[["c","d"]]})")));
    ASSERT_EQ(a.status, 200) << a.body.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(a.body).object().value("updates").toObject().value("updatedRange"),
              QJsonValue("'My Sheet'!A2:B2"));
}

} // namespace
