#pragma once

#include "Device.h"
#include "Result.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

// Turns new notification rows into system notifications: one check when polling starts, then one in
// every period (Timings::pollPeriod, a minute) at a random moment of it, each showing every entry whose
// identifier this device has not shown yet. The identifiers shown are kept under "seen_notifications".
class NotificationManager : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<Result<QList<QVariantMap>>>()>;

    static NotificationManager &instance();

    QCoro::Task<> initialize();
    void startPolling(Fetch fetch);
    bool isPolling() const;
    bool isChecking() const { return m_checking; }
    // Polling runs for the life of the process; tests stop it to end cleanly.
    void stopPollingForTesting();
    // Shows one system notification unless the identifier was shown before: true when shown, false
    // when already seen, a failure when the device did not show it (it is tried again next time).
    QCoro::Task<Result<bool>> showNotification(QString id, QString title, QString body);

    QCoro::Task<> _checkForNewNotifications(Fetch fetch);
    void scheduleNextCheck();
    QSet<QString> _getSeenNotificationIds() const;
    void _saveSeenNotificationId(const QString &id);

    // Non-negative 32-bit number of an identifier (FNV-1a over its UTF-8 bytes).
    static quint32 notificationNumber(const QString &id);

    // How many checks found the previous one still running and left the work to it.
    int skippedChecks() const { return m_skippedChecks; }

    // Drops the instance (and its timer); the next instance() starts afresh.
    static void resetForTesting();

private:
    explicit NotificationManager(QObject *parent);

    static PerDevice<QPointer<NotificationManager>> _instance;

    // The device whose poller this is: the timer's checks run for it.
    std::weak_ptr<Device> m_device;
    QTimer *m_timer = nullptr;
    std::chrono::milliseconds m_period{0};
    // Periods since polling started; the check of period n comes at a random moment of it.
    qint64 m_slot = 0;
    QElapsedTimer m_sinceStart;
    bool m_checking = false;
    int m_skippedChecks = 0;
    // Shown in this process, in case the store could not record one; and being shown right now.
    QSet<QString> m_shown;
    QSet<QString> m_showing;
};
