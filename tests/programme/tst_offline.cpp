// Offline first: screens open from their last good copy when the spreadsheet cannot be reached, and
// every write waits in the outbox until the spreadsheet holds it, exactly once. Offline is the
// emulator gone (stopped, or killed), never a flag.

#include "ProgrammeTest.h"

#include "Connectivity.h"
#include "InboxScreenState.h"
#include "LastGoodCopy.h"
#include "NotificationsWidgetState.h"
#include "Outbox.h"
#include "PreferencesStore.h"
#include "ProfileScreenState.h"
#include "PersonalState.h"
#include "SchedulePageState.h"
#include "ScoreService.h"
#include "SheetValues.h"
#include "TunisiaGuidePageState.h"

#include <csignal>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class Offline : public ProgrammeTest {
protected:
    void putEvents(const QList<QStringList> &rows) {
        QList<QStringList> all{{"ID", "Name", "Description", "Type", "Time", "Day"}};
        all.append(rows);
        put("schedule", all);
    }
    // The worksheet's rows as texts, header included.
    QList<QStringList> sheet(const QString &title) {
        QList<QStringList> rows;
        for (const QJsonValue &row : emu.sheetValues(title)) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells.append(cell.isDouble() ? QString::number(cell.toDouble(), 'f', 0) : cell.toString());
            rows.append(cells);
        }
        return rows;
    }
    std::unique_ptr<SchedulePageState> schedule() { return std::make_unique<SchedulePageState>(); }
    Outbox &outbox() { return Outbox::instance(); }
    bool drained() { return eventually([&] { return outbox().count() == 0 && !outbox().sending(); }); }
    QJsonObject feedback(const QString &message) {
        return {{"id", "7"}, {"message", message}, {"timestamp", SheetValues::timestamp(Clock::now())}};
    }
};

// ---- screens -----------------------------------------------------------------------------------

TEST_F(Offline, TheScheduleOpensFromItsCopyAtOnceThenCatchesUpWhenTheNetworkIsBack) {
    signInAs("participant");
    putEvents({{"1", "Opening", "", "ceremony", "09:00", "1"}});
    {
        auto page = schedule();
        wait(page->loadEvents());
        ASSERT_EQ(page->events().size(), 1);
        EXPECT_FALSE(page->offlineCopy()->offline());
    }
    EXPECT_GT(prefs().getInt("cached_events_updated").value_or(0), 0);
    {
        // The same programme read again within the minute writes nothing.
        const int writes = dynamic_cast<MemoryPreferencesStore &>(prefs()).writes;
        auto page = schedule();
        wait(page->loadEvents());
        EXPECT_EQ(dynamic_cast<MemoryPreferencesStore &>(prefs()).writes, writes);
    }

    ASSERT_TRUE(emu.stop());
    OverlayRecorder window;
    auto page = schedule();
    QElapsedTimer clock;
    clock.start();
    wait(page->loadEvents());
    EXPECT_LT(clock.elapsed(), 1000); // not after the back-off: a refused connection is not retried
    EXPECT_EQ(page->loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(page->events().value(0).value("name").toString(), "Opening");
    EXPECT_TRUE(page->offlineCopy()->offline());
    EXPECT_TRUE(page->offlineCopy()->line().startsWith("Offline · updated "));
    EXPECT_TRUE(window.dialogs.isEmpty());

    // Back: the reads in the background replace the copy, and the line goes.
    ASSERT_TRUE(emu.restart());
    putEvents({{"1", "Opening", "", "ceremony", "09:00", "1"}, {"2", "Lunch", "", "food", "12:00", "1"}});
    ASSERT_TRUE(eventually([&] { return !page->offlineCopy()->offline(); }));
    EXPECT_EQ(page->events().size(), 2);
}

TEST_F(Offline, AScreenThatNeverLoadedShowsItsErrorAtOnceAndHostileCopiesAreNoCopies) {
    signInAs("admin");
    ASSERT_TRUE(emu.stop());
    // Stored by hand or by another version: none of these is a copy, none may crash or hang a screen.
    for (const QString &hostile : {QStringLiteral("{\"rows\":1}"), QStringLiteral("[1,2]"), QStringLiteral("not json"),
                                   QStringLiteral("[[{}], 7]")}) {
        prefs().setString(NotificationsWidgetState::cacheKey, hostile);
        prefs().setString(InboxScreenState::cacheKey, hostile);
        prefs().setInt(NotificationsWidgetState::cacheKey + "_updated", -5);
        NotificationsWidgetState notifications;
        notifications.setRole("admin");
        QElapsedTimer clock;
        clock.start();
        wait(notifications.fetchNotifications());
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(notifications.loadStatus(), ScreenState::LoadStatus::Failed) << hostile.toStdString();
        InboxScreenState inbox;
        wait(inbox.loadData());
        EXPECT_EQ(inbox.loadStatus(), ScreenState::LoadStatus::Failed) << hostile.toStdString();
    }
    EXPECT_EQ(LastGoodCopy::lineFor(-5), "Offline");
}

TEST_F(Offline, NotificationsAndTheInboxKeepTheirOwnCopies) {
    signInAs("admin");
    put("notifications", {{"title", "message", "type", "id"}, {"Welcome", "Hello", "System", "11111"}});
    put("feedback", {{"id", "message", "timestamp"}, {"7", "Great", "2025-08-27T10:00:00.000"}});
    {
        NotificationsWidgetState notifications;
        notifications.setRole("admin");
        wait(notifications.fetchNotifications());
        InboxScreenState inbox;
        wait(inbox.loadData());
        ASSERT_EQ(inbox.loadStatus(), ScreenState::LoadStatus::Ready);
    }
    ASSERT_TRUE(emu.stop());
    OverlayRecorder window;
    NotificationsWidgetState notifications;
    notifications.setRole("admin");
    wait(notifications.fetchNotifications());
    EXPECT_EQ(notifications.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(notifications.notifications()->get(0).value("title").toString(), "Welcome");
    EXPECT_TRUE(notifications.offlineCopy()->offline());
    InboxScreenState inbox;
    wait(inbox.loadData());
    EXPECT_EQ(inbox.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(inbox.feedback()->count(), 1);
    EXPECT_TRUE(inbox.offlineCopy()->offline());
    EXPECT_TRUE(window.messages.isEmpty()); // the quiet line, not "Failed to load data"
}

// ---- the outbox: the fault matrix ----------------------------------------------------------------

TEST_F(Offline, ConnectionRefusedKeepsTheWriteAndItArrivesOnceWhenTheNetworkIsBack) {
    signInAs("participant");
    put("complaints", {{"id", "message", "title", "type", "timestamp", "status"}});
    ASSERT_TRUE(emu.stop());
    const QJsonObject record{{"id", outbox().newId()}, {"message", "No wifi"}, {"title", "Wifi"},
                             {"type", "Other"}, {"timestamp", "2025-08-27T14:05:09.123"}};
    const Outbox::Delivery kept = wait(outbox().submit(Outbox::complaint, "Complaint: Wifi", record));
    EXPECT_EQ(kept.outcome, Outbox::Outcome::Kept);
    EXPECT_EQ(outbox().count(), 1);
    ASSERT_TRUE(emu.restart());
    Connectivity::instance().notePlatformOnline(); // what the platform says when the network returns
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheet("complaints"),
              (QList<QStringList>{{"id", "message", "title", "type", "timestamp", "status"},
                                  {record["id"].toString(), "No wifi", "Wifi", "Other", "2025-08-27T14:05:09.123",
                                   "ongoing"}}));
}

TEST_F(Offline, SendNowWhileStillOfflineSaysSoAndKeepsTheItem) {
    signInAs("participant");
    put("feedback", {{"id", "message", "timestamp"}});
    ASSERT_TRUE(emu.stop());
    OverlayRecorder window;
    wait(outbox().submit(Outbox::feedback, "Feedback: later", feedback("later")));
    wait(outbox().sendNow());
    EXPECT_EQ(window.texts().last(), "Still offline · it will be sent when you are back online");
    EXPECT_EQ(outbox().count(), 1);
    ASSERT_TRUE(emu.restart());
    wait(outbox().sendNow());
    EXPECT_EQ(outbox().count(), 0);
    EXPECT_EQ(sheet("feedback").size(), 2);
    EXPECT_EQ(window.texts().last(), "Sent: Feedback: later");
}

TEST_F(Offline, ServiceUnavailableForAWhileKeepsWritesInOrderAndA429NeverShows) {
    signInAs("participant");
    put("feedback", {{"id", "message", "timestamp"}});
    OverlayRecorder window;
    emu.failNext(100000, 503);
    QTimer::singleShot(600, [this] {
        emu.clearFaults();
        emu.failNext(3, 429); // the quota pushes back as the hall comes back
    });
    for (const QString &message : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")})
        EXPECT_EQ(wait(outbox().submit(Outbox::feedback, message, feedback(message))).outcome,
                  Outbox::Outcome::Kept);
    ASSERT_TRUE(drained());
    const QList<QStringList> rows = sheet("feedback");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].value(1), "first");
    EXPECT_EQ(rows[2].value(1), "second");
    EXPECT_EQ(rows[3].value(1), "third");
    for (const OverlayRecorder::Message &message : window.messages)
        EXPECT_NE(message.tone, Overlay::Tone::Error) << message.text.toStdString();
}

// The quota pushes back: the outbox does not retry inside the request (the hall would retry together)
// but steps back to a random moment within a quota window, and the write still arrives once.
TEST_F(Offline, APushedBackWriteStepsBackAndArrivesOnce) {
    signInAs("participant");
    put("feedback", {{"id", "message", "timestamp"}});
    OverlayRecorder window;
    emu.resetCounters();
    ASSERT_TRUE(emu.failNext(2, 429, "values.get"));
    EXPECT_EQ(wait(outbox().submit(Outbox::feedback, "Feedback: busy", feedback("busy"))).outcome,
              Outbox::Outcome::Kept);
    EXPECT_EQ(emu.requestCount("values.get"), 1); // one try, then the outbox's own pacing
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheet("feedback"), (QList<QStringList>{{"id", "message", "timestamp"},
                                                     {"7", "busy", "2025-08-27T14:05:09.123"}}));
    for (const OverlayRecorder::Message &message : window.messages)
        EXPECT_NE(message.tone, Overlay::Tone::Error) << message.text.toStdString();
}

TEST_F(Offline, AnAnswerLostAfterTheWriteWasAppliedIsNotWrittenTwice) {
    signInAs("admin");
    putEvents({});
    emu.resetCounters();
    emu.loseAnswers(1, "values.append");
    const QJsonObject event{{"id", outbox().newId()}, {"name", "Dinner"}, {"description", ""}, {"type", "food"},
                            {"time", "20:00"}, {"day", "2"}};
    EXPECT_EQ(wait(outbox().submit(Outbox::eventAdd, "Event: Dinner", event)).outcome, Outbox::Outcome::Kept);
    ASSERT_TRUE(drained());
    EXPECT_EQ(emu.requestCount("values.append"), 1); // the second try read it there and wrote nothing
    EXPECT_EQ(sheet("schedule"), (QList<QStringList>{{"ID", "Name", "Description", "Type", "Time", "Day"},
                                                     {event["id"].toString(), "Dinner", "", "food", "20:00", "2"}}));
}

TEST_F(Offline, AQueuedDeleteOfARowChangedMeanwhileKeepsTheRow) {
    signInAs("admin");
    putEvents({{"1", "Opening", "", "ceremony", "09:00", "1"}, {"2", "Lunch", "", "food", "12:00", "1"}});
    OverlayRecorder window;
    auto page = schedule();
    wait(page->loadEvents());
    ASSERT_TRUE(emu.stop());
    wait(page->deleteEvent("1"));
    wait(page->deleteEvent("2"));
    EXPECT_EQ(outbox().count(), 2);
    EXPECT_EQ(page->outbox()->count(), 2);
    EXPECT_EQ(window.texts().last(), Outbox::keptText());
    ASSERT_TRUE(emu.restart());
    // Another organiser moved the opening meanwhile.
    putEvents({{"1", "Opening", "", "ceremony", "10:00", "1"}, {"2", "Lunch", "", "food", "12:00", "1"}});
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheet("schedule"), (QList<QStringList>{{"ID", "Name", "Description", "Type", "Time", "Day"},
                                                     {"1", "Opening", "", "ceremony", "10:00", "1"}}));
    EXPECT_TRUE(window.texts().contains("Not sent: Delete event: Opening was changed by someone else meanwhile"));
    EXPECT_TRUE(window.texts().contains("Sent: Delete event: Lunch"));
}

// Two notifications deleted offline: the one another organiser changed meanwhile is kept and the
// organiser told; the other goes, once.
TEST_F(Offline, QueuedNotificationDeletesAreCheckedWhenTheyGo) {
    signInAs("admin");
    put("notifications", {{"title", "message", "type", "id"},
                          {"Welcome", "Hello", "System", "11111"},
                          {"Lunch", "At noon", "Info", "22222"}});
    OverlayRecorder window;
    NotificationsWidgetState notifications;
    notifications.setRole("admin");
    wait(notifications.fetchNotifications());
    ASSERT_EQ(notifications.notifications()->count(), 2);
    QMap<QString, int> position;
    for (int i = 0; i < 2; ++i)
        position.insert(notifications.notifications()->get(i).value("title").toString(), i);
    ASSERT_TRUE(emu.stop());
    wait(notifications.deleteNotification(position.value("Welcome")));
    wait(notifications.deleteNotification(position.value("Lunch")));
    EXPECT_EQ(outbox().count(), 2);
    EXPECT_EQ(window.texts().last(), Outbox::keptText());
    ASSERT_TRUE(emu.restart());
    put("notifications", {{"title", "message", "type", "id"},
                          {"Welcome", "Hello, everyone", "System", "11111"},
                          {"Lunch", "At noon", "Info", "22222"}});
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheet("notifications"), (QList<QStringList>{{"title", "message", "type", "id"},
                                                          {"Welcome", "Hello, everyone", "System", "11111"}}));
    EXPECT_TRUE(window.texts().contains("Not sent: Delete notification: Welcome was changed by someone else meanwhile"));
    EXPECT_TRUE(window.texts().contains("Sent: Delete notification: Lunch"));
}

// The card of a row as the model holds it; empty when there is none.
QVariantMap cardWhere(RecordListModel *model, const QString &key, const QString &value) {
    for (const QVariantMap &card : model->records())
        if (card.value(key).toString() == value)
            return card;
    return {};
}

// A notification deletion sent again after its answer was lost is never taken for a twin: not for one
// with the same title, message and type but another id, nor, of two rows alike in every cell, for the
// second one.
TEST_F(Offline, AQueuedNotificationDeleteSentAgainAfterALostAnswerNeverTakesItsTwin) {
    signInAs("admin");
    const QStringList header{"title", "message", "type", "id", "send_at"};
    const QStringList lunch{"Lunch", "At noon", "Info", "11111"};
    const QStringList dinner{"Dinner", "At eight", "Info", "33333"};
    put("notifications", {header, lunch, {"Lunch", "At noon", "Info", "22222"}, dinner, dinner});
    OverlayRecorder window;
    NotificationsWidgetState notifications;
    notifications.setRole("admin");
    wait(notifications.fetchNotifications());
    ASSERT_EQ(notifications.notifications()->count(), 4);
    ASSERT_TRUE(emu.stop());
    // Newest first: row 5 (a Dinner), row 4 (its twin), row 3 (the Lunch of 22222), row 2.
    const auto positionOf = [&](int row) {
        for (int i = 0; i < notifications.notifications()->count(); ++i)
            if (notifications.notifications()->get(i).value("row").toInt() == row)
                return i;
        return -1;
    };
    wait(notifications.deleteNotification(positionOf(3)));
    wait(notifications.deleteNotification(positionOf(5)));
    EXPECT_EQ(outbox().count(), 2);
    EXPECT_TRUE(notifications.notifications()->get(positionOf(3)).value("waiting").toBool());
    EXPECT_FALSE(notifications.notifications()->get(positionOf(2)).value("waiting").toBool());
    // A second tap on a waiting card queues nothing more.
    wait(notifications.deleteNotification(positionOf(3)));
    EXPECT_EQ(outbox().count(), 2);
    ASSERT_TRUE(emu.restart());
    emu.resetCounters();
    ASSERT_TRUE(emu.loseAnswers(2, "spreadsheets.batchUpdate")); // both deletions applied, both answers lost
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    EXPECT_EQ(emu.requestCount("spreadsheets.batchUpdate"), 2); // each sent once
    EXPECT_EQ(sheet("notifications"), (QList<QStringList>{header, lunch, dinner}));
    EXPECT_TRUE(window.texts().contains("Sent: Delete notification: Lunch"));
    EXPECT_TRUE(window.texts().contains("Sent: Delete notification: Dinner"));
    // The screen reads the worksheet again once they have gone: the marked cards are gone too.
    ASSERT_TRUE(eventually([&] { return notifications.notifications()->count() == 2; }));
}

// An organiser's guide edit and deletions made offline wait, marked on their cards; when they go each is
// checked against the row then: the edit and a deletion whose answers are lost land once, and an item
// another organiser changed meanwhile is kept and the organiser told.
TEST_F(Offline, QueuedGuideEditsAndDeletionsAreCheckedWhenTheyGoAndLandOnce) {
    signInAs("admin");
    const QStringList header{"id", "category", "title", "description"};
    put("guide", {header,
                  {"1", "Emergency Numbers", "Police", "Emergency: 197"},
                  {"2", "Shopping", "Souks", "Medina"},
                  {"3", "Transportation", "Taxis", "Yellow cabs"},
                  {"4", "Food", "Brik", "Egg pastry"}});
    OverlayRecorder window(Overlay::Answer::Accepted);
    TunisiaGuidePageState page;
    wait(page.loadGuideItems());
    ASSERT_EQ(page.guideItems().size(), 4);
    ASSERT_TRUE(emu.stop());
    page._showEditGuideItemDialog("3");
    ASSERT_TRUE(page.addForm()->isOpen());
    page.addForm()->setTitle("Cabs");
    wait(page.addForm()->submit());
    EXPECT_FALSE(page.addForm()->isOpen());
    wait(page.confirmDelete("4"));
    wait(page.confirmDelete("2"));
    EXPECT_EQ(page.outbox()->count(), 3);
    EXPECT_EQ(window.texts().last(), Outbox::keptText());
    for (const QString &id : {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
        EXPECT_TRUE(cardWhere(page.rows(), "itemId", id).value("waiting").toBool()) << id.toStdString();
    EXPECT_FALSE(cardWhere(page.rows(), "itemId", "1").value("waiting").toBool());
    ASSERT_TRUE(emu.restart());
    // Another organiser renamed the souks meanwhile.
    put("guide", {header,
                  {"1", "Emergency Numbers", "Police", "Emergency: 197"},
                  {"2", "Shopping", "Souks of the medina", "Medina"},
                  {"3", "Transportation", "Taxis", "Yellow cabs"},
                  {"4", "Food", "Brik", "Egg pastry"}});
    emu.resetCounters();
    ASSERT_TRUE(emu.loseAnswers(1, "values.update"));
    ASSERT_TRUE(emu.loseAnswers(1, "spreadsheets.batchUpdate"));
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    EXPECT_EQ(emu.requestCount("values.update"), 1);
    EXPECT_EQ(emu.requestCount("spreadsheets.batchUpdate"), 1);
    EXPECT_EQ(sheet("guide"), (QList<QStringList>{header,
                                                  {"1", "Emergency Numbers", "Police", "Emergency: 197"},
                                                  {"2", "Shopping", "Souks of the medina", "Medina"},
                                                  {"3", "Transportation", "Cabs", "Yellow cabs"}}));
    EXPECT_TRUE(window.texts().contains("Sent: Edit guide item: Cabs"));
    EXPECT_TRUE(window.texts().contains("Sent: Delete guide item: Brik"));
    EXPECT_TRUE(window.texts().contains("Not sent: Delete guide item: Souks was changed by someone else meanwhile"));
    ASSERT_TRUE(eventually([&] { return page.guideItems().size() == 3 && !cardWhere(page.rows(), "itemId", "2")
                                                                               .value("waiting").toBool(); }));
}

// A queued deletion whose row number goes stale on the way: another organiser deletes a row above it
// between the outbox's read and its deletion. The row that went by mistake is put back, and the item
// deleted is the one the organiser chose.
TEST_F(Offline, AQueuedDeleteWhoseRowMovedUpMeanwhileTakesOnlyItsOwnRow) {
    signInAs("admin");
    const QStringList header{"id", "category", "title", "description"};
    put("guide", {header,
                  {"1", "Emergency Numbers", "Police", "Emergency: 197"},
                  {"2", "Shopping", "Souks", "Medina"},
                  {"3", "Transportation", "Taxis", "Yellow cabs"},
                  {"4", "Food", "Brik", "Egg pastry"}});
    OverlayRecorder window(Overlay::Answer::Accepted);
    TunisiaGuidePageState page;
    wait(page.loadGuideItems());
    ASSERT_TRUE(emu.stop());
    wait(page.confirmDelete("3"));
    ASSERT_EQ(page.outbox()->count(), 1);
    ASSERT_TRUE(emu.restart());
    emu.resetCounters();
    ASSERT_TRUE(emu.setLatency(800, "spreadsheets.batchUpdate"));
    Connectivity::instance().notePlatformOnline();
    // The outbox has read the rows; its deletion is on its way: the souks go first, from elsewhere.
    ASSERT_TRUE(eventually([&] { return emu.requestCount("values.get") >= 1; }));
    put("guide", {header,
                  {"1", "Emergency Numbers", "Police", "Emergency: 197"},
                  {"3", "Transportation", "Taxis", "Yellow cabs"},
                  {"4", "Food", "Brik", "Egg pastry"}});
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheet("guide"), (QList<QStringList>{header,
                                                  {"1", "Emergency Numbers", "Police", "Emergency: 197"},
                                                  {"4", "Food", "Brik", "Egg pastry"}}));
    EXPECT_TRUE(window.texts().contains("Sent: Delete guide item: Taxis"));
}

// The Inbox offline: a complaint's status change and the deletion of a feedback (its sender's id repeats)
// and of a complaint wait, marked; the status card shows what it will be. When they go, lost answers
// land once, a status another organiser already set is not written again, and a complaint changed
// meanwhile is kept.
TEST_F(Offline, QueuedInboxChangesAreCheckedWhenTheyGoAndLandOnce) {
    signInAs("admin");
    const QStringList feedbackHeader{"id", "message", "timestamp"};
    const QStringList complaintHeader{"id", "message", "title", "type", "timestamp", "status"};
    const QStringList later{"7", "Great too", "2025-08-27T11:00:00.000"};
    put("feedback", {feedbackHeader, {"7", "Great", "2025-08-27T10:00:00.000"}, later});
    put("complaints", {complaintHeader,
                       {"101", "No wifi", "Wifi", "Other", "2025-08-27T09:00:00.000", "ongoing"},
                       {"102", "Too loud", "Noise", "Other", "2025-08-27T08:00:00.000", "ongoing"},
                       {"103", "Cold", "Food", "Other", "2025-08-27T07:00:00.000", "ongoing"}});
    OverlayRecorder window(Overlay::Answer::Accepted);
    InboxScreenState inbox;
    wait(inbox.loadData());
    ASSERT_EQ(inbox.complaints()->count(), 3);
    ASSERT_TRUE(emu.stop());
    const auto complaintAt = [&](const QString &id) {
        for (int i = 0; i < inbox.complaints()->count(); ++i)
            if (inbox.complaints()->get(i).value("id").toString() == id)
                return i;
        return -1;
    };
    inbox._toggleComplaint(complaintAt("101"));
    ASSERT_TRUE(eventually([&] { return outbox().count() == 1; }));
    EXPECT_EQ(inbox.complaints()->get(complaintAt("101")).value("status"), "finished");
    EXPECT_TRUE(inbox.complaints()->get(complaintAt("101")).value("waiting").toBool());
    inbox._toggleComplaint(complaintAt("103"));
    ASSERT_TRUE(eventually([&] { return outbox().count() == 2; }));
    wait(inbox.deleteFeedback(0));
    wait(inbox.deleteComplaint(complaintAt("102")));
    EXPECT_EQ(outbox().count(), 4);
    EXPECT_TRUE(inbox.feedback()->get(0).value("waiting").toBool());
    EXPECT_FALSE(inbox.feedback()->get(1).value("waiting").toBool());
    EXPECT_TRUE(inbox.complaints()->get(complaintAt("102")).value("waiting").toBool());
    ASSERT_TRUE(emu.restart());
    // Meanwhile another organiser finished the food complaint, and the noise complaint was edited.
    put("complaints", {complaintHeader,
                       {"101", "No wifi", "Wifi", "Other", "2025-08-27T09:00:00.000", "ongoing"},
                       {"102", "Too loud at night", "Noise", "Other", "2025-08-27T08:00:00.000", "ongoing"},
                       {"103", "Cold", "Food", "Other", "2025-08-27T07:00:00.000", "finished"}});
    emu.resetCounters();
    ASSERT_TRUE(emu.loseAnswers(1, "values.update"));
    ASSERT_TRUE(emu.loseAnswers(1, "spreadsheets.batchUpdate"));
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    EXPECT_EQ(emu.requestCount("values.update"), 1);            // the wifi one, once; the food one was finished
    EXPECT_EQ(emu.requestCount("spreadsheets.batchUpdate"), 1); // the feedback, once
    EXPECT_EQ(sheet("feedback"), (QList<QStringList>{feedbackHeader, later}));
    EXPECT_EQ(sheet("complaints"),
              (QList<QStringList>{complaintHeader,
                                  {"101", "No wifi", "Wifi", "Other", "2025-08-27T09:00:00.000", "finished"},
                                  {"102", "Too loud at night", "Noise", "Other", "2025-08-27T08:00:00.000", "ongoing"},
                                  {"103", "Cold", "Food", "Other", "2025-08-27T07:00:00.000", "finished"}}));
    EXPECT_TRUE(window.texts().contains("Sent: Complaint finished: Wifi"));
    EXPECT_TRUE(window.texts().contains("Sent: Delete feedback: Great"));
    EXPECT_TRUE(window.texts().contains("Not sent: Delete complaint: Noise was changed by someone else meanwhile"));
    ASSERT_TRUE(eventually([&] { return inbox.feedback()->count() == 1; }));
}

// The ratings come from the Inbox's copy too; a copy stored by an older version (feedback and
// complaints alone) still opens, without ratings.
TEST_F(Offline, TheInboxCopyHoldsTheRatings) {
    signInAs("admin");
    putEvents({{"12", "Opening", "", "ceremony", "09:00", "1"}});
    put("feedback", {{"id", "message", "timestamp"}, {"7", "Great", "2025-08-27T10:00:00.000"}});
    put("ratings", {{"id", "event_id", "user_id", "stars", "comment", "timestamp"},
                    {"1", "12", "7", "4", "Fine", "2025-08-27T10:00:00.000"},
                    {"2", "12", "8", "2", "", "2025-08-27T10:05:00.000"}});
    {
        InboxScreenState inbox;
        wait(inbox.loadData());
        ASSERT_EQ(inbox.ratings()->count(), 1);
    }
    ASSERT_TRUE(emu.stop());
    InboxScreenState inbox;
    wait(inbox.loadData());
    ASSERT_EQ(inbox.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_TRUE(inbox.offlineCopy()->offline());
    ASSERT_EQ(inbox.ratings()->count(), 1);
    EXPECT_EQ(inbox.ratings()->get(0).value("name"), "Opening");
    EXPECT_EQ(inbox.ratings()->get(0).value("average"), "3.0");
    EXPECT_EQ(inbox.ratings()->get(0).value("count"), 2);
    EXPECT_EQ(inbox.feedback()->count(), 1);

    prefs().setString(InboxScreenState::cacheKey,
                      "[[{\"id\":\"7\",\"message\":\"Great\",\"timestamp\":\"2025-08-27T10:00:00.000\"}],[]]");
    InboxScreenState older;
    wait(older.loadData());
    EXPECT_EQ(older.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(older.feedback()->count(), 1);
    EXPECT_EQ(older.ratings()->count(), 0);
}

TEST_F(Offline, TwoDevicesQueuingOfflineBothArrive) {
    signInAs("participant");
    put("feedback", {{"id", "message", "timestamp"}});
    ASSERT_TRUE(emu.stop());
    wait(outbox().submit(Outbox::feedback, "from the first phone", feedback("from the first phone")));
    // The second device: its own process state, its own store, the same message at the same moment.
    const QJsonObject firstDevice{{"outbox", prefs().getString("outbox").value_or(QString())}};
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    signIn({{"id", "8"}, {"username", "karim"}, {"role", "participant"}});
    QJsonObject second = feedback("from the first phone");
    second["id"] = "8";
    wait(outbox().submit(Outbox::feedback, "from the second phone", second));
    ASSERT_TRUE(emu.restart());
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    // The first device comes back later.
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    prefs().setString("outbox", firstDevice["outbox"].toString());
    signInAs("participant");
    ASSERT_TRUE(drained());
    const QList<QStringList> rows = sheet("feedback");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(QSet<QString>({rows[1].value(0), rows[2].value(0)}), QSet<QString>({"7", "8"}));
}

TEST_F(Offline, ItemsBelongToTheirAuthorAndAStoredOutboxOfAnotherShapeIsKept) {
    signInAs("participant");
    put("feedback", {{"id", "message", "timestamp"}});
    ASSERT_TRUE(emu.stop());
    wait(outbox().submit(Outbox::feedback, "Feedback: mine", feedback("mine")));
    ASSERT_TRUE(emu.restart());
    // Someone else signs in on this device: amira's feedback waits for her.
    signIn({{"id", "8"}, {"username", "karim"}, {"role", "participant"}});
    EXPECT_EQ(outbox().count(), 0);
    wait(outbox().drain());
    EXPECT_EQ(sheet("feedback").size(), 1);
    signInAs("participant");
    EXPECT_EQ(outbox().count(), 1);
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheet("feedback").size(), 2);

    // An entry this version cannot read is written back as it was, beside the new ones.
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    prefs().setString("outbox", "[{\"kind\":\"from-the-future\"},42]");
    EXPECT_EQ(outbox().all().size(), 0);
    ASSERT_TRUE(emu.stop());
    wait(outbox().submit(Outbox::feedback, "Feedback: later", feedback("later")));
    const QJsonArray stored = QJsonDocument::fromJson(prefs().getString("outbox")->toUtf8()).array();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored.contains(42));
}

// ---- game scores: the outbox owns the player's row -------------------------------------------------

// The leaderboard's rows as id, username and score (the date is the moment of the write).
QList<QStringList> players(const QList<QStringList> &rows) {
    QList<QStringList> cut;
    for (const QStringList &row : rows)
        cut.append(row.mid(0, 3));
    return cut;
}

// Signs in as the sign-in does: the personal keys change hands.
void become(const QString &username, const QString &id) {
    ASSERT_TRUE(PersonalState::signIn(Platform::instance().preferences(), {username, id}));
}

// Points earned offline wait as one item per player carrying the latest total; when the network is
// back it is written once, even when the answer of the write is lost after it was applied.
TEST_F(Offline, ScoresEarnedOfflineArriveOnceAsTheLatestTotal) {
    signInAs("participant");
    become("amira", "7");
    put("game", {{"id", "username", "score", "date_of_update"}});
    ScoreService &scores = ScoreService::_instance();
    wait(scores.init());
    ASSERT_TRUE(emu.stop());
    wait(scores.addScore(10, "vorq_Q1"));
    wait(scores.addScore(10, "vorq_Q2"));
    ASSERT_EQ(outbox().all().size(), 1); // coalesced: the newer total replaced the waiting one
    EXPECT_EQ(outbox().all().first().kind, Outbox::score);
    EXPECT_EQ(outbox().all().first().record.value("total").toInt(), 20);
    EXPECT_EQ(prefs().getBool(ScoreService::needsSyncKey), true);
    ASSERT_TRUE(emu.restart());
    emu.loseAnswers(1, "values.append");
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(drained());
    EXPECT_EQ(emu.requestCount("values.append"), 1); // the second try found the row and rewrote it in place
    EXPECT_EQ(players(sheet("game")), (QList<QStringList>{{"id", "username", "score"}, {"7", "amira", "20"}}));
    EXPECT_EQ(prefs().getBool(ScoreService::needsSyncKey), false); // the row holds the stored total
    EXPECT_EQ(prefs().getString(ScoreService::lastScoreSyncKey), "2025-08-27T14:05:09.123");
    // The retry of the games opening finds nothing to do twice: one row still.
    wait(scores.init());
    ASSERT_TRUE(eventually([&] { return !scores.syncing(); }));
    ASSERT_TRUE(drained());
    EXPECT_EQ(players(sheet("game")), (QList<QStringList>{{"id", "username", "score"}, {"7", "amira", "20"}}));
}

// A score waiting for amira goes for amira, with her total, while karim is signed in; a "needs_sync"
// stored by an older version becomes an outbox item that survives a restart.
TEST_F(Offline, AWaitingScoreIsSentForWhoEarnedItAndAnOldRetryFlagBecomesAnItem) {
    signInAs("participant");
    become("amira", "7");
    put("game", {{"id", "username", "score", "date_of_update"}});
    ScoreService &scores = ScoreService::_instance();
    wait(scores.init());
    ASSERT_TRUE(emu.stop());
    wait(scores.addScore(10, "vorq_Q1"));
    ASSERT_EQ(outbox().all().size(), 1);
    become("karim", "8");
    signIn({{"id", "8"}, {"username", "karim"}, {"role", "participant"}});
    EXPECT_EQ(outbox().count(), 0); // not karim's to see
    ASSERT_TRUE(emu.restart());
    Connectivity::instance().notePlatformOnline();
    ASSERT_TRUE(eventually([&] { return outbox().all().isEmpty() && !outbox().sending(); }));
    EXPECT_EQ(players(sheet("game")), (QList<QStringList>{{"id", "username", "score"}, {"7", "amira", "10"}}));
    EXPECT_EQ(ScoreService::storedScore(prefs()), 0); // karim's own points are untouched
    // amira's retry flag, put aside, is cleared: her row holds her total.
    for (const PersonalState::Away &away : PersonalState::putAside(prefs()))
        if (away.person.username == "amira")
            EXPECT_EQ(away.values.value(ScoreService::needsSyncKey), QJsonValue(false));

    // An older version's flag, the spreadsheet unreachable: the retry is kept as an item, on the device.
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    signInAs("participant");
    become("amira", "7");
    prefs().setInt(ScoreService::userScoreKey, 30);
    prefs().setBool(ScoreService::needsSyncKey, true);
    ASSERT_TRUE(emu.stop());
    wait(ScoreService::_instance().init());
    ASSERT_TRUE(eventually([&] { return !ScoreService::_instance().syncing(); }));
    const QString stored = prefs().getString(Outbox::key).value_or(QString());
    EXPECT_TRUE(stored.contains("\"kind\":\"score\"")) << stored.toStdString();
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    prefs().setString(Outbox::key, stored);
    ASSERT_TRUE(emu.restart());
    signInAs("participant");
    ASSERT_TRUE(eventually([&] { return outbox().all().isEmpty() && !outbox().sending(); }));
    EXPECT_EQ(players(sheet("game")), (QList<QStringList>{{"id", "username", "score"}, {"7", "amira", "30"}}));
}

// ---- kill -9 of the app --------------------------------------------------------------------------

// Run as a child process by the test below: the app's side of a write, with the preferences in a file.
TEST(OutboxChild, DISABLED_WritesAFeedbackAndWaitsToBeKilled) {
    const QString dir = qEnvironmentVariable("TALVOR_TEST_OUTBOX_DIR");
    ASSERT_FALSE(dir.isEmpty());
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    QFile settings(dir + "/settings.json");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    talvor::test::useSettings(QJsonDocument::fromJson(settings.readAll()).object(), dir);
    Platform::instance().setPreferences(std::make_unique<FilePreferencesStore>(FilePreferencesStore::pathIn(dir)));
    const QJsonObject record{{"id", "7"}, {"message", "typed before the kill"}, {"timestamp", "2025-08-27T14:05:09.123"}};
    QTimer::singleShot(0, [] { std::printf("submitting\n"); std::fflush(stdout); });
    Outbox::Delivery delivery = talvor::test::awaitTask(
        Outbox::instance().submit(Outbox::feedback, "Feedback: typed before the kill", record));
    std::printf("outcome %d\n", int(delivery.outcome));
    std::fflush(stdout);
    QTest::qWait(60000); // until killed
}

class OutboxKill : public Offline {
protected:
    // Starts the child, waits for its line, then kills it with SIGKILL.
    void runChildAndKill(const QTemporaryDir &dir, const QByteArray &waitFor, int afterMs) {
        QFile settings(dir.path() + "/settings.json");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QJsonDocument(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                                 {"serviceAccount", emu.serviceAccountJson()},
                                                 {"sheetsApiUrl", emu.baseUrl()}})
                           .toJson());
        settings.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALVOR_TEST_OUTBOX_DIR", dir.path());
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=OutboxChild.*"});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(waitFor) && clock.elapsed() < 20000) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains(waitFor)) << output.toStdString();
        QTest::qWait(afterMs);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
    }
    // The app started again on the same store: what waited goes once.
    void restartOn(const QTemporaryDir &dir) {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
        Platform::instance().setPreferences(
            std::make_unique<FilePreferencesStore>(FilePreferencesStore::pathIn(dir.path())));
        ASSERT_EQ(outbox().count(), 1);
        ASSERT_TRUE(drained());
    }
};

TEST_F(OutboxKill, KilledWhileItemsWaitOrWhileOneIsSentEachArrivesOnce) {
    put("feedback", {{"id", "message", "timestamp"}});
    const QList<QStringList> once{{"id", "message", "timestamp"}, {"7", "typed before the kill", "2025-08-27T14:05:09.123"}};
    {
        // Waiting: the network is gone when it is written.
        QTemporaryDir dir;
        ASSERT_TRUE(emu.stop());
        runChildAndKill(dir, "outcome", 0);
        ASSERT_TRUE(emu.restart());
        restartOn(dir);
        EXPECT_EQ(sheet("feedback"), once);
    }
    put("feedback", {{"id", "message", "timestamp"}});
    {
        // Being sent: the append is on its way (and applied after the app is gone).
        QTemporaryDir dir;
        emu.setLatency(1500, "values.append");
        runChildAndKill(dir, "submitting", 700);
        QTest::qWait(1500);
        emu.setLatency(0, "values.append");
        restartOn(dir);
        EXPECT_EQ(sheet("feedback"), once);
    }
}

} // namespace
