#include "Platform.h"
#include "TestSupport.h"
#include "UserProvider.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace talvor::test;

namespace {

class Provider : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcess();
        server.serve(200, directoryCsv({"1,amira,pw1,admin,Amira,Ben Salah,Tunisia,Sfax,F",
                                        "2,omar,pw2,participant,Omar,Haddad,Tunisia,Sousse,M"}));
    }
    PreferencesStore &prefs() { return Platform::instance().preferences(); }

    DirectoryServer server;
    UserProvider provider{server.url()};
    QObject screen;
};

TEST_F(Provider, KeepsItsRecordAfterLogoutUntilTheNextLogin) {
    EXPECT_FALSE(provider.hasUser());
    EXPECT_EQ(provider.authService().directoryUrl().value(), server.url());
    AuthService &auth = provider.authService();
    ASSERT_TRUE(awaitTask(auth.login("amira", "pw1", &screen)));
    awaitTask(provider.loadCurrentUser());
    EXPECT_EQ(provider.currentUser().value("name"), "Amira");
    EXPECT_TRUE(provider.isAdmin());

    ASSERT_TRUE(awaitTask(auth.logout()));
    EXPECT_EQ(provider.role(), "admin");
    // Loading with no stored record keeps the held one.
    awaitTask(provider.loadCurrentUser());
    EXPECT_EQ(provider.currentUser().value("username"), "amira");

    ASSERT_TRUE(awaitTask(auth.login("omar", "pw2", &screen)));
    awaitTask(provider.loadCurrentUser());
    EXPECT_EQ(provider.currentUser().value("username"), "omar");
    EXPECT_FALSE(provider.isAdmin());
}

TEST_F(Provider, AStoredRecordThatIsNotAJsonObjectIsReportedAndTheRecordKept) {
    prefs().setString("currentUserData", R"({"id":"1","role":"admin"})");
    awaitTask(provider.loadCurrentUser());
    ASSERT_EQ(provider.role(), "admin");

    for (const QString &bad : {QStringLiteral("{\"id\":"), QStringLiteral("[1,2]"),
                               QStringLiteral("\"admin\""), QStringLiteral("")}) {
        prefs().setString("currentUserData", bad);
        QSignalSpy changes(&provider, &UserProvider::changed);
        LogCapture log;
        awaitTask(provider.loadCurrentUser());
        EXPECT_TRUE(log.anyContains("Error loading user: \"currentUserData\" is not a JSON object"))
            << bad.toStdString();
        EXPECT_EQ(provider.role(), "admin");
        EXPECT_EQ(changes.size(), 2);
    }
    prefs().setInt("currentUserData", 5);
    awaitTask(provider.loadCurrentUser());
    EXPECT_EQ(provider.role(), "admin");

    // A 5 MB name is no record a sign-in wrote: corrupt, not shown.
    const QString huge = QStringLiteral("{\"id\":\"2\",\"role\":\"participant\",\"name\":\"%1\"}")
                             .arg(QString(5 * 1024 * 1024, QLatin1Char('n')));
    prefs().setString("currentUserData", huge);
    LogCapture log;
    awaitTask(provider.loadCurrentUser());
    EXPECT_TRUE(log.anyContains("Error loading user: \"currentUserData\" is too large"));
    EXPECT_EQ(provider.role(), "admin");
    EXPECT_TRUE(provider.currentUser().value("name").toString().size() < 100);
}

TEST_F(Provider, NotificationsWaitForTheNextDrawnFrameOnceTheWindowHasDrawn) {
    QSignalSpy changes(&provider, &UserProvider::changed);
    {
        // No window: at once.
        awaitTask(provider.loadCurrentUser());
        EXPECT_EQ(changes.size(), 2);
    }
    auto window = std::make_unique<QQuickWindow>();
    window->resize(100, 100);
    provider.attachWindow(window.get());
    changes.clear();
    // Nothing drawn yet: still at once.
    awaitTask(provider.loadCurrentUser());
    EXPECT_EQ(changes.size(), 2);

    QSignalSpy frames(window.get(), &QQuickWindow::frameSwapped);
    window->show();
    ASSERT_TRUE(frames.wait(10000));
    // Let the frames of showing the window pass; an idle window then draws none.
    for (int i = 0; i < 20 && !frames.isEmpty(); ++i) {
        frames.clear();
        QTest::qWait(300);
    }
    ASSERT_TRUE(frames.isEmpty());
    changes.clear();
    awaitTask(provider.loadCurrentUser());
    // Waiting asks for no frame: an idle window draws none, so nothing arrives yet.
    QTest::qWait(300);
    EXPECT_EQ(changes.size(), 0);

    window->update();
    ASSERT_TRUE(frames.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, 10000);
    EXPECT_FALSE(provider.loading());

    // A window that goes away releases what waits for its frame.
    awaitTask(provider.loadCurrentUser());
    EXPECT_EQ(changes.size(), 1);
    window.reset();
    EXPECT_EQ(changes.size(), 2);
}

} // namespace
