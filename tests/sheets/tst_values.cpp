#include "GoogleSheetApi.h"
#include "SheetValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace SheetValues;

namespace {
QJsonValue parsed(const char *json) {
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}
} // namespace

TEST(Values, UnformattedValuesReadAsText) {
    const struct {
        const char *json;
        const char *text;
    } cases[] = {
        {"1735000000000", "1735000000000"},
        {"1.735E12", "1735000000000"},
        {"2.5", "2.5"},
        {"0.1", "0.1"},
        {"-7", "-7"},
        {"45896.586909722224", "45896.586909722224"},
        {"2.0", "2"},
        {"9007199254740993", "9007199254740993"},
        {"1E21", "1e+21"},
        {"4.5e-05", "4.5e-05"},
        {"true", "TRUE"},
        {"false", "FALSE"},
        {"\"09:00 - 10:30\"", "09:00 - 10:30"},
        {"\"\"", ""},
        {"null", ""},
        {"{\"a\":1}", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellText(parsed(c.json)), QString::fromUtf8(c.text)) << c.json;
}

TEST(Values, OnlyCanonicalDecimalsGoAsNumbers) {
    const struct {
        const char *text;
        const char *sent;
    } cases[] = {
        {"1735000000000", "1735000000000"},
        {"42", "42"},
        {"0", "0"},
        {"-7", "-7"},
        {"2.5", "2.5"},
        {"0.005", "0.005"},
        {"123456789012345", "123456789012345"},
        {"1234567890123456", "'1234567890123456"},
        {"", ""},
        {"007", "'007"},
        {"2.50", "'2.50"},
        {"-0", "'-0"},
        {"+3", "'+3"},
        {"1e5", "'1e5"},
        {".5", "'.5"},
        {"5.", "'5."},
        {" 5", "' 5"},
        {"9-10", "'9-10"},
        {"14:05", "'14:05"},
        {"=1+1", "'=1+1"},
        {"+216 71 000 000", "'+216 71 000 000"},
        {"-", "'-"},
        {"1/2", "'1/2"},
        {"TRUE", "'TRUE"},
        {"10%", "'10%"},
        {"'quoted", "''quoted"},
        {"2025-08-27T14:05:09.123456", "'2025-08-27T14:05:09.123456"},
        {"١٢", "'١٢"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(enteredValue(QString::fromUtf8(c.text)), QString::fromUtf8(c.sent)) << c.text;
}

TEST(Values, A1RangesAreQuotedAndEncoded) {
    EXPECT_EQ(quotedTitle(QStringLiteral("schedule")), QStringLiteral("'schedule'"));
    EXPECT_EQ(quotedTitle(QStringLiteral("Jon's Data")), QStringLiteral("'Jon''s Data'"));
    EXPECT_EQ(quotedTitle(QStringLiteral("D3")), QStringLiteral("'D3'"));
    EXPECT_EQ(columnLetters(1), QStringLiteral("A"));
    EXPECT_EQ(columnLetters(26), QStringLiteral("Z"));
    EXPECT_EQ(columnLetters(27), QStringLiteral("AA"));
    EXPECT_EQ(columnLetters(702), QStringLiteral("ZZ"));
    EXPECT_EQ(columnLetters(703), QStringLiteral("AAA"));
    EXPECT_EQ(rowRange(QStringLiteral("game"), 1), QStringLiteral("'game'!A1:1"));
    EXPECT_EQ(cellRange(QStringLiteral("complaints"), 6, 12), QStringLiteral("'complaints'!F12"));
    EXPECT_EQ(percentEncoded(QStringLiteral("'Sheet 1'!A1:B2")), QStringLiteral("%27Sheet%201%27%21A1%3AB2"));
}

TEST(Values, StampsHaveTheRecordFormats) {
    const QDateTime local(QDate(2025, 8, 27), QTime(14, 5, 9, 123));
    EXPECT_EQ(timestamp(local), QStringLiteral("2025-08-27T14:05:09.123"));
    EXPECT_EQ(timestamp(QDateTime(QDate(2025, 8, 27), QTime(9, 0))),
              QStringLiteral("2025-08-27T09:00:00.000"));
    EXPECT_EQ(identifier(1756303509123), QStringLiteral("1756303509123"));
}

TEST(RowMapsTest, KeysAreLowerCasedAndShortRowsLeftOut) {
    const QList<QStringList> rows{
        {"ID", "Name", "Day"},
        {"1", "Opening", "1"},
        {"2", "Lunch"},                // last cell empty: left out
        {"3", "Dinner", "2", "extra"}, // cells beyond the header ignored
        {},
    };
    const QList<QVariantMap> maps = RowMaps::fromRows(rows);
    ASSERT_EQ(maps.size(), 2);
    EXPECT_EQ(maps[0].value("id").toString(), "1");
    EXPECT_EQ(maps[0].value("name").toString(), "Opening");
    EXPECT_EQ(maps[1].value("day").toString(), "2");
    EXPECT_EQ(maps[1].size(), 3);
    EXPECT_TRUE(RowMaps::fromRows({}).isEmpty());
    EXPECT_EQ(RowMaps::column({"Name", "ID", "id"}, "id"), 1);
    EXPECT_EQ(RowMaps::column({"Name"}, "id"), -1);
}
