#pragma once

#include "PlatformServices.h"

#include <QList>
#include <QStringList>

// Fakes that record what was asked of them, for tests.

class FakeUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        return result;
    }
    QList<QUrl> opened;
    bool result = true;
};

class FakeClipboard : public Clipboard {
public:
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

class FakePermissionService : public PermissionService {
public:
    QCoro::Task<std::optional<bool>> requestNotificationPermission() override {
        ++requests;
        co_return answer;
    }
    std::optional<bool> answer = true;
    int requests = 0;
};

class FakeLocalNotifications : public LocalNotifications {
public:
    struct Shown {
        quint32 id;
        QString title;
        QString body;
        QString payload;
    };
    QCoro::Task<bool> initialize() override {
        ++initializations;
        co_return true;
    }
    QCoro::Task<bool> show(quint32 id, QString title, QString body, QString payload) override {
        if (failNext > 0) {
            --failNext;
            co_return false;
        }
        shown.append({id, title, body, payload});
        co_return true;
    }
    QList<Shown> shown;
    int initializations = 0;
    int failNext = 0;
};

class FakeSystemUi : public SystemUi {
public:
    void lockPortrait() override { calls.append(QStringLiteral("lockPortrait")); }
    void setSystemBarColors(const QColor &nav, bool lightNav, const QColor &status,
                            bool lightStatus) override {
        calls.append(QStringLiteral("bars %1 %2 %3 %4")
                         .arg(nav.name(QColor::HexArgb),
                              lightNav ? QStringLiteral("light") : QStringLiteral("dark"),
                              status.name(QColor::HexArgb),
                              lightStatus ? QStringLiteral("light") : QStringLiteral("dark")));
    }
    void setMode(Mode mode) override {
        calls.append(mode == Mode::Immersive ? QStringLiteral("immersive") : QStringLiteral("manual"));
    }
    QStringList calls;
};

class FakeAudioPlayer : public AudioPlayer {
public:
    void play(const QUrl &source) override { played.append(source); }
    QList<QUrl> played;
};
