// The score keeper against the Sheets emulator: what an award stores and sends, the retry at init,
// bad stored values, and leaderboard updates sent one at a time with the latest total.
#include "GamesTestSupport.h"

#include "Clock.h"
#include "EmulatorProcess.h"
#include "GoogleSheetApi.h"
#include "SheetValues.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Rows = QList<QStringList>;

const QJsonObject leila{{"id", "2"},         {"username", "leila"},    {"role", "participant"},
                        {"name", "Leila"},   {"lastname", "Trabelsi"}, {"Country", "Tunisia"},
                        {"Branch", "Tunis"}, {"sex", "female"}};

class ScoreKeeping : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(emu.start()) << emu.errorString();
        freshDevice({});
    }

    // A process that has just started on a device whose store holds `stored`, with the
    // spreadsheet opened as the schedule opens it before anyone reaches the games.
    void freshDevice(const QJsonObject &stored) {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>(stored));
        talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                              {"serviceAccount", emu.serviceAccountJson()},
                                              {"sheetsApiUrl", emu.baseUrl()}},
                                  dir.path());
        Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(14, 3, 5, 123)); });
        const Result<bool> opened = talvor::test::awaitTask(GoogleSheetApi::init());
        ASSERT_TRUE(opened.ok()) << opened.error();
        ASSERT_TRUE(
            emu.putSheet("game", QJsonArray{QJsonArray{"id", "username", "score", "date_of_update"}}));
        emu.clearFaults();
        emu.resetCounters();
    }

    static PreferencesStore &prefs() { return Platform::instance().preferences(); }
    static ScoreService &scores() { return ScoreService::_instance(); }
    void TearDown() override { talvor::test::resetProcess(); }

    void award(const QString &key) { talvor::test::awaitTask(scores().addScore(10, key)); }
    void initAndWaitForTheRetry() {
        talvor::test::awaitTask(scores().init());
        QTRY_VERIFY_WITH_TIMEOUT(!scores().syncing(), 20000);
    }
    // The data rows of "game": id, username and score as the client reads them.
    Rows players() {
        Rows rows;
        const QJsonArray values = emu.sheetValues("game");
        for (qsizetype r = 1; r < values.size(); ++r) {
            QStringList cells;
            const QJsonArray row = values.at(r).toArray();
            for (qsizetype c = 0; c < std::min<qsizetype>(3, row.size()); ++c)
                cells.append(SheetValues::cellText(row.at(c)));
            rows.append(cells);
        }
        return rows;
    }
    // The next updates of the leaderboard fail (the worksheet cannot be read).
    void failUpdates(int count) { ASSERT_TRUE(emu.failNext(count, 403, "values.get")); }

    QTemporaryDir dir;
    talvor::test::EmulatorProcess emu;
};

struct Step {
    enum Kind { Award, FailNextUpdate, Init } kind;
    QString key;
};

struct Case {
    const char *name;
    std::optional<QJsonObject> user;
    QJsonObject stored;
    QList<Step> steps;
    int score;
    QStringList levels;
    // "needs_sync" afterwards (nullopt: never written).
    std::optional<bool> needsSync;
    bool synced;
    Rows players;
};

const Step awardQ1{Step::Award, "vorq_Q1"};
const Step failNext{Step::FailNextUpdate, {}};
const Step init{Step::Init, {}};

TEST_F(ScoreKeeping, AwardsRetriesAndStoredValuesAsATable) {
    QJsonObject noName = leila;
    noName.remove("username");
    QJsonObject noId = leila;
    noId.remove("id");
    const Case cases[] = {
        {"first award", leila, {}, {awardQ1}, 10, {"vorq_Q1"}, std::nullopt, true, {{"2", "leila", "10"}}},
        {"second award of the same level",
         leila,
         {},
         {awardQ1, awardQ1},
         10,
         {"vorq_Q1"},
         std::nullopt,
         true,
         {{"2", "leila", "10"}}},
        {"no user signed in", std::nullopt, {}, {awardQ1, init}, 10, {"vorq_Q1"}, std::nullopt, false, {}},
        {"a user without id", noId, {}, {awardQ1, init}, 10, {"vorq_Q1"}, std::nullopt, false, {}},
        {"update false", leila, {}, {failNext, awardQ1}, 10, {"vorq_Q1"}, true, false, {}},
        {"update false, then the retry at init",
         leila,
         {},
         {failNext, awardQ1, init},
         10,
         {"vorq_Q1"},
         false,
         true,
         {{"2", "leila", "10"}}},
        {"the retry fails again",
         leila,
         {},
         {failNext, awardQ1, failNext, init},
         10,
         {"vorq_Q1"},
         true,
         false,
         {}},
        {"a later award after a failed one keeps the flag",
         leila,
         {},
         {failNext, awardQ1, {Step::Award, "vorq_Q2"}},
         20,
         {"vorq_Q1", "vorq_Q2"},
         true,
         true,
         {{"2", "leila", "20"}}},
        {"no user name",
         noName,
         {},
         {awardQ1},
         10,
         {"vorq_Q1"},
         std::nullopt,
         true,
         {{"2", "Unknown", "10"}}},
        {"distinct prefixes are distinct levels",
         leila,
         {},
         {{Step::Award, "wordscramble_JASMINE"}, {Step::Award, "guessword_JASMINE"}},
         20,
         {"wordscramble_JASMINE", "guessword_JASMINE"},
         std::nullopt,
         true,
         {{"2", "leila", "20"}}},
        {"a stored total grows",
         leila,
         {{"user_score", 40}},
         {awardQ1},
         50,
         {"vorq_Q1"},
         std::nullopt,
         true,
         {{"2", "leila", "50"}}},
        {"a total that is not a number",
         leila,
         {{"user_score", "many"}},
         {awardQ1},
         10,
         {"vorq_Q1"},
         std::nullopt,
         true,
         {{"2", "leila", "10"}}},
        {"a negative total",
         leila,
         {{"user_score", -30}},
         {awardQ1},
         10,
         {"vorq_Q1"},
         std::nullopt,
         true,
         {{"2", "leila", "10"}}},
        {"a total stored as text",
         leila,
         {{"user_score", "30"}},
         {awardQ1},
         40,
         {"vorq_Q1"},
         std::nullopt,
         true,
         {{"2", "leila", "40"}}},
        {"completed levels with repeats and non-texts",
         leila,
         {{"user_score", 10}, {"completed_levels", QJsonArray{"vorq_Q1", 7, "vorq_Q1", true}}},
         {awardQ1, {Step::Award, "vorq_Q2"}},
         20,
         {"vorq_Q1", "vorq_Q2"},
         std::nullopt,
         true,
         {{"2", "leila", "20"}}},
        {"needs_sync of the wrong type asks for a retry",
         leila,
         {{"user_score", 30}, {"needs_sync", "yes"}},
         {init},
         30,
         {},
         false,
         true,
         {{"2", "leila", "30"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshDevice(c.stored);
        if (HasFatalFailure())
            return;
        if (c.user)
            signIn(*c.user);
        talvor::test::awaitTask(scores().init());
        QTRY_VERIFY_WITH_TIMEOUT(!scores().syncing(), 20000);
        for (const Step &step : c.steps) {
            emu.resetCounters();
            switch (step.kind) {
            case Step::FailNextUpdate:
                failUpdates(1);
                continue;
            case Step::Award:
                award(step.key);
                break;
            case Step::Init:
                initAndWaitForTheRetry();
                break;
            }
            // Finding the player's row and writing it; nothing when nothing is sent.
            EXPECT_LE(emu.requestCount(), 2) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
        }
        EXPECT_EQ(ScoreService::storedScore(prefs()), c.score);
        EXPECT_EQ(ScoreService::completedLevels(prefs()), c.levels);
        EXPECT_EQ(prefs().getBool(ScoreService::needsSyncKey), c.needsSync);
        EXPECT_EQ(prefs().getString(ScoreService::lastScoreSyncKey).has_value(), c.synced);
        if (c.synced) {
            EXPECT_EQ(prefs().getString(ScoreService::lastScoreSyncKey),
                      QStringLiteral("2025-08-27T14:03:05.123"));
        }
        EXPECT_EQ(players(), c.players);
    }
}

// Three awards in quick succession while the leaderboard is slow: the first total goes out, the two
// made while it was in flight go out together as the latest total, and never two at once. When the
// first fails, the later update brings the leaderboard up to date but leaves the retry flag set.
TEST_F(ScoreKeeping, QuickAwardsSendOneUpdateAtATimeWithTheLatestTotal) {
    for (const bool firstFails : {false, true}) {
        SCOPED_TRACE(firstFails ? "the first update fails" : "all updates succeed");
        freshDevice({});
        if (HasFatalFailure())
            return;
        signIn(leila);
        talvor::test::awaitTask(scores().init());
        if (firstFails)
            failUpdates(1);
        ASSERT_TRUE(emu.setLatency(150));
        QCoro::Task<void> first = scores().addScore(10, "vorq_Q1");
        QCoro::Task<void> second = scores().addScore(10, "vorq_Q2");
        QCoro::Task<void> third = scores().addScore(10, "vorq_Q3");
        talvor::test::awaitTask(std::move(first));
        talvor::test::awaitTask(std::move(second));
        talvor::test::awaitTask(std::move(third));
        emu.setLatency(0);

        EXPECT_EQ(ScoreService::storedScore(prefs()), 30);
        EXPECT_EQ(players(), (Rows{{"2", "leila", "30"}}));
        QStringList endpoints;
        for (const QJsonValue &entry : emu.requestLog())
            endpoints.append(entry.toObject().value("endpoint").toString() == "values.get" ? "read"
                                                                                           : "write");
        const QStringList expected =
            firstFails ? QStringList{"read", "read", "write"} : QStringList{"read", "write", "read", "write"};
        EXPECT_EQ(endpoints, expected);
        EXPECT_EQ(prefs().getBool(ScoreService::needsSyncKey),
                  firstFails ? std::optional<bool>(true) : std::nullopt);
    }
}

} // namespace
