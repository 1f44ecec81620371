#include "ICalendar.h"

#include "CongressTime.h"

#include <QDateTime>
#include <QUrl>

namespace ICalendar {

namespace {

const QByteArray crlf = QByteArrayLiteral("\r\n");

QString localStamp(qint64 ms, const ZoneDays &zone) {
    return zone.wallClock(ms).toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QString utcStamp(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// "+0100", "-0330", "+004044" (an offset with seconds, as old local mean times have).
QString utcOffset(int seconds) {
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int magnitude = std::abs(seconds);
    QString text = QStringLiteral("%1%2%3")
                       .arg(sign)
                       .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    if (magnitude % 60 != 0)
        text += QStringLiteral("%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return text;
}

class Lines {
public:
    void add(const QString &name, const QString &value) {
        m_out += fold((name + QLatin1Char(':') + value).toUtf8()) + crlf;
    }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

// The zone's rules over the calendar's span: the observance in force when it begins and every
// change within it. A zone without changes gets one observance that has always held.
void writeTimeZone(Lines &lines, const QTimeZone &zone, qint64 fromMs, qint64 toMs) {
    const QByteArray id = zone.id();
    lines.add(QStringLiteral("BEGIN"), QStringLiteral("VTIMEZONE"));
    lines.add(QStringLiteral("TZID"), QString::fromUtf8(id));
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(fromMs, Qt::UTC);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(toMs, Qt::UTC);
    QList<QTimeZone::OffsetData> changes;
    if (zone.hasTransitions()) {
        const QTimeZone::OffsetData inForce = zone.previousTransition(from.addSecs(1));
        if (inForce.atUtc.isValid())
            changes.append(inForce);
        for (QTimeZone::OffsetData next = zone.nextTransition(from); next.atUtc.isValid() && next.atUtc <= to;
             next = zone.nextTransition(next.atUtc))
            changes.append(next);
    }
    if (changes.isEmpty()) {
        const int offset = zone.offsetFromUtc(from);
        lines.add(QStringLiteral("BEGIN"), QStringLiteral("STANDARD"));
        lines.add(QStringLiteral("DTSTART"), QStringLiteral("19700101T000000"));
        lines.add(QStringLiteral("TZOFFSETFROM"), utcOffset(offset));
        lines.add(QStringLiteral("TZOFFSETTO"), utcOffset(offset));
        const QString name = zone.abbreviation(from);
        if (!name.isEmpty())
            lines.add(QStringLiteral("TZNAME"), escapeText(name));
        lines.add(QStringLiteral("END"), QStringLiteral("STANDARD"));
    }
    for (const QTimeZone::OffsetData &change : std::as_const(changes)) {
        const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        const QString kind =
            change.daylightTimeOffset != 0 ? QStringLiteral("DAYLIGHT") : QStringLiteral("STANDARD");
        lines.add(QStringLiteral("BEGIN"), kind);
        // The onset in the local time that held until then.
        lines.add(QStringLiteral("DTSTART"),
                  change.atUtc.addSecs(before).toString(QStringLiteral("yyyyMMdd'T'HHmmss")));
        lines.add(QStringLiteral("TZOFFSETFROM"), utcOffset(before));
        lines.add(QStringLiteral("TZOFFSETTO"), utcOffset(change.offsetFromUtc));
        if (!change.abbreviation.isEmpty())
            lines.add(QStringLiteral("TZNAME"), escapeText(change.abbreviation));
        lines.add(QStringLiteral("END"), kind);
    }
    lines.add(QStringLiteral("END"), QStringLiteral("VTIMEZONE"));
}

} // namespace

QString escapeText(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case ';':
            out += QStringLiteral("\\;");
            break;
        case ',':
            out += QStringLiteral("\\,");
            break;
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\\n");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        default:
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f)
                break;
            out += c;
        }
    }
    return out;
}

QByteArray fold(const QByteArray &line) {
    constexpr qsizetype limit = 75;
    if (line.size() <= limit)
        return line;
    QByteArray out;
    out.reserve(line.size() + line.size() / limit * 3 + 3);
    qsizetype start = 0;
    qsizetype room = limit;
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        // Back up to the first byte of a UTF-8 sequence.
        while (cut > start && (quint8(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += line.mid(start, cut - start);
        out += crlf;
        out += ' ';
        start = cut;
        room = limit - 1; // the leading blank counts
    }
    out += line.mid(start);
    return out;
}

QString uidFor(const QString &eventId) {
    return QStringLiteral("event-%1@talvor-2025").arg(QString::fromLatin1(QUrl::toPercentEncoding(eventId)));
}

QByteArray write(const QList<Entry> &entries, const QTimeZone &zone, qint64 stampMs,
                 const QString &location) {
    Lines lines;
    lines.add(QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
    lines.add(QStringLiteral("VERSION"), QStringLiteral("2.0"));
    lines.add(QStringLiteral("PRODID"), QStringLiteral("-//TALVOR 2025//Congress programme//EN"));
    lines.add(QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
    lines.add(QStringLiteral("X-WR-CALNAME"), QStringLiteral("TALVOR 2025"));
    lines.add(QStringLiteral("X-WR-TIMEZONE"), QString::fromUtf8(zone.id()));

    qint64 first = entries.isEmpty() ? stampMs : entries.first().startMs;
    qint64 last = entries.isEmpty() ? stampMs : entries.first().endMs;
    for (const Entry &entry : entries) {
        first = std::min(first, entry.startMs);
        last = std::max(last, entry.endMs);
    }
    writeTimeZone(lines, zone, first, last);

    // A zone id with a colon (a fixed offset such as "UTC+01:00") must be quoted as a parameter.
    QString zoneId = QString::fromUtf8(zone.id());
    if (zoneId.contains(QLatin1Char(':')) || zoneId.contains(QLatin1Char(';')) ||
        zoneId.contains(QLatin1Char(',')))
        zoneId = QLatin1Char('"') + zoneId + QLatin1Char('"');
    const QString tzid = QStringLiteral(";TZID=") + zoneId;
    const QString stamp = utcStamp(stampMs);
    const ZoneDays local(zone);
    for (const Entry &entry : entries) {
        lines.add(QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
        lines.add(QStringLiteral("UID"), entry.uid);
        lines.add(QStringLiteral("DTSTAMP"), stamp);
        lines.add(QStringLiteral("DTSTART") + tzid, localStamp(entry.startMs, local));
        lines.add(QStringLiteral("DTEND") + tzid, localStamp(entry.endMs, local));
        lines.add(QStringLiteral("SUMMARY"), escapeText(entry.summary));
        if (!entry.description.isEmpty())
            lines.add(QStringLiteral("DESCRIPTION"), escapeText(entry.description));
        if (!location.isEmpty())
            lines.add(QStringLiteral("LOCATION"), escapeText(location));
        if (!entry.category.isEmpty())
            lines.add(QStringLiteral("CATEGORIES"), escapeText(entry.category));
        lines.add(QStringLiteral("END"), QStringLiteral("VEVENT"));
    }
    lines.add(QStringLiteral("END"), QStringLiteral("VCALENDAR"));
    return lines.take();
}

} // namespace ICalendar
