#include "ScoreService.h"

#include "Clock.h"
#include "GoogleSheetApi.h"
#include "Outbox.h"
#include "PersonalState.h"
#include "Platform.h"
#include "ProcessState.h"
#include "SheetValues.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QPointer>

#include <limits>

Q_LOGGING_CATEGORY(lcGames, "talvor.games")

namespace {
// The instance is made again on next use; updates still in flight find it gone and stop.
const bool registered = ProcessState::add("score keeper", &ScoreService::resetForTesting);

// Outcomes of this many recent updates are kept for the callers still waiting on them.
constexpr quint64 keptOutcomes = 16;

void logUpdateFailure(const QString &cause) {
    qCDebug(lcGames).noquote() << QStringLiteral("Error updating remote score: ") + cause;
}

void logSyncFailure(const QString &cause) {
    qCDebug(lcGames).noquote() << QStringLiteral("Background sync failed: ") + cause;
}

// "needs_sync" as the retry reads it: true only when stored as true; a value of another type
// cannot say that the leaderboard is up to date, so it asks for a retry too.
bool syncWanted(const QJsonValue &value) {
    if (value.isUndefined() || value.isNull())
        return false;
    return !value.isBool() || value.toBool();
}
} // namespace

ScoreService *&ScoreService::_slot() {
    static ScoreService *instance = nullptr;
    return instance;
}

void ScoreService::resetForTesting() {
    delete _slot();
    _slot() = nullptr;
}

ScoreService &ScoreService::_instance() {
    ScoreService *&instance = _slot();
    if (!instance)
        instance = new ScoreService;
    return *instance;
}

ScoreService::ScoreService()
    : QObject(nullptr) {}

QCoro::Task<void> ScoreService::init() {
    _prefs = &Platform::instance().preferences();
    _syncScores();
    co_return;
}

int ScoreService::storedScore(const PreferencesStore &prefs) {
    return scoreFrom(prefs.value(userScoreKey));
}

int ScoreService::scoreFrom(const QJsonValue &value) {
    qint64 total = 0;
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number >= 0 && number <= std::numeric_limits<int>::max() && number == double(qint64(number)))
            total = qint64(number);
    } else if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
        if (ok && parsed >= 0 && parsed <= std::numeric_limits<int>::max())
            total = parsed;
    }
    return int(total);
}

QStringList ScoreService::completedLevels(const PreferencesStore &prefs) {
    QStringList levels;
    const QJsonValue value = prefs.value(completedLevelsKey);
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            if (item.isString() && !levels.contains(item.toString()))
                levels.append(item.toString());
    } else if (value.isString() && !value.toString().isEmpty()) {
        // A single key stored as text rather than as a list.
        levels.append(value.toString());
    }
    return levels;
}

QCoro::Task<Result<int>> ScoreService::getScore() {
    if (!_prefs)
        co_return Result<int>::failure(QStringLiteral("the score keeper is not initialised"));
    co_return storedScore(*_prefs);
}

QCoro::Task<Result<bool>> ScoreService::isLevelCompleted(QString levelKey) {
    if (!_prefs)
        co_return Result<bool>::failure(QStringLiteral("the score keeper is not initialised"));
    co_return completedLevels(*_prefs).contains(levelKey);
}

QCoro::Task<Result<bool>> ScoreService::markLevelAsCompleted(QString levelKey) {
    if (!_prefs)
        co_return Result<bool>::failure(QStringLiteral("the score keeper is not initialised"));
    QStringList levels = completedLevels(*_prefs);
    if (levels.contains(levelKey))
        co_return true;
    levels.append(levelKey);
    if (!_prefs->setStringList(completedLevelsKey, levels))
        co_return Result<bool>::failure(QStringLiteral("the completed levels could not be stored"));
    co_return true;
}

QCoro::Task<void> ScoreService::addScore(int points, QString levelKey) {
    if (!_prefs || points < 0 || levelKey.isEmpty()) {
        qCWarning(lcGames).noquote() << "No points added for" << levelKey
                                     << (_prefs ? "(not a level that pays)"
                                                : "(the score keeper is not initialised)");
        co_return;
    }
    // From the check to the mark nothing waits, so two quick awards of one level pay once.
    const Result<bool> done = co_await isLevelCompleted(levelKey);
    if (!done || *done)
        co_return;
    const int previous = storedScore(*_prefs);
    const int sum = int(std::min<qint64>(qint64(previous) + points, std::numeric_limits<int>::max()));
    if (!_prefs->setInt(userScoreKey, sum)) {
        qCWarning(lcGames).noquote() << "The points for" << levelKey << "could not be stored";
        co_return;
    }
    const Result<bool> marked = co_await markLevelAsCompleted(levelKey);
    if (!marked) {
        // A total that counts a level not marked would let it pay again: take the points back.
        _prefs->setInt(userScoreKey, previous);
        qCWarning(lcGames).noquote() << "The points for" << levelKey
                                     << "could not be stored:" << marked.error();
        co_return;
    }
    emit totalChanged(sum);
    co_await _updateRemoteScore(sum);
}

QCoro::Task<ScoreService::Update> ScoreService::_updateRemoteScore(int total) {
    QPointer<ScoreService> self(this);
    // The update is for whoever is signed in now, even if someone else has signed in by the time it
    // goes out.
    const QString owner = _prefs ? PersonalState::owner(*_prefs).username : QString();
    const Result<std::optional<QVariantMap>> user = co_await _auth.getCurrentUserData();
    if (!self)
        co_return Update::Failed;
    if (!user) {
        logUpdateFailure(user.error());
        flagFor(owner);
        co_return Update::Failed;
    }
    const QString id = user->has_value() ? (*user)->value(QStringLiteral("id")).toString() : QString();
    if (id.isEmpty())
        co_return Update::NoUser;
    QString name = (*user)->value(QStringLiteral("username")).toString();
    if (name.isEmpty())
        name = QStringLiteral("Unknown");
    // Named, not a temporary: GCC 12 mishandles temporaries that live across a co_await.
    const Player player{total, id, name, owner};
    const Update outcome = co_await _send(player);
    co_return outcome;
}

void ScoreService::flagFor(const QString &owner) {
    if (_prefs)
        PersonalState::setFor(*_prefs, owner, needsSyncKey, true);
}

QCoro::Task<ScoreService::Update> ScoreService::_send(Player player) {
    QPointer<ScoreService> self(this);
    // The round that will carry this total: the one still waiting for the same player (which takes
    // the newer total), or a new one after every other.
    quint64 mine = 0;
    if (!_pending.isEmpty() && _pending.last().player.id == player.id &&
        _pending.last().player.owner == player.owner) {
        _pending.last().player.total = player.total;
        mine = _pending.last().round;
    } else {
        mine = ++_assigned;
        _pending.append({mine, player});
    }
    if (!_sending)
        _sendUpdates();
    while (self && _finishedRound < mine)
        co_await qCoro(this, &ScoreService::_updateFinished);
    if (!self)
        co_return Update::Failed;
    co_return _outcomes.value(mine, Update::Failed);
}

QCoro::Task<void> ScoreService::_sendUpdates() {
    QPointer<ScoreService> self(this);
    _sending = true;
    while (!_pending.isEmpty()) {
        const Pending next = _pending.takeFirst();
        const quint64 round = next.round;
        const Update outcome = co_await _sendOnce(next.player);
        if (!self)
            co_return;
        _outcomes.insert(round, outcome);
        if (round > keptOutcomes)
            _outcomes.remove(round - keptOutcomes);
        _finishedRound = round;
        emit _updateFinished(round, outcome);
        if (!self)
            co_return;
    }
    _sending = false;
}

QCoro::Task<ScoreService::Update> ScoreService::_sendOnce(Player player) {
    QPointer<ScoreService> self(this);
    // The outbox is the one path that writes the player's row (kept there until it is sent).
    const Outbox::Delivery delivery =
        co_await Outbox::instance().submitScore(player.owner, player.id, player.name, player.total);
    if (!self)
        co_return Update::Failed;
    if (delivery.outcome != Outbox::Outcome::Sent) {
        flagFor(player.owner);
        co_return Update::Failed;
    }
    if (!_prefs || !PersonalState::setFor(*_prefs, player.owner, lastScoreSyncKey,
                                          SheetValues::timestamp(Clock::now()))) {
        logUpdateFailure(QStringLiteral("the time of the update could not be stored"));
        flagFor(player.owner);
        co_return Update::Failed;
    }
    co_return Update::Sent;
}

QCoro::Task<void> ScoreService::_syncScores() {
    // Screens call init as they open; one retry at a time is enough.
    if (_syncRunning)
        co_return;
    _syncRunning = true;
    QPointer<ScoreService> self(this);
    co_await _runSync();
    if (self)
        _syncRunning = false;
}

QCoro::Task<void> ScoreService::_runSync() {
    if (!_prefs) {
        logSyncFailure(QStringLiteral("the score keeper is not initialised"));
        co_return;
    }
    QPointer<ScoreService> self(this);
    if (syncWanted(_prefs->value(needsSyncKey))) {
        const Result<std::optional<QVariantMap>> user = co_await _auth.getCurrentUserData();
        if (!self)
            co_return;
        if (!user) {
            logSyncFailure(user.error());
        } else if (user->has_value() && !(*user)->value(QStringLiteral("id")).toString().isEmpty()) {
            const QString owner = PersonalState::owner(*_prefs).username;
            const Update outcome = co_await _updateRemoteScore(storedScore(*_prefs));
            if (!self)
                co_return;
            if (outcome == Update::Sent && !PersonalState::setFor(*_prefs, owner, needsSyncKey, false))
                logSyncFailure(QStringLiteral("\"needs_sync\" could not be cleared"));
        }
    }
    // Those who signed out with an update still waiting: it goes out for them, with their own
    // total, whoever is signed in now.
    const QList<PersonalState::Away> away = PersonalState::putAside(*_prefs);
    for (const PersonalState::Away &person : away) {
        if (!syncWanted(person.values.value(needsSyncKey)) || person.person.id.isEmpty())
            continue;
        const Player player{scoreFrom(person.values.value(userScoreKey)), person.person.id,
                            person.person.username, person.person.username};
        const Update outcome = co_await _send(player);
        if (!self || !_prefs)
            co_return;
        if (outcome == Update::Sent && !PersonalState::setFor(*_prefs, player.owner, needsSyncKey, false))
            logSyncFailure(QStringLiteral("\"needs_sync\" could not be cleared"));
    }
}
