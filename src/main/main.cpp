#include "AppServices.h"
#include "FontLoader.h"
#include "Logging.h"
#include "Network.h"
#include "NotificationsProvider.h"
#include "Platform.h"
#include "StartupProbe.h"
#include "UserProvider.h"

#include <QGuiApplication>
#ifdef TALVOR_TRAY_NOTIFICATIONS
#include <QApplication>
#endif
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[]) {
    // 1. The UI binding to the platform, so device services can be used before the first screen.
#ifdef TALVOR_TRAY_NOTIFICATIONS
    QApplication app(argc, argv); // the system tray's notifications need Qt Widgets
#else
    QGuiApplication app(argc, argv);
#endif
    QGuiApplication::setApplicationName(QStringLiteral("talvor"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TALVOR 2025"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // 2. The notification poller, in the background: nobody waits for the permission or the first poll.
    NotificationsProvider::startNotificationPolling();

    // 3. Portrait only, and 4. the system bars (no-ops on a desktop).
    SystemUi &systemUi = Platform::instance().systemUi();
    systemUi.lockPortrait();
    systemUi.setSystemBarColors(QColor(0x10, 0x10, 0x10), true, Qt::transparent, true);

    // 5. The root.
    FontLoader::loadAll();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    // The app's QML module lives in the resources under :/Talvor, which Qt 6.4 does not search itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Talvor/main/MainApp.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The main window could not be created";
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    StartupProbe::watch(window);
    AppServices::userProvider().attachWindow(window);
    // Replies still in flight are cleaned up while the event loop runs, not from the destructor.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { Network::shutdown(); });
    return app.exec();
}
