#include "DesktopPlatform.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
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

} // namespace

TEST(DesktopNotifications, ReachTheDesktopNotificationService) {
    if (!onSessionBus())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    NotificationServer server;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    // A second connection plays the app, so the call really crosses the bus.
    DesktopLocalNotifications notifications;
    EXPECT_TRUE(QCoro::waitFor(notifications.initialize()));
    EXPECT_TRUE(QCoro::waitFor(
        notifications.show(7, QStringLiteral("Keynote moved"), QStringLiteral("Now in hall B"), QString())));
    ASSERT_EQ(server.calls.size(), 1);
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("Keynote moved"));
    EXPECT_EQ(server.calls[0].body, QStringLiteral("Now in hall B"));
    EXPECT_EQ(server.calls[0].app, QStringLiteral("TALVOR 2025"));
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
}

TEST(DesktopNotifications, WithoutAServiceTheyGoToTheLogAndStartUpGoesOn) {
    // On this bus nobody offers notifications (the other test unregistered its server).
    DesktopLocalNotifications notifications;
    EXPECT_TRUE(QCoro::waitFor(notifications.initialize()));
    EXPECT_TRUE(QCoro::waitFor(notifications.show(1, QStringLiteral("t"), QStringLiteral("b"), QString())));
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "tst_notifications.moc"
