#include "LeaderboardScreenState.h"

#include "AppServices.h"
#include "DisplayText.h"
#include "GoogleSheetApi.h"
#include "Record.h"
#include "ScoreService.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace Key = Record::Key;

namespace {
std::optional<qint64> scoreOf(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 1e15)
        return std::nullopt;
    return qint64(std::llround(value));
}

struct Player {
    QString id;
    QString name;
    qint64 score = 0;
};
} // namespace

LeaderboardScreenState::LeaderboardScreenState(QObject *parent)
    : ScreenState(parent)
    , m_players({QStringLiteral("key"), QStringLiteral("rank"), Key::name,
                 Key::score, QStringLiteral("own")},
                QStringLiteral("key")) {
    m_copy.setReadAgain([this] { loadLeaderboard(true); });
}

LeaderboardScreenState::Board LeaderboardScreenState::rank(const QList<QVariantMap> &records,
                                                           const QString &ownId, int limit) {
    QList<Player> players;
    QHash<QString, qsizetype> byId;
    for (const QVariantMap &record : records) {
        const QString id = record.value(Key::id).toString().trimmed();
        const std::optional<qint64> score = scoreOf(record.value(Key::score).toString());
        if (id.isEmpty() || !score)
            continue;
        const QString name = record.value(Key::username).toString().trimmed();
        const auto found = byId.constFind(id);
        if (found == byId.cend()) {
            byId.insert(id, players.size());
            players.append({id, name, *score});
            continue;
        }
        // A player written twice (by two devices at once): the better score stands.
        Player &player = players[*found];
        player.score = std::max(player.score, *score);
        if (player.name.isEmpty())
            player.name = name;
    }
    std::stable_sort(players.begin(), players.end(), [](const Player &a, const Player &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });

    Board board;
    int rankOfPrevious = 0;
    for (qsizetype i = 0; i < players.size(); ++i) {
        const Player &player = players.at(i);
        const int place = (i > 0 && players.at(i - 1).score == player.score) ? rankOfPrevious : int(i) + 1;
        rankOfPrevious = place;
        const bool own = !ownId.isEmpty() && player.id == ownId;
        const QVariantMap row{
            {QStringLiteral("key"), player.id},
            {QStringLiteral("rank"), place},
            {Key::name, player.name.isEmpty() ? tr("Unknown") : DisplayText::brief(player.name, 200)},
            {Key::score, player.score},
            {QStringLiteral("own"), own}};
        if (i < limit)
            board.top.append(row);
        else if (own)
            board.own = row;
    }
    return board;
}

QCoro::Task<void> LeaderboardScreenState::loadLeaderboard(bool quiet) {
    QPointer<LeaderboardScreenState> self(this);
    const int load = ++m_load;
    if (!quiet || loadStatus() != LoadStatus::Ready)
        setLoading();
    const auto showCopy = [this] {
        const std::optional<QJsonArray> copy = m_copy.read();
        const auto cached = copy ? LastGoodCopy::recordsFrom(*copy) : std::nullopt;
        if (cached)
            show(*cached);
        return cached.has_value();
    };
    m_copy.loadStarted([this, load, showCopy] {
        if (m_load == load && loading())
            showCopy();
    });
    const GoogleSheetApi::Records records = co_await GoogleSheetApi::getLeaderboard();
    if (!stillShown(self) || self->m_load != load)
        co_return;
    if (!records) {
        qCDebug(lcGames).noquote() << "Error loading the leaderboard:" << records.error();
        if (m_copy.loadFailed(records.error()) && (loadStatus() == LoadStatus::Ready || showCopy()))
            co_return;
        setFailed(tr("We couldn't load the leaderboard."));
        co_return;
    }
    m_copy.loadSucceeded();
    show(*records);
    m_copy.store(LastGoodCopy::arrayOf(*records));
}

void LeaderboardScreenState::show(const QList<QVariantMap> &records) {
    const QString ownId =
        AppServices::userProvider().currentUser().value(Key::id).toString().trimmed();
    Board board = rank(records, ownId);
    m_players.setRecords(board.top);
    m_own = std::move(board.own);
    emit changed();
    setReady();
}

void LeaderboardScreenState::_loadLeaderboard() {
    loadLeaderboard();
}
