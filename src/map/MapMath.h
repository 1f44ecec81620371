#pragma once

#include <QHashFunctions>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

// Web Mercator (EPSG:3857) as map tiles use it: the world is the unit square, x growing east from
// longitude -180, y growing south from latitude +85.0511 (beyond which the projection is cut).
namespace WebMercator {

constexpr double maxLatitude = 85.05112877980659;
constexpr int tileSize = 256;

// Latitudes beyond the cut are clamped to it; longitudes are taken as they are (x may leave [0, 1]).
QPointF project(double latitude, double longitude);
// {latitude, longitude}; x outside [0, 1] wraps round the world.
std::pair<double, double> unproject(const QPointF &unit);

} // namespace WebMercator

// One tile of the pyramid: level z has 2^z by 2^z tiles.
struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TileKey &, const TileKey &) = default;
    bool valid() const { return z >= 0 && z <= 30 && x >= 0 && y >= 0 && x < (1 << z) && y < (1 << z); }
    QString path() const { return QStringLiteral("/%1/%2/%3.png").arg(z).arg(x).arg(y); }
    // The tile of level `level` (at most z) that holds this one.
    TileKey ancestor(int level) const;
};
inline size_t qHash(const TileKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.z, key.x, key.y);
}

// The tile holding a place at level z.
TileKey tileAt(double latitude, double longitude, int z);

// What a map shows: its centre, zoom (fractional; levels above the tile server's last are drawn by
// enlarging its tiles) and rotation (degrees clockwise), in a view of some size. Screen points are
// in the view's pixels, from its top-left corner.
class MapViewport {
public:
    static constexpr double minZoom = 2;
    static constexpr double maxZoom = 21;
    // The last level tile servers draw.
    static constexpr int maxSourceZoom = 19;

    void setSize(const QSizeF &size) { m_size = size; }
    QSizeF size() const { return m_size; }
    void setCenter(double latitude, double longitude);
    void setCenterUnit(const QPointF &unit);
    QPointF centerUnit() const { return m_center; }
    double latitude() const { return WebMercator::unproject(m_center).first; }
    double longitude() const { return WebMercator::unproject(m_center).second; }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    void setRotation(double degrees);
    double rotation() const { return m_rotation; }

    // Pixels per unit of the world at the current zoom.
    double worldSize() const;
    QPointF toScreen(const QPointF &unit) const;
    QPointF toUnit(const QPointF &screen) const;

    // Moves what is shown along with a finger that moved by `delta`.
    void panBy(const QPointF &delta);
    // Zooms by `levels`, keeping the place under `anchor` where it is.
    void zoomBy(double levels, const QPointF &anchor);
    // Turns by `degrees` clockwise about `anchor`, which stays where it is.
    void rotateBy(double degrees, const QPointF &anchor);

    // The level whose tiles are drawn, and how much they are enlarged.
    int sourceZoom() const;
    double tileScale() const;

    // Tiles of the source level that the view (turned by its rotation) covers, nearest to the
    // centre first. Columns are unwrapped (they may fall outside [0, 2^z) near the antimeridian);
    // rows outside the world are left out.
    QList<TileKey> visibleTiles() const;
    // The ring around the visible tiles: their neighbours that are not visible themselves.
    QList<TileKey> ringTiles() const;
    // The unwrapped tile as the server knows it (its column taken round the world).
    static TileKey wrapped(const TileKey &tile);

private:
    QSizeF m_size{256, 256};
    QPointF m_center{0.5, 0.5};
    double m_zoom = 2;
    double m_rotation = 0;
};
