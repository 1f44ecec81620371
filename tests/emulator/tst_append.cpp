// values.append: where the table is found and where the row lands.
#include "ApiClient.h"

using talvor::test::EmulatorProcess;

namespace {

struct AppendCase {
    const char *name;
    QJsonArray contents; // worksheet "T" before
    const char *range;
    const char *option; // insertDataOption
    QJsonArray values;
    const char *tableRange; // "" when there is none
    const char *updatedRange;
    QJsonArray after; // worksheet afterwards, when checked
};

class Append : public ::testing::TestWithParam<AppendCase> {};

TEST_P(Append, PlacesRowsAfterTheTable) {
    const AppendCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("T", c.contents, 6, 8));
    ApiClient api(emu);
    const Reply r =
        api.append(QString::fromUtf8(c.range), c.values, std::string("&insertDataOption=") + c.option);
    ASSERT_EQ(r.status, 200) << r.body;
    if (*c.tableRange) {
        EXPECT_EQ(r.json.value("tableRange").toString().toStdString(), c.tableRange) << r.body;
    } else {
        EXPECT_FALSE(r.json.contains("tableRange")) << r.body;
    }
    const QJsonObject updates = r.json.value("updates").toObject();
    EXPECT_EQ(updates.value("updatedRange").toString().toStdString(), c.updatedRange) << r.body;
    EXPECT_EQ(updates.value("spreadsheetId").toString(), emu.spreadsheetId());
    if (!c.after.isEmpty()) {
        EXPECT_EQ(emu.sheetValues("T"), c.after);
    }
}

const QJsonArray row3{"x", "y", "z"};

INSTANTIATE_TEST_SUITE_P(
    Reference, Append,
    ::testing::Values(
        AppendCase{"EmptySheet", {}, "T", "OVERWRITE", {row3}, "", "T!A1:C1", {row3}},
        AppendCase{"AfterTheTable",
                   {QJsonArray{"h1", "h2", "h3"}, QJsonArray{1, 2, 3}},
                   "T",
                   "OVERWRITE",
                   {row3},
                   "T!A1:C2",
                   "T!A3:C3",
                   {}},
        AppendCase{"HeaderRangeFindsTheRowsBelow",
                   {QJsonArray{"h1", "h2", "h3"}, QJsonArray{1, 2, 3}, QJsonArray{4, 5, 6}},
                   "T!A1:C1",
                   "OVERWRITE",
                   {row3},
                   "T!A1:C3",
                   "T!A4:C4",
                   {}},
        AppendCase{"ColumnRangeLimitsTheTable",
                   {QJsonArray{"a", "b"}, QJsonArray{"c", "d"}},
                   "T!A:A",
                   "OVERWRITE",
                   {QJsonArray{"n"}},
                   "T!A1:A2",
                   "T!A3",
                   {}},
        AppendCase{"GapInTheFirstRowWholeSheet",
                   {QJsonArray{"a", "", "c"}},
                   "T",
                   "OVERWRITE",
                   {row3},
                   "T!C1",
                   "T!C2:E2",
                   {}},
        AppendCase{"GapInTheFirstRowAnchoredAtA1",
                   {QJsonArray{"a", "", "c"}},
                   "'T'!A1",
                   "OVERWRITE",
                   {row3},
                   "T!A1",
                   "T!A2:C2",
                   {QJsonArray{"a", "", "c"}, row3}},
        AppendCase{"BlankRowEndsTheTable",
                   {QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{}, QJsonArray{"b"}},
                   "T!A1",
                   "OVERWRITE",
                   {QJsonArray{"n"}},
                   "T!A1:A2",
                   "T!A3",
                   {QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{"n"}, QJsonArray{"b"}}},
        AppendCase{"ShortLastRowStillInTheTable",
                   {QJsonArray{"id", "name", "x", "y"}, QJsonArray{1, "a"}},
                   "T!A1",
                   "OVERWRITE",
                   {row3},
                   "T!A1:D2",
                   "T!A3:C3",
                   {}},
        AppendCase{"InsertRowsPushesDown",
                   {QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{}, QJsonArray{"b"}},
                   "T!A1",
                   "INSERT_ROWS",
                   {QJsonArray{"n"}},
                   "T!A1:A2",
                   "T!A3",
                   {QJsonArray{"h"}, QJsonArray{"a"}, QJsonArray{"n"}, QJsonArray{}, QJsonArray{"b"}}},
        AppendCase{"GrowsTheGrid",
                   {QJsonArray{1}, QJsonArray{2}, QJsonArray{3}, QJsonArray{4}, QJsonArray{5}, QJsonArray{6}},
                   "T",
                   "OVERWRITE",
                   {QJsonArray{7}, QJsonArray{8}},
                   "T!A1:A6",
                   "T!A7:A8",
                   {}}),
    [](const ::testing::TestParamInfo<AppendCase> &info) { return std::string(info.param.name); });

TEST(Append, GrowthIsVisibleInTheGrid) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("T", QJsonArray{QJsonArray{"h"}}, 1, 2));
    ApiClient api(emu);
    const Reply r = api.append("T", QJsonArray{QJsonArray{"a", "b", "c"}});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(emu.sheetInfo("T").value("rowCount"), QJsonValue(2));
    EXPECT_EQ(emu.sheetInfo("T").value("columnCount"), QJsonValue(3));
}

TEST(Append, NeedsAValueInputOption) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const Reply r =
        api.post(api.sheet("/values/Sheet1:append"), QJsonObject{{"values", QJsonArray{QJsonArray{1}}}});
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(errorMessage(r), "'valueInputOption' is required but not specified");
}

// Google refuses a cell of more than 50,000 characters, whichever call writes it, and writes nothing.
TEST(Append, ACellOverFiftyThousandCharactersIsRefused) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("T", QJsonArray{QJsonArray{"h"}}));
    ApiClient api(emu);
    const QString most(50000, QLatin1Char('x'));
    const QString over(60000, QLatin1Char('x'));
    EXPECT_EQ(api.append("T", QJsonArray{QJsonArray{most}}).status, 200);
    const Reply appended = api.append("T", QJsonArray{QJsonArray{"ok", over}});
    EXPECT_EQ(appended.status, 400);
    EXPECT_EQ(errorMessage(appended), "Your input contains more than the maximum of 50000 characters in a single cell.");
    EXPECT_EQ(appended.json.value("error").toObject().value("status").toString(), "INVALID_ARGUMENT");
    EXPECT_EQ(api.update("T!A5", QJsonArray{QJsonArray{over}}, "RAW").status, 400);
    const Reply cells = api.batchUpdate(QJsonArray{QJsonObject{
        {"updateCells",
         QJsonObject{{"start", QJsonObject{{"sheetId", emu.sheetInfo("T").value("sheetId")}, {"rowIndex", 5}}},
                     {"rows", QJsonArray{QJsonObject{{"values", QJsonArray{QJsonObject{
                                                                    {"userEnteredValue", QJsonObject{{"stringValue", over}}}}}}}}},
                     {"fields", "userEnteredValue"}}}}});
    EXPECT_EQ(cells.status, 400);
    EXPECT_EQ(emu.sheetValues("T").size(), 2);
}

} // namespace
