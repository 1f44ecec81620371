#pragma once

#include "ScreenState.h"

#include <QCoroTask>
#include <QString>

// What the four games share: the score keeper made ready as the game opens, and practice mode, the
// `completed` flag of the level on screen (one question, word or dish), which a level that has
// paid its points keeps from then on.
class LevelGameState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game makes its own state")
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(bool practice READ practice NOTIFY practiceChanged)

public:
    static constexpr int pointsPerLevel = 10;
    // What a move's message tells; the view draws each in the theme's colour for it.
    enum class Move { None, Right, Wrong, Skipped };
    Q_ENUM(Move)

    bool completed() const { return m_completed; }
    // The level on screen had paid before it was shown: played for practice (the banner). A level
    // that pays on this showing is completed but not practice.
    bool practice() const { return m_practice; }
    // The level key of one level of this game: the game's prefix and the level's text.
    QString levelKey(const QString &level) const { return m_prefix + level; }

signals:
    void completedChanged();
    void practiceChanged();

protected:
    // Starts the score keeper's init (not waited for).
    LevelGameState(QString prefix, QObject *parent);

    // Asks whether the level has paid; the answer sets `completed` when it arrives, unless the
    // screen has gone or a later lookup or payment made it out of date. Until then `completed`
    // keeps its value.
    void _checkIfLevelCompleted(const QString &level);
    // Pays the level's points unless `completed` (the award is started, not waited for), and
    // makes the level completed at once. True when it paid.
    bool payForLevel(const QString &level);

private:
    QCoro::Task<void> lookUp(QString key, quint64 lookup);
    void setCompleted(bool completed);
    void setPractice(bool practice);

    QString m_prefix;
    bool m_completed = false;
    bool m_practice = false;
    quint64 m_lookup = 0;
};
