#include "NotificationManager.h"

#include "Logging.h"
#include "Platform.h"
#include "ProcessState.h"
#include "Timings.h"

#include <QRandomGenerator>
#include <QTimer>

PerDevice<QPointer<NotificationManager>> NotificationManager::_instance;

namespace {
const QString seenKey = QStringLiteral("seen_notifications");

const bool registered = ProcessState::add("notification manager", &NotificationManager::resetForTesting);
} // namespace

NotificationManager::NotificationManager(QObject *parent)
    : QObject(parent)
    , m_device(Device::currentShared()) {}

NotificationManager &NotificationManager::instance() {
    if (!_instance)
        _instance = new NotificationManager(Device::owner());
    return *_instance;
}

void NotificationManager::resetForTesting() {
    delete _instance.current().data();
    _instance.reset();
}

quint32 NotificationManager::notificationNumber(const QString &id) {
    quint32 hash = 2166136261u;
    for (const char byte : id.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash & 0x7fffffffu;
}

QCoro::Task<> NotificationManager::initialize() {
    co_await Platform::instance().notifications().initialize();
}

void NotificationManager::stopPollingForTesting() {
    if (m_timer)
        m_timer->stop();
}

bool NotificationManager::isPolling() const {
    return m_timer && m_timer->isActive();
}

void NotificationManager::startPolling(Fetch fetch) {
    if (m_timer)
        m_timer->stop();
    else
        m_timer = new QTimer(this);
    m_timer->disconnect(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this, fetch]() {
        const Device::Scope scope(m_device.lock());
        _checkForNewNotifications(fetch);
        scheduleNextCheck();
    });
    m_period = Timings::current().pollPeriod;
    m_slot = -1;
    m_sinceStart.start();
    _checkForNewNotifications(fetch);
    scheduleNextCheck();
}

void NotificationManager::scheduleNextCheck() {
    // One check in every period, at a random moment of it: devices started together (the first
    // morning, the end of a network outage) spread their checks over the period, and no device
    // keeps the same second of every quota minute, where the others would always find it spent.
    const qint64 period = std::max<qint64>(1, m_period.count());
    // Periods that went by unseen (the device asleep, the app suspended) are not made up for.
    m_slot = std::max(m_slot + 1, m_sinceStart.elapsed() / period);
    const qint64 at = m_slot * period + QRandomGenerator::global()->bounded(period);
    m_timer->start(std::chrono::milliseconds(std::max<qint64>(0, at - m_sinceStart.elapsed())));
}

QCoro::Task<> NotificationManager::_checkForNewNotifications(Fetch fetch) {
    // A check still running when the next one is due goes on alone: it shows what is new, and the
    // next tick after it sees anything it missed. Two checks at once could show an entry twice.
    if (m_checking) {
        ++m_skippedChecks;
        co_return;
    }
    m_checking = true;
    QPointer<NotificationManager> self(this);
    const Result<QList<QVariantMap>> entries = co_await fetch();
    if (!self)
        co_return;
    if (!entries) {
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("Error checking for notifications: ") + entries.error();
        m_checking = false;
        co_return;
    }
    for (const QVariantMap &entry : *entries) {
        const QVariant title = entry.value(QStringLiteral("title"));
        const QVariant body = entry.value(QStringLiteral("message"));
        const QString id = entry.value(QStringLiteral("id")).toString();
        const QString shownTitle = title.isNull() ? tr("New Notification") : title.toString();
        const Result<bool> shown = co_await showNotification(id, shownTitle, body.toString());
        if (!self)
            co_return;
        if (!shown) {
            qCDebug(lcNotifications).noquote()
                << QStringLiteral("Error checking for notifications: ") + shown.error();
            break;
        }
    }
    m_checking = false;
}

QSet<QString> NotificationManager::_getSeenNotificationIds() const {
    const std::optional<QStringList> stored = Platform::instance().preferences().getStringList(seenKey);
    QSet<QString> seen = stored ? QSet<QString>(stored->cbegin(), stored->cend()) : QSet<QString>();
    seen.unite(m_shown);
    return seen;
}

void NotificationManager::_saveSeenNotificationId(const QString &id) {
    m_shown.insert(id);
    PreferencesStore &preferences = Platform::instance().preferences();
    QStringList seen = preferences.getStringList(seenKey).value_or(QStringList());
    if (seen.contains(id))
        return;
    seen.append(id);
    if (!preferences.setStringList(seenKey, seen))
        qCWarning(lcNotifications).noquote()
            << "Could not record a shown notification; it stays seen until restart";
}

QCoro::Task<Result<bool>> NotificationManager::showNotification(QString id, QString title, QString body) {
    if (m_showing.contains(id) || _getSeenNotificationIds().contains(id))
        co_return false;
    m_showing.insert(id);
    QPointer<NotificationManager> self(this);
    const QString payload;
    const bool shown =
        co_await Platform::instance().notifications().show(notificationNumber(id), title, body, payload);
    if (!self)
        co_return shown;
    m_showing.remove(id);
    if (!shown)
        co_return Result<bool>::failure(
            QStringLiteral("the device did not show notification \"%1\"").arg(id));
    _saveSeenNotificationId(id);
    co_return true;
}
