#pragma once

#include <QTimer>

#include "AddNotificationForm.h"
#include "LastGoodCopy.h"
#include "OutboxCount.h"
#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QSet>
#include <QStringList>

#include <functional>

// The notifications screen: every notification of the worksheet, newest first, for everybody; for
// organisers also posting and deleting. It reads the worksheet through NotificationsProvider.
class NotificationsWidgetState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // The role of the user who opened the screen (possibly empty).
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY roleChanged)
    // {row, title, message, type, glyph, deleting, waiting}: title and message "N/A" when the row has
    // none; `waiting` while its deletion waits in the outbox.
    Q_PROPERTY(RecordListModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(AddNotificationForm *addForm READ addForm CONSTANT)
    // The rows read last ("cached_notifications") and the offline line while they are shown offline.
    Q_PROPERTY(LastGoodCopy *offlineCopy READ offlineCopy CONSTANT)
    // Notifications posted here that wait to be sent.
    Q_PROPERTY(OutboxCount *outbox READ outbox CONSTANT)

public:
    explicit NotificationsWidgetState(QObject *parent = nullptr);

    QString role() const { return m_role; }
    void setRole(const QString &role);
    // The role handed over by the opener, and the signed-in user's own: an opener cannot make a
    // participant an organiser.
    bool isAdmin() const;
    RecordListModel *notifications() { return &m_notifications; }
    AddNotificationForm *addForm() { return &m_addForm; }
    LastGoodCopy *offlineCopy() { return &m_copy; }
    OutboxCount *outbox() { return &m_outbox; }
    static inline const QString cacheKey = QStringLiteral("cached_notifications");
    // The stored rows (a JSON array of arrays of texts); nothing when the value has another shape.
    static std::optional<QList<QStringList>> rowsFromCopy(const std::optional<QJsonArray> &copy);
    static QJsonArray copyOf(const QList<QStringList> &rows);
    // The identifiers (column D) of the rows the screen read last.
    const QSet<QString> &identifiers() const { return m_identifiers; }

    // ---- rules ----
    // Only this screen lower-cases the role: 'Admin' and 'ADMIN' are organisers here.
    static bool isAdminRole(const QString &role);
    // The worksheet's rows (header first) as cards, the last row first.
    // Cards newest first. A notification scheduled for later is left out for participants; for
    // organisers it carries its "scheduledLine" ("Scheduled · Day 2, 13:50"), as does a "send_at"
    // that is no moment ("Send at not understood …").
    static QList<QVariantMap> entriesFrom(const QList<QStringList> &rows, bool organiser = false,
                                          qint64 nowMs = -1);
    // "Scheduled · Day 2, 13:50" (congress days), "Scheduled · 3 Sep 2025, 10:00" (other days).
    static QString scheduledLine(qint64 ms, qint64 nowMs);
    // The glyph of a type, by exact text; anything else (a missing type too) the information glyph.
    static int _getNotificationIcon(const QString &type);
    // A five-digit identifier (10000 to 99999) that is none of `taken`: the poller shows each
    // identifier once per device, so a repeat would never reach devices that saw the first.
    static QString newIdentifier(const QSet<QString> &taken, const std::function<int()> &draw = {});

    // ---- operations ----
    Q_INVOKABLE void _fetchNotifications() { fetchNotifications(); }
    // `quiet`: a read in the background while the copy is shown offline.
    QCoro::Task<> fetchNotifications(bool quiet = false);
    // A new read replaces the one shown (the spinner shows again).
    Q_INVOKABLE void _refreshNotifications() { fetchNotifications(); }
    void _reload() override { fetchNotifications(); }
    Q_INVOKABLE void _addNotification();
    // Deletes the notification of the card at list position `position`: the row that holds it
    // now, or nothing when it is gone (the list may be stale).
    Q_INVOKABLE void _deleteNotification(int position) { deleteNotification(position); }
    QCoro::Task<> deleteNotification(int position);

signals:
    void roleChanged();

private:
    void markDeleting(int row, bool deleting);
    // The cards from the rows read last, with their deleting and waiting marks.
    void refreshCards();
    void showRows(const QList<QStringList> &rows);

    QString m_role;
    RecordListModel m_notifications;
    AddNotificationForm m_addForm;
    QSet<QString> m_identifiers;
    QSet<int> m_deleting;
    // Reads the worksheet again after an item of those kinds has left the outbox.
    QTimer m_readAfterOutbox;
    // The outbox's kinds that mark a card.
    const QStringList m_waitingKinds{QStringLiteral("notification-delete")};
    // The worksheet as last read, to redraw the cards when the language changes.
    QList<QStringList> m_rows;
    // The newest read; the body follows it alone.
    int m_read = 0;
    LastGoodCopy m_copy{cacheKey};
    OutboxCount m_outbox{{QStringLiteral("notification"), QStringLiteral("notification-delete")}};
};
