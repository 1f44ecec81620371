// The notifications screen: newest first, "N/A" for what a row lacks, the organisers' posting and
// deleting (the row that holds the card's notification, even in a stale list).
#include "ProgrammeTest.h"

#include "Glyph.h"
#include "NotificationsProvider.h"
#include "NotificationsWidgetState.h"

namespace {

using Rows = QList<QStringList>;
const QStringList header{"title", "message", "type", "id"};

QStringList titlesOf(const QList<QVariantMap> &entries) {
    QStringList out;
    for (const QVariantMap &entry : entries)
        out.append(entry.value("title").toString());
    return out;
}

TEST(NotificationsRules, OrganisersByLowerCasedRole) {
    for (const char *role : {"admin", "Admin", "ADMIN"})
        EXPECT_TRUE(NotificationsWidgetState::isAdminRole(role)) << role;
    for (const char *role : {"", "participant", " admin", "admins"})
        EXPECT_FALSE(NotificationsWidgetState::isAdminRole(role)) << role;
}

TEST(NotificationsRules, IconsByExactType) {
    const std::pair<const char *, int> cases[] = {{"System", Glyph::System}, {"Reminder", Glyph::Reminder},
                                                  {"Event", Glyph::Event},   {"system", Glyph::Info},
                                                  {"", Glyph::Info},         {"default", Glyph::Info}};
    for (const auto &[type, glyph] : cases)
        EXPECT_EQ(NotificationsWidgetState::_getNotificationIcon(type), glyph) << type;
}

TEST(NotificationsRules, RowsBecomeCardsNewestFirst) {
    EXPECT_TRUE(NotificationsWidgetState::entriesFrom({}).isEmpty());
    EXPECT_TRUE(NotificationsWidgetState::entriesFrom({header}).isEmpty());

    const QList<QVariantMap> cards = NotificationsWidgetState::entriesFrom(
        {header, {"A", "a", "System", "1"}, {"B", "b", "Event", "2"}, {"C", "c", "Reminder", "3"}});
    EXPECT_EQ(titlesOf(cards), QStringList({"C", "B", "A"}));
    EXPECT_EQ(cards[0].value("row").toInt(), 4); // the first card is the last row
    EXPECT_EQ(cards[2].value("row").toInt(), 2); // the last card is row 2
    EXPECT_EQ(cards[0].value("glyph").toInt(), Glyph::Reminder);

    // Typed by hand: what a row lacks (or holds empty) shows as "N/A"; a blank row is no card.
    const QList<QVariantMap> odd = NotificationsWidgetState::entriesFrom(
        {header, {"only title"}, {}, {"", "", "", "12345"}, {"t", "m"}, {"", "message only"}});
    ASSERT_EQ(odd.size(), 4);
    EXPECT_EQ(odd[0].value("title").toString(), "N/A");
    EXPECT_EQ(odd[0].value("message").toString(), "message only");
    EXPECT_EQ(odd[1].value("type").toString(), "");
    EXPECT_EQ(odd[1].value("glyph").toInt(), Glyph::Info);
    EXPECT_EQ(odd[2].value("title").toString(), "N/A");
    EXPECT_EQ(odd[2].value("message").toString(), "N/A");
    EXPECT_EQ(odd[3].value("row").toInt(), 2);
    EXPECT_EQ(odd[3].value("message").toString(), "N/A");
    // The card keeps what the row holds, to find it again when deleted.
    EXPECT_EQ(odd[2].value("cells").toMap(), (QVariantMap{{"title", ""}, {"message", ""}, {"type", ""}}));
}

TEST(NotificationsRules, NewIdentifiersAvoidTheOnesRead) {
    auto sequence = [](QList<int> numbers) {
        return [numbers, at = 0]() mutable { return numbers.at(at++ % numbers.size()); };
    };
    EXPECT_EQ(NotificationsWidgetState::newIdentifier({}, sequence({48213})), "48213");
    EXPECT_EQ(NotificationsWidgetState::newIdentifier({"48213", "70562"}, sequence({48213, 70562, 19384})),
              "19384");
    // Every draw repeats a taken one: the first free number is taken instead.
    EXPECT_EQ(NotificationsWidgetState::newIdentifier({"99999"}, sequence({99999})), "10000");
    for (int i = 0; i < 200; ++i) {
        const int drawn = NotificationsWidgetState::newIdentifier({}).toInt();
        EXPECT_GE(drawn, 10000);
        EXPECT_LE(drawn, 99999);
    }
}

class NotificationsScreen : public ProgrammeTest {
protected:
    void putRows(const Rows &rows) { put("notifications", Rows{header} + rows); }
    QStringList shownTitles(NotificationsWidgetState &state) {
        return titlesOf(state.notifications()->records());
    }
    QStringList sheetTitles() {
        QStringList out;
        for (const QStringList &row : rowsOf("notifications").mid(1))
            out.append(row.value(0));
        return out;
    }
    // Opened with `role` by a signed-in user of that role.
    std::unique_ptr<NotificationsWidgetState> open(const QString &role) {
        signInAs(role);
        auto state = std::make_unique<NotificationsWidgetState>();
        state->setRole(role);
        wait(state->fetchNotifications());
        return state;
    }
};

TEST_F(NotificationsScreen, ReadsNewestFirstAndTellsAnEmptyWorksheet) {
    putRows({{"A", "a", "System", "1"}, {"B", "b", "Event", "2"}, {"C", "c", "Reminder", "3"}});
    auto state = open("participant");
    EXPECT_EQ(state->loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(shownTitles(*state), QStringList({"C", "B", "A"}));
    EXPECT_FALSE(state->isAdmin());

    putRows({});
    emu.resetCounters();
    wait(state->fetchNotifications());
    EXPECT_EQ(emu.requestCount(), 1); // the worksheet was found before: one read
    EXPECT_EQ(state->loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(state->notifications()->count(), 0);
}

TEST_F(NotificationsScreen, AFailedReadShowsTheErrorView) {
    putRows({{"A", "a", "System", "1"}});
    emu.failNext(1000, 500);
    auto state = open("admin");
    EXPECT_EQ(state->loadStatus(), ScreenState::LoadStatus::Failed);
    EXPECT_EQ(state->loadProblem(), "We couldn't load notifications right now.");
    emu.clearFaults();
    state->_reload(); // "Try Again"
    ASSERT_TRUE(eventually([&] { return state->loadStatus() == ScreenState::LoadStatus::Ready; }));
    EXPECT_EQ(shownTitles(*state), QStringList{"A"});
}

TEST_F(NotificationsScreen, DeletingTheFirstCardRemovesTheLastRowAndTheLastCardRowTwo) {
    putRows({{"A", "a", "System", "1"}, {"B", "b", "Event", "2"}, {"C", "c", "Reminder", "3"}});
    auto state = open("Admin");
    ASSERT_TRUE(state->isAdmin());
    wait(state->deleteNotification(0));
    EXPECT_EQ(sheetTitles(), QStringList({"A", "B"}));
    ASSERT_TRUE(eventually([&] { return shownTitles(*state) == QStringList({"B", "A"}); }));
    wait(state->deleteNotification(1));
    EXPECT_EQ(sheetTitles(), QStringList({"B"}));
    ASSERT_TRUE(eventually([&] { return shownTitles(*state) == QStringList{"B"}; }));
    wait(state->deleteNotification(0)); // the single one: row 2
    EXPECT_TRUE(sheetTitles().isEmpty());
    EXPECT_TRUE(eventually([&] { return state->notifications()->count() == 0 && !state->loading(); }));
}

// Another organiser deleted and posted meanwhile: the card's row number now names another
// notification, and deleting by it alone would remove the wrong one.
TEST_F(NotificationsScreen, AStaleListDeletesTheTappedNotificationOrNothing) {
    putRows({{"A", "a", "System", "1"}, {"B", "b", "Event", "2"}, {"C", "c", "Reminder", "3"}});
    auto state = open("admin");
    ASSERT_EQ(shownTitles(*state), QStringList({"C", "B", "A"}));
    putRows({{"B", "b", "Event", "2"}, {"C", "c", "Reminder", "3"}, {"D", "d", "Event", "4"}});
    wait(state->deleteNotification(1)); // the card of B, read at row 3 (now C)
    EXPECT_EQ(sheetTitles(), QStringList({"C", "D"}));
    putRows({{"C", "c", "Reminder", "3"}, {"D", "d", "Event", "4"}});
    ASSERT_TRUE(eventually([&] { return !state->loading(); }));
    putRows({{"D", "d", "Event", "4"}, {"E", "e", "Event", "5"}}); // C gone too, stale again
    wait(state->deleteNotification(1));                            // the card of C
    EXPECT_EQ(sheetTitles(), QStringList({"D", "E"}));
    EXPECT_TRUE(eventually([&] {
        return shownTitles(*state) == QStringList({"E", "D"}) && !state->loading();
    }));
}

TEST_F(NotificationsScreen, ParticipantsNeitherPostNorDelete) {
    putRows({{"A", "a", "System", "1"}});
    auto state = open("");
    state->_addNotification();
    EXPECT_FALSE(state->addForm()->isOpen());
    wait(state->deleteNotification(0));
    EXPECT_EQ(sheetTitles(), QStringList{"A"});

    // Opened as an organiser's screen by a participant: the signed-in user decides.
    auto opened = open("participant");
    opened->setRole("admin");
    EXPECT_FALSE(opened->isAdmin());
    opened->_addNotification();
    EXPECT_FALSE(opened->addForm()->isOpen());
    opened->addForm()->_open();
    opened->addForm()->setTitle("Fake");
    opened->addForm()->setMessage("m");
    emu.resetCounters();
    wait(opened->addForm()->submit());
    wait(opened->deleteNotification(0));
    EXPECT_EQ(emu.requestCount(), 0);
    EXPECT_EQ(sheetTitles(), QStringList{"A"});
}

TEST_F(NotificationsScreen, PostingSendsWhatWasTypedThenReadsAgain) {
    putRows({{"A", "a", "System", "48213"}});
    auto state = open("admin");
    AddNotificationForm *form = state->addForm();
    state->_addNotification();
    ASSERT_TRUE(form->isOpen());
    EXPECT_EQ(form->typeIndex(), -1);
    emu.resetCounters();
    wait(form->submit()); // every field empty: still posted
    EXPECT_FALSE(form->isOpen());
    ASSERT_TRUE(eventually([&] { return state->notifications()->count() == 2; }));
    EXPECT_LE(emu.requestCount(), 3); // append (2) and the new read
    const Rows rows = rowsOf("notifications");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].size(), 4);
    EXPECT_EQ(rows[2][2], ""); // no type chosen
    EXPECT_EQ(rows[2][3].size(), 5);
    EXPECT_NE(rows[2][3], "48213");
    EXPECT_EQ(state->notifications()->get(0).value("title").toString(), "N/A");

    state->_addNotification();
    form->setTitle("Room change");
    form->setMessage("Hall B");
    form->setTypeIndex(2);
    EXPECT_EQ(
        form->notification("12345"),
        (QVariantMap{{"id", "12345"}, {"title", "Room change"}, {"message", "Hall B"}, {"type", "Event"}}));
    emu.failNext(1, 400, "values.append");
    wait(form->submit());
    EXPECT_TRUE(form->isOpen()); // a refused post keeps the dialog and its input
    EXPECT_EQ(form->title(), "Room change");
    EXPECT_FALSE(form->submitting());

    // A worksheet that cannot be read for now: the post waits on the device, then lands once.
    emu.failNext(1000, 500, "values.get");
    wait(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(state->outbox()->count(), 1);
    emu.clearFaults();
    ASSERT_TRUE(eventually([&] { return state->outbox()->count() == 0; }));
    EXPECT_EQ(sheetTitles().count("Room change"), 1);
}

TEST_F(NotificationsScreen, TheBodyFollowsTheNewestRead) {
    putRows({{"A", "a", "System", "1"}});
    auto state = open("admin");
    emu.setLatency(300);
    QCoro::Task<> slow = state->fetchNotifications();
    emu.setLatency(0);
    putRows({{"A", "a", "System", "1"}, {"B", "b", "Event", "2"}});
    wait(state->fetchNotifications());
    EXPECT_EQ(shownTitles(*state), QStringList({"B", "A"}));
    wait(std::move(slow));
    EXPECT_EQ(shownTitles(*state), QStringList({"B", "A"}));
    EXPECT_FALSE(state->loading());
}

} // namespace
