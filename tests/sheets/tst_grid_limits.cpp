// The grid size the service reports for a worksheet is held to Google's limits (10 million cells, 18,278
// columns), so that sizes up to INT_MAX, past it or below zero never overflow the client's row arithmetic.
// The emulator answers the metadata call with the grid under test; every other call is its own.
#include "SheetsTestSupport.h"

namespace {

class GridLimits : public SheetsTest {
protected:
    // Opens the spreadsheet, whose metadata answer claims this grid for "Sheet1" (the emulator's real
    // one has 1000 x 26).
    Worksheet openReporting(const char *rows, const char *columns) {
        const QByteArray metadata = R"({"spreadsheetId":")" + emu.spreadsheetId().toUtf8() +
                                    R"(","properties":{"title":"TALVOR"},"sheets":[{"properties":)"
                                    R"({"sheetId":0,"title":"Sheet1","index":0,"gridProperties":)"
                                    R"({"rowCount":)" +
                                    rows + R"(,"columnCount":)" + columns + "}}}]}";
        EXPECT_TRUE(emu.failNextWithBody(1, 200, metadata, "spreadsheets.get"));
        const Result<Spreadsheet> opened = wait(conn->open());
        EXPECT_TRUE(opened.ok()) << opened.error();
        return opened.ok() ? opened->worksheets.value(0) : Worksheet{};
    }

    std::shared_ptr<SheetsConnection> conn = nullptr;

    void SetUp() override {
        SheetsTest::SetUp();
        if (!HasFatalFailure())
            conn = device();
    }
};

TEST_F(GridLimits, ReportedSizesAreHeldToTheServiceLimits) {
    const struct {
        const char *rows;
        const char *columns;
        int expectedRows;
        int expectedColumns;
    } cases[] = {
        {"1000", "26", 1000, 26},
        {"2147483647", "26", 10'000'000, 26},
        {"1e12", "2147483647", 10'000'000, 18'278},
        {"-2147483648", "-1", 0, 0},
        {"\"many\"", "null", 0, 0},
    };
    for (const auto &c : cases) {
        const Worksheet sheet = openReporting(c.rows, c.columns);
        EXPECT_EQ(sheet.title, "Sheet1");
        EXPECT_EQ(sheet.rowCount, c.expectedRows) << c.rows;
        EXPECT_EQ(sheet.columnCount, c.expectedColumns) << c.columns;
    }
}

TEST_F(GridLimits, AppendingAfterAGridOfIntMaxRows) {
    const Worksheet sheet = openReporting("2147483647", "26");
    // The append counts its row onto the size the service reported.
    const Result<int> row = wait(conn->appendRow(sheet, {"first"}));
    ASSERT_TRUE(row.ok()) << row.error();
    EXPECT_EQ(*row, 1);
    // A grid that large needs no growing for the next rows.
    ASSERT_TRUE(emu.resetCounters());
    const Result<bool> written = wait(conn->writeCell(sheet, 1, 2, "second"));
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(emu.requestCount("spreadsheets.batchUpdate"), 0);
    EXPECT_EQ(rowsOf("Sheet1"), (QList<QStringList>{{"first"}, {"second"}}));
    EXPECT_TRUE(wait(conn->deleteRow(sheet, 2)).ok());
}

TEST_F(GridLimits, WritingAfterANegativeGridGrowsItFromNothing) {
    const Worksheet sheet = openReporting("-2147483648", "26");
    ASSERT_TRUE(emu.resetCounters());
    const Result<bool> written = wait(conn->writeCell(sheet, 1, 3, "third"));
    ASSERT_TRUE(written.ok()) << written.error();
    // Three rows appended to the grid the client took for empty, then the value.
    EXPECT_EQ(emu.requestCount("spreadsheets.batchUpdate"), 1);
    EXPECT_EQ(rowsOf("Sheet1"), (QList<QStringList>{{}, {}, {"third"}}));
    EXPECT_TRUE(wait(conn->deleteRow(sheet, 3)).ok());
}

} // namespace
