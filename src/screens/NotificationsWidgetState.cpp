#include "NotificationsWidgetState.h"

#include "AppServices.h"
#include "Clock.h"
#include "CongressTime.h"
#include "DisplayText.h"
#include "Glyph.h"
#include "Language.h"
#include "Logging.h"
#include "NotificationsProvider.h"
#include "Outbox.h"
#include "Overlay.h"
#include "Record.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

namespace Key = Record::Key;

namespace {

QString cellAt(const QStringList &row, int column) {
    return column < row.size() ? row.at(column) : QString();
}

QString orNotAvailable(const QString &text) {
    //: Shown in place of a notification's missing title or message
    return text.isEmpty() ? QCoreApplication::translate("NotificationsWidgetState", "N/A") : text;
}
} // namespace

NotificationsWidgetState::NotificationsWidgetState(QObject *parent)
    : ScreenState(parent)
    , m_notifications({QStringLiteral("row"), Key::title, Key::message,
                       Key::type, QStringLiteral("glyph"), QStringLiteral("deleting"), QStringLiteral("scheduledLine"),
                       QStringLiteral("waiting")},
                      QStringLiteral("row"))
    , m_addForm(this) {
    connect(&AppServices::userProvider(), &UserProvider::changed, this, &NotificationsWidgetState::roleChanged);
    m_copy.setReadAgain([this] { fetchNotifications(true); });
    // "N/A" and the failure are the app's own words: they follow the language at once.
    connect(&Language::instance(), &Language::changed, this, [this] {
        refreshCards();
        if (loadStatus() == LoadStatus::Failed)
            setFailed(tr("We couldn't load notifications right now."));
    });
    // A deletion waiting in the outbox marks its card; once it has gone the list is read again.
    connect(&Outbox::instance(), &Outbox::changed, this, [this] {
        refreshCards();
    });
    // Once, shortly after: items that leave together bring one read, and a screen gone by then reads nothing.
    m_readAfterOutbox.setSingleShot(true);
    m_readAfterOutbox.setInterval(250);
    connect(&m_readAfterOutbox, &QTimer::timeout, this, [this] {
        if (loadStatus() == LoadStatus::Ready)
            fetchNotifications(true);
    });
    connect(&Outbox::instance(), &Outbox::settled, this, [this](const QString &kind) {
        if (m_waitingKinds.contains(kind))
            m_readAfterOutbox.start();
    });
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
    const QString when = day >= 0 ? tr("Day %1, %2", "a congress day and a time").arg(day + 1).arg(at.toString(QStringLiteral("HH:mm")))
                                  : Language::instance().locale().toString(at, QStringLiteral("d MMM yyyy, HH:mm"));
    QString line = tr("Scheduled \u00b7 %1", "%1 is when the notification is sent").arg(when);
    // Most likely a mistyped year: participants would wait for it for years.
    if (ms - nowMs > 366LL * 24 * 3600 * 1000)
        line += tr(" (more than a year ahead: check the date)");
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
            scheduled = tr("Send at not understood (\u201c%1\u201d): shown to everyone now", "%1 is what the organiser typed")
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
                                                              {Key::type, type}}},
                        {QStringLiteral("exact"), QStringList{cellAt(cells, 0), cellAt(cells, 1), type,
                                                              cellAt(cells, 3), cellAt(cells, 4)}},
                        {QStringLiteral("waiting"), false}});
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
        setFailed(tr("We couldn't load notifications right now."));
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
    m_rows = rows;
    refreshCards();
    setReady();
}

void NotificationsWidgetState::refreshCards() {
    const QList<Outbox::Item> waiting = Outbox::instance().waiting({Outbox::notificationDelete});
    const auto isWaiting = [&waiting](const QVariantMap &card) {
        const QStringList exact = card.value(QStringLiteral("exact")).toStringList();
        const QVariantMap cells = card.value(QStringLiteral("cells")).toMap();
        return std::any_of(waiting.cbegin(), waiting.cend(), [&](const Outbox::Item &item) {
            const QJsonObject &r = item.record;
            if (r.value(QStringLiteral("cells")).isArray())
                return r.value(QStringLiteral("cells")).toVariant().toStringList() == exact;
            // Kept by an older version: the texts the card showed.
            return std::all_of(cells.keyBegin(), cells.keyEnd(), [&](const QString &key) {
                return r.value(key).toString() == cells.value(key).toString();
            });
        });
    };
    QList<QVariantMap> records = entriesFrom(m_rows, isAdmin());
    for (QVariantMap &record : records) {
        record.insert(QStringLiteral("deleting"), m_deleting.contains(record.value(QStringLiteral("row")).toInt()));
        record.insert(QStringLiteral("waiting"), isWaiting(record));
    }
    m_notifications.setRecords(records);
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
    refreshCards();
}

QCoro::Task<> NotificationsWidgetState::deleteNotification(int position) {
    const QVariantMap card = m_notifications.get(position);
    const int row = card.value(QStringLiteral("row")).toInt();
    if (!isAdmin() || card.isEmpty() || m_deleting.contains(row))
        co_return;
    // Its deletion waits already: a second one would only say the same later.
    if (card.value(QStringLiteral("waiting")).toBool()) {
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    markDeleting(row, true);
    QPointer<NotificationsWidgetState> self(this);
    // The row is checked against what the card showed, when it goes (at once, or from the outbox when
    // the network is back): when the list went stale (another organiser added or deleted meanwhile),
    // the row that holds it now goes, or nothing.
    // The row's every cell, and how many rows held exactly those: a twin with the same texts is
    // never deleted in its place, even when this deletion is sent again after its answer was lost.
    const QVariantMap cells = card.value(QStringLiteral("cells")).toMap();
    const QStringList exact = card.value(QStringLiteral("exact")).toStringList();
    QJsonObject record{{QStringLiteral("row"), row}};
    for (const QString &key : {QStringLiteral("title"), QStringLiteral("message"), QStringLiteral("type")})
        record.insert(key, cells.value(key).toString());
    int twins = 0;
    for (qsizetype r = 1; r < m_rows.size(); ++r) {
        QStringList five;
        for (int column = 0; column < 5; ++column)
            five.append(cellAt(m_rows.at(r), column));
        if (five == exact)
            ++twins;
    }
    record.insert(QStringLiteral("cells"), QJsonArray::fromStringList(exact));
    record.insert(QStringLiteral("twins"), twins);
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
