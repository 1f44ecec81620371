// GoogleSheetApi against the emulator: set-up, the record operations, failures and concurrent writers.
#include "SheetsTestSupport.h"

#include "../emulator/ApiClient.h"

#include <QTest>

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

// A cold start on a set-up spreadsheet: the poller's store and the schedule's open at once, then
// the schedule's events. One token and one metadata read for both (it was two of each).
TEST_F(Records, AColdStartAsksForOneTokenAndReadsTheMetadataOnce) {
    initOk();
    wait(NotificationsProvider::init());
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    useSettings(emu.serviceAccountJson(), emu.spreadsheetId());
    emu.resetCounters();
    auto coldStart = []() -> QCoro::Task<bool> {
        auto notifications = NotificationsProvider::init();
        auto records = GoogleSheetApi::init();
        co_await notifications;
        const bool ok = (co_await records).ok();
        co_return ok && (co_await GoogleSheetApi::getEvents()).ok();
    };
    ASSERT_TRUE(emu.setLatency(30));
    EXPECT_TRUE(wait(coldStart()));
    EXPECT_EQ(emu.requestCount("token"), 1);
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 1);
    EXPECT_LE(emu.requestCount(), 6) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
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

namespace {

// One kind of record the app deletes: its worksheet, four rows (the header, X, K, C) and the
// deletion of K as the app asks for it.
struct DeletedKind {
    const char *name;
    const char *title;
    QJsonArray rows;
    std::function<QCoro::Task<bool>()> deleteK;
};

QCoro::Task<bool> deletedOk(QCoro::Task<Result<bool>> task) {
    const Result<bool> done = co_await std::move(task);
    co_return done.ok() && *done;
}

std::vector<DeletedKind> deletedKinds() {
    // C carries a text that reads like a number ("007") and a real number: put back, each keeps its type.
    return {
        {"events", "schedule",
         {QJsonArray{"ID", "Name", "Description", "Type", "Time", "Day"},
          QJsonArray{1, "Registration", "", "general", "08:00 - 09:00", 1},
          QJsonArray{2, "Keynote: Mediterranean futures", "", "keynote", "09:00 - 10:00", 1},
          QJsonArray{3, "Coffee break", "007", "food", "10:00 - 10:30", 1}},
         [] { return GoogleSheetApi::deleteEvent("2"); }},
        {"guide items", "guide",
         {QJsonArray{"id", "category", "title", "description"}, QJsonArray{1, "Shopping", "Souks", "Bargain"},
          QJsonArray{2, "Food", "Brik", "Crisp"}, QJsonArray{3, "Transport", "Louage", "007"}},
         [] { return GoogleSheetApi::deleteGuideItem("2"); }},
        {"feedback", "feedback",
         {QJsonArray{"id", "message", "timestamp"}, QJsonArray{7, "Great", "2025-08-27T10:00:00.000"},
          QJsonArray{7, "Too cold", "2025-08-27T11:00:00.000"}, QJsonArray{8, "007", "2025-08-27T12:00:00.000"}},
         [] { return GoogleSheetApi::deleteFeedback("7", "Too cold", "2025-08-27T11:00:00.000"); }},
        {"complaints", "complaints",
         {QJsonArray{"id", "message", "title", "type", "timestamp", "status"},
          QJsonArray{1, "Projector", "Room A", "Technical Issue", "2025-08-27T09:00:00", "ongoing"},
          QJsonArray{2, "Cold food", "Lunch", "Other", "2025-08-27T11:00:00", "ongoing"},
          QJsonArray{3, "007", "Badge", "Other", "2025-08-27T12:00:00", "finished"}},
         [] { return GoogleSheetApi::deleteComplaint("2"); }},
        {"notifications", "notifications",
         {QJsonArray{"title", "message", "type", "id", "send_at"}, QJsonArray{"Welcome", "Hello", "System", 10001},
          QJsonArray{"Keynote moved", "Room B", "Event", 10002}, QJsonArray{"Coffee", "007", "Reminder", 10003}},
         [] {
             return deletedOk(NotificationsProvider::deleteNotification(
                 3, {{"title", "Keynote moved"}, {"message", "Room B"}, {"type", "Event"}}));
         }},
    };
}

class CheckedDeletion : public Records, public ::testing::WithParamInterface<int> {
protected:
    const DeletedKind kind = deletedKinds().at(size_t(GetParam()));

    void SetUp() override {
        Records::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(emu.putSheet(kind.title, kind.rows, 1000, 26, true));
        initOk();
        wait(NotificationsProvider::init());
    }
    // Another organiser's device deleting row `row` (it read the worksheet a moment earlier).
    QCoro::Task<Result<bool>> otherDeletes(int row) {
        const std::shared_ptr<SheetsConnection> other = device();
        const Result<Spreadsheet> opened = co_await other->open();
        if (!opened)
            co_return Result<bool>::failure(opened.error());
        co_return co_await other->deleteRow(*opened->find(kind.title), row);
    }
    QJsonArray rowsExcept(std::initializer_list<int> gone) const {
        QJsonArray out;
        for (qsizetype r = 0; r < kind.rows.size(); ++r)
            if (std::find(gone.begin(), gone.end(), int(r)) == gone.end())
                out.append(kind.rows.at(r));
        return out;
    }
};

// Deleting K (row 3) while another organiser's deletion of X (row 2) lands between this device's
// read and its deletion: row 3 then holds C. The deletion sees C go, puts it back where and as it
// was, and deletes K.
TEST_P(CheckedDeletion, ARowMovedIntoPlaceIsPutBackAndTheRecordDeleted) {
    ASSERT_TRUE(emu.setLatency(400, "spreadsheets.batchUpdate"));
    QCoro::Task<Result<bool>> other = otherDeletes(2);
    QTest::qWait(100); // the other's deletion is on its way; this device reads now
    LogCapture log;
    const bool deleted = wait(kind.deleteK());
    ASSERT_TRUE(wait(std::move(other)).ok());
    EXPECT_TRUE(deleted) << kind.name;
    EXPECT_EQ(emu.sheetValues(kind.title), rowsExcept({1, 2})) << kind.name;
    EXPECT_TRUE(log.contains("talvor.sheets", "took another row")) << kind.name;
}

// Both organisers delete K at once: the second deletion takes C, sees it, puts it back.
TEST_P(CheckedDeletion, TwoDeletionsOfOneRecordLeaveTheOthers) {
    ASSERT_TRUE(emu.setLatency(400, "spreadsheets.batchUpdate"));
    QCoro::Task<bool> first = kind.deleteK();
    QTest::qWait(100);
    const bool second = wait(kind.deleteK());
    const bool firstDone = wait(std::move(first));
    EXPECT_TRUE(firstDone || second) << kind.name;
    EXPECT_EQ(emu.sheetValues(kind.title), rowsExcept({2})) << kind.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckedDeletion, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int> &info) {
                             QString name = QString::fromLatin1(deletedKinds().at(size_t(info.param)).name);
                             return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

} // namespace

namespace {

// Shared with the device's account as a viewer, as the participants' account is on the main
// spreadsheet: everything reads, every change is refused with Google's 403, once and said plainly.
TEST_F(Records, AViewerReadsAndItsWritesAreRefusedOnceAndPlainly) {
    initOk();
    ASSERT_TRUE(wait(GoogleSheetApi::addEvent({{"name", "Opening"}, {"type", "t"}, {"time", "09:00"}, {"day", "1"}})));
    ASSERT_TRUE(emu.shareSpreadsheet(emu.spreadsheetId(), {}, {emu.clientEmail()}));
    emu.resetCounters();
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(events.ok()) << events.error();
    EXPECT_EQ(events->size(), 1);

    const std::shared_ptr<SheetsConnection> connection = GoogleSheetApi::connection();
    const Result<Spreadsheet> opened = wait(connection->open());
    ASSERT_TRUE(opened.ok()) << opened.error();
    emu.resetCounters();
    const Result<bool> written = wait(connection->writeRow(*opened->find("schedule"), 2, {"x"}));
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().startsWith("this device's account may not change the spreadsheet"))
        << written.error();
    EXPECT_TRUE(written.error().endsWith("The caller does not have permission")) << written.error();
    EXPECT_EQ(writes(), 1) << "refused for lack of right: never sent again";

    emu.resetCounters();
    EXPECT_FALSE(wait(GoogleSheetApi::addEvent({{"name", "Fake"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent(events->first().value("id").toString())));
    EXPECT_LE(writes(), 2);
    EXPECT_EQ(rowsOf("schedule").size(), 2);
    const QJsonArray log = emu.requestLog();
    for (const QJsonValue &entry : log)
        if (entry.toObject().value("endpoint").toString() != "values.get")
            EXPECT_EQ(entry.toObject().value("status").toInt(), 403) << QJsonDocument(log).toJson().toStdString();
}

} // namespace

namespace {

// Least privilege: participants' account is a viewer of the main spreadsheet (programme,
// notifications, guide) and an editor of a second one that holds what they write.
TEST_F(Records, WithAParticipantSpreadsheetParticipantsWriteThereAndOnlyReadTheProgramme) {
    initOk(); // the main spreadsheet set up by an organiser
    ASSERT_TRUE(wait(GoogleSheetApi::addEvent({{"name", "Opening"}, {"type", "t"}, {"time", "09:00"}, {"day", "1"}})));
    const QString theirs = QStringLiteral("participants-spreadsheet");
    ASSERT_TRUE(emu.shareSpreadsheet(theirs, {emu.clientEmail()}, {}));
    ASSERT_TRUE(emu.shareSpreadsheet(emu.spreadsheetId(), {}, {emu.clientEmail()}));
    talvor::test::resetProcess();
    Timings::set(talvor::test::fastTimings());
    talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                          {"participantSpreadsheetId", theirs},
                                          {"serviceAccount", emu.serviceAccountJson()},
                                          {"sheetsApiUrl", emu.baseUrl()}},
                              dir.path());
    initOk();
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(events.ok()) << events.error();
    EXPECT_EQ(events->size(), 1);
    EXPECT_TRUE(wait(GoogleSheetApi::addFeedback("7", "Great congress")));
    EXPECT_TRUE(wait(GoogleSheetApi::addComplaint("Too cold", "Room A", "Other")));
    EXPECT_TRUE(wait(GoogleSheetApi::updatePlayerScore(30, "7", "amira")));
    const auto board = wait(GoogleSheetApi::getLeaderboard());
    ASSERT_TRUE(board.ok()) << board.error();
    EXPECT_EQ(board->size(), 1);
    EXPECT_EQ(emu.sheetValuesOf(theirs, "feedback").size(), 2); // header and the feedback
    EXPECT_EQ(emu.sheetValuesOf(theirs, "complaints").size(), 2);
    EXPECT_EQ(emu.sheetValuesOf(theirs, "game").size(), 2);
    EXPECT_EQ(emu.sheetValues("feedback").size(), 1) << "nothing written to the main spreadsheet";
    // The programme cannot be changed with this account.
    EXPECT_FALSE(wait(GoogleSheetApi::addEvent({{"name", "Fake"}, {"type", "t"}, {"time", "x"}, {"day", "1"}})));
    EXPECT_FALSE(wait(GoogleSheetApi::deleteEvent(events->first().value("id").toString())));
    EXPECT_EQ(emu.sheetValues("schedule").size(), 2);
    // The Inbox (an organiser's device with the same layout) reads the second spreadsheet.
    const auto inbox = wait(GoogleSheetApi::getFeedbackAndComplaints());
    ASSERT_TRUE(inbox.ok()) << inbox.error();
    EXPECT_EQ(inbox->feedback.size(), 1);
    EXPECT_EQ(inbox->complaints.size(), 1);
}

} // namespace
