// EmulatorProcess: runs talvor-sheets-emulator for one test, on a free port of 127.0.0.1, with its own
// state folder and a freshly generated service account that the emulator trusts.
//
//     EmulatorProcess emu;                      // an empty spreadsheet "test-spreadsheet" with "Sheet1"
//     ASSERT_TRUE(emu.start()) << emu.errorString().toStdString();
//     settings.sheetsApiUrl = emu.baseUrl();    // the client appends /v4/spreadsheets/...
//     settings.credentials  = emu.serviceAccountJson();   // or emu.credentialsFile()
//     ... exercise the client ...
//     EXPECT_EQ(emu.requestCount("values.append"), 1);
//     EXPECT_EQ(emu.sheetValues("schedule"), QJsonArray{...});
//
// Endpoint names used by the counters, the request log and the fault filters:
//     token, spreadsheets.get, spreadsheets.batchUpdate, values.get, values.batchGet, values.update,
//     values.append, values.batchUpdate, values.clear, values.batchClear,
//     csv.published (the /pub link), csv.export (/export?format=csv), csv.content (the redirect target),
//     tiles (the demo map's /{z}/{x}/{y}.png).
//
// The emulator is killed when the thread that started it ends (PR_SET_PDEATHSIG), so start it from the
// test's main thread. Every control call is synchronous (its own blocking HTTP client, no Qt event loop
// needed) and returns false / an empty value when the emulator does not answer. The destructor stops the
// emulator.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace talvor::test {

class EmulatorProcess {
public:
    struct Options {
        // Id of the spreadsheet the test works on. Without a seed, an empty spreadsheet with this id (default
        // "test-spreadsheet") is created at start, with one worksheet "Sheet1" (id 0, 1000 x 26). With a
        // seed, empty means the seed's first spreadsheet; a non-empty id not in the seed is created empty.
        QString spreadsheetId;
        // A fixture file (format of demo/seed.json), or inline fixture JSON; the file wins if both are set.
        QString seedFile;
        QJsonObject seed;
        // false: the spreadsheet exists but is not shared with the test account (API calls get 403).
        bool shared = true;
        // Google's default per-minute quotas (60 per user, 300 per project, reads and writes) from the start.
        bool quotas = false;
        // false: the emulator keeps its state in memory only (no state file, nothing written per token or
        // change; restart() then starts from the seed again). For benchmarks of many devices.
        bool persistent = true;
        // Further command-line arguments, e.g. "--verbose".
        QStringList extraArguments;
    };

    EmulatorProcess();
    explicit EmulatorProcess(Options options);
    ~EmulatorProcess();
    EmulatorProcess(const EmulatorProcess &) = delete;
    EmulatorProcess &operator=(const EmulatorProcess &) = delete;

    // Starts the emulator and waits (up to 30 s) for "listening on PORT". False and errorString() on failure.
    bool start();
    bool isRunning() const;
    static QString program();      // path of the emulator binary
    static QString demoSeedFile(); // demo/seed.json of the source tree (the demo congress)
    QString errorString() const;

    quint16 port() const;
    QString baseUrl() const;  // http://127.0.0.1:PORT
    QString apiUrl() const;   // http://127.0.0.1:PORT/v4/spreadsheets
    QString tokenUri() const; // http://127.0.0.1:PORT/token
    QString spreadsheetId() const;

    // The trusted service account: "type" service_account, "client_email", "client_id", "private_key"
    // (PKCS#8 PEM), "private_key_id", "project_id", "token_uri" = tokenUri(), and the other usual fields.
    QJsonObject serviceAccountJson() const;
    QString credentialsFile() const; // the same JSON as a file (mode 600) in the state folder
    QString clientEmail() const;
    QString stateFile() const; // the emulator's state JSON
    QString directory() const; // the temporary folder of this emulator (removed by the destructor)

    // The published CSV link (…/pub?gid=N&single=true&output=csv) of a worksheet; empty if it does not exist.
    QString directoryUrl(const QString &sheetTitle = QStringLiteral("users")) const;

    // ---- observation ----
    qint64 requestCount(const QString &endpoint = {}) const; // total, or of one endpoint
    // {"total":N,"byEndpoint":{"values.get":N,...},"byStatus":{"200":N,"429":N,...}}
    QJsonObject requestCounts() const;
    bool resetCounters(); // also clears the request log
    // [{"seq","time","method","path","endpoint","status","injected","ms"}...], oldest first.
    QJsonArray requestLog() const;

    // ---- faults ----
    bool setLatency(int ms, const QString &endpoint = {}); // 0 removes it
    // The next `count` requests (of `endpoint`, or of any endpoint) fail with `status` and Google's error
    // body for it (429 quota, 500 internal, 503 unavailable, ...), or with `rawBody` sent as is.
    bool failNext(int count, int status, const QString &endpoint = {});
    bool failNextWithBody(int count, int status, const QByteArray &rawBody, const QString &endpoint = {});
    // As failNext, with a Retry-After header ("30", or an HTTP date).
    bool failNextWithRetryAfter(int count, int status, const QString &retryAfter,
                                const QString &endpoint = {});
    // The next `count` requests (of `endpoint`, or of any) are carried out, and then their answer is
    // lost: the connection closes after the headers (a write applied whose caller never hears so).
    bool loseAnswers(int count, const QString &endpoint = {});
    bool clearFaults(); // faults and latency
    // Per-minute quotas; the limits default to Google's (60 per user, 300 per project).
    bool setQuotas(bool enabled, int readsPerMinutePerUser = 60, int writesPerMinutePerUser = 60,
                   int readsPerMinutePerProject = 300, int writesPerMinutePerProject = 300);
    bool expireTokens();               // every issued access token is now expired (API calls get 401)
    bool advanceClock(qint64 seconds); // the emulator's clock, for token lifetimes and quota minutes
    // Quota minutes and publishing intervals run `scale` times as fast as real time (60: an hour in a
    // minute).
    bool setTimeScale(double scale);
    // The published CSV copies are refreshed every `seconds` of emulated time (0: always live), as Google's
    // are every few minutes.
    bool setPublishInterval(qint64 seconds);
    // Who may change and who may only read spreadsheet `id` (created empty when it does not exist),
    // by client_email: the trusted accounts keep their edit rights only when `trustedEdit`.
    bool shareSpreadsheet(const QString &id, const QStringList &editors, const QStringList &viewers,
                          bool trustedEdit = false);
    // The emulator's time for quota minutes and publishing intervals, in milliseconds (-1 without an answer).
    qint64 emulatedMs() const;

    // ---- content ----
    // The stored cells of a worksheet, as UNFORMATTED values (numbers, booleans, texts; "" for empty
    // inner cells; rows as stored, trailing empties dropped). Empty array if the worksheet does not exist.
    QJsonArray sheetValues(const QString &sheetTitle) const;
    QJsonArray sheetFormattedValues(const QString &sheetTitle) const; // displayed texts
    // The same of a worksheet of another spreadsheet.
    QJsonArray sheetValuesOf(const QString &spreadsheetId, const QString &sheetTitle) const;
    QJsonObject
    sheetInfo(const QString &sheetTitle) const; // {"title","sheetId","rowCount","columnCount",...}
    QStringList sheetTitles() const;            // in index order
    // Creates or replaces a worksheet directly (no request is counted). `rows` are typed as a user would
    // (USER_ENTERED) unless `raw`.
    bool putSheet(const QString &sheetTitle, const QJsonArray &rows, int rowCount = 1000,
                  int columnCount = 26, bool raw = false);

    // ---- map tiles ----
    // {"served","notModified","bytes","userAgents","lastUserAgent"} of the tile server.
    QJsonObject tileStats() const;
    // {"maxAge": s, "noStore": b} for the answers to come, {"truncate": N} or {"html": N} to spoil the
    // next N tiles, {"reset": true} (tools/sheets-emulator/Tiles.h).
    bool setTiles(const QJsonObject &settings);

    // ---- life cycle ----
    bool stop();    // SIGTERM, wait
    void kill();    // SIGKILL, no clean-up by the emulator
    bool restart(); // start again on the same port with the same state (after stop() or kill())

    // ---- helpers for token tests ----
    // A fresh RSA key as a PKCS#8 PEM, and a service-account JSON around it (not trusted by any emulator).
    static QByteArray generatePrivateKey();
    static QJsonObject makeServiceAccount(const QString &tokenUri, const QString &clientEmail,
                                          const QByteArray &privateKeyPem = {});
    // An RS256-signed JWT assertion for the given header and claims; empty if the key is unusable. With
    // `padded`, the base64url segments keep their "=" padding, as Google's Python client signs them.
    static QByteArray signJwt(const QJsonObject &header, const QJsonObject &claims,
                              const QByteArray &privateKeyPem, bool padded = false);
    // The usual claims: iss = client_email, the two scopes, aud = Google's token URI, iat = now, exp = now +
    // 3600.
    QJsonObject defaultClaims() const;
    // Exchanges an assertion at the token endpoint; returns the HTTP status and the parsed body.
    std::pair<int, QJsonObject> postAssertion(const QByteArray &assertion) const;
    // A valid access token for the trusted account (fetched with the default claims).
    QString accessToken() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace talvor::test
