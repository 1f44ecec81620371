#include "ServiceAccount.h"
#include "TestKey.h"

#include <QJsonDocument>
#include <QList>

#include <gtest/gtest.h>

TEST(ServiceAccountTest, RefusesCredentialsItCannotUse) {
    const struct {
        const char *name;
        std::function<void(QJsonObject &)> change;
        const char *error;
    } cases[] = {
        {"type missing", [](QJsonObject &c) { c.remove("type"); }, "not of type \"service_account\""},
        {"type user", [](QJsonObject &c) { c["type"] = "authorized_user"; },
         "not of type \"service_account\""},
        {"client_id missing", [](QJsonObject &c) { c.remove("client_id"); }, "lack \"client_id\""},
        {"client_id number", [](QJsonObject &c) { c["client_id"] = 12; }, "lack \"client_id\""},
        {"private_key missing", [](QJsonObject &c) { c.remove("private_key"); }, "lack \"private_key\""},
        {"private_key empty", [](QJsonObject &c) { c["private_key"] = ""; }, "lack \"private_key\""},
        {"client_email missing", [](QJsonObject &c) { c.remove("client_email"); }, "lack \"client_email\""},
        {"private_key garbage",
         [](QJsonObject &c) {
             c["private_key"] = "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
         },
         "not a PEM-encoded private key"},
        {"token_uri plain http elsewhere",
         [](QJsonObject &c) { c["token_uri"] = "http://oauth2.example.com/token"; }, "plain http://"},
        {"token_uri not a URL", [](QJsonObject &c) { c["token_uri"] = "token"; }, "not a valid URL"},
    };
    for (const auto &c : cases) {
        QJsonObject credentials = TestKey::credentials();
        c.change(credentials);
        const auto account = ServiceAccount::fromJson(credentials);
        ASSERT_FALSE(account.ok()) << c.name;
        EXPECT_TRUE(account.error().contains(QString::fromUtf8(c.error)))
            << c.name << ": " << account.error().toStdString();
        EXPECT_FALSE(account.error().contains("BEGIN")) << c.name;
    }
    EXPECT_TRUE(ServiceAccount::fromJson(TestKey::credentials()).ok());
}

TEST(ServiceAccountTest, AssertionIsASignedRs256Jwt) {
    const auto account = ServiceAccount::fromJson(TestKey::credentials("http://127.0.0.1:4000/token"));
    ASSERT_TRUE(account.ok()) << account.error().toStdString();
    const QStringList scopes{"https://www.googleapis.com/auth/spreadsheets",
                             "https://www.googleapis.com/auth/drive"};
    const Result<QByteArray> jwt = (*account)->assertion(1756303509, scopes);
    ASSERT_TRUE(jwt.ok());

    const QList<QByteArray> parts = jwt->split('.');
    ASSERT_EQ(parts.size(), 3);
    for (const QByteArray &part : parts) {
        EXPECT_FALSE(part.contains('=')) << "padding";
        EXPECT_FALSE(part.contains('+') || part.contains('/')) << "not base64url";
    }
    const auto decode = [](const QByteArray &part) {
        return QJsonDocument::fromJson(QByteArray::fromBase64(part, QByteArray::Base64UrlEncoding)).object();
    };
    const QJsonObject header = decode(parts[0]);
    EXPECT_EQ(header.value("alg").toString(), "RS256");
    EXPECT_EQ(header.value("typ").toString(), "JWT");
    EXPECT_EQ(header.value("kid").toString(), "0123456789abcdef0123456789abcdef01234567");
    const QJsonObject claims = decode(parts[1]);
    EXPECT_EQ(claims.value("iss").toString(), "app@talvor-test.iam.gserviceaccount.com");
    EXPECT_EQ(claims.value("aud").toString(), "http://127.0.0.1:4000/token");
    EXPECT_EQ(claims.value("scope").toString(), scopes.join(' '));
    EXPECT_EQ(claims.value("iat").toVariant().toLongLong(), 1756303509);
    EXPECT_EQ(claims.value("exp").toVariant().toLongLong(), 1756303509 + 3600);
    EXPECT_FALSE(claims.contains("sub"));

    const QByteArray signature = QByteArray::fromBase64(parts[2], QByteArray::Base64UrlEncoding);
    EXPECT_EQ(signature.size(), 256);
    const QByteArray input = parts[0] + '.' + parts[1];
    EXPECT_TRUE(TestKey::instance().verify(input, signature));
    QByteArray tampered = input;
    tampered[tampered.size() - 1] = tampered.back() == 'A' ? 'B' : 'A';
    EXPECT_FALSE(TestKey::instance().verify(tampered, signature));
}

TEST(ServiceAccountTest, DefaultTokenEndpointWhenNoneGiven) {
    QJsonObject credentials = TestKey::credentials();
    credentials.remove("token_uri");
    const auto account = ServiceAccount::fromJson(credentials);
    ASSERT_TRUE(account.ok());
    EXPECT_EQ((*account)->tokenUri().toString(), "https://oauth2.googleapis.com/token");
}
