#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

// A throwaway RSA key made for one test process, in the forms a credentials document carries.
struct TestKey {
    QByteArray privatePem; // PKCS#8
    QByteArray publicPem;

    static const TestKey &instance() {
        static const TestKey key = make();
        return key;
    }

    static QJsonObject credentials(const QString &tokenUri = QStringLiteral("http://127.0.0.1:9/token")) {
        return {
            {"type", "service_account"},
            {"project_id", "talvor-test"},
            {"private_key_id", "0123456789abcdef0123456789abcdef01234567"},
            {"private_key", QString::fromLatin1(instance().privatePem)},
            {"client_email", "app@talvor-test.iam.gserviceaccount.com"},
            {"client_id", "123456789012345678901"},
            {"auth_uri", "https://accounts.google.com/o/oauth2/auth"},
            {"token_uri", tokenUri},
            {"universe_domain", "googleapis.com"},
        };
    }

    bool verify(const QByteArray &data, const QByteArray &signature) const {
        BIO *bio = BIO_new_mem_buf(publicPem.constData(), int(publicPem.size()));
        EVP_PKEY *key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        const bool ok = key && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
                        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()),
                                         size_t(signature.size()),
                                         reinterpret_cast<const unsigned char *>(data.constData()),
                                         size_t(data.size())) == 1;
        EVP_MD_CTX_free(ctx);
        EVP_PKEY_free(key);
        return ok;
    }

private:
    static QByteArray pem(EVP_PKEY *key, bool privatePart) {
        BIO *bio = BIO_new(BIO_s_mem());
        if (privatePart)
            PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        else
            PEM_write_bio_PUBKEY(bio, key);
        char *data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        QByteArray out(data, length);
        BIO_free(bio);
        return out;
    }
    static TestKey make() {
        EVP_PKEY *key = EVP_RSA_gen(2048);
        TestKey result{pem(key, true), pem(key, false)};
        EVP_PKEY_free(key);
        return result;
    }
};
