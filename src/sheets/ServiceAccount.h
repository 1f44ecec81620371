#pragma once

#include "Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

struct evp_pkey_st;

// A service account's identity and signing key, read from its credentials document. The key stays
// inside OpenSSL; nothing here ever prints it.
class ServiceAccount {
public:
    static const QString defaultTokenUri; // https://oauth2.googleapis.com/token

    // Refuses a document that lacks "client_id", "private_key" or "client_email", whose "type" is not
    // "service_account", whose key is not an RSA private key in PEM form, or whose "token_uri" is
    // not a safe address.
    static Result<std::shared_ptr<const ServiceAccount>> fromJson(const QJsonObject &credentials);

    ~ServiceAccount();
    ServiceAccount(const ServiceAccount &) = delete;
    ServiceAccount &operator=(const ServiceAccount &) = delete;

    QString clientEmail() const { return m_clientEmail; }
    QString clientId() const { return m_clientId; }
    QString keyId() const { return m_keyId; }
    QUrl tokenUri() const { return m_tokenUri; }

    // The signed assertion of the JWT-bearer grant (RS256): header.claims.signature, each base64url
    // without padding. `issuedAt` is in Unix seconds; the assertion is valid for one hour.
    Result<QByteArray> assertion(qint64 issuedAt, const QStringList &scopes) const;

    // RSASSA-PKCS1-v1_5 with SHA-256 over `data`.
    Result<QByteArray> sign(const QByteArray &data) const;

private:
    ServiceAccount() = default;

    QString m_clientEmail;
    QString m_clientId;
    QString m_keyId;
    QUrl m_tokenUri;
    evp_pkey_st *m_key = nullptr;
};
