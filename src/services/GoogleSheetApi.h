#pragma once

#include "Device.h"
#include "Result.h"
#include "SharedRun.h"
#include "SheetsConnection.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The shared records of the congress in the hosted spreadsheet: events, guide items, complaints,
// feedback and the game leaderboard. Reading operations complete with the records or the failure's
// text; writing operations complete with true or false and never fail, and a write that did not
// happen logs what it was and why in "talvor.sheets".
class GoogleSheetApi {
public:
    using Records = Result<QList<QVariantMap>>;

    // Opens the spreadsheet, finds or creates the six worksheets and writes the header rows that
    // are missing (only into an empty row 1). Callers that ask while it runs share that run. Once it
    // succeeded, the worksheets it found are trusted for the life of the process and a later init
    // costs no request; they are looked up again only when a request finds one of them gone. With
    // Patience::Once every request of it is one attempt (a caller that tries again on its own schedule).
    static QCoro::Task<Result<bool>> init(SheetsConnection::Patience patience = SheetsConnection::Patience::Retry);
    // The worksheet of that title in the open spreadsheet, created when it does not exist.
    static QCoro::Task<Result<Worksheet>> _getWorksheet(Spreadsheet spreadsheet, QString title);

    // From the published copy first on a participant's device where one is configured (PublishedCopy);
    // an organiser's device reads through the API and falls back to the copy when the API refuses.
    static QCoro::Task<Records> getEvents();
    static QCoro::Task<bool> addEvent(QVariantMap event);
    static QCoro::Task<bool> deleteEvent(QString id);

    // What an edit of a record in place came to. The row is found by id on a fresh read and
    // written only when it still holds what the organiser saw when the dialog opened.
    enum class Edit {
        Saved,
        Gone,    // no row holds the id any more
        Changed, // the row was changed by someone else since it was read
        Failed,  // the spreadsheet could not be reached or refused the write
    };
    // `seen` is the record as the organiser saw it (its "id" finds the row); `values` the new texts
    // by lower-cased column name. Two requests: the read and the write of that one row; the id and
    // every other cell of the row are kept.
    static QCoro::Task<Edit> updateEvent(QVariantMap seen, QVariantMap values);

    static QCoro::Task<Records> getGuideItems();
    static QCoro::Task<bool> addGuideItem(QString category, QString title, QString description);
    // Several items in one append (the default emergency numbers), in list order.
    struct GuideItem {
        QString category;
        QString title;
        QString description;
    };
    static QCoro::Task<bool> addGuideItems(QList<GuideItem> items);
    static QCoro::Task<bool> deleteGuideItem(QString id);
    static QCoro::Task<Edit> updateGuideItem(QVariantMap seen, QVariantMap values);

    // Newest first.
    static QCoro::Task<Records> getComplaints();
    static QCoro::Task<bool> addComplaint(QString message, QString title, QString type);
    static QCoro::Task<bool> updateComplaintStatus(QString id, QString status);
    static QCoro::Task<bool> deleteComplaint(QString id);

    static QCoro::Task<Records> getFeedbackData();
    static QCoro::Task<bool> addFeedback(QString id, QString message);
    // Feedback ids are the sender's user id and repeat; this form removes the first row with that
    // id, the other only the row that also holds that message and timestamp.
    static QCoro::Task<bool> deleteFeedback(QString id);
    static QCoro::Task<bool> deleteFeedback(QString id, QString message, QString timestamp);

    // Session ratings (worksheet "ratings": id, event_id, user_id, stars, comment, timestamp), kept
    // where the feedback is. One row per user and event: rating again replaces that row.
    static QCoro::Task<bool> rateEvent(QString eventId, QString userId, int stars, QString comment);
    static QCoro::Task<Records> getRatings();

    static QCoro::Task<bool> updatePlayerScore(int score, QString userId, QString userName);

    // The leaderboard in one read of the "game" worksheet: {"id", "username", "score"} of every row
    // with an id, in worksheet order, whatever other columns the worksheet has. Fails when it
    // cannot be read or has no "id" or "score" column.
    static QCoro::Task<Records> getLeaderboard();

    // The Inbox's lists in one request: feedback in worksheet order, complaints newest first, the
    // ratings in worksheet order and the schedule's events (which name the rated events).
    // Unlike the single reads, a row shorter than its header still counts, without the keys of its
    // missing trailing cells (a complaint typed without a status, a feedback without a stamp).
    struct InboxRecords {
        QList<QVariantMap> feedback;
        QList<QVariantMap> complaints;
        QList<QVariantMap> ratings;
        QList<QVariantMap> events;
    };
    static QCoro::Task<Result<InboxRecords>> getFeedbackAndComplaints();
    // Complaints by "timestamp", newest first; those whose stamp cannot be read go last.
    static QList<QVariantMap> newestFirst(const QList<QVariantMap> &complaints);

    // ---- writes delivered exactly once (the outbox) ----
    // What a write found when it was delivered.
    enum class Delivered { Written, AlreadyThere, Gone, Changed, Refused };
    // Reads the worksheet and appends the record only when no row holds `match` yet (each key's
    // column, where the worksheet has one, equal to its text): a write that got no answer can be sent
    // again without landing twice. `positional` is written from column A on; otherwise `byHeader` is
    // placed by exact header text, as appendRowMap does (a worksheet without rows: Refused).
    static QCoro::Task<Result<Delivered>> writeOnce(QString title, QStringList positional, QVariantMap byHeader,
                                                    QVariantMap match);
    // Deletes the row whose id is `snapshot`'s "id" only while it holds every other text of
    // `snapshot` (where the worksheet has the column): Gone when no row has the id, Changed when it
    // holds something else now.
    // `idRepeats` (feedback, whose id is the sender's): the row is the whole snapshot, and none holding
    // it is Gone.
    static QCoro::Task<Result<Delivered>> deleteOnce(QString title, QVariantMap snapshot, bool idRepeats = false);
    // A complaint's status set to `status` only while the row shows `seen` (an empty status reads
    // "ongoing"): AlreadyThere when it holds `status` already (sent before, its answer lost), Changed
    // when it holds something else, Gone when no row has the id.
    static QCoro::Task<Result<Delivered>> setStatusOnce(QString id, QString seen, QString status);

    // The header rows written into an empty row 1.
    static QStringList headerFor(const QString &title);
    // The connection, once made (tests and the request benchmark read it).
    static std::shared_ptr<SheetsConnection> connection() { return _gsheets; }
    // Forgets the connection and every worksheet handle.
    static void resetForTesting();

private:
    static QCoro::Task<Result<bool>> _runInit(SheetsConnection::Patience patience);
    // Writes the header rows missing from these worksheets of one spreadsheet (only into an empty row 1).
    static QCoro::Task<Result<bool>> writeMissingHeaders(std::shared_ptr<SheetsConnection> connection,
                                                         QList<Worksheet> withHeaders, QStringList created,
                                                         SheetsConnection::Patience patience);
    // Forgets that the worksheets were found and runs init again (a request found one gone).
    static QCoro::Task<bool> _lookUpAgain(SheetsConnection::Patience patience);
    template <typename T>
    using Operation = std::function<QCoro::Task<Result<T>>(std::shared_ptr<SheetsConnection>, Worksheet)>;
    // Runs `operation` on the worksheet of `handle`, opening on demand and looking the worksheets up
    // again once when the request finds it gone.
    // `patience` is that of the lookups it may take; the operation has its own.
    template <typename T>
    static QCoro::Task<Result<T>> _onWorksheet(std::optional<Worksheet> *handle, Operation<T> operation,
                                               SheetsConnection::Patience patience = SheetsConnection::Patience::Retry);
    template <typename T>
    static QCoro::Task<Result<T>> _attempt(std::optional<Worksheet> *handle, Operation<T> operation,
                                           SheetsConnection::Patience patience);
    static QCoro::Task<Result<Worksheet>> _openOnDemand(
        std::optional<Worksheet> *handle, SheetsConnection::Patience patience = SheetsConnection::Patience::Retry);
    static QCoro::Task<Records> _readRecords(std::optional<Worksheet> *handle);
    // What went wrong is kept up to the public operation, which logs it.
    static QCoro::Task<Result<bool>> _appendRecord(std::optional<Worksheet> *handle, QStringList row);
    static QCoro::Task<Result<bool>> _deleteRecord(std::optional<Worksheet> *handle, QVariantMap match);
    static QCoro::Task<Edit> _updateRecord(std::optional<Worksheet> *handle, QVariantMap seen,
                                           QVariantMap values);
    static QCoro::Task<Records> _readRecordsOrCopy(std::optional<Worksheet> *handle, QString title);
    static std::optional<Worksheet> *_handleFor(const QString &title);

    static PerDevice<std::shared_ptr<SheetsConnection>> _gsheets;
    // The participants' spreadsheet (feedback, complaints, game), when the settings name one of its
    // own; else the same connection as _gsheets.
    static PerDevice<std::shared_ptr<SheetsConnection>> _participantGsheets;
    // The connection of the spreadsheet that holds `handle`'s worksheet.
    static std::shared_ptr<SheetsConnection> _connectionFor(const std::optional<Worksheet> *handle);
    static PerDevice<std::optional<Worksheet>> _scheduleSheet;
    static PerDevice<std::optional<Worksheet>> _feedbackSheet;
    static PerDevice<std::optional<Worksheet>> _guideSheet;
    static PerDevice<std::optional<Worksheet>> _complaintsSheet;
    static PerDevice<std::optional<Worksheet>> _gameSheet;
    static PerDevice<std::optional<Worksheet>> _ratingsSheet;
    static PerDevice<SharedRun<Result<bool>>> _initRun;
    // Every worksheet found and every header checked by an init of this process.
    static PerDevice<bool> _setUp;
};

// Row maps: the header's cells lower-cased as keys; rows shorter than the header give none.
namespace RowMaps {
QList<QVariantMap> fromRows(const QList<QStringList> &rows);
// As above, but a row shorter than the header gives a map of the cells it has; blank rows give none.
QList<QVariantMap> fromRowsKeepingShort(const QList<QStringList> &rows);
// Index of the first header cell whose lower-cased text is `name`, or -1.
int column(const QStringList &header, const QString &name);
} // namespace RowMaps
