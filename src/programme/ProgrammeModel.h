#pragma once

#include "Device.h"
#include "Programme.h"
#include "ProgrammeChanges.h"
#include "ReminderPlan.h"
#include "Result.h"
#include "SearchIndex.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

// The participant's own programme on this device, for the life of the process: the events of the
// last schedule load, the starred events and their overlaps, the "changed" marks, the reminders, the
// search, what runs now and next, and the calendar export. The schedule page hands it every load; at
// start-up it takes the cached schedule, so reminders run before the page is ever opened. Nothing here
// makes a request.
//
// Stored on the device:
//   "favourite_events"       list of texts: the ids of the starred events, in the order starred
//   "favourite_event_slots"  text: JSON object, id -> {"day", "time", "name"} as last seen
//   "changed_events"         list of texts: ids of starred events that moved since the user last opened them
//   "reminder_minutes"       integer: minutes before a starred event's reminder, 0 for none (default 10)
//   "reminders_shown"        list of texts: the reminders already shown, "<id>@<start in congress time>"
class ProgrammeModel : public QObject {
    Q_OBJECT
public:
    static inline const QString favouritesKey = QStringLiteral("favourite_events");
    static inline const QString seenSlotsKey = QStringLiteral("favourite_event_slots");
    static inline const QString changedKey = QStringLiteral("changed_events");
    static inline const QString reminderMinutesKey = QStringLiteral("reminder_minutes");
    static inline const QString venue = QStringLiteral("Tunis, Tunisia");

    static ProgrammeModel &instance();
    static void resetForTesting();

    // At start-up: the cached schedule ("cached_events") as the programme, unless a load came first.
    void start();
    // A load of the schedule (or of its cache), events in worksheet order: favourites that are gone are
    // dropped, moved and cancelled favourites are told once, and the reminders are planned again.
    void setEvents(const QList<QVariantMap> &events);
    const Programme &programme() const { return m_programme; }

    // ---- favourites ----
    const QStringList &favourites() const { return m_favourites; }
    const QSet<QString> &favouriteSet() const { return m_favouriteSet; }
    bool isFavourite(const QString &id) const { return m_favouriteSet.contains(id); }
    struct Starring {
        bool starred = false;
        // False when the device could not store the change (it holds until the app closes).
        bool stored = true;
        // The starred events the newly starred one overlaps, in time order.
        QList<qsizetype> overlaps;
    };
    // Stars or unstars the event; an empty id (or one the programme does not have) cannot be starred.
    Starring setFavourite(const QString &id, bool starred);
    // Starred events whose interval overlaps another starred one's.
    bool overlaps(const QString &id) const { return m_overlappingIds.contains(id); }
    // "Overlaps with Coffee break (11:00 - 11:30)", "Overlaps with A and B", "Overlaps with A, B and 2 more".
    QString overlapMessage(const QList<qsizetype> &others) const;

    // ---- programme changes ----
    bool isChanged(const QString &id) const { return m_changed.contains(id); }
    // The user opened the event: its "changed" mark goes.
    void markSeen(const QString &id);
    // What the last load found.
    const QList<ProgrammeChanges::Change> &lastChanges() const { return m_lastChanges; }

    // ---- reminders ----
    int reminderMinutes() const { return m_reminderMinutes; }
    // One of ReminderPlan::choices(); false for anything else or when it could not be stored.
    bool setReminderMinutes(int minutes);
    const ReminderScheduler &reminders() const { return m_reminders; }

    // ---- search, now and next ----
    QList<SearchIndex::Group> search(const QString &query) const { return m_search.search(query); }
    NowNext nowNext() const { return m_nowNext; }

    // ---- calendar ----
    // The starred events that have a time, or every event that has one when none is starred; in
    // time order.
    QList<qsizetype> exportSelection() const;
    QByteArray calendar(const QList<qsizetype> &positions) const;
    // Writes the calendar of exportSelection() to `path`, whole or not at all; the number of events.
    Result<int> exportCalendar(const QString &path) const;
    // The same for the events at `positions` (one event's page saves just that one).
    Result<int> exportCalendar(const QString &path, const QList<qsizetype> &positions) const;
    QString suggestedFileName() const;

signals:
    void programmeChanged();
    void favouritesChanged();
    void changedMarksChanged();
    void reminderMinutesChanged();
    void nowNextChanged();

private:
    explicit ProgrammeModel(QObject *parent);
    void readStore();
    void switchUser();
    bool storeFavourites();
    void storeChanged();
    void updateOverlaps();
    void updateNowNext();
    void planReminders();
    void notify(const ProgrammeChanges::Change &change);

    // Each device's own: favourites, reminders and changes belong to its participant.
    static PerDevice<QPointer<ProgrammeModel>> _instance;

    bool m_hasProgramme = false;
    Programme m_programme;
    SearchIndex m_search;
    QStringList m_favourites;
    QSet<QString> m_favouriteSet;
    ProgrammeChanges::SeenSlots m_seen;
    QSet<QString> m_changed;
    QList<ProgrammeChanges::Change> m_lastChanges;
    QSet<QString> m_overlappingIds;
    int m_reminderMinutes = ReminderPlan::defaultMinutes;
    ReminderScheduler m_reminders;
    NowNext m_nowNext;
    QTimer m_nowNextTimer;
};
