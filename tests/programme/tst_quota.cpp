// Within the quota: the outbox's lookup of the spreadsheet is one attempt when the quota pushes back, the
// outbox's own pacing decides when it comes again, and what it found is kept for the run. A person's
// load that meets the same push-back still ends: with its answer, or with its error view.

#include "ProgrammeTest.h"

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
