#pragma once

#include "ScreenState.h"

#include <QCoroTask>

#include <memory>

class SoundPlayer;

// The games corner's menu: the device's total on the badge, read as the menu opens and followed as
// points are given, and the book on the desk, opened with a page-turn sound (a sound that fails
// still opens it).
class MainMenuScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY scoreChanged)
    Q_PROPERTY(bool bookOpen READ bookOpen NOTIFY bookOpenChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged)

public:
    explicit MainMenuScreenState(QObject *parent = nullptr);
    ~MainMenuScreenState() override;

    static inline const QString pageTurnSound = QStringLiteral("qrc:/assets/page_turn.mp3");

    int score() const { return m_score; }
    QString scoreText() const { return tr("Score: %1").arg(m_score); }
    bool bookOpen() const { return m_bookOpen; }
    // The sound is being started; the book opens when it has.
    bool opening() const { return m_opening; }
    bool hasSoundPlayer() const { return m_sound != nullptr; }

    // Waits for the score keeper's init, then shows its total.
    QCoro::Task<void> loadScore();
    Q_INVOKABLE void _loadScore();
    // Plays the page-turn sound and opens the book once it has started (or failed).
    QCoro::Task<void> openBook();
    Q_INVOKABLE void _openBook();
    Q_INVOKABLE void _closeBook();
    // The badge: the leaderboard above the menu, once until the menu is back on top.
    Q_INVOKABLE void _openLeaderboard();
    // The menu is on top again.
    Q_INVOKABLE void _onActivated() { m_leaderboardOpen = false; }

signals:
    void scoreChanged();
    void bookOpenChanged();
    void openingChanged();

private:
    void setBookOpen(bool open);
    void setOpening(bool opening);
    void releaseSound();

    int m_score = 0;
    bool m_bookOpen = false;
    bool m_opening = false;
    bool m_leaderboardOpen = false;
    std::unique_ptr<SoundPlayer> m_sound;
};
