// spreadsheets.get and spreadsheets.batchUpdate: worksheets, grid sizes, grid errors, error shapes.
#include "ApiClient.h"

using talvor::test::EmulatorProcess;

namespace {

QJsonObject sheetProps(const Reply &r, const QString &title) {
    for (const QJsonValue &s : r.json.value("sheets").toArray())
        if (s.toObject().value("properties").toObject().value("title").toString() == title)
            return s.toObject().value("properties").toObject();
    return {};
}

TEST(Grid, NewSpreadsheetAndFieldMask) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r = api.get(api.sheet());
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.json.value("properties").toObject().value("locale"), QJsonValue("en_US"));
    EXPECT_EQ(sheetProps(r, "Sheet1"),
              (QJsonObject{{"sheetId", 0},
                           {"title", "Sheet1"},
                           {"index", 0},
                           {"sheetType", "GRID"},
                           {"gridProperties", QJsonObject{{"rowCount", 1000}, {"columnCount", 26}}}}));
    r = api.get(api.sheet("?fields=" + enc("sheets.properties(sheetId,title)")));
    EXPECT_EQ(
        r.json,
        (QJsonObject{{"sheets", QJsonArray{QJsonObject{
                                    {"properties", QJsonObject{{"sheetId", 0}, {"title", "Sheet1"}}}}}}}));
}

TEST(Grid, AddSheetDefaultsAndExistingTitle) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r = api.batchUpdate(QJsonArray{
        QJsonObject{{"addSheet", QJsonObject{{"properties", QJsonObject{{"title", "schedule"}}}}}}});
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonObject props = r.json.value("replies")
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value("addSheet")
                                  .toObject()
                                  .value("properties")
                                  .toObject();
    EXPECT_EQ(props.value("title"), QJsonValue("schedule"));
    EXPECT_EQ(props.value("index"), QJsonValue(1));
    EXPECT_EQ(props.value("sheetType"), QJsonValue("GRID"));
    EXPECT_GT(props.value("sheetId").toDouble(), 0);
    EXPECT_EQ(props.value("gridProperties"),
              QJsonValue(QJsonObject{{"rowCount", 1000}, {"columnCount", 26}}));

    for (const char *title : {"schedule", "Schedule", "SCHEDULE"}) {
        r = api.batchUpdate(QJsonArray{
            QJsonObject{{"addSheet", QJsonObject{{"properties", QJsonObject{{"title", title}}}}}}});
        EXPECT_EQ(r.status, 400);
        EXPECT_EQ(errorMessage(r),
                  QStringLiteral("Invalid requests[0].addSheet: A sheet with the name \"%1\" already "
                                 "exists. Please enter another name.")
                      .arg(QLatin1String(title)));
        EXPECT_EQ(r.json.value("error").toObject().value("status"), QJsonValue("INVALID_ARGUMENT"));
        EXPECT_EQ(r.json.value("error").toObject().value("code"), QJsonValue(400));
    }
    EXPECT_EQ(emu.sheetTitles(), (QStringList{"Sheet1", "schedule"}));
}

TEST(Grid, BatchUpdateIsAllOrNothing) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const Reply r = api.batchUpdate(
        QJsonArray{QJsonObject{{"addSheet", QJsonObject{{"properties", QJsonObject{{"title", "guide"}}}}}},
                   QJsonObject{{"addSheet", QJsonObject{{"properties", QJsonObject{{"title", "sheet1"}}}}}}});
    EXPECT_EQ(r.status, 400);
    EXPECT_TRUE(errorMessage(r).startsWith("Invalid requests[1].addSheet: "));
    EXPECT_EQ(emu.sheetTitles(), QStringList{"Sheet1"});
}

TEST(Grid, WritesOutsideTheGridAreRefusedUntilItGrows) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r = api.update("Sheet1!A1001", QJsonArray{QJsonArray{"x"}});
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(errorMessage(r), "Range (Sheet1!A1001) exceeds grid limits. Max rows: 1000, max columns: 26");
    r = api.update("Sheet1!Y1", QJsonArray{QJsonArray{1, 2, 3}});
    EXPECT_EQ(errorMessage(r), "Range (Sheet1!Y1:AA1) exceeds grid limits. Max rows: 1000, max columns: 26");
    EXPECT_EQ(emu.sheetValues("Sheet1"), QJsonArray());

    r = api.batchUpdate(QJsonArray{QJsonObject{
        {"appendDimension", QJsonObject{{"sheetId", 0}, {"dimension", "ROWS"}, {"length", 100}}}}});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("replies"), QJsonValue(QJsonArray{QJsonObject{}}));
    EXPECT_EQ(api.update("Sheet1!A1001", QJsonArray{QJsonArray{"x"}}).status, 200);

    r = api.batchUpdate(QJsonArray{QJsonObject{
        {"updateSheetProperties",
         QJsonObject{{"properties",
                      QJsonObject{{"sheetId", 0},
                                  {"gridProperties", QJsonObject{{"rowCount", 1200}, {"columnCount", 30}}}}},
                     {"fields", "gridProperties.rowCount,gridProperties.columnCount"}}}}});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(api.update("Sheet1!AD1200", QJsonArray{QJsonArray{"corner"}}).status, 200);
    const QJsonObject info = emu.sheetInfo("Sheet1");
    EXPECT_EQ(info.value("rowCount"), QJsonValue(1200));
    EXPECT_EQ(info.value("columnCount"), QJsonValue(30));
    EXPECT_EQ(api.read("Sheet1!AD1200").json.value("values"), QJsonValue(QJsonArray{QJsonArray{"corner"}}));
}

struct DimCase {
    const char *name;
    QJsonObject request;
    int status;
    const char *message; // error message, or "" when accepted
    int rowCount;        // afterwards
    int columnCount;
};

class Dimensions : public ::testing::TestWithParam<DimCase> {};

TEST_P(Dimensions, ChangeTheGrid) {
    const DimCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("T", QJsonArray{QJsonArray{"r1"}, QJsonArray{"r2"}, QJsonArray{"r3"}}, 5, 4));
    ApiClient api(emu);
    const qint64 id = qint64(emu.sheetInfo("T").value("sheetId").toDouble());
    QJsonObject req = c.request;
    // Point the request at worksheet T.
    const QString kind = req.begin().key();
    QJsonObject inner = req.begin().value().toObject();
    if (inner.contains("range")) {
        QJsonObject range = inner.value("range").toObject();
        range.insert("sheetId", double(id));
        inner.insert("range", range);
    } else if (inner.contains("properties")) {
        QJsonObject p = inner.value("properties").toObject();
        p.insert("sheetId", double(id));
        inner.insert("properties", p);
    } else {
        inner.insert("sheetId", double(id));
    }
    const Reply r = api.batchUpdate(QJsonArray{QJsonObject{{kind, inner}}});
    EXPECT_EQ(r.status, c.status) << r.body;
    if (c.status != 200) {
        EXPECT_EQ(errorMessage(r).toStdString(), c.message);
    }
    EXPECT_EQ(emu.sheetInfo("T").value("rowCount"), QJsonValue(c.rowCount));
    EXPECT_EQ(emu.sheetInfo("T").value("columnCount"), QJsonValue(c.columnCount));
}

QJsonObject rows(const char *kind, int start, int end) {
    return QJsonObject{
        {kind, QJsonObject{
                   {"range", QJsonObject{{"dimension", "ROWS"}, {"startIndex", start}, {"endIndex", end}}}}}};
}

QJsonObject gridUpdate(QJsonObject grid, const char *fields) {
    return QJsonObject{
        {"updateSheetProperties",
         QJsonObject{{"properties", QJsonObject{{"gridProperties", grid}}}, {"fields", fields}}}};
}

INSTANTIATE_TEST_SUITE_P(
    Reference, Dimensions,
    ::testing::Values(
        DimCase{"DeleteSecondRow", rows("deleteDimension", 1, 2), 200, "", 4, 4},
        DimCase{"DeleteAllRows", rows("deleteDimension", 0, 5), 400,
                "Invalid requests[0].deleteDimension: You can't delete all the rows on the sheet.", 5, 4},
        DimCase{"InsertRows", rows("insertDimension", 1, 3), 200, "", 7, 4},
        DimCase{"AppendColumns",
                QJsonObject{{"appendDimension", QJsonObject{{"dimension", "COLUMNS"}, {"length", 3}}}}, 200,
                "", 5, 7},
        DimCase{"PastTheCellLimit",
                QJsonObject{{"appendDimension", QJsonObject{{"dimension", "ROWS"}, {"length", 20000000}}}},
                400,
                "Invalid requests[0].appendDimension: This action would increase the number of cells in the "
                "workbook "
                "above the limit of 10000000 cells.",
                5, 4},
        DimCase{"GrowRowsOnly", gridUpdate(QJsonObject{{"rowCount", 50}}, "gridProperties.rowCount"), 200, "",
                50, 4},
        DimCase{"SlashMask", gridUpdate(QJsonObject{{"columnCount", 9}}, "gridProperties/columnCount"), 200,
                "", 5, 9},
        DimCase{"BareMaskZeroesUnsentCounts", gridUpdate(QJsonObject{{"columnCount", 9}}, "gridProperties"),
                400, "Invalid requests[0].updateSheetProperties: You can't delete all the rows on the sheet.",
                5, 4}),
    [](const ::testing::TestParamInfo<DimCase> &info) { return std::string(info.param.name); });

TEST(Grid, DeletedRowsMoveTheRowsBelowUp) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(
        emu.putSheet("T", QJsonArray{QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{"b"}, QJsonArray{"c"}}));
    ApiClient api(emu);
    const double id = emu.sheetInfo("T").value("sheetId").toDouble();
    const Reply r = api.batchUpdate(QJsonArray{QJsonObject{
        {"deleteDimension",
         QJsonObject{
             {"range",
              QJsonObject{{"sheetId", id}, {"dimension", "ROWS"}, {"startIndex", 2}, {"endIndex", 3}}}}}}});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(emu.sheetValues("T"), (QJsonArray{QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{"c"}}));
    EXPECT_EQ(emu.sheetInfo("T").value("rowCount"), QJsonValue(999));
}

TEST(Grid, UnknownRequestKindAndEmptyBatch) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r = api.batchUpdate(QJsonArray{QJsonObject{{"frobnicate", QJsonObject{}}}});
    EXPECT_EQ(r.status, 400);
    EXPECT_TRUE(errorMessage(r).contains("Unknown name \"frobnicate\""));
    r = api.batchUpdate(QJsonArray{});
    EXPECT_EQ(r.status, 400);
}

} // namespace
