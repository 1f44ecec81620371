#pragma once

#include "Programme.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

// Reminders a chosen number of minutes before each starred event starts: which are still to come,
// and a scheduler in the app that shows each once, when it is due, through the device's local
// notifications.
namespace ReminderPlan {

inline constexpr int defaultMinutes = 10;
// The lead times offered, "off" (0) first.
const QList<int> &choices();
// A stored choice held to those offered: anything else (absent, another number, another type) is
// the default.
int minutesFrom(std::optional<qint64> stored);

struct Reminder {
    // One reminder per event and start time: "<id>@2025-08-27T09:00" (the start in congress time).
    QString key;
    qsizetype position = -1;
    qint64 dueMs = 0;
    qint64 startMs = 0;
    bool operator==(const Reminder &) const = default;
};

QString keyFor(const ProgrammeEvent &event);
// The event id a key belongs to.
QString idOfKey(const QString &key);

// The reminders still to show, soonest first: one for each starred event with a start that has not
// come by `nowMs` and whose key is not in `shown`. None when `minutes` is 0 (off). A reminder whose
// moment has passed while its event has not started is due at once.
QList<Reminder> plan(const Programme &programme, const QSet<QString> &favourites, int minutes, qint64 nowMs,
                     const QSet<QString> &shown);

// "Opening Ceremony" / "Starts in 10 minutes · Day 1, 09:00 - 10:00".
QString title(const ProgrammeEvent &event);
QString body(const ProgrammeEvent &event, qint64 startMs, qint64 nowMs);

} // namespace ReminderPlan

// Shows the reminders of the plan as they come due. One timer waits for the next one (looking at the
// clock again at least every Timings::clockRecheck, and whenever the clock is set), so time in tests
// moves with the Clock. The keys of the reminders shown are kept under "reminders_shown", so a
// restart shows none twice.
class ReminderScheduler : public QObject {
    Q_OBJECT
public:
    static inline const QString shownKey = QStringLiteral("reminders_shown");

    explicit ReminderScheduler(QObject *parent = nullptr);

    // What to remind of; plans again and shows what is due now.
    void setInputs(const Programme &programme, const QSet<QString> &favourites, int minutes);
    // Looks at the clock: shows what is due and waits for the next one.
    void check();

    // The reminders still to come, soonest first, as of the last check.
    const QList<ReminderPlan::Reminder> &pending() const { return m_pending; }
    // How long the timer waits now; nothing when it does not run.
    std::optional<qint64> waitMs() const;

signals:
    // A reminder was shown.
    void shown(const QString &key);

private:
    QCoro::Task<> show(ReminderPlan::Reminder reminder);
    QSet<QString> shownKeys() const;
    void record(const QString &key);

    QTimer m_timer;
    Programme m_programme;
    QSet<QString> m_favourites;
    int m_minutes = ReminderPlan::defaultMinutes;
    QList<ReminderPlan::Reminder> m_pending;
    // Shown in this process (in case the store could not record one) and being shown right now.
    QSet<QString> m_shown;
    QSet<QString> m_showing;
};
