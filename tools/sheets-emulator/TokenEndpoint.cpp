// The OAuth 2.0 token endpoint: the JWT-bearer grant of service accounts (RFC 7523), answered as Google's
// endpoint answers, errors in the RFC 6749 shape included.
#include "Server.h"

#include "Text.h"

#include <httplib.h>

#include <QJsonDocument>

#include <cmath>

namespace emu {

namespace {

const QString kGoogleTokenUri = str("https://oauth2.googleapis.com/token");

} // namespace

Server::Reply Server::token(const Call &call) {
    const QueryItems form = parseQuery(QByteArray::fromStdString(call.req.body));
    const auto field = [&](const char *k) {
        QString value; // the last one counts when a field is repeated
        for (const auto &[name, v] : form)
            if (name == QLatin1String(k))
                value = v;
        return value;
    };
    const QString grant = field("grant_type");
    if (grant.isEmpty())
        return oauthError(str("invalid_request"), str("Missing required parameter: grant_type"));
    if (grant != QLatin1String("urn:ietf:params:oauth:grant-type:jwt-bearer"))
        return oauthError(str("unsupported_grant_type"), QStringLiteral("Invalid grant_type: %1").arg(grant));
    const QByteArray assertion = field("assertion").toLatin1();
    if (assertion.isEmpty())
        return oauthError(str("invalid_request"), str("Missing required parameter: assertion"));
    const QList<QByteArray> parts = assertion.split('.');
    bool ok1 = false, ok2 = false, ok3 = false;
    QByteArray headerJson, claimsJson, signature;
    if (parts.size() == 3) {
        headerJson = base64UrlDecode(parts[0], &ok1);
        claimsJson = base64UrlDecode(parts[1], &ok2);
        signature = base64UrlDecode(parts[2], &ok3);
    }
    const QJsonDocument headerDoc = QJsonDocument::fromJson(headerJson);
    const QJsonDocument claimsDoc = QJsonDocument::fromJson(claimsJson);
    if (!ok1 || !ok2 || !ok3 || !headerDoc.isObject() || !claimsDoc.isObject())
        return oauthError(str("invalid_grant"), str("Invalid JWT: Failed to parse the JWT."));
    const QJsonObject header = headerDoc.object(), claims = claimsDoc.object();
    if (header.value(QLatin1String("alg")).toString() != QLatin1String("RS256"))
        return oauthError(str("invalid_grant"), str("Invalid JWT Signature."));
    const Account *acc = account(claims.value(QLatin1String("iss")).toString());
    if (!acc)
        return oauthError(str("invalid_grant"), str("Invalid grant: account not found"));
    // The signature covers the segments exactly as sent, padding included.
    if (!verifyRs256(acc->key.get(), parts[0] + '.' + parts[1], signature))
        return oauthError(str("invalid_grant"), str("Invalid JWT Signature."));
    const QString aud = claims.value(QLatin1String("aud")).toString();
    const QStringList audiences{kGoogleTokenUri, str("https://www.googleapis.com/oauth2/v4/token"),
                                str("https://accounts.google.com/o/oauth2/token"),
                                QStringLiteral("http://127.0.0.1:%1/token").arg(m_config.port),
                                QStringLiteral("http://localhost:%1/token").arg(m_config.port)};
    if (!audiences.contains(aud))
        return oauthError(str("invalid_grant"),
                          str("Invalid JWT: Failed audience check. The right audience is ") +
                              kGoogleTokenUri);
    const QJsonValue iatV = claims.value(QLatin1String("iat")), expV = claims.value(QLatin1String("exp"));
    const double iat = iatV.toDouble(-1), exp = expV.toDouble(-1);
    const qint64 t = now();
    constexpr qint64 skew = 300; // Google tolerates a few minutes of clock difference
    if (!iatV.isDouble() || !expV.isDouble() || iat != std::floor(iat) || exp != std::floor(exp) ||
        exp <= iat || exp - iat > 3600 || iat > t + skew || exp < t - skew)
        return oauthError(
            str("invalid_grant"),
            str("Invalid JWT: Token must be a short-lived token (60 minutes) and in a reasonable "
                "timeframe. Check your iat and exp values in the JWT claim."));
    const QStringList scopes =
        claims.value(QLatin1String("scope")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool scopesOk = !scopes.isEmpty();
    for (const QString &sc : scopes)
        scopesOk = scopesOk && sc.startsWith(kScopePrefix) && sc.size() > kScopePrefix.size();
    if (!scopesOk)
        return oauthError(str("invalid_scope"), str("Invalid OAuth scope or ID token audience provided."));
    const QByteArray accessToken = randomAccessToken();
    m_tokens[sha256Hex(accessToken)] = TokenInfo{acc->email, scopes, t + 3599};
    QString err;
    const QJsonObject token{{str("sha256"), QString::fromLatin1(sha256Hex(accessToken))},
                            {str("email"), acc->email},
                            {str("scopes"), QJsonArray::fromStringList(scopes)},
                            {str("expires"), double(t + 3599)}};
    if (!journal(QJsonObject{{str("token"), token}}, &err))
        return oauthError(str("internal_failure"), str("Internal error encountered."), 500);
    return json(200, QJsonObject{{str("access_token"), QString::fromLatin1(accessToken)},
                                 {str("expires_in"), 3599},
                                 {str("token_type"), str("Bearer")}});
}

} // namespace emu
