#include "NotificationsProvider.h"

#include "GoogleSheetApi.h"
#include "Logging.h"
#include "NotificationManager.h"
#include "Platform.h"
#include "PollPacing.h"
#include "ProcessState.h"
#include "PublishedCopy.h"
#include "Settings.h"

#include <QRandomGenerator>

PerDevice<std::shared_ptr<SheetsConnection>> NotificationsProvider::_gsheets;
PerDevice<std::optional<Worksheet>> NotificationsProvider::_notificationsSheet;
PerDevice<bool> NotificationsProvider::_headerChecked;

namespace {
const QString notificationsTitle = QStringLiteral("notifications");

const bool registered = ProcessState::add("notifications store", &NotificationsProvider::resetForTesting);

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
}

QCoro::Task<> NotificationsProvider::init() {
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
    const Result<Spreadsheet> spreadsheet = co_await connection->open();
    if (!spreadsheet) {
        fail(spreadsheet.error());
        co_return;
    }
    qCDebug(lcNotifications).noquote()
        << QStringLiteral("Successfully connected to spreadsheet: ") + spreadsheet->title;
    const QStringList titles{notificationsTitle};
    const Result<QList<Worksheet>> found = co_await connection->findOrAddWorksheets(*spreadsheet, titles);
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
        const Result<QStringList> firstRow = co_await connection->readRow(sheet, 1);
        if (!firstRow) {
            fail(firstRow.error());
            co_return;
        }
        if (firstRow->isEmpty()) {
            const QStringList header{QStringLiteral("title"), QStringLiteral("message"),
                                     QStringLiteral("type"), QStringLiteral("id")};
            const Result<bool> written = co_await connection->writeRow(sheet, 1, header);
            if (!written) {
                fail(written.error());
                co_return;
            }
        }
        _headerChecked = true;
    }
    _notificationsSheet = chosen;
    qCDebug(lcNotifications).noquote() << "Successfully initialized notifications sheet";
}

QCoro::Task<Result<bool>> NotificationsProvider::insert(QList<QVariantMap> notifications) {
    if (!_notificationsSheet || !_gsheets)
        co_return false;
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Worksheet sheet = *_notificationsSheet;
    // One read for the header and the end of the table, then all rows in one append, in list order.
    co_return co_await connection->appendRowMaps(sheet, notifications);
}

QCoro::Task<Result<bool>> NotificationsProvider::deleteNotification(int row) {
    return deleteNotification(row, {});
}

QCoro::Task<Result<bool>> NotificationsProvider::deleteNotification(int row, QVariantMap expected) {
    if (!_notificationsSheet || !_gsheets)
        co_return false;
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Worksheet sheet = *_notificationsSheet;
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(sheet);
    if (!rows)
        co_return Result<bool>::failure(rows.error());
    const int count = int(rows->size());
    const bool inBounds = row >= 1 && row <= count;

    int target = inBounds ? row : 0;
    if (!expected.isEmpty()) {
        const auto holds = [&expected](const QStringList &cells) {
            return cellAt(cells, 0) == expected.value(QStringLiteral("title")).toString() &&
                   cellAt(cells, 1) == expected.value(QStringLiteral("message")).toString() &&
                   cellAt(cells, 2) == expected.value(QStringLiteral("type")).toString();
        };
        if (!inBounds || row < 2 || !holds(rows->at(row - 1))) {
            target = 0;
            for (int r = 2; r <= count && target == 0; ++r)
                if (holds(rows->at(r - 1)))
                    target = r;
            if (target == 0 && inBounds)
                co_return false;
        }
    }
    if (target == 0) {
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("⚠️ Cannot delete. Row index %1 is out of bounds (1–%2).")
                   .arg(row)
                   .arg(count);
        co_return false;
    }
    co_return co_await connection->deleteRow(sheet, target);
}

QCoro::Task<QList<QVariantMap>> NotificationsProvider::fetchNotificationsWithIndex() {
    // A participant's badge and bell read the published copy: no init, no quota. Row numbers are the
    // same in the copy as in the worksheet.
    if (PublishedCopy::preferred(notificationsTitle)) {
        const Result<QList<QStringList>> copied = co_await PublishedCopy::read(notificationsTitle);
        const Result<QList<QVariantMap>> entries =
            copied ? _indexed(*copied) : Result<QList<QVariantMap>>::failure(copied.error());
        if (entries)
            co_return *entries;
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("Error fetching notifications: ") + entries.error();
    }
    co_await init();
    if (!_notificationsSheet || !_gsheets) {
        qCDebug(lcNotifications).noquote() << "Notifications sheet not available";
        co_return QList<QVariantMap>();
    }
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(*_notificationsSheet);
    const auto fail = [](const QString &cause) {
        qCDebug(lcNotifications).noquote() << QStringLiteral("Error fetching notifications: ") + cause;
        return QList<QVariantMap>();
    };
    if (!rows)
        co_return fail(rows.error());
    const Result<QList<QVariantMap>> entries = _indexed(*rows);
    if (!entries)
        co_return fail(entries.error());
    co_return *entries;
}

Result<QList<QVariantMap>> NotificationsProvider::_indexed(const QList<QStringList> &rows) {
    QList<QVariantMap> entries;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &cells = rows.at(r);
        if (cells.size() < 3)
            return Result<QList<QVariantMap>>::failure(
                QStringLiteral("row %1 has %2 cells, fewer than 3").arg(r + 1).arg(cells.size()));
        entries.append({{QStringLiteral("id"), int(r) + 1},
                        {QStringLiteral("title"), cells.at(0)},
                        {QStringLiteral("message"), cells.at(1)},
                        {QStringLiteral("type"), cells.at(2)}});
    }
    return entries;
}

Result<QList<QVariantMap>> NotificationsProvider::_new(const QList<QStringList> &rows) {
    QList<QVariantMap> entries;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &cells = rows.at(r);
        if (cells.size() < 4)
            return Result<QList<QVariantMap>>::failure(
                QStringLiteral("row %1 has %2 cells, fewer than 4").arg(r + 1).arg(cells.size()));
        entries.append({{QStringLiteral("id"), cells.at(3)},
                        {QStringLiteral("title"), cells.at(0)},
                        {QStringLiteral("message"), cells.at(1)},
                        {QStringLiteral("type"), cells.at(2)}});
    }
    return entries;
}

Result<std::shared_ptr<SheetsConnection>> NotificationsProvider::_connection() {
    if (!_gsheets) {
        Result<std::shared_ptr<SheetsConnection>> made = SheetsConnection::fromSettings(Settings::current());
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
            co_return _new(*copied);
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
    if (!sheet || !connection) {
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
    // One attempt: a refusal waits for a later check rather than for a retry.
    const quint64 pushbacks = connection->pushbacks();
    const Result<QList<QStringList>> rows =
        co_await connection->readAllRows(*sheet, SheetsConnection::Patience::Once);
    pacing->apiAnswered(connection->pushbacks() != pushbacks);
    if (!rows)
        co_return R::failure(rows.error());
    co_return _new(*rows);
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
