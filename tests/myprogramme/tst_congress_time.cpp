// Congress time: the time texts of the schedule read into starts and ends, events into intervals in
// Tunis, and the one clock of the app.
#include "MyProgrammeTest.h"

#include "Programme.h"

#include <QSignalSpy>

#include <ctime>

namespace myprog {
namespace {

using CongressTime::ClockTime;

struct Reading {
    const char *time;
    std::optional<ClockTime> start;
    std::optional<ClockTime> end;
};

TEST(CongressTime, ReadsStartsAsTheScheduleOrdersThemAndTheirEnds) {
    const std::optional<ClockTime> none;
    const Reading table[] = {
        {"09:00 - 10:30", ClockTime{9, 0}, ClockTime{10, 30}},
        {"10:30 - 12:00", ClockTime{10, 30}, ClockTime{12, 0}},
        {"9-10", ClockTime{9, 0}, ClockTime{10, 0}},
        {"09:00-10:30", ClockTime{9, 0}, ClockTime{10, 30}},
        {"9 - 11", ClockTime{9, 0}, ClockTime{11, 0}},
        {"13:05", ClockTime{13, 5}, none},
        {"13:5", ClockTime{13, 5}, none},
        {"09:00:00", ClockTime{9, 0}, none},
        {"09 : 30", ClockTime{9, 30}, none},
        {" +9 - 11:15", ClockTime{9, 0}, ClockTime{11, 15}},
        {"25:99", ClockTime{25, 99}, none},
        {"11:00 - 10:00", ClockTime{11, 0}, ClockTime{10, 0}},
        {"09:00 - late", ClockTime{9, 0}, none},
        {"09:00 - ", ClockTime{9, 0}, none},
        {"", none, none},
        {"9h", none, none},
        {"9 AM - 11 AM", none, none},
        {"10:", none, none},
        {"-5", none, ClockTime{5, 0}},
        {"morning", none, none},
        {"09:00 \u2013 10:00", none, none}, // an en dash is no separator
        {"99999999999999999999", none, none},
    };
    for (const Reading &row : table) {
        const QString time = QString::fromUtf8(row.time);
        QString failure;
        EXPECT_EQ(CongressTime::readStart(time, &failure), row.start) << row.time;
        EXPECT_EQ(failure.isEmpty(), row.start.has_value()) << row.time << " " << failure.toStdString();
        EXPECT_EQ(CongressTime::readEnd(time), row.end) << row.time;
    }
    QString failure;
    CongressTime::readStart(QStringLiteral("9h"), &failure);
    EXPECT_EQ(failure, QStringLiteral("invalid number \"9h\""));
    CongressTime::readStart(QString(), &failure);
    EXPECT_EQ(failure, QStringLiteral("no start time"));
}

TEST(CongressTime, EventsBecomeIntervalsInTunis) {
    // One day's texts at a time: an event without an end lasts until the next later start of its day.
    struct Day {
        QList<CongressTime::Slot> events;
        QList<std::optional<CongressTime::Interval>> expected;
    };
    auto at = [](int day, int hour, int minute) { return tunisMs(day, hour, minute); };
    auto interval = [&](int sh, int sm, int ed, int eh, int em) {
        return std::optional<CongressTime::Interval>(CongressTime::Interval{at(27, sh, sm), at(ed, eh, em)});
    };
    const std::optional<CongressTime::Interval> none;
    const Day days[] = {
        // Ends as written.
        {{{"1", "09:00 - 10:30"}, {"1", "9-10"}}, {interval(9, 0, 27, 10, 30), interval(9, 0, 27, 10, 0)}},
        // No end: until the next later start (not one at the same time), at most an hour.
        {{{"1", "09:00"}, {"1", "09:00 - 09:10"}, {"1", "09:40"}, {"1", "12:00"}},
         {interval(9, 0, 27, 9, 40), interval(9, 0, 27, 9, 10), interval(9, 40, 27, 10, 40),
          interval(12, 0, 27, 13, 0)}},
        // An end before (or at) the start counts as none.
        {{{"1", "11:00 - 10:00"}, {"1", "11:20"}, {"1", "12:00 - 12:00"}},
         {interval(11, 0, 27, 11, 20), interval(11, 20, 27, 12, 0), interval(12, 0, 27, 13, 0)}},
        // 24:00 ends the day; 24:00 does not start one.
        {{{"1", "22:00 - 24:00"}, {"1", "24:00"}}, {interval(22, 0, 28, 0, 0), none}},
        // The next event of another day does not end one.
        {{{"1", "23:30"}, {"2", "00:10"}},
         {interval(23, 30, 28, 0, 30), CongressTime::Interval{at(28, 0, 10), at(28, 1, 10)}}},
        // Unreadable times and days outside the three chips have none.
        {{{"1", "9h"},
          {"4", "09:00"},
          {"01", "09:00"},
          {"1 ", "09:00"},
          {"", "09:00"},
          {"1", "25:00"},
          {"1", "09:60"}},
         {none, none, none, none, none, none, none}},
    };
    for (const Day &day : days) {
        const auto got = CongressTime::intervals(day.events);
        ASSERT_EQ(got.size(), day.expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], day.expected[i])
                << day.events[i].day.toStdString() << " / " << day.events[i].time.toStdString();
    }
}

TEST(CongressTime, IsTunisWhateverTheDevicesZone) {
    qputenv("TZ", "America/Los_Angeles");
    tzset();
    const auto got = CongressTime::intervals({{QStringLiteral("1"), QStringLiteral("09:00 - 10:30")},
                                              {QStringLiteral("3"), QStringLiteral("23:00 - 24:00")}});
    // 27 August 2025 09:00 in Tunis is 08:00 UTC; 29 August 24:00 is 30 August 00:00, 23:00 UTC.
    ASSERT_TRUE(got[0] && got[1]);
    EXPECT_EQ(got[0]->startMs, 1756281600000);
    EXPECT_EQ(got[0]->endMs, 1756281600000 + 90 * 60 * 1000);
    EXPECT_EQ(got[1]->endMs, QDateTime(QDate(2025, 8, 29), QTime(23, 0), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_EQ(CongressTime::zone().id(), QByteArrayLiteral("Africa/Tunis"));
    EXPECT_EQ(CongressTime::beginsMs(),
              QDateTime(QDate(2025, 8, 26), QTime(23, 0), Qt::UTC).toMSecsSinceEpoch());
}

TEST(CongressTime, ZoneDaysAgreeWithTheZoneDatabaseEvenOnDaysItChanges) {
    // Days with and without a change of offset, in zones ahead, behind and by half hours.
    const struct {
        const char *zone;
        QDate date;
    } table[] = {
        {"Africa/Tunis", QDate(2025, 8, 27)}, {"Africa/Tunis", QDate(2008, 10, 26)},
        {"Europe/Berlin", QDate(2025, 3, 30)}, {"Europe/Berlin", QDate(2025, 10, 26)},
        {"Europe/Berlin", QDate(2025, 8, 28)}, {"Australia/Lord_Howe", QDate(2025, 4, 6)},
        {"Pacific/Kiritimati", QDate(2025, 8, 29)}, {"America/St_Johns", QDate(2025, 11, 2)},
    };
    for (const auto &row : table) {
        const QTimeZone zone{QByteArray(row.zone)};
        ASSERT_TRUE(zone.isValid()) << row.zone;
        const ZoneDays days(zone);
        for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
            const QDateTime expected(row.date, QTime(minutes / 60, minutes % 60), zone);
            EXPECT_EQ(days.toUtcMs(row.date, minutes / 60, minutes % 60), expected.toMSecsSinceEpoch())
                << row.zone << " " << expected.toString(Qt::ISODate).toStdString();
            const qint64 moment = QDateTime(row.date, QTime(minutes / 60, minutes % 60), Qt::UTC).toMSecsSinceEpoch();
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment, zone);
            EXPECT_EQ(days.wallClock(moment), QDateTime(local.date(), local.time(), Qt::UTC))
                << row.zone << " " << local.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(CongressTime, ReadsAMomentInCongressTime) {
    const QDateTime utc0905(QDate(2025, 8, 27), QTime(9, 5), Qt::UTC);
    struct Row {
        const char *text;
        std::optional<QDateTime> moment;
    } table[] = {
        {"2025-08-27T10:05", utc0905},
        {"2025-08-27T10:05:00", utc0905},
        {" 2025-08-27T10:05 ", utc0905},
        {"2025-08-27T09:05Z", utc0905},
        {"2025-08-27T11:05+02:00", utc0905},
        {"2025-08-27", QDateTime(QDate(2025, 8, 26), QTime(23, 0), Qt::UTC)},
        {"2025-02-30T10:00", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row &row : table) {
        const std::optional<QDateTime> got = CongressTime::parseMoment(QString::fromUtf8(row.text));
        EXPECT_EQ(got.has_value(), row.moment.has_value()) << row.text;
        if (got && row.moment) {
            EXPECT_EQ(got->toMSecsSinceEpoch(), row.moment->toMSecsSinceEpoch()) << row.text;
        }
    }
}

TEST_F(MyProgrammeTest, TheClockStartsAtAMomentAndRunsOn) {
    QSignalSpy jumps(&Clock::changes(), &ClockChanges::jumped);
    Clock::startAt(tunis(27, 10, 5));
    EXPECT_EQ(jumps.size(), 1);
    const qint64 first = Clock::nowMSecsSinceEpoch();
    EXPECT_GE(first, tunisMs(27, 10, 5));
    EXPECT_LT(first, tunisMs(27, 10, 5) + 5000);
    spin(60ms);
    EXPECT_GE(Clock::nowMSecsSinceEpoch() - first, 50);
    // Local time as ever, the same moment.
    EXPECT_EQ(Clock::now().timeSpec(), Qt::LocalTime);
    EXPECT_NEAR(double(Clock::now().toMSecsSinceEpoch()), double(Clock::nowMSecsSinceEpoch()), 1000.0);

    Clock::standAtForTesting(tunis(27, 8, 0));
    Clock::advanceForTesting(90s);
    EXPECT_EQ(Clock::nowMSecsSinceEpoch(), tunisMs(27, 8, 1) + 30000);
    Clock::advanceForTesting(-1h);
    EXPECT_EQ(Clock::nowMSecsSinceEpoch(), tunisMs(27, 7, 1) + 30000);
    EXPECT_EQ(jumps.size(), 4);
}

} // namespace
} // namespace myprog
