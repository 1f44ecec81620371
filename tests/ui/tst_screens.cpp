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

#include "DirectoryServer.h"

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

// Every QML file of the app compiles and its types resolve.
TEST(QmlFiles, EveryFileCompiles) {
    Platform::instance().useFakes();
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
    Platform::instance().useFakes();
    DirectoryServer directory;
    directory.setBody("id,username,password,role,name,lastname,Country,Branch,sex\r\n");
    directory.setHolding(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QJsonDocument(QJsonObject{{QStringLiteral("directoryUrl"), directory.url().toString()}}).toJson());
    file.close();
    qputenv("TALVOR_CONFIG", path.toLocal8Bit());
    Settings::reload();
    AppServices::reset();

    QStringList dialogs;
    QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                     [&](const QString &kind, const QVariantMap &) { dialogs.append(kind); });
    auto *state = new LoginScreenState;
    QCoro::Task<void> attempt = state->handleLogin();
    EXPECT_TRUE(state->loginRunning());
    QTRY_COMPARE_WITH_TIMEOUT(directory.requests(), 1, 10000);
    delete state;
    directory.setHolding(false);
    QCoro::waitFor(std::move(attempt));
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(u',').toStdString();
}

// The splash hides the system bars while shown; leaving ends its timer and brings the bars back,
// so a late fallback never opens the login screen over whatever replaced the splash.
TEST(Splash, LeavingStopsTheFallbackAndRestoresTheBars) {
    Platform::instance().useFakes();
    auto &systemUi = static_cast<FakeSystemUi &>(Platform::instance().systemUi());
    QList<QUrl> replaced;
    auto connection = QObject::connect(Navigation::instance(), &Navigation::replaceRequested,
                                       [&](const QUrl &page, const QVariantMap &) { replaced.append(page); });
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
    EXPECT_EQ(replaced.constFirst(), AuthWrapper::loginScreenUrl());
    QObject::disconnect(connection);
}
