// The HTTP front of the emulator: Google's token endpoint, the Sheets API v4 subset, the published CSV
// links, and the /__emulator/ control endpoints for tests. Requests are applied one at a time.
//
// Server.cpp holds the life cycle and the request plumbing; the endpoints live in TokenEndpoint.cpp,
// SheetsApi.cpp, PublishedCsv.cpp and ControlEndpoints.cpp.
#pragma once

#include "Acceleration.h"
#include "Auth.h"
#include "RequestSchema.h"
#include "Store.h"
#include "Tiles.h"

#include <QJsonObject>
#include <QList>
#include <QMultiMap>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace emu {

struct Config {
    int port = 0;
    QString statePath;
    QString seedPath;
    bool reset = false;
    QList<Account> accounts;
    QStringList spreadsheetIds;
    bool verbose = false;
    int requestTimeoutSeconds = 10;    // a request must arrive in full within this time
    int snapshotEvery = 2000;          // changes journalled between two snapshots of the whole state
    double timeScale = 1.0;            // quota minutes and publishing intervals run this much faster
    qint64 publishIntervalSeconds = 0; // emulated seconds between refreshes of the published copies
    bool brotli = true;                // answers may be compressed with brotli when the client takes it
};

class Server {
public:
    explicit Server(Config config);
    ~Server();

    // Loads the state (or the seed) and adds the requested empty spreadsheets. Throws std::runtime_error.
    void prepare();
    // Binds 127.0.0.1; returns the port or -1.
    int bind();
    void run();
    void stop();

private:
    struct TokenInfo {
        QString email;
        QStringList scopes;
        qint64 expires = 0;
    };
    struct Fault {
        int remaining;
        int status;
        QString endpoint;
        QByteArray body;
        bool rawBody;
        std::string retryAfter; // a Retry-After header to send with it, when not empty
    };
    struct Window {
        qint64 minute = -1;
        int count = 0;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=UTF-8";
        std::multimap<std::string, std::string> headers;
    };
    // One parsed request outside /__emulator/.
    struct Call {
        const httplib::Request &req;
        QString method; // after X-HTTP-Method-Override
        QString path;
        QueryItems query;  // the query parameters and a form body's fields
        bool form = false; // the body is a form: its fields are query parameters
        QMultiMap<QString, QString> params;
        QStringList ranges; // repeated "ranges" parameters in request order
        QString endpoint;   // the name used by the counters and fault filters ("values.get", ...)
        QString spreadsheetId;
        QString range;
        bool pretty = true;

        void indexQuery(); // params and ranges from query
    };
    struct ControlEndpoints; // the table of /__emulator/ handlers

    void handle(const httplib::Request &req, httplib::Response &res);
    std::optional<Reply> injectedFault(const Call &call);
    Reply dispatch(Call &call);
    Reply control(const httplib::Request &req);
    Reply token(const Call &call);
    Reply api(Call &call);
    Reply published(const Call &call);
    Reply tile(const Call &call); // Tiles.cpp
    // The whole state written as the snapshot (atomically), which also empties the journal.
    bool persist(QString *error);
    // One change appended to the journal beside the snapshot and fsynced before it is acknowledged;
    // a snapshot is written every Config::snapshotEvery changes. `entry` is a write request as applied
    // ({"ep","id","range","params","body"}) or {"token":…}.
    bool journal(QJsonObject entry, QString *error);
    void replayJournal(qint64 snapshotSeq);
    QString journalPath() const { return m_config.statePath + QStringLiteral(".journal"); }

    qint64 now() const;
    // Emulated time for the quota windows and the published copies (Acceleration.h).
    qint64 emulatedMs() const;
    const Account *account(const QString &email) const;
    std::optional<Reply> quotaCheck(const QString &email, bool write);
    QString baseUrl() const; // http://127.0.0.1:PORT, the address the emulator is bound to
    QString publishUrl(const Spreadsheet &ss, const Sheet &sheet) const;

    static Reply json(int status, const QJsonObject &o, bool pretty = true);
    static Reply error(const ApiError &e, bool pretty = true);
    static Reply oauthError(const QString &error, const QString &description, int status = 400);

    Config m_config;
    std::unique_ptr<httplib::Server> m_http;
    std::mutex m_mutex;
    int m_journalFd = -1;
    qint64 m_journalSeq = 0;     // of the last change written (snapshot or journal)
    int m_journalEntries = 0;    // since the last snapshot
    Store m_store;
    std::unique_ptr<TileServer> m_tiles;
    std::map<QByteArray, TokenInfo> m_tokens; // by SHA-256 of the token: tokens are never stored in the clear
    qint64 m_clockOffset = 0;
    // observation and faults
    qint64 m_total = 0;
    std::map<QString, qint64> m_byEndpoint;
    std::map<int, qint64> m_byStatus;
    QList<QJsonObject> m_log;
    qint64 m_sequence = 0;
    QList<Fault> m_faults;
    // Requests (of an endpoint, or any) that are carried out and whose answer is then lost: the
    // connection closes after the headers, as when a network drops in the middle of the answer.
    struct LostAnswer {
        int remaining;
        QString endpoint;
    };
    QList<LostAnswer> m_lostAnswers;
    bool takeLostAnswer(const QString &endpoint);
    int m_latencyMs = 0;
    std::map<QString, int> m_latencyByEndpoint;
    bool m_quotas = false;
    int m_readsPerUser = 60, m_readsPerProject = 300, m_writesPerUser = 60, m_writesPerProject = 300;
    std::map<QString, Window> m_windows;
    Acceleration m_acceleration;
    PublishedCopies m_published;
};

} // namespace emu
