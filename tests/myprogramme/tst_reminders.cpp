// Reminders: the plan, and the scheduler that shows each one once as the clock reaches it.
#include "MyProgrammeTest.h"

#include "ReminderPlan.h"
#include "Timings.h"

#include <QJsonArray>

namespace myprog {
namespace {

QStringList keys(const QList<ReminderPlan::Reminder> &reminders) {
    QStringList out;
    for (const ReminderPlan::Reminder &reminder : reminders)
        out.append(reminder.key + QStringLiteral(" due ") +
                   CongressTime::toCongressTime(reminder.dueMs).toString(QStringLiteral("HH:mm")));
    return out;
}

TEST(ReminderPlan, OnePerStarredEventAndStartThatHasNotCome) {
    const QList<QVariantMap> day{event("a", "Opening", "1", "09:00 - 10:00"),
                                 event("c", "Break", "1", "10:30"), event("u", "Whenever", "1", "morning"),
                                 event("t", "Twin", "2", "09:00"), event("t", "Twin", "2", "09:00")};
    QList<QVariantMap> moved = day;
    moved[0][QStringLiteral("time")] = QStringLiteral("09:30 - 10:30");
    const QList<QVariantMap> removed = day.mid(1);
    struct Row {
        const char *what;
        QList<QVariantMap> events;
        int minutes;
        QDateTime now;
        QSet<QString> shown;
        QStringList expected;
    };
    const QSet<QString> favourites{"a", "c", "u", "t"};
    const Row table[] = {
        {"before the congress",
         day,
         10,
         tunis(26, 12),
         {},
         {"a@2025-08-27T09:00 due 08:50", "c@2025-08-27T10:30 due 10:20", "t@2025-08-28T09:00 due 08:50"}},
        {"late but before the start: due at once",
         day,
         10,
         tunis(27, 8, 55),
         {},
         {"a@2025-08-27T09:00 due 08:50", "c@2025-08-27T10:30 due 10:20", "t@2025-08-28T09:00 due 08:50"}},
        {"never once started",
         day,
         10,
         tunis(27, 9, 0),
         {},
         {"c@2025-08-27T10:30 due 10:20", "t@2025-08-28T09:00 due 08:50"}},
        {"already shown",
         day,
         30,
         tunis(26, 12),
         {"a@2025-08-27T09:00", "t@2025-08-28T09:00"},
         {"c@2025-08-27T10:30 due 10:00"}},
        {"a moved event is reminded of again",
         moved,
         5,
         tunis(27, 9, 5),
         {"a@2025-08-27T09:00"},
         {"a@2025-08-27T09:30 due 09:25", "c@2025-08-27T10:30 due 10:25", "t@2025-08-28T09:00 due 08:55"}},
        {"a removed event is not",
         removed,
         15,
         tunis(27, 9, 5),
         {},
         {"c@2025-08-27T10:30 due 10:15", "t@2025-08-28T09:00 due 08:45"}},
        {"off", day, 0, tunis(26, 12), {}, {}},
    };
    for (const Row &row : table) {
        const Programme programme(row.events);
        EXPECT_EQ(keys(ReminderPlan::plan(programme, favourites, row.minutes, row.now.toMSecsSinceEpoch(),
                                          row.shown)),
                  row.expected)
            << row.what;
    }
}

TEST(ReminderPlan, TheStoredChoiceIsOneOfThoseOffered) {
    EXPECT_EQ(ReminderPlan::minutesFrom(std::nullopt), 10);
    for (const int offered : ReminderPlan::choices())
        EXPECT_EQ(ReminderPlan::minutesFrom(offered), offered);
    for (const qint64 other : {-5ll, 7ll, 60ll, 1ll << 40})
        EXPECT_EQ(ReminderPlan::minutesFrom(other), 10) << other;
}

class Reminders : public MyProgrammeTest {
protected:
    void SetUp() override {
        MyProgrammeTest::SetUp();
        // Long enough that only the clock moves things in these tests.
        Timings timings = Timings::current();
        timings.clockRecheck = 1h;
        Timings::set(timings);
        Clock::standAtForTesting(tunis(27, 8, 40));
    }
    QStringList shownTitles() const {
        QStringList out;
        for (const FakeLocalNotifications::Shown &shown : notifications().shown)
            out.append(shown.title + QStringLiteral(" / ") + shown.body);
        return out;
    }
};

TEST_F(Reminders, ShownOnceWhenTheClockReachesThem) {
    model().setEvents(smallDay());
    model().setFavourite(QStringLiteral("a"), true);
    ASSERT_TRUE(model().reminders().waitMs());
    EXPECT_NEAR(double(*model().reminders().waitMs()), 10 * 60 * 1000.0, 5000.0);

    Clock::standAtForTesting(tunis(27, 8, 49).addSecs(59));
    spin();
    EXPECT_TRUE(notifications().shown.isEmpty());
    Clock::advanceForTesting(1s);
    spin();
    EXPECT_EQ(shownTitles(),
              QStringList{"Opening Ceremony / Starts in 10 minutes \u00b7 Day 1, 09:00 - 10:00"});
    EXPECT_EQ(store().getStringList(ReminderScheduler::shownKey), QStringList{"a@2025-08-27T09:00"});

    Clock::advanceForTesting(2min);
    model().setEvents(smallDay());
    // The device's clock set back: still once.
    Clock::advanceForTesting(-1h);
    Clock::advanceForTesting(1h);
    spin();
    EXPECT_EQ(notifications().shown.size(), 1);
}

TEST_F(Reminders, FollowAMovedEventAndSurviveARestart) {
    model().setEvents(smallDay());
    model().setFavourite(QStringLiteral("a"), true);
    model().setFavourite(QStringLiteral("c"), true);
    Clock::standAtForTesting(tunis(27, 8, 55));
    spin();
    ASSERT_EQ(notifications().shown.size(), 1);
    EXPECT_EQ(notifications().shown[0].body,
              QStringLiteral("Starts in 5 minutes \u00b7 Day 1, 09:00 - 10:00"));

    // The opening moves to 10:00 before it started: one more reminder, for the new time.
    QList<QVariantMap> moved = smallDay();
    moved[0][QStringLiteral("time")] = QStringLiteral("10:00 - 11:00");
    model().setEvents(moved);
    Clock::standAtForTesting(tunis(27, 9, 51));
    spin();
    ASSERT_EQ(notifications().shown.size(), 3);
    EXPECT_EQ(notifications().shown[1].body,
              QStringLiteral("Moved: Opening Ceremony is now Day 1, 10:00 - 11:00"));
    EXPECT_EQ(notifications().shown[2].body,
              QStringLiteral("Starts in 9 minutes \u00b7 Day 1, 10:00 - 11:00"));

    // Restart: a new process over the same store and the cached schedule shows nothing twice.
    QJsonObject stored{{ProgrammeModel::favouritesKey, QJsonArray{"a", "c"}},
                       {ReminderScheduler::shownKey,
                        QJsonArray::fromStringList(*store().getStringList(ReminderScheduler::shownKey))},
                       {"cached_events",
                        R"([{"id":"a","name":"Opening Ceremony","day":"1","time":"10:00 - 11:00"},)"
                        R"({"id":"c","name":"Coffee break","day":"1","time":"10:30 - 11:00"}])"}};
    talvor::test::resetProcess();
    Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>(stored));
    Clock::standAtForTesting(tunis(27, 9, 59));
    model().start();
    spin();
    EXPECT_TRUE(notifications().shown.isEmpty());
    Clock::standAtForTesting(tunis(27, 10, 25));
    spin();
    EXPECT_EQ(shownTitles(), QStringList{"Coffee break / Starts in 5 minutes \u00b7 Day 1, 10:30 - 11:00"});
}

TEST_F(Reminders, NoneForAStartedEventOrWhenOff) {
    model().setEvents(smallDay());
    Clock::standAtForTesting(tunis(27, 9, 1));
    model().setFavourite(QStringLiteral("a"), true);
    spin();
    EXPECT_TRUE(notifications().shown.isEmpty());
    EXPECT_TRUE(model().reminders().pending().isEmpty());

    EXPECT_TRUE(model().setReminderMinutes(0));
    model().setFavourite(QStringLiteral("c"), true);
    EXPECT_TRUE(model().reminders().pending().isEmpty());
    EXPECT_FALSE(model().reminders().waitMs());
    EXPECT_FALSE(model().setReminderMinutes(7));
    EXPECT_EQ(model().reminderMinutes(), 0);
    EXPECT_TRUE(model().setReminderMinutes(30));
    EXPECT_EQ(store().getInt(ProgrammeModel::reminderMinutesKey), 30);
    // 10:00 is the reminder of the 10:30 break: due at once.
    Clock::standAtForTesting(tunis(27, 10, 0));
    spin();
    ASSERT_EQ(notifications().shown.size(), 1);
    EXPECT_EQ(notifications().shown[0].title, QStringLiteral("Coffee break"));
}

TEST_F(Reminders, AReminderTheDeviceRefusedIsShownAtTheNextLook) {
    model().setEvents(smallDay());
    model().setFavourite(QStringLiteral("a"), true);
    notifications().failNext = 1;
    Clock::standAtForTesting(tunis(27, 8, 50));
    spin();
    EXPECT_TRUE(notifications().shown.isEmpty());
    EXPECT_FALSE(store().getStringList(ReminderScheduler::shownKey));
    Clock::advanceForTesting(30s);
    spin();
    EXPECT_EQ(notifications().shown.size(), 1);
}

TEST_F(Reminders, TheTimerWakesForTheNextReminderOnARunningClock) {
    Timings timings = Timings::current();
    timings.clockRecheck = 20s;
    Timings::set(timings);
    model().setEvents(smallDay());
    model().setFavourite(QStringLiteral("a"), true);
    Clock::startAt(tunis(27, 8, 50).addMSecs(-300));
    for (int i = 0; i < 400 && notifications().shown.isEmpty(); ++i)
        spin(10ms);
    EXPECT_EQ(notifications().shown.size(), 1);
}

TEST_F(Reminders, AStoredChoiceOfAnotherKindIsTheDefault) {
    Platform::instance().setPreferences(
        std::make_unique<MemoryPreferencesStore>(QJsonObject{{ProgrammeModel::reminderMinutesKey, "15"}}));
    EXPECT_EQ(model().reminderMinutes(), 10);
    ProgrammeModel::resetForTesting();
    Platform::instance().setPreferences(
        std::make_unique<MemoryPreferencesStore>(QJsonObject{{ProgrammeModel::reminderMinutesKey, 15}}));
    EXPECT_EQ(model().reminderMinutes(), 15);
}

} // namespace
} // namespace myprog
