#include "ServiceAccount.h"

#include "Settings.h"

#include <QJsonDocument>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

const QString ServiceAccount::defaultTokenUri = QStringLiteral("https://oauth2.googleapis.com/token");

namespace {
QString requiredText(const QJsonObject &credentials, const QString &key, QString *problem) {
    const QJsonValue value = credentials.value(key);
    if (!value.isString() || value.toString().trimmed().isEmpty()) {
        if (problem->isEmpty())
            *problem = QStringLiteral("the service-account credentials lack \"%1\"").arg(key);
        return QString();
    }
    return value.toString();
}

QByteArray base64Url(const QByteArray &data) {
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
} // namespace

Result<std::shared_ptr<const ServiceAccount>> ServiceAccount::fromJson(const QJsonObject &credentials) {
    using R = Result<std::shared_ptr<const ServiceAccount>>;
    if (credentials.value(QStringLiteral("type")).toString() != QLatin1String("service_account"))
        return R::failure(QStringLiteral("the credentials are not of type \"service_account\""));
    QString problem;
    const QString clientId = requiredText(credentials, QStringLiteral("client_id"), &problem);
    const QString privateKey = requiredText(credentials, QStringLiteral("private_key"), &problem);
    const QString clientEmail = requiredText(credentials, QStringLiteral("client_email"), &problem);
    if (!problem.isEmpty())
        return R::failure(problem);

    QUrl tokenUri(defaultTokenUri);
    const QJsonValue tokenUriValue = credentials.value(QStringLiteral("token_uri"));
    if (!tokenUriValue.isUndefined() && !tokenUriValue.isNull()) {
        const Result<QUrl> checked =
            Settings::checkServiceUrl(tokenUriValue.toString(), QStringLiteral("token_uri"));
        if (!checked)
            return R::failure(checked.error());
        tokenUri = *checked;
    }

    QByteArray pem = privateKey.toUtf8();
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    pem.fill('\0');
    if (!key)
        return R::failure(
            QStringLiteral("the service-account \"private_key\" is not a PEM-encoded private key"));
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        return R::failure(QStringLiteral("the service-account \"private_key\" is not an RSA key"));
    }

    std::shared_ptr<ServiceAccount> account(new ServiceAccount);
    account->m_clientEmail = clientEmail;
    account->m_clientId = clientId;
    account->m_keyId = credentials.value(QStringLiteral("private_key_id")).toString();
    account->m_tokenUri = tokenUri;
    account->m_key = key;
    return std::shared_ptr<const ServiceAccount>(std::move(account));
}

ServiceAccount::~ServiceAccount() {
    EVP_PKEY_free(m_key);
}

Result<QByteArray> ServiceAccount::sign(const QByteArray &data) const {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    if (!ctx)
        return Result<QByteArray>::failure(QStringLiteral("cannot sign the token request: out of memory"));
    QByteArray signature;
    size_t length = 0;
    bool ok = EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, m_key) == 1 &&
              EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(data.constData()),
                             size_t(data.size())) == 1;
    if (ok) {
        signature.resize(qsizetype(length));
        ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &length,
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size())) == 1;
        signature.resize(qsizetype(length));
    }
    EVP_MD_CTX_free(ctx);
    if (!ok)
        return Result<QByteArray>::failure(
            QStringLiteral("cannot sign the token request with the service-account key"));
    return signature;
}

Result<QByteArray> ServiceAccount::assertion(qint64 issuedAt, const QStringList &scopes) const {
    QJsonObject header{{QStringLiteral("alg"), QStringLiteral("RS256")},
                       {QStringLiteral("typ"), QStringLiteral("JWT")}};
    if (!m_keyId.isEmpty())
        header.insert(QStringLiteral("kid"), m_keyId);
    const QJsonObject claims{
        {QStringLiteral("iss"), m_clientEmail},
        {QStringLiteral("scope"), scopes.join(QLatin1Char(' '))},
        {QStringLiteral("aud"), m_tokenUri.toString()},
        {QStringLiteral("iat"), issuedAt},
        {QStringLiteral("exp"), issuedAt + 3600},
    };
    const QByteArray input = base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
                             base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    const Result<QByteArray> signature = sign(input);
    if (!signature)
        return signature;
    return input + '.' + base64Url(*signature);
}
