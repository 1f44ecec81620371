#include "NotificationsWidgetState.h"

#include "AppServices.h"
#include "Clock.h"
#include "CongressTime.h"
#include "DisplayText.h"
#include "Glyph.h"
#include "Logging.h"
#include "NotificationsProvider.h"
#include "Outbox.h"
#include "Overlay.h"
#include "Record.h"

#include <QRandomGenerator>

namespace Key = Record::Key;

namespace {
const QString notAvailable = QStringLiteral("N/A");

QString cellAt(const QStringList &row, int column) {
    return column < row.size() ? row.at(column) : QString();
}

QString orNotAvailable(const QString &text) {
    return text.isEmpty() ? notAvailable : text;
}
} // namespace

NotificationsWidgetState::NotificationsWidgetState(QObject *parent)
    : ScreenState(parent)
    , m_notifications({QStringLiteral("row"), Key::title, Key::message,
                       Key::type, QStringLiteral("glyph"), QStringLiteral("deleting"), QStringLiteral("scheduledLine")},
                      QStringLiteral("row"))
    , m_addForm(this) {
    connect(&AppServices::userProvider(), &UserProvider::changed, this, &NotificationsWidgetState::roleChanged);
    m_copy.setReadAgain([this] { fetchNotifications(true); });
    setLoading();
}

std::optional<QList<QStringList>> NotificationsWidgetState::rowsFromCopy(const std::optional<QJsonArray> &copy) {
    if (!copy)
        return std::nullopt;
    QList<QStringList> rows;
    for (const QJsonValue &value : *copy) {
        if (!value.isArray())
            return std::nullopt;
        QStringList row;
        for (const QJsonValue &cell : value.toArray())
            row.append(cell.isString() || cell.isDouble() || cell.isBool() ? cell.toVariant().toString()
                                                                           : QString());
        rows.append(row);
    }
    return rows;
}

QJsonArray NotificationsWidgetState::copyOf(const QList<QStringList> &rows) {
    QJsonArray copy;
    for (const QStringList &row : rows)
        copy.append(QJsonArray::fromStringList(row));
    return copy;
}

void NotificationsWidgetState::setRole(const QString &role) {
    if (role == m_role)
        return;
    m_role = role;
    emit roleChanged();
}

bool NotificationsWidgetState::isAdmin() const {
    return isAdminRole(m_role) && isAdminRole(AppServices::userProvider().role());
}

bool NotificationsWidgetState::isAdminRole(const QString &role) {
    return role.toLower() == QLatin1String("admin");
}

int NotificationsWidgetState::_getNotificationIcon(const QString &type) {
    if (type == QLatin1String("System"))
        return Glyph::System;
    if (type == QLatin1String("Reminder"))
        return Glyph::Reminder;
    if (type == QLatin1String("Event"))
        return Glyph::Event;
    return Glyph::Info;
}

QString NotificationsWidgetState::scheduledLine(qint64 ms, qint64 nowMs) {
    const QDateTime at = CongressTime::toCongressTime(ms);
    int day = -1;
    for (int i = 0; i < 3; ++i)
        if (CongressTime::dateOfDay(i) == at.date())
            day = i;
    const QString when = day >= 0 ? QStringLiteral("Day %1, %2").arg(day + 1).arg(at.toString(QStringLiteral("HH:mm")))
                                  : at.toString(QStringLiteral("d MMM yyyy, HH:mm"));
    QString line = QStringLiteral("Scheduled \u00b7 ") + when;
    // Most likely a mistyped year: participants would wait for it for years.
    if (ms - nowMs > 366LL * 24 * 3600 * 1000)
        line += QStringLiteral(" (more than a year ahead: check the date)");
    return line;
}

QList<QVariantMap> NotificationsWidgetState::entriesFrom(const QList<QStringList> &rows, bool organiser,
                                                         qint64 nowMs) {
    if (nowMs < 0)
        nowMs = Clock::nowMSecsSinceEpoch();
    // A row typed by hand with fewer cells (or whose last cells are empty, which the service leaves
    // out) is shown with "N/A" where it has nothing; it does not hide every other notification.
    QList<QVariantMap> entries;
    for (qsizetype r = rows.size() - 1; r >= 1; --r) {
        const QStringList &cells = rows.at(r);
        if (cells.isEmpty())
            continue;
        const NotificationsProvider::SendAt sendAt = NotificationsProvider::sendAt(cellAt(cells, 4));
        const bool due = sendAt.kind != NotificationsProvider::SendAt::Kind::At || sendAt.ms <= nowMs;
        if (!due && !organiser)
            continue;
        QString scheduled;
        if (!due)
            scheduled = scheduledLine(sendAt.ms, nowMs);
        else if (organiser && sendAt.kind == NotificationsProvider::SendAt::Kind::Unreadable)
            scheduled = QStringLiteral("Send at not understood (\u201c%1\u201d): shown to everyone now")
                            .arg(cellAt(cells, 4).trimmed().left(40));
        const QString type = cellAt(cells, 2);
        entries.append({{QStringLiteral("row"), int(r) + 1},
                        {Key::title, DisplayText::brief(orNotAvailable(cellAt(cells, 0)))},
                        // The whole message: the card is where it is read.
                        {Key::message, DisplayText::whole(orNotAvailable(cellAt(cells, 1)))},
                        {Key::type, type},
                        {QStringLiteral("glyph"), _getNotificationIcon(type)},
                        {QStringLiteral("deleting"), false},
                        {QStringLiteral("scheduledLine"), scheduled},
                        // What the row holds, for finding it again when it is deleted.
                        {QStringLiteral("cells"), QVariantMap{{Key::title, cellAt(cells, 0)},
                                                              {Key::message, cellAt(cells, 1)},
                                                              {Key::type, type}}}});
    }
    return entries;
}

QString NotificationsWidgetState::newIdentifier(const QSet<QString> &taken,
                                                const std::function<int()> &draw) {
    constexpr int lowest = 10000;
    constexpr int highest = 99999;
    const auto next = [&draw] {
        return draw ? draw() : int(QRandomGenerator::global()->bounded(lowest, highest + 1));
    };
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString identifier = QString::number(next());
        if (!taken.contains(identifier))
            return identifier;
    }
    // Nearly every number is taken: the first free one from a random start, if there is any.
    const int start = next();
    for (int i = 0; i <= highest - lowest; ++i) {
        const QString identifier = QString::number(lowest + (start - lowest + i) % (highest - lowest + 1));
        if (!taken.contains(identifier))
            return identifier;
    }
    return QString::number(start);
}

QCoro::Task<> NotificationsWidgetState::fetchNotifications(bool quiet) {
    const int read = ++m_read;
    if (!quiet || loadStatus() != LoadStatus::Ready)
        setLoading();
    QPointer<NotificationsWidgetState> self(this);
    m_copy.loadStarted([this, read] {
        if (m_read != read || !loading())
            return;
        if (const auto cached = rowsFromCopy(m_copy.read()))
            showRows(*cached);
    });
    const Result<QList<QStringList>> rows = co_await NotificationsProvider::readRows();
    if (!stillShown(self) || self->m_read != read)
        co_return;
    if (!rows) {
        qCDebug(lcUi).noquote() << QStringLiteral("Error fetching notifications: ") + rows.error();
        // Without a connection the list read last is shown, with the offline line.
        const std::optional<QList<QStringList>> cached = rowsFromCopy(m_copy.read());
        if (m_copy.loadFailed(rows.error()) && cached) {
            showRows(*cached);
            co_return;
        }
        setFailed(QStringLiteral("We couldn't load notifications right now."));
        co_return;
    }
    m_copy.loadSucceeded();
    showRows(*rows);
    m_copy.store(copyOf(*rows));
}

void NotificationsWidgetState::showRows(const QList<QStringList> &rows) {
    m_identifiers.clear();
    for (qsizetype r = 1; r < rows.size(); ++r)
        m_identifiers.insert(cellAt(rows.at(r), 3));
    m_deleting.clear();
    m_notifications.setRecords(entriesFrom(rows, isAdmin()));
    setReady();
}

void NotificationsWidgetState::_addNotification() {
    if (isAdmin())
        m_addForm._open();
}

void NotificationsWidgetState::markDeleting(int row, bool deleting) {
    if (deleting)
        m_deleting.insert(row);
    else
        m_deleting.remove(row);
    QList<QVariantMap> records = m_notifications.records();
    for (QVariantMap &record : records)
        if (record.value(QStringLiteral("row")).toInt() == row)
            record.insert(QStringLiteral("deleting"), deleting);
    m_notifications.setRecords(records);
}

QCoro::Task<> NotificationsWidgetState::deleteNotification(int position) {
    const QVariantMap card = m_notifications.get(position);
    const int row = card.value(QStringLiteral("row")).toInt();
    if (!isAdmin() || card.isEmpty() || m_deleting.contains(row))
        co_return;
    markDeleting(row, true);
    QPointer<NotificationsWidgetState> self(this);
    // The row is checked against what the card showed, when it goes (at once, or from the outbox when
    // the network is back): when the list went stale (another organiser added or deleted meanwhile),
    // the row that holds it now goes, or nothing.
    const QVariantMap cells = card.value(QStringLiteral("cells")).toMap();
    QJsonObject record{{QStringLiteral("row"), row}};
    for (const QString &key : {QStringLiteral("title"), QStringLiteral("message"), QStringLiteral("type")})
        record.insert(key, cells.value(key).toString());
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::notificationDelete, tr("Delete notification: %1").arg(cells.value(QStringLiteral("title")).toString().left(60)),
        record);
    if (!stillShown(self))
        co_return;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        self->markDeleting(row, false);
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    if (delivery.outcome == Outbox::Outcome::Changed)
        Overlay::instance()->showMessage(tr("Not deleted: the notification was changed by someone else meanwhile."),
                                         Overlay::Tone::Warning);
    self->fetchNotifications();
}
