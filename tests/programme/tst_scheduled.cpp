// Scheduled notifications: "Send at" in the add dialog, the fifth column, the organisers' list, the
// participants' list, the badge and the poller on a running clock.
#include "ProgrammeTest.h"

#include "CongressTime.h"
#include "FakePlatform.h"
#include "NotificationManager.h"
#include "NotificationsProvider.h"
#include "NotificationsWidgetState.h"
#include "SchedulePageState.h"

#include <QCoroTimer>

namespace {

using namespace std::chrono_literals;
using Rows = QList<QStringList>;

QDateTime tunis(int day, int hour, int minute) {
    return QDateTime(QDate(2025, 8, 26 + day), QTime(hour, minute), CongressTime::zone());
}

FakeLocalNotifications &shown() {
    return static_cast<FakeLocalNotifications &>(Platform::instance().notifications());
}

QStringList titlesOf(const RecordListModel *model) {
    QStringList out;
    for (const QVariantMap &record : model->records())
        out.append(record.value("title").toString());
    return out;
}

class Scheduled : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        if (HasFatalFailure())
            return;
        Clock::standAtForTesting(tunis(2, 13, 0));
    }
    void TearDown() override {
        NotificationManager::instance().stopPollingForTesting();
        eventually([] { return !NotificationManager::instance().isChecking(); });
        ProgrammeTest::TearDown();
    }
};

TEST_F(Scheduled, SendAtIsWrittenWithItsOffsetAndOnlyOrganisersSeeItBeforeItsMoment) {
    // A worksheet from before the column: init adds the header cell, once.
    put("notifications", Rows{{"title", "message", "type", "id"}, {"Welcome", "Hi", "System", "48213"}});
    wait(NotificationsProvider::init());
    EXPECT_EQ(rowsOf("notifications").at(0), (QStringList{"title", "message", "type", "id", "send_at"}));

    signInAs("admin");
    OverlayRecorder window;
    NotificationsWidgetState organiser;
    organiser.setRole("admin");
    wait(organiser.fetchNotifications());
    AddNotificationForm *form = organiser.addForm();
    organiser._addNotification();
    form->setTitle("Bus");
    form->setMessage("The bus leaves from the hotel");
    form->setScheduled(true);
    form->setSendDayIndex(1);

    // Not a time, and a moment that has passed: nothing is written, the dialog stays.
    emu.resetCounters();
    for (const char *bad : {"", "25:00", "13:5", "1350", "noon"}) {
        form->setSendTime(bad);
        wait(form->submit());
        EXPECT_EQ(window.texts().last(), "Enter the time to send it as HH:MM, e.g. 13:50.") << bad;
    }
    form->setSendTime("12:59");
    wait(form->submit());
    EXPECT_TRUE(window.texts().last().startsWith("That moment has passed.")) << window.texts().last().toStdString();
    EXPECT_EQ(writes(), 0);
    EXPECT_TRUE(form->isOpen());

    form->setSendTime("13:50");
    wait(form->submit());
    EXPECT_FALSE(form->isOpen());
    const Rows rows = rowsOf("notifications");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(2).value(0), "Bus");
    EXPECT_EQ(rows.at(2).value(4), "2025-08-28T13:50:00+01:00");
    ASSERT_TRUE(eventually([&] { return organiser.notifications()->count() == 2; }));
    EXPECT_EQ(organiser.notifications()->get(0).value("scheduledLine").toString(),
              QString::fromUtf8("Scheduled \u00b7 Day 2, 13:50"));
    EXPECT_EQ(organiser.notifications()->get(1).value("scheduledLine").toString(), "");

    // A participant's list and badge: not before its moment.
    NotificationsWidgetState participant;
    participant.setRole("participant");
    wait(participant.fetchNotifications());
    EXPECT_EQ(titlesOf(participant.notifications()), QStringList{"Welcome"});
    const QList<QVariantMap> due = wait(NotificationsProvider::fetchNotificationsWithIndex());
    EXPECT_EQ(due.size(), 1);
    EXPECT_EQ(SchedulePageState::countUnread(due, 0), 1);

    Clock::standAtForTesting(tunis(2, 13, 50));
    wait(participant.fetchNotifications());
    EXPECT_EQ(titlesOf(participant.notifications()), (QStringList{"Bus", "Welcome"}));
    // The organiser can delete it like any other.
    wait(organiser.fetchNotifications());
    wait(organiser.deleteNotification(0));
    EXPECT_EQ(rowsOf("notifications").size(), 2);
    ASSERT_TRUE(eventually([&] { return organiser.notifications()->count() == 1 && !organiser.loading(); }));
}

TEST_F(Scheduled, ThePollerShowsItFromItsMomentOnceAndDoesNotRecordItBefore) {
    put("notifications", Rows{{"title", "message", "type", "id", "send_at"},
                              {"Welcome", "Hi", "System", "48213"},
                              {"Bus", "At 14:00", "Event", "51234", "2025-08-28T13:50:00+01:00"}});
    wait(NotificationsProvider::init());
    Timings timings = Timings::current();
    timings.pollPeriod = 20ms;
    Timings::set(timings);
    const auto provider = std::make_shared<NotificationsProvider>();
    NotificationManager::instance().startPolling([provider] { return provider->fetchNewNotifications(); });
    ASSERT_TRUE(eventually([] { return shown().shown.size() == 1; }));
    awaitTask(QCoro::sleepFor(100ms));
    ASSERT_EQ(shown().shown.size(), 1);
    EXPECT_EQ(shown().shown[0].title, "Welcome");
    EXPECT_EQ(prefs().getStringList("seen_notifications").value_or(QStringList()), QStringList{"48213"});

    Clock::standAtForTesting(tunis(2, 13, 50));
    ASSERT_TRUE(eventually([] { return shown().shown.size() == 2; }));
    awaitTask(QCoro::sleepFor(100ms));
    EXPECT_EQ(shown().shown.size(), 2);
    EXPECT_EQ(shown().shown[1].title, "Bus");
}

TEST_F(Scheduled, BadSendAtCellsAreShownAtOnceOrNamedToOrganisers) {
    const Rows rows{{"title", "message", "type", "id", "send_at"},
                    {"Plain", "m", "System", "1"},
                    {"Word", "m", "System", "2", "tomorrow"},
                    {"Past", "m", "System", "3", "2019-01-01T10:00"},
                    {"Far", "m", "System", "4", "2031-08-28T10:00:00+01:00"},
                    {"Local", "m", "System", "5", "2025-08-28T14:00"},
                    {"Zulu", "m", "System", "6", "2025-08-28T11:59:00Z"}};
    const qint64 now = tunis(2, 13, 0).toMSecsSinceEpoch();
    QStringList participant;
    for (const QVariantMap &card : NotificationsWidgetState::entriesFrom(rows, false, now))
        participant.append(card.value("title").toString());
    EXPECT_EQ(participant, (QStringList{"Zulu", "Past", "Word", "Plain"}));
    QMap<QString, QString> lines;
    for (const QVariantMap &card : NotificationsWidgetState::entriesFrom(rows, true, now))
        lines.insert(card.value("title").toString(), card.value("scheduledLine").toString());
    EXPECT_EQ(lines.size(), 6);
    EXPECT_EQ(lines["Plain"], "");
    EXPECT_EQ(lines["Past"], "");
    EXPECT_EQ(lines["Zulu"], "");
    EXPECT_TRUE(lines["Word"].startsWith("Send at not understood")) << lines["Word"].toStdString();
    EXPECT_EQ(lines["Local"], QString::fromUtf8("Scheduled \u00b7 Day 2, 14:00")); // no offset: congress time
    EXPECT_EQ(lines["Far"],
              QString::fromUtf8("Scheduled \u00b7 28 Aug 2031, 10:00 (more than a year ahead: check the date)"));

    // The poller's entries follow the same rule.
    QStringList polled;
    for (const QVariantMap &entry : NotificationsProvider::newEntries(rows, now))
        polled.append(entry.value("title").toString());
    EXPECT_EQ(polled, (QStringList{"Plain", "Word", "Past", "Zulu"}));
}

TEST(ScheduledBadge, ANotificationDueAfterTheLastBellTapIsUnreadBelowTheMark) {
    const QList<QVariantMap> entries{{{"id", 2}, {"send_at", ""}},
                                     {{"id", 3}, {"send_at", "2025-08-28T13:50:00+01:00"}},
                                     {{"id", 4}, {"send_at", ""}}};
    const qint64 tappedBefore = tunis(2, 13, 0).toMSecsSinceEpoch();
    const qint64 tappedAfter = tunis(2, 14, 0).toMSecsSinceEpoch();
    EXPECT_EQ(SchedulePageState::countUnread(entries, 4, tappedBefore), 1);
    EXPECT_EQ(SchedulePageState::countUnread(entries, 4, tappedAfter), 0);
    EXPECT_EQ(SchedulePageState::countUnread(entries, 4), 0);
    EXPECT_EQ(SchedulePageState::countUnread(entries, 2, tappedAfter), 2);
}

} // namespace
