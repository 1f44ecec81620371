// The map's arithmetic: Web Mercator, tiles of a place, the tiles a view needs (turned or not,
// over-zoomed, at the edges of the world) and what a tile server's caching headers mean.
#include "MapMath.h"
#include "TileCache.h"

#include <QSet>

#include <cmath>

#include <gtest/gtest.h>

namespace {

QSet<QString> keys(const QList<TileKey> &tiles) {
    QSet<QString> out;
    for (const TileKey &t : tiles)
        out.insert(QStringLiteral("%1/%2/%3").arg(t.z).arg(t.x).arg(t.y));
    return out;
}

TEST(WebMercator, PlacesToTilesAndBack) {
    struct Case {
        double lat, lon;
        int z, x, y;
    };
    const QList<Case> cases{
        {35.2964, 10.7068, 13, 4339, 3236}, // El Jem
        {36.8095, 10.1332, 13, 4326, 3193}, // the Bardo
        {0, 0, 1, 1, 1},
        {0, 0, 0, 0, 0},
        {85.0511287798, -180, 5, 0, 0},
        {-85.0511287798, 179.9999, 5, 31, 31},
        {89.9, 0, 4, 8, 0},        // beyond the cut: the top row
        {-90, 0, 4, 8, 15},        // the bottom row
        {0, 180, 3, 0, 4},         // the antimeridian wraps to the first column
        {0, -540, 3, 0, 4},
    };
    for (const Case &c : cases) {
        const TileKey tile = tileAt(c.lat, c.lon, c.z);
        EXPECT_EQ(tile, (TileKey{c.z, c.x, c.y})) << c.lat << "," << c.lon << " z" << c.z << " got " << tile.x << "/" << tile.y;
        EXPECT_TRUE(tile.valid());
    }
    for (const auto &[lat, lon] : QList<std::pair<double, double>>{{35.2964, 10.7068}, {-33.9, 151.2}, {0, 0}, {85, -179.5}}) {
        const auto [backLat, backLon] = WebMercator::unproject(WebMercator::project(lat, lon));
        EXPECT_NEAR(backLat, lat, 1e-9);
        EXPECT_NEAR(backLon, lon, 1e-9);
    }
    EXPECT_EQ(TileKey({13, 4339, 3236}).ancestor(10), (TileKey{10, 542, 404}));
    EXPECT_EQ(TileKey({13, 4339, 3236}).path(), "/13/4339/3236.png");
    EXPECT_FALSE((TileKey{3, 8, 0}).valid());
    EXPECT_FALSE((TileKey{3, -1, 0}).valid());
}

MapViewport view(double lat, double lon, double zoom, QSizeF size = {256, 256}, double rotation = 0) {
    MapViewport v;
    v.setSize(size);
    v.setCenter(lat, lon);
    v.setZoom(zoom);
    v.setRotation(rotation);
    return v;
}

// The centre of a tile as a place.
std::pair<double, double> middleOf(const TileKey &t) {
    const double n = std::exp2(t.z);
    return WebMercator::unproject(QPointF((t.x + 0.5) / n, (t.y + 0.5) / n));
}

TEST(MapViewport, TheTilesAViewNeeds) {
    const auto [lat, lon] = middleOf({13, 4339, 3236});
    // Centred on a tile, a view of its size needs that tile alone; its ring is the eight around.
    const MapViewport one = view(lat, lon, 13);
    EXPECT_EQ(keys(one.visibleTiles()), QSet<QString>{"13/4339/3236"});
    EXPECT_EQ(one.ringTiles().size(), 8);
    // Turned by 45 degrees it reaches into the four tiles beside it, not the corners.
    const MapViewport turned = view(lat, lon, 13, {256, 256}, 45);
    EXPECT_EQ(keys(turned.visibleTiles()),
              (QSet<QString>{"13/4339/3236", "13/4338/3236", "13/4340/3236", "13/4339/3235", "13/4339/3237"}));
    EXPECT_EQ(turned.visibleTiles().first(), (TileKey{13, 4339, 3236}));
    // A phone's map, 380 by 200: at most 3 by 2 tiles plus one ring.
    const MapViewport phone = view(35.2964, 10.7068, 13, {380, 200});
    EXPECT_LE(phone.visibleTiles().size(), 6);
    EXPECT_LE(phone.visibleTiles().size() + phone.ringTiles().size(), 20);
    // Over-zoomed: level 19 tiles, enlarged.
    const MapViewport close = view(lat, lon, 20.5);
    EXPECT_EQ(close.sourceZoom(), 19);
    EXPECT_NEAR(close.tileScale(), std::exp2(1.5), 1e-12);
    for (const TileKey &t : close.visibleTiles())
        EXPECT_EQ(t.z, 19);
    EXPECT_EQ(view(lat, lon, 12.6).sourceZoom(), 13);
    EXPECT_EQ(view(lat, lon, 99).zoom(), MapViewport::maxZoom);
    EXPECT_EQ(view(lat, lon, -4).zoom(), MapViewport::minZoom);
}

TEST(MapViewport, AtTheEdgesOfTheWorld) {
    // Across the antimeridian the columns go on, and wrap to the server's.
    const MapViewport east = view(0, 179.99, 3, {512, 256});
    QSet<QString> wrapped;
    for (const TileKey &t : east.visibleTiles()) {
        EXPECT_TRUE(MapViewport::wrapped(t).valid());
        wrapped.insert(keys({MapViewport::wrapped(t)}).values().first());
    }
    EXPECT_TRUE(wrapped.contains("3/7/3") && wrapped.contains("3/0/3")) << wrapped.values().join(' ').toStdString();
    // At the top, no row above the world is asked for.
    const MapViewport north = view(85.05, 0, 2, {1024, 1024});
    for (const TileKey &t : north.visibleTiles() + north.ringTiles())
        EXPECT_GE(t.y, 0);
    // Nonsense is refused and the view stays as it was.
    MapViewport v = view(10, 10, 5);
    v.setCenter(qQNaN(), 0);
    v.setZoom(qInf());
    v.setRotation(qQNaN());
    EXPECT_NEAR(v.latitude(), 10, 1e-9);
    EXPECT_EQ(v.zoom(), 5);
    EXPECT_EQ(v.rotation(), 0);
}

TEST(MapViewport, GesturesKeepThePlaceUnderTheFinger) {
    MapViewport v = view(35.2964, 10.7068, 13, {400, 300});
    const QPointF anchor(320, 60);
    const QPointF place = v.toUnit(anchor);
    v.zoomBy(1.7, anchor);
    EXPECT_NEAR((v.toScreen(place) - anchor).manhattanLength(), 0, 1e-6);
    v.rotateBy(33, anchor);
    EXPECT_NEAR((v.toScreen(place) - anchor).manhattanLength(), 0, 1e-6);
    EXPECT_EQ(v.rotation(), 33);
    // A drag moves the place along with the finger, however the map is turned.
    v.setRotation(90);
    const QPointF before = v.toScreen(place);
    v.panBy(QPointF(25, -10));
    EXPECT_NEAR((v.toScreen(place) - before - QPointF(25, -10)).manhattanLength(), 0, 1e-6);
    v.rotateBy(-450, anchor);
    EXPECT_EQ(v.rotation(), 0);
}

TEST(TileFreshness, WhatTheHeadersMean) {
    const qint64 now = 1'700'000'000'000;
    struct Case {
        const char *name;
        QHash<QByteArray, QByteArray> headers;
        bool storable;
        qint64 freshForMs;
    };
    const QList<Case> cases{
        {"max-age", {{"cache-control", "public, max-age=600"}}, true, 600'000},
        {"max-age with spaces and capitals", {{"cache-control", "Public , MAX-AGE=60"}}, true, 60'000},
        {"no-cache", {{"cache-control", "no-cache, max-age=600"}}, true, 0},
        {"no-store", {{"cache-control", "no-store"}}, false, 0},
        {"Expires against Date", {{"date", "Wed, 01 Jan 2025 00:00:00 GMT"}, {"expires", "Wed, 01 Jan 2025 01:00:00 GMT"}}, true, 3'600'000},
        {"Expires in the past", {{"date", "Wed, 01 Jan 2025 02:00:00 GMT"}, {"expires", "Wed, 01 Jan 2025 01:00:00 GMT"}}, true, 0},
        {"nothing said", {}, true, 0},
        {"a broken max-age", {{"cache-control", "max-age=soon"}}, true, 0},
        {"a negative max-age", {{"cache-control", "max-age=-5"}}, true, 0},
    };
    for (const Case &c : cases) {
        const TileFreshness f = TileFreshness::fromHeaders(c.headers, now);
        EXPECT_EQ(f.storable, c.storable) << c.name;
        EXPECT_EQ(f.expiresAtMs == 0 ? 0 : f.expiresAtMs - now, c.freshForMs) << c.name;
    }
    const TileFreshness tagged = TileFreshness::fromHeaders({{"etag", "\"v1\""}, {"last-modified", "Wed, 01 Jan 2025 00:00:00 GMT"}}, now);
    const TileFreshness back = TileFreshness::fromJson(tagged.toJson());
    EXPECT_EQ(back.etag, "\"v1\"");
    EXPECT_EQ(back.lastModified, "Wed, 01 Jan 2025 00:00:00 GMT");
}

} // namespace
