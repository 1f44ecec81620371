// The OAuth token endpoint (JWT-bearer grant) and the API's bearer-token checks.
#include "ApiClient.h"

#include <QDateTime>

#include <functional>

using talvor::test::EmulatorProcess;

namespace {

struct GrantCase {
    const char *name;
    std::function<void(QJsonObject &header, QJsonObject &claims, const EmulatorProcess &emu)> change;
    bool otherKey; // signed with a key the emulator does not trust
    int status;
    const char *error;       // "error" member of the reply, empty when accepted
    const char *description; // start of "error_description"
};

class TokenGrant : public ::testing::TestWithParam<GrantCase> {};

TEST_P(TokenGrant, AnswersLikeGoogle) {
    const GrantCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    QJsonObject header{{"alg", "RS256"}, {"typ", "JWT"}};
    QJsonObject claims = emu.defaultClaims();
    if (c.change)
        c.change(header, claims, emu);
    const QByteArray key = c.otherKey ? EmulatorProcess::generatePrivateKey()
                                      : emu.serviceAccountJson().value("private_key").toString().toLatin1();
    const QByteArray jwt = EmulatorProcess::signJwt(header, claims, key);
    ASSERT_FALSE(jwt.isEmpty());
    const auto [status, body] = emu.postAssertion(jwt);
    EXPECT_EQ(status, c.status) << compact(body);
    if (c.status == 200) {
        EXPECT_TRUE(body.value("access_token").toString().startsWith("ya29."));
        EXPECT_EQ(body.value("expires_in"), QJsonValue(3599));
        EXPECT_EQ(body.value("token_type"), QJsonValue("Bearer"));
    } else {
        EXPECT_EQ(body.value("error").toString().toStdString(), c.error);
        EXPECT_TRUE(body.value("error_description").toString().startsWith(QString::fromLatin1(c.description)))
            << compact(body);
        EXPECT_FALSE(body.contains("access_token"));
    }
}

qint64 now() {
    return QDateTime::currentSecsSinceEpoch();
}
const char *kTimeframe =
    "Invalid JWT: Token must be a short-lived token (60 minutes) and in a reasonable timeframe.";

INSTANTIATE_TEST_SUITE_P(
    Cases, TokenGrant,
    ::testing::Values(
        GrantCase{"Accepted", nullptr, false, 200, "", ""},
        GrantCase{"AcceptedWithKeyIdHeader",
                  [](QJsonObject &h, QJsonObject &, const EmulatorProcess &emu) {
                      h.insert("kid", emu.serviceAccountJson().value("private_key_id"));
                  },
                  false, 200, "", ""},
        GrantCase{"AcceptedWithAlgOnlyHeader",
                  [](QJsonObject &h, QJsonObject &, const EmulatorProcess &) {
                      h = QJsonObject{{"alg", "RS256"}};
                  },
                  false, 200, "", ""},
        GrantCase{"AcceptedWithTheEmulatorsOwnTokenUriAsAudience",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &emu) {
                      c.insert("aud", emu.tokenUri());
                  },
                  false, 200, "", ""},
        GrantCase{"BadSignature", nullptr, true, 400, "invalid_grant", "Invalid JWT Signature."},
        GrantCase{"WrongAudience",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) {
                      c.insert("aud", "https://example.com/token");
                  },
                  false, 400, "invalid_grant", "Invalid JWT: Failed audience check."},
        GrantCase{"Expired",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) {
                      c.insert("iat", double(now() - 7200));
                      c.insert("exp", double(now() - 3600));
                  },
                  false, 400, "invalid_grant", kTimeframe},
        GrantCase{"LifetimeAboveOneHour",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) {
                      c.insert("exp", double(now() + 3601));
                  },
                  false, 400, "invalid_grant", kTimeframe},
        GrantCase{"MillisecondsInsteadOfSeconds",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) {
                      c.insert("iat", double(now() * 1000));
                      c.insert("exp", double(now() * 1000 + 3600));
                  },
                  false, 400, "invalid_grant", kTimeframe},
        GrantCase{"IssuedInTheFuture",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) {
                      c.insert("iat", double(now() + 1800));
                      c.insert("exp", double(now() + 3600));
                  },
                  false, 400, "invalid_grant", kTimeframe},
        GrantCase{"UnknownAccount",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) {
                      c.insert("iss", "nobody@elsewhere.iam.gserviceaccount.com");
                  },
                  false, 400, "invalid_grant", "Invalid grant: account not found"},
        GrantCase{"NoScope",
                  [](QJsonObject &, QJsonObject &c, const EmulatorProcess &) { c.remove("scope"); }, false,
                  400, "invalid_scope", "Invalid OAuth scope or ID token audience provided."},
        GrantCase{"NotRs256",
                  [](QJsonObject &h, QJsonObject &, const EmulatorProcess &) { h.insert("alg", "HS256"); },
                  false, 400, "invalid_grant", "Invalid JWT Signature."}),
    [](const ::testing::TestParamInfo<GrantCase> &info) { return std::string(info.param.name); });

TEST(Token, MalformedRequestsGetOAuthErrors) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    httplib::Client http("127.0.0.1", emu.port());
    struct {
        std::string body;
        const char *error;
    } cases[] = {
        {"assertion=abc", "invalid_request"},
        {"grant_type=client_credentials&assertion=abc", "unsupported_grant_type"},
        {"grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer", "invalid_request"},
        {"grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer&assertion=not.a.jwt",
         "invalid_grant"},
    };
    for (const auto &c : cases) {
        auto r = http.Post("/token", c.body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << c.body;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
        EXPECT_EQ(o.value("error").toString().toStdString(), c.error) << c.body;
        EXPECT_FALSE(o.value("error_description").toString().isEmpty());
    }
}

TEST(Token, SignatureOverTamperedClaimsIsRejected) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const QByteArray key = emu.serviceAccountJson().value("private_key").toString().toLatin1();
    QByteArray jwt = EmulatorProcess::signJwt(QJsonObject{{"alg", "RS256"}}, emu.defaultClaims(), key);
    QJsonObject other = emu.defaultClaims();
    other.insert("scope", "https://www.googleapis.com/auth/drive");
    const QByteArray otherJwt = EmulatorProcess::signJwt(QJsonObject{{"alg", "RS256"}}, other, key);
    const QList<QByteArray> a = jwt.split('.'), b = otherJwt.split('.');
    const auto [status, body] = emu.postAssertion(a[0] + '.' + b[1] + '.' + a[2]);
    EXPECT_EQ(status, 400);
    EXPECT_EQ(body.value("error_description"), QJsonValue("Invalid JWT Signature."));
}

TEST(Token, PaddedSegmentsAreAcceptedAndCheckedAsSent) {
    // Google's Python client keeps the "=" padding of each segment and signs the segments as they are.
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const QByteArray key = emu.serviceAccountJson().value("private_key").toString().toLatin1();
    QJsonObject claims = emu.defaultClaims();
    claims.insert("pad", "x"); // claims whose JSON length leaves padding on that segment too
    while (QJsonDocument(claims).toJson(QJsonDocument::Compact).size() % 3 == 0)
        claims.insert("pad", claims.value("pad").toString() + "x");
    const QByteArray padded = EmulatorProcess::signJwt(QJsonObject{{"alg", "RS256"}}, claims, key, true);
    const QList<QByteArray> parts = padded.split('.');
    ASSERT_EQ(parts.size(), 3);
    ASSERT_TRUE(parts[1].endsWith('=') && parts[2].endsWith('=')) << padded.toStdString();
    const auto [status, body] = emu.postAssertion(padded);
    EXPECT_EQ(status, 200) << compact(body);

    QByteArray unpaddedClaims = parts[1];
    while (unpaddedClaims.endsWith('='))
        unpaddedClaims.chop(1);
    const struct {
        const char *name;
        QByteArray jwt;
        const char *description;
    } refused[] = {
        {"padding dropped after signing", parts[0] + '.' + unpaddedClaims + '.' + parts[2],
         "Invalid JWT Signature."},
        {"padding inside a segment", parts[0] + '.' + parts[1] + "AA." + parts[2],
         "Invalid JWT: Failed to parse the JWT."},
        {"too much padding",
         parts[0] + '.' + parts[1] + '.' + parts[2] + "==", "Invalid JWT: Failed to parse the JWT."},
    };
    for (const auto &c : refused) {
        const auto [s, b] = emu.postAssertion(c.jwt);
        EXPECT_EQ(s, 400) << c.name;
        EXPECT_EQ(b.value("error_description").toString().toStdString(), c.description) << c.name;
    }
}

struct AuthCase {
    const char *name;
    std::function<std::string(EmulatorProcess &)> token; // bearer to send, "" for none
    int status;
    const char *canonical;
    const char *message;
};

class ApiAuth : public ::testing::TestWithParam<AuthCase> {};

TEST_P(ApiAuth, RefusesWithGoogleErrorShape) {
    const AuthCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const std::string bearer = c.token(emu);
    httplib::Client http("127.0.0.1", emu.port());
    httplib::Headers h;
    if (!bearer.empty())
        h.emplace("Authorization", "Bearer " + bearer);
    auto r = http.Get("/v4/spreadsheets/" + emu.spreadsheetId().toStdString(), h);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status);
    const QJsonObject e =
        QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object().value("error").toObject();
    EXPECT_EQ(e.value("code"), QJsonValue(c.status)) << r->body;
    EXPECT_EQ(e.value("status").toString().toStdString(), c.canonical);
    EXPECT_TRUE(e.value("message").toString().startsWith(QString::fromLatin1(c.message))) << r->body;
    if (c.status == 401) {
        EXPECT_TRUE(r->has_header("WWW-Authenticate"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApiAuth,
    ::testing::Values(AuthCase{"NoToken", [](EmulatorProcess &) { return std::string(); }, 401,
                               "UNAUTHENTICATED", "Request is missing required authentication credential."},
                      AuthCase{"GarbageToken", [](EmulatorProcess &) { return std::string("ya29.garbage"); },
                               401, "UNAUTHENTICATED", "Request had invalid authentication credentials."},
                      AuthCase{"ExpiredToken",
                               [](EmulatorProcess &emu) {
                                   const std::string t = emu.accessToken().toStdString();
                                   emu.expireTokens();
                                   return t;
                               },
                               401, "UNAUTHENTICATED", "Request had invalid authentication credentials."},
                      AuthCase{"TokenPastItsHour",
                               [](EmulatorProcess &emu) {
                                   const std::string t = emu.accessToken().toStdString();
                                   emu.advanceClock(3600);
                                   return t;
                               },
                               401, "UNAUTHENTICATED", "Request had invalid authentication credentials."}),
    [](const ::testing::TestParamInfo<AuthCase> &info) { return std::string(info.param.name); });

TEST(ApiAccess, ValidTokenReadsTheSpreadsheet) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const Reply r = api.get(api.sheet());
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("spreadsheetId").toString(), emu.spreadsheetId());
}

TEST(ApiAccess, NotSharedIs403AndUnknownIdIs404) {
    EmulatorProcess::Options o;
    o.shared = false;
    EmulatorProcess emu(o);
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r = api.get(api.sheet());
    EXPECT_EQ(r.status, 403);
    EXPECT_EQ(errorMessage(r), "The caller does not have permission");
    EXPECT_EQ(r.json.value("error").toObject().value("status"), QJsonValue("PERMISSION_DENIED"));
    r = api.get("/v4/spreadsheets/no-such-id/values/A1");
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(errorMessage(r), "Requested entity was not found.");
    EXPECT_EQ(r.json.value("error").toObject().value("status"), QJsonValue("NOT_FOUND"));
}

TEST(ApiAccess, ReadOnlyScopeCannotWrite) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    QJsonObject claims = emu.defaultClaims();
    claims.insert("scope", "https://www.googleapis.com/auth/spreadsheets.readonly");
    const auto [status, body] = emu.postAssertion(
        EmulatorProcess::signJwt(QJsonObject{{"alg", "RS256"}}, claims,
                                 emu.serviceAccountJson().value("private_key").toString().toLatin1()));
    ASSERT_EQ(status, 200);
    ApiClient api(emu, body.value("access_token").toString());
    EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    const Reply w = api.update("Sheet1!A1", QJsonArray{QJsonArray{"x"}});
    EXPECT_EQ(w.status, 403);
    EXPECT_EQ(errorMessage(w), "Request had insufficient authentication scopes.");
}

} // namespace
