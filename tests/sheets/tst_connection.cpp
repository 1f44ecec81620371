// The spreadsheet client against the emulator: token exchange, the worksheet operations, values
// as texts, retries and failures.
#include "SheetsTestSupport.h"

#include <QCoroTimer>

namespace {

class Connection : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        if (HasFatalFailure())
            return;
        conn = device();
        ASSERT_TRUE(conn);
    }

    Worksheet sheet(const QString &title) {
        const Result<Spreadsheet> opened = wait(conn->open());
        EXPECT_TRUE(opened.ok()) << opened.error();
        if (!opened.ok())
            return {};
        const std::optional<Worksheet> found = opened->find(title);
        EXPECT_TRUE(found.has_value()) << title;
        return found.value_or(Worksheet{});
    }

    std::shared_ptr<SheetsConnection> conn;
};

TEST_F(Connection, OneTokenServesManyRequests) {
    const Worksheet s = sheet("Sheet1");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(wait(conn->readAllRows(s)).ok());
    EXPECT_EQ(emu.requestCount("token"), 1) << QJsonDocument(emu.requestLog()).toJson().toStdString();
}

TEST_F(Connection, ConcurrentCallersShareOneTokenRequest) {
    emu.setLatency(100, "token");
    auto all = [](std::shared_ptr<SheetsConnection> c) -> QCoro::Task<int> {
        auto a = c->open();
        auto b = c->open();
        auto d = c->open();
        int ok = 0;
        ok += (co_await a).ok();
        ok += (co_await b).ok();
        ok += (co_await d).ok();
        co_return ok;
    };
    EXPECT_EQ(wait(all(conn)), 3);
    EXPECT_EQ(emu.requestCount("token"), 1);
}

TEST_F(Connection, ExpiredTokenIsRenewedOnce) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.expireTokens());
    const auto rows = wait(conn->readAllRows(s));
    EXPECT_TRUE(rows.ok()) << rows.error();
    EXPECT_EQ(emu.requestCount("token"), 2);
}

TEST_F(Connection, AWriteRefusedForAnExpiredTokenIsSentOnceMore) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.expireTokens());
    ASSERT_TRUE(wait(conn->writeCell(s, 2, 1, "once")).ok());
    EXPECT_EQ(rowsOf("Sheet1"), (QList<QStringList>{{"", "once"}}));
    EXPECT_EQ(emu.requestCount("values.update"), 2); // refused with 401, so not applied
    EXPECT_EQ(emu.requestCount("token"), 2);
}

TEST_F(Connection, TokenIsRenewedShortlyBeforeItExpires) {
    Timings timings = Timings::current();
    timings.tokenRenewMargin = std::chrono::seconds(3600); // every token is already "about to expire"
    Timings::set(timings);
    auto eager = device();
    ASSERT_TRUE(wait(eager->open()).ok());
    ASSERT_TRUE(wait(eager->open()).ok());
    EXPECT_EQ(emu.requestCount("token"), 2);
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 2);
}

TEST_F(Connection, RefusedTokenCarriesTheServiceMessage) {
    QJsonObject stranger =
        Emulator::makeServiceAccount(emu.tokenUri(), "stranger@elsewhere.iam.gserviceaccount.com");
    useSettings(stranger, emu.spreadsheetId());
    auto other = device();
    ASSERT_TRUE(other);
    const auto opened = wait(other->open());
    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(opened.error().contains("account not found")) << opened.error();
    EXPECT_EQ(emu.requestCount("spreadsheets.get"), 0);
}

TEST_F(Connection, AddingATakenTitleFails) {
    const auto added = wait(conn->addWorksheet("sheet1"));
    ASSERT_FALSE(added.ok());
    EXPECT_TRUE(added.error().contains("already exists")) << added.error();
    const auto fresh = wait(conn->addWorksheet("Jon's \"Data\" 1"));
    ASSERT_TRUE(fresh.ok()) << fresh.error();
    EXPECT_EQ(fresh->rowCount, 1000);
    EXPECT_EQ(fresh->columnCount, 26);
    EXPECT_TRUE(wait(conn->writeRow(*fresh, 1, {"a", "b"})).ok());
    EXPECT_EQ(wait(conn->readRow(*fresh, 1)).value(), QStringList({"a", "b"}));
}

TEST_F(Connection, ReadsLeaveTrailingEmptiesOut) {
    ASSERT_TRUE(emu.putSheet("t", QJsonArray{QJsonArray{"h1", "h2", "h3"}, QJsonArray{"a", "", "c"},
                                             QJsonArray{}, QJsonArray{"x", "y"}}));
    const Worksheet s = sheet("t");
    const auto rows = wait(conn->readAllRows(s));
    ASSERT_TRUE(rows.ok()) << rows.error();
    EXPECT_EQ(*rows, (QList<QStringList>{{"h1", "h2", "h3"}, {"a", "", "c"}, {}, {"x", "y"}}));
    EXPECT_EQ(wait(conn->readRow(s, 3)).value(), QStringList());
    EXPECT_EQ(wait(conn->readRow(s, 4)).value(), QStringList({"x", "y"}));
    EXPECT_EQ(wait(conn->readRow(s, 900)).value(), QStringList());
}

TEST_F(Connection, WritingBeyondTheGridGrowsItFirst) {
    ASSERT_TRUE(emu.putSheet("small", QJsonArray{QJsonArray{"h"}}, 3, 2));
    const Worksheet s = sheet("small");
    const auto written = wait(conn->writeRow(s, 6, {"a", "b", "c", "d"}));
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_GE(emu.sheetInfo("small").value("rowCount").toInt(), 6);
    EXPECT_GE(emu.sheetInfo("small").value("columnCount").toInt(), 4);
    ASSERT_TRUE(wait(conn->writeCell(s, 7, 8, "far")).ok());
    EXPECT_EQ(rowsOf("small").value(7), QStringList({"", "", "", "", "", "", "far"}));
}

TEST_F(Connection, AppendGoesAfterTheLastRowWithContent) {
    // A blank row inside the data does not end the table.
    ASSERT_TRUE(emu.putSheet(
        "t", QJsonArray{QJsonArray{"id", "v"}, QJsonArray{"1", "a"}, QJsonArray{}, QJsonArray{"3", "c"}}));
    const Worksheet s = sheet("t");
    const auto row = wait(conn->appendRow(s, {"4", "d"}));
    ASSERT_TRUE(row.ok()) << row.error();
    EXPECT_EQ(*row, 5);
    EXPECT_EQ(rowsOf("t"), (QList<QStringList>{{"id", "v"}, {"1", "a"}, {}, {"3", "c"}, {"4", "d"}}));
}

TEST_F(Connection, AppendRowMapPlacesByExactHeaderText) {
    ASSERT_TRUE(emu.putSheet("m", QJsonArray{QJsonArray{"message", "id", "Timestamp"}}));
    const Worksheet s = sheet("m");
    const auto appended = wait(
        conn->appendRowMap(s, {{"id", "7"}, {"message", "hello"}, {"timestamp", "dropped"}, {"x", "y"}}));
    ASSERT_TRUE(appended.ok()) << appended.error();
    EXPECT_TRUE(*appended);
    EXPECT_EQ(rowsOf("m").value(1), QStringList({"hello", "7"}));

    ASSERT_TRUE(emu.putSheet("empty", QJsonArray{}));
    const auto none = wait(conn->appendRowMap(sheet("empty"), {{"id", "1"}}));
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(*none);
    EXPECT_TRUE(emu.sheetValues("empty").isEmpty());
}

TEST_F(Connection, DeleteRowMovesTheRowsBelowUp) {
    ASSERT_TRUE(
        emu.putSheet("t", QJsonArray{QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{"b"}, QJsonArray{"c"}}));
    ASSERT_TRUE(wait(conn->deleteRow(sheet("t"), 3)).ok());
    EXPECT_EQ(rowsOf("t"), (QList<QStringList>{{"h"}, {"a"}, {"c"}}));
}

// Texts stay texts under USER_ENTERED; plain decimals become numbers and read back as the same digits.
TEST_F(Connection, WrittenTextsReadBackUnchanged) {
    const QStringList texts{"9-10",
                            "14:05",
                            "09:00 - 10:30",
                            "=1+1",
                            "+216 71 000 000",
                            "-",
                            "1/2",
                            "TRUE",
                            "false",
                            "10%",
                            "$5",
                            "2025-08-27",
                            "2025-08-27T14:05:09.123",
                            "2025-08-27T14:05:09.123456",
                            "007",
                            "2.50",
                            "'quoted",
                            "1e5",
                            "-5 apples",
                            "@home",
                            "café ☕",
                            "line one\nline two",
                            ""};
    const QStringList numbers{"1756303509123", "2.5", "42", "0", "-7", "0.125", "100"};
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(wait(conn->appendRow(s, texts)).ok());
    ASSERT_TRUE(wait(conn->appendRow(s, numbers)).ok());

    const auto rows = wait(conn->readAllRows(s));
    ASSERT_TRUE(rows.ok()) << rows.error();
    ASSERT_EQ(rows->size(), 2);
    QStringList expectedTexts = texts;
    expectedTexts.removeLast(); // the trailing empty cell is left out
    for (qsizetype i = 0; i < expectedTexts.size(); ++i)
        EXPECT_EQ(rows->at(0).value(i), expectedTexts.at(i)) << "written " << expectedTexts.at(i);
    EXPECT_EQ(rows->at(1), numbers);

    // Stored as numbers, not as texts that look like numbers.
    const QJsonArray stored = emu.sheetValues("Sheet1");
    for (const QJsonValue &cell : stored.at(1).toArray())
        EXPECT_TRUE(cell.isDouble()) << QJsonDocument(QJsonArray{cell}).toJson().toStdString();
    for (const QJsonValue &cell : stored.at(0).toArray())
        EXPECT_TRUE(cell.isString()) << QJsonDocument(QJsonArray{cell}).toJson().toStdString();
}

TEST_F(Connection, ReadsAreRetriedAfterTransientFailures) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.failNext(2, 500, "values.get"));
    EXPECT_TRUE(wait(conn->readAllRows(s)).ok());
    ASSERT_TRUE(emu.failNext(1, 429, "values.get"));
    ASSERT_TRUE(emu.failNext(1, 503, "values.get"));
    EXPECT_TRUE(wait(conn->readAllRows(s)).ok());
    EXPECT_EQ(emu.requestCount("values.get"), 6);
}

TEST_F(Connection, ReadsGiveUpWithTheServiceMessage) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.failNext(10, 500, "values.get"));
    const auto rows = wait(conn->readAllRows(s));
    ASSERT_FALSE(rows.ok());
    EXPECT_TRUE(rows.error().contains("Internal error encountered.")) << rows.error();
    EXPECT_EQ(emu.requestCount("values.get"), 1 + conn->options().maxRetries);
}

TEST_F(Connection, AWriteThatMayHaveBeenAppliedIsNotSentAgain) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.failNext(1, 500, "values.append"));
    const auto row = wait(conn->appendRow(s, {"once"}));
    EXPECT_FALSE(row.ok());
    EXPECT_EQ(emu.requestCount("values.append"), 1);
}

TEST_F(Connection, AWriteRefusedForQuotaIsSentAgain) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.failNext(2, 429, "values.append"));
    const auto row = wait(conn->appendRow(s, {"once"}));
    ASSERT_TRUE(row.ok()) << row.error();
    EXPECT_EQ(emu.requestCount("values.append"), 3);
    EXPECT_EQ(rowsOf("Sheet1"), QList<QStringList>{{"once"}});
}

TEST_F(Connection, NoAnswerEndsWithATimeOut) {
    Timings timings = Timings::current();
    timings.sheetsTimeout = std::chrono::milliseconds(400);
    timings.maxRetries = 1;
    Timings::set(timings);
    auto impatient = device();
    ASSERT_TRUE(wait(impatient->open()).ok());
    ASSERT_TRUE(emu.setLatency(3000, "values.get"));
    const auto rows = wait(impatient->readAllRows(Worksheet{0, "Sheet1", 1000, 26}));
    ASSERT_FALSE(rows.ok());
    EXPECT_TRUE(rows.error().contains("no answer")) << rows.error();
    emu.clearFaults();
}

TEST_F(Connection, MalformedAnswersAreFailures) {
    const Worksheet s = sheet("Sheet1");
    ASSERT_TRUE(emu.failNextWithBody(10, 200, "{\"values\": [[", "values.get"));
    const auto rows = wait(conn->readAllRows(s));
    ASSERT_FALSE(rows.ok());
    EXPECT_TRUE(rows.error().contains("malformed")) << rows.error();
    emu.clearFaults();
    // Well-formed JSON of the wrong shape is no better.
    for (const char *body : {"{\"values\": \"x\"}", "{\"values\": [[\"a\"], 7]}", "[]"}) {
        ASSERT_TRUE(emu.failNextWithBody(10, 200, body, "values.get"));
        const auto odd = wait(conn->readAllRows(s));
        EXPECT_FALSE(odd.ok()) << body;
        emu.clearFaults();
    }
    ASSERT_TRUE(emu.failNextWithBody(10, 200, "{\"properties\": {}}", "spreadsheets.get"));
    EXPECT_FALSE(wait(conn->open()).ok());
    emu.clearFaults();
    ASSERT_TRUE(emu.failNextWithBody(1, 200, "<html>", "token"));
    conn->dropAccessToken();
    EXPECT_TRUE(wait(conn->readAllRows(s)).ok()); // the token request is tried again
}

} // namespace
