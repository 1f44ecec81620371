#include "MainMenuScreenState.h"

#include "Language.h"
#include "Navigation.h"
#include "Platform.h"
#include "ScoreService.h"

#include <QPointer>

MainMenuScreenState::MainMenuScreenState(QObject *parent)
    : ScreenState(parent)
    , m_sound(Platform::instance().audio().createPlayer()) {
    // The player and what it holds go as soon as the menu leaves, not when QML gets round to it.
    connect(this, &ScreenState::shownChanged, this, [this] {
        if (!shown())
            releaseSound();
    });
    connect(&Language::instance(), &Language::changed, this, &MainMenuScreenState::scoreChanged);
    // The badge follows the total while the menu waits under a game.
    connect(&ScoreService::_instance(), &ScoreService::totalChanged, this, [this](int total) {
        if (m_score == total)
            return;
        m_score = total;
        emit scoreChanged();
    });
}

MainMenuScreenState::~MainMenuScreenState() {
    releaseSound();
}

void MainMenuScreenState::releaseSound() {
    if (!m_sound)
        return;
    m_sound.reset();
    // The app is shown in portrait; leaving the games corner keeps it so.
    Platform::instance().systemUi().lockPortrait();
}

QCoro::Task<void> MainMenuScreenState::loadScore() {
    QPointer<MainMenuScreenState> self(this);
    ScoreService &scores = ScoreService::_instance();
    co_await scores.init();
    if (!stillShown(self))
        co_return;
    const Result<int> total = co_await scores.getScore();
    if (!stillShown(self) || !total)
        co_return;
    if (m_score != *total) {
        m_score = *total;
        emit scoreChanged();
    }
}

void MainMenuScreenState::_loadScore() {
    loadScore();
}

QCoro::Task<void> MainMenuScreenState::openBook() {
    if (m_bookOpen || m_opening || !shown())
        co_return;
    QPointer<MainMenuScreenState> self(this);
    setOpening(true);
    Result<bool> started = Result<bool>::failure(QStringLiteral("no sound player"));
    if (m_sound)
        started = co_await m_sound->play(QUrl(pageTurnSound));
    if (!started)
        qCDebug(lcGames).noquote() << QStringLiteral("Audio playback error: ") + started.error();
    if (!stillShown(self))
        co_return;
    setOpening(false);
    setBookOpen(true);
}

void MainMenuScreenState::_openBook() {
    openBook();
}

void MainMenuScreenState::_closeBook() {
    setBookOpen(false);
}

void MainMenuScreenState::_openLeaderboard() {
    if (m_leaderboardOpen || !shown())
        return;
    m_leaderboardOpen = true;
    Navigation::instance()->push(ScreenId::LeaderboardScreen);
}

void MainMenuScreenState::setBookOpen(bool open) {
    if (m_bookOpen == open)
        return;
    m_bookOpen = open;
    emit bookOpenChanged();
}

void MainMenuScreenState::setOpening(bool opening) {
    if (m_opening == opening)
        return;
    m_opening = opening;
    emit openingChanged();
}
