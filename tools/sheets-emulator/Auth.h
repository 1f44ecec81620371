// Service accounts the emulator trusts, RS256 verification of their JWT assertions, and access tokens.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

typedef struct evp_pkey_st EVP_PKEY;

namespace emu {

// OAuth scopes are URLs under this prefix ("https://www.googleapis.com/auth/spreadsheets").
inline const QString kScopePrefix = QStringLiteral("https://www.googleapis.com/auth/");

struct Account {
    QString email;
    QString projectId;
    QString clientId;
    std::shared_ptr<EVP_PKEY> key; // the public half is what verifies; the file carries the private key
};

// Reads a service-account JSON document. On failure returns nothing and sets `error`.
std::optional<Account> accountFromJson(const QByteArray &json, QString *error);

// base64url, padded or not (Google's token endpoint takes both).
QByteArray base64UrlDecode(const QByteArray &text, bool *ok);
bool verifyRs256(EVP_PKEY *key, const QByteArray &signingInput, const QByteArray &signature);
QByteArray sha256Hex(const QByteArray &data);
QByteArray randomAccessToken();

} // namespace emu
