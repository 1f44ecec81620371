// Faster time for fleet simulations: quota minutes and the refreshes of the published copies.
#include "ApiClient.h"

#include <QThread>

using talvor::test::EmulatorProcess;

namespace {

QJsonObject timeState(const EmulatorProcess &emu) {
    httplib::Client http("127.0.0.1", emu.port());
    const auto r = http.Get("/__emulator/time");
    return r ? QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object() : QJsonObject();
}

// Sleeps until just after the next multiple of `periodMs` of emulated time, scaled to real time.
void startOfPeriod(const EmulatorProcess &emu, double periodMs) {
    const QJsonObject state = timeState(emu);
    const double scale = state.value("scale").toDouble(1);
    const double emulated = state.value("emulatedMs").toDouble();
    const double left = periodMs - std::fmod(emulated, periodMs);
    QThread::msleep(qint64(left / scale) + 20);
}

std::string publishedCsv(const EmulatorProcess &emu, const QString &title) {
    const QUrl u(emu.directoryUrl(title));
    httplib::Client http("127.0.0.1", u.port());
    http.set_follow_location(true);
    const auto r = http.Get((u.path() + "?" + u.query()).toStdString());
    return r && r->status == 200 ? r->body : std::string("(no answer)");
}

TEST(Acceleration, AtScaleSixtyAQuotaMinuteLastsASecond) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_TRUE(emu.setTimeScale(60));
    EXPECT_EQ(timeState(emu).value("scale").toDouble(), 60);
    ASSERT_TRUE(emu.setQuotas(true, 3, 2));
    startOfPeriod(emu, 60000);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    EXPECT_EQ(api.read("Sheet1!A1").status, 429);
    QThread::msleep(1100); // one emulated minute and a little
    EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    // Refusals are counted by status.
    const QJsonObject byStatus = emu.requestCounts().value("byStatus").toObject();
    EXPECT_EQ(byStatus.value("429").toInt(), 1);
    EXPECT_GE(byStatus.value("200").toInt(), 4);
}

TEST(Acceleration, ThePublishedCopyLagsUntilItsNextRefresh) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title"}, QJsonArray{"first"}}));
    // Live by default.
    EXPECT_EQ(publishedCsv(emu, "notifications"), "title\r\nfirst");
    ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title"}, QJsonArray{"second"}}));
    EXPECT_EQ(publishedCsv(emu, "notifications"), "title\r\nsecond");

    // Every five emulated minutes, at 600 times real time: every half second.
    ASSERT_TRUE(emu.setTimeScale(600));
    ASSERT_TRUE(emu.setPublishInterval(300));
    startOfPeriod(emu, 300000);
    EXPECT_EQ(publishedCsv(emu, "notifications"), "title\r\nsecond");
    ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title"}, QJsonArray{"third"}}));
    ApiClient api(emu);
    EXPECT_EQ(api.read("notifications!A2").json.value("values"), QJsonValue(QJsonArray{QJsonArray{"third"}}));
    EXPECT_EQ(publishedCsv(emu, "notifications"), "title\r\nsecond");
    QThread::msleep(550);
    EXPECT_EQ(publishedCsv(emu, "notifications"), "title\r\nthird");
}

TEST(Acceleration, AnInjectedRefusalCanAskToWait) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_TRUE(emu.failNextWithRetryAfter(1, 429, "7", "values.get"));
    const Reply refused = api.read("Sheet1!A1");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.retryAfter, "7");
    EXPECT_TRUE(errorMessage(refused).startsWith("Quota exceeded")) << refused.body;
    EXPECT_EQ(api.read("Sheet1!A1").retryAfter, "");
}

} // namespace
