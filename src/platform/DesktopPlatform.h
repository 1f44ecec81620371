#pragma once

#include "PlatformServices.h"

#include <QObject>

#include <memory>

class QMediaPlayer;
class QAudioOutput;
class SoundStart;

class DesktopUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl &url) override;
};

class DesktopClipboard : public Clipboard {
public:
    void setText(const QString &text) override;
    QString text() const override;
};

// Desktops do not ask: notifications are allowed.
class DesktopPermissionService : public PermissionService {
public:
    QCoro::Task<std::optional<bool>> requestNotificationPermission() override;
};

// Linux: the desktop notification service over D-Bus; other desktops: a message from the system tray.
// Without either, the notification goes to the log.
class DesktopLocalNotifications : public LocalNotifications {
public:
    DesktopLocalNotifications();
    ~DesktopLocalNotifications() override;
    QCoro::Task<bool> initialize() override;
    QCoro::Task<bool> show(quint32 id, QString title, QString body, QString payload) override;

private:
    bool m_serviceAvailable = false;
    bool m_initialized = false;
    std::unique_ptr<QObject> m_tray; // a QSystemTrayIcon where the tray is used
};

// Desktop windows have no system bars or orientation lock: these are the hook points for phones.
class DesktopSystemUi : public SystemUi {
public:
    void lockPortrait() override;
    void setSystemBarColors(const QColor &navigationBar, bool lightNavigationIcons, const QColor &statusBar,
                            bool lightStatusIcons) override;
    void setMode(Mode mode) override;
};

class DesktopAudioPlayer : public AudioPlayer {
public:
    DesktopAudioPlayer();
    ~DesktopAudioPlayer() override;
    void play(const QUrl &source) override;
    std::unique_ptr<SoundPlayer> createPlayer() override;

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};

// Qt Multimedia's player with an output of its own; both go when the screen that made it goes.
class DesktopSoundPlayer : public SoundPlayer {
public:
    DesktopSoundPlayer();
    ~DesktopSoundPlayer() override;
    QCoro::Task<Result<bool>> play(QUrl source) override;

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    // The start play() waits for; told when the player goes away first.
    std::shared_ptr<SoundStart> m_waiting;
};
