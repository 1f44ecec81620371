#include "ReminderPlan.h"

#include "Clock.h"
#include "Logging.h"
#include "NotificationManager.h"
#include "Platform.h"
#include "Plural.h"
#include "Timings.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cstdio>

namespace ReminderPlan {

const QList<int> &choices() {
    static const QList<int> minutes{0, 5, 10, 15, 30};
    return minutes;
}

int minutesFrom(std::optional<qint64> stored) {
    if (stored && *stored >= 0 && *stored <= 60 && choices().contains(int(*stored)))
        return int(*stored);
    return defaultMinutes;
}

QString keyFor(const ProgrammeEvent &event) {
    if (!event.interval)
        return {};
    // "2025-08-27T09:00", written by hand: a plan makes one per starred event.
    const QDateTime start = CongressTime::toCongressTime(event.interval->startMs);
    const QDate date = start.date();
    const QTime time = start.time();
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year(), date.month(), date.day(),
                  time.hour(), time.minute());
    return event.id + QLatin1Char('@') + QLatin1String(text);
}

QString idOfKey(const QString &key) {
    return key.left(key.lastIndexOf(QLatin1Char('@')));
}

QList<Reminder> plan(const Programme &programme, const QSet<QString> &favourites, int minutes, qint64 nowMs,
                     const QSet<QString> &shown) {
    QList<Reminder> reminders;
    if (minutes <= 0)
        return reminders;
    const qint64 lead = qint64(minutes) * 60 * 1000;
    QSet<QString> planned;
    for (const QString &id : favourites) {
        for (const qsizetype position : programme.withId(id)) {
            const ProgrammeEvent &event = programme.at(position);
            if (!event.interval || event.interval->startMs <= nowMs)
                continue;
            const QString key = keyFor(event);
            if (shown.contains(key) || planned.contains(key))
                continue;
            planned.insert(key);
            reminders.append({key, position, event.interval->startMs - lead, event.interval->startMs});
        }
    }
    std::sort(reminders.begin(), reminders.end(), [](const Reminder &a, const Reminder &b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.key < b.key;
    });
    return reminders;
}

QString title(const ProgrammeEvent &event) {
    return eventTitle(event.name);
}

QString body(const ProgrammeEvent &event, qint64 startMs, qint64 nowMs) {
    const qint64 left = std::max<qint64>(1, (startMs - nowMs + 59999) / 60000);
    SourcePlurals::install();
    const QString when = QCoreApplication::translate("ReminderPlan", "Starts in %n minute(s)", nullptr, int(left));
    return when + QStringLiteral(" \u00b7 ") + CongressTime::describe(event.day, event.time);
}

} // namespace ReminderPlan

ReminderScheduler::ReminderScheduler(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReminderScheduler::check);
    connect(&Clock::changes(), &ClockChanges::jumped, this, &ReminderScheduler::check);
}

void ReminderScheduler::setInputs(const Programme &programme, const QSet<QString> &favourites, int minutes) {
    m_programme = programme;
    m_favourites = favourites;
    m_minutes = minutes;
    check();
}

std::optional<qint64> ReminderScheduler::waitMs() const {
    if (!m_timer.isActive())
        return std::nullopt;
    return m_timer.remainingTime();
}

QSet<QString> ReminderScheduler::shownKeys() const {
    const QStringList stored =
        Platform::instance().preferences().getStringList(shownKey).value_or(QStringList());
    return QSet<QString>(stored.cbegin(), stored.cend()) + m_shown + m_showing;
}

void ReminderScheduler::check() {
    const qint64 now = Clock::nowMSecsSinceEpoch();
    m_pending = ReminderPlan::plan(m_programme, m_favourites, m_minutes, now, shownKeys());
    m_timer.stop();
    if (m_minutes <= 0 || m_favourites.isEmpty())
        return;
    // Due now: shown at once (a device that refuses gets them again at the next look).
    while (!m_pending.isEmpty() && m_pending.first().dueMs <= now)
        show(m_pending.takeFirst());
    // A reminder that failed to show is tried again at the next look; so is everything after a change
    // of the device's clock, which no timer notices by itself.
    const qint64 recheck = Timings::current().clockRecheck.count();
    qint64 wait = recheck;
    if (!m_pending.isEmpty())
        wait = std::clamp<qint64>(m_pending.first().dueMs - now, 0, recheck);
    m_timer.start(std::chrono::milliseconds(wait));
}

QCoro::Task<> ReminderScheduler::show(ReminderPlan::Reminder reminder) {
    m_showing.insert(reminder.key);
    const ProgrammeEvent event = m_programme.at(reminder.position);
    const QString title = ReminderPlan::title(event);
    const QString body = ReminderPlan::body(event, reminder.startMs, Clock::nowMSecsSinceEpoch());
    QPointer<ReminderScheduler> self(this);
    const bool shown = co_await Platform::instance().notifications().show(
        NotificationManager::notificationNumber(QStringLiteral("reminder:") + reminder.key), title, body,
        QString());
    if (!self)
        co_return;
    m_showing.remove(reminder.key);
    if (!shown) {
        qCDebug(lcNotifications).noquote() << "The device did not show the reminder" << reminder.key;
        co_return;
    }
    record(reminder.key);
    emit this->shown(reminder.key);
}

void ReminderScheduler::record(const QString &key) {
    m_shown.insert(key);
    PreferencesStore &preferences = Platform::instance().preferences();
    QStringList kept;
    QSet<QString> seen;
    // Keys of events the programme no longer has are of no more use.
    for (const QString &stored : preferences.getStringList(shownKey).value_or(QStringList()))
        if (m_programme.contains(ReminderPlan::idOfKey(stored)) && !seen.contains(stored)) {
            seen.insert(stored);
            kept.append(stored);
        }
    if (!seen.contains(key))
        kept.append(key);
    if (!preferences.setStringList(shownKey, kept))
        qCWarning(lcNotifications).noquote()
            << "Could not record a shown reminder; it stays shown until restart";
}
