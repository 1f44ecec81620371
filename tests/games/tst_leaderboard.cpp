// The leaderboard: ranking the worksheet's rows, and reading them in one request against the emulator.
#include "GamesTestSupport.h"

#include "AppServices.h"
#include "EmulatorProcess.h"
#include "GoogleSheetApi.h"
#include "LeaderboardScreenState.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

QVariantMap player(const QString &id, const QString &name, const QString &score) {
    return {{"id", id}, {"username", name}, {"score", score}};
}

// "rank name score" per row, and a star on the device's own.
QStringList lines(const QList<QVariantMap> &rows) {
    QStringList out;
    for (const QVariantMap &row : rows)
        out.append(QStringLiteral("%1 %2 %3%4")
                       .arg(row.value("rank").toInt())
                       .arg(row.value("name").toString())
                       .arg(row.value("score").toLongLong())
                       .arg(row.value("own").toBool() ? "*" : ""));
    return out;
}

TEST(LeaderboardRanking, BestFirstOnePerPlayerOwnRowMarked) {
    const struct {
        const char *name;
        QList<QVariantMap> records;
        QString ownId;
        int limit;
        QStringList top;
        QString own;
    } cases[] = {
        {"best first, ties share a rank and go by name",
         {player("1", "marco", "30"), player("2", "leila", "50"), player("3", "Amira", "30"),
          player("4", "bo", "5")},
         "2",
         20,
         {"1 leila 50*", "2 Amira 30", "2 marco 30", "4 bo 5"},
         ""},
        {"a player written twice keeps the better score",
         {player("1", "marco", "30"), player("1", "marco", "60"), player("2", "leila", "40")},
         "",
         20,
         {"1 marco 60", "2 leila 40"},
         ""},
        {"scores that are not numbers are left out, decimals rounded",
         {player("1", "marco", "lots"), player("2", "leila", "40.0"), player("3", "sophie", ""),
          player("4", "youssef", " 12 ")},
         "",
         20,
         {"1 leila 40", "2 youssef 12"},
         ""},
        {"rows without id are left out, a player without name is Unknown",
         {player("", "ghost", "99"), player("5", "", "10")},
         "5",
         20,
         {"1 Unknown 10*"},
         ""},
        {"the device's player below the top is shown on its own",
         {player("1", "a", "30"), player("2", "b", "20"), player("3", "c", "10")},
         "3",
         2,
         {"1 a 30", "2 b 20"},
         "3 c 10*"},
        {"nothing to rank", {}, "2", 20, {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LeaderboardScreenState::Board board = LeaderboardScreenState::rank(c.records, c.ownId, c.limit);
        EXPECT_EQ(lines(board.top), c.top);
        EXPECT_EQ(board.own ? lines({*board.own}).constFirst() : QString(), c.own);
    }
}

class LeaderboardRead : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        ASSERT_TRUE(emu.start()) << emu.errorString();
        talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                              {"serviceAccount", emu.serviceAccountJson()},
                                              {"sheetsApiUrl", emu.baseUrl()}},
                                  dir.path());
        ASSERT_TRUE(talvor::test::awaitTask(GoogleSheetApi::init()).ok());
        signIn({{"id", "2"}, {"username", "leila"}});
        talvor::test::awaitTask(AppServices::userProvider().loadCurrentUser());
    }
    void TearDown() override { talvor::test::resetProcess(); }

    QTemporaryDir dir;
    talvor::test::EmulatorProcess emu;
};

// A worksheet as people leave it: its columns moved and added to, a player written twice, a score
// typed by hand, a row whose last cells are empty. Read in one request.
TEST_F(LeaderboardRead, OneRequestWhateverTheWorksheetLooksLike) {
    ASSERT_TRUE(emu.putSheet(
        "game", QJsonArray{QJsonArray{"Score", "ID", "Username", "date_of_update", "notes"},
                           QJsonArray{40, 2, "leila", "2025-08-27T10:00:00.000", "x"},
                           QJsonArray{70, 3, "marco"}, QJsonArray{"ten", 4, "sophie", "", "typed"},
                           QJsonArray{20, 3, "marco", "2025-08-27T09:00:00.000"}}));
    emu.resetCounters();
    LeaderboardScreenState state;
    talvor::test::awaitTask(state.loadLeaderboard());
    EXPECT_EQ(emu.requestCount(), 1);
    EXPECT_EQ(state.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(lines(state.players()->records()), (QStringList{"1 marco 70", "2 leila 40*"}));
    EXPECT_FALSE(state.hasOwnRow());
}

TEST_F(LeaderboardRead, AWorksheetThatCannotBeReadIsSaidPlainly) {
    const struct {
        const char *name;
        QJsonArray rows;
        int failures;
    } cases[] = {
        {"no score column", QJsonArray{QJsonArray{"id", "username", "points"}, QJsonArray{2, "leila", 10}},
         0},
        {"the read is refused", QJsonArray{QJsonArray{"id", "username", "score"}}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(emu.putSheet("game", c.rows));
        if (c.failures) {
            ASSERT_TRUE(emu.failNext(c.failures, 403, "values.get"));
        }
        LeaderboardScreenState state;
        talvor::test::awaitTask(state.loadLeaderboard());
        EXPECT_EQ(state.loadStatus(), ScreenState::LoadStatus::Failed);
        EXPECT_EQ(state.loadProblem(), QStringLiteral("We couldn't load the leaderboard."));
        EXPECT_EQ(state.players()->count(), 0);
    }
}

} // namespace
