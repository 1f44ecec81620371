#include "EmulatorProcess.h"

#include <httplib.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <csignal>
#include <sys/prctl.h>

#ifndef TALVOR_EMULATOR_PATH
#error "TALVOR_EMULATOR_PATH must name the talvor-sheets-emulator binary"
#endif

namespace talvor::test {

namespace {

const QString kDefaultSpreadsheet = QStringLiteral("test-spreadsheet");
const QString kTestEmail = QStringLiteral("talvor-test@talvor-test.iam.gserviceaccount.com");

QString randomDigits(int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + (i == 0 ? 1 + QRandomGenerator::global()->bounded(9)
                                  : QRandomGenerator::global()->bounded(10)));
    return s;
}

QByteArray b64url(const QByteArray &data, bool padded = false) {
    return data.toBase64(padded ? QByteArray::Base64UrlEncoding
                                : QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool writeFile(const QString &path, const QByteArray &data, bool secret = false) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (secret)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(data) == data.size();
}

} // namespace

struct EmulatorProcess::Private {
    Options options;
    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
    QString error;
    QByteArray keyPem;
    QJsonObject account;
    QString spreadsheetId;
    bool configured = false;

    QString credentialsPath() const { return dir.filePath(QStringLiteral("service-account.json")); }
    QString statePath() const { return dir.filePath(QStringLiteral("state.json")); }

    std::unique_ptr<httplib::Client> client() const {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", port);
        c->set_connection_timeout(30, 0);
        c->set_tcp_nodelay(true);
        c->set_read_timeout(60, 0);
        c->set_write_timeout(30, 0);
        return c;
    }

    QJsonObject get(const QString &path) const {
        if (!port)
            return {};
        auto r = client()->Get(path.toStdString());
        if (!r || r->status != 200)
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
    }

    bool post(const QString &path, const QJsonObject &body = {}) const {
        if (!port)
            return false;
        auto r = client()->Post(path.toStdString(),
                                QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                                "application/json");
        return r && r->status == 200;
    }

    bool launch(quint16 wantedPort) {
        QStringList args{QStringLiteral("--port"), QString::number(wantedPort),
                         QStringLiteral("--credentials"), credentialsPath()};
        if (options.persistent)
            args << QStringLiteral("--state") << statePath();
        if (!configured) {
            // The first start decides the content; restarts only reload the state.
            QString seedPath = options.seedFile;
            if (seedPath.isEmpty() && !options.seed.isEmpty()) {
                seedPath = dir.filePath(QStringLiteral("seed.json"));
                if (!writeFile(seedPath, QJsonDocument(options.seed).toJson())) {
                    error = QStringLiteral("cannot write the seed file");
                    return false;
                }
            }
            if (!seedPath.isEmpty())
                args << QStringLiteral("--seed") << seedPath;
            if (!options.spreadsheetId.isEmpty())
                args << QStringLiteral("--spreadsheet-id") << options.spreadsheetId;
            else if (seedPath.isEmpty())
                args << QStringLiteral("--spreadsheet-id") << kDefaultSpreadsheet;
        }
        args << options.extraArguments;
        process.setProgram(program());
        process.setArguments(args);
        process.setReadChannel(QProcess::StandardOutput);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The emulator dies with the test process, even when that one crashes.
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.start();
        if (!process.waitForStarted(30000)) {
            error = QStringLiteral("cannot start %1: %2").arg(program(), process.errorString());
            return false;
        }
        QByteArray line;
        QElapsedTimer timer;
        timer.start();
        while (!line.contains('\n')) {
            if (timer.elapsed() > 30000) {
                error = QStringLiteral("the emulator did not report its port within 30 s");
                process.kill();
                process.waitForFinished(5000);
                return false;
            }
            if (!process.waitForReadyRead(1000)) {
                if (process.state() == QProcess::NotRunning) {
                    error = QStringLiteral("the emulator exited with status %1 before listening")
                                .arg(process.exitCode());
                    return false;
                }
                continue;
            }
            line += process.readAll();
        }
        const QByteArray first = line.left(line.indexOf('\n')).trimmed();
        if (!first.startsWith("listening on ")) {
            error =
                QStringLiteral("unexpected first line from the emulator: %1").arg(QString::fromUtf8(first));
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        port = quint16(first.mid(13).toUInt());
        return port != 0;
    }
};

EmulatorProcess::EmulatorProcess()
    : EmulatorProcess(Options{}) {}

EmulatorProcess::EmulatorProcess(Options options)
    : d(std::make_unique<Private>()) {
    d->options = std::move(options);
}

EmulatorProcess::~EmulatorProcess() {
    if (isRunning()) {
        d->process.terminate();
        if (!d->process.waitForFinished(15000)) {
            d->process.kill();
            d->process.waitForFinished(5000);
        }
    }
}

QString EmulatorProcess::program() {
    return QStringLiteral(TALVOR_EMULATOR_PATH);
}

QString EmulatorProcess::demoSeedFile() {
    return QStringLiteral(TALVOR_DEMO_SEED);
}

bool EmulatorProcess::start() {
    if (isRunning())
        return true;
    if (!d->dir.isValid()) {
        d->error = QStringLiteral("cannot create a temporary folder");
        return false;
    }
    if (d->keyPem.isEmpty()) {
        d->keyPem = generatePrivateKey();
        if (d->keyPem.isEmpty()) {
            d->error = QStringLiteral("cannot generate an RSA key");
            return false;
        }
        // The token URI is known only once the port is; the emulator reads the key, not the URI.
        d->account = makeServiceAccount(QStringLiteral("http://127.0.0.1/token"), kTestEmail, d->keyPem);
        if (!writeFile(d->credentialsPath(), QJsonDocument(d->account).toJson(), true)) {
            d->error = QStringLiteral("cannot write the credentials file");
            return false;
        }
    }
    if (!d->launch(0))
        return false;
    d->account.insert(QStringLiteral("token_uri"), tokenUri());
    writeFile(d->credentialsPath(), QJsonDocument(d->account).toJson(), true);
    if (!d->configured) {
        d->spreadsheetId = d->options.spreadsheetId;
        if (d->spreadsheetId.isEmpty() && d->options.seedFile.isEmpty() && d->options.seed.isEmpty())
            d->spreadsheetId = kDefaultSpreadsheet;
        if (d->spreadsheetId.isEmpty()) {
            const QJsonArray list =
                d->get(QStringLiteral("/__emulator/info")).value(QLatin1String("spreadsheets")).toArray();
            d->spreadsheetId = list.isEmpty()
                                   ? QString()
                                   : list.first().toObject().value(QLatin1String("spreadsheetId")).toString();
        }
        if (!d->options.shared)
            d->post(QStringLiteral("/__emulator/spreadsheet"),
                    QJsonObject{
                        {QStringLiteral("spreadsheetId"), d->spreadsheetId},
                        {QStringLiteral("sharedWithTrusted"), false},
                        {QStringLiteral("sharedWith"),
                         QJsonArray{QStringLiteral("someone-else@other-project.iam.gserviceaccount.com")}}});
        if (d->options.quotas)
            setQuotas(true);
        d->configured = true;
    }
    return true;
}

bool EmulatorProcess::isRunning() const {
    return d->process.state() != QProcess::NotRunning;
}
QString EmulatorProcess::errorString() const {
    return d->error;
}
quint16 EmulatorProcess::port() const {
    return d->port;
}
QString EmulatorProcess::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(d->port);
}
QString EmulatorProcess::apiUrl() const {
    return baseUrl() + QStringLiteral("/v4/spreadsheets");
}
QString EmulatorProcess::tokenUri() const {
    return baseUrl() + QStringLiteral("/token");
}
QString EmulatorProcess::spreadsheetId() const {
    return d->spreadsheetId;
}
QJsonObject EmulatorProcess::serviceAccountJson() const {
    return d->account;
}
QString EmulatorProcess::credentialsFile() const {
    return d->credentialsPath();
}
QString EmulatorProcess::clientEmail() const {
    return kTestEmail;
}
QString EmulatorProcess::stateFile() const {
    return d->statePath();
}
QString EmulatorProcess::directory() const {
    return d->dir.path();
}

QString EmulatorProcess::directoryUrl(const QString &sheetTitle) const {
    const QJsonArray list =
        d->get(QStringLiteral("/__emulator/info")).value(QLatin1String("spreadsheets")).toArray();
    // The test's own spreadsheet first, then any other one.
    for (int pass = 0; pass < 2; ++pass)
        for (const QJsonValue &ss : list) {
            if ((ss.toObject().value(QLatin1String("spreadsheetId")).toString() == d->spreadsheetId) !=
                (pass == 0))
                continue;
            for (const QJsonValue &sh : ss.toObject().value(QLatin1String("sheets")).toArray())
                if (sh.toObject().value(QLatin1String("title")).toString() == sheetTitle)
                    return sh.toObject().value(QLatin1String("publishUrl")).toString();
        }
    return {};
}

qint64 EmulatorProcess::requestCount(const QString &endpoint) const {
    const QJsonObject c = requestCounts();
    if (endpoint.isEmpty())
        return qint64(c.value(QLatin1String("total")).toDouble());
    return qint64(c.value(QLatin1String("byEndpoint")).toObject().value(endpoint).toDouble());
}

QJsonObject EmulatorProcess::requestCounts() const {
    return d->get(QStringLiteral("/__emulator/stats"));
}
bool EmulatorProcess::resetCounters() {
    return d->post(QStringLiteral("/__emulator/stats/reset"));
}

QJsonArray EmulatorProcess::requestLog() const {
    return d->get(QStringLiteral("/__emulator/log")).value(QLatin1String("requests")).toArray();
}

bool EmulatorProcess::setLatency(int ms, const QString &endpoint) {
    QJsonObject b{{QStringLiteral("ms"), ms}};
    if (!endpoint.isEmpty())
        b.insert(QStringLiteral("endpoint"), endpoint);
    return d->post(QStringLiteral("/__emulator/latency"), b);
}

bool EmulatorProcess::failNext(int count, int status, const QString &endpoint) {
    QJsonObject b{{QStringLiteral("count"), count}, {QStringLiteral("status"), status}};
    if (!endpoint.isEmpty())
        b.insert(QStringLiteral("endpoint"), endpoint);
    return d->post(QStringLiteral("/__emulator/fail"), b);
}

bool EmulatorProcess::loseAnswers(int count, const QString &endpoint) {
    QJsonObject b{{QStringLiteral("count"), count}};
    if (!endpoint.isEmpty())
        b.insert(QStringLiteral("endpoint"), endpoint);
    return d->post(QStringLiteral("/__emulator/lose-answers"), b);
}

bool EmulatorProcess::failNextWithBody(int count, int status, const QByteArray &rawBody,
                                       const QString &endpoint) {
    QJsonObject b{{QStringLiteral("count"), count},
                  {QStringLiteral("status"), status},
                  {QStringLiteral("body"), QString::fromUtf8(rawBody)}};
    if (!endpoint.isEmpty())
        b.insert(QStringLiteral("endpoint"), endpoint);
    return d->post(QStringLiteral("/__emulator/fail"), b);
}

bool EmulatorProcess::failNextWithRetryAfter(int count, int status, const QString &retryAfter,
                                             const QString &endpoint) {
    QJsonObject b{{QStringLiteral("count"), count},
                  {QStringLiteral("status"), status},
                  {QStringLiteral("retryAfter"), retryAfter}};
    if (!endpoint.isEmpty())
        b.insert(QStringLiteral("endpoint"), endpoint);
    return d->post(QStringLiteral("/__emulator/fail"), b);
}

QJsonObject EmulatorProcess::tileStats() const {
    return d->get(QStringLiteral("/__emulator/tiles"));
}

bool EmulatorProcess::setTiles(const QJsonObject &settings) {
    return d->post(QStringLiteral("/__emulator/tiles"), settings);
}

bool EmulatorProcess::clearFaults() {
    return d->post(QStringLiteral("/__emulator/faults/clear"));
}

bool EmulatorProcess::setQuotas(bool enabled, int readsPerMinutePerUser, int writesPerMinutePerUser,
                                int readsPerMinutePerProject, int writesPerMinutePerProject) {
    return d->post(QStringLiteral("/__emulator/quotas"),
                   QJsonObject{{QStringLiteral("enabled"), enabled},
                               {QStringLiteral("readsPerMinutePerUser"), readsPerMinutePerUser},
                               {QStringLiteral("writesPerMinutePerUser"), writesPerMinutePerUser},
                               {QStringLiteral("readsPerMinutePerProject"), readsPerMinutePerProject},
                               {QStringLiteral("writesPerMinutePerProject"), writesPerMinutePerProject}});
}

bool EmulatorProcess::expireTokens() {
    return d->post(QStringLiteral("/__emulator/tokens/expire"));
}

bool EmulatorProcess::advanceClock(qint64 seconds) {
    return d->post(QStringLiteral("/__emulator/clock"),
                   QJsonObject{{QStringLiteral("advanceSeconds"), double(seconds)}});
}

bool EmulatorProcess::setTimeScale(double scale) {
    return d->post(QStringLiteral("/__emulator/time"), QJsonObject{{QStringLiteral("scale"), scale}});
}

bool EmulatorProcess::shareSpreadsheet(const QString &id, const QStringList &editors,
                                       const QStringList &viewers, bool trustedEdit) {
    return d->post(QStringLiteral("/__emulator/spreadsheet"),
                   QJsonObject{{QStringLiteral("spreadsheetId"), id},
                               {QStringLiteral("sharedWithTrusted"), trustedEdit},
                               {QStringLiteral("sharedWith"), QJsonArray::fromStringList(editors)},
                               {QStringLiteral("viewers"), QJsonArray::fromStringList(viewers)}});
}

bool EmulatorProcess::setPublishInterval(qint64 seconds) {
    return d->post(QStringLiteral("/__emulator/time"),
                   QJsonObject{{QStringLiteral("publishIntervalSeconds"), double(seconds)}});
}

qint64 EmulatorProcess::emulatedMs() const {
    const QJsonObject time = d->get(QStringLiteral("/__emulator/time"));
    return time.contains(QLatin1String("emulatedMs"))
               ? qint64(time.value(QLatin1String("emulatedMs")).toDouble())
               : -1;
}

QJsonObject EmulatorProcess::sheetInfo(const QString &sheetTitle) const {
    return d->get(QStringLiteral("/__emulator/sheet?spreadsheetId=%1&title=%2")
                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(d->spreadsheetId)),
                           QString::fromLatin1(QUrl::toPercentEncoding(sheetTitle))));
}

QJsonArray EmulatorProcess::sheetValues(const QString &sheetTitle) const {
    return sheetInfo(sheetTitle).value(QLatin1String("values")).toArray();
}

QJsonArray EmulatorProcess::sheetValuesOf(const QString &spreadsheetId, const QString &sheetTitle) const {
    return d->get(QStringLiteral("/__emulator/sheet?spreadsheetId=%1&title=%2")
                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(spreadsheetId)),
                           QString::fromLatin1(QUrl::toPercentEncoding(sheetTitle))))
        .value(QLatin1String("values"))
        .toArray();
}

QJsonArray EmulatorProcess::sheetFormattedValues(const QString &sheetTitle) const {
    return sheetInfo(sheetTitle).value(QLatin1String("formatted")).toArray();
}

QStringList EmulatorProcess::sheetTitles() const {
    QStringList titles;
    for (const QJsonValue &ss :
         d->get(QStringLiteral("/__emulator/info")).value(QLatin1String("spreadsheets")).toArray()) {
        if (ss.toObject().value(QLatin1String("spreadsheetId")).toString() != d->spreadsheetId)
            continue;
        for (const QJsonValue &sh : ss.toObject().value(QLatin1String("sheets")).toArray())
            titles.append(sh.toObject().value(QLatin1String("title")).toString());
    }
    return titles;
}

bool EmulatorProcess::putSheet(const QString &sheetTitle, const QJsonArray &rows, int rowCount,
                               int columnCount, bool raw) {
    return d->post(QStringLiteral("/__emulator/sheet"),
                   QJsonObject{{QStringLiteral("spreadsheetId"), d->spreadsheetId},
                               {QStringLiteral("title"), sheetTitle},
                               {QStringLiteral("rowCount"), rowCount},
                               {QStringLiteral("columnCount"), columnCount},
                               {QStringLiteral("valueInputOption"),
                                raw ? QStringLiteral("RAW") : QStringLiteral("USER_ENTERED")},
                               {QStringLiteral("rows"), rows}});
}

bool EmulatorProcess::stop() {
    if (!isRunning())
        return true;
    d->process.terminate();
    if (d->process.waitForFinished(15000))
        return true;
    kill();
    return false;
}

void EmulatorProcess::kill() {
    if (!isRunning())
        return;
    d->process.kill();
    d->process.waitForFinished(10000);
}

bool EmulatorProcess::restart() {
    if (isRunning() && !stop())
        return false;
    // The port may take a moment to come free after a kill; other failures are final.
    const quint16 wanted = d->port;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (d->launch(wanted))
            return true;
        d->port = wanted;
        if (d->process.exitStatus() != QProcess::NormalExit || d->process.exitCode() != 3)
            return false;
        QThread::msleep(200);
    }
    return false;
}

QByteArray EmulatorProcess::generatePrivateKey() {
    EVP_PKEY *key = EVP_RSA_gen(2048);
    if (!key)
        return {};
    BIO *bio = BIO_new(BIO_s_mem());
    QByteArray pem;
    if (bio && PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char *data = nullptr;
        const long len = BIO_get_mem_data(bio, &data);
        pem = QByteArray(data, int(len));
    }
    BIO_free(bio);
    EVP_PKEY_free(key);
    return pem;
}

QJsonObject EmulatorProcess::makeServiceAccount(const QString &tokenUri, const QString &clientEmail,
                                                const QByteArray &privateKeyPem) {
    const QByteArray pem = privateKeyPem.isEmpty() ? generatePrivateKey() : privateKeyPem;
    QByteArray keyId;
    for (int i = 0; i < 20; ++i)
        keyId += char(QRandomGenerator::global()->bounded(256));
    const QString project = clientEmail.section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0);
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("service_account")},
        {QStringLiteral("project_id"), project},
        {QStringLiteral("private_key_id"), QString::fromLatin1(keyId.toHex())},
        {QStringLiteral("private_key"), QString::fromLatin1(pem)},
        {QStringLiteral("client_email"), clientEmail},
        {QStringLiteral("client_id"), randomDigits(21)},
        {QStringLiteral("auth_uri"), QStringLiteral("https://accounts.google.com/o/oauth2/auth")},
        {QStringLiteral("token_uri"), tokenUri},
        {QStringLiteral("auth_provider_x509_cert_url"),
         QStringLiteral("https://www.googleapis.com/oauth2/v1/certs")},
        {QStringLiteral("client_x509_cert_url"),
         QStringLiteral("https://www.googleapis.com/robot/v1/metadata/x509/") +
             QString::fromLatin1(QUrl::toPercentEncoding(clientEmail))},
        {QStringLiteral("universe_domain"), QStringLiteral("googleapis.com")}};
}

QByteArray EmulatorProcess::signJwt(const QJsonObject &header, const QJsonObject &claims,
                                    const QByteArray &privateKeyPem, bool padded) {
    const QByteArray input = b64url(QJsonDocument(header).toJson(QJsonDocument::Compact), padded) + '.' +
                             b64url(QJsonDocument(claims).toJson(QJsonDocument::Compact), padded);
    BIO *bio = BIO_new_mem_buf(privateKeyPem.constData(), int(privateKeyPem.size()));
    EVP_PKEY *key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key)
        return {};
    QByteArray sig;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    size_t len = 0;
    if (ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(input.constData()),
                       size_t(input.size())) == 1) {
        sig.resize(qsizetype(len));
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                           reinterpret_cast<const unsigned char *>(input.constData()),
                           size_t(input.size())) == 1)
            sig.resize(qsizetype(len));
        else
            sig.clear();
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return sig.isEmpty() ? QByteArray() : input + '.' + b64url(sig, padded);
}

QJsonObject EmulatorProcess::defaultClaims() const {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return QJsonObject{
        {QStringLiteral("iss"), kTestEmail},
        {QStringLiteral("scope"), QStringLiteral("https://www.googleapis.com/auth/spreadsheets "
                                                 "https://www.googleapis.com/auth/drive")},
        {QStringLiteral("aud"), QStringLiteral("https://oauth2.googleapis.com/token")},
        {QStringLiteral("iat"), double(now)},
        {QStringLiteral("exp"), double(now + 3600)}};
}

std::pair<int, QJsonObject> EmulatorProcess::postAssertion(const QByteArray &assertion) const {
    if (!d->port)
        return {0, {}};
    const std::string body =
        "grant_type=" +
        QUrl::toPercentEncoding(QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer")).toStdString() +
        "&assertion=" + QUrl::toPercentEncoding(QString::fromLatin1(assertion)).toStdString();
    auto r = d->client()->Post("/token", body, "application/x-www-form-urlencoded");
    if (!r)
        return {0, {}};
    return {r->status, QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object()};
}

QString EmulatorProcess::accessToken() const {
    const QByteArray jwt = signJwt(QJsonObject{{QStringLiteral("alg"), QStringLiteral("RS256")},
                                               {QStringLiteral("typ"), QStringLiteral("JWT")}},
                                   defaultClaims(), d->keyPem);
    return postAssertion(jwt).second.value(QLatin1String("access_token")).toString();
}

} // namespace talvor::test
