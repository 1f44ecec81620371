#pragma once

#include "Device.h"
#include "Result.h"
#include "SheetsConnection.h"

#include <QCoroTask>
#include <QList>
#include <QVariantMap>

#include <memory>
#include <optional>

class PollPacing;

// The organisers' notifications: rows of the "notifications" worksheet (title, message, type, id in
// columns A to D under a header row, and optionally in E "send_at", the moment from which devices
// show it, ISO 8601 with an offset). Its own connection, separate from GoogleSheetApi's.
class NotificationsProvider {
public:
    NotificationsProvider();
    ~NotificationsProvider();

    // Connects and finds or creates the worksheet; failures are printed and swallowed. Once it
    // succeeded, the worksheet is trusted for the life of the process and a later init costs no
    // request; it is looked up again only when a request finds it gone. With Patience::Once every
    // request of it is one attempt (a caller that tries again on its own schedule).
    static QCoro::Task<> init(SheetsConnection::Patience patience = SheetsConnection::Patience::Retry);
    // Appends each map (keys "id", "type", "title", "message") as a row placed by header text.
    // Nothing is written before init succeeded (false); the service's failures come through.
    static QCoro::Task<Result<bool>> insert(QList<QVariantMap> notifications);
    // Connects as init does, then appends the notification unless a row already holds its id, title
    // and message (a post sent again after its answer was lost lands once). True when the worksheet
    // holds it; false when it has no rows to place it under. Every request is one attempt: the
    // outbox paces its own tries.
    static QCoro::Task<Result<bool>> insertOnce(QVariantMap notification);
    // Deletes row n (1-based) after checking it against a fresh read; true when a row was deleted.
    static QCoro::Task<Result<bool>> deleteNotification(int row);
    // As above, for the notification the caller saw at row n ("title", "message", "type" of an
    // indexed entry): when rows moved meanwhile, the row that now holds it is deleted, and
    // nothing when it is gone.
    static QCoro::Task<Result<bool>> deleteNotification(int row, QVariantMap expected);
    // A deletion the outbox sends: opens the worksheet first; a failure says whether the network was
    // there. `expected` names the notification as the card showed it: "cells", the row's five cells
    // (title, message, type, id, send_at), and "twins", how many rows held exactly those cells then;
    // from older versions, only "title", "message" and "type". Only a row holding all of them goes,
    // the row number first; fewer such rows than the twins seen means it went already (by this very
    // deletion, its answer lost, or by someone else): nothing more is deleted.
    enum class Queued { Deleted, Gone, Changed };
    static QCoro::Task<Result<Queued>> deleteQueued(int row, QVariantMap expected);
    // Entries {"id": row number, "title", "message", "type", "send_at"} in worksheet order, only
    // those due now (sendAt); never fails. Cells a
    // row lacks (typed by hand, or left out by the service when empty at the end) read as "";
    // blank rows are no notifications.
    static QCoro::Task<QList<QVariantMap>> fetchNotificationsWithIndex();
    // Entries {"id", "title", "message", "type", "send_at"} of every row, due or not.
    static QList<QVariantMap> indexedEntries(const QList<QStringList> &rows);
    // Runs init, then reads every row of the worksheet, header included; fails without a worksheet.
    // A participant reads the published copy instead where one is configured (PublishedCopy).
    static QCoro::Task<Result<QList<QStringList>>> readRows();

    // Entries {"id": cell D, "title", "message", "type"} for the poller; empty before init. A missing
    // identifier reads as "", a missing title or message as none; blank rows are skipped. Each call
    // is one check of the poller, paced by PollPacing: through the API, from the published copy where
    // one is configured (which also needs no init), or nothing while the quota asks for patience.
    QCoro::Task<Result<QList<QVariantMap>>> fetchNewNotifications();
    // Only the rows due at `nowMs` (the clock's now when negative).
    static QList<QVariantMap> newEntries(const QList<QStringList> &rows, qint64 nowMs = -1);

    // ---- scheduled notifications ----
    // What a "send_at" cell says: nothing (empty: at once), a moment, or a text that is no moment
    // (shown at once, and named to organisers). A moment without an offset is congress time.
    struct SendAt {
        enum class Kind { Now, At, Unreadable } kind = Kind::Now;
        qint64 ms = 0;
    };
    static SendAt sendAt(const QString &cell);
    // Whether a row with that "send_at" is shown at `nowMs`.
    static bool isDue(const QString &sendAtCell, qint64 nowMs);
    // "send_at" for a moment: ISO 8601 in congress time with its offset ("2025-08-28T13:50:00+01:00").
    static QString sendAtText(qint64 ms);

    // Asks for the notification permission and, once granted, starts the poller. Returns at once.
    static void startNotificationPolling();
    static QCoro::Task<bool> requestPermission();

    static std::optional<Worksheet> worksheet() { return _notificationsSheet; }
    static std::shared_ptr<SheetsConnection> connection() { return _gsheets; }
    static void resetForTesting();

private:
    static QCoro::Task<bool> _lookUpAgain(SheetsConnection::Patience patience = SheetsConnection::Patience::Retry);
    // Reads all rows through the handle as it is, looking the worksheet up again once when gone.
    static QCoro::Task<Result<QList<QStringList>>> _readAll();
    static QCoro::Task<Result<QList<QStringList>>> _readNow();
    static QCoro::Task<Result<bool>> _insertNow(QList<QVariantMap> notifications);
    static QCoro::Task<Result<bool>> _insertOnceNow(QVariantMap notification);
    static QCoro::Task<Result<bool>> _deleteNow(int row, QVariantMap expected);
    static QCoro::Task<Result<Queued>> _deleteExactNow(int row, QStringList cells, int twins);
    // The connection, made from the settings when there is none yet.
    static Result<std::shared_ptr<SheetsConnection>> _connection();

    // The poller's pacing; shared with its checks under way.
    std::shared_ptr<PollPacing> m_pacing;

    static PerDevice<std::shared_ptr<SheetsConnection>> _gsheets;
    static PerDevice<std::optional<Worksheet>> _notificationsSheet;
    static PerDevice<bool> _headerChecked;
    // The worksheet was found (and its header checked) by an init of this process.
    static PerDevice<bool> _setUp;
};
