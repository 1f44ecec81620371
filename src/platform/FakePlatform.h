#pragma once

#include "PlatformServices.h"

#include <QList>
#include <QStringList>

#include <memory>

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
    // What the players of all screens did; shared with them, so a player may outlive this.
    struct Record {
        QList<QUrl> played;
        // While not empty, every play fails with this text.
        QString failure;
        int livePlayers = 0;
    };

    class Player : public SoundPlayer {
    public:
        explicit Player(std::shared_ptr<Record> record)
            : m_record(std::move(record)) {
            ++m_record->livePlayers;
        }
        ~Player() override { --m_record->livePlayers; }
        QCoro::Task<Result<bool>> play(QUrl source) override {
            m_record->played.append(source);
            if (!m_record->failure.isEmpty())
                co_return Result<bool>::failure(m_record->failure);
            co_return true;
        }

    private:
        std::shared_ptr<Record> m_record;
    };

    void play(const QUrl &source) override { played.append(source); }
    std::unique_ptr<SoundPlayer> createPlayer() override { return std::make_unique<Player>(record); }
    QList<QUrl> played;
    std::shared_ptr<Record> record = std::make_shared<Record>();
};
