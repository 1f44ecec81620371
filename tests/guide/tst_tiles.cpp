// The map's tiles against the emulator's demo tile server over real HTTP: what is asked for and
// how, the memory and disk caches and the server's caching headers, tiles that fail, and a map
// shown offline.
#include "EmulatorProcess.h"
#include "MapView.h"
#include "Settings.h"
#include "TestSupport.h"
#include "TileCache.h"
#include "TileSource.h"

#include <QBuffer>
#include <QDir>
#include <QJsonDocument>
#include <QThreadPool>
#include <QDirIterator>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QByteArray agent = TileSource::userAgentFor("tn.talvor.test");

// Nine tiles around El Jem at level 13, the nearest first.
QList<TileKey> around(int z = 13) {
    const TileKey middle = tileAt(35.2964, 10.7068, z);
    QList<TileKey> tiles{middle};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy)
                tiles.append({z, middle.x + dx, middle.y + dy});
    return tiles;
}

class Tiles : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        ASSERT_TRUE(emu.start()) << emu.errorString().toStdString();
        ASSERT_TRUE(cacheDir.isValid());
        TileCache::instance().setDirectory(cacheDir.path());
    }
    void TearDown() override {
        // Requests cancelled by sources that went away end on the next turns of the event loop.
        QTest::qWait(100);
        QThreadPool::globalInstance()->waitForDone();
        talvor::test::resetProcess();
    }

    std::unique_ptr<TileSource> source() {
        auto tiles = std::make_unique<TileSource>();
        tiles->setServer(QUrl(emu.baseUrl()), agent);
        return tiles;
    }
    static bool allDrawn(const TileSource &tiles, const QList<TileKey> &keys) {
        for (const TileKey &k : keys)
            if (tiles.image(k).isNull())
                return false;
        return true;
    }
    qint64 served() const { return qint64(emu.tileStats().value("served").toDouble()); }
    qint64 notModified() const { return qint64(emu.tileStats().value("notModified").toDouble()); }
    int filesOnDisk() const {
        int count = 0;
        QDirIterator it(cacheDir.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        return count;
    }
    // Every tile on disk as if its freshness had run out long ago.
    void makeStale() const {
        for (QDirIterator it(cacheDir.path(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile meta(it.next());
            ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
            QJsonObject json = QJsonDocument::fromJson(meta.readAll()).object();
            meta.close();
            json.insert("expiresAtMs", 1.0);
            ASSERT_TRUE(meta.open(QIODevice::WriteOnly | QIODevice::Truncate));
            meta.write(QJsonDocument(json).toJson());
        }
    }
    // Waits for the writes of the disk cache, which run on worker threads.
    static void settle() { QThreadPool::globalInstance()->waitForDone(); }

    talvor::test::EmulatorProcess emu;
    QTemporaryDir cacheDir;
};

TEST_F(Tiles, AskedForWithTheAppsUserAgentSixAtATime) {
    auto tiles = source();
    tiles->setWanted(around());
    EXPECT_EQ(tiles->requestsInFlight(), 0) << "the disk is looked at first";
    QTRY_VERIFY_WITH_TIMEOUT(tiles->requestsInFlight() > 0 || allDrawn(*tiles, around()), 10000);
    EXPECT_LE(tiles->requestsInFlight(), TileSource::maxRequests);
    QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, around()), 20000);
    const QJsonObject stats = emu.tileStats();
    EXPECT_EQ(stats.value("served").toInt(), 9);
    EXPECT_EQ(stats.value("userAgents").toArray(), QJsonArray{QString::fromUtf8(agent)});
    EXPECT_TRUE(agent.startsWith("Talvor/") && agent.contains("(tn.talvor.test)")) << agent.constData();
    EXPECT_EQ(emu.requestCount("tiles"), 9);
    EXPECT_EQ(tiles->image(around().first()).size(), QSize(256, 256));
    EXPECT_EQ(tiles->counters().requests, 9);
    EXPECT_GT(tiles->counters().bytes, 0);
}

TEST_F(Tiles, TilesThatLeftTheViewAreNoLongerAskedFor) {
    TileCache::instance().setDirectory({});
    emu.setLatency(1500, "tiles");
    auto tiles = source();
    tiles->setWanted(around());
    EXPECT_EQ(tiles->requestsInFlight(), 6);
    // The view moved on: the six requests end, three new ones start.
    const QList<TileKey> elsewhere = around(10).mid(0, 3);
    tiles->setWanted(elsewhere);
    EXPECT_EQ(tiles->counters().cancelled, 6);
    EXPECT_EQ(tiles->requestsInFlight(), 3);
    emu.setLatency(0, "tiles");
    QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, elsewhere), 20000);
    EXPECT_EQ(tiles->counters().requests, 9);
    for (const TileKey &k : around())
        EXPECT_TRUE(tiles->image(k).isNull());
}

TEST_F(Tiles, TheDiskCacheHonoursTheServersHeaders) {
    const QList<TileKey> keys = around();
    {
        auto tiles = source();
        tiles->setWanted(keys);
        QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, keys), 20000);
    }
    settle();
    EXPECT_EQ(filesOnDisk(), 9);

    // A new run (nothing in memory): fresh tiles come from the disk, and the server is not asked.
    TileCache::instance().clearMemory();
    {
        auto tiles = source();
        tiles->setWanted(keys);
        QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, keys), 20000);
        EXPECT_EQ(tiles->counters().diskHits, 9);
        EXPECT_EQ(tiles->counters().requests, 0);
    }
    EXPECT_EQ(served(), 9);

    // Stale copies are drawn at once and checked with the server, which says they have not changed.
    makeStale();
    TileCache::instance().clearMemory();
    {
        auto tiles = source();
        tiles->setWanted(keys);
        QTRY_COMPARE_WITH_TIMEOUT(notModified(), 9, 20000);
        EXPECT_TRUE(allDrawn(*tiles, keys));
        EXPECT_EQ(tiles->counters().bytes, 0);
    }
    EXPECT_EQ(served(), 9);

    // What the server says must not be stored is not.
    QDir(cacheDir.path()).removeRecursively();
    TileCache::instance().clearMemory();
    emu.setTiles({{"noStore", true}});
    {
        auto tiles = source();
        tiles->setWanted(keys);
        QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, keys), 20000);
    }
    settle();
    EXPECT_EQ(filesOnDisk(), 0);
}

TEST_F(Tiles, AFailedTileIsNeutralAndAskedForAgainLater) {
    TileCache::instance().setDirectory({});
    const TileKey key = around().first();
    struct Case {
        const char *name;
        std::function<void()> spoil;
    };
    const QList<Case> cases{
        {"404", [&] { emu.failNext(1, 404, "tiles"); }},
        {"500", [&] { emu.failNext(1, 500, "tiles"); }},
        {"a web page", [&] { emu.setTiles({{"html", 1}}); }},
        {"a truncated PNG", [&] { emu.setTiles({{"truncate", 1}}); }},
        {"no answer in time", [&] {
             Timings timings = Timings::current();
             timings.tileTimeout = std::chrono::milliseconds(300);
             Timings::set(timings);
             emu.setLatency(3000, "tiles");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TileCache::instance().clearMemory();
        emu.clearFaults();
        Timings::set(talvor::test::fastTimings());
        c.spoil();
        auto tiles = source();
        // Retried only after a while, so the failure can be seen first.
        Timings timings = Timings::current();
        timings.tileRetryBase = std::chrono::milliseconds(400);
        Timings::set(timings);
        tiles->setWanted({key});
        QTRY_VERIFY_WITH_TIMEOUT(tiles->failed(key), 10000);
        EXPECT_TRUE(tiles->image(key).isNull());
        emu.clearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(!tiles->image(key).isNull(), 10000);
        EXPECT_FALSE(tiles->failed(key));
        EXPECT_GE(tiles->counters().requests, 2);
    }
}

TEST_F(Tiles, OfflineTheCachedTilesStayDrawn) {
    const QList<TileKey> keys = around();
    {
        auto tiles = source();
        tiles->setWanted(keys);
        QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, keys), 20000);
    }
    settle();
    ASSERT_TRUE(emu.stop());
    // Stale copies, and nobody to ask: they are drawn anyway; tiles never fetched stay neutral.
    TileCache::instance().clearMemory();
    makeStale();
    auto tiles = source();
    const TileKey never{13, 1, 1};
    tiles->setWanted(keys + QList<TileKey>{never});
    QTRY_VERIFY_WITH_TIMEOUT(allDrawn(*tiles, keys), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(tiles->failed(never), 20000);
    EXPECT_TRUE(allDrawn(*tiles, keys));
}

TEST_F(Tiles, WhatTheDecoderRefuses) {
    QByteArray png;
    {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QByteArray huge;
    {
        QImage image(2048, 2048, QImage::Format_Mono);
        image.fill(0);
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    EXPECT_EQ(TileCache::decode(png).size(), QSize(256, 256));
    EXPECT_TRUE(TileCache::decode(png.left(png.size() / 2)).isNull());
    EXPECT_TRUE(TileCache::decode("<!DOCTYPE html><html></html>").isNull());
    EXPECT_TRUE(TileCache::decode({}).isNull());
    EXPECT_TRUE(TileCache::decode(huge).isNull());
}

// As QML builds an item.
void built(QQuickItem &item) {
    QQmlParserStatus *status = &item;
    status->classBegin();
    status->componentComplete();
}

// The map of a destination opens at level 13 on it and asks for what it shows and one ring around.
TEST_F(Tiles, TheMapAsksOnlyForWhatItShows) {
    talvor::test::useSettings({{"tileServerUrl", emu.baseUrl()}, {"mapApplicationId", "tn.talvor.test"}});
    MapView map;
    map.setSize(QSizeF(380, 200));
    map.setHomeLatitude(35.2964);
    map.setHomeLongitude(10.7068);
    map.setMarkerLatitude(35.2964);
    map.setMarkerLongitude(10.7068);
    built(map);
    EXPECT_EQ(map.zoom(), 13);
    EXPECT_TRUE(map.problem().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(map.fullyDrawn(), 20000);
    const int asked = int(emu.requestCount("tiles"));
    const int bound = int(map.viewport().visibleTiles().size() + map.viewport().ringTiles().size());
    EXPECT_LE(asked, bound);
    EXPECT_GE(asked, int(map.viewport().visibleTiles().size()));
    EXPECT_NEAR(map.markerPoint().x(), 190, 1e-6);
    EXPECT_NEAR(map.markerPoint().y(), 100, 1e-6);

    // Zoomed past the server's last level, level-19 tiles are asked for.
    map.setZoom(21);
    QTRY_VERIFY_WITH_TIMEOUT(map.fullyDrawn(), 20000);
    for (const QJsonValue &entry : emu.requestLog()) {
        const QString path = entry.toObject().value("path").toString();
        EXPECT_FALSE(path.startsWith("/20/") || path.startsWith("/21/")) << path.toStdString();
    }

    // Without the settings there is nothing to ask; the map says which one is missing.
    talvor::test::useSettings({});
    MapView bare;
    built(bare);
    EXPECT_TRUE(bare.problem().contains("tileServerUrl")) << bare.problem().toStdString();
}

} // namespace
