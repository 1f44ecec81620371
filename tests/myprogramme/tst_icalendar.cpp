// The calendar export, read back by libical: it parses without errors, holds the right events at the
// right instants in UTC, and keeps texts whole through escaping and folding.
#include "MyProgrammeTest.h"

#include "ICalendar.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <libical/ical.h>

namespace myprog {
namespace {

struct Parsed {
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root{nullptr, &icalcomponent_free};
    icalerrorenum error = ICAL_NO_ERROR;
};

Parsed parse(const QByteArray &data) {
    icalerror_clear_errno();
    Parsed parsed;
    parsed.root.reset(icalparser_parse_string(data.constData()));
    parsed.error = icalerrno;
    return parsed;
}

QList<icalcomponent *> events(icalcomponent *root) {
    QList<icalcomponent *> out;
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
        out.append(c);
    return out;
}

QString text(const char *value) {
    return value ? QString::fromUtf8(value) : QString();
}

// An event's start or end as a UTC instant, through the calendar's own VTIMEZONE.
qint64 utcMs(icalcomponent *root, icalproperty *property) {
    const icaltimetype time = icalproperty_get_datetime_with_component(property, nullptr);
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    EXPECT_TRUE(tzid);
    icaltimezone *zone = tzid ? icalcomponent_get_timezone(root, icalparameter_get_tzid(tzid)) : nullptr;
    EXPECT_TRUE(zone) << "the calendar has no VTIMEZONE for the event's TZID";
    return qint64(icaltime_as_timet_with_zone(time, zone)) * 1000;
}

class Calendar : public MyProgrammeTest {
protected:
    void SetUp() override {
        MyProgrammeTest::SetUp();
        Clock::standAtForTesting(QDateTime(QDate(2025, 8, 20), QTime(7, 30, 15), Qt::UTC));
    }
    static QList<QVariantMap> programme() {
        return {
            event("1756281601017", "Opening ceremony", "1", "09:00 - 10:00",
                  "Welcome addresses; by the committee, and the city.\nSecond line \\ backslash", "ceremony"),
            event("2", "Workshop: Open data", "2", "14:30"),
            event("3", "Whenever", "1", "morning"),
            event("", "No id at all", "3", "16:00 - 17:00"),
            event("dup", "Twin A", "3", "09:00 - 10:00"),
            event("dup", "Twin B", "3", "10:00 - 11:00"),
            event("4", QString::fromUtf8("Séance plénière — تونس ") + QString(60, QChar(0x00E9)), "2",
                  "09:00 - 10:30", QString(200, QLatin1Char('x'))),
        };
    }
};

TEST_F(Calendar, TheStarredEventsParseBackAtTheirInstants) {
    model().setEvents(programme());
    model().setFavourite(QStringLiteral("1756281601017"), true);
    model().setFavourite(QStringLiteral("4"), true);
    model().setFavourite(QStringLiteral("3"), true); // no time: not in a calendar
    const QByteArray data = model().calendar(model().exportSelection());

    const Parsed parsed = parse(data);
    ASSERT_TRUE(parsed.root);
    EXPECT_EQ(parsed.error, ICAL_NO_ERROR) << icalerror_strerror(parsed.error);
    EXPECT_EQ(icalcomponent_isa(parsed.root.get()), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(parsed.root.get()), 0) << data.toStdString();
    EXPECT_EQ(icalrestriction_check(parsed.root.get()), 1) << icalcomponent_as_ical_string(parsed.root.get());
    EXPECT_EQ(icalcomponent_count_errors(parsed.root.get()), 0)
        << icalcomponent_as_ical_string(parsed.root.get());

    const QList<icalcomponent *> found = events(parsed.root.get());
    ASSERT_EQ(found.size(), 2);
    icalcomponent *opening = found[0];
    EXPECT_EQ(text(icalcomponent_get_uid(opening)), QStringLiteral("event-1756281601017@talvor-2025"));
    EXPECT_EQ(text(icalcomponent_get_summary(opening)), QStringLiteral("Opening ceremony"));
    EXPECT_EQ(text(icalcomponent_get_description(opening)),
              QStringLiteral("Welcome addresses; by the committee, and the city.\nSecond line \\ backslash"));
    EXPECT_EQ(text(icalcomponent_get_location(opening)), QStringLiteral("Tunis, Tunisia"));
    // 27 August 2025 09:00 in Tunis is 08:00 UTC.
    EXPECT_EQ(utcMs(parsed.root.get(), icalcomponent_get_first_property(opening, ICAL_DTSTART_PROPERTY)),
              QDateTime(QDate(2025, 8, 27), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_EQ(utcMs(parsed.root.get(), icalcomponent_get_first_property(opening, ICAL_DTEND_PROPERTY)),
              QDateTime(QDate(2025, 8, 27), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch());
    const icaltimetype stamp = icalcomponent_get_dtstamp(opening);
    EXPECT_TRUE(icaltime_is_utc(stamp));
    EXPECT_EQ(qint64(icaltime_as_timet(stamp)) * 1000, Clock::nowMSecsSinceEpoch() / 1000 * 1000);

    icalcomponent *plenary = found[1];
    EXPECT_EQ(text(icalcomponent_get_summary(plenary)),
              QString::fromUtf8("Séance plénière — تونس ") + QString(60, QChar(0x00E9)));
    EXPECT_EQ(text(icalcomponent_get_description(plenary)), QString(200, QLatin1Char('x')));
    EXPECT_EQ(utcMs(parsed.root.get(), icalcomponent_get_first_property(plenary, ICAL_DTSTART_PROPERTY)),
              QDateTime(QDate(2025, 8, 28), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch());

    icalcomponent *zone = icalcomponent_get_first_component(parsed.root.get(), ICAL_VTIMEZONE_COMPONENT);
    ASSERT_TRUE(zone);
    EXPECT_EQ(text(icalproperty_get_tzid(icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY))),
              QStringLiteral("Africa/Tunis"));
}

TEST_F(Calendar, LinesAreFoldedWholeCharactersAndEndInCrLf) {
    model().setEvents(programme());
    const QByteArray data = model().calendar(model().exportSelection());
    ASSERT_TRUE(data.endsWith("END:VCALENDAR\r\n"));
    QList<QByteArray> lines = data.split('\n');
    lines.removeLast(); // after the last line end
    bool folded = false;
    for (const QByteArray &withCr : lines) {
        ASSERT_TRUE(withCr.endsWith('\r')) << withCr.toStdString();
        const QByteArray line = withCr.chopped(1);
        EXPECT_LE(line.size(), 75) << line.toStdString();
        EXPECT_FALSE(line.contains('\r'));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(line);
        EXPECT_FALSE(utf8.hasError()) << "a character split across lines: " << line.toStdString();
        folded = folded || line.startsWith(' ');
    }
    EXPECT_TRUE(folded);
    EXPECT_TRUE(data.contains("LOCATION:Tunis\\, Tunisia\r\n"));
    EXPECT_TRUE(data.contains("DTSTART;TZID=Africa/Tunis:20250827T090000\r\n"));
    const QByteArray unfolded = QByteArray(data).replace("\r\n ", "");
    EXPECT_TRUE(unfolded.contains("DESCRIPTION:Welcome addresses\\; by the committee\\, and the "
                                  "city.\\nSecond line \\\\ backslash\r\n"));
}

TEST_F(Calendar, TheWholeProgrammeWhenNoneIsStarredWithStableDistinctUids) {
    model().setEvents(programme());
    const Parsed first = parse(model().calendar(model().exportSelection()));
    Clock::advanceForTesting(1h);
    const Parsed second = parse(model().calendar(model().exportSelection()));
    auto uids = [](const Parsed &parsed) {
        QStringList out;
        for (icalcomponent *event : events(parsed.root.get()))
            out.append(text(icalcomponent_get_uid(event)));
        return out;
    };
    const QStringList firstUids = uids(first);
    // Every event with a time, in time order: the one without a readable time is left out.
    EXPECT_EQ(firstUids.size(), 6);
    EXPECT_EQ(firstUids, uids(second));
    EXPECT_EQ(QSet<QString>(firstUids.cbegin(), firstUids.cend()).size(), 6);
    EXPECT_TRUE(firstUids.contains(QStringLiteral("event-dup@talvor-2025")));
    EXPECT_TRUE(firstUids.contains(QStringLiteral("event-dup@talvor-2025-2")));
    EXPECT_EQ(firstUids.first(), QStringLiteral("event-1756281601017@talvor-2025"));
    EXPECT_EQ(model().suggestedFileName(), QStringLiteral("TALVOR-2025-programme.ics"));
}

TEST(ICalendar, EscapesFoldsAndKeepsIdsSafe) {
    EXPECT_EQ(ICalendar::escapeText(QStringLiteral("a,b;c\\d\r\ne\nf\rg\x01h\tI")),
              QStringLiteral("a\\,b\\;c\\\\d\\ne\\nf\\ng"
                             "h\tI"));
    const QByteArray longLine = "DESCRIPTION:" + QByteArray(200, 'x');
    const QByteArray folded = ICalendar::fold(longLine);
    EXPECT_EQ(QByteArray(folded).replace("\r\n ", ""), longLine);
    for (const QByteArray &part : folded.split('\n'))
        EXPECT_LE(part.size(), 76); // 75 and the CR
    EXPECT_EQ(ICalendar::fold("SUMMARY:short"), QByteArrayLiteral("SUMMARY:short"));
    EXPECT_EQ(ICalendar::uidFor(QStringLiteral("a b;c,d:\u00e9")),
              QStringLiteral("event-a%20b%3Bc%2Cd%3A%C3%A9@talvor-2025"));
}

TEST(ICalendar, AZoneWithChangesGetsEachObservance) {
    // Berlin changes twice in 2025: the calendar carries the rules that hold over its span.
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    ASSERT_TRUE(berlin.isValid());
    const qint64 march = QDateTime(QDate(2025, 3, 1), QTime(9, 0), berlin).toMSecsSinceEpoch();
    const qint64 july = QDateTime(QDate(2025, 7, 1), QTime(9, 0), berlin).toMSecsSinceEpoch();
    const QByteArray data = ICalendar::write(
        {{"a@x", "Winter", "", "", march, march + 3600000}, {"b@x", "Summer", "", "", july, july + 3600000}},
        berlin, march, QStringLiteral("Berlin"));
    const Parsed parsed = parse(data);
    ASSERT_TRUE(parsed.root);
    EXPECT_EQ(icalcomponent_count_errors(parsed.root.get()), 0);
    EXPECT_TRUE(
        data.contains("BEGIN:DAYLIGHT\r\nDTSTART:20250330T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200"));
    const QList<icalcomponent *> found = events(parsed.root.get());
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(utcMs(parsed.root.get(), icalcomponent_get_first_property(found[0], ICAL_DTSTART_PROPERTY)),
              march);
    EXPECT_EQ(utcMs(parsed.root.get(), icalcomponent_get_first_property(found[1], ICAL_DTSTART_PROPERTY)),
              july);
}

TEST_F(Calendar, ExportWritesTheWholeFileOrNothing) {
    model().setEvents(programme());
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("my.ics"));
    const Result<int> written = model().exportCalendar(target);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(*written, 6);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(events(parse(file.readAll()).root.get()).size(), 6);

    // A folder where the file should go, and a file where a folder should be.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir(dir.path()).mkdir(QStringLiteral("a-folder.ics"));
    for (const QString &bad :
         {dir.filePath(QStringLiteral("a-folder.ics")), dir.filePath(QStringLiteral("not-a-folder/my.ics")),
          dir.filePath(QStringLiteral("missing/my.ics"))}) {
        const Result<int> failed = model().exportCalendar(bad);
        EXPECT_FALSE(failed) << bad.toStdString();
        EXPECT_TRUE(failed.error().startsWith(QStringLiteral("Couldn't save the calendar to ")))
            << failed.error().toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"a-folder.ics", "my.ics", "not-a-folder"}));

    // Nothing with a time: a clear message, no file.
    model().setEvents({event("3", "Whenever", "1", "morning")});
    const Result<int> empty = model().exportCalendar(dir.filePath(QStringLiteral("empty.ics")));
    EXPECT_EQ(empty.error(), QStringLiteral("No event of the programme has a time a calendar can take."));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.ics"))));
}

} // namespace
} // namespace myprog
