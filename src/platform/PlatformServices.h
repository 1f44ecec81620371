#pragma once

#include "Result.h"

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

// Small interfaces over what the device offers. Desktop implementations live in DesktopPlatform,
// fakes for tests in FakePlatform; phones plug their own in through Platform.

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // "tel:" links, web pages and directions. False when nothing could open it.
    virtual bool openUrl(const QUrl &url) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

class PermissionService {
public:
    virtual ~PermissionService() = default;
    // Granted, denied, or no answer (nullopt, which callers treat as denied).
    virtual QCoro::Task<std::optional<bool>> requestNotificationPermission() = 0;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual QCoro::Task<bool> initialize() = 0;
    // False when the device refused to show it, so the caller may try again later.
    virtual QCoro::Task<bool> show(quint32 id, QString title, QString body, QString payload) = 0;
};

class SystemUi {
public:
    enum class Mode { Immersive, Manual };
    virtual ~SystemUi() = default;
    virtual void lockPortrait() = 0;
    virtual void setSystemBarColors(const QColor &navigationBar, bool lightNavigationIcons,
                                    const QColor &statusBar, bool lightStatusIcons) = 0;
    // Immersive hides both bars; Manual shows the top and bottom bars.
    virtual void setMode(Mode mode) = 0;
};

// One screen's player of short sounds: made with the screen and released with it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays `source` once; completes when playback has started, or with what kept it from starting.
    virtual QCoro::Task<Result<bool>> play(QUrl source) = 0;
};

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void play(const QUrl &source) = 0;
    // A player of a screen's own. By default it hands each sound to play() and reports it started.
    virtual std::unique_ptr<SoundPlayer> createPlayer();
};
