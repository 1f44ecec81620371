// The /__emulator/ endpoints: counters, the request log, injected faults and latency, quotas.
#include "ApiClient.h"

#include <QDateTime>
#include <QElapsedTimer>

using talvor::test::EmulatorProcess;

namespace {

TEST(Control, CountsRequestsByEndpoint) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu); // one token request
    api.read("Sheet1!A1");
    api.read("Sheet1!A2");
    api.append("Sheet1", QJsonArray{QJsonArray{1}});
    EXPECT_EQ(emu.requestCount(), 4);
    EXPECT_EQ(emu.requestCount("token"), 1);
    EXPECT_EQ(emu.requestCount("values.get"), 2);
    EXPECT_EQ(emu.requestCount("values.append"), 1);
    const QJsonArray log = emu.requestLog();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[1].toObject().value("endpoint"), QJsonValue("values.get"));
    EXPECT_EQ(log[1].toObject().value("status"), QJsonValue(200));
    EXPECT_EQ(log[3].toObject().value("method"), QJsonValue("POST"));
    // The log never holds credentials.
    const std::string dump = QJsonDocument(log).toJson().toStdString();
    EXPECT_EQ(dump.find(api.token()), std::string::npos);
    ASSERT_TRUE(emu.resetCounters());
    EXPECT_EQ(emu.requestCount(), 0);
    EXPECT_TRUE(emu.requestLog().isEmpty());
}

struct FaultCase {
    const char *name;
    int status;
    const char *canonical;
    const char *message;
};

class InjectedFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(InjectedFault, FailsTheNextRequestsOfOneEndpointOnly) {
    const FaultCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_TRUE(emu.failNext(2, c.status, "values.get"));
    EXPECT_EQ(api.get(api.sheet()).status, 200); // another endpoint is untouched
    for (int i = 0; i < 2; ++i) {
        const Reply r = api.read("Sheet1!A1");
        EXPECT_EQ(r.status, c.status);
        const QJsonObject e = r.json.value("error").toObject();
        EXPECT_EQ(e.value("code"), QJsonValue(c.status));
        EXPECT_EQ(e.value("status").toString().toStdString(), c.canonical);
        EXPECT_TRUE(e.value("message").toString().startsWith(QString::fromLatin1(c.message))) << r.body;
    }
    EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    const QJsonArray log = emu.requestLog();
    EXPECT_TRUE(log[2].toObject().value("injected").toBool());
}

INSTANTIATE_TEST_SUITE_P(
    Reference, InjectedFault,
    ::testing::Values(FaultCase{"Quota", 429, "RESOURCE_EXHAUSTED", "Quota exceeded for quota metric"},
                      FaultCase{"Internal", 500, "INTERNAL", "Internal error encountered."},
                      FaultCase{"Unavailable", 503, "UNAVAILABLE", "The service is currently unavailable."},
                      FaultCase{"Unauthenticated", 401, "UNAUTHENTICATED",
                                "Request had invalid authentication"}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

TEST(Control, RawMalformedBodyAndAnyEndpoint) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_TRUE(emu.failNextWithBody(1, 200, "{\"values\": [[\"trunc"));
    const Reply r = api.read("Sheet1!A1");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"values\": [[\"trunc");
    EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    ASSERT_TRUE(emu.failNext(1, 503));
    EXPECT_EQ(emu.postAssertion("x").first, 503); // the token endpoint too
}

TEST(Control, InjectedLatencyDelaysTheReply) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_TRUE(emu.setLatency(300, "values.get"));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    EXPECT_GE(t.elapsed(), 300);
    ASSERT_TRUE(emu.clearFaults());
}

TEST(Control, QuotasRefuseWithGoogles429AndRefillEachMinute) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    // Start at the beginning of a quota minute, so that no refill happens in the middle of the test.
    ASSERT_TRUE(emu.advanceClock(60 - QDateTime::currentSecsSinceEpoch() % 60));
    ASSERT_TRUE(emu.setQuotas(true, 3, 2));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    Reply r = api.read("Sheet1!A1");
    EXPECT_EQ(r.status, 429);
    EXPECT_EQ(r.json.value("error").toObject().value("status"), QJsonValue("RESOURCE_EXHAUSTED"));
    EXPECT_TRUE(
        errorMessage(r).startsWith("Quota exceeded for quota metric 'Read requests' and limit 'Read requests "
                                   "per minute per user' of service 'sheets.googleapis.com'"))
        << r.body;
    EXPECT_EQ(r.json.value("error").toObject().value("details").toArray().at(0).toObject().value("reason"),
              QJsonValue("RATE_LIMIT_EXCEEDED"));
    // Writes have their own budget.
    EXPECT_EQ(api.update("Sheet1!A1", QJsonArray{QJsonArray{1}}).status, 200);
    EXPECT_EQ(api.update("Sheet1!A1", QJsonArray{QJsonArray{2}}).status, 200);
    r = api.update("Sheet1!A1", QJsonArray{QJsonArray{3}});
    EXPECT_EQ(r.status, 429);
    EXPECT_TRUE(errorMessage(r).contains("'Write requests per minute per user'"));
    ASSERT_TRUE(emu.advanceClock(60));
    EXPECT_EQ(api.read("Sheet1!A1").status, 200);
    ASSERT_TRUE(emu.setQuotas(false));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(api.read("Sheet1!A1").status, 200);
}

TEST(Control, DefaultQuotaIsSixtyReadsPerMinutePerUser) {
    EmulatorProcess::Options o;
    o.quotas = true;
    EmulatorProcess emu(o);
    START_EMULATOR(emu);
    ApiClient api(emu);
    int ok = 0, refused = 0;
    for (int i = 0; i < 61; ++i)
        (api.read("Sheet1!A1").status == 200 ? ok : refused)++;
    // A minute boundary in the middle would refill the budget; allow for it.
    EXPECT_GE(ok, 60);
    EXPECT_LE(refused, 1);
}

} // namespace
