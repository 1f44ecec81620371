#include "CongressTime.h"

#include "Bidi.h"
#include "Logging.h"


#include <QCoreApplication>
#include <algorithm>

ZoneDays::ZoneDays(QTimeZone zone)
    : m_zone(std::move(zone)) {}

std::optional<int> ZoneDays::steadyOffset(const QDate &date) const {
    const auto known = m_offsets.constFind(date.toJulianDay());
    if (known != m_offsets.cend())
        return *known;
    // Every moment whose local date or UTC date is `date` lies within a day of it.
    const QDateTime from(date.addDays(-1), QTime(0, 0), Qt::UTC);
    const QDateTime to(date.addDays(2), QTime(0, 0), Qt::UTC);
    std::optional<int> offset;
    const QTimeZone::OffsetData change = m_zone.hasTransitions() ? m_zone.nextTransition(from) : QTimeZone::OffsetData();
    if (!change.atUtc.isValid() || change.atUtc >= to)
        offset = m_zone.offsetFromUtc(QDateTime(date, QTime(12, 0), Qt::UTC));
    m_offsets.insert(date.toJulianDay(), offset);
    return offset;
}

qint64 ZoneDays::toUtcMs(const QDate &date, int hour, int minute) const {
    if (const std::optional<int> offset = steadyOffset(date))
        return QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() + (qint64(hour) * 60 + minute) * 60000 -
               qint64(*offset) * 1000;
    return QDateTime(date, QTime(hour, minute), m_zone).toMSecsSinceEpoch();
}

QDateTime ZoneDays::wallClock(qint64 msecsSinceEpoch) const {
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
    if (const std::optional<int> offset = steadyOffset(utc.date()))
        return utc.addSecs(*offset);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, m_zone);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

namespace CongressTime {

namespace {

bool isDigits(QStringView text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !text.isEmpty();
}

// A decimal integer, optionally signed, with blanks around it allowed ('09 ', ' +9').
std::optional<qint64> readInteger(const QString &text, QString *failure) {
    const QString trimmed = text.trimmed();
    const QStringView digits =
        trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')) ? QStringView(trimmed).mid(1)
                                                                                      : QStringView(trimmed);
    bool ok = false;
    const qint64 value = isDigits(digits) ? trimmed.toLongLong(&ok) : 0;
    if (!ok) {
        if (failure)
            *failure = QStringLiteral("invalid number \"%1\"").arg(text);
        return std::nullopt;
    }
    return value;
}

std::optional<ClockTime> readClockTime(const QString &text, QString *failure) {
    if (text.isEmpty()) {
        if (failure)
            *failure = QStringLiteral("no start time");
        return std::nullopt;
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    const std::optional<qint64> hour = readInteger(parts.at(0), failure);
    if (!hour)
        return std::nullopt;
    if (parts.size() == 1)
        return ClockTime{*hour, 0};
    const std::optional<qint64> minute = readInteger(parts.at(1), failure);
    if (!minute)
        return std::nullopt;
    return ClockTime{*hour, *minute};
}

struct Split {
    QString start;
    std::optional<QString> end;
};

Split split(const QString &time) {
    const qsizetype spaced = time.indexOf(QLatin1String(" - "));
    if (spaced >= 0)
        return {time.left(spaced), time.mid(spaced + 3)};
    if (const qsizetype dash = time.indexOf(QLatin1Char('-')); dash >= 0)
        return {time.left(dash), time.mid(dash + 1)};
    return {time, std::nullopt};
}

} // namespace

std::optional<ClockTime> readStart(const QString &time, QString *failure) {
    return readClockTime(split(time).start, failure);
}

std::optional<ClockTime> readEnd(const QString &time) {
    const Split parts = split(time);
    if (!parts.end)
        return std::nullopt;
    return readClockTime(*parts.end, nullptr);
}

const ZoneDays &days() {
    static const ZoneDays congress(zone());
    return congress;
}

QTimeZone zone() {
    static const QTimeZone tunis = [] {
        QTimeZone found(QByteArrayLiteral("Africa/Tunis"));
        if (found.isValid())
            return found;
        // Only a device without a zone database gets here; Tunisia has kept UTC+1 all year since 2009.
        qCWarning(lcUi) << "The time zone Africa/Tunis is unknown on this device; using UTC+01:00";
        return QTimeZone(3600);
    }();
    return tunis;
}

int dayIndex(const QString &day) {
    if (day == QLatin1String("1"))
        return 0;
    if (day == QLatin1String("2"))
        return 1;
    if (day == QLatin1String("3"))
        return 2;
    return -1;
}

QDate dateOfDay(int index) {
    return QDate(2025, 8, 27).addDays(index);
}

std::optional<qint64> at(const QDate &date, const ClockTime &time, bool endOfDay) {
    if (endOfDay && time.hour == 24 && time.minute == 0)
        return days().toUtcMs(date.addDays(1), 0, 0);
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        return std::nullopt;
    return days().toUtcMs(date, int(time.hour), int(time.minute));
}

qint64 beginsMs() {
    return QDateTime(dateOfDay(0), QTime(0, 0), zone()).toMSecsSinceEpoch();
}

qint64 endsMs() {
    return QDateTime(dateOfDay(3), QTime(0, 0), zone()).toMSecsSinceEpoch();
}

QDateTime toCongressTime(qint64 msecsSinceEpoch) {
    return days().wallClock(msecsSinceEpoch);
}

std::optional<QDateTime> parseMoment(const QString &text) {
    const QDateTime read = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!read.isValid())
        return std::nullopt;
    if (read.timeSpec() != Qt::LocalTime)
        return read;
    const QDateTime congress(read.date(), read.time(), zone());
    if (!congress.isValid())
        return std::nullopt;
    return congress;
}

QList<std::optional<Interval>> intervals(const QList<Slot> &timeSlots) {
    const qsizetype n = timeSlots.size();
    QList<std::optional<qint64>> starts(n);
    QList<std::optional<qint64>> ends(n);
    QList<int> days(n, -1);
    for (qsizetype i = 0; i < n; ++i) {
        days[i] = dayIndex(timeSlots[i].day);
        if (days[i] < 0)
            continue;
        const QDate date = dateOfDay(days[i]);
        const std::optional<ClockTime> start = readStart(timeSlots[i].time);
        if (!start)
            continue;
        starts[i] = at(date, *start);
        if (!starts[i])
            continue;
        if (const std::optional<ClockTime> end = readEnd(timeSlots[i].time)) {
            const std::optional<qint64> endMs = at(date, *end, true);
            if (endMs && *endMs > *starts[i])
                ends[i] = endMs;
        }
    }

    // Events without an end last until the next later start of their day: walk each day's starts in order.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < n; ++i)
        if (starts[i])
            order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return days[a] != days[b] ? days[a] < days[b] : *starts[a] < *starts[b];
    });
    QList<std::optional<Interval>> out(n);
    // Backwards through each day, `following` is the smallest start after the current one.
    // Plain values with flags rather than optionals: GCC's release build cannot follow an optional
    // copied into another through the loop and warns of a read before a write.
    int day = -1;
    bool hasPrevious = false;
    bool hasFollowing = false;
    qint64 previous = 0;
    qint64 following = 0;
    for (qsizetype k = order.size() - 1; k >= 0; --k) {
        const qsizetype i = order[k];
        const qint64 start = *starts[i];
        if (days[i] != day) {
            day = days[i];
            hasPrevious = false;
            hasFollowing = false;
        }
        if (hasPrevious && start < previous) {
            following = previous;
            hasFollowing = true;
        }
        previous = start;
        hasPrevious = true;
        qint64 end = start + defaultLengthMs;
        if (ends[i])
            end = *ends[i];
        else if (hasFollowing)
            end = std::min(end, following);
        out[i] = Interval{start, end};
    }
    return out;
}

QString describe(const QString &day, const QString &time) {
    const QString timeText = Bidi::isolated(time.trimmed());
    if (timeText.isEmpty())
        //: A congress day as the programme names it: "Day 2".
        return QCoreApplication::translate("CongressTime", "Day %1").arg(day.trimmed());
    //: A congress day and a time as the programme names them: "Day 2, 09:00 - 10:30".
    return QCoreApplication::translate("CongressTime", "Day %1, %2").arg(day.trimmed(), timeText);
}

QString dayDateText(int index, const QLocale &locale) {
    if (index < 0 || index > 2)
        return QString();
    return QString::number(dateOfDay(index).day()) + QLatin1Char(' ') +
           locale.monthName(dateOfDay(index).month(), QLocale::ShortFormat);
}

QString datesText(const QLocale &locale) {
    const QDate first = dateOfDay(0);
    const QDate last = dateOfDay(2);
    // English writes the month first, as the congress's own material does.
    if (locale.language() == QLocale::English)
        return QStringLiteral("%1 %2-%3, %4")
            .arg(locale.monthName(first.month(), QLocale::LongFormat))
            .arg(first.day())
            .arg(last.day())
            .arg(first.year());
    return QStringLiteral("%1–%2 %3 %4")
        .arg(first.day())
        .arg(last.day())
        .arg(locale.monthName(first.month(), QLocale::LongFormat))
        .arg(first.year());
}

} // namespace CongressTime
