#pragma once

#include <QTimer>

#include "AddEventForm.h"
#include "LastGoodCopy.h"
#include "OutboxCount.h"
#include "MyProgramme.h"
#include "RecordListModel.h"
#include "ScheduleCache.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <optional>

class UserProvider;

// The "Home" tab: the congress programme by day, the header with its unread badge, and for
// organisers the adding and deleting of events. The events come from the "schedule" worksheet; the
// last good load is kept under "cached_events" and shown silently when the spreadsheet cannot be
// reached.
class SchedulePageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedDay READ selectedDay NOTIFY selectedDayChanged)
    // {label, date, selected} per congress day.
    Q_PROPERTY(RecordListModel *days READ days CONSTANT)
    // The selected day's events in time order (only the starred ones in "My programme"): {id, name,
    // description, type, time, day, icon, deleting, starred, canStar, overlaps, changed}.
    Q_PROPERTY(RecordListModel *dayEvents READ dayEvents CONSTANT)
    // Counts up whenever another day's list (or the first list) is shown, so the view replays its
    // entrance; a reload of the same day keeps the cards that stayed.
    Q_PROPERTY(int listGeneration READ listGeneration NOTIFY listGenerationChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY isAdminChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)
    Q_PROPERTY(bool bellBusy READ bellBusy NOTIFY bellBusyChanged)
    Q_PROPERTY(AddEventForm *addEventForm READ addEventForm CONSTANT)
    // Stars, "My programme", search, now and next, and "Add to calendar".
    Q_PROPERTY(MyProgramme *myProgramme READ myProgramme CONSTANT)
    // The congress's dates as the language writes them: "August 27-29, 2025", "27–29 août 2025".
    Q_PROPERTY(QString congressDates READ congressDates NOTIFY congressDatesChanged)
    // The programme read last ("cached_events") and the offline line while it is shown offline.
    Q_PROPERTY(LastGoodCopy *offlineCopy READ offlineCopy CONSTANT)
    // An organiser's events added or deleted that wait to be sent.
    Q_PROPERTY(OutboxCount *outbox READ outbox CONSTANT)

public:
    static inline const QString lastSeenKey = QStringLiteral("last_seen_notification_id");
    // When the bell was last tapped (ms since the epoch): a scheduled notification that became due
    // after that is unread even when its row is below the seen mark.
    static inline const QString lastSeenAtKey = QStringLiteral("last_seen_notification_at");

    // Reads the root's current user.
    explicit SchedulePageState(QObject *parent = nullptr);
    explicit SchedulePageState(UserProvider *users, QObject *parent = nullptr);

    int selectedDay() const { return m_selectedDay; }
    RecordListModel *days() { return &m_days; }
    RecordListModel *dayEvents() { return &m_dayEvents; }
    int listGeneration() const { return m_listGeneration; }
    const QList<QVariantMap> &events() const { return m_events; }
    bool isAdmin() const { return m_isAdmin; }
    int unreadCount() const { return m_unreadCount; }
    bool bellBusy() const { return m_bellBusy; }
    AddEventForm *addEventForm() { return &m_addEventForm; }
    MyProgramme *myProgramme() { return &m_myProgramme; }
    static QString congressDates();
    LastGoodCopy *offlineCopy() { return &m_copy; }
    OutboxCount *outbox() { return &m_outbox; }

    // ---- the rules of the page, without any view ----
    // Negative, zero or positive as the start of time text `a` is before, equal to or after `b`'s.
    // A text that cannot be read compares equal to every other (and says so in the debug log).
    static int _compareTime(const QString &a, const QString &b);
    // The events of day `dayIndex` (0 to 2: "day" exactly "1" to "3"), ordered by _compareTime;
    // events that compare equal keep their worksheet order.
    static QList<QVariantMap> eventsOfDay(const QList<QVariantMap> &events, int dayIndex);
    // The name of the type's icon; a missing type counts as "general".
    static QString _getIconForType(const QVariant &type);
    // Notifications whose identifier (row number) is above the seen mark, or that were scheduled for
    // a moment after the bell was last tapped at `lastSeenAtMs` (negative: never).
    static int countUnread(const QList<QVariantMap> &entries, qint64 lastSeen, qint64 lastSeenAtMs = -1);
    // The highest identifier among the entries; 0 with none.
    static qint64 highestIdentifier(const QList<QVariantMap> &entries);

    // ---- operations ----
    Q_INVOKABLE void _selectDay(int index);
    Q_INVOKABLE void _loadEvents() { loadEvents(); }
    // `quiet`: a read in the background while the copy is shown offline (no spinner, no dialog).
    QCoro::Task<> loadEvents(bool quiet = false);
    void _reload() override { loadEvents(); }
    Q_INVOKABLE void _showAddEventDialog();
    // Organisers: the event dialog over the event of that id, to edit it in place.
    Q_INVOKABLE void _showEditEventDialog(const QString &id);
    // The event's own page (everyone).
    Q_INVOKABLE void _openEventPage(const QString &id);
    Q_INVOKABLE void _deleteEvent(const QString &id) { deleteEvent(id); }
    QCoro::Task<> deleteEvent(QString id);

    Q_INVOKABLE void _loadUnreadNotificationCount() { loadUnreadNotificationCount(); }
    QCoro::Task<> loadUnreadNotificationCount();
    // Stores `identifier` as the seen mark; the badge goes. False when the mark could not be stored.
    bool _markNotificationsAsSeen(qint64 identifier);
    // The moment stored under lastSeenAtKey; -1 when none.
    static qint64 lastSeenAtMs();
    // The bell: everything seen now, then the notifications screen with the user's role.
    Q_INVOKABLE void _onBellTapped() { bellTapped(); }
    QCoro::Task<> bellTapped();
    Q_INVOKABLE void _openGames();
    Q_INVOKABLE void _openGuide();

    // The load error dialog; "Try Again" loads again.
    QCoro::Task<> _showErrorDialog();

signals:
    void selectedDayChanged();
    void congressDatesChanged();
    void listGenerationChanged();
    void isAdminChanged();
    void unreadCountChanged();
    void bellBusyChanged();
    void eventsChanged();

private:
    std::optional<QList<QVariantMap>> readCache() const;
    void setEvents(const QList<QVariantMap> &events);
    void showDay(bool newList);
    void setUnreadCount(int count);
    void setBellBusy(bool busy);
    void readRole();

    QPointer<UserProvider> m_users;
    int m_selectedDay = 0;
    RecordListModel m_days;
    RecordListModel m_dayEvents;
    QList<QVariantMap> m_events;
    int m_listGeneration = 0;
    bool m_listShown = false;
    bool m_isAdmin = false;
    int m_unreadCount = 0;
    bool m_bellBusy = false;
    // The newest load; an older one that finishes later changes nothing.
    int m_load = 0;
    // Events whose deletion runs (a second tap on the same card waits for the first).
    QSet<QString> m_deleting;
    AddEventForm m_addEventForm;
    MyProgramme m_myProgramme;
    LastGoodCopy m_copy{ScheduleCache::key};
    OutboxCount m_outbox{{QStringLiteral("event"), QStringLiteral("event-delete"), QStringLiteral("event-edit")}};
    // Reads the worksheet again after an item of those kinds has left the outbox.
    QTimer m_readAfterOutbox;
    // The outbox's kinds that mark a card.
    const QStringList m_waitingKinds{QStringLiteral("event-delete"), QStringLiteral("event-edit")};
};
