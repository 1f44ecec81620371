#pragma once

#include "MapMath.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

#include <optional>

// How long a tile may be drawn without asking its server again, and how to ask: what the server's
// Cache-Control (no-store, no-cache, max-age), Expires, Date, ETag and Last-Modified said.
struct TileFreshness {
    bool storable = true;
    // Milliseconds since the epoch; before it the tile is fresh. 0: ask again before relying on it.
    qint64 expiresAtMs = 0;
    QByteArray etag;
    QByteArray lastModified;

    bool fresh(qint64 nowMs) const { return nowMs < expiresAtMs; }
    // `headers` by lower-cased name, as Network::Reply holds them.
    static TileFreshness fromHeaders(const QHash<QByteArray, QByteArray> &headers, qint64 nowMs);
    QJsonObject toJson() const;
    static TileFreshness fromJson(const QJsonObject &json);
};

// The map's tiles kept for the life of the process (decoded, in memory, up to a budget) and across
// runs (as the server sent them, in a folder, with what the server said about their freshness). The
// memory side is the UI thread's; the disk operations are static and safe on worker threads.
class TileCache {
public:
    struct Entry {
        QImage image;
        TileFreshness freshness;
    };
    struct Stored {
        QByteArray bytes;
        TileFreshness freshness;
    };

    static TileCache &instance();

    // The folder of the disk cache; empty keeps tiles in memory only.
    void setDirectory(const QString &directory);
    QString directory() const { return m_directory; }

    std::optional<Entry> memory(const QString &server, const TileKey &key) const;
    void putMemory(const QString &server, const TileKey &key, const Entry &entry);
    qint64 memoryBytes() const { return m_memory.totalCost() * 1024; }
    void clearMemory() { m_memory.clear(); }
    static constexpr qint64 memoryBudgetBytes = 48 * 1024 * 1024;

    static std::optional<Stored> readDisk(const QString &directory, const QString &server, const TileKey &key);
    static bool writeDisk(const QString &directory, const QString &server, const TileKey &key,
                          const QByteArray &bytes, const TileFreshness &freshness);
    static void writeFreshness(const QString &directory, const QString &server, const TileKey &key,
                               const TileFreshness &freshness);
    // Removes the least recently written tiles beyond `maxBytes`.
    static void prune(const QString &directory, qint64 maxBytes);
    static constexpr qint64 diskBudgetBytes = 200 * 1024 * 1024;

    // A PNG of at most 1024 by 1024 pixels, decoded; a null image for anything else (a web page,
    // a truncated file, a picture too large to be a tile).
    static QImage decode(const QByteArray &bytes);

    void reset();

private:
    static QString fileOf(const QString &directory, const QString &server, const TileKey &key);
    static QString memoryKey(const QString &server, const TileKey &key);

    QString m_directory;
    // Costs in KiB.
    QCache<QString, Entry> m_memory{int(memoryBudgetBytes / 1024)};
};
