#pragma once

#include "LastGoodCopy.h"
#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QVariantMap>

#include <optional>

// The leaderboard, read from the "game" worksheet in one request: the best players by score, the
// device's own player marked (and shown below the list when outside it).
class LeaderboardScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // {key, rank, name, score, own} per player, best first.
    Q_PROPERTY(RecordListModel *players READ players CONSTANT)
    Q_PROPERTY(bool hasOwnRow READ hasOwnRow NOTIFY changed)
    Q_PROPERTY(int ownRank READ ownRank NOTIFY changed)
    Q_PROPERTY(QString ownName READ ownName NOTIFY changed)
    Q_PROPERTY(int ownScore READ ownScore NOTIFY changed)
    // The worksheet's records read last ("cached_leaderboard") and the offline line.
    Q_PROPERTY(LastGoodCopy *offlineCopy READ offlineCopy CONSTANT)

public:
    explicit LeaderboardScreenState(QObject *parent = nullptr);

    static constexpr int topCount = 20;

    struct Board {
        QList<QVariantMap> top;
        // The device's player when it is not among `top`.
        std::optional<QVariantMap> own;
    };
    // Ranks worksheet records ({id, username, score}): one entry per id (its best score), rows
    // whose score is not a number left out, best first (ties by name, sharing their rank).
    static Board rank(const QList<QVariantMap> &records, const QString &ownId, int limit = topCount);

    RecordListModel *players() { return &m_players; }
    bool hasOwnRow() const { return m_own.has_value(); }
    QVariantMap ownRow() const { return m_own.value_or(QVariantMap()); }
    int ownRank() const { return ownRow().value(QStringLiteral("rank")).toInt(); }
    QString ownName() const { return ownRow().value(QStringLiteral("name")).toString(); }
    int ownScore() const { return ownRow().value(QStringLiteral("score")).toInt(); }

    // `quiet`: a read in the background while the copy is shown offline.
    QCoro::Task<void> loadLeaderboard(bool quiet = false);
    LastGoodCopy *offlineCopy() { return &m_copy; }
    static inline const QString cacheKey = QStringLiteral("cached_leaderboard");
    Q_INVOKABLE void _loadLeaderboard();
    void _reload() override { _loadLeaderboard(); }

signals:
    void changed();

private:
    RecordListModel m_players;
    std::optional<QVariantMap> m_own;
    void show(const QList<QVariantMap> &records);
    int m_load = 0;
    LastGoodCopy m_copy{cacheKey};
};
