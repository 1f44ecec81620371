// Two people on one device: what belongs to a person (points, paid levels, a waiting retry, stars,
// reminders) follows them through sign-ins, the leaderboard rows each get their own points, and a
// hostile put-aside state neither crashes nor loses anything.
#include "GamesTestSupport.h"

#include "AuthService.h"
#include "Clock.h"
#include "EmulatorProcess.h"
#include "GoogleSheetApi.h"
#include "PersonalState.h"
#include "ProgrammeModel.h"
#include "SheetValues.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Rows = QList<QStringList>;

class People : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(emu.start()) << emu.errorString();
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>());
        directory.serve(200, talvor::test::directoryCsv({"2,leila,pw,participant,Leila,Trabelsi,Tunisia,Tunis,F",
                                                         "3,marco,pw,participant,Marco,Rossi,Italy,Rome,M"}));
        talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                              {"serviceAccount", emu.serviceAccountJson()},
                                              {"sheetsApiUrl", emu.baseUrl()},
                                              {"directoryUrl", directory.url().toString()}},
                                  dir.path());
        Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(9, 0)); });
        ASSERT_TRUE(talvor::test::awaitTask(GoogleSheetApi::init()).ok());
        ASSERT_TRUE(emu.putSheet("game", QJsonArray{QJsonArray{"id", "username", "score", "date_of_update"}}));
        ProgrammeModel::instance().setEvents({{{"id", "e1"}, {"name", "Opening"}, {"day", "1"}, {"time", "09:00"}},
                                              {{"id", "e2"}, {"name", "Lunch"}, {"day", "1"}, {"time", "12:00"}}});
        talvor::test::awaitTask(scores().init());
    }
    void TearDown() override { talvor::test::resetProcess(); }

    static PreferencesStore &prefs() { return Platform::instance().preferences(); }
    static ScoreService &scores() { return ScoreService::_instance(); }
    static ProgrammeModel &programme() { return ProgrammeModel::instance(); }

    void signInAs(const QString &name) {
        AuthService auth;
        if (prefs().contains(AuthService::loggedInUserKey))
            talvor::test::awaitTask(auth.logout());
        ASSERT_EQ(talvor::test::awaitTask(auth.signIn(name, "pw", nullptr)), AuthService::LoginOutcome::SignedIn);
    }
    void initAndWaitForTheRetry() {
        talvor::test::awaitTask(scores().init());
        QTRY_VERIFY_WITH_TIMEOUT(!scores().syncing(), 20000);
    }
    // "id:score" of every leaderboard row.
    QStringList board() {
        QStringList out;
        const QJsonArray values = emu.sheetValues("game");
        for (qsizetype r = 1; r < values.size(); ++r) {
            const QJsonArray row = values.at(r).toArray();
            out.append(SheetValues::cellText(row.at(0)) + ":" + SheetValues::cellText(row.at(2)));
        }
        out.sort();
        return out;
    }

    QTemporaryDir dir;
    talvor::test::EmulatorProcess emu;
    talvor::test::DirectoryServer directory;
};

// A signs in, stars, scores; B signs in: none of A's; A again: A's back; B's row never holds A's
// points; a retry waiting for A is sent for A while B is signed in.
TEST_F(People, EachPersonKeepsTheirOwnAsATable) {
    struct Moment {
        const char *what;
        const char *who;
        std::function<void()> act;
        int score;
        QStringList levels;
        QStringList favourites;
        int reminderMinutes;
        QStringList board;
    };
    auto award = [](const char *level) {
        return [level] { talvor::test::awaitTask(scores().addScore(10, level)); };
    };
    const Moment moments[] = {
        {"leila stars, sets a reminder and scores", "leila",
         [&] {
             programme().setFavourite("e1", true);
             programme().setReminderMinutes(30);
             award("vorq_Q1")();
         },
         10, {"vorq_Q1"}, {"e1"}, 30, {"2:10"}},
        {"marco signs in: none of leila's", "marco", [] {}, 0, {}, {}, 10, {"2:10"}},
        {"marco scores: his row holds his own points", "marco",
         [&] {
             programme().setFavourite("e2", true);
             award("vorq_Q2")();
         },
         10, {"vorq_Q2"}, {"e2"}, 10, {"2:10", "3:10"}},
        {"leila again: hers are back", "leila", [] {}, 10, {"vorq_Q1"}, {"e1"}, 30, {"2:10", "3:10"}},
        {"leila's next award fails to reach the leaderboard", "leila",
         [&] {
             ASSERT_TRUE(emu.failNext(1, 403, "values.get"));
             award("vorq_Q3")();
         },
         20, {"vorq_Q1", "vorq_Q3"}, {"e1"}, 30, {"2:10", "3:10"}},
        {"marco signs in and the games open: leila's retry goes out for leila", "marco",
         [&] { initAndWaitForTheRetry(); }, 10, {"vorq_Q2"}, {"e2"}, 10, {"2:20", "3:10"}},
        {"marco again after a restart of the games: nothing more is sent", "marco",
         [&] { initAndWaitForTheRetry(); }, 10, {"vorq_Q2"}, {"e2"}, 10, {"2:20", "3:10"}},
    };
    for (const Moment &m : moments) {
        SCOPED_TRACE(m.what);
        if (PersonalState::owner(prefs()).username != m.who)
            signInAs(m.who);
        m.act();
        EXPECT_EQ(ScoreService::storedScore(prefs()), m.score);
        EXPECT_EQ(ScoreService::completedLevels(prefs()), m.levels);
        EXPECT_EQ(programme().favourites(), m.favourites);
        EXPECT_EQ(programme().reminderMinutes(), m.reminderMinutes);
        EXPECT_EQ(board(), m.board);
    }
    // The retry was marked done for leila, where her values wait.
    const QList<PersonalState::Away> away = PersonalState::putAside(prefs());
    ASSERT_EQ(away.size(), 1);
    EXPECT_EQ(away[0].person.username, "leila");
    EXPECT_EQ(away[0].values.value("needs_sync"), QJsonValue(false));
    EXPECT_FALSE(prefs().getBool("needs_sync").value_or(false));
}

// An update still on its way when someone else signs in is for the one who earned it: it lands on
// their row, and when it fails, the retry waits in their put-aside state, not in the newcomer's.
TEST_F(People, AnUpdateInFlightStaysWithWhoEarnedIt) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the update fails" : "the update lands");
        // A device of its own for each case, on the same spreadsheet.
        Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>());
        talvor::test::awaitTask(scores().init());
        ASSERT_TRUE(emu.putSheet("game", QJsonArray{QJsonArray{"id", "username", "score", "date_of_update"}}));
        signInAs("leila");
        ASSERT_TRUE(emu.setLatency(300, "values.get"));
        if (fails) {
            ASSERT_TRUE(emu.failNext(1, 403, "values.get"));
        }
        QCoro::Task<void> award = scores().addScore(10, "vorq_Q1");
        signInAs("marco");
        talvor::test::awaitTask(std::move(award));
        ASSERT_TRUE(emu.setLatency(0));
        EXPECT_EQ(board(), fails ? QStringList{} : QStringList{"2:10"});
        EXPECT_FALSE(prefs().contains("needs_sync")); // marco's keys
        const QList<PersonalState::Away> away = PersonalState::putAside(prefs());
        ASSERT_EQ(away.size(), 1);
        EXPECT_EQ(away[0].values.value("needs_sync"), fails ? QJsonValue(true) : QJsonValue(QJsonValue::Undefined));
        EXPECT_EQ(away[0].values.contains("last_score_sync"), !fails);
        if (fails) {
            initAndWaitForTheRetry();
            EXPECT_EQ(board(), QStringList{"2:10"});
        }
    }
}

// One person on the device behaves as before: the values stay in their keys across a logout, and a
// session stored before people were told apart keeps its values.
TEST_F(People, OnePersonKeepsTheKeysAsTheyWere) {
    prefs().setInt("user_score", 40);
    prefs().setStringList("favourite_events", {"e1"});
    signInAs("leila");
    EXPECT_EQ(ScoreService::storedScore(prefs()), 40);
    signInAs("leila");
    EXPECT_EQ(ScoreService::storedScore(prefs()), 40);
    EXPECT_EQ(prefs().getStringList("favourite_events"), QStringList{"e1"});
    EXPECT_TRUE(PersonalState::putAside(prefs()).isEmpty());
}

// Stored state may be hostile: whatever cannot be read is kept aside, never crashes a sign-in, and
// never costs the last person their values.
TEST_F(People, AHostilePutAsideStateIsKeptAndNothingIsLost) {
    const QString good = R"({"id":"3","values":{"user_score":70,"completed_levels":["guessword_TUNIS"]}})";
    struct Case {
        const char *what;
        QJsonValue putAside;
        int marcoScore;
        // Where the unreadable part is kept, and what it was.
        const char *keptAs;
        QJsonValue kept;
    };
    const Case cases[] = {
        {"not JSON", "{{not json", 0, "put aside", "{{not json"},
        {"a JSON array", "[1,2]", 0, "put aside", "[1,2]"},
        {"not a text", QJsonValue(12), 0, "put aside", QJsonValue(12)},
        {"marco's entry is not an object", R"({"marco":"x"})", 0, "marco", "x"},
        {"marco's values are a list", R"({"marco":{"id":"3","values":[1]}})", 0, "marco",
         QJsonObject{{"id", "3"}, {"values", QJsonArray{1}}}},
        {"marco's entry carries someone's session",
         R"({"marco":{"id":"3","values":{"user_score":5,"loggedInUser":"admin","currentUserData":"{}"}}})", 5,
         nullptr, {}},
        {"a readable entry", QString(R"({"marco":)") + good + "}", 70, nullptr, {}},
        {"and what was kept aside before is not readable either", "[[", 0, "kept before", "not an object"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>());
        talvor::test::awaitTask(scores().init());
        signInAs("leila");
        talvor::test::awaitTask(scores().addScore(10, "vorq_Q1"));
        prefs().setValues({{PersonalState::putAsideKey, c.putAside}});
        if (QString(c.what).startsWith("and what was kept"))
            prefs().setValues({{PersonalState::unreadableKey, "not an object"}});
        signInAs("marco");
        EXPECT_EQ(prefs().getString("loggedInUser"), "marco");
        EXPECT_EQ(ScoreService::storedScore(prefs()), c.marcoScore);
        EXPECT_EQ(prefs().getString("currentUserData").value_or("").contains("\"marco\""), true);
        EXPECT_EQ(prefs().contains(PersonalState::unreadableKey), c.keptAs != nullptr);
        if (c.keptAs) {
            const QJsonObject kept =
                QJsonDocument::fromJson(prefs().getString(PersonalState::unreadableKey).value_or("").toUtf8()).object();
            EXPECT_EQ(kept.value(c.keptAs), c.kept);
        }
        // Leila's values wait for her, whole.
        signInAs("leila");
        EXPECT_EQ(ScoreService::storedScore(prefs()), 10);
        EXPECT_EQ(ScoreService::completedLevels(prefs()), QStringList{"vorq_Q1"});
    }
}

} // namespace
