// The Inbox: both lists in one read, the cards' texts, status toggles and confirmed deletions (a
// feedback row singled out by sender, message and stamp together).
#include "ProgrammeTest.h"

#include "InboxScreenState.h"

namespace {

using Rows = QList<QStringList>;
const QStringList feedbackHeader{"id", "message", "timestamp"};
const QStringList complaintsHeader{"id", "message", "title", "type", "timestamp", "status"};

TEST(InboxRules, Timestamps) {
    const std::pair<const char *, const char *> cases[] = {
        {"2025-08-27T10:15:30.123456", "2025-08-27 10:15:30"},
        {"2025-08-27T10:15:30.123", "2025-08-27 10:15:30"},
        {"2025-08-27T10:15:30", "2025-08-27 10:15:30"},
        {"2025-08-27T10:15", "2025-08-27 10:15:00"},
        {"2025-08-27 10:15:30", "2025-08-27 10:15:30"},
        {"2025-08-27", "2025-08-27 00:00:00"},
        {"2025-08-27T23:59:59Z", "2025-08-27 23:59:59"},      // no zone conversion
        {"2025-08-27T10:15:30+01:00", "2025-08-27 10:15:30"}, // printed as written
        // Not ISO 8601: shown as stored.
        {"27/08/2025 10:15", "27/08/2025 10:15"},
        {"yesterday", "yesterday"},
        {"45896.42", "45896.42"},
        {"2025-02-30T10:00:00", "2025-02-30T10:00:00"},
        {"2025-08-27T25:00:00", "2025-08-27T25:00:00"},
        {"", ""},
    };
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(InboxScreenState::formatTimestamp(stored), shown) << stored;
}

TEST(InboxRules, StatusToggles) {
    const std::pair<QVariant, const char *> cases[] = {
        {"ongoing", "finished"}, {QVariant(), "finished"}, {"finished", "ongoing"},
        {"Finished", "ongoing"}, {"pending", "ongoing"},   {"", "finished"},
    };
    for (const auto &[status, next] : cases)
        EXPECT_EQ(InboxScreenState::nextStatus(status), next) << status.toString();
}

TEST(InboxRules, CardsSayWhatIsThereAndNothingElse) {
    const QVariantMap full = InboxScreenState::feedbackCard(
        {{"id", "7"}, {"message", "Great"}, {"timestamp", "2025-08-27T10:15:30.123456"}}, 0);
    EXPECT_EQ(full.value("message").toString(), "Great");
    EXPECT_EQ(full.value("dateLine").toString(), "Date: 2025-08-27 10:15:30");
    EXPECT_EQ(full.value("idLine").toString(), "ID: 7");
    const QVariantMap bare = InboxScreenState::feedbackCard({}, 1);
    EXPECT_EQ(bare.value("message").toString(), "No message");
    EXPECT_EQ(bare.value("dateLine").toString(), "");
    EXPECT_EQ(bare.value("idLine").toString(), "");
    EXPECT_EQ(InboxScreenState::feedbackCard({{"timestamp", "soon"}}, 2).value("dateLine").toString(),
              "Date: soon");

    const QVariantMap none = InboxScreenState::complaintCard({}, 0);
    EXPECT_EQ(none.value("title").toString(), "No title");
    EXPECT_EQ(none.value("message").toString(), "No message");
    EXPECT_EQ(none.value("typeText").toString(), "Unknown");
    EXPECT_EQ(none.value("status").toString(), "ongoing");
    EXPECT_FALSE(none.value("finished").toBool());
    EXPECT_EQ(none.value("statusAction").toString(), "Mark as Finished");
    const QVariantMap done = InboxScreenState::complaintCard({{"status", "finished"}, {"id", "3"}}, 1);
    EXPECT_TRUE(done.value("finished").toBool());
    EXPECT_EQ(done.value("statusAction").toString(), "Mark as Ongoing");
    const QVariantMap capital = InboxScreenState::complaintCard({{"status", "Finished"}}, 2);
    EXPECT_EQ(capital.value("status").toString(), "Finished"); // shown as stored, in red
    EXPECT_FALSE(capital.value("finished").toBool());
}

class Inbox : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        if (HasFatalFailure())
            return;
        signInAs("admin");
        put("feedback", Rows{feedbackHeader,
                             {"7", "Same text", "2025-08-27T10:00:00.000"},
                             {"7", "Same text", "2025-08-27T11:00:00.000"},
                             {"anonymous", "No sender", "2025-08-27T12:00:00.000"},
                             {"", "Without id", "not a date"}});
        put("complaints",
            Rows{complaintsHeader,
                 {"1", "Projector", "Room A", "Technical Issue", "2025-08-27T09:00:00", "finished"},
                 {"2", "Cold food", "Lunch", "Other", "2025-08-27T11:00:00"},
                 {"3", "Crash", "App", "App Bug", "2025-08-27T10:00:00", "Finished"}});
    }
    std::unique_ptr<InboxScreenState> open() {
        auto state = std::make_unique<InboxScreenState>();
        wait(state->loadData());
        return state;
    }
    QStringList column(const QString &title, int index) {
        QStringList out;
        for (const QStringList &row : rowsOf(title).mid(1))
            out.append(row.value(index));
        return out;
    }
    static QStringList texts(const RecordListModel *model, const char *key) {
        QStringList out;
        for (const QVariantMap &record : model->records())
            out.append(record.value(key).toString());
        return out;
    }
};

TEST_F(Inbox, LoadsBothListsInOneRequest) {
    wait(GoogleSheetApi::init());
    emu.resetCounters();
    auto state = open();
    EXPECT_EQ(emu.requestCount(), 1);
    EXPECT_EQ(state->loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(texts(state->feedback(), "message"),
              QStringList({"Same text", "Same text", "No sender", "Without id"}));
    EXPECT_EQ(texts(state->feedback(), "dateLine").last(), "Date: not a date");
    EXPECT_EQ(texts(state->complaints(), "id"), QStringList({"2", "3", "1"})); // newest first
    EXPECT_EQ(texts(state->complaints(), "status"), QStringList({"ongoing", "Finished", "finished"}));

    emu.resetCounters();
    state->_select(InboxScreenState::List::Complaints);
    state->_select(InboxScreenState::List::Feedback);
    EXPECT_EQ(emu.requestCount(), 0); // switching never reloads
}

TEST_F(Inbox, AFeedbackOpensWholeWithItsDateAndSender) {
    const QString longText = QString(QStringLiteral("A long remark about the congress. ")).repeated(60);
    put("feedback", Rows{feedbackHeader, {"7", longText, "2025-08-27T10:00:00.000"},
                         {"anonymous", "Short", "2025-08-27T12:00:00.000"}});
    auto state = open();
    EXPECT_TRUE(state->openedFeedback().isEmpty());
    const int first = texts(state->feedback(), "message").indexOf(longText);
    ASSERT_GE(first, 0);
    state->_openFeedback(first);
    EXPECT_EQ(state->openedFeedback().value("message").toString(), longText);
    EXPECT_EQ(state->openedFeedback().value("dateLine").toString(), "Date: 2025-08-27 10:00:00");
    EXPECT_EQ(state->openedFeedback().value("idLine").toString(), "ID: 7");
    state->_closeFeedback();
    EXPECT_TRUE(state->openedFeedback().isEmpty());
    // A position outside the list opens nothing.
    for (const int position : {-1, 2, 99}) {
        state->_openFeedback(position);
        EXPECT_TRUE(state->openedFeedback().isEmpty()) << position;
    }
}

TEST_F(Inbox, AFailedLoadKeepsTheListsAndSaysWhy) {
    auto state = open();
    OverlayRecorder window;
    emu.failNext(100, 500, "values.batchGet");
    wait(state->loadData());
    EXPECT_FALSE(state->loading());
    EXPECT_EQ(state->feedback()->count(), 4);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].text.startsWith("Failed to load data: ")) << window.messages[0].text;
}

TEST_F(Inbox, StatusTogglesWriteAndReloadAndSay) {
    auto state = open();
    OverlayRecorder window;
    // No status: "finished", on green.
    wait(state->changeComplaintStatus("2", QVariant()));
    EXPECT_EQ(column("complaints", 5), QStringList({"finished", "finished", "Finished"}));
    EXPECT_EQ(window.messages.last().text, "Status changed to finished");
    EXPECT_EQ(window.messages.last().tone, Overlay::Tone::Success);
    EXPECT_EQ(state->complaints()->get(0).value("status").toString(), "finished");
    // 'Finished' is not "ongoing": it becomes "ongoing", on orange.
    wait(state->changeComplaintStatus("3", "Finished"));
    EXPECT_EQ(column("complaints", 5).last(), "ongoing");
    EXPECT_EQ(window.messages.last().text, "Status changed to ongoing");
    EXPECT_EQ(window.messages.last().tone, Overlay::Tone::Warning);

    emu.resetCounters();
    wait(state->changeComplaintStatus("", "ongoing")); // without an id nothing happens
    EXPECT_EQ(emu.requestCount(), 0);
    wait(state->changeComplaintStatus("404", "ongoing"));
    EXPECT_EQ(window.messages.last().text, "Failed to update status");
    EXPECT_EQ(window.messages.last().tone, Overlay::Tone::Error);
}

TEST_F(Inbox, DeletionsAskFirstAndRemoveTheTappedRowOnly) {
    auto state = open();
    OverlayRecorder window;
    window.answer = Overlay::Answer::Rejected;
    wait(state->deleteFeedback(1));
    ASSERT_EQ(window.dialogs.size(), 1);
    EXPECT_EQ(window.dialogs[0].data.value("title").toString(), "Delete Feedback");
    EXPECT_EQ(window.dialogs[0].data.value("text").toString(),
              "Are you sure you want to delete this feedback?");
    EXPECT_EQ(rowsOf("feedback").size(), 5);

    // Two feedbacks of sender 7 with the same text: the second card's row goes, not the first.
    window.answer = Overlay::Answer::Accepted;
    wait(state->deleteFeedback(1));
    EXPECT_EQ(column("feedback", 2),
              QStringList({"2025-08-27T10:00:00.000", "2025-08-27T12:00:00.000", "not a date"}));
    EXPECT_EQ(window.texts().last(), "Feedback deleted successfully");
    EXPECT_EQ(state->feedback()->count(), 3);

    const int asked = int(window.dialogs.size());
    wait(state->deleteFeedback(2)); // no id: no dialog, nothing deleted
    EXPECT_EQ(window.dialogs.size(), asked);
    EXPECT_EQ(rowsOf("feedback").size(), 4);

    wait(state->deleteComplaint(0));
    EXPECT_EQ(window.dialogs.last().data.value("title").toString(), "Delete Complaint");
    EXPECT_EQ(column("complaints", 0), QStringList({"1", "3"}));
    EXPECT_EQ(window.texts().last(), "Complaint deleted successfully");

    // Gone meanwhile (another organiser): the store reports it, after the reload.
    auto stale = open();
    put("complaints", Rows{complaintsHeader});
    wait(stale->deleteComplaint(0));
    EXPECT_TRUE(window.texts().last().startsWith("Failed to delete complaint: ")) << window.texts().last();
    EXPECT_EQ(stale->complaints()->count(), 0);
}

// Opened by a participant (a screen name at start-up, a stale tab): nothing is read, shown or changed,
// whatever the view calls.
TEST_F(Inbox, AParticipantSeesNothingAndChangesNothing) {
    for (const QString role : {"participant", "Admin", ""}) {
        signInAs(role);
        emu.resetCounters();
        OverlayRecorder window;
        window.answer = Overlay::Answer::Accepted;
        auto state = open();
        EXPECT_EQ(state->loadStatus(), ScreenState::LoadStatus::Failed) << role.toStdString();
        EXPECT_EQ(state->loadProblem(), "Only organisers can open the Inbox.");
        EXPECT_EQ(state->feedback()->count(), 0);
        EXPECT_EQ(state->complaints()->count(), 0);
        wait(state->deleteFeedback(0));
        wait(state->deleteComplaint(0));
        wait(state->changeComplaintStatus("1", "ongoing"));
        state->_toggleComplaint(0);
        EXPECT_TRUE(window.dialogs.isEmpty());
        EXPECT_EQ(emu.requestCount(), 0) << role.toStdString();
    }
    EXPECT_EQ(rowsOf("feedback").size(), 5);
    EXPECT_EQ(rowsOf("complaints").size(), 4);

    // A stale screen whose user signed out meanwhile: the confirmed deletion does not go through.
    signInAs("admin");
    auto state = open();
    ASSERT_EQ(state->feedback()->count(), 4);
    OverlayRecorder window;
    window.answer = Overlay::Answer::Accepted;
    signInAs("participant");
    wait(state->deleteFeedback(0));
    EXPECT_EQ(rowsOf("feedback").size(), 5);
}

} // namespace
