#include "Clock.h"
#include "DesktopPlatform.h"
#include "Platform.h"
#include "ProgrammeModel.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// What a desktop's notification daemon offers, enough to receive Notify calls.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app;
        QString summary;
        QString body;
    };
    QList<Call> calls;
    bool refuse = false;

public Q_SLOTS:
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int) {
        calls.append({app, summary, body});
        return uint(calls.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

bool onSessionBus() {
    return QDBusConnection::sessionBus().isConnected();
}

// Puts the stand-in server on the session bus under the desktop service's name.
bool offer(NotificationServer &server) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

void withdraw() {
    QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.freedesktop.Notifications"));
}

} // namespace

TEST(DesktopNotifications, ReachTheDesktopNotificationService) {
    if (!onSessionBus())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    NotificationServer server;
    ASSERT_TRUE(offer(server));

    // A second connection plays the app, so the call really crosses the bus.
    DesktopLocalNotifications notifications;
    EXPECT_TRUE(QCoro::waitFor(notifications.initialize()));
    EXPECT_TRUE(QCoro::waitFor(
        notifications.show(7, QStringLiteral("Keynote moved"), QStringLiteral("Now in hall B"), QString())));
    ASSERT_EQ(server.calls.size(), 1);
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("Keynote moved"));
    EXPECT_EQ(server.calls[0].body, QStringLiteral("Now in hall B"));
    EXPECT_EQ(server.calls[0].app, QStringLiteral("TALVOR 2025"));
    withdraw();
}

TEST(DesktopNotifications, WithoutAServiceTheyGoToTheLogAndStartUpGoesOn) {
    // On this bus nobody offers notifications (the other test unregistered its server).
    DesktopLocalNotifications notifications;
    EXPECT_TRUE(QCoro::waitFor(notifications.initialize()));
    EXPECT_TRUE(QCoro::waitFor(notifications.show(1, QStringLiteral("t"), QStringLiteral("b"), QString())));
}

TEST(DesktopNotifications, RemindersAndProgrammeChangesReachTheDesktop) {
    if (!onSessionBus())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    NotificationServer server;
    ASSERT_TRUE(offer(server));
    Platform::instance().useFakes().setNotifications(std::make_unique<DesktopLocalNotifications>());
    auto waitForCalls = [&](qsizetype count) {
        QElapsedTimer waited;
        waited.start();
        while (server.calls.size() < count && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return server.calls.size();
    };
    const QTimeZone tunis(QByteArrayLiteral("Africa/Tunis"));
    Clock::standAtForTesting(QDateTime(QDate(2025, 8, 27), QTime(8, 0), tunis));
    auto event = [](const char *time) {
        return QVariantMap{
            {"id", "1756281601017"}, {"name", "Opening ceremony"}, {"time", time}, {"day", "1"}};
    };

    ProgrammeModel &model = ProgrammeModel::instance();
    model.setEvents({event("09:00 - 10:00")});
    model.setFavourite(QStringLiteral("1756281601017"), true);
    Clock::standAtForTesting(QDateTime(QDate(2025, 8, 27), QTime(8, 50), tunis));
    ASSERT_EQ(waitForCalls(1), 1);
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("Opening ceremony"));
    EXPECT_EQ(server.calls[0].body, QStringLiteral("Starts in 10 minutes \u00b7 Day 1, 09:00 - 10:00"));

    model.setEvents({event("10:00 - 11:00")});
    ASSERT_EQ(waitForCalls(2), 2);
    EXPECT_EQ(server.calls[1].summary, QStringLiteral("Programme change"));
    EXPECT_EQ(server.calls[1].body, QStringLiteral("Moved: Opening ceremony is now Day 1, 10:00 - 11:00"));

    ProgrammeModel::resetForTesting();
    Clock::reset();
    Platform::instance().reset();
    withdraw();
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "tst_notifications.moc"
