#include "LevelGameState.h"

#include "ScoreService.h"

#include <QPointer>

LevelGameState::LevelGameState(QString prefix, QObject *parent)
    : ScreenState(parent)
    , m_prefix(std::move(prefix)) {
    ScoreService::_instance().init();
}

void LevelGameState::_checkIfLevelCompleted(const QString &level) {
    // A new level is shown: it is practice only once the keeper says it has paid before.
    setPractice(false);
    lookUp(levelKey(level), ++m_lookup);
}

QCoro::Task<void> LevelGameState::lookUp(QString key, quint64 lookup) {
    QPointer<LevelGameState> self(this);
    const Result<bool> done = co_await ScoreService::_instance().isLevelCompleted(key);
    if (!stillShown(self) || lookup != m_lookup || !done)
        co_return;
    setCompleted(*done);
    setPractice(*done);
}

bool LevelGameState::payForLevel(const QString &level) {
    if (m_completed)
        return false;
    ++m_lookup; // an answer still on its way is older than this payment
    ScoreService::_instance().addScore(pointsPerLevel, levelKey(level));
    setCompleted(true);
    return true;
}

void LevelGameState::setCompleted(bool completed) {
    if (m_completed == completed)
        return;
    m_completed = completed;
    emit completedChanged();
}

void LevelGameState::setPractice(bool practice) {
    if (m_practice == practice)
        return;
    m_practice = practice;
    emit practiceChanged();
}
