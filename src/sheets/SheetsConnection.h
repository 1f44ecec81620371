#pragma once

#include "Result.h"
#include "ServiceAccount.h"
#include "SharedRun.h"
#include "Timings.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDateTime;
class Settings;

// One worksheet of the open spreadsheet as its metadata described it.
struct Worksheet {
    qint64 sheetId = 0;
    QString title;
    int rowCount = 0;
    int columnCount = 0;
};

struct Spreadsheet {
    QString id;
    QString title;
    QList<Worksheet> worksheets;

    // Sheet titles are unique without regard to case; an exact match wins.
    std::optional<Worksheet> find(const QString &title) const;
};

struct CellWrite {
    int column = 1; // 1-based
    int row = 1;    // 1-based
    QString value;
};

// What a checked deletion did: the row that went (its cells as read), or nothing because the record
// was not found; and the rows that went by mistake (another writer had moved the rows) and were put
// back where and as they were.
struct RowDeletion {
    enum class Outcome { Deleted, Gone };
    Outcome outcome = Outcome::Gone;
    QStringList removed;
    QList<QStringList> restored;
    int attempts = 0;
};

// A debug line of what a deletion in worksheet `title` took (values escaped), and a line for every row
// it put back.
void logRowDeletion(const QString &title, const RowDeletion &deletion);

// A connection to one spreadsheet with one service account: the token exchange, the requests and
// the worksheet operations. All on the UI thread; every operation completes later with a value or
// the service's message. Rows and columns are 1-based.
class SheetsConnection : public QObject, public std::enable_shared_from_this<SheetsConnection> {
    Q_OBJECT
public:
    static const QStringList scopes;

    // How long a request may take to go through. Retry: refusals worth another try (quota, a busy
    // service, a lost answer to a read) are sent again after a jittered, growing wait, or after the
    // wait the service asked for with Retry-After. Once: one attempt, and a refusal comes back at once,
    // for callers that try again on their own schedule (the poller).
    enum class Patience { Retry, Once };

    static Result<std::shared_ptr<SheetsConnection>> fromSettings(const Settings &settings);
    // The device's one connection for these settings, shared by every store: one token and one
    // metadata read for all, whoever asks first. Made anew when the settings name another
    // spreadsheet, address or account.
    static Result<std::shared_ptr<SheetsConnection>> shared(const Settings &settings);
    // The same for another spreadsheet of these settings (the participants' one), with the same account.
    static Result<std::shared_ptr<SheetsConnection>> shared(const Settings &settings, const QString &spreadsheetId);
    static std::shared_ptr<SheetsConnection> create(std::shared_ptr<const ServiceAccount> account,
                                                    QUrl apiBase, QString spreadsheetId,
                                                    Timings options = Timings::current());

    QString spreadsheetId() const { return m_spreadsheetId; }
    const Timings &options() const { return m_options; }

    // Reads the spreadsheet's title and its worksheets. Callers that ask while a read runs share it;
    // one that is more patient than the caller who started it (Retry after Once) and hears of a
    // push-back reads again with its own patience.
    QCoro::Task<Result<Spreadsheet>> open(Patience patience = Patience::Retry);
    // The spreadsheet as the last open() of this connection read it (the grids as since grown or
    // shrunk), read only when not known yet: its worksheets change only when someone adds, deletes or
    // renames one, and a request that names a worksheet the spreadsheet no longer has, or an addition
    // that finds a title taken, makes the next lookUp() read again.
    QCoro::Task<Result<Spreadsheet>> lookUp(Patience patience = Patience::Retry);
    // Adds grid worksheets of 1000 rows and 26 columns in one atomic request: all are added or none.
    QCoro::Task<Result<QList<Worksheet>>> addWorksheets(QStringList titles, Patience patience = Patience::Retry);
    QCoro::Task<Result<Worksheet>> addWorksheet(QString title);
    // The worksheets of these titles in `spreadsheet` (as open() read it), adding the missing ones
    // in one request. When adding fails because another device has just added one of them, the
    // metadata is read again and the lookup repeated, so devices setting up one spreadsheet at once
    // end with the same worksheets. `created` receives the titles this call added.
    QCoro::Task<Result<QList<Worksheet>>> findOrAddWorksheets(Spreadsheet spreadsheet, QStringList titles,
                                                              QStringList *created = nullptr,
                                                              Patience patience = Patience::Retry);

    // Cells of row n from column A; trailing empty cells left out.
    QCoro::Task<Result<QStringList>> readRow(Worksheet sheet, int row, Patience patience = Patience::Retry);
    // Row 1 down to the last row with content.
    QCoro::Task<Result<QList<QStringList>>> readAllRows(Worksheet sheet, Patience patience = Patience::Retry);
    // Several A1 ranges in one request, each as its rows.
    QCoro::Task<Result<QList<QList<QStringList>>>> readRanges(QStringList ranges,
                                                             Patience patience = Patience::Retry);

    QCoro::Task<Result<bool>> writeRow(Worksheet sheet, int row, QStringList values,
                                       Patience patience = Patience::Retry);
    QCoro::Task<Result<bool>> writeCell(Worksheet sheet, int column, int row, QString value,
                                        Patience patience = Patience::Retry);
    // Several cells of one worksheet in one request.
    QCoro::Task<Result<bool>> writeCells(Worksheet sheet, QList<CellWrite> cells, Patience patience = Patience::Retry);
    // Rows for several worksheets in one request: (sheet, row number, values).
    struct RowWrite {
        Worksheet sheet;
        int row = 1;
        QStringList values;
    };
    QCoro::Task<Result<bool>> writeRows(QList<RowWrite> rows, Patience patience = Patience::Retry);

    // Writes `rows` after the last row with content, which the caller read as `rowsRead` rows. The
    // service places them in the same step as it finds the end of the table, inserting rows for
    // them, so writers on other devices never land in the same row. Completes with the row number
    // of the first row written.
    QCoro::Task<Result<int>> appendRowsAfter(Worksheet sheet, int rowsRead, QList<QStringList> rows,
                                             Patience patience = Patience::Retry);
    // Reads all rows, then appends.
    QCoro::Task<Result<int>> appendRow(Worksheet sheet, QStringList values);
    // Reads all rows, takes row 1 as the header and appends each map as a row placed by header text
    // (exact match; keys without a column are dropped). False, with nothing written, on a worksheet
    // without rows.
    QCoro::Task<Result<bool>> appendRowMaps(Worksheet sheet, QList<QVariantMap> maps);
    QCoro::Task<Result<bool>> appendRowMap(Worksheet sheet, QVariantMap map);

    // Whether this account may change the spreadsheet: a write that changes nothing (a worksheet's
    // title set to itself). True when taken, false when refused for lack of right; other failures
    // come through.
    QCoro::Task<Result<bool>> mayChange(Worksheet sheet);

    // Removes row n; the rows below move up.
    QCoro::Task<Result<bool>> deleteRow(Worksheet sheet, int row, Patience patience = Patience::Retry);

    // The 1-based row holding a record in the rows read (header included), or 0 when none does.
    using RowLocator = std::function<int(const QList<QStringList> &rows)>;
    // Deletes the row of a record, checked. The service has no conditional deletion, and a row
    // number goes stale when another writer deletes above it between the read and the deletion. So:
    // the rows are read, the record located and its row deleted in a request that answers with the
    // worksheet as the deletion left it; when what went is not the record, it is put back where and
    // as it was (numbers as numbers, text as text) and the deletion is tried again, at most
    // `attempts` times. A record that cannot be found (any more) is Gone; nothing else is touched.
    // With Patience::Once the reads and the deletion make one attempt each (a row put back is always
    // put back with every retry it needs).
    QCoro::Task<Result<RowDeletion>> deleteRecordRow(Worksheet sheet, RowLocator locate, int attempts = 3,
                                                     Patience patience = Patience::Retry);

    // True for the service's refusal of a request that names a worksheet the spreadsheet no longer
    // has: deleted or renamed in the spreadsheet since its metadata was read.
    static bool namesMissingWorksheet(const QString &error);
    // True for a failure that reached no server at all (refused, unknown host, no route, no answer in
    // time), in whatever words a caller wrapped it: such a request is not sent again inside the call,
    // and its text carries `noConnectionMark`.
    static bool meansNoConnection(const QString &error);
    static const QString noConnectionMark;

    // The bearer token, fetched once and reused until shortly before it expires. Concurrent callers
    // share one token request.
    QCoro::Task<Result<QString>> accessToken();
    void dropAccessToken();

    // How often the service pushed back: answers with status 429, and requests held back because the
    // service had asked to wait (Retry-After) and the caller could not. Both fail with status 429.
    quint64 pushbacks() const { return m_pushbacks; }
    // True for a failure of that kind: the quota, not the request, was the matter.
    template <typename T> static bool pushedBack(const Result<T> &result) {
        return !result.ok() && result.status() == 429;
    }
    // The jittered wait before retry number `attempt` (0 for the first): backoffBase * 2^attempt, at most
    // backoffMax, plus up to backoffBase (at most a second) at random.
    static std::chrono::milliseconds backoffWait(const Timings &timings, int attempt);
    // A Retry-After value (delta-seconds, or an HTTP date) as a wait from `now`; nullopt when unreadable.
    static std::optional<std::chrono::milliseconds> retryAfter(const QByteArray &value, const QDateTime &now);

Q_SIGNALS:
    void tokenSettled();

private:
    SheetsConnection(std::shared_ptr<const ServiceAccount> account, QUrl apiBase, QString spreadsheetId,
                     Timings options);

    enum class Kind { Read, Write };
    using Query = QList<std::pair<QString, QString>>;
    // One API call with the token, the time-out and the retry rules. `path` follows
    // /v4/spreadsheets/{id} and is already percent-encoded.
    struct ApiCall {
        QByteArray verb;
        QString path;
        Query query;
        std::optional<QJsonObject> body;
        Kind kind;
        Patience patience = Patience::Retry;
    };
    QCoro::Task<Result<QJsonObject>> call(ApiCall apiCall);
    // A values.get of an A1 range, rows first, each cell as typed (UNFORMATTED_VALUE).
    static ApiCall valuesGet(const QString &range, Patience patience);
    QCoro::Task<Result<Spreadsheet>> openNow(Patience patience);
    QCoro::Task<Result<bool>> writeValueRanges(QJsonArray data, Patience patience);
    // One spreadsheets.batchUpdate (applied all or nothing by the service).
    QCoro::Task<Result<QJsonObject>> batchUpdate(QJsonArray requests, QJsonObject options = {},
                                                 Patience patience = Patience::Retry);
    QCoro::Task<Result<QString>> fetchToken();
    QCoro::Task<> backoff(int attempt);
    QCoro::Task<> pause(std::chrono::milliseconds wait);
    QCoro::Task<Result<bool>> growGrid(Worksheet sheet, int rows, int columns, Patience patience);
    // Every row as the service typed its cells (UNFORMATTED: numbers, booleans, texts).
    QCoro::Task<Result<QList<QJsonArray>>> readAllCells(Worksheet sheet, Patience patience = Patience::Retry);
    // Deletes row n and answers with the worksheet's cells right after, in the same request.
    QCoro::Task<Result<QList<QJsonArray>>> deleteRowReading(Worksheet sheet, int row, Patience patience);
    // Inserts a row at n holding `cells` as they were typed.
    QCoro::Task<Result<bool>> insertRowCells(Worksheet sheet, int row, QJsonArray cells);
    void remember(const Worksheet &sheet);
    Worksheet known(const Worksheet &sheet) const;

    std::shared_ptr<const ServiceAccount> m_account;
    QUrl m_apiBase;
    QString m_spreadsheetId;
    Timings m_options;

    QString m_token;
    qint64 m_tokenExpiresAt = 0; // Unix seconds
    bool m_tokenFetching = false;
    quint64 m_tokenGeneration = 0;
    QString m_tokenError;

    QHash<qint64, Worksheet> m_grids; // latest known grid size per sheet id
    // Callers that open the spreadsheet while it is being opened share that read.
    SharedRun<Result<Spreadsheet>> m_opening;
    // What the last open() read, with the worksheets added since; none until read, or once stale.
    std::optional<Spreadsheet> m_spreadsheet;

    // Until when the service asked this connection to send nothing (Retry-After).
    QDeadlineTimer m_quietUntil{0};
    quint64 m_pushbacks = 0;
};

// Runs `operation`; when it fails because its worksheet is gone, runs `lookUpAgain` (which finds or
// makes the worksheets afresh) and, when that worked, the operation once more. Stores trust the
// worksheets they found for the life of the process and look them up again only this way.
template <typename T>
QCoro::Task<Result<T>> retryingOnMissingWorksheet(std::function<QCoro::Task<Result<T>>()> operation,
                                                  std::function<QCoro::Task<bool>()> lookUpAgain) {
    Result<T> first = co_await operation();
    if (first.ok() || !SheetsConnection::namesMissingWorksheet(first.error()))
        co_return first;
    const bool found = co_await lookUpAgain();
    if (!found)
        co_return first;
    co_return co_await operation();
}
