// Requests are applied one at a time, and an acknowledged write survives a kill.
#include "ApiClient.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <thread>
#include <vector>

using talvor::test::EmulatorProcess;

namespace {

TEST(Durability, FiftyConcurrentAppendsLandInFiftyRows) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const QString token = emu.accessToken();
    ASSERT_FALSE(token.isEmpty());
    constexpr int kClients = 50;
    std::vector<int> status(kClients, 0);
    std::vector<std::string> failure(kClients);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back([&, i] {
            httplib::Client http("127.0.0.1", emu.port()); // a connection of its own
            http.set_read_timeout(120, 0);
            const QJsonObject body{{"values", QJsonArray{QJsonArray{QStringLiteral("client-%1").arg(i), i}}}};
            auto r = http.Post("/v4/spreadsheets/" + emu.spreadsheetId().toStdString() +
                                   "/values/Sheet1!A1:append?valueInputOption=USER_ENTERED",
                               {{"Authorization", "Bearer " + token.toStdString()}},
                               QJsonDocument(body).toJson().toStdString(), "application/json");
            status[i] = r ? r->status : -1;
            if (!r)
                failure[i] = httplib::to_string(r.error());
        });
    for (auto &t : threads)
        t.join();
    for (int i = 0; i < kClients; ++i)
        EXPECT_EQ(status[i], 200) << "client " << i << " " << failure[i];
    const QJsonArray rows = emu.sheetValues("Sheet1");
    ASSERT_EQ(rows.size(), kClients);
    QSet<int> seen;
    for (const QJsonValue &row : rows) {
        const QJsonArray r = row.toArray();
        ASSERT_EQ(r.size(), 2);
        EXPECT_EQ(r[0].toString(), QStringLiteral("client-%1").arg(r[1].toInt()));
        seen.insert(r[1].toInt());
    }
    EXPECT_EQ(seen.size(), kClients);
}

TEST(Durability, AcknowledgedWriteSurvivesAKill) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const quint16 port = emu.port();
    const QString token = emu.accessToken();
    {
        ApiClient api(emu, token);
        const Reply w = api.append("Sheet1", QJsonArray{QJsonArray{"kept", 42}});
        ASSERT_EQ(w.status, 200) << w.body;
    }
    emu.kill(); // SIGKILL right after the reply
    ASSERT_TRUE(emu.restart()) << emu.errorString().toStdString();
    EXPECT_EQ(emu.port(), port);
    ApiClient api(emu, token); // the token issued before the kill is still good
    const Reply r = api.read("Sheet1!A1:B1");
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("values"), QJsonValue(QJsonArray{QJsonArray{"kept", 42}}));
}

// Changes go to an fsynced journal beside the state and the whole state is written now and then: every
// acknowledged append is there once after a kill at any point, across snapshots, new worksheets included.
TEST(Durability, TheJournalKeepsEveryAcknowledgedChangeOnceAcrossKills) {
    EmulatorProcess::Options options;
    options.extraArguments = QStringList{"--snapshot-every", "7"};
    EmulatorProcess emu(options);
    START_EMULATOR(emu);
    const QString token = emu.accessToken();
    ApiClient setup(emu, token);
    ASSERT_EQ(setup.batchUpdate(QJsonArray{QJsonObject{{"addSheet", QJsonObject{{"properties", QJsonObject{{"title", "late"}}}}}}}).status, 200);
    const QJsonValue lateId = emu.sheetInfo("late").value("sheetId");
    int acknowledged = 0;
    for (int round = 0; round < 4; ++round) {
        constexpr int kClients = 8;
        std::vector<std::thread> threads;
        std::vector<int> ok(kClients, 0);
        for (int c = 0; c < kClients; ++c)
            threads.emplace_back([&, c] {
                ApiClient api(emu, token);
                for (int i = 0; i < 3; ++i)
                    ok[c] += api.append("late", QJsonArray{QJsonArray{QStringLiteral("r%1-c%2-%3").arg(round).arg(c).arg(i)}}).status == 200;
            });
        for (auto &t : threads)
            t.join();
        for (int n : ok)
            acknowledged += n;
        emu.kill();
        ASSERT_TRUE(emu.restart()) << emu.errorString().toStdString();
        ASSERT_EQ(emu.sheetInfo("late").value("sheetId"), lateId) << "a new worksheet keeps its id";
        const QJsonArray rows = emu.sheetValues("late");
        QSet<QString> seen;
        for (const QJsonValue &row : rows)
            seen.insert(row.toArray().at(0).toString());
        EXPECT_EQ(rows.size(), acknowledged) << "round " << round;
        EXPECT_EQ(seen.size(), rows.size()) << "every change once";
    }
    EXPECT_EQ(acknowledged, 4 * 8 * 3);
    // The token from before every kill still serves.
    EXPECT_EQ(ApiClient(emu, token).read("late!A1").status, 200);
}

TEST(Durability, StateFileHoldsNoAccessToken) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const QString token = emu.accessToken();
    ASSERT_FALSE(token.isEmpty());
    QFile f(emu.stateFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray state = f.readAll();
    EXPECT_FALSE(state.contains(token.toLatin1()));
    EXPECT_FALSE(state.contains("PRIVATE KEY"));
}

TEST(Durability, CorruptStateIsLeftAloneAndReported) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.stop());
    {
        QFile f(emu.stateFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\"spreadsheets\": [ { \"broken");
    }
    EXPECT_FALSE(emu.restart());
    QFile f(emu.stateFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\"spreadsheets\": [ { \"broken"));
}

} // namespace

namespace {

// Runs the emulator binary directly and returns its port, or 0.
quint16 launch(QProcess &p, const QStringList &args) {
    p.setProgram(EmulatorProcess::program());
    p.setArguments(QStringList{"--port", "0"} + args);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    if (!p.waitForStarted(30000))
        return 0;
    QByteArray line;
    while (!line.contains('\n') && p.waitForReadyRead(30000))
        line += p.readAll();
    return line.startsWith("listening on ") ? quint16(line.mid(13).trimmed().toUInt()) : 0;
}

QJsonArray storedRows(quint16 port, const char *title) {
    httplib::Client http("127.0.0.1", port);
    auto r = http.Get(std::string("/__emulator/sheet?title=") + title);
    return r ? QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object().value("values").toArray()
             : QJsonArray();
}

TEST(Durability, StateIsKeptAcrossRunsAndResetStartsFromTheSeed) {
    QTemporaryDir dir;
    const QString seed = dir.filePath("seed.json"), state = dir.filePath("state.json");
    {
        QFile f(seed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            R"({"spreadsheets":[{"spreadsheetId":"s","sheets":[{"title":"feedback","rows":[["id","message"]]}]}]})");
    }
    const QStringList args{"--state", state, "--seed", seed};
    {
        QProcess p;
        const quint16 port = launch(p, args);
        ASSERT_NE(port, 0);
        httplib::Client http("127.0.0.1", port);
        auto r =
            http.Post("/__emulator/sheet", R"({"title":"feedback","rows":[["id","message"],["1","posted"]]})",
                      "application/json");
        ASSERT_TRUE(r && r->status == 200);
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(15000));
    }
    const QJsonArray posted{QJsonArray{"id", "message"}, QJsonArray{1, "posted"}};
    {
        QProcess p;
        const quint16 port = launch(p, args); // the seed is ignored once there is a state
        ASSERT_NE(port, 0);
        EXPECT_EQ(storedRows(port, "feedback"), posted);
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(15000));
    }
    {
        QProcess p;
        const quint16 port = launch(p, args + QStringList{"--reset"});
        ASSERT_NE(port, 0);
        EXPECT_EQ(storedRows(port, "feedback"), (QJsonArray{QJsonArray{"id", "message"}}));
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(15000));
    }
}

} // namespace
