#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimeZone>

// iCalendar (RFC 5545) for the programme: one VCALENDAR with the VTIMEZONE of the congress's zone,
// taken from the system's zone database, and one VEVENT per entry with its times in that zone.
namespace ICalendar {

struct Entry {
    QString uid;
    QString summary;
    QString description;
    QString category;
    qint64 startMs = 0;
    qint64 endMs = 0;
};

// The calendar as its file holds it: UTF-8, lines ended by CR LF and folded at 75 octets. `stampMs`
// is the moment the calendar is made (DTSTAMP); `location` goes into every event.
QByteArray write(const QList<Entry> &entries, const QTimeZone &zone, qint64 stampMs, const QString &location);

// A text value with its backslashes, semicolons, commas and line breaks escaped; control characters,
// which a text value cannot hold, are dropped.
QString escapeText(const QString &text);
// One content line (without its line end) folded so that no line is longer than 75 octets; a
// character is never split.
QByteArray fold(const QByteArray &line);
// A UID that stays the same for the same event id, safe for any text the id holds.
QString uidFor(const QString &eventId);

} // namespace ICalendar
