#include "DesktopPlatform.h"

#include "Logging.h"
#include "Timings.h"

#include <QAudioOutput>
#include <QClipboard>
#include <QCoroDBus>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QTimer>

#ifdef TALVOR_TRAY_NOTIFICATIONS
#include <QIcon>
#include <QSystemTrayIcon>
#endif

namespace {
const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

bool DesktopUrlLauncher::openUrl(const QUrl &url) {
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        qCInfo(lcPlatform).noquote() << "No application could open"
                                     << url.scheme() + QStringLiteral(": link");
    return opened;
}

void DesktopClipboard::setText(const QString &text) {
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString DesktopClipboard::text() const {
    auto *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

QCoro::Task<std::optional<bool>> DesktopPermissionService::requestNotificationPermission() {
    co_return std::optional<bool>(true);
}

DesktopLocalNotifications::DesktopLocalNotifications() = default;
DesktopLocalNotifications::~DesktopLocalNotifications() = default;

QCoro::Task<bool> DesktopLocalNotifications::initialize() {
    if (m_initialized)
        co_return true;
    m_initialized = true;
#ifdef TALVOR_TRAY_NOTIFICATIONS
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        auto tray = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/assets/logo.png")));
        tray->setToolTip(QStringLiteral("TALVOR 2025"));
        tray->show();
        m_tray = std::move(tray);
        m_serviceAvailable = true;
    }
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_serviceAvailable = bus.isConnected() && bus.interface() &&
                         (bus.interface()->isServiceRegistered(notificationsService).value() ||
                          bus.interface()->activatableServiceNames().value().contains(notificationsService));
#endif
    if (!m_serviceAvailable)
        qCInfo(lcPlatform) << "No desktop notification service; notifications will be written to the log";
    co_return true;
}

QCoro::Task<bool> DesktopLocalNotifications::show(quint32 id, QString title, QString body, QString payload) {
    Q_UNUSED(payload)
    if (!m_initialized)
        co_await initialize();
    if (!m_serviceAvailable) {
        qCInfo(lcNotifications).noquote() << "Notification:" << title << "-" << body;
        co_return true;
    }
#ifdef TALVOR_TRAY_NOTIFICATIONS
    Q_UNUSED(id)
    static_cast<QSystemTrayIcon *>(m_tray.get())->showMessage(title, body);
    co_return true;
#else
    QDBusInterface iface(notificationsService, notificationsPath, notificationsService,
                         QDBusConnection::sessionBus());
    // The id is ours; the desktop assigns its own, so replaces_id stays 0.
    Q_UNUSED(id)
    const QString appName = QStringLiteral("TALVOR 2025");
    const QString icon;
    const QStringList actions;
    const QVariantMap hints;
    const int timeoutMs = -1;
    QDBusPendingCall call = iface.asyncCall(QStringLiteral("Notify"), appName, uint(0), icon, title, body,
                                            actions, hints, timeoutMs);
    const QDBusMessage reply = co_await call;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcNotifications).noquote() << "The desktop refused a notification:" << reply.errorMessage();
        co_return false;
    }
    co_return true;
#endif
}

void DesktopSystemUi::lockPortrait() {
    qCDebug(lcPlatform) << "Orientation: portrait only";
}

void DesktopSystemUi::setSystemBarColors(const QColor &, bool, const QColor &, bool) {}

void DesktopSystemUi::setMode(Mode) {}

DesktopAudioPlayer::DesktopAudioPlayer() = default;
DesktopAudioPlayer::~DesktopAudioPlayer() = default;

void DesktopAudioPlayer::play(const QUrl &source) {
    if (!m_player) {
        m_player = std::make_unique<QMediaPlayer>();
        m_output = std::make_unique<QAudioOutput>();
        m_player->setAudioOutput(m_output.get());
        QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                         [](QMediaPlayer::Error, const QString &text) {
                             qCInfo(lcPlatform).noquote() << "Sound could not be played:" << text;
                         });
    }
    m_player->stop();
    m_player->setSource(source);
    m_player->play();
}

std::unique_ptr<SoundPlayer> DesktopAudioPlayer::createPlayer() {
    return std::make_unique<DesktopSoundPlayer>();
}

// How one play() ended: started, failed, or given up. Settled once; later news is ignored.
class SoundStart : public QObject {
    Q_OBJECT
public:
    void settle(Result<bool> outcome) {
        if (result)
            return;
        result = std::move(outcome);
        emit settled();
    }
    std::optional<Result<bool>> result;
signals:
    void settled();
};

DesktopSoundPlayer::DesktopSoundPlayer()
    : m_player(std::make_unique<QMediaPlayer>())
    , m_output(std::make_unique<QAudioOutput>()) {
    m_player->setAudioOutput(m_output.get());
}

DesktopSoundPlayer::~DesktopSoundPlayer() {
    if (m_waiting)
        m_waiting->settle(Result<bool>::failure(QStringLiteral("the player was released")));
    m_player->stop();
}

QCoro::Task<Result<bool>> DesktopSoundPlayer::play(QUrl source) {
    if (m_waiting)
        m_waiting->settle(Result<bool>::failure(QStringLiteral("another sound was started")));
    auto start = std::make_shared<SoundStart>();
    m_waiting = start;
    SoundStart *raw = start.get();
    QMediaPlayer *player = m_player.get();
    QObject::connect(
        player, &QMediaPlayer::errorOccurred, raw, [raw](QMediaPlayer::Error, const QString &text) {
            raw->settle(
                Result<bool>::failure(text.isEmpty() ? QStringLiteral("the sound cannot be played") : text));
        });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, raw,
                     [raw, player](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::InvalidMedia)
                             raw->settle(Result<bool>::failure(QStringLiteral("the sound cannot be played")));
                         else if (status == QMediaPlayer::BufferedMedia &&
                                  player->playbackState() == QMediaPlayer::PlayingState)
                             raw->settle(true);
                     });
    QObject::connect(player, &QMediaPlayer::positionChanged, raw, [raw](qint64 position) {
        if (position > 0)
            raw->settle(true);
    });
    const int waitMs = int(Timings::current().soundStart.count());
    QTimer::singleShot(waitMs, raw, [raw, waitMs] {
        raw->settle(
            Result<bool>::failure(QStringLiteral("the sound did not start within %1 ms").arg(waitMs)));
    });
    player->stop();
    player->setSource(source);
    player->play();
    // The player may be gone when this resumes: only `start` is used from here on.
    while (!start->result)
        co_await qCoro(raw, &SoundStart::settled);
    co_return *start->result;
}

#include "DesktopPlatform.moc"
