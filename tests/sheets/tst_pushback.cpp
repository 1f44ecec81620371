// When the service pushes back: Retry-After is honoured by every request of the connection, retries wait
// a jittered, growing time, and a caller that tries again on its own schedule is told at once.
#include "SheetsTestSupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <set>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

TEST(RetryRules, BackOffGrowsToItsCapAndKeepsItsJitter) {
    Timings timings;
    timings.backoffBase = 1000ms;
    timings.backoffMax = 32000ms;
    struct Case {
        int attempt;
        qint64 low;
    };
    for (const Case c : {Case{0, 1000}, Case{1, 2000}, Case{3, 8000}, Case{5, 32000}, Case{12, 32000}}) {
        std::set<qint64> seen;
        for (int i = 0; i < 200; ++i) {
            const qint64 wait = SheetsConnection::backoffWait(timings, c.attempt).count();
            EXPECT_GE(wait, c.low) << c.attempt;
            EXPECT_LE(wait, c.low + 1000) << c.attempt;
            seen.insert(wait);
        }
        // Devices refused together come back at different moments, at the cap too.
        EXPECT_GT(seen.size(), 50u) << c.attempt;
    }
    // The jitter is at most the base wait.
    timings.backoffBase = 10ms;
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(SheetsConnection::backoffWait(timings, 0).count(), 20);
}

TEST(RetryRules, RetryAfterInSecondsOrAsADate) {
    const QDateTime now = QDateTime::fromString("2025-08-27T09:00:00Z", Qt::ISODate);
    struct Case {
        const char *value;
        std::optional<milliseconds> wait;
    };
    for (const Case c :
         {Case{"30", 30000ms}, Case{" 5 ", 5000ms}, Case{"0", 0ms}, Case{"-1", std::nullopt},
          Case{"soon", std::nullopt}, Case{"", std::nullopt}, Case{"Wed, 27 Aug 2025 09:00:10 GMT", 10000ms},
          Case{"Wed, 27 Aug 2025 08:59:00 GMT", 0ms}, Case{"999999999", 86400000ms}})
        EXPECT_EQ(SheetsConnection::retryAfter(c.value, now), c.wait) << c.value;
}

class Pushback : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        if (HasFatalFailure())
            return;
        conn = device();
        ASSERT_TRUE(conn);
        ASSERT_TRUE(wait(conn->open()).ok());
    }
    void allowWaits(milliseconds longest) {
        Timings timings = Timings::current();
        timings.backoffMax = longest;
        Timings::set(timings);
        conn = device();
        ASSERT_TRUE(wait(conn->open()).ok());
    }
    const Worksheet sheet{0, "Sheet1", 1000, 26};
    std::shared_ptr<SheetsConnection> conn;
};

TEST_F(Pushback, ARetryWaitsAsLongAsTheServiceAsked) {
    allowWaits(3000ms);
    ASSERT_TRUE(emu.failNextWithRetryAfter(1, 429, "1", "values.get"));
    QElapsedTimer timer;
    timer.start();
    const auto rows = wait(conn->readAllRows(sheet));
    EXPECT_TRUE(rows.ok()) << rows.error();
    EXPECT_GE(timer.elapsed(), 1000);
    EXPECT_EQ(emu.requestCount("values.get"), 2);
    EXPECT_EQ(conn->pushbacks(), 1u);

    // A busy service's Retry-After too; and a write refused for quota waits the same way.
    ASSERT_TRUE(emu.failNextWithRetryAfter(1, 503, "1", "values.get"));
    ASSERT_TRUE(emu.failNextWithRetryAfter(1, 429, "1", "values.update"));
    timer.restart();
    EXPECT_TRUE(wait(conn->readAllRows(sheet)).ok());
    EXPECT_TRUE(wait(conn->writeRow(sheet, 1, {"a"})).ok());
    EXPECT_GE(timer.elapsed(), 2000);
    EXPECT_EQ(rowsOf("Sheet1"), QList<QStringList>{{"a"}});
}

TEST_F(Pushback, AWaitLongerThanTheCallerAcceptsEndsTheCallAndHoldsTheNextOnes) {
    // fastTimings: a retried request waits at most 50 ms.
    ASSERT_TRUE(emu.failNextWithRetryAfter(1, 429, "2", "values.get"));
    const auto refused = wait(conn->readAllRows(sheet));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().startsWith("Quota exceeded")) << refused.error();
    EXPECT_EQ(emu.requestCount("values.get"), 1);

    // Within the two seconds nothing is sent, by any operation of the connection.
    emu.resetCounters();
    const auto held = wait(conn->readAllRows(sheet));
    ASSERT_FALSE(held.ok());
    EXPECT_EQ(held.error(), "the Sheets service asked to wait 2 s before the next request");
    EXPECT_FALSE(wait(conn->writeRow(sheet, 1, {"a"})).ok());
    EXPECT_EQ(emu.requestCount(), 0);
    EXPECT_EQ(conn->pushbacks(), 3u);

    QThread::msleep(2100);
    EXPECT_TRUE(wait(conn->readAllRows(sheet)).ok());
}

TEST_F(Pushback, AQuotaRefusalIsWaitedOutUntilANewQuotaMinute) {
    // fastTimings: three retries, and a quota minute of 120 ms.
    const Timings &timings = Timings::current();
    // Waits of 5, 10, 20 and 40 ms (and a little): still within it after the fourth retry.
    ASSERT_TRUE(emu.failNext(5, 429, "values.get"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(wait(conn->readAllRows(sheet)).ok());
    EXPECT_EQ(emu.requestCount("values.get"), 6);
    // A server error is not: it gives up after the usual retries.
    ASSERT_TRUE(emu.failNext(6, 500, "values.get"));
    EXPECT_FALSE(wait(conn->readAllRows(sheet)).ok());
    EXPECT_EQ(emu.requestCount("values.get"), 6 + 1 + timings.maxRetries);
    // Nor forever: once the waits passed the quota minute, the refusal is the answer.
    ASSERT_TRUE(emu.clearFaults());
    ASSERT_TRUE(emu.failNext(1000, 429, "values.get"));
    timer.restart();
    const auto refused = wait(conn->readAllRows(sheet));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().startsWith("Quota exceeded")) << refused.error();
    EXPECT_GE(timer.elapsed(), timings.quotaWindow.count());
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(Pushback, ACallerWhoTriesAgainLaterHearsOfARefusalAtOnce) {
    ASSERT_TRUE(emu.failNext(3, 429, "values.get"));
    const auto rows = wait(conn->readAllRows(sheet, SheetsConnection::Patience::Once));
    ASSERT_FALSE(rows.ok());
    EXPECT_TRUE(rows.error().startsWith("Quota exceeded")) << rows.error();
    EXPECT_EQ(emu.requestCount("values.get"), 1);
    EXPECT_EQ(conn->pushbacks(), 1u);
    // Nor is a lost answer asked again.
    ASSERT_TRUE(emu.clearFaults());
    ASSERT_TRUE(emu.failNext(1, 500, "values.get"));
    EXPECT_FALSE(wait(conn->readAllRows(sheet, SheetsConnection::Patience::Once)).ok());
    EXPECT_EQ(conn->pushbacks(), 1u); // a server error is no pushback
    // The usual patience retries past the same refusals.
    ASSERT_TRUE(emu.failNext(2, 429, "values.get"));
    EXPECT_TRUE(wait(conn->readAllRows(sheet)).ok());
}

} // namespace
