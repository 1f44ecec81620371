// GoogleSheetApi against the emulator: set-up, the record operations, failures and concurrent writers.
#include "SheetsTestSupport.h"

#include "../emulator/ApiClient.h"

namespace {

using Rows = QList<QStringList>;

class Records : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        if (HasFatalFailure())
            return;
        Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(14, 5, 9, 123)); });
    }

    void initOk() {
        const Result<bool> done = wait(GoogleSheetApi::init());
        ASSERT_TRUE(done.ok()) << done.error();
    }

    QStringList ids(const QList<QVariantMap> &records) {
        QStringList out;
        for (const QVariantMap &r : records)
            out.append(r.value("id").toString());
        return out;
    }
};

TEST_F(Records, FirstInitSetsUpTheSpreadsheetAndASecondWritesNothing) {
    initOk();
    EXPECT_EQ(emu.sheetTitles(), QStringList({"Sheet1", "notifications", "schedule", "feedback", "guide",
                                              "complaints", "game", "ratings"}));
    EXPECT_EQ((rowsOf("schedule")), (Rows{{"ID", "Name", "Description", "Type", "Time", "Day"}}));
    EXPECT_EQ((rowsOf("feedback")), (Rows{{"id", "message", "timestamp"}}));
    EXPECT_EQ((rowsOf("guide")), (Rows{{"id", "category", "title", "description"}}));
    EXPECT_EQ((rowsOf("complaints")), (Rows{{"id", "message", "title", "type", "timestamp", "status"}}));
    EXPECT_EQ((rowsOf("game")), (Rows{{"id", "username", "score", "date_of_update"}}));
    EXPECT_EQ((rowsOf("ratings")), (Rows{{"id", "event_id", "user_id", "stars", "comment", "timestamp"}}));
    EXPECT_TRUE(rowsOf("notifications").isEmpty());
    EXPECT_EQ(emu.sheetInfo("schedule").value("rowCount").toInt(), 1000);

    // The worksheets found are trusted from now on: a second init costs nothing.
    emu.resetCounters();
    initOk();
    EXPECT_EQ(emu.requestCount(), 0) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
    EXPECT_EQ(emu.sheetTitles().size(), 8);

    emu.resetCounters();
    ASSERT_TRUE(wait(GoogleSheetApi::getEvents()).ok());
    EXPECT_LE(emu.requestCount(), 1);
}

TEST_F(Records, GetWorksheetFindsOrCreates) {
    initOk();
    const auto spreadsheet = wait(GoogleSheetApi::connection()->open());
    ASSERT_TRUE(spreadsheet.ok());
    emu.resetCounters();
    const auto found = wait(GoogleSheetApi::_getWorksheet(*spreadsheet, "guide"));
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found->title, "guide");
    EXPECT_EQ(emu.requestCount(), 0);
    const auto created = wait(GoogleSheetApi::_getWorksheet(*spreadsheet, "extra"));
    ASSERT_TRUE(created.ok()) << created.error();
    EXPECT_EQ(emu.sheetTitles().last(), "extra");
}

TEST_F(Records, InitFailsWhenAWorksheetCanBeNeitherAddedNorFound) {
    ASSERT_TRUE(emu.failNext(1, 400, "spreadsheets.batchUpdate"));
    const auto done = wait(GoogleSheetApi::init());
    ASSERT_FALSE(done.ok());
    EXPECT_TRUE(done.error().startsWith("Failed to initialize Google Sheets: ")) << done.error();
    EXPECT_EQ(emu.sheetTitles(), QStringList{"Sheet1"});
}

TEST_F(Records, ExistingHeadersAreKeptEvenWhenPartial) {
    ASSERT_TRUE(emu.putSheet("schedule", QJsonArray{QJsonArray{"ID"}}));
    ASSERT_TRUE(emu.putSheet("game", QJsonArray{QJsonArray{"Player", "Points"}}));
    ASSERT_TRUE(emu.putSheet("guide", QJsonArray{QJsonArray{}, QJsonArray{"1", "x"}}));
    initOk();
    EXPECT_EQ(rowsOf("schedule"), Rows{{"ID"}});
    EXPECT_EQ(rowsOf("game"), (Rows{{"Player", "Points"}}));
    // An empty row 1 gets its header; the rows below stay.
    EXPECT_EQ(rowsOf("guide"), (Rows{{"id", "category", "title", "description"}, {"1", "x"}}));
}

// Two screens opening at once share one run of init: one set of requests for both.
TEST_F(Records, TwoInitsAtOnceBothSucceedInOneRun) {
    auto both = []() -> QCoro::Task<int> {
        auto a = GoogleSheetApi::init();
        auto b = GoogleSheetApi::init();
        const int ok = int((co_await a).ok()) + int((co_await b).ok());
        co_return ok;
    };
    ASSERT_TRUE(emu.setLatency(30));
    EXPECT_EQ(wait(both()), 2);
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 1);
    EXPECT_EQ(emu.requestCount("token"), 1);
    EXPECT_EQ(emu.sheetTitles().size(), 8);
    EXPECT_EQ((rowsOf("schedule")), (Rows{{"ID", "Name", "Description", "Type", "Time", "Day"}}));
}

TEST_F(Records, BothStoresSettingUpAtOnceAgreeOnTheWorksheets) {
    auto both = []() -> QCoro::Task<bool> {
        auto records = GoogleSheetApi::init();
        auto notifications = NotificationsProvider::init();
        const bool ok = (co_await records).ok();
        co_await notifications;
        co_return ok;
    };
    ASSERT_TRUE(emu.setLatency(30));
    EXPECT_TRUE(wait(both()));
    EXPECT_TRUE(NotificationsProvider::worksheet().has_value());
    EXPECT_EQ(emu.sheetTitles().size(), 8);
    EXPECT_EQ(emu.sheetTitles().count("notifications"), 1);
}

TEST_F(Records, EventsAreReadAsRowMapsAndShortRowsLeftOut) {
    ASSERT_TRUE(emu.putSheet("schedule",
                             QJsonArray{QJsonArray{"ID", "Name", "Description", "Type", "Time", "Day"},
                                        QJsonArray{"1", "Opening", "", "plenary", "'09:00 - 10:30", "1"},
                                        QJsonArray{"2", "Lunch", "", "break", "12:00 - 13:00"},
                                        QJsonArray{"3", "Dinner", "Gala", "social", "'20:00", "2", "x"}}));
    const auto events = wait(GoogleSheetApi::getEvents()); // opens on demand
    ASSERT_TRUE(events.ok()) << events.error();
    ASSERT_EQ(events->size(), 2);
    EXPECT_EQ(events->at(0).value("id").toString(), "1");
    EXPECT_EQ(events->at(0).value("time").toString(), "09:00 - 10:30");
    EXPECT_EQ(events->at(1).value("time").toString(), "20:00");
    EXPECT_EQ(events->at(1).keys(), QStringList({"day", "description", "id", "name", "time", "type"}));
}

TEST_F(Records, AddEventWritesTheRowInOrder) {
    initOk();
    EXPECT_TRUE(wait(GoogleSheetApi::addEvent(
        {{"name", "Workshop"}, {"description", ""}, {"type", "workshop"}, {"time", "9-10"}, {"day", "1"}})));
    EXPECT_TRUE(wait(
        GoogleSheetApi::addEvent({{"name", "Talk"}, {"type", "talk"}, {"time", "14:05"}, {"day", "2"}})));
    const QString id =
        QString::number(QDateTime(QDate(2025, 8, 27), QTime(14, 5, 9, 123)).toMSecsSinceEpoch());
    EXPECT_EQ(rowsOf("schedule").mid(1),
              (Rows{{id, "Workshop", "", "workshop", "9-10", "1"}, {id, "Talk", "", "talk", "14:05", "2"}}));
    EXPECT_TRUE(emu.sheetValues("schedule").at(1).toArray().at(0).isDouble()); // the id is a number
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(events.ok());
    EXPECT_EQ(events->size(), 2);
}

TEST_F(Records, DeleteEventFollowsTheWalk) {
    const QJsonArray header{"ID", "Name", "Description", "Type", "Time", "Day"};
    const auto seed = [&](const QList<QJsonArray> &rows) {
        QJsonArray all{header};
        for (const QJsonArray &r : rows)
            all.append(r);
        ASSERT_TRUE(emu.putSheet("schedule", all));
    };
    initOk();
    // A duplicated id: the upper row goes.
    seed({QJsonArray{"5", "upper", "", "t", "x", "1"}, QJsonArray{"5", "lower", "", "t", "x", "1"}});
    EXPECT_TRUE(wait(GoogleSheetApi::deleteEvent("5")));
    EXPECT_EQ((rowsOf("schedule").mid(1)), (Rows{{"5", "lower", "", "t", "x", "1"}}));

    // A blank row ends the walk: the event below it is not found.
    seed({QJsonArray{"1", "a", "", "t", "x", "1"}, QJsonArray{}, QJsonArray{"3", "c", "", "t", "x", "1"}});
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("3")));
    EXPECT_EQ(rowsOf("schedule").size(), 4);

    // Exact match only.
    seed({QJsonArray{"'Ab", "a", "", "t", "x", "1"}});
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("ab")));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("Ab ")));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("missing")));
    EXPECT_EQ(rowsOf("schedule").size(), 2);

    // No id column, or no rows at all.
    ASSERT_TRUE(emu.putSheet("schedule", QJsonArray{QJsonArray{"Name"}, QJsonArray{"a"}}));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("a")));
    ASSERT_TRUE(emu.putSheet("schedule", QJsonArray{}));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("a")));
}

TEST_F(Records, GuideItemsRoundTrip) {
    initOk();
    ASSERT_TRUE(wait(GoogleSheetApi::addGuideItem("Emergency Numbers", "Police", "197\n+216 71 000 000")));
    const auto items = wait(GoogleSheetApi::getGuideItems());
    ASSERT_TRUE(items.ok()) << items.error();
    ASSERT_EQ(items->size(), 1);
    EXPECT_EQ(items->at(0).value("category").toString(), "Emergency Numbers");
    EXPECT_EQ(items->at(0).value("description").toString(), "197\n+216 71 000 000");
    EXPECT_TRUE(wait(GoogleSheetApi::deleteGuideItem(items->at(0).value("id").toString())));
    EXPECT_EQ(rowsOf("guide").size(), 1);
}

TEST_F(Records, ComplaintsNewestFirstAndTheirStatus) {
    initOk();
    ASSERT_TRUE(
        emu.putSheet("complaints",
                     QJsonArray{QJsonArray{"id", "message", "title", "type", "timestamp", "status"},
                                QJsonArray{"1", "m", "t", "x", "2025-08-27T09:00:00.000", "ongoing"},
                                QJsonArray{"2", "m", "t", "x", "2025-08-27T11:00:00.000", "ongoing"},
                                QJsonArray{"3", "m", "t", "x", "not a time", "ongoing"},
                                QJsonArray{"4", "m", "t", "x", "2025-08-27T10:00:00.000123", "ongoing"}},
                     1000, 26, true));
    const auto complaints = wait(GoogleSheetApi::getComplaints());
    ASSERT_TRUE(complaints.ok()) << complaints.error();
    EXPECT_EQ(ids(*complaints), QStringList({"2", "4", "1", "3"}));

    EXPECT_TRUE(wait(GoogleSheetApi::updateComplaintStatus("4", "finished")));
    EXPECT_EQ(rowsOf("complaints").at(4).at(5), "finished");
    EXPECT_FALSE(wait(GoogleSheetApi::updateComplaintStatus("9", "finished")));
    EXPECT_TRUE(wait(GoogleSheetApi::deleteComplaint("1")));
    EXPECT_EQ(rowsOf("complaints").size(), 4);

    ASSERT_TRUE(wait(GoogleSheetApi::addComplaint("=HYPERLINK(\"x\")", "+33 noise", "Noise")));
    const Rows rows = rowsOf("complaints");
    EXPECT_EQ(rows.last().mid(1),
              QStringList({"=HYPERLINK(\"x\")", "+33 noise", "Noise", "2025-08-27T14:05:09.123", "ongoing"}));
    EXPECT_TRUE(emu.sheetValues("complaints").last().toArray().at(0).isDouble());
}

TEST_F(Records, UpdateComplaintStatusNeedsBothColumns) {
    initOk();
    ASSERT_TRUE(emu.putSheet("complaints", QJsonArray{QJsonArray{"id", "message"}, QJsonArray{"1", "m"}}));
    EXPECT_FALSE(wait(GoogleSheetApi::updateComplaintStatus("1", "finished")));
    EXPECT_EQ(rowsOf("complaints"), (Rows{{"id", "message"}, {"1", "m"}}));
}

TEST_F(Records, FeedbackIsPlacedByHeaderAndDeletedExactly) {
    initOk();
    ASSERT_TRUE(emu.putSheet("feedback", QJsonArray{QJsonArray{"timestamp", "id", "message"}}));
    ASSERT_TRUE(wait(GoogleSheetApi::addFeedback("u1", "first")));
    Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 28), QTime(8, 0)); });
    ASSERT_TRUE(wait(GoogleSheetApi::addFeedback("u1", "second")));
    ASSERT_TRUE(wait(GoogleSheetApi::addFeedback("anonymous", "14:05")));
    EXPECT_EQ(rowsOf("feedback"), (Rows{{"timestamp", "id", "message"},
                                        {"2025-08-27T14:05:09.123", "u1", "first"},
                                        {"2025-08-28T08:00:00.000", "u1", "second"},
                                        {"2025-08-28T08:00:00.000", "anonymous", "14:05"}}));
    const auto feedback = wait(GoogleSheetApi::getFeedbackData());
    ASSERT_TRUE(feedback.ok());
    ASSERT_EQ(feedback->size(), 3);

    // The tapped feedback goes, not the first with the same sender.
    EXPECT_TRUE(wait(GoogleSheetApi::deleteFeedback("u1", "second", "2025-08-28T08:00:00.000")));
    EXPECT_EQ(rowsOf("feedback").mid(1), (Rows{{"2025-08-27T14:05:09.123", "u1", "first"},
                                               {"2025-08-28T08:00:00.000", "anonymous", "14:05"}}));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteFeedback("u1", "second", "2025-08-28T08:00:00.000")));
    EXPECT_TRUE(wait(GoogleSheetApi::deleteFeedback("u1")));
    EXPECT_EQ(rowsOf("feedback").size(), 2);

    // A header without "timestamp" simply does not store it.
    ASSERT_TRUE(emu.putSheet("feedback", QJsonArray{QJsonArray{"id", "message"}}));
    ASSERT_TRUE(wait(GoogleSheetApi::addFeedback("u2", "no stamp")));
    EXPECT_EQ(rowsOf("feedback").last(), QStringList({"u2", "no stamp"}));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteFeedback("u2", "other", "2025-08-28T08:00:00.000")));
    EXPECT_TRUE(wait(GoogleSheetApi::deleteFeedback("u2", "no stamp", "2025-08-28T08:00:00.000")));
    EXPECT_EQ(rowsOf("feedback").size(), 1);
}

TEST_F(Records, PlayerScoreIsAppendedOnceThenUpdatedInPlace) {
    initOk();
    EXPECT_TRUE(wait(GoogleSheetApi::updatePlayerScore(30, "1756303509123", "amel")));
    Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 28), QTime(8, 0)); });
    EXPECT_TRUE(wait(GoogleSheetApi::updatePlayerScore(40, "1756303509123", "renamed")));
    EXPECT_TRUE(wait(GoogleSheetApi::updatePlayerScore(10, "u2", "sami")));
    EXPECT_EQ(rowsOf("game"), (Rows{{"id", "username", "score", "date_of_update"},
                                    {"1756303509123", "amel", "40", "2025-08-28T08:00:00.000"},
                                    {"u2", "sami", "10", "2025-08-28T08:00:00.000"}}));
    EXPECT_TRUE(emu.sheetValues("game").at(1).toArray().at(2).isDouble());
}

TEST_F(Records, PlayerScoreRefusesASheetWithoutItsColumns) {
    initOk();
    ASSERT_TRUE(emu.putSheet("game", QJsonArray{QJsonArray{"ID", "username", "Score"}}));
    LogCapture log;
    EXPECT_FALSE(wait(GoogleSheetApi::updatePlayerScore(30, "u1", "amel")));
    EXPECT_EQ(rowsOf("game").size(), 1);
    EXPECT_TRUE(log.contains("talvor.sheets",
                             "Error updating player score: Required columns not found in game sheet"))
        << log.lines("talvor.sheets").join("\n");
}

// A write that does not happen says in "talvor.sheets" which write it was and why: the service's
// message with its HTTP status, or the record that was not there; never a credential.
TEST_F(Records, AFailedWriteLogsWhatFailedAndWhy) {
    initOk();
    ASSERT_TRUE(wait(GoogleSheetApi::addEvent({{"name", "Keynote"}, {"day", "1"}})));
    ASSERT_TRUE(wait(GoogleSheetApi::addComplaint("m", "t", "other")));
    struct Write {
        const char *what; // the start of the line
        std::function<QCoro::Task<bool>()> write;
    };
    const QList<Write> writes{
        {"Failed to add the event \"Opening\": ", [] { return GoogleSheetApi::addEvent({{"name", "Opening"}}); }},
        {"Failed to delete the event 1: ", [] { return GoogleSheetApi::deleteEvent("1"); }},
        {"Failed to add the guide item \"Brik\": ",
         [] { return GoogleSheetApi::addGuideItem("food", "Brik", "Crisp"); }},
        {"Failed to delete the guide item 1: ", [] { return GoogleSheetApi::deleteGuideItem("1"); }},
        {"Failed to add a complaint: ", [] { return GoogleSheetApi::addComplaint("m", "t", "other"); }},
        {"Failed to set the status of the complaint 1 to \"finished\": ",
         [] { return GoogleSheetApi::updateComplaintStatus("1", "finished"); }},
        {"Failed to delete the complaint 1: ", [] { return GoogleSheetApi::deleteComplaint("1"); }},
        {"Failed to add feedback: ", [] { return GoogleSheetApi::addFeedback("u1", "m"); }},
        {"Failed to delete the feedback of u1: ", [] { return GoogleSheetApi::deleteFeedback("u1"); }},
        {"Error updating player score: ", [] { return GoogleSheetApi::updatePlayerScore(3, "u1", "amel"); }},
    };
    const QString token = wait(GoogleSheetApi::connection()->accessToken()).value();
    for (const Write &write : writes) {
        ASSERT_TRUE(emu.failNext(100, 403));
        LogCapture log;
        EXPECT_FALSE(wait(write.write())) << write.what;
        ASSERT_TRUE(emu.clearFaults());
        const QStringList lines = log.lines("talvor.sheets");
        const QString said = lines.filter(QString::fromUtf8(write.what)).value(0);
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(write.what)) &&
                    said.contains("The caller does not have permission"))
            << write.what << "\n" << lines.join("\n").toStdString();
        // The status: on the write's own line, or on the refusal of the read it began with.
        EXPECT_TRUE(said.contains("(HTTP 403)") || !lines.filter("refused GET").filter("(HTTP 403)").isEmpty())
            << write.what << "\n" << lines.join("\n").toStdString();
        for (const QString &line : log.lines())
            EXPECT_FALSE(line.contains(token) || line.contains("PRIVATE KEY") || line.contains("Bearer")) << line;
    }
    // A record that is not there.
    LogCapture log;
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("404")));
    EXPECT_TRUE(log.contains("talvor.sheets", "Failed to delete the event 404: no record with id \"404\""))
        << log.lines("talvor.sheets").join("\n");
}

struct Fault {
    const char *name;
    std::function<void(talvor::test::EmulatorProcess &)> inject; // before the first request
    const char *message;
    std::function<void(talvor::test::EmulatorProcess &)> later; // once the spreadsheet is open
};

void PrintTo(const Fault &fault, std::ostream *out) {
    *out << fault.name;
}

class RecordFaults : public Records, public ::testing::WithParamInterface<Fault> {};

TEST_P(RecordFaults, ReadsFailWithThePrefixAndWritesGiveFalse) {
    GetParam().inject(emu);
    LogCapture log;
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_FALSE(events.ok());
    EXPECT_TRUE(events.error().startsWith("Failed to initialize Google Sheets: ")) << events.error();
    EXPECT_TRUE(events.error().contains(GetParam().message)) << events.error();
    EXPECT_FALSE(wait(GoogleSheetApi::addEvent({{"name", "x"}})));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("1")));
    EXPECT_FALSE(wait(GoogleSheetApi::addFeedback("u", "m")));
    EXPECT_FALSE(wait(GoogleSheetApi::updatePlayerScore(1, "u", "n")));
    EXPECT_TRUE(
        log.contains("talvor.sheets", "Error updating player score: Failed to initialize Google Sheets: "));
    for (const QString &line : log.lines("talvor.sheets"))
        EXPECT_FALSE(line.contains("PRIVATE KEY") || line.contains("eyJ")) << line;
}

TEST_P(RecordFaults, AfterInitReadsFailWithTheServiceMessage) {
    initOk();
    ASSERT_TRUE(wait(GoogleSheetApi::addEvent({{"name", "x"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    emu.clearFaults();
    // The same fault, now on the worksheet requests.
    const Fault &fault = GetParam();
    fault.later(emu);
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_FALSE(events.ok());
    EXPECT_FALSE(events.error().startsWith("Failed to initialize")) << events.error();
    EXPECT_TRUE(events.error().contains(fault.message)) << events.error();
    EXPECT_FALSE(wait(GoogleSheetApi::addEvent({{"name", "y"}})));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent("1")));
    EXPECT_FALSE(wait(GoogleSheetApi::updateComplaintStatus("1", "finished")));
    EXPECT_FALSE(wait(GoogleSheetApi::getComplaints()).ok());
    EXPECT_FALSE(wait(GoogleSheetApi::getGuideItems()).ok());
    EXPECT_FALSE(wait(GoogleSheetApi::getFeedbackData()).ok());
    emu.clearFaults();
    EXPECT_EQ(rowsOf("schedule").size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, RecordFaults,
    ::testing::Values(Fault{"ServerError", [](auto &e) { e.failNext(100, 500, "spreadsheets.get"); },
                            "Internal error encountered.", [](auto &e) { e.failNext(100, 500); }},
                      Fault{"Quota", [](auto &e) { e.failNext(100, 429, "spreadsheets.get"); }, "Quota",
                            [](auto &e) { e.failNext(100, 429); }},
                      Fault{"TokenRefused", [](auto &e) { e.failNext(100, 400, "token"); }, "invalid_grant",
                            [](auto &e) {
                                e.expireTokens();
                                e.failNext(100, 400, "token");
                            }},
                      Fault{"MalformedJson",
                            [](auto &e) { e.failNextWithBody(100, 200, "{]", "spreadsheets.get"); },
                            "malformed", [](auto &e) { e.failNextWithBody(100, 200, "{]"); }},
                      Fault{"Forbidden", [](auto &e) { e.failNext(100, 403, "spreadsheets.get"); },
                            "The caller does not have permission", [](auto &e) { e.failNext(100, 403); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Records, UnknownSpreadsheetFails) {
    useSettings(emu.serviceAccountJson(), "no-such-spreadsheet");
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_FALSE(events.ok());
    EXPECT_EQ(events.error(), "Failed to initialize Google Sheets: Requested entity was not found.");
}

TEST_F(Records, UnusableCredentialsFail) {
    QJsonObject noId = emu.serviceAccountJson();
    noId.remove("client_id");
    QJsonObject wrongType = emu.serviceAccountJson();
    wrongType["type"] = "authorized_user";
    const struct {
        QJsonObject credentials;
        const char *cause;
    } cases[] = {{noId, "client_id"}, {wrongType, "service_account"}};
    for (const auto &c : cases) {
        GoogleSheetApi::resetForTesting();
        useSettings(c.credentials, emu.spreadsheetId());
        const auto events = wait(GoogleSheetApi::getEvents());
        ASSERT_FALSE(events.ok());
        EXPECT_TRUE(events.error().startsWith("Failed to initialize Google Sheets: ")) << events.error();
        EXPECT_TRUE(events.error().contains(c.cause)) << events.error();
    }

    // A credentials file that is not JSON.
    GoogleSheetApi::resetForTesting();
    QFile junk(dir.filePath("account.json"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("-----BEGIN PRIVATE KEY-----\nnot json\n");
    junk.close();
    talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                          {"serviceAccountFile", "account.json"},
                                          {"sheetsApiUrl", emu.baseUrl()}},
                              dir.path());
    LogCapture log;
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_FALSE(events.ok());
    EXPECT_TRUE(events.error().startsWith("Failed to initialize Google Sheets: ")) << events.error();
    EXPECT_TRUE(events.error().contains("not valid JSON")) << events.error();
    EXPECT_FALSE(events.error().contains("BEGIN")) << events.error();
    wait(NotificationsProvider::init());
    EXPECT_TRUE(log.contains("talvor.notifications", "Failed to initialize NotificationsProvider: "));
    EXPECT_EQ(emu.requestCount(), 0);
}

TEST_F(Records, NoAnswerFailsInTime) {
    Timings timings = Timings::current();
    timings.sheetsTimeout = std::chrono::milliseconds(400);
    timings.maxRetries = 1;
    Timings::set(timings);
    ASSERT_TRUE(emu.setLatency(3000, "spreadsheets.get"));
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_FALSE(events.ok());
    EXPECT_TRUE(events.error().contains("no answer")) << events.error();
    emu.clearFaults();
}

TEST_F(Records, HandlesStoredBeforeAFailureStayUsable) {
    initOk();
    GoogleSheetApi::resetForTesting();
    ASSERT_TRUE(emu.failNext(100, 500, "values.batchGet")); // init fails after storing the handles
    EXPECT_FALSE(wait(GoogleSheetApi::init()).ok());
    emu.clearFaults();
    emu.resetCounters();
    EXPECT_TRUE(wait(GoogleSheetApi::getEvents()).ok());
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 0);
}

TEST_F(Records, TwentyDevicesAppendingAtOnceGetTwentyRows) {
    initOk();
    QList<std::shared_ptr<SheetsConnection>> devices;
    for (int i = 0; i < 20; ++i)
        devices.append(device());
    Worksheet schedule = *wait(devices.first()->open())->find("schedule");
    for (auto &d : devices) // every device has its token before the race
        ASSERT_TRUE(wait(d->accessToken()).ok());
    ASSERT_TRUE(emu.setLatency(20));
    auto race = [](QList<std::shared_ptr<SheetsConnection>> devices, Worksheet sheet) -> QCoro::Task<int> {
        std::vector<QCoro::Task<Result<int>>> appends;
        for (int i = 0; i < devices.size(); ++i)
            appends.push_back(
                devices[i]->appendRow(sheet, {QString::number(1000 + i), QStringLiteral("device")}));
        int ok = 0;
        for (auto &a : appends)
            ok += (co_await a).ok();
        co_return ok;
    };
    EXPECT_EQ(wait(race(devices, schedule)), 20);
    const Rows rows = rowsOf("schedule");
    ASSERT_EQ(rows.size(), 21);
    QSet<QString> seen;
    for (const QStringList &row : rows.mid(1))
        seen.insert(row.value(0));
    EXPECT_EQ(seen.size(), 20);
}

TEST_F(Records, DeletionActsOnTheRowThatHoldsTheRecordNow) {
    initOk();
    ASSERT_TRUE(
        wait(GoogleSheetApi::addEvent({{"name", "keep"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(15, 0)); });
    ASSERT_TRUE(
        wait(GoogleSheetApi::addEvent({{"name", "gone"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    const auto before = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(before.ok());
    const QString goneId = before->at(1).value("id").toString();

    // Another device inserts two rows above after this one loaded the schedule.
    Rows rows = rowsOf("schedule");
    rows.insert(1, {"1", "other", "", "t", "x", "1"});
    rows.insert(1, {"2", "other", "", "t", "x", "1"});
    QJsonArray json;
    for (const QStringList &row : rows)
        json.append(QJsonArray::fromStringList(row));
    ASSERT_TRUE(emu.putSheet("schedule", json));

    EXPECT_TRUE(wait(GoogleSheetApi::deleteEvent(goneId)));
    QStringList names;
    for (const QStringList &row : rowsOf("schedule").mid(1))
        names.append(row.value(1));
    EXPECT_EQ(names, QStringList({"other", "other", "keep"}));
}

// Deleted by hand after init: the first request that misses the worksheet has init look again (and
// make it anew with its header), then runs once more.
TEST_F(Records, AWorksheetGoneSinceInitIsLookedUpAgain) {
    initOk();
    ASSERT_TRUE(wait(GoogleSheetApi::addEvent({{"name", "a"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    ApiClient api(emu);
    const qint64 scheduleId = emu.sheetInfo("schedule").value("sheetId").toInteger();
    ASSERT_EQ(api.batchUpdate({QJsonObject{{"deleteSheet", QJsonObject{{"sheetId", scheduleId}}}}}).status,
              200);

    emu.resetCounters();
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(events.ok()) << events.error();
    EXPECT_TRUE(events->isEmpty());
    EXPECT_EQ((rowsOf("schedule")), (Rows{{"ID", "Name", "Description", "Type", "Time", "Day"}}));
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 1);
    emu.resetCounters();
    ASSERT_TRUE(wait(GoogleSheetApi::init()).ok());
    EXPECT_EQ(emu.requestCount(), 0);

    // Made anew by another device under a new sheet id: a deletion by row still reaches it.
    ASSERT_TRUE(wait(GoogleSheetApi::addEvent({{"name", "b"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    const QJsonArray rows = emu.sheetValues("schedule");
    const qint64 again = emu.sheetInfo("schedule").value("sheetId").toInteger();
    ASSERT_EQ(api.batchUpdate({QJsonObject{{"deleteSheet", QJsonObject{{"sheetId", again}}}}}).status, 200);
    ASSERT_TRUE(emu.putSheet("schedule", rows));
    ASSERT_NE(emu.sheetInfo("schedule").value("sheetId").toInteger(), again);
    EXPECT_TRUE(wait(GoogleSheetApi::deleteEvent(rows.at(1).toArray().at(0).toVariant().toString())));
    EXPECT_EQ(rowsOf("schedule").size(), 1);
}

// The Inbox's lists in one request; rows that lack their last cells still show.
TEST_F(Records, FeedbackAndComplaintsTogetherInOneRead) {
    ASSERT_TRUE(
        emu.putSheet("feedback", QJsonArray{QJsonArray{"id", "message", "timestamp"},
                                            QJsonArray{"7", "Great", "'2025-08-27T10:00:00.000"},
                                            QJsonArray{"7", "No stamp"}, QJsonArray{},
                                            QJsonArray{"anonymous", "Again", "'2025-08-27T11:00:00"}}));
    ASSERT_TRUE(emu.putSheet(
        "complaints", QJsonArray{QJsonArray{"id", "message", "title", "type", "timestamp", "status"},
                                 QJsonArray{"1", "m", "Early", "App Bug", "'2025-08-27T09:00:00", "finished"},
                                 QJsonArray{"2", "m", "No status", "Other", "'2025-08-27T11:00:00"},
                                 QJsonArray{"3", "m", "Late", "Other", "'2025-08-27T10:00:00", "ongoing"}}));
    initOk();
    emu.resetCounters();
    const auto inbox = wait(GoogleSheetApi::getFeedbackAndComplaints());
    ASSERT_TRUE(inbox.ok()) << inbox.error();
    EXPECT_EQ(emu.requestCount(), 1);
    EXPECT_EQ(emu.requestCount("values.batchGet"), 1);
    ASSERT_EQ(inbox->feedback.size(), 3);
    EXPECT_EQ(inbox->feedback[1].value("message").toString(), "No stamp");
    EXPECT_FALSE(inbox->feedback[1].contains("timestamp"));
    EXPECT_EQ(ids(inbox->complaints), QStringList({"2", "3", "1"}));
    EXPECT_FALSE(inbox->complaints[0].contains("status"));

    emu.failNext(100, 500, "values.batchGet");
    EXPECT_FALSE(wait(GoogleSheetApi::getFeedbackAndComplaints()).ok());
}

talvor::test::EmulatorProcess::Options notShared() {
    talvor::test::EmulatorProcess::Options options;
    options.shared = false;
    return options;
}

class NotShared : public SheetsTest {
protected:
    NotShared()
        : SheetsTest(notShared()) {}
};

TEST_F(NotShared, SpreadsheetNotSharedWithTheAccountFails) {
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_FALSE(events.ok());
    EXPECT_EQ(events.error(), "Failed to initialize Google Sheets: The caller does not have permission");
    EXPECT_FALSE(wait(GoogleSheetApi::addComplaint("m", "t", "x")));
    EXPECT_FALSE(wait(GoogleSheetApi::updateComplaintStatus("1", "finished")));
}

} // namespace
