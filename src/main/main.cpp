#include "AppServices.h"
#include "Clock.h"
#include "CongressTime.h"
#include "Connectivity.h"
#include "FontLoader.h"
#include "Language.h"
#include "Logging.h"
#include "Navigation.h"
#include "Network.h"
#include "NotificationsProvider.h"
#include "Outbox.h"
#include "Platform.h"
#include "ProgrammeModel.h"
#include "Settings.h"
#include "SettingsCheck.h"
#include "StartupProbe.h"
#include "TileCache.h"
#include "Timings.h"
#include "UserProvider.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#ifdef TALVOR_TRAY_NOTIFICATIONS
#include <QApplication>
#endif
#include <QCoreApplication>
#include <QCoroTask>

#include <cstdio>
#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QStandardPaths>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace {
// The environment is read here and nowhere else: the rest of the app takes what main.cpp gives it.
std::optional<std::chrono::milliseconds> msFromEnvironment(const char *name) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    if (!ok || value < 0)
        return std::nullopt;
    return std::chrono::milliseconds(value);
}

// "412x915": the window's size for screenshots of a phone or a tablet.
std::optional<QSize> sizeFromEnvironment(const char *name) {
    const QStringList parts = qEnvironmentVariable(name).split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    bool okWidth = false;
    bool okHeight = false;
    const QSize size(parts[0].toInt(&okWidth), parts[1].toInt(&okHeight));
    if (!okWidth || !okHeight || size.width() < WindowPlacement::minimumSize.width() ||
        size.height() < WindowPlacement::minimumSize.height())
        return std::nullopt;
    return size;
}

// TALVOR_OPEN_SCREEN=MainMenuScreen (a screen's name): demos, screenshots and end-to-end runs open
// that screen above the home as soon as the home is shown.
void openScreenFromEnvironment() {
    const QByteArray name = qgetenv("TALVOR_OPEN_SCREEN");
    if (name.isEmpty())
        return;
    bool ok = false;
    const auto screen = ScreenId::Id(QMetaEnum::fromType<ScreenId::Id>().keyToValue(name.constData(), &ok));
    if (!ok) {
        qCWarning(lcApp).noquote() << "TALVOR_OPEN_SCREEN: no screen is called" << QString::fromUtf8(name);
        return;
    }
    auto opened = std::make_shared<bool>(false);
    const auto openAbove = [screen, opened](ScreenId::Id shown) {
        if (shown != ScreenId::HomeScreen || *opened)
            return;
        *opened = true;
        Navigation::instance()->push(screen);
    };
    // Queued: the stack has put the home in place by then.
    QObject::connect(
        Navigation::instance(), &Navigation::replaceRequested, Navigation::instance(),
        [openAbove](ScreenId::Id shown, const QUrl &, const QVariantMap &) { openAbove(shown); },
        Qt::QueuedConnection);
    QObject::connect(
        Navigation::instance(), &Navigation::clearAllRequested, Navigation::instance(),
        [openAbove](ScreenId::Id shown, const QUrl &, const QVariantMap &) { openAbove(shown); },
        Qt::QueuedConnection);
}

void configureFromEnvironment() {
    const QString config = qEnvironmentVariable("TALVOR_CONFIG");
    Settings::setCurrent(Settings::fromFile(config.isEmpty() ? Settings::defaultPath() : config));

    const QString dataDir = qEnvironmentVariable("TALVOR_DATA_DIR");
    if (!dataDir.isEmpty())
        Platform::instance().setPreferences(
            std::make_unique<FilePreferencesStore>(FilePreferencesStore::pathIn(dataDir)));
    // Map tiles kept across runs: beside the device's state when it has a folder of its own.
    TileCache::instance().setDirectory(
        dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tiles")
                          : QDir(dataDir).filePath(QStringLiteral("tile-cache")));

    // Demos and end-to-end runs may shorten the gate's and the splash's waits.
    Timings timings = Timings::current();
    timings.gateWait = msFromEnvironment("TALVOR_GATE_WAIT_MS").value_or(timings.gateWait);
    timings.splashFallback = msFromEnvironment("TALVOR_SPLASH_FALLBACK_MS").value_or(timings.splashFallback);
    // End-to-end runs check the notification poller without waiting a minute per check.
    if (const auto period = msFromEnvironment("TALVOR_POLL_PERIOD_MS"); period && period->count() > 0)
        timings.pollPeriod = *period;
    Timings::set(timings);

    // Demos start at a chosen moment of the congress ("2025-08-27T10:05", congress time); the clock
    // runs on from there.
    const QString now = qEnvironmentVariable("TALVOR_NOW");
    if (!now.isEmpty()) {
        if (const std::optional<QDateTime> moment = CongressTime::parseMoment(now))
            Clock::startAt(*moment);
        else
            qCWarning(lcApp).noquote()
                << "TALVOR_NOW is not an ISO 8601 moment, such as 2025-08-27T10:05:" << now;
    }
}
} // namespace

namespace {
// `talvor --check [--devices N]`: the settings checked line by line, without a window or a display.
int checkSettings(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talvor"));
    // The lines are the report; the services' own lines would only bury them.
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*.debug=false\ntalvor.*.info=false\ntalvor.*.warning=false\ntalvor.*.critical=false"));
    const QStringList args = app.arguments();
    int devices = 0;
    if (const qsizetype at = args.indexOf(QStringLiteral("--devices")); at >= 0) {
        bool ok = false;
        devices = at + 1 < args.size() ? args.at(at + 1).toInt(&ok) : 0;
        if (!ok || devices <= 0) {
            std::fprintf(stderr, "--devices wants a number of devices, e.g. --devices 300\n");
            return 2;
        }
    }
    const QString config = qEnvironmentVariable("TALVOR_CONFIG");
    const QString path = config.isEmpty() ? Settings::defaultPath() : config;
    const SettingsCheck::Report report =
        QCoro::waitFor(SettingsCheck::run(Settings::fromFile(path), path, devices));
    std::fputs(report.text().toUtf8().constData(), stdout);
    return report.passed() ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--check") == 0)
            return checkSettings(argc, argv);
    // Log lines carry values from outside (titles, names, replies): escaped before they are written.
    Logging::install();
    // 1. The UI binding to the platform, so device services can be used before the first screen.
#ifdef TALVOR_TRAY_NOTIFICATIONS
    QApplication app(argc, argv); // the system tray's notifications need Qt Widgets
#else
    QGuiApplication app(argc, argv);
#endif
    QGuiApplication::setApplicationName(QStringLiteral("talvor"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TALVOR 2025"));
    // The installed menu entry's name: phone shells (Wayland's app id) match the window to its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("tn.talvor.companion"));
    configureFromEnvironment();
    // The device's language (or the one chosen in Settings): its catalogue, its dates, its direction.
    Language::instance().start(Platform::instance().preferences());

    // 2. The notification poller, in the background: nobody waits for the permission or the first poll.
    NotificationsProvider::startNotificationPolling();
    // Reminders of the starred events, from the cached schedule, before the schedule is ever opened.
    ProgrammeModel::instance().start();

    // 3. Portrait only, and 4. the system bars (no-ops on a desktop).
    SystemUi &systemUi = Platform::instance().systemUi();
    systemUi.lockPortrait();
    systemUi.setSystemBarColors(QColor(0x10, 0x10, 0x10), true, Qt::transparent, true);

    // 5. The root.
    FontLoader::loadAll();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    // A new language shows at once: every qsTr binding is evaluated again.
    QObject::connect(&Language::instance(), &Language::changed, &engine, &QQmlEngine::retranslate);
    // The app's QML module lives in the resources under :/Talvor, which Qt 6.4 does not search itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    const std::optional<QSize> askedSize = sizeFromEnvironment("TALVOR_WINDOW_SIZE");
    PreferencesStore &preferences = Platform::instance().preferences();
    const QRect placement = WindowPlacement::placement(preferences, askedSize);
    engine.setInitialProperties({{QStringLiteral("x"), placement.x()},
                                 {QStringLiteral("y"), placement.y()},
                                 {QStringLiteral("width"), placement.width()},
                                 {QStringLiteral("height"), placement.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/Talvor/main/MainApp.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The main window could not be created";
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!askedSize)
        WindowPlacement::rememberChanges(window, preferences);
    StartupProbe::watch(window, qEnvironmentVariable("TALVOR_STARTUP_T0").toLongLong());
    AppServices::userProvider().attachWindow(window);
    openScreenFromEnvironment();
    window->show();
    // Screens showing their last good copy and the outbox try again as soon as the platform says the
    // network is back; what an earlier run left in the outbox goes once the device is settled.
    Connectivity::watchPlatform();
    Outbox::instance();
    // Replies still in flight are cleaned up while the event loop runs, not from the destructor.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { Network::shutdown(); });
    return app.exec();
}
