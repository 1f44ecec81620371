// How the poller spends the shared read quota: API reads spaced out and stretched when the quota pushes
// back, the published copy in between, and checks spread over the period.
#include "SheetsTestSupport.h"

#include "Device.h"
#include "FakePlatform.h"
#include "PollPacing.h"

#include <QCoroTimer>
#include <QElapsedTimer>

#include <random>

namespace {

using namespace std::chrono_literals;
using Source = PollPacing::Source;

// The sources of the next `checks` checks, answering each API read with `pushedBack`.
QString run(PollPacing &pacing, int checks, bool pushedBack = false) {
    QString out;
    for (int i = 0; i < checks; ++i) {
        const Source source = pacing.next();
        out += source == Source::Api ? 'A' : source == Source::PublishedCopy ? 'c' : '.';
        if (source == Source::Api)
            pacing.apiAnswered(pushedBack);
    }
    return out;
}

TEST(PollPacing, WithoutACopyEveryCheckReadsUntilTheQuotaPushesBack) {
    PollPacing pacing(false, [](int) { return 0; });
    EXPECT_EQ(run(pacing, 3), "AAA");
    // Refused: the spacing doubles, and the next read waits half of it (the random part being 0),
    // never less than a check; the checks in between read nothing.
    EXPECT_EQ(run(pacing, 3, true), "A.A");
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), 4);
    EXPECT_EQ(run(pacing, 3, true), "..A");
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), 8);
    EXPECT_EQ(run(pacing, 5, true), "....A");
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), 16);
    // Once the quota has pushed back, reads that go through narrow the spacing a little at a time,
    // a spacing between two whole checks taking each of them in turn.
    EXPECT_EQ(run(pacing, 9), "........A");
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), 16 - PollPacing::narrowing);
    for (int i = 0; i < 200; ++i)
        run(pacing, int(pacing.apiEvery()) + 1);
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), 1);
    EXPECT_EQ(run(pacing, 3), "AAA");
    // Never further apart than the cap.
    for (int i = 0; i < 40; ++i)
        run(pacing, 3, true);
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), PollPacing::maxEvery);
}

TEST(PollPacing, WithACopyTheChecksBetweenReadTheCopy) {
    PollPacing pacing(true, [](int n) { return n - 1; });
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), PollPacing::firstEveryWithCopy);
    EXPECT_EQ(run(pacing, 6), "cccccA");
    // Until the quota first pushes back, each read that goes through narrows the spacing by a check.
    EXPECT_EQ(run(pacing, 5), "ccccA");
    EXPECT_EQ(run(pacing, 4), "cccA");
    EXPECT_EQ(run(pacing, 9), "ccAcAAAAA");
    EXPECT_DOUBLE_EQ(pacing.apiEvery(), 1);
}

TEST(PollPacing, DevicesRefusedTogetherComeBackApart) {
    std::mt19937 generator(7);
    std::vector<PollPacing> fleet;
    for (int i = 0; i < 200; ++i)
        fleet.emplace_back(
            true, [&generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); });
    // The first reads are spread over the first six checks ...
    std::vector<int> firstRead(6);
    for (PollPacing &pacing : fleet) {
        int check = 0;
        while (pacing.next() != Source::Api)
            ++check;
        ++firstRead[size_t(check)];
        pacing.apiAnswered(true); // ... and all are refused in the same minute.
    }
    for (const int n : firstRead)
        EXPECT_GT(n, 15);
    // They come back over many checks around the new spacing of twelve, not all at the same one.
    std::map<int, int> back;
    for (PollPacing &pacing : fleet) {
        int check = 1;
        while (pacing.next() != Source::Api)
            ++check;
        ++back[check];
    }
    EXPECT_GE(back.size(), 10u);
    for (const auto &[check, n] : back) {
        EXPECT_GE(check, 7);
        EXPECT_LE(check, 19);
        EXPECT_LT(n, 40);
    }
}

// Devices started in the same moment spread their checks over the period.
class PollPhase : public ::testing::Test {
protected:
    void SetUp() override { talvor::test::resetProcess(); }
    void TearDown() override {
        for (auto &device : devices) {
            const Device::Scope scope(device);
            NotificationManager::instance().stopPollingForTesting();
        }
        devices.clear();
        Device::clearCurrent();
        talvor::test::resetProcess();
    }
    std::vector<std::shared_ptr<Device>> devices;
};

TEST_F(PollPhase, EachPeriodHasOneCheckAtARandomMomentOfIt) {
    Timings timings = Timings::current();
    timings.pollPeriod = 400ms;
    Timings::set(timings);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::vector<qint64>> checks(24);
    for (size_t d = 0; d < checks.size(); ++d) {
        devices.push_back(std::make_shared<Device>());
        const Device::Scope scope(devices.back());
        Platform::instance().useFakes();
        NotificationManager::instance().startPolling(
            [&checks, &clock, d]() -> QCoro::Task<Result<QList<QVariantMap>>> {
                checks[d].push_back(clock.elapsed());
                co_return QList<QVariantMap>();
            });
    }
    awaitTask(QCoro::sleepFor(1500ms));
    std::vector<qint64> earliest(3, std::numeric_limits<qint64>::max()), latest(3, 0);
    for (const auto &times : checks) {
        ASSERT_GE(times.size(), 4u);
        EXPECT_LT(times[0], 100); // one check at once, as before
        // Then one in each period [0, 400), [400, 800), ...
        for (size_t n = 1; n < 4; ++n) {
            EXPECT_GE(times[n], qint64(n - 1) * 400 - 20) << n;
            EXPECT_LT(times[n], qint64(n) * 400 + 100) << n;
            if (n <= 3) {
                earliest[n - 1] = std::min(earliest[n - 1], times[n] - qint64(n - 1) * 400);
                latest[n - 1] = std::max(latest[n - 1], times[n] - qint64(n - 1) * 400);
            }
        }
    }
    // Spread over each period.
    for (size_t n = 0; n < 3; ++n)
        EXPECT_GT(latest[n] - earliest[n], 200) << n;
}

// Against the emulator: what a poller's checks send when the quota pushes back.
class PacedPolls : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title", "message", "type", "id"},
                                                             QJsonArray{"Welcome", "Hi", "System", "1"}}));
    }
};

TEST_F(PacedPolls, ARefusedReadStretchesThePollPeriod) {
    wait(NotificationsProvider::init());
    NotificationsProvider provider;
    emu.resetCounters();
    ASSERT_TRUE(emu.failNext(1, 429, "values.get"));
    const auto refused = wait(provider.fetchNewNotifications());
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(emu.requestCount("values.get"), 1); // not retried
    // The next checks read nothing (one to three of them: the spacing is now two); then one reads
    // again and finds the notification.
    int checks = 0;
    QList<QVariantMap> entries;
    while (entries.isEmpty() && checks < 10) {
        const auto result = wait(provider.fetchNewNotifications());
        ASSERT_TRUE(result.ok()) << result.error();
        entries = *result;
        ++checks;
    }
    EXPECT_GE(checks, 2);
    EXPECT_LE(checks, 4);
    EXPECT_EQ(emu.requestCount("values.get"), 2);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].value("id"), "1");
}

} // namespace
