#include "NotificationsProvider.h"

#include "Clock.h"
#include "Connectivity.h"
#include "GoogleSheetApi.h"
#include "Logging.h"
#include "NotificationManager.h"
#include "Platform.h"
#include "PollPacing.h"
#include "ProcessState.h"
#include "PublishedCopy.h"
#include "Record.h"
#include "Settings.h"

#include <QRandomGenerator>
#include <QTimeZone>

#include <utility>

namespace Key = Record::Key;

PerDevice<std::shared_ptr<SheetsConnection>> NotificationsProvider::_gsheets;
PerDevice<std::optional<Worksheet>> NotificationsProvider::_notificationsSheet;
PerDevice<bool> NotificationsProvider::_headerChecked;
PerDevice<bool> NotificationsProvider::_setUp;

namespace {
const QString notificationsTitle = QStringLiteral("notifications");

const bool registered = ProcessState::add("notifications store", &NotificationsProvider::resetForTesting);

QCoro::Task<Result<QList<QStringList>>> failedRead(QString why) {
    co_return Result<QList<QStringList>>::failure(why);
}

QString cellAt(const QStringList &row, int column);

// The entries shown now: a scheduled one only from its moment.
QList<QVariantMap> dueEntries(QList<QVariantMap> entries) {
    const qint64 now = Clock::nowMSecsSinceEpoch();
    entries.removeIf([now](const QVariantMap &entry) {
        return !NotificationsProvider::isDue(entry.value(QStringLiteral("send_at")).toString(), now);
    });
    return entries;
}

QString cellAt(const QStringList &row, int column) {
    return column < row.size() ? row.at(column) : QString();
}
} // namespace

NotificationsProvider::NotificationsProvider() = default;
NotificationsProvider::~NotificationsProvider() = default;

void NotificationsProvider::resetForTesting() {
    _gsheets.reset();
    _notificationsSheet.reset();
    _headerChecked = false;
    _setUp = false;
}

QCoro::Task<> NotificationsProvider::init(SheetsConnection::Patience patience) {
    // Found by an earlier init of this process and not reported gone since.
    if (_setUp && _gsheets && _notificationsSheet)
        co_return;
    qCDebug(lcNotifications).noquote() << "Testing Google Sheets credentials...";
    const auto fail = [](const QString &cause) {
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("Failed to initialize NotificationsProvider: ") + cause;
    };
    const Result<std::shared_ptr<SheetsConnection>> made = _connection();
    if (!made) {
        fail(made.error());
        co_return;
    }
    const std::shared_ptr<SheetsConnection> connection = *made;
    // Known from an earlier lookup of this run unless a request found a worksheet gone since.
    const Result<Spreadsheet> spreadsheet = co_await connection->lookUp(patience);
    if (!spreadsheet) {
        fail(spreadsheet.error());
        co_return;
    }
    qCDebug(lcNotifications).noquote()
        << QStringLiteral("Successfully connected to spreadsheet: ") + spreadsheet->title;
    const QStringList titles{notificationsTitle};
    const Result<QList<Worksheet>> found =
        co_await connection->findOrAddWorksheets(*spreadsheet, titles, nullptr, patience);
    if (!found) {
        fail(found.error());
        co_return;
    }
    const Worksheet chosen = found->first();
    // Rows are placed by header text, so a worksheet without its header could never receive a
    // notification. Row 1 is looked at once per connection and the header written only when it
    // is empty.
    if (!_headerChecked) {
        const Worksheet sheet = chosen;
        const Result<QStringList> firstRow = co_await connection->readRow(sheet, 1, patience);
        if (!firstRow) {
            fail(firstRow.error());
            co_return;
        }
        if (firstRow->isEmpty()) {
            const QStringList header{Key::title, Key::message, Key::type, Key::id, QStringLiteral("send_at")};
            const Result<bool> written = co_await connection->writeRow(sheet, 1, header, patience);
            if (!written) {
                fail(written.error());
                co_return;
            }
        } else if (QStringList(*firstRow).join(u'\x1f').toLower() ==
                   QStringLiteral("title\x1fmessage\x1ftype\x1fid")) {
            // A worksheet from before scheduled notifications: its header gets the fifth cell, so a
            // scheduled row's moment is never dropped (rows are placed by header text).
            const Result<bool> written =
                co_await connection->writeCell(sheet, 5, 1, QStringLiteral("send_at"), patience);
            if (!written) {
                fail(written.error());
                co_return;
            }
        }
        _headerChecked = true;
    }
    _notificationsSheet = chosen;
    _setUp = true;
    qCDebug(lcNotifications).noquote() << "Successfully initialized notifications sheet";
}

QCoro::Task<bool> NotificationsProvider::_lookUpAgain(SheetsConnection::Patience patience) {
    _setUp = false;
    co_await init(patience);
    co_return _setUp;
}

QCoro::Task<Result<QList<QStringList>>> NotificationsProvider::_readNow() {
    if (!_notificationsSheet || !_gsheets)
        co_return Result<QList<QStringList>>::failure(QStringLiteral("Notifications sheet not available"));
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    co_return co_await connection->readAllRows(*_notificationsSheet);
}

QCoro::Task<Result<QList<QStringList>>> NotificationsProvider::_readAll() {
    // Named first: g++ 12 destroys a std::function made inside a co_await expression twice.
    const std::function<QCoro::Task<Result<QList<QStringList>>>()> read = &NotificationsProvider::_readNow;
    const std::function<QCoro::Task<bool>()> lookUpAgain = [] { return _lookUpAgain(); };
    co_return co_await retryingOnMissingWorksheet<QList<QStringList>>(read, lookUpAgain);
}

QCoro::Task<Result<QList<QStringList>>> NotificationsProvider::readRows() {
    const std::function<QCoro::Task<PublishedCopy::Rows>()> throughApi =
        []() -> QCoro::Task<PublishedCopy::Rows> {
        co_await init();
        co_return co_await _readAll();
    };
    co_return co_await PublishedCopy::readEither(notificationsTitle, throughApi);
}

namespace {
// A write that did not happen says in the log what it was and why (never a credential).
void reportUnwritten(const QString &what, const Result<bool> &written, const QString &unchanged) {
    if (written.ok() && *written)
        return;
    qCWarning(lcNotifications).noquote()
        << QStringLiteral("Failed to %1: %2").arg(what, written.ok() ? unchanged : written.error());
}
} // namespace

QCoro::Task<Result<bool>> NotificationsProvider::insert(QList<QVariantMap> notifications) {
    const QString what = QStringLiteral("post %1 notification(s)").arg(notifications.size());
    if (!_notificationsSheet || !_gsheets) {
        reportUnwritten(what, false, QStringLiteral("the notifications worksheet is not open"));
        co_return false;
    }
    const std::function<QCoro::Task<Result<bool>>()> write = [notifications] {
        return _insertNow(notifications);
    };
    const std::function<QCoro::Task<bool>()> lookUpAgain = [] { return _lookUpAgain(); };
    const Result<bool> inserted = co_await retryingOnMissingWorksheet<bool>(write, lookUpAgain);
    reportUnwritten(what, inserted, QStringLiteral("the service changed nothing"));
    co_return inserted;
}

QCoro::Task<Result<bool>> NotificationsProvider::_insertNow(QList<QVariantMap> notifications) {
    if (!_notificationsSheet || !_gsheets)
        co_return false;
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Worksheet sheet = *_notificationsSheet;
    // One read for the header and the end of the table, then all rows in one append, in list order.
    co_return co_await connection->appendRowMaps(sheet, notifications);
}

QCoro::Task<Result<bool>> NotificationsProvider::insertOnce(QVariantMap notification) {
    co_await init(SheetsConnection::Patience::Once);
    if (!_notificationsSheet || !_gsheets) {
        // init swallows its failure; whether the network was there decides how the outbox waits.
        const QString cause = QStringLiteral("the notifications worksheet could not be reached");
        co_return Result<bool>::failure(Connectivity::instance().reachable() ? cause
                                                                             : SheetsConnection::noConnectionMark + cause);
    }
    const std::function<QCoro::Task<Result<bool>>()> write = [notification] { return _insertOnceNow(notification); };
    const std::function<QCoro::Task<bool>()> lookUpAgain = [] { return _lookUpAgain(SheetsConnection::Patience::Once); };
    co_return co_await retryingOnMissingWorksheet<bool>(write, lookUpAgain);
}

QCoro::Task<Result<bool>> NotificationsProvider::_insertOnceNow(QVariantMap notification) {
    if (!_notificationsSheet || !_gsheets)
        co_return false;
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Worksheet sheet = *_notificationsSheet;
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(sheet, SheetsConnection::Patience::Once);
    if (!rows)
        co_return Result<bool>::failure(rows.error(), rows.status());
    if (rows->isEmpty())
        co_return false;
    const auto at = [](const QStringList &row, int column) { return column < row.size() ? row.at(column) : QString(); };
    // Columns A to D: title, message, type, id.
    for (qsizetype r = 1; r < rows->size(); ++r) {
        const QStringList &row = rows->at(r);
        if (at(row, 3) == notification.value(QStringLiteral("id")).toString() &&
            at(row, 0) == notification.value(QStringLiteral("title")).toString() &&
            at(row, 1) == notification.value(QStringLiteral("message")).toString())
            co_return true;
    }
    QStringList values;
    for (const QString &name : rows->first())
        values.append(notification.value(name).toString());
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    if (values.isEmpty())
        co_return false;
    const QList<QStringList> newRows{values};
    const Result<int> appended =
        co_await connection->appendRowsAfter(sheet, int(rows->size()), newRows, SheetsConnection::Patience::Once);
    if (!appended)
        co_return Result<bool>::failure(appended.error(), appended.status());
    co_return true;
}

QCoro::Task<Result<bool>> NotificationsProvider::deleteNotification(int row) {
    return deleteNotification(row, {});
}

QCoro::Task<Result<bool>> NotificationsProvider::deleteNotification(int row, QVariantMap expected) {
    const QString what = QStringLiteral("delete the notification in row %1").arg(row);
    if (!_notificationsSheet || !_gsheets) {
        reportUnwritten(what, false, QStringLiteral("the notifications worksheet is not open"));
        co_return false;
    }
    const std::function<QCoro::Task<Result<bool>>()> remove = [row, expected] {
        return _deleteNow(row, expected);
    };
    const std::function<QCoro::Task<bool>()> lookUpAgain = [] { return _lookUpAgain(); };
    const Result<bool> deleted = co_await retryingOnMissingWorksheet<bool>(remove, lookUpAgain);
    reportUnwritten(what, deleted, QStringLiteral("the worksheet no longer holds it"));
    co_return deleted;
}

QCoro::Task<Result<NotificationsProvider::Queued>> NotificationsProvider::deleteQueued(int row, QVariantMap expected) {
    using R = Result<Queued>;
    co_await init();
    if (!_notificationsSheet || !_gsheets) {
        const QString cause = QStringLiteral("the notifications worksheet could not be reached");
        co_return R::failure(Connectivity::instance().reachable() ? cause : SheetsConnection::noConnectionMark + cause);
    }
    if (!expected.contains(QStringLiteral("cells"))) {
        const Result<bool> deleted = co_await deleteNotification(row, expected);
        if (!deleted)
            co_return R::failure(deleted.error());
        co_return *deleted ? Queued::Deleted : Queued::Changed;
    }
    const QStringList cells = expected.value(QStringLiteral("cells")).toStringList();
    const int twins = expected.value(QStringLiteral("twins")).toInt();
    const std::function<QCoro::Task<Result<Queued>>()> remove = [row, cells, twins] {
        return _deleteExactNow(row, cells, twins);
    };
    const std::function<QCoro::Task<bool>()> lookUpAgain = [] { return _lookUpAgain(); };
    co_return co_await retryingOnMissingWorksheet<Queued>(remove, lookUpAgain);
}

QCoro::Task<Result<NotificationsProvider::Queued>> NotificationsProvider::_deleteExactNow(int row, QStringList cells,
                                                                                         int twins) {
    using R = Result<Queued>;
    if (!_notificationsSheet || !_gsheets)
        co_return R::failure(QStringLiteral("Notifications sheet not available"));
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Worksheet sheet = *_notificationsSheet;
    // Title, message, type, id and send_at: all a row holds, so a twin with another id or moment is
    // never taken for it.
    const auto holds = [cells](const QStringList &candidate) {
        for (int column = 0; column < 5; ++column)
            if (cellAt(candidate, column) != cells.value(column))
                return false;
        return true;
    };
    auto changed = std::make_shared<bool>(false);
    auto firstRead = std::make_shared<bool>(true);
    const SheetsConnection::RowLocator locate = [row, twins, holds, changed, firstRead,
                                                 id = cells.value(3)](const QList<QStringList> &rows) {
        const bool first = std::exchange(*firstRead, false);
        const int count = int(rows.size());
        int holding = 0;
        int firstHolding = 0;
        for (int r = 2; r <= count; ++r)
            if (holds(rows.at(r - 1))) {
                ++holding;
                if (!firstHolding)
                    firstHolding = r;
            }
        if (first && holding == 0 && !id.isEmpty())
            for (int r = 2; r <= count; ++r)
                if (cellAt(rows.at(r - 1), 3) == id)
                    *changed = true; // its id is there, with other texts: edited meanwhile
        // Fewer identical rows than the card stood among: one of them went already.
        if (holding == 0 || holding < twins)
            return 0;
        return row >= 2 && row <= count && holds(rows.at(row - 1)) ? row : firstHolding;
    };
    const Result<RowDeletion> deletion = co_await connection->deleteRecordRow(sheet, locate);
    if (!deletion)
        co_return R::failure(deletion.error());
    logRowDeletion(sheet.title, *deletion);
    if (deletion->outcome == RowDeletion::Outcome::Deleted)
        co_return Queued::Deleted;
    co_return *changed ? Queued::Changed : Queued::Gone;
}

QCoro::Task<Result<bool>> NotificationsProvider::_deleteNow(int row, QVariantMap expected) {
    if (!_notificationsSheet || !_gsheets)
        co_return false;
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Worksheet sheet = *_notificationsSheet;
    const auto holds = [](const QStringList &cells, const QVariantMap &wanted) {
        return cellAt(cells, 0) == wanted.value(QStringLiteral("title")).toString() &&
               cellAt(cells, 1) == wanted.value(QStringLiteral("message")).toString() &&
               cellAt(cells, 2) == wanted.value(QStringLiteral("type")).toString();
    };
    // The notification is the row's content: the row number as the caller saw it when it still
    // holds it, else the first row that does. Without the content, the row number's content as first
    // read, so that a retry after another writer's deletion still deletes that notification.
    auto identity = std::make_shared<QVariantMap>(expected);
    auto outOfBounds = std::make_shared<int>(-1);
    auto firstRead = std::make_shared<bool>(true);
    const SheetsConnection::RowLocator locate = [row, identity, holds, outOfBounds,
                                                 firstRead](const QList<QStringList> &rows) {
        const int count = int(rows.size());
        const bool inBounds = row >= 1 && row <= count;
        const bool first = std::exchange(*firstRead, false);
        if (first && !inBounds)
            *outOfBounds = count;
        if (identity->isEmpty()) {
            // Row 1 is the header, never a notification.
            if (!inBounds || row < 2)
                return 0;
            const QStringList &cells = rows.at(row - 1);
            *identity = {{QStringLiteral("title"), cellAt(cells, 0)},
                         {QStringLiteral("message"), cellAt(cells, 1)},
                         {QStringLiteral("type"), cellAt(cells, 2)}};
            return row;
        }
        if (inBounds && row >= 2 && holds(rows.at(row - 1), *identity))
            return row;
        for (int r = 2; r <= count; ++r)
            if (holds(rows.at(r - 1), *identity))
                return r;
        return 0;
    };
    const Result<RowDeletion> deletion = co_await connection->deleteRecordRow(sheet, locate);
    if (!deletion)
        co_return Result<bool>::failure(deletion.error());
    if (*outOfBounds >= 0 && deletion->outcome == RowDeletion::Outcome::Gone)
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("⚠️ Cannot delete. Row index %1 is out of bounds (1–%2).").arg(row).arg(*outOfBounds);
    logRowDeletion(sheet.title, *deletion);
    co_return deletion->outcome == RowDeletion::Outcome::Deleted;
}

QCoro::Task<QList<QVariantMap>> NotificationsProvider::fetchNotificationsWithIndex() {
    // Where a published copy is configured, a participant's badge and bell read it: no init, no quota.
    // Row numbers are the same in the copy as in the worksheet.
    if (PublishedCopy::configured(notificationsTitle)) {
        const Result<QList<QStringList>> rows = co_await readRows();
        if (!rows) {
            qCDebug(lcNotifications).noquote()
                << QStringLiteral("Error fetching notifications: ") + rows.error();
            co_return QList<QVariantMap>();
        }
        co_return dueEntries(indexedEntries(*rows));
    }
    co_await init();
    if (!_notificationsSheet || !_gsheets) {
        qCDebug(lcNotifications).noquote() << "Notifications sheet not available";
        co_return QList<QVariantMap>();
    }
    const Result<QList<QStringList>> rows = co_await _readAll();
    if (!rows) {
        qCDebug(lcNotifications).noquote() << QStringLiteral("Error fetching notifications: ") + rows.error();
        co_return QList<QVariantMap>();
    }
    co_return dueEntries(indexedEntries(*rows));
}

QList<QVariantMap> NotificationsProvider::indexedEntries(const QList<QStringList> &rows) {
    // A row typed by hand with fewer cells, or one whose last cells are empty (the service leaves
    // those out), is still a notification: one such row must not hide all the others.
    QList<QVariantMap> entries;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &cells = rows.at(r);
        if (cells.isEmpty())
            continue;
        entries.append({{Key::id, int(r) + 1},
                        {Key::title, cellAt(cells, 0)},
                        {Key::message, cellAt(cells, 1)},
                        {Key::type, cellAt(cells, 2)},
                        {QStringLiteral("send_at"), cellAt(cells, 4)}});
    }
    return entries;
}

NotificationsProvider::SendAt NotificationsProvider::sendAt(const QString &cell) {
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return {};
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid() || moment.date().year() < 2000 || moment.date().year() > 9999)
        return {SendAt::Kind::Unreadable, 0};
    if (moment.timeSpec() == Qt::LocalTime)
        moment = QDateTime(moment.date(), moment.time(), QTimeZone("Africa/Tunis"));
    return {SendAt::Kind::At, moment.toMSecsSinceEpoch()};
}

bool NotificationsProvider::isDue(const QString &sendAtCell, qint64 nowMs) {
    const SendAt at = sendAt(sendAtCell);
    return at.kind != SendAt::Kind::At || at.ms <= nowMs;
}

QString NotificationsProvider::sendAtText(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone("Africa/Tunis")).toString(Qt::ISODate);
}

Result<std::shared_ptr<SheetsConnection>> NotificationsProvider::_connection() {
    if (!_gsheets) {
        Result<std::shared_ptr<SheetsConnection>> made = SheetsConnection::shared(Settings::current());
        if (!made)
            return made;
        _gsheets = *made;
        _headerChecked = false;
    }
    return _gsheets.current();
}

QCoro::Task<Result<QList<QVariantMap>>> NotificationsProvider::fetchNewNotifications() {
    using R = Result<QList<QVariantMap>>;
    const bool copy = PublishedCopy::configured(notificationsTitle);
    if (!m_pacing || m_pacing->publishedCopy() != copy)
        m_pacing = std::make_shared<PollPacing>(
            copy, [](int n) { return int(QRandomGenerator::global()->bounded(n)); });
    // Nothing of `this` after the first wait: the poller may be gone by then.
    const std::shared_ptr<PollPacing> pacing = m_pacing;
    switch (pacing->next()) {
    case PollPacing::Source::Nothing:
        co_return QList<QVariantMap>();
    case PollPacing::Source::PublishedCopy: {
        const Result<QList<QStringList>> copied = co_await PublishedCopy::read(notificationsTitle);
        if (copied)
            co_return newEntries(*copied);
        // Through the API instead, this once.
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("Error checking for notifications: ") + copied.error();
        break;
    }
    case PollPacing::Source::Api:
        break;
    }
    std::optional<Worksheet> sheet = _notificationsSheet;
    std::shared_ptr<SheetsConnection> connection = _gsheets;
    const bool byTitle = !sheet || !connection;
    if (byTitle) {
        // Without a copy, nothing until a screen has found the worksheet. With one, the API read
        // names the worksheet by its title: it needs neither the spreadsheet's metadata nor init.
        if (!copy)
            co_return QList<QVariantMap>();
        const Result<std::shared_ptr<SheetsConnection>> made = _connection();
        if (!made)
            co_return R::failure(made.error());
        connection = *made;
        sheet = Worksheet{0, notificationsTitle, 0, 0};
    }
    // One attempt: a refusal waits for a later check rather than for a retry. A worksheet found by
    // init and gone since is looked up again, as for every other read of it.
    const quint64 pushbacks = connection->pushbacks();
    Result<QList<QStringList>> rows;
    if (byTitle) {
        rows = co_await connection->readAllRows(*sheet, SheetsConnection::Patience::Once);
    } else {
        // Named first: g++ 12 destroys a std::function made inside a co_await expression twice.
        const std::function<QCoro::Task<Result<QList<QStringList>>>()> read = [] {
            const std::shared_ptr<SheetsConnection> current = _gsheets;
            const std::optional<Worksheet> handle = _notificationsSheet;
            if (!current || !handle)
                return failedRead(QStringLiteral("Notifications sheet not available"));
            return current->readAllRows(*handle, SheetsConnection::Patience::Once);
        };
        const std::function<QCoro::Task<bool>()> lookUpAgain = [] { return _lookUpAgain(); };
        rows = co_await retryingOnMissingWorksheet<QList<QStringList>>(read, lookUpAgain);
    }
    pacing->apiAnswered(connection->pushbacks() != pushbacks);
    if (!rows)
        co_return R::failure(rows.error());
    co_return newEntries(*rows);
}

QList<QVariantMap> NotificationsProvider::newEntries(const QList<QStringList> &rows, qint64 nowMs) {
    if (nowMs < 0)
        nowMs = Clock::nowMSecsSinceEpoch();
    // A row without an identifier (its cell D empty, so the service leaves it out) counts with the
    // empty identifier, as notifications posted without one do; it must not fail every check.
    QList<QVariantMap> entries;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &cells = rows.at(r);
        // A scheduled notification is not new before its moment: not shown, not recorded as seen.
        if (cells.isEmpty() || !isDue(cellAt(cells, 4), nowMs))
            continue;
        QVariantMap entry{{Key::id, cellAt(cells, 3)},
                          {Key::type, cellAt(cells, 2)}};
        // Without a title the poller says "New Notification".
        if (!cellAt(cells, 0).isEmpty())
            entry.insert(Key::title, cells.at(0));
        if (!cellAt(cells, 1).isEmpty())
            entry.insert(Key::message, cells.at(1));
        entries.append(entry);
    }
    return entries;
}

QCoro::Task<bool> NotificationsProvider::requestPermission() {
    const std::optional<bool> answer =
        co_await Platform::instance().permissions().requestNotificationPermission();
    if (answer.value_or(false)) {
        qCDebug(lcNotifications).noquote() << "Notification permission granted.";
        co_return true;
    }
    qCDebug(lcNotifications).noquote() << "Notification permission denied.";
    co_return false;
}

void NotificationsProvider::startNotificationPolling() {
    []() -> QCoro::Task<> {
        NotificationManager &manager = NotificationManager::instance();
        QPointer<NotificationManager> guard(&manager);
        const auto provider = std::make_shared<NotificationsProvider>();
        const bool granted = co_await requestPermission();
        if (!granted || !guard)
            co_return;
        co_await guard->initialize();
        if (!guard)
            co_return;
        guard->startPolling([provider]() { return provider->fetchNewNotifications(); });
    }();
}
