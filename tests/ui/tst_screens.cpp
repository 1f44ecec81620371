#include "AppServices.h"
#include "AuthWrapper.h"
#include "FakePlatform.h"
#include "HomeScreenState.h"
#include "LoginScreenState.h"
#include "Navigation.h"
#include "OnBoardScreenState.h"
#include "Overlay.h"
#include "Platform.h"
#include "Settings.h"
#include "WindowPlacement.h"

#include "TestSupport.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>

#include <gtest/gtest.h>

// Every QML file of the app compiles and its types resolve, every screen name has its view, and the
// views lint clean is checked by the build's qmllint target.
TEST(QmlFiles, EveryFileCompilesAndEveryScreenHasItsView) {
    talvor::test::resetProcess();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    int files = 0;
    QDirIterator it(QStringLiteral(":/Talvor"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readLine().startsWith("pragma Singleton"))
            continue;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path));
        EXPECT_FALSE(component.isError())
            << path.toStdString() << ": " << component.errorString().toStdString();
        ++files;
    }
    EXPECT_GT(files, 10);

    for (const ScreenId::Id screen : ScreenId::all()) {
        QQmlComponent component(&engine, ScreenId::url(screen));
        EXPECT_EQ(component.status(), QQmlComponent::Ready)
            << ScreenId::name(screen).toStdString() << ": " << component.errorString().toStdString();
    }
}

// The bar's tabs by current user record: "Inbox" exactly for role "admin".
TEST(HomeTabs, InboxOnlyForAdminExactly) {
    auto labels = [](const std::optional<QVariantMap> &record) {
        QStringList out;
        for (const HomeScreenState::Tab &tab : HomeScreenState::tabsFor(record))
            out.append(tab.label);
        return out;
    };
    const QStringList four{QStringLiteral("Home"), QStringLiteral("Map"), QStringLiteral("Contacts"),
                           QStringLiteral("Settings")};
    EXPECT_EQ(labels(std::nullopt), four);
    EXPECT_EQ(labels(QVariantMap{{QStringLiteral("role"), QStringLiteral("participant")}}), four);
    EXPECT_EQ(labels(QVariantMap{{QStringLiteral("role"), QStringLiteral("Admin")}}), four);
    EXPECT_EQ(labels(QVariantMap{}), four);
    EXPECT_EQ(labels(QVariantMap{{QStringLiteral("role"), QStringLiteral("admin")}}),
              four + QStringList{QStringLiteral("Inbox")});
}

// A login answered after its screen went away opens no dialog and touches no state.
TEST(LoginState, ResultAfterTheScreenWentAwayChangesNothing) {
    talvor::test::resetProcess();
    talvor::test::DirectoryServer directory;
    directory.serve(200, talvor::test::directoryCsv({}));
    directory.hold(true);
    talvor::test::useSettings(QJsonObject{{QStringLiteral("directoryUrl"), directory.url().toString()}});

    QList<Overlay::Dialog> dialogs;
    auto connection =
        QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                         [&](int, Overlay::Dialog kind, const QVariantMap &) { dialogs.append(kind); });
    auto *state = new LoginScreenState;
    QCoro::Task<void> attempt = state->handleLogin();
    EXPECT_TRUE(state->loginRunning());
    QTRY_COMPARE_WITH_TIMEOUT(directory.hits(), 1, 10000);
    delete state;
    directory.hold(false);
    QCoro::waitFor(std::move(attempt));
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.size();
    QObject::disconnect(connection);
}

// "Login" pressed twice in one turn of the event loop (a double click) checks the directory once and
// opens one "Login Failed".
TEST(LoginState, TwoPressesInOneTurnLogInOnce) {
    talvor::test::resetProcess();
    talvor::test::DirectoryServer directory;
    directory.serve(200, talvor::test::directoryCsv({"1,amira,Secret 1,admin,Amira,Ben Salah,Tunisia,Sfax,F"}));
    talvor::test::useSettings(QJsonObject{{QStringLiteral("directoryUrl"), directory.url().toString()}});
    AppServices::reset();
    QList<Overlay::Dialog> dialogs;
    auto connection =
        QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                         [&](int, Overlay::Dialog kind, const QVariantMap &) { dialogs.append(kind); });
    LoginScreenState state;
    state.setUsername(QStringLiteral("amira"));
    state.setPassword(QStringLiteral("wrong"));
    state._handleLogin();
    state._handleLogin();
    QTRY_VERIFY_WITH_TIMEOUT(!state.loginRunning(), 10000);
    QTest::qWait(100);
    EXPECT_EQ(directory.hits(), 1);
    EXPECT_EQ(dialogs, QList<Overlay::Dialog>{Overlay::Dialog::LoginFailed});
    QObject::disconnect(connection);
}

// A page in place of the directory is named in "Oops!" alone: no password was found wrong.
TEST(LoginState, AWebPageForADirectoryShowsOnlyWhatCameBack) {
    talvor::test::resetProcess();
    talvor::test::DirectoryServer directory;
    directory.serve(200, "<!DOCTYPE html><html><body>Sign in to continue</body></html>", "text/html");
    talvor::test::useSettings(QJsonObject{{QStringLiteral("directoryUrl"), directory.url().toString()}});
    AppServices::reset();

    QList<std::pair<Overlay::Dialog, QString>> dialogs;
    auto connection =
        QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                         [&](int, Overlay::Dialog kind, const QVariantMap &data) {
                             dialogs.append({kind, data.value(QStringLiteral("message")).toString()});
                         });
    LoginScreenState state;
    QCoro::waitFor(state.handleLogin());
    EXPECT_FALSE(state.loginRunning());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].first, Overlay::Dialog::Oops);
    EXPECT_EQ(dialogs[0].second.toStdString(), "An error occurred: Failed to fetch users: the directory link "
                                               "returned a web page, not CSV (text/html)");
    QObject::disconnect(connection);
}

// The splash hides the system bars while shown; leaving ends its timer and brings the bars back,
// so a late fallback never opens the login screen over whatever replaced the splash.
TEST(Splash, LeavingStopsTheFallbackAndRestoresTheBars) {
    talvor::test::resetProcess();
    auto &systemUi = static_cast<FakeSystemUi &>(Platform::instance().systemUi());
    QList<ScreenId::Id> replaced;
    auto connection = QObject::connect(
        Navigation::instance(), &Navigation::replaceRequested,
        [&](ScreenId::Id screen, const QUrl &, const QVariantMap &) { replaced.append(screen); });
    {
        OnBoardScreenState splash;
        splash.setFallbackMs(50);
        splash.start();
        EXPECT_TRUE(splash.timerRunning());
        EXPECT_EQ(systemUi.calls, QStringList{QStringLiteral("immersive")});
        splash.setShown(false);
        EXPECT_FALSE(splash.timerRunning());
        EXPECT_EQ(systemUi.calls, (QStringList{QStringLiteral("immersive"), QStringLiteral("manual")}));
        QTest::qWait(150);
    }
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_EQ(systemUi.calls.size(), 2);

    OnBoardScreenState shown;
    shown.setFallbackMs(50);
    shown.start();
    QTRY_COMPARE_WITH_TIMEOUT(replaced.size(), 1, 5000);
    EXPECT_EQ(replaced.constFirst(), ScreenId::LoginScreen);
    QObject::disconnect(connection);
}

// A tab page hears that it leaves when its tab is left and when the home itself leaves the stack,
// so its late results change nothing (the stack only tells the home).
TEST(HomeTabs, ThePageOfATabIsToldWhenItLeaves) {
    talvor::test::resetProcess();
    HomeScreenState home(static_cast<UserProvider *>(nullptr));
    ScreenState first;
    home._onPageSettled(0, &first);
    home._onTabTapped(1);
    EXPECT_FALSE(first.shown());
    ScreenState second;
    home._onPageSettled(1, &second);
    EXPECT_TRUE(second.shown());
    home._onTabTapped(1);
    EXPECT_TRUE(second.shown()) << "tapping the tab on screen keeps its page";
    home.setShown(false);
    EXPECT_FALSE(second.shown());
    // A page built while the home is already on its way out leaves with it.
    ScreenState late;
    home._onPageSettled(1, &late);
    EXPECT_FALSE(late.shown());
}

// Where the window opens: the remembered place while its top can be reached, else a portrait size
// that fits the available area of the primary screen.
TEST(WindowPlacements, FitsTheScreenAndRemembersWhereItWasLeft) {
    using WindowPlacement::initialGeometry;
    const QRect laptop(0, 0, 1280, 760); // 1280 x 800 less a taskbar
    const QRect phoneSized(0, 0, 412, 915);
    const QRect roomy(0, 0, 1920, 1040);
    const struct {
        const char *name;
        QList<QRect> areas;
        std::optional<QRect> remembered;
        QRect expected;
    } cases[] = {
        {"laptop", {laptop}, std::nullopt, QRect(430, 40, 420, 696)},
        {"roomy", {roomy}, std::nullopt, QRect(750, 98, 420, 860)},
        {"narrow", {phoneSized}, std::nullopt, QRect(24, 40, 364, 851)},
        {"remembered", {roomy}, QRect(100, 100, 500, 900), QRect(100, 100, 500, 900)},
        {"remembered on a second screen",
         {laptop, QRect(1280, 0, 1920, 1080)},
         QRect(1500, 50, 420, 860),
         QRect(1500, 50, 420, 860)},
        {"remembered off every screen", {laptop}, QRect(5000, 5000, 420, 860), QRect(430, 40, 420, 696)},
        {"remembered too small", {roomy}, QRect(10, 10, 100, 100), QRect(750, 98, 420, 860)},
        {"remembered larger than every screen", {laptop}, QRect(0, 0, 100000, 100000), QRect(430, 40, 420, 696)},
        {"remembered taller than the screen", {laptop}, QRect(0, 0, 420, 2000), QRect(430, 40, 420, 696)},
        {"remembered across two screens",
         {laptop, QRect(1280, 0, 1920, 1080)},
         QRect(100, 0, 2500, 700),
         QRect(100, 0, 2500, 700)},
        {"no screen", {}, std::nullopt, QRect(24, 40, 372, 796)},
    };
    for (const auto &c : cases) {
        const QRect got = initialGeometry(c.areas, c.remembered);
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.x() << "," << got.y() << " " << got.width() << "x"
                                   << got.height();
    }

    MemoryPreferencesStore store;
    EXPECT_FALSE(WindowPlacement::remembered(store));
    ASSERT_TRUE(WindowPlacement::remember(store, QRect(5, 6, 400, 800)));
    EXPECT_EQ(WindowPlacement::remembered(store), QRect(5, 6, 400, 800));
    store.setString(QStringLiteral("window_geometry"), QStringLiteral("{\"x\": \"left\"}"));
    EXPECT_FALSE(WindowPlacement::remembered(store)) << "a malformed value is ignored";
}
