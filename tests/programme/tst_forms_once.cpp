// Every form's action takes effect once per opening of its dialog: two activations in the same turn
// of the event loop (a double click whose clicks arrive together) write one row, and one that
// arrives after the submission has closed the dialog (the second click of a double click on a quick
// network) neither writes again nor says that the emptied form is incomplete.
#include "ProgrammeTest.h"

#include "AddEventForm.h"
#include "AddNotificationForm.h"
#include "NotificationsWidgetState.h"
#include "ProfileForms.h"
#include "ProfileScreenState.h"
#include "SchedulePageState.h"

namespace {

class FormsOnce : public ProgrammeTest {
protected:
    int rowsWith(const QString &title, int column, const QString &text) {
        int n = 0;
        const QList<QStringList> rows = rowsOf(title);
        for (const QStringList &row : rows.mid(1))
            n += row.value(column) == text ? 1 : 0;
        return n;
    }
};

// One form: a screen that owns it, opened and filled in; where its row goes; what it says on success.
struct Case {
    const char *name;
    std::function<std::pair<std::shared_ptr<QObject>, FormState *>()> open;
    const char *worksheet;
    int column;
    const char *typed;
    const char *success;
};

TEST_F(FormsOnce, EveryFormWritesOncePerOpening) {
    signInAs("admin");
    put("notifications", {{"title", "message", "type", "id"}});
    const Case cases[] = {
        {"event",
         [] {
             auto page = std::make_shared<SchedulePageState>();
             page->_showAddEventDialog();
             page->addEventForm()->setName("Double tea");
             page->addEventForm()->setTime("07:00");
             return std::pair<std::shared_ptr<QObject>, FormState *>(page, page->addEventForm());
         },
         "schedule", 1, "Double tea", "Event added successfully"},
        {"notification",
         [] {
             auto screen = std::make_shared<NotificationsWidgetState>();
             screen->setRole("admin");
             talvor::test::awaitTask(screen->fetchNotifications());
             screen->_addNotification();
             screen->addForm()->setTitle("Double notice");
             return std::pair<std::shared_ptr<QObject>, FormState *>(screen, screen->addForm());
         },
         "notifications", 0, "Double notice", nullptr},
        {"feedback",
         [] {
             auto profile = std::make_shared<ProfileScreenState>();
             profile->_showFeedbackDialog();
             profile->feedbackForm()->setText("Twice the tea");
             return std::pair<std::shared_ptr<QObject>, FormState *>(profile, profile->feedbackForm());
         },
         "feedback", 1, "Twice the tea", "Thank you for your feedback!"},
        {"complaint",
         [] {
             auto profile = std::make_shared<ProfileScreenState>();
             profile->_showComplaintDialog();
             profile->complaintForm()->setTitle("Double complaint");
             profile->complaintForm()->setDescription("Sent twice?");
             return std::pair<std::shared_ptr<QObject>, FormState *>(profile, profile->complaintForm());
         },
         "complaints", 2, "Double complaint", "Complaint submitted successfully!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OverlayRecorder window;
        auto [screen, form] = c.open();
        ASSERT_TRUE(form->isOpen());
        form->_submit();
        form->_submit(); // the same turn of the event loop
        ASSERT_TRUE(eventually([&] { return !form->isOpen() && !form->submitting(); }));
        form->_submit(); // after the first has closed the dialog
        QTest::qWait(300);
        EXPECT_EQ(rowsWith(c.worksheet, c.column, c.typed), 1);
        if (c.success)
            EXPECT_EQ(window.texts(), QStringList{c.success});
        else
            EXPECT_TRUE(window.texts().isEmpty()) << window.texts().join(", ").toStdString();
        EXPECT_FALSE(form->isOpen());

        // A new opening is a new chance.
        form->_open();
        EXPECT_TRUE(form->isOpen());
        form->_dismiss();
    }
}

} // namespace
