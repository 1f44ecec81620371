#pragma once

#include "AuthService.h"
#include "Result.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class PreferencesStore;

Q_DECLARE_LOGGING_CATEGORY(lcGames)

// The keeper of the games corner's points: the device's total ("user_score") and the levels that
// have paid ("completed_levels") in the preferences store, mirrored to the leaderboard (the "game"
// worksheet) as the device's total for the signed-in user. One instance for the whole run.
//
// Leaderboard updates go out one at a time, each carrying the latest total: an award made while an
// update is in flight is sent after it, so an older total never lands last.
class ScoreService : public QObject {
    Q_OBJECT

public:
    // How a leaderboard update ended.
    enum class Update {
        // The total is on the leaderboard and "last_score_sync" was written.
        Sent,
        // Nobody with an id is signed in: nothing was sent and nothing flagged.
        NoUser,
        // It could not be sent: "needs_sync" is set.
        Failed,
    };

    static inline const QString userScoreKey = QStringLiteral("user_score");
    static inline const QString completedLevelsKey = QStringLiteral("completed_levels");
    static inline const QString needsSyncKey = QStringLiteral("needs_sync");
    static inline const QString lastScoreSyncKey = QStringLiteral("last_score_sync");

    // The one instance, made on first use.
    static ScoreService &_instance();
    // Forgets the instance (a fresh process state).
    static void resetForTesting();

    // Takes the preferences store and starts the retry of a failed update (not waited for).
    QCoro::Task<void> init();
    bool initialized() const { return _prefs != nullptr; }
    // A retry started by init is still running.
    bool syncing() const { return _syncRunning; }

    // The stored total: 0 when absent, negative or not a whole number. Fails before init.
    QCoro::Task<Result<int>> getScore();
    // Whether the level has paid its points. Fails before init.
    QCoro::Task<Result<bool>> isLevelCompleted(QString levelKey);
    // Adds the level to the paid ones unless it is there; true when it is stored.
    QCoro::Task<Result<bool>> markLevelAsCompleted(QString levelKey);
    // Pays `points` for a level that has not paid yet, stores it, then updates the leaderboard.
    // Completes once that update is over; games do not wait for it.
    QCoro::Task<void> addScore(int points, QString levelKey);

    // Sends `total` (or a later total that supersedes it) to the leaderboard.
    QCoro::Task<Update> _updateRemoteScore(int total);
    // Sends the stored total again when an earlier update failed.
    QCoro::Task<void> _syncScores();

    // The texts of "completed_levels" as stored, without repeats or anything that is not a text.
    static QStringList completedLevels(const PreferencesStore &prefs);
    // "user_score" as a total: whole non-negative numbers (or their text), else 0.
    static int storedScore(const PreferencesStore &prefs);
    static int scoreFrom(const QJsonValue &value);

signals:
    // The stored total changed (points given, or taken back when they could not be kept).
    void totalChanged(int total);
    // One leaderboard update is over (its number and how it ended); awaited by the updates it carries.
    void _updateFinished(quint64 round, ScoreService::Update outcome);

private:
    ScoreService();
    static ScoreService *&_slot();

    // A total for one player's row; `owner` is whose stored state the points came from (a failure
    // flags theirs, even after someone else signed in).
    struct Player {
        int total = 0;
        QString id;
        QString name;
        QString owner;
    };
    struct Pending {
        quint64 round = 0;
        Player player;
    };

    QCoro::Task<Update> _send(Player player);
    QCoro::Task<void> _sendUpdates();
    QCoro::Task<Update> _sendOnce(Player player);
    QCoro::Task<void> _runSync();
    void flagFor(const QString &owner);

    PreferencesStore *_prefs = nullptr;
    AuthService _auth;
    // The totals still to be sent, the last round given out, the last finished and whether one runs.
    QList<Pending> _pending;
    quint64 _assigned = 0;
    quint64 _finishedRound = 0;
    bool _sending = false;
    QHash<quint64, Update> _outcomes;
    bool _syncRunning = false;
};
