#include "Auth.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

namespace emu {

std::optional<Account> accountFromJson(const QByteArray &json, QString *error) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (!doc.isObject()) {
        *error = QStringLiteral("not a JSON object (%1)").arg(pe.errorString());
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    if (o.value(QLatin1String("type")).toString() != QLatin1String("service_account")) {
        *error = QStringLiteral("\"type\" is not \"service_account\"");
        return std::nullopt;
    }
    Account a;
    a.email = o.value(QLatin1String("client_email")).toString();
    a.projectId = o.value(QLatin1String("project_id")).toString();
    a.clientId = o.value(QLatin1String("client_id")).toString();
    const QByteArray pem = o.value(QLatin1String("private_key")).toString().toUtf8();
    if (a.email.isEmpty() || pem.isEmpty()) {
        *error = QStringLiteral("\"client_email\" or \"private_key\" is missing");
        return std::nullopt;
    }
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key || EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        *error = QStringLiteral("\"private_key\" is not a PEM RSA private key");
        return std::nullopt;
    }
    a.key.reset(key, EVP_PKEY_free);
    return a;
}

QByteArray base64UrlDecode(const QByteArray &text, bool *ok) {
    // With or without its "=" padding; when padded, the padding must bring the length to a multiple of 4.
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == '=')
        --length;
    const qsizetype padding = text.size() - length;
    *ok = padding == 0 || (padding <= 2 && text.size() % 4 == 0);
    for (qsizetype i = 0; i < length && *ok; ++i) {
        const char c = text[i];
        *ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_';
    }
    if (!*ok)
        return {};
    auto r = QByteArray::fromBase64Encoding(text.left(length), QByteArray::Base64UrlEncoding |
                                                                   QByteArray::OmitTrailingEquals |
                                                                   QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(r);
    return r.decoded;
}

bool verifyRs256(EVP_PKEY *key, const QByteArray &signingInput, const QByteArray &signature) {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    if (!ctx)
        return false;
    bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()),
                               size_t(signature.size()),
                               reinterpret_cast<const unsigned char *>(signingInput.constData()),
                               size_t(signingInput.size())) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

QByteArray sha256Hex(const QByteArray &data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(data.constData(), size_t(data.size()), md, &len, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char *>(md), int(len)).toHex();
}

QByteArray randomAccessToken() {
    unsigned char bytes[96];
    RAND_bytes(bytes, sizeof bytes);
    return "ya29.c." + QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes)
                           .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace emu
