#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// Congress time: the three days of the congress in Tunis, and the moments the programme's time texts
// stand for. Every moment is kept as milliseconds since the epoch, so neither the device's time zone
// nor a change of it moves an event.
// Local times of a zone, asking its rules once per day: on a day without a change of offset, the
// offset found holds for every moment of it (which spares the zone database thousands of lookups
// for a programme). Days with a change are asked moment by moment.
class ZoneDays {
public:
    explicit ZoneDays(QTimeZone zone);
    const QTimeZone &zone() const { return m_zone; }
    qint64 toUtcMs(const QDate &date, int hour, int minute) const;
    // The local date and time at a moment, held in a UTC date-time (for formatting only).
    QDateTime wallClock(qint64 msecsSinceEpoch) const;

private:
    std::optional<int> steadyOffset(const QDate &date) const;

    QTimeZone m_zone;
    mutable QHash<qint64, std::optional<int>> m_offsets;
};

namespace CongressTime {

struct ClockTime {
    qint64 hour = 0;
    qint64 minute = 0;
    bool operator==(const ClockTime &) const = default;
};

// The start of an event's time text, as the schedule orders its events: the part before the first
// " - ", else before the first "-", else the whole text; its hour is the integer before the first
// ":" and its minute the one up to a second ":" (without ":" the whole start is the hour, minute 0).
// Integers are decimal, may carry a sign and blanks around them ('09 : 30'). Nothing, and why in
// `failure`, when the text cannot be read ('', '9h', '9 AM - 11 AM', '10:').
std::optional<ClockTime> readStart(const QString &time, QString *failure = nullptr);
// The end: what follows that separator, read the same way. Nothing when there is none or it cannot
// be read.
std::optional<ClockTime> readEnd(const QString &time);

// Africa/Tunis, from the system's zone database.
QTimeZone zone();
const ZoneDays &days();
// The index (0 to 2) of a congress day: its "day" text is exactly "1", "2" or "3"; otherwise -1.
int dayIndex(const QString &day);
// 27, 28 and 29 August 2025 for the indexes 0 to 2.
QDate dateOfDay(int index);
// The first moment of the congress (27 August, 00:00) and the first after it (30 August, 00:00).
qint64 beginsMs();
qint64 endsMs();
// A time of day on a date in congress time; nothing when it is no time of day. `endOfDay` also takes
// 24:00, the midnight that ends the date.
std::optional<qint64> at(const QDate &date, const ClockTime &time, bool endOfDay = false);
// A moment in congress time (its wall clock; for showing and formatting).
QDateTime toCongressTime(qint64 msecsSinceEpoch);
// An ISO 8601 moment ("2025-08-27T10:05"); without a zone or offset it is congress time. Nothing
// when it cannot be read.
std::optional<QDateTime> parseMoment(const QString &text);

struct Interval {
    qint64 startMs = 0;
    qint64 endMs = 0;
    bool operator==(const Interval &) const = default;
    // Two intervals overlap when each starts before the other ends: one ending at 10:00 and one
    // starting at 10:00 do not.
    bool overlaps(const Interval &other) const { return startMs < other.endMs && other.startMs < endMs; }
    bool contains(qint64 ms) const { return startMs <= ms && ms < endMs; }
};

// How long an event without a readable end lasts at most.
constexpr qint64 defaultLengthMs = 60 * 60 * 1000;

struct Slot {
    QString day;
    QString time;
};

// The intervals of events given by their "day" and "time" texts, in the same order. An event starts
// at its start time on its congress day; it ends at its end time, or when it has none (or an end that
// is not after its start, as in '11:00 - 10:00') at the next later start of its day, at most an hour
// after its own. Nothing for an event whose day or start time cannot be read.
QList<std::optional<Interval>> intervals(const QList<Slot> &timeSlots);

// "Day 1, 10:00 - 11:00": a congress day and its time text as the programme writes them; the day
// alone when the time is empty.
QString describe(const QString &day, const QString &time);

// A congress day's date as the day chips write it, in the locale's words: "27 Aug", "27 août",
// "27 أوت" (Tunisia's month names). Empty for an index that is no congress day.
QString dayDateText(int index, const QLocale &locale = QLocale());
// The congress's dates: "August 27-29, 2025" in English, "27–29 août 2025", "27–29 أوت 2025".
QString datesText(const QLocale &locale = QLocale());

} // namespace CongressTime
