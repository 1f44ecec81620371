// The schedule page's rules and its work against the spreadsheet: time order, days, icons, the
// cache, the error dialog, the unread badge and the organisers' editing.
#include "ProgrammeTest.h"

#include "NotificationsProvider.h"
#include "SchedulePageState.h"
#include "ScheduleCache.h"

namespace {

using Rows = QList<QStringList>;

QVariantMap event(const QString &id, const QString &time, const QString &day = "1",
                  const QString &type = "general") {
    return {{"id", id},     {"name", "Event " + id}, {"description", ""},
            {"type", type}, {"time", time},          {"day", day}};
}

QStringList idsOf(const QList<QVariantMap> &records) {
    QStringList out;
    for (const QVariantMap &record : records)
        out.append(record.value("id").toString());
    return out;
}

QStringList idsOf(const RecordListModel *model) {
    return idsOf(model->records());
}

const QStringList scheduleHeader{"ID", "Name", "Description", "Type", "Time", "Day"};

// ---- rules ----------------------------------------------------------------------------------

TEST(ScheduleRules, CompareTime) {
    struct Case {
        const char *a;
        const char *b;
        int sign;
    };
    const Case cases[] = {
        {"09:00", "10:30", -1},
        {"10:30 - 12:00", "09:00 - 10:30", 1},
        {"9-10", "09:00 - 10:30", 0},      // both start at 9 h 0 min
        {"13:05", "13:5", 0},              // minutes are numbers
        {"09:00:00", "09:00", 0},          // after a second colon nothing counts
        {"9 - 11", "09:00", 0},            // no colon: the whole start is the hour
        {"09 : 30", "9:30", 0},            // blanks around the numbers
        {"+9:00", "09:00", 0},             // a sign is allowed
        {"14:00", "09:00", 1},             // no clock arithmetic, no AM/PM
        {"25:99", "23:59", 1},             // read, not checked against a clock
        {"10:30-11", "10:05 - 10:20", 1},  // "-" without blanks
        {"09:00 - 10:00 - 11:00", "9", 0}, // the first " - " only
    };
    for (const Case &c : cases) {
        const int result = SchedulePageState::_compareTime(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        const int reverse = SchedulePageState::_compareTime(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(ScheduleRules, AnUnreadableTimeEqualsEveryOtherAndSaysSo) {
    for (const char *bad : {"", "9h", "10:", "morning", "9 AM - 11 AM", "-5", "1e3", "0x10", ":30", "9:3O",
                            "99999999999999999999"}) {
        LogCapture log;
        EXPECT_EQ(SchedulePageState::_compareTime(bad, "09:00"), 0) << bad;
        EXPECT_EQ(SchedulePageState::_compareTime("09:00", bad), 0) << bad;
        const QStringList lines = log.lines("talvor.ui");
        ASSERT_EQ(lines.size(), 2) << bad;
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Error parsing time: %1 or 09:00 - ").arg(bad)))
            << lines[0];
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Error parsing time: 09:00 or %1 - ").arg(bad)))
            << lines[1];
    }
}

TEST(ScheduleRules, DayFilterIsExactText) {
    QList<QVariantMap> events;
    const char *days[] = {"1", "01", " 1", "1 ", "1.0", "Day 1", "4", "", "2", "3", "0"};
    for (int i = 0; i < int(std::size(days)); ++i)
        events.append(event(QString::number(i), "09:00", days[i]));
    events.append({{"id", "no day"}, {"time", "09:00"}});
    EXPECT_EQ(idsOf(SchedulePageState::eventsOfDay(events, 0)), QStringList{"0"});
    EXPECT_EQ(idsOf(SchedulePageState::eventsOfDay(events, 1)), QStringList{"8"});
    EXPECT_EQ(idsOf(SchedulePageState::eventsOfDay(events, 2)), QStringList{"9"});
}

TEST(ScheduleRules, DaysAreOrderedByStartAndEqualsKeepWorksheetOrder) {
    struct Case {
        const char *name;
        QStringList times; // in worksheet order; ids are the positions
        QStringList order;
    };
    const Case cases[] = {
        {"spans", {"10:30 - 12:00", "09:00 - 10:30", "9-10"}, {"1", "2", "0"}},
        {"same minute", {"13:5", "13:05", "12:00"}, {"2", "0", "1"}},
        {"one unreadable", {"11:00", "morning", "09:00"}, {"2", "0", "1"}},
        // Equal to everything, a missing time can keep 08:00 after 10:00: the day is still in full.
        {"missing times", {"", "10:00", "", "08:00"}, {"0", "1", "2", "3"}},
        {"all unreadable", {"9h", "10:", "noon"}, {"0", "1", "2"}},
    };
    for (const Case &c : cases) {
        QList<QVariantMap> events;
        for (int i = 0; i < c.times.size(); ++i)
            events.append(event(QString::number(i), c.times[i]));
        EXPECT_EQ(idsOf(SchedulePageState::eventsOfDay(events, 0)), c.order) << c.name;
    }
}

TEST(ScheduleRules, TwoThousandEventsOnOneDayAreListedInFull) {
    QList<QVariantMap> events;
    for (int i = 0; i < 2000; ++i) {
        // Every seventh time cannot be read; the rest run backwards through the day.
        const QString time =
            i % 7 == 0 ? QStringLiteral("tbc") : QStringLiteral("%1:%2").arg(23 - i % 24).arg(i % 60);
        events.append(event(QString::number(i), time));
    }
    const QList<QVariantMap> day = SchedulePageState::eventsOfDay(events, 0);
    ASSERT_EQ(day.size(), 2000);
    QSet<QString> ids;
    for (const QVariantMap &e : day)
        ids.insert(e.value("id").toString());
    EXPECT_EQ(ids.size(), 2000);
}

TEST(ScheduleRules, IconsByExactType) {
    const std::pair<QVariant, const char *> cases[] = {
        {"food", "restaurant"},
        {"transport", "directions_bus"},
        {"workshop", "workspaces"},
        {"ceremony", "celebration"},
        {"general", "event"},
        {"Food", "event"},
        {"", "event"},
        {QVariant(), "event"},
        {"talk", "event"},
    };
    for (const auto &[type, icon] : cases)
        EXPECT_EQ(SchedulePageState::_getIconForType(type), icon) << type.toString();
}

TEST(ScheduleRules, CacheIsAJsonArrayOfObjectsOrNothing) {
    const QList<QVariantMap> events{event("1", "09:00 - 10:30"), event("2", "", "3")};
    const QString encoded = ScheduleCache::encode(events);
    EXPECT_FALSE(encoded.contains('\n'));
    EXPECT_EQ(ScheduleCache::decode(encoded), events);
    EXPECT_EQ(ScheduleCache::decode("[]"), QList<QVariantMap>());
    EXPECT_EQ(ScheduleCache::encode({}), "[]");
    const auto typedByHand = ScheduleCache::decode(R"([{"id":1756281600017,"day":1,"name":null}])");
    ASSERT_TRUE(typedByHand);
    EXPECT_EQ(typedByHand->first().value("id").toString(), "1756281600017");
    EXPECT_EQ(typedByHand->first().value("day").toString(), "1");
    for (const char *bad :
         {"", "not json", "{}", "[1]", "[{}, 2]", "[[]]", "\"[]\"", "null", "[{\"id\":\"1\"}"})
        EXPECT_FALSE(ScheduleCache::decode(bad).has_value()) << bad;
}

TEST(ScheduleRules, BadgeCountsRowsAboveTheMark) {
    auto entries = [](QList<int> ids) {
        QList<QVariantMap> out;
        for (int id : ids)
            out.append({{"id", id}, {"title", "t"}});
        return out;
    };
    EXPECT_EQ(SchedulePageState::countUnread(entries({2, 3, 4}), 0), 3);
    EXPECT_EQ(SchedulePageState::countUnread(entries({2, 3, 4}), 4), 0);
    EXPECT_EQ(SchedulePageState::countUnread(entries({2, 3, 4, 5}), 4), 1);
    // Rows deleted since: the new ones reuse row numbers at or below the mark.
    EXPECT_EQ(SchedulePageState::countUnread(entries({2, 3}), 4), 0);
    EXPECT_EQ(SchedulePageState::countUnread({}, 0), 0);
    EXPECT_EQ(SchedulePageState::highestIdentifier(entries({2, 3, 4})), 4);
    EXPECT_EQ(SchedulePageState::highestIdentifier({}), 0);
}

// ---- against the spreadsheet ----------------------------------------------------------------

class Schedule : public ProgrammeTest {
protected:
    void putEvents(const Rows &events) { put("schedule", Rows{scheduleHeader} + events); }
    std::unique_ptr<SchedulePageState> page() { return std::make_unique<SchedulePageState>(); }
};

TEST_F(Schedule, LoadsShowsTheFirstDayInTimeOrderAndCachesAfterShowing) {
    putEvents({{"1", "Lunch", "", "food", "12:00 - 13:00", "1"},
               {"2", "Opening", "Welcome", "ceremony", "09:00 - 10:00", "1"},
               {"3", "Bus", "", "transport", "08:00", "2"},
               {"4", "Long", QString(10000, 'x'), "workshop", "10:00", "1"}});
    auto state = page();
    EXPECT_TRUE(state->loading());
    wait(state->loadEvents());
    EXPECT_EQ(state->loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(idsOf(state->dayEvents()), QStringList({"2", "4", "1"}));
    EXPECT_EQ(state->dayEvents()->get(0).value("icon").toString(), "celebration");
    EXPECT_EQ(state->dayEvents()->get(1).value("description").toString().size(), 10000);
    const auto cached = ScheduleCache::decode(prefs().getString("cached_events").value_or(""));
    ASSERT_TRUE(cached);
    EXPECT_EQ(idsOf(*cached), QStringList({"1", "2", "3", "4"}));

    const int generation = state->listGeneration();
    state->_selectDay(1);
    EXPECT_EQ(idsOf(state->dayEvents()), QStringList{"3"});
    EXPECT_EQ(state->listGeneration(), generation + 1);
    EXPECT_TRUE(state->days()->get(1).value("selected").toBool());
    emu.resetCounters();
    state->_selectDay(2); // choosing a day never reloads
    EXPECT_TRUE(idsOf(state->dayEvents()).isEmpty());
    EXPECT_EQ(emu.requestCount(), 0);
}

// Rows typed by hand: cells missing from the end leave the row out (the back end's row maps); an
// event that reaches the page without some keys (an old cache) shows them empty.
TEST_F(Schedule, EventsWithoutTheirCellsShowEmptyTexts) {
    putEvents({{"1", "Full", "", "food", "10:00", "1"},
               {"2", "No day", "", "food", "11:00"},
               {"3", "Blank time", "", "", "", "1"}});
    auto state = page();
    wait(state->loadEvents());
    EXPECT_EQ(idsOf(state->dayEvents()), QStringList({"1", "3"}));
    prefs().setString("cached_events", R"([{"id":"x","day":"1"}])");
    emu.failNext(1000, 500);
    auto cached = page();
    wait(cached->loadEvents());
    ASSERT_EQ(cached->dayEvents()->count(), 1);
    const QVariantMap card = cached->dayEvents()->get(0);
    EXPECT_EQ(card.value("name").toString(), "");
    EXPECT_EQ(card.value("time").toString(), "");
    EXPECT_EQ(card.value("icon").toString(), "event");
    emu.clearFaults();
}

TEST_F(Schedule, AnEmptyWorksheetIsCachedAsAnEmptyArray) {
    putEvents({});
    auto state = page();
    wait(state->loadEvents());
    EXPECT_EQ(prefs().getString("cached_events"), QString("[]"));
}

// Unreachable store: a cache shows silently; without a usable one the error dialog opens and
// "Try Again" runs the whole load once more. Never a page stuck on its spinner.
TEST_F(Schedule, FailuresFallBackToTheCacheOrTheDialog) {
    struct Case {
        const char *name;
        std::optional<QString> cache;
        bool dialog;
        QStringList shown;
    };
    const Case cases[] = {
        {"good cache", ScheduleCache::encode({event("c", "09:00")}), false, {"c"}},
        {"empty cache", QString("[]"), false, {}},
        {"no cache", std::nullopt, true, {}},
        {"cache not json", QString("garbage"), true, {}},
        {"cache an object", QString("{\"id\":\"1\"}"), true, {}},
        {"cache of numbers", QString("[1,2]"), true, {}},
    };
    for (const Case &c : cases) {
        if (c.cache)
            prefs().setString("cached_events", *c.cache);
        else
            prefs().remove("cached_events");
        emu.failNext(1000, 500);
        OverlayRecorder window;
        window.answer = Overlay::Answer::Rejected; // "Close"
        auto state = page();
        wait(state->loadEvents());
        EXPECT_FALSE(state->loading()) << c.name;
        EXPECT_EQ(idsOf(state->dayEvents()), c.shown) << c.name;
        ASSERT_EQ(window.dialogs.size(), c.dialog ? 1 : 0) << c.name;
        if (c.dialog) {
            const QVariantMap data = window.dialogs[0].data;
            EXPECT_EQ(data.value("title").toString(), "Something Went Wrong");
            EXPECT_EQ(
                data.value("text").toString(),
                "We couldn't load the schedule right now.\nPlease check your connection and try again.");
            EXPECT_EQ(data.value("rejectText").toString(), "Close");
            EXPECT_EQ(data.value("acceptText").toString(), "Try Again");
            EXPECT_FALSE(data.value("dismissable").toBool());
        }
        EXPECT_TRUE(window.messages.isEmpty()) << c.name;
        emu.clearFaults();
    }
}

TEST_F(Schedule, TryAgainRepeatsTheWholeLoad) {
    putEvents({{"1", "Opening", "", "ceremony", "09:00", "1"}});
    emu.failNext(1000, 500);
    OverlayRecorder window;
    auto state = page();
    QCoro::Task<> load = state->loadEvents();
    ASSERT_TRUE(eventually([&] { return window.dialogs.size() == 1; }));
    EXPECT_FALSE(state->loading());
    emu.clearFaults();
    window.answer = Overlay::Answer::Accepted;
    Overlay::instance()->answer(window.dialogs[0].request, Overlay::Answer::Accepted);
    wait(std::move(load));
    ASSERT_TRUE(eventually([&] { return state->dayEvents()->count() == 1; }));
    EXPECT_EQ(window.dialogs.size(), 1);
}

TEST_F(Schedule, LeavingDuringALoadTouchesNothing) {
    putEvents({{"1", "Opening", "", "ceremony", "09:00", "1"}});
    prefs().setString("cached_events", "[]");
    emu.setLatency(300);
    OverlayRecorder window;
    auto state = page();
    QCoro::Task<> load = state->loadEvents();
    state->setShown(false);
    wait(std::move(load));
    EXPECT_EQ(prefs().getString("cached_events"), QString("[]"));
    EXPECT_TRUE(window.dialogs.isEmpty());
    EXPECT_EQ(state->dayEvents()->count(), 0);
}

TEST_F(Schedule, OnlyTheRoleAdminExactlyMayEdit) {
    for (const auto &[role, admin] : {std::pair{"admin", true}, {"Admin", false}, {"participant", false}}) {
        signInAs(role);
        EXPECT_EQ(page()->isAdmin(), admin) << role;
    }
    signIn({}); // a record without any keys
    EXPECT_FALSE(page()->isAdmin());
}

// Whatever calls them (a view, a form opened directly), a participant's page adds and deletes nothing.
TEST_F(Schedule, AParticipantsPageChangesNothing) {
    signInAs("participant");
    putEvents({{"1", "Opening", "", "ceremony", "09:00 - 10:00", "1"}});
    auto state = page();
    wait(state->loadEvents());
    emu.resetCounters();
    AddEventForm *form = state->addEventForm();
    state->_showAddEventDialog();
    EXPECT_FALSE(form->isOpen());
    form->_open();
    form->setName("Fake");
    form->setTime("08:00");
    wait(form->submit());
    wait(state->deleteEvent("1"));
    EXPECT_EQ(emu.requestCount(), 0);
    EXPECT_EQ(rowsOf("schedule").size(), 2);
}

TEST_F(Schedule, AddingValidatesAddsOnceReloadsAndSays) {
    signInAs("admin");
    putEvents({{"1", "Opening", "", "ceremony", "09:00 - 10:00", "1"}});
    OverlayRecorder window;
    auto state = page();
    wait(state->loadEvents());
    AddEventForm *form = state->addEventForm();
    state->_showAddEventDialog();
    ASSERT_TRUE(form->isOpen());

    wait(form->submit()); // nothing typed yet
    EXPECT_EQ(window.texts(), QStringList{"Please fill all required fields"});
    form->setName("Coffee");
    wait(form->submit()); // no time
    EXPECT_EQ(window.texts().size(), 2);
    EXPECT_EQ(emu.requestCount("values.append"), 0);
    EXPECT_TRUE(form->isOpen());

    form->setTime("08:30 - 09:00");
    emu.setLatency(100);
    form->_submit();
    EXPECT_TRUE(form->submitting());
    form->_submit(); // a second tap while the first runs
    ASSERT_TRUE(eventually([&] { return window.texts().contains("Event added successfully"); }));
    emu.setLatency(0);
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(emu.requestCount("values.append"), 1);
    // Not touching the drop-downs: day 1, type "general", the calendar icon, in time order.
    EXPECT_EQ(state->dayEvents()->count(), 2);
    const QVariantMap added = state->dayEvents()->get(0);
    EXPECT_EQ(added.value("name").toString(), "Coffee");
    EXPECT_EQ(added.value("type").toString(), "general");
    EXPECT_EQ(added.value("icon").toString(), "event");

    // Reopening starts afresh; a refused add keeps the dialog open with its input.
    state->_showAddEventDialog();
    EXPECT_TRUE(form->name().isEmpty());
    form->setName("Dinner");
    form->setTime("morning");
    form->setDayIndex(2);
    form->setTypeIndex(1);
    EXPECT_EQ(
        form->event(),
        (QVariantMap{
            {"name", "Dinner"}, {"description", ""}, {"type", "food"}, {"time", "morning"}, {"day", "3"}}));
    emu.failNext(1, 400, "values.append");
    wait(form->submit());
    EXPECT_EQ(window.texts().last(), "Failed to add event");
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(form->name(), "Dinner");
    EXPECT_FALSE(form->submitting());

    // A spreadsheet that fails for now: the event waits on the device, then arrives once.
    emu.failNext(1000, 500, "values.append");
    wait(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(window.texts().last(), "Saved on this device · it will be sent when you are back online");
    EXPECT_EQ(state->outbox()->count(), 1);
    emu.clearFaults();
    ASSERT_TRUE(eventually([&] { return state->outbox()->count() == 0; }));
    EXPECT_EQ(window.texts().last(), "Sent: Event: Dinner");
    int dinners = 0;
    for (const QJsonValue &row : emu.sheetValues("schedule"))
        dinners += row.toArray().at(1).toString() == "Dinner";
    EXPECT_EQ(dinners, 1);
}

TEST_F(Schedule, DeletingReloadsAndTellsWhenNothingWasDeleted) {
    signInAs("admin");
    putEvents({{"1", "Opening", "", "ceremony", "09:00", "1"}, {"2", "Lunch", "", "food", "12:00", "1"}});
    OverlayRecorder window;
    auto state = page();
    wait(state->loadEvents());
    wait(state->deleteEvent("1"));
    EXPECT_EQ(idsOf(state->dayEvents()), QStringList{"2"});
    EXPECT_TRUE(window.messages.isEmpty());
    wait(state->deleteEvent("1")); // gone already (another organiser)
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].text.startsWith("Failed to delete event: ")) << window.messages[0].text;
    EXPECT_EQ(window.messages[0].tone, Overlay::Tone::Error);
}

class ScheduleHeader : public ProgrammeTest {
protected:
    void putNotifications(int count) {
        Rows rows{{"title", "message", "type", "id"}};
        for (int i = 0; i < count; ++i)
            rows.append({QStringLiteral("Note %1").arg(i), "m", "System", QString::number(10000 + i)});
        put("notifications", rows);
    }
    int badge() {
        SchedulePageState state;
        wait(state.loadUnreadNotificationCount());
        return state.unreadCount();
    }
};

TEST_F(ScheduleHeader, TheBadgeCountsWhatTheBellHasNotSeen) {
    signInAs("Admin");
    putNotifications(3);
    EXPECT_EQ(badge(), 3);
    OverlayRecorder window;
    SchedulePageState state;
    wait(state.loadUnreadNotificationCount());
    emu.resetCounters();
    wait(state.bellTapped());
    EXPECT_LE(emu.requestCount(), 1); // the list read for the mark also gives the count
    EXPECT_EQ(state.unreadCount(), 0);
    EXPECT_EQ(prefs().getInt("last_seen_notification_id"), 4);
    ASSERT_EQ(window.pushes.size(), 1);
    EXPECT_EQ(window.pushes[0].screen, ScreenId::NotificationsWidget);
    EXPECT_EQ(window.pushes[0].arguments, (QVariantMap{{"role", "Admin"}}));

    putNotifications(4);
    EXPECT_EQ(badge(), 1);
    putNotifications(120);
    prefs().remove("last_seen_notification_id");
    EXPECT_EQ(badge(), 120);
    prefs().setString("last_seen_notification_id", "not a number"); // read as absent
    EXPECT_EQ(badge(), 120);
}

TEST_F(ScheduleHeader, ABellOnAnEmptyWorksheetStoresZero) {
    putNotifications(0);
    SchedulePageState state;
    wait(state.bellTapped());
    EXPECT_EQ(prefs().getInt("last_seen_notification_id"), 0);
    putNotifications(1);
    EXPECT_EQ(badge(), 1);
}

TEST_F(ScheduleHeader, AMarkThatCannotBeStoredIsReportedInOrange) {
    putNotifications(2);
    static_cast<MemoryPreferencesStore &>(prefs()).failWrites = true;
    OverlayRecorder window;
    LogCapture log;
    SchedulePageState state;
    wait(state.bellTapped());
    EXPECT_TRUE(window.pushes.isEmpty());
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages[0].text, "Unable to load notifications. Please try again later.");
    EXPECT_EQ(window.messages[0].tone, Overlay::Tone::Warning);
    EXPECT_TRUE(log.contains("talvor.ui", "Error loading notifications: "));
}

// Creating the page costs the events, the notifications and at most one request of set-up.
TEST_F(ScheduleHeader, CreatingThePageStaysWithinItsRequests) {
    putNotifications(3);
    put("schedule", Rows{scheduleHeader, {"1", "Opening", "", "ceremony", "09:00", "1"}});
    {
        SchedulePageState first; // a fresh process sets the spreadsheet up once
        wait(first.loadEvents());
        wait(first.loadUnreadNotificationCount());
    }
    emu.resetCounters();
    SchedulePageState again;
    wait(again.loadEvents());
    wait(again.loadUnreadNotificationCount());
    EXPECT_LE(emu.requestCount(), 3) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
    EXPECT_EQ(again.dayEvents()->count(), 1);
    EXPECT_EQ(again.unreadCount(), 3);
}

} // namespace

// With the schedule and the notifications published, a participant's page reads both copies: the
// programme, its cache and the badge, without a token or a single request to the API. An organiser's
// page reads through the API.
TEST_F(ScheduleHeader, APublishedProgrammeCostsAParticipantNoApiRequest) {
    putNotifications(2);
    put("schedule", Rows{scheduleHeader, {"1", "Opening", "", "ceremony", "09:00", "1"}});
    talvor::test::useSettings(
        QJsonObject{
            {"spreadsheetId", emu.spreadsheetId()},
            {"serviceAccount", emu.serviceAccountJson()},
            {"sheetsApiUrl", emu.baseUrl()},
            {"publishedWorksheets", QJsonObject{{"schedule", emu.directoryUrl("schedule")},
                                                {"notifications", emu.directoryUrl("notifications")}}}},
        dir.path());
    signInAs("participant");
    emu.resetCounters();
    SchedulePageState page;
    wait(page.loadEvents());
    wait(page.loadUnreadNotificationCount());
    EXPECT_EQ(page.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(page.dayEvents()->count(), 1);
    EXPECT_EQ(page.unreadCount(), 2);
    EXPECT_TRUE(prefs().getString("cached_events"));
    const QJsonObject counts = emu.requestCounts();
    EXPECT_EQ(counts.value("total"),
              counts.value("byEndpoint").toObject().value("csv.published").toDouble() +
                  counts.value("byEndpoint").toObject().value("csv.content").toDouble())
        << QJsonDocument(counts).toJson().toStdString();

    signInAs("admin");
    emu.resetCounters();
    SchedulePageState organisers;
    wait(organisers.loadEvents());
    EXPECT_EQ(organisers.dayEvents()->count(), 1);
    EXPECT_GT(emu.requestCount("values.get"), 0);
    EXPECT_EQ(emu.requestCount("csv.content"), 0);
}
