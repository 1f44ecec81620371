#include "CsvParser.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

struct CsvCase {
    const char *name;
    QByteArray input;
    Rows expected;
};

void PrintTo(const CsvCase &c, std::ostream *os) {
    *os << c.name;
}

class Csv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(Csv, Parses) {
    const Result<Rows> rows = CsvParser::parseUtf8(GetParam().input);
    ASSERT_TRUE(rows.ok()) << rows.error().toStdString();
    EXPECT_EQ(*rows, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Csv,
    ::testing::Values(
        CsvCase{"CrLfLines", "h1,h2\r\na,b\r\nc,d", {{"h1", "h2"}, {"a", "b"}, {"c", "d"}}},
        CsvCase{"BareLfLines", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{
            "QuotedSeparatorsAndLineEnds", "\"a,b\",\"l1\r\nl2\",\"x\ny\"", {{"a,b", "l1\r\nl2", "x\ny"}}},
        CsvCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"", {{"say \"hi\"", "\""}}},
        CsvCase{"EmptyLinesGiveNoRow", "\r\na\r\n\r\n\r\nb\r\n\r\n", {{"a"}, {"b"}}},
        CsvCase{"EmptyCellsStillMakeARow", ",\r\n\"\"\r\n,x,", {{"", ""}, {""}, {"", "x", ""}}},
        CsvCase{"UnquotedNumbersNormalised",
                "007,2.50,-0,-0.0,+5,-012.340,.5,5.,000,12345678901234567890123,0.000000000000000000001",
                {{"7", "2.5", "0", "0", "5", "-12.34", "0.5", "5", "0", "12345678901234567890123",
                  "0.000000000000000000001"}}},
        CsvCase{"NotNumbersStayAsWritten",
                "1e5,0x1F, 12,12 ,1.2.3,-,.,+,١٢,12a,Infinity",
                {{"1e5", "0x1F", " 12", "12 ", "1.2.3", "-", ".", "+", "١٢", "12a", "Infinity"}}},
        CsvCase{"QuotedNumbersStayAsWritten", "\"007\",\"2.50\",\"-0\"", {{"007", "2.50", "-0"}}},
        CsvCase{"QuoteInsideAnUnquotedCellIsText", "ab\"c,d\"", {{"ab\"c", "d\""}}},
        CsvCase{"TextAfterAClosingQuoteIsKept", "\"a\"b,c", {{"ab", "c"}}},
        CsvCase{
            "LoneCarriageReturnsEndLines", "a\rb,c\r\r\"x\ry\"\r,", {{"a"}, {"b", "c"}, {"x\ry"}, {"", ""}}},
        CsvCase{"Utf8AndByteOrderMark", "\xEF\xBB\xBFna\xC3\xAFma,\xF0\x9F\x99\x82", {{"naïma", "🙂"}}},
        CsvCase{"NothingAtAll", "", {}}),
    [](const ::testing::TestParamInfo<CsvCase> &info) { return std::string(info.param.name); });

TEST(CsvFailures, UnterminatedQuoteOrInvalidUtf8FailTheWholeBody) {
    for (const QByteArray lineEnd : {"\r\n", "\n", "\r"}) {
        const Result<Rows> open =
            CsvParser::parseUtf8("h" + lineEnd + "\"1" + lineEnd + "\"\"\",ok" + lineEnd + "2,\"never" +
                                 lineEnd + "closed,x" + lineEnd);
        ASSERT_FALSE(open.ok());
        EXPECT_EQ(open.error(), "the quoted cell starting on line 4 is never closed")
            << lineEnd.toHex().toStdString();
    }

    // \xFF and \xFE would both decode to U+FFFD and so compare equal.
    const Result<Rows> junk = CsvParser::parseUtf8("h\r\n1,user,pass\xFF\r\n");
    ASSERT_FALSE(junk.ok());
    EXPECT_EQ(junk.error(), "the directory is not UTF-8 text");
}

TEST(CsvReader, KeepsAtMostTheCellsAskedForAndReadsPastTheRest) {
    const QString text = QStringLiteral("a,b,c,\"d,\"\"\"\r\n1,2\r\n,,,,\n\"x\",\"open");
    CsvParser::Reader reader(text, 3);
    QStringList row;
    Rows rows;
    while (reader.next(row))
        rows.append(row);
    EXPECT_EQ(rows, Rows({{"a", "b", "c"}, {"1", "2"}, {"", "", ""}}));
    // The unterminated cell after the kept ones still fails the text.
    EXPECT_EQ(reader.error(), "the quoted cell starting on line 4 is never closed");
}

TEST(CsvFailures, HugeLinesAndJunkNeverCrash) {
    const QByteArray longCell(4 * 1024 * 1024, 'a');
    Result<Rows> rows = CsvParser::parseUtf8(longCell + "\r\n\"" + longCell + "\"");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ(rows->at(0).at(0).size(), longCell.size());
    EXPECT_EQ(rows->at(1).at(0).size(), longCell.size());

    rows = CsvParser::parseUtf8(QByteArray(1'000'000, ','));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->at(0).size(), 1'000'001);

    // Bytes from the characters that matter most, in random order: whatever comes out, nothing crashes.
    QRandomGenerator random(20250827);
    // Odd rounds stay ASCII so that they reach the parser rather than the UTF-8 check.
    const char alphabet[] = {',', '"', '\r', '\n', 'a', '0', '.', '\0', '-', '\x80', '\xC3', '\xA9'};
    for (int round = 0; round < 200; ++round) {
        QByteArray junk(int(random.bounded(1, 4096)), Qt::Uninitialized);
        for (char &c : junk)
            c = alphabet[random.bounded(round % 2 ? 9 : int(sizeof alphabet))];
        const Result<Rows> parsed = CsvParser::parseUtf8(junk);
        if (parsed.ok()) {
            for (const QStringList &row : *parsed)
                EXPECT_FALSE(row.isEmpty());
        }
    }
}

} // namespace
