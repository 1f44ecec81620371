// Within the quota: the outbox's lookup of the spreadsheet is one attempt when the quota pushes back, the
// outbox's own pacing decides when it comes again, and what it found is kept for the run. So is every
// request of every kind of item. A person's load that meets the same push-back still ends: with its
// answer, or with its error view.

#include "ProgrammeTest.h"

#include "NotificationsProvider.h"
#include "Outbox.h"
#include "ScheduleCache.h"
#include "SchedulePageState.h"
#include "SheetValues.h"

#include <QElapsedTimer>

namespace {

class Quota : public ProgrammeTest {
protected:
    Outbox &outbox() { return Outbox::instance(); }
    bool drained() { return eventually([&] { return outbox().count() == 0 && !outbox().sending(); }); }
    QJsonObject feedback(const QString &id, const QString &message) {
        return {{"id", id}, {"message", message}, {"timestamp", SheetValues::timestamp(Clock::now())}};
    }
    void noErrorShown(const OverlayRecorder &window) {
        for (const OverlayRecorder::Message &message : window.messages)
            EXPECT_NE(message.tone, Overlay::Tone::Error) << message.text.toStdString();
        EXPECT_TRUE(window.dialogs.isEmpty());
    }
};

TEST_F(Quota, APushedBackLookupIsOneAttemptPacedByTheOutboxThenKeptForTheRun) {
    signInAs("participant");
    put("feedback", {{"id", "message", "timestamp"}});
    OverlayRecorder window;
    emu.resetCounters();
    ASSERT_TRUE(emu.failNext(2, 429, "spreadsheets.get"));
    EXPECT_EQ(wait(outbox().submit(Outbox::feedback, "Feedback: busy", feedback("7", "busy"))).outcome,
              Outbox::Outcome::Kept);
    // One try: no retry inside the request, nothing else sent after the refusal.
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 1);
    EXPECT_EQ(emu.requestCount("values.batchGet") + emu.requestCount("values.get"), 0);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(drained());
    // Refused again on the outbox's next try, which then stepped back past the quota minute that
    // refused it before the third.
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 3);
    EXPECT_GE(clock.elapsed(), Timings::current().quotaWindow.count());
    EXPECT_EQ(rowsOf("feedback"), (QList<QStringList>{{"id", "message", "timestamp"},
                                                      {"7", "busy", "2025-08-27T14:05:09.123"}}));

    // The spreadsheet's worksheets are known for the run: looked up again (the worksheet handles
    // forgotten), they are not read again.
    GoogleSheetApi::resetForTesting();
    emu.resetCounters();
    EXPECT_EQ(wait(outbox().submit(Outbox::feedback, "Feedback: again", feedback("8", "again"))).outcome,
              Outbox::Outcome::Sent);
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 0);
    EXPECT_EQ(rowsOf("feedback").size(), 3);
    noErrorShown(window);
}

// One kind of item: the worksheet before (header first), the item, and the worksheet once it arrived.
struct Delivery {
    QString kind;
    QString title;
    QList<QStringList> before;
    QJsonObject record;
    QList<QStringList> after;
};

// Whatever the kind, a 429 on the first request of its delivery (the spreadsheet's lookup already made)
// reaches the outbox as a push-back: that one request, nothing else sent, the item kept; then it steps
// back past the quota window that refused it and arrives once.
TEST_F(Quota, A429OnAnyItemsRequestReachesTheOutboxAsAPushBackThenItArrivesOnce) {
    const QString at = "2025-08-27T14:05:09.123";
    const QStringList events{"ID", "Name", "Description", "Type", "Time", "Day"};
    const QStringList opening{"1", "Opening", "", "ceremony", "09:00", "1"};
    const QStringList guide{"id", "category", "title", "description"};
    const QStringList police{"1", "Emergency Numbers", "Police", "Emergency: 197"};
    const QStringList complaints{"id", "message", "title", "type", "timestamp", "status"};
    const QStringList wifi{"101", "No wifi", "Wifi", "Other", at, "ongoing"};
    const QStringList feedbackHeader{"id", "message", "timestamp"};
    const QStringList notifications{"title", "message", "type", "id", "send_at"};
    const QStringList ratings{"id", "event_id", "user_id", "stars", "comment", "timestamp"};
    const QStringList game{"id", "username", "score", "date_of_update"};
    const QString ratingId = SheetValues::identifier(Clock::nowMSecsSinceEpoch());
    const QList<Delivery> table{
        {"feedback", "feedback", {feedbackHeader}, feedback("7", "busy"),
         {feedbackHeader, {"7", "busy", at}}},
        {"complaint", "complaints", {complaints},
         {{"id", "101"}, {"message", "No wifi"}, {"title", "Wifi"}, {"type", "Other"}, {"timestamp", at}},
         {complaints, wifi}},
        {"event", "schedule", {events},
         {{"id", "1"}, {"name", "Opening"}, {"description", ""}, {"type", "ceremony"}, {"time", "09:00"}, {"day", "1"}},
         {events, opening}},
        {"event-edit", "schedule", {events, opening},
         {{"seen", QJsonObject{{"id", "1"}, {"name", "Opening"}, {"time", "09:00"}}},
          {"values", QJsonObject{{"name", "Opening"}, {"time", "10:00"}}}},
         {events, {"1", "Opening", "", "ceremony", "10:00", "1"}}},
        {"event-delete", "schedule", {events, opening},
         {{"id", "1"}, {"name", "Opening"}, {"type", "ceremony"}, {"time", "09:00"}, {"day", "1"}}, {events}},
        {"guide", "guide", {guide},
         {{"id", "1"}, {"category", "Emergency Numbers"}, {"title", "Police"}, {"description", "Emergency: 197"}},
         {guide, police}},
        {"guide-edit", "guide", {guide, police},
         {{"seen", QJsonObject{{"id", "1"}, {"title", "Police"}}}, {"values", QJsonObject{{"title", "Police (197)"}}}},
         {guide, {"1", "Emergency Numbers", "Police (197)", "Emergency: 197"}}},
        {"guide-delete", "guide", {guide, police},
         {{"id", "1"}, {"category", "Emergency Numbers"}, {"title", "Police"}, {"description", "Emergency: 197"}},
         {guide}},
        {"complaint-status", "complaints", {complaints, wifi},
         {{"id", "101"}, {"seen", "ongoing"}, {"status", "finished"}},
         {complaints, {"101", "No wifi", "Wifi", "Other", at, "finished"}}},
        {"complaint-delete", "complaints", {complaints, wifi},
         {{"id", "101"}, {"message", "No wifi"}, {"title", "Wifi"}, {"type", "Other"}, {"timestamp", at},
          {"status", "ongoing"}},
         {complaints}},
        {"feedback-delete", "feedback", {feedbackHeader, {"7", "Great", at}},
         {{"id", "7"}, {"message", "Great"}, {"timestamp", at}}, {feedbackHeader}},
        {"rating", "ratings", {ratings},
         {{"event_id", "12"}, {"user_id", "7"}, {"stars", 4}, {"comment", "Clear"}},
         {ratings, {ratingId, "12", "7", "4", "Clear", at}}},
        {"score", "game", {game}, {{"user_id", "7"}, {"username", "amira"}, {"total", 20}},
         {game, {"7", "amira", "20", at}}},
        {"notification", "notifications", {notifications},
         {{"id", "44444"}, {"title", "Lunch"}, {"message", "At noon"}, {"type", "Info"}},
         {notifications, {"Lunch", "At noon", "Info", "44444"}}},
        {"notification-delete", "notifications", {notifications, {"Welcome", "Hello", "System", "11111"}},
         {{"row", 2}, {"title", "Welcome"}, {"message", "Hello"}, {"type", "System"},
          {"cells", QJsonArray{"Welcome", "Hello", "System", "11111", ""}}, {"twins", 1}},
         {notifications}},
    };
    for (const Delivery &item : table) {
        SCOPED_TRACE(item.kind.toStdString());
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(14, 5, 9, 123)); });
        useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
        signInAs("admin");
        put(item.title, item.before);
        // The spreadsheet looked up and the token fetched: what follows is the item's own delivery.
        ASSERT_TRUE(wait(GoogleSheetApi::init()).ok());
        wait(NotificationsProvider::init());
        OverlayRecorder window;
        emu.resetCounters();
        ASSERT_TRUE(emu.failNext(1, 429));
        Outbox::Delivery delivery;
        if (item.kind == Outbox::score)
            delivery = wait(outbox().submitScore("amira", "7", "amira", 20));
        else
            delivery = wait(outbox().submit(item.kind, QStringLiteral("Item: %1").arg(item.kind), item.record));
        EXPECT_EQ(delivery.outcome, Outbox::Outcome::Kept);
        EXPECT_EQ(emu.requestCount(), 1); // no retry inside the request, nothing after the refusal
        EXPECT_EQ(outbox().count(), 1);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(drained());
        // Paced as a push-back, not as a failure's short back-off.
        EXPECT_GE(clock.elapsed(), Timings::current().quotaWindow.count());
        EXPECT_EQ(rowsOf(item.title), item.after);
        noErrorShown(window);
    }
}

TEST_F(Quota, APersonsLoadThatMeetsAPushedBackLookupStillEnds) {
    signInAs("participant");
    put("schedule", {{"ID", "Name", "Description", "Type", "Time", "Day"}, {"1", "Opening", "", "ceremony", "09:00", "1"}});
    put("feedback", {{"id", "message", "timestamp"}});
    {
        // The outbox's lookup starts first and the schedule joins it; the quota refuses the lookup once.
        OverlayRecorder window{Overlay::Answer::Rejected};
        ASSERT_TRUE(emu.failNext(1, 429, "spreadsheets.get"));
        auto sent = outbox().submit(Outbox::feedback, "Feedback: busy", feedback("7", "busy"));
        auto page = std::make_unique<SchedulePageState>();
        wait(page->loadEvents());
        EXPECT_EQ(page->loadStatus(), ScreenState::LoadStatus::Ready);
        EXPECT_EQ(page->events().value(0).value("name").toString(), "Opening");
        EXPECT_EQ(wait(std::move(sent)).outcome, Outbox::Outcome::Kept);
        ASSERT_TRUE(drained());
        EXPECT_EQ(rowsOf("feedback").size(), 2);
        noErrorShown(window);
    }
    {
        // Refused for good, on a device without a copy: the load waits out a quota minute with its own
        // back-off, then shows its error view.
        GoogleSheetApi::resetForTesting();
        ASSERT_TRUE(prefs().remove(ScheduleCache::key));
        OverlayRecorder window{Overlay::Answer::Rejected};
        ASSERT_TRUE(emu.failNext(100000, 429));
        auto page = std::make_unique<SchedulePageState>();
        QElapsedTimer clock;
        clock.start();
        wait(page->loadEvents());
        EXPECT_GE(clock.elapsed(), Timings::current().quotaWindow.count());
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(page->loadStatus(), ScreenState::LoadStatus::Failed);
        EXPECT_EQ(window.dialogs.size(), 1);
    }
}

} // namespace
