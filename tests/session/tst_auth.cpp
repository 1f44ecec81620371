#include "AuthService.h"
#include "Overlay.h"
#include "Platform.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace talvor::test;

namespace {

const QByteArray amiraJson =
    R"({"id":"1","username":"amira","role":"admin","name":"Amira","lastname":"Ben Salah",)"
    R"("Country":"Tunisia","Branch":"Sfax","sex":"F"})";

QByteArray sampleDirectory() {
    return directoryCsv({
        "1,amira,Secret 1,admin,Amira,Ben Salah,Tunisia,Sfax,F",
        "2,Amira,other,participant,Amira,Trabelsi,Tunisia,Sousse,F,extra,cells",
        "3,,,participant,No,Name,Tunisia,Tunis,M",
        "4,amira,Secret 1,participant,Second,Amira,Tunisia,Sfax,F",
        "5,short,pw,participant,Eight,Cells,Tunisia,Tunis",
        "6,zero,007,participant,Zero,Lead,Tunisia,Tunis,M",
        "7,quoted,\"007\",Admin,Quoted,Pass,Tunisia,Tunis,M",
    });
}

class Auth : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcess();
        server.serve(200, sampleDirectory());
    }
    PreferencesStore &prefs() { return Platform::instance().preferences(); }

    DirectoryServer server;
    AuthService auth{server.url()};
    QObject screen;
};

TEST_F(Auth, FetchUsersSkipsTheHeaderAndShortRowsAndKeepsNineKeys) {
    Result<QList<QVariantMap>> users = awaitTask(auth.fetchUsers());
    ASSERT_TRUE(users.ok()) << users.error().toStdString();
    QStringList ids;
    for (const QVariantMap &u : *users)
        ids << u.value("id").toString();
    EXPECT_EQ(ids, QStringList({"1", "2", "3", "4", "6", "7"}));
    const QVariantMap second = users->at(1);
    EXPECT_EQ(second.keys(), QStringList({"Branch", "Country", "id", "lastname", "name", "password", "role",
                                          "sex", "username"}));
    EXPECT_EQ(second.value("sex"), "F");

    server.serve(200, directoryCsv({}));
    users = awaitTask(auth.fetchUsers());
    ASSERT_FALSE(users.ok());
    EXPECT_EQ(users.error(), "Failed to fetch users: the directory holds no users");
}

struct LoginCase {
    const char *name;
    QString username;
    QString password;
    QString expectedId; // empty: refused
};

void PrintTo(const LoginCase &c, std::ostream *os) {
    *os << c.name;
}

class LoginMatching : public Auth, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginMatching, AdmitsOnlyAnExactMatch) {
    const LoginCase &c = GetParam();
    LogCapture log;
    const bool ok = awaitTask(auth.login(c.username, c.password, &screen));
    EXPECT_EQ(ok, !c.expectedId.isEmpty());
    EXPECT_EQ(prefs().contains("loggedInUser"), ok);
    if (ok) {
        const auto record = QJsonDocument::fromJson(prefs().getString("currentUserData")->toUtf8()).object();
        EXPECT_EQ(record.value("id").toString(), c.expectedId);
    } else {
        EXPECT_TRUE(log.has("Invalid username or password"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directory, LoginMatching,
    ::testing::Values(LoginCase{"FirstMatchWins", "amira", "Secret 1", "1"},
                      LoginCase{"UserNameIsCaseSensitive", "Amira", "other", "2"},
                      LoginCase{"PasswordIsCaseSensitive", "amira", "secret 1", ""},
                      LoginCase{"InnerBlanksCount", "amira", "Secret1", ""},
                      LoginCase{"OuterBlanksAreNotTrimmedHere", " amira", "Secret 1", ""},
                      LoginCase{"EmptyUserNameNeverMatches", "", "", ""},
                      LoginCase{"EightCellRowIsInvisible", "short", "pw", ""},
                      LoginCase{"UnquotedDigitsLoseLeadingZeros", "zero", "7", "6"},
                      LoginCase{"UnquotedDigitsAsWrittenFail", "zero", "007", ""},
                      LoginCase{"QuotedDigitsStayAsWritten", "quoted", "007", "7"},
                      LoginCase{"HeaderRowIsNoUser", "username", "password", ""}),
    [](const ::testing::TestParamInfo<LoginCase> &info) { return std::string(info.param.name); });

TEST_F(Auth, SessionKeysHoldTheNameAndTheRecordButNeverThePassword) {
    LogCapture log;
    ASSERT_TRUE(awaitTask(auth.login("amira", "Secret 1", &screen)));
    EXPECT_EQ(prefs().getString("loggedInUser"), "amira");
    EXPECT_EQ(prefs().getString("currentUserData"), QString::fromUtf8(amiraJson));
    EXPECT_FALSE(log.anyContains("Secret 1"));
    EXPECT_TRUE(awaitTask(auth.isLoggedIn()));

    const auto record = awaitTask(auth.getCurrentUserData());
    ASSERT_TRUE(record.ok());
    ASSERT_TRUE(record->has_value());
    EXPECT_EQ((*record)->value("Branch"), "Sfax");
    EXPECT_FALSE((*record)->contains("password"));

    EXPECT_TRUE(awaitTask(auth.logout()));
    EXPECT_FALSE(prefs().contains("loggedInUser"));
    EXPECT_FALSE(prefs().contains("currentUserData"));
    EXPECT_FALSE(awaitTask(auth.isLoggedIn()));
    const auto none = awaitTask(auth.getCurrentUserData());
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
}

TEST_F(Auth, RecordJsonEscapesTextAndKeepsItsKeyOrder) {
    QVariantMap user{{"id", "9"},
                     {"username", "dali"},
                     {"password", "x"},
                     {"role", "Admin"},
                     {"name", "Dali \"Le\" \\Grand\\"},
                     {"lastname", "Ṣfaxi\n"},
                     {"Country", "Tunisia"},
                     {"Branch", "Sfax"},
                     {"sex", "M"}};
    const QVariantMap record = AuthService::currentUserRecord(user);
    const QByteArray json = AuthService::currentUserJson(record);
    EXPECT_TRUE(
        json.startsWith(R"({"id":"9","username":"dali","role":"Admin","name":"Dali \"Le\" \\Grand\\",)"))
        << json.constData();
    EXPECT_EQ(QJsonDocument::fromJson(json).object().toVariantMap(), record);
    EXPECT_FALSE(json.contains("password"));
}

TEST_F(Auth, SignedInIsThePresenceOfTheNameWhateverItsValue) {
    prefs().setInt("loggedInUser", 0);
    EXPECT_TRUE(awaitTask(auth.isLoggedIn()));
}

// A store whose nth write fails.
class FailingStore : public MemoryPreferencesStore {
public:
    FailingStore(int failing, const QJsonObject &values)
        : MemoryPreferencesStore(values)
        , m_failing(failing) {}

protected:
    bool persist(const QJsonObject &values) override {
        MemoryPreferencesStore::persist(values);
        return writes != m_failing;
    }

private:
    int m_failing;
};

TEST_F(Auth, AStorageFailureIsALoginFailureAndLeavesNoHalfSession) {
    QSignalSpy dialogs(Overlay::instance(), &Overlay::dialogRequested);
    for (int failing : {1, 2}) {
        // An earlier user's record must not become the record of this sign-in.
        Platform::instance().setPreferences(std::make_unique<FailingStore>(
            failing, QJsonObject{{"currentUserData", R"({"id":"0","role":"admin"})"}}));
        dialogs.clear();
        EXPECT_FALSE(awaitTask(auth.login("amira", "Secret 1", &screen))) << failing;
        EXPECT_FALSE(prefs().contains("loggedInUser")) << failing;
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0][1].value<Overlay::Dialog>(), Overlay::Dialog::Oops);
        EXPECT_EQ(dialogs[0][2].toMap().value("message"),
                  "An error occurred: the session could not be saved on this device");
    }
}

} // namespace
