#include "MapMath.h"

#include <QPolygonF>
#include <QSet>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace WebMercator {

QPointF project(double latitude, double longitude) {
    const double lat = std::clamp(latitude, -maxLatitude, maxLatitude) * M_PI / 180.0;
    return {(longitude + 180.0) / 360.0, (1.0 - std::asinh(std::tan(lat)) / M_PI) / 2.0};
}

std::pair<double, double> unproject(const QPointF &unit) {
    const double x = unit.x() - std::floor(unit.x());
    const double y = std::clamp(unit.y(), 0.0, 1.0);
    const double latitude = std::atan(std::sinh(M_PI * (1.0 - 2.0 * y))) * 180.0 / M_PI;
    return {latitude, x * 360.0 - 180.0};
}

} // namespace WebMercator

TileKey TileKey::ancestor(int level) const {
    const int up = z - std::clamp(level, 0, z);
    return {z - up, x >> up, y >> up};
}

TileKey tileAt(double latitude, double longitude, int z) {
    const QPointF unit = WebMercator::project(latitude, longitude);
    const int n = 1 << z;
    const double wrappedX = unit.x() - std::floor(unit.x());
    return {z, std::clamp(int(std::floor(wrappedX * n)), 0, n - 1), std::clamp(int(std::floor(unit.y() * n)), 0, n - 1)};
}

void MapViewport::setCenter(double latitude, double longitude) {
    setCenterUnit(WebMercator::project(latitude, longitude));
}

void MapViewport::setCenterUnit(const QPointF &unit) {
    if (!std::isfinite(unit.x()) || !std::isfinite(unit.y()))
        return;
    // Round the world east and west; never beyond its top or bottom.
    m_center = QPointF(unit.x() - std::floor(unit.x()), std::clamp(unit.y(), 0.0, 1.0));
}

void MapViewport::setZoom(double zoom) {
    if (std::isfinite(zoom))
        m_zoom = std::clamp(zoom, minZoom, maxZoom);
}

void MapViewport::setRotation(double degrees) {
    if (!std::isfinite(degrees))
        return;
    m_rotation = std::fmod(degrees, 360.0);
    if (m_rotation < 0)
        m_rotation += 360.0;
}

double MapViewport::worldSize() const {
    return WebMercator::tileSize * std::exp2(m_zoom);
}

QPointF MapViewport::toScreen(const QPointF &unit) const {
    const QPointF offset = (unit - m_center) * worldSize();
    return QTransform().rotate(m_rotation).map(offset) + QPointF(m_size.width() / 2, m_size.height() / 2);
}

QPointF MapViewport::toUnit(const QPointF &screen) const {
    const QPointF offset = screen - QPointF(m_size.width() / 2, m_size.height() / 2);
    return QTransform().rotate(-m_rotation).map(offset) / worldSize() + m_center;
}

void MapViewport::panBy(const QPointF &delta) {
    setCenterUnit(m_center - QTransform().rotate(-m_rotation).map(delta) / worldSize());
}

void MapViewport::zoomBy(double levels, const QPointF &anchor) {
    const QPointF place = toUnit(anchor);
    setZoom(m_zoom + levels);
    // Put the place back under the anchor.
    setCenterUnit(m_center + place - toUnit(anchor));
}

void MapViewport::rotateBy(double degrees, const QPointF &anchor) {
    const QPointF place = toUnit(anchor);
    setRotation(m_rotation + degrees);
    setCenterUnit(m_center + place - toUnit(anchor));
}

int MapViewport::sourceZoom() const {
    return std::clamp(int(std::lround(m_zoom)), 0, maxSourceZoom);
}

double MapViewport::tileScale() const {
    return std::exp2(m_zoom - sourceZoom());
}

QList<TileKey> MapViewport::visibleTiles() const {
    const int z = sourceZoom();
    const double n = std::exp2(z);
    // The view's outline in tile units of the source level.
    QPolygonF outline;
    for (const QPointF &corner : {QPointF(0, 0), QPointF(m_size.width(), 0), QPointF(m_size.width(), m_size.height()),
                                  QPointF(0, m_size.height())})
        outline.append(toUnit(corner) * n);
    const QRectF bounds = outline.boundingRect();
    const QPointF middle = m_center * n;
    QList<std::pair<double, TileKey>> found;
    const bool turned = std::fmod(m_rotation, 90.0) != 0.0;
    // A tile the outline only touches at its edge is not seen.
    constexpr double edge = 1e-9;
    const int bottom = std::min(int(n) - 1, int(std::floor(bounds.bottom() - edge)));
    const int right = int(std::floor(bounds.right() - edge));
    for (int ty = std::max(0, int(std::floor(bounds.top()))); ty <= bottom; ++ty) {
        for (int tx = int(std::floor(bounds.left())); tx <= right; ++tx) {
            const QRectF square(tx, ty, 1, 1);
            // Turned, the view's outline is a diamond: the corners of its box need not be seen.
            if (turned && !outline.intersects(QPolygonF(square)))
                continue;
            const QPointF d = square.center() - middle;
            found.append({d.x() * d.x() + d.y() * d.y(), TileKey{z, tx, ty}});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TileKey> tiles;
    tiles.reserve(found.size());
    for (const auto &entry : found)
        tiles.append(entry.second);
    return tiles;
}

QList<TileKey> MapViewport::ringTiles() const {
    const QList<TileKey> visible = visibleTiles();
    const QSet<TileKey> seen(visible.cbegin(), visible.cend());
    const int n = 1 << sourceZoom();
    QList<TileKey> ring;
    QSet<TileKey> added;
    for (const TileKey &tile : visible) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const TileKey next{tile.z, tile.x + dx, tile.y + dy};
                if (next.y < 0 || next.y >= n || seen.contains(next) || added.contains(next))
                    continue;
                added.insert(next);
                ring.append(next);
            }
        }
    }
    return ring;
}

TileKey MapViewport::wrapped(const TileKey &tile) {
    const int n = 1 << tile.z;
    return {tile.z, ((tile.x % n) + n) % n, tile.y};
}
