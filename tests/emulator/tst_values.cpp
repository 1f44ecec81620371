// values.get / update / batchGet / batchUpdate / clear: parsing of entered values, rendering, ranges.
#include "ApiClient.h"

#include <QDate>

#include <cmath>

using talvor::test::EmulatorProcess;

namespace {

double serial(int y, int m, int d) {
    return double(QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

struct ParseCase {
    const char *name;
    QJsonValue typed;       // sent with USER_ENTERED
    QJsonValue unformatted; // UNFORMATTED_VALUE
    QJsonValue formatted;   // FORMATTED_VALUE
};

class UserEntered : public ::testing::TestWithParam<ParseCase> {};

TEST_P(UserEntered, StoresAndRendersAsGoogle) {
    const ParseCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const Reply w = api.update("Sheet1!B2", QJsonArray{QJsonArray{c.typed}});
    ASSERT_EQ(w.status, 200) << w.body;
    const Reply u = api.read("Sheet1!B2", "UNFORMATTED_VALUE");
    const Reply f = api.read("Sheet1!B2", "FORMATTED_VALUE");
    ASSERT_EQ(u.status, 200) << u.body;
    const QJsonValue gotU = u.json.value("values").toArray().at(0).toArray().at(0);
    const QJsonValue gotF = f.json.value("values").toArray().at(0).toArray().at(0);
    if (c.unformatted.isDouble() && gotU.isDouble()) {
        EXPECT_DOUBLE_EQ(gotU.toDouble(), c.unformatted.toDouble());
    } else {
        EXPECT_EQ(gotU, c.unformatted) << "got " << gotU;
    }
    EXPECT_EQ(gotF, c.formatted) << "got " << gotF;
    // Integral numbers go out without a decimal point, as Google writes them.
    if (c.unformatted.isDouble() && c.unformatted.toDouble() == std::floor(c.unformatted.toDouble())) {
        EXPECT_EQ(u.body.find(compact(c.unformatted) + ".0"), std::string::npos) << u.body;
    }
}

const int kYear = QDate::currentDate().year();

INSTANTIATE_TEST_SUITE_P(
    Reference, UserEntered,
    ::testing::Values(
        ParseCase{"One", "1", 1, "1"}, ParseCase{"JsonNumber", 53, 53, "53"},
        ParseCase{"LeadingZeros", "007", 7, "7"}, ParseCase{"TrailingZero", "2.50", 2.5, "2.5"},
        ParseCase{"Fraction", "0.12", 0.12, "0.12"}, ParseCase{"Formula", "=3/2", 1.5, "1.5"},
        ParseCase{"ThirteenDigits", "1735000000000", 1735000000000.0, "1735000000000"},
        ParseCase{"SixteenDigits", "1705970000000000", 1705970000000000.0, "1.70597E+15"},
        ParseCase{"Grouped", "2,000,000.01", 2000000.01, "2,000,000.01"},
        ParseCase{"Percent", "10%", 0.1, "10%"}, ParseCase{"Currency", "$5", 5, "$5.00"},
        ParseCase{"LeadingPlusIsFormula", "+5", 5, "5"},
        ParseCase{"PhoneNumberWithPlus", "+49 170 123", "#ERROR!", "#ERROR!"},
        ParseCase{"NegativeNumber", "-12.5", -12.5, "-12.5"},
        ParseCase{"DashBulletIsAFormula", "- item one", "#ERROR!", "#ERROR!"},
        ParseCase{"DashWordIsAName", "-abc", "#NAME?", "#NAME?"}, ParseCase{"LoneDashIsText", "-", "-", "-"},
        ParseCase{"UnknownFunction", "=NOPE(1)", "#NAME?", "#NAME?"},
        ParseCase{"DivisionByZero", "=1/0", "#DIV/0!", "#DIV/0!"}, ParseCase{"True", "TRUE", true, "TRUE"},
        ParseCase{"FalseLowerCase", "false", false, "FALSE"}, ParseCase{"JsonBool", true, true, "TRUE"},
        ParseCase{"IsoDate", "2025-08-27", 45896, "2025-08-27"},
        ParseCase{"NewYear2020", "2020-01-01", 43831, "2020-01-01"},
        ParseCase{"DateTime", "2025-08-27 14:05:09", 45896.586909722224, "2025-08-27 14:05:09"},
        ParseCase{"Time", "14:05", 0.5868055555555556, "14:05"},
        ParseCase{"TimeSpanIsText", "09:00 - 10:30", "09:00 - 10:30", "09:00 - 10:30"},
        ParseCase{"MonthDashDayIsADate", "9-10", serial(kYear, 9, 10), "9-10"},
        ParseCase{"MonthSlashDayIsADate", "1/2", serial(kYear, 1, 2), "1/2"},
        ParseCase{"UsDate", "8/27/2025", 45896, "8/27/2025"},
        ParseCase{"IsoWithTIsText", "2025-08-27T14:05:09.123456", "2025-08-27T14:05:09.123456",
                  "2025-08-27T14:05:09.123456"},
        ParseCase{"ApostropheKeepsText", "'007", "007", "007"},
        ParseCase{"PlainText", "workshop", "workshop", "workshop"},
        ParseCase{"InvalidDateIsText", "2025-02-30", "2025-02-30", "2025-02-30"},
        ParseCase{"TextKeepsItsBlanks", " hello ", " hello ", " hello "},
        ParseCase{"DeeplyNestedFormula", QString("=" + QString(5000, '(') + "1" + QString(5000, ')')),
                  "#ERROR!", "#ERROR!"}),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

struct RawCase {
    const char *name;
    QJsonValue sent;
    QJsonValue unformatted;
};

class RawInput : public ::testing::TestWithParam<RawCase> {};

TEST_P(RawInput, StoresStringsUnparsed) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_EQ(api.update("Sheet1!C3", QJsonArray{QJsonArray{GetParam().sent}}, "RAW").status, 200);
    const Reply u = api.read("Sheet1!C3");
    EXPECT_EQ(u.json.value("values").toArray().at(0).toArray().at(0), GetParam().unformatted) << u.body;
}

INSTANTIATE_TEST_SUITE_P(Reference, RawInput,
                         ::testing::Values(RawCase{"Digits", "007", "007"},
                                           RawCase{"Formula", "=1+1", "=1+1"},
                                           RawCase{"Apostrophe", "'x", "'x"},
                                           RawCase{"Boolean", "TRUE", "TRUE"}, RawCase{"Number", 12.5, 12.5}),
                         [](const ::testing::TestParamInfo<RawCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(Values, FormulaRenderAndFormattedDateString) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_EQ(api.update("Sheet1!A1", QJsonArray{QJsonArray{"=3/2", "2020-01-01", 7}}).status, 200);
    EXPECT_EQ(api.read("Sheet1!A1:C1", "FORMULA").json.value("values"),
              QJsonValue(QJsonArray{QJsonArray{"=3/2", 43831, 7}}));
    const Reply r =
        api.get(api.sheet("/values/" + enc("Sheet1!A1:C1") +
                          "?valueRenderOption=UNFORMATTED_VALUE&dateTimeRenderOption=FORMATTED_STRING"));
    EXPECT_EQ(r.json.value("values"), QJsonValue(QJsonArray{QJsonArray{1.5, "2020-01-01", 7}}));
}

TEST(Values, TrailingEmptyCellsAndRowsAreLeftOut) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const QJsonArray table{QJsonArray{"A1", "B1", "", "D1", ""}, QJsonArray{"", "b2", ""}, QJsonArray{},
                           QJsonArray{"A4", "B4", "", "D4"}, QJsonArray{"", ""}};
    ASSERT_EQ(api.update("Sheet1!A1", table).status, 200);
    const Reply r = api.read("Sheet1!A1:E6", "FORMATTED_VALUE");
    EXPECT_EQ(r.json.value("range"), QJsonValue("Sheet1!A1:E6"));
    EXPECT_EQ(r.json.value("majorDimension"), QJsonValue("ROWS"));
    EXPECT_EQ(r.json.value("values"),
              QJsonValue(QJsonArray{QJsonArray{"A1", "B1", "", "D1"}, QJsonArray{"", "b2"}, QJsonArray{},
                                    QJsonArray{"A4", "B4", "", "D4"}}));
    // Nothing at all: no "values" member.
    const Reply empty = api.read("Sheet1!D10");
    EXPECT_EQ(empty.json, (QJsonObject{{"range", "Sheet1!D10"}, {"majorDimension", "ROWS"}}));
    // Columns first.
    const Reply cols = api.get(api.sheet("/values/" + enc("Sheet1!A1:D4") + "?majorDimension=COLUMNS"));
    EXPECT_EQ(cols.json.value("values"),
              QJsonValue(QJsonArray{QJsonArray{"A1", "", "", "A4"}, QJsonArray{"B1", "b2", "", "B4"},
                                    QJsonArray{}, QJsonArray{"D1", "", "", "D4"}}));
}

struct RangeCase {
    const char *name;
    const char *range;
    const char *echo; // normalised "range" of the reply, or the error message
    int status;
};

class RangeEcho : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeEcho, NormalisesOrRefuses) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("D3", {}) && emu.putSheet("Jon's Data", {}) && emu.putSheet("X", {}, 10, 5) &&
                emu.putSheet("My Sheet", {}));
    ApiClient api(emu);
    const RangeCase &c = GetParam();
    const Reply r = api.read(QString::fromUtf8(c.range));
    EXPECT_EQ(r.status, c.status) << r.body;
    if (c.status == 200) {
        EXPECT_EQ(r.json.value("range").toString().toStdString(), c.echo);
    } else {
        EXPECT_EQ(errorMessage(r).toStdString(), c.echo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reference, RangeEcho,
    ::testing::Values(
        RangeCase{"QuotedRowRange", "'Sheet1'!A1:1", "Sheet1!A1:Z1", 200},
        RangeCase{"WholeSheet", "Sheet1", "Sheet1!A1:Z1000", 200},
        RangeCase{"FirstSheetWithoutTitle", "A1:B2", "Sheet1!A1:B2", 200},
        RangeCase{"CellLikeTitleQuoted", "'D3'!A1:D1", "'D3'!A1:D1", 200},
        RangeCase{"CellLikeTitleUnquotedIsACell", "D3", "Sheet1!D3", 200},
        RangeCase{"WholeColumnOnSmallGrid", "X!A:A", "X!A1:A10", 200},
        RangeCase{"OpenEnd", "X!B5:C", "X!B5:C10", 200}, RangeCase{"RowsOnly", "X!2:3", "X!A2:E3", 200},
        RangeCase{"DoubledApostrophe", "'Jon''s Data'!A1", "'Jon''s Data'!A1", 200},
        RangeCase{"Spaces", "'My Sheet'!A1:B2", "'My Sheet'!A1:B2", 200},
        RangeCase{"Reversed", "Sheet1!B2:A1", "Sheet1!A1:B2", 200},
        RangeCase{"CaseInsensitiveTitle", "sheet1!a1:b2", "Sheet1!A1:B2", 200},
        RangeCase{"AbsoluteReferences", "$A$1:$B$2", "Sheet1!A1:B2", 200},
        RangeCase{"MixedReferencesWithTitle", "'My Sheet'!A$1:$B2", "'My Sheet'!A1:B2", 200},
        RangeCase{"AbsoluteColumnsAndRows", "X!$A:$B", "X!A1:B10", 200},
        RangeCase{"DollarWithoutRow", "Sheet1!A$:B2", "Unable to parse range: Sheet1!A$:B2", 400},
        RangeCase{"DoubledDollar", "Sheet1!$$A1", "Unable to parse range: Sheet1!$$A1", 400},
        RangeCase{"UnknownSheet", "Nope!A1", "Unable to parse range: Nope!A1", 400},
        RangeCase{"Garbage", "Sheet1!A1:B2:C3", "Unable to parse range: Sheet1!A1:B2:C3", 400},
        RangeCase{"PastTheGrid", "Sheet1!A1:Z2000",
                  "Range (Sheet1!A1:Z2000) exceeds grid limits. Max rows: 1000, max columns: 26", 400},
        RangeCase{"StartPastTheGrid", "X!A11:A",
                  "Range (X!A11:A) exceeds grid limits. Max rows: 10, max columns: 5", 400}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

TEST(Values, UpdateAnchorsAndBoundedRanges) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const QJsonArray block{QJsonArray{1, 2, 3}, QJsonArray{4, 5, 6}};
    Reply r = api.update("Sheet1!A1", block);
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json, (QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                   {"updatedRange", "Sheet1!A1:C2"},
                                   {"updatedRows", 2},
                                   {"updatedColumns", 3},
                                   {"updatedCells", 6}}));
    r = api.update("Sheet1!A2:C3", QJsonArray{QJsonArray{1}, QJsonArray{2}, QJsonArray{3}});
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(errorMessage(r), "Requested writing within range [Sheet1!A2:C3], but tried writing to row [4]");
    r = api.update("Sheet1!A2:C3", QJsonArray{QJsonArray{1, 2, 3, 4}});
    EXPECT_EQ(errorMessage(r),
              "Requested writing within range [Sheet1!A2:C3], but tried writing to column [D]");
    // Less than the range: only what is sent is written and counted.
    r = api.update("Sheet1!E1:G3", QJsonArray{QJsonArray{"x"}});
    EXPECT_EQ(r.json.value("updatedRange"), QJsonValue("Sheet1!E1"));
    EXPECT_EQ(r.json.value("updatedCells"), QJsonValue(1));
    // null leaves a cell alone, "" clears it.
    r = api.update("Sheet1!A1", QJsonArray{QJsonArray{QJsonValue::Null, ""}});
    EXPECT_EQ(r.json.value("updatedCells"), QJsonValue(1));
    EXPECT_EQ(emu.sheetValues("Sheet1"), (QJsonArray{QJsonArray{1, "", 3, "", "x"}, QJsonArray{4, 5, 6}}));
}

TEST(Values, UpdateRequestErrors) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r =
        api.put(api.sheet("/values/" + enc("Sheet1!A1")), QJsonObject{{"values", QJsonArray{QJsonArray{1}}}});
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(errorMessage(r), "'valueInputOption' is required but not specified");
    EXPECT_EQ(r.json.value("error").toObject().value("status"), QJsonValue("INVALID_ARGUMENT"));
    r = api.put(api.sheet("/values/" + enc("Sheet1!A1") + "?valueInputOption=RAW"),
                QJsonObject{{"values", QJsonArray{"flat", "list"}}});
    EXPECT_EQ(r.status, 400);
    EXPECT_TRUE(errorMessage(r).startsWith("Invalid value at 'data.values"));
    EXPECT_EQ(r.json.value("error").toObject().value("details").toArray().at(0).toObject().value("@type"),
              QJsonValue("type.googleapis.com/google.rpc.BadRequest"));
    EXPECT_EQ(emu.sheetValues("Sheet1"), QJsonArray());
}

TEST(Values, BatchGetBatchUpdateAndClear) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_TRUE(emu.putSheet("Other Sheet", {}));
    Reply r =
        api.post(api.sheet("/values:batchUpdate"),
                 QJsonObject{{"valueInputOption", "USER_ENTERED"},
                             {"data", QJsonArray{QJsonObject{{"range", "'Other Sheet'!A1:B1"},
                                                             {"values", QJsonArray{QJsonArray{"a", "2"}}}},
                                                 QJsonObject{{"range", "Sheet1!C3"},
                                                             {"values", QJsonArray{QJsonArray{"x"}}}}}}});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("totalUpdatedCells"), QJsonValue(3));
    EXPECT_EQ(r.json.value("totalUpdatedSheets"), QJsonValue(2));
    EXPECT_EQ(r.json.value("responses").toArray().size(), 2);

    r = api.get(api.sheet("/values:batchGet?ranges=" + enc("Sheet1!C3") +
                          "&ranges=" + enc("'Other Sheet'!A1:B1") + "&valueRenderOption=UNFORMATTED_VALUE"));
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonArray ranges = r.json.value("valueRanges").toArray();
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0].toObject().value("range"), QJsonValue("Sheet1!C3"));
    EXPECT_EQ(ranges[1].toObject().value("range"), QJsonValue("'Other Sheet'!A1:B1"));
    EXPECT_EQ(ranges[1].toObject().value("values"), QJsonValue(QJsonArray{QJsonArray{"a", 2}}));

    // A failing range refuses the whole batch, with its index.
    r = api.post(
        api.sheet("/values:batchUpdate"),
        QJsonObject{
            {"valueInputOption", "RAW"},
            {"data",
             QJsonArray{QJsonObject{{"range", "Sheet1!A1"}, {"values", QJsonArray{QJsonArray{"y"}}}},
                        QJsonObject{{"range", "Sheet1!A1001"}, {"values", QJsonArray{QJsonArray{"z"}}}}}}});
    EXPECT_EQ(r.status, 400);
    EXPECT_TRUE(errorMessage(r).startsWith("Invalid data[1]: Range (Sheet1!A1001) exceeds grid limits"))
        << r.body;
    EXPECT_EQ(emu.sheetValues("Sheet1"), (QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{"", "", "x"}}));

    r = api.post(api.sheet("/values/" + enc("Sheet1!A1:Z5000") + ":clear"), QJsonObject{});
    EXPECT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("clearedRange"), QJsonValue("Sheet1!A1:Z1000"));
    EXPECT_EQ(emu.sheetValues("Sheet1"), QJsonArray());
}

TEST(Values, BatchGetAnswersEveryRangeAskedRepeatsIncluded) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_EQ(api.update("Sheet1!A1", QJsonArray{QJsonArray{"a"}}).status, 200);
    const std::string a1 = "ranges=" + enc("Sheet1!A1");
    const Reply r = api.get(api.sheet("/values:batchGet?" + a1 + "&ranges=" + enc("Sheet1!B1") + "&" + a1));
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonArray ranges = r.json.value("valueRanges").toArray();
    ASSERT_EQ(ranges.size(), 3) << r.body;
    EXPECT_EQ(ranges[0].toObject().value("range"), QJsonValue("Sheet1!A1"));
    EXPECT_EQ(ranges[1].toObject().value("range"), QJsonValue("Sheet1!B1"));
    EXPECT_EQ(ranges[2].toObject().value("values"), QJsonValue(QJsonArray{QJsonArray{"a"}}));
}

} // namespace
