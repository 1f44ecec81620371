#pragma once

#include "MapMath.h"
#include "Network.h"
#include "TileCache.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <QCoroTask>

#include <memory>

// The tiles of one map view, from one tile server: the view says which tiles it wants, nearest
// first, and the source gets them from memory, then from the disk cache, then from the server
// (at most six requests at a time, each with the app's User-Agent). Tiles the view stopped wanting
// are no longer asked for, and their requests are cancelled. Pictures are decoded on worker threads.
// A tile that fails (an error status, not a PNG, no answer in time) is drawn as a neutral tile and
// asked for again later; a tile whose cached copy has gone stale is drawn from that copy while the
// server is asked whether it changed, and offline it stays drawn.
class TileSource : public QObject {
    Q_OBJECT

public:
    struct Counters {
        qint64 requests = 0;    // requests sent to the server
        qint64 bytes = 0;       // bytes of tile pictures received
        qint64 notModified = 0; // requests the server answered "304 Not Modified"
        qint64 cancelled = 0;
        qint64 failures = 0;
        qint64 diskHits = 0;
    };

    explicit TileSource(QObject *parent = nullptr);
    ~TileSource() override;

    // The server's address and the User-Agent its requests carry. An empty server asks for nothing.
    void setServer(const QUrl &server, const QByteArray &userAgent);
    QUrl server() const { return m_server; }
    // "Talvor/<version> (<application id>)": the app, its version and its id with the tile server.
    static QByteArray userAgentFor(const QString &applicationId);

    // The tiles wanted now, most wanted first (server columns, not unwrapped ones).
    void setWanted(const QList<TileKey> &tiles);

    // The tile's picture if it is in memory (fresh or not), else a null image.
    QImage image(const TileKey &key) const;
    // When the picture arrived, for the fade-in (0 when it was already there when first wanted).
    qint64 arrivedAtMs(const TileKey &key) const { return m_arrivedAt.value(key, 0); }
    bool failed(const TileKey &key) const;

    int requestsInFlight() const { return int(m_network.size()); }
    bool busy() const { return !m_network.isEmpty() || !m_disk.isEmpty(); }
    const Counters &counters() const { return m_counters; }
    // Of every source of the process (the benchmarks read these).
    static Counters &processCounters();

    static constexpr int maxRequests = 6;
    static constexpr qint64 maxTileBytes = 4 * 1024 * 1024;

signals:
    // A tile arrived, failed or went; the view redraws.
    void changed();

private:
    struct Failure {
        int count = 0;
        qint64 retryAtMs = 0;
    };

    void pump();
    QCoro::Task<> lookOnDisk(TileKey key);
    QCoro::Task<> fetch(TileKey key);
    void fail(const TileKey &key);
    void release(const TileKey &key, const std::shared_ptr<Network::CancelToken> &token);
    void count(qint64 Counters::*field, qint64 amount = 1);

    QUrl m_server;
    QString m_serverKey;
    QByteArray m_userAgent;
    QList<TileKey> m_wanted;
    QSet<TileKey> m_wantedSet;
    QHash<TileKey, std::shared_ptr<Network::CancelToken>> m_network;
    QSet<TileKey> m_disk;
    // Tiles whose disk copy was looked at (missing or stale): the server comes next.
    QSet<TileKey> m_diskChecked;
    QHash<TileKey, Failure> m_failures;
    QHash<TileKey, qint64> m_arrivedAt;
    // When each tile was last fetched or confirmed by the server.
    QHash<TileKey, qint64> m_checkedAt;
    QTimer m_retry;
    Counters m_counters;
    bool m_pumping = false;
    bool m_pumpAgain = false;
};
