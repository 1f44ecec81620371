#include "MapView.h"

#include "Logging.h"
#include "Settings.h"

#include <QDateTime>
#include <QPainter>
#include <QSet>

#include <cmath>

namespace {
constexpr int fadeMs = 100;
constexpr double keyPanPixels = 80;
constexpr double keyTurnDegrees = 15;
// How many levels up a loading tile may borrow a stand-in from.
constexpr int ancestorLevels = 6;
const QColor neutral(0xE4, 0xE2, 0xDE);
const QColor neutralEdge(0xD6, 0xD3, 0xCE);
} // namespace

MapView::MapView(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFlag(ItemAcceptsInputMethod, false);
    setActiveFocusOnTab(true);
    setAntialiasing(true);
    setFillColor(neutral);
    m_fade.setInterval(16);
    connect(&m_fade, &QTimer::timeout, this, [this] {
        update();
        if (!fading()) {
            m_fade.stop();
            updateFullyDrawn();
        }
    });
    m_settle.setSingleShot(true);
    m_settle.setInterval(fadeMs + 10);
    connect(&m_settle, &QTimer::timeout, this, &MapView::updateFullyDrawn);
    connect(&m_tiles, &TileSource::changed, this, [this] {
        update();
        updateFullyDrawn();
        m_settle.start();
        // paint() may run on the render thread, where no timer can be started: the fade is paced here.
        if (fading() && !m_fade.isActive())
            m_fade.start();
    });
}

void MapView::readSettings() {
    const Settings &settings = Settings::current();
    const Result<QUrl> server = settings.tileServerUrl();
    const Result<QString> id = settings.mapApplicationId();
    QString problem;
    if (!server)
        problem = server.error();
    else if (!id)
        problem = id.error();
    if (problem != m_problem) {
        m_problem = problem;
        emit problemChanged();
    }
    if (problem.isEmpty())
        m_tiles.setServer(*server, TileSource::userAgentFor(*id));
    else
        qCDebug(lcUi).noquote() << "The map cannot load tiles:" << problem;
}

void MapView::componentComplete() {
    QQuickPaintedItem::componentComplete();
    m_completed = true;
    readSettings();
    goHome();
}

void MapView::setHomeLatitude(double latitude) {
    if (latitude == m_homeLatitude)
        return;
    m_homeLatitude = latitude;
    emit homeChanged();
    if (m_completed)
        goHome();
}

void MapView::setHomeLongitude(double longitude) {
    if (longitude == m_homeLongitude)
        return;
    m_homeLongitude = longitude;
    emit homeChanged();
    if (m_completed)
        goHome();
}

void MapView::setHomeZoom(double zoom) {
    if (zoom == m_homeZoom)
        return;
    m_homeZoom = zoom;
    emit homeChanged();
    if (m_completed)
        goHome();
}

void MapView::goHome() {
    m_view.setCenter(m_homeLatitude, m_homeLongitude);
    m_view.setZoom(m_homeZoom);
    m_view.setRotation(0);
    viewMoved();
}

void MapView::resetView() {
    goHome();
}

void MapView::setZoom(double zoom) {
    m_view.setZoom(zoom);
    viewMoved();
}

void MapView::setBearing(double degrees) {
    m_view.setRotation(degrees);
    viewMoved();
}

void MapView::setMarkerLatitude(double latitude) {
    if (latitude == m_markerLatitude)
        return;
    m_markerLatitude = latitude;
    emit markerChanged();
    emit viewChanged();
}

void MapView::setMarkerLongitude(double longitude) {
    if (longitude == m_markerLongitude)
        return;
    m_markerLongitude = longitude;
    emit markerChanged();
    emit viewChanged();
}

QPointF MapView::markerPoint() const {
    // The marker's world copy nearest to the centre, so it never jumps a world away.
    QPointF unit = WebMercator::project(m_markerLatitude, m_markerLongitude);
    const double dx = unit.x() - m_view.centerUnit().x();
    unit.rx() -= std::round(dx);
    return m_view.toScreen(unit);
}

void MapView::zoomIn() {
    m_view.zoomBy(1, QPointF(width() / 2, height() / 2));
    viewMoved();
}

void MapView::zoomOut() {
    m_view.zoomBy(-1, QPointF(width() / 2, height() / 2));
    viewMoved();
}

void MapView::zoomAbout(double levels, double x, double y) {
    m_view.zoomBy(levels, QPointF(x, y));
    viewMoved();
}

void MapView::rotateBy(double degrees) {
    m_view.rotateBy(degrees, QPointF(width() / 2, height() / 2));
    viewMoved();
}

void MapView::panBy(double dx, double dy) {
    m_view.panBy(QPointF(dx, dy));
    viewMoved();
}

void MapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    m_view.setSize(newGeometry.size());
    viewMoved();
}

void MapView::viewMoved() {
    if (m_completed) {
        QList<TileKey> wanted;
        QSet<TileKey> seen;
        for (const QList<TileKey> &tiles : {m_view.visibleTiles(), m_view.ringTiles()}) {
            for (const TileKey &tile : tiles) {
                const TileKey server = MapViewport::wrapped(tile);
                if (!seen.contains(server)) {
                    seen.insert(server);
                    wanted.append(server);
                }
            }
        }
        m_tiles.setWanted(wanted);
    }
    emit viewChanged();
    update();
    updateFullyDrawn();
}

bool MapView::fading() const {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const TileKey &tile : m_view.visibleTiles()) {
        const qint64 arrived = m_tiles.arrivedAtMs(MapViewport::wrapped(tile));
        if (arrived > 0 && now - arrived < fadeMs)
            return true;
    }
    return false;
}

void MapView::updateFullyDrawn() {
    bool drawn = m_completed && m_problem.isEmpty() && width() > 0 && height() > 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (drawn) {
        for (const TileKey &tile : m_view.visibleTiles()) {
            const TileKey server = MapViewport::wrapped(tile);
            const qint64 arrived = m_tiles.arrivedAtMs(server);
            if (m_tiles.image(server).isNull() || (arrived > 0 && now - arrived < fadeMs)) {
                drawn = false;
                break;
            }
        }
    }
    if (drawn != m_fullyDrawn) {
        m_fullyDrawn = drawn;
        emit fullyDrawnChanged();
    }
}

bool MapView::drawAncestor(QPainter *painter, const TileKey &tile, const QRectF &target) {
    for (int up = 1; up <= ancestorLevels && tile.z - up >= 0; ++up) {
        const TileKey ancestor = tile.ancestor(tile.z - up);
        const QImage image = m_tiles.image(ancestor);
        if (image.isNull())
            continue;
        const double part = double(image.width()) / (1 << up);
        const QRectF source((tile.x - (ancestor.x << up)) * part, (tile.y - (ancestor.y << up)) * part, part, part);
        painter->drawImage(target, image, source);
        return true;
    }
    return false;
}

void MapView::paint(QPainter *painter) {
    if (!m_problem.isEmpty())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const int z = m_view.sourceZoom();
    const double tilePixels = WebMercator::tileSize * m_view.tileScale();
    const QPointF centre = m_view.centerUnit() * std::exp2(z);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();

    painter->translate(width() / 2, height() / 2);
    painter->rotate(m_view.rotation());
    for (const TileKey &tile : m_view.visibleTiles()) {
        const TileKey server = MapViewport::wrapped(tile);
        // A hair larger than the tile, so no seam shows between tiles once scaled or turned.
        const QRectF target = QRectF((tile.x - centre.x()) * tilePixels, (tile.y - centre.y()) * tilePixels,
                                     tilePixels, tilePixels)
                                  .adjusted(-0.5, -0.5, 0.5, 0.5);
        const QImage image = m_tiles.image(server);
        const qint64 arrived = m_tiles.arrivedAtMs(server);
        const double opacity = image.isNull() ? 0.0 : arrived == 0 ? 1.0 : std::clamp((now - arrived) / double(fadeMs), 0.0, 1.0);
        if (opacity < 1.0 && !drawAncestor(painter, server, target)) {
            painter->fillRect(target, neutral);
            painter->setPen(QPen(neutralEdge, 1));
            painter->drawRect(target.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (!image.isNull()) {
            painter->setOpacity(opacity);
            painter->drawImage(target, image);
            painter->setOpacity(1.0);
        }
    }
}

// ---- input -------------------------------------------------------------------------------------

void MapView::mousePressEvent(QMouseEvent *event) {
    m_dragging = true;
    m_lastMouse = event->position();
    // Inside a scrolling page, a drag on the map moves the map, not the page.
    setKeepMouseGrab(true);
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_dragging)
        return;
    const QPointF delta = event->position() - m_lastMouse;
    m_lastMouse = event->position();
    panBy(delta.x(), delta.y());
    event->accept();
}

void MapView::mouseReleaseEvent(QMouseEvent *event) {
    m_dragging = false;
    setKeepMouseGrab(false);
    event->accept();
}

void MapView::mouseUngrabEvent() {
    m_dragging = false;
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event) {
    zoomAbout(1, event->position().x(), event->position().y());
    event->accept();
}

void MapView::wheelEvent(QWheelEvent *event) {
    // As on web maps, the wheel zooms only a map the user has chosen (keyboard focus, or Ctrl held);
    // otherwise it scrolls the page the map passes under.
    if (!hasActiveFocus() && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // A notch of a mouse wheel is half a level; a touchpad scrolls in pixels.
    const double levels = event->angleDelta().y() != 0 ? event->angleDelta().y() / 240.0 : event->pixelDelta().y() / 200.0;
    if (levels == 0) {
        event->ignore();
        return;
    }
    zoomAbout(levels, event->position().x(), event->position().y());
    event->accept();
}

void MapView::touchEvent(QTouchEvent *event) {
    QList<QPointF> down;
    for (const QEventPoint &point : event->points())
        if (point.state() != QEventPoint::Released)
            down.append(point.position());
    if (event->type() == QEvent::TouchBegin)
        setKeepTouchGrab(true);
    if (down.size() >= 2) {
        const QPointF centre = (down[0] + down[1]) / 2;
        const QPointF span = down[1] - down[0];
        const double spread = std::hypot(span.x(), span.y());
        const double angle = std::atan2(span.y(), span.x()) * 180.0 / M_PI;
        if (m_pinching && m_pinchSpread > 0 && spread > 0) {
            m_view.panBy(centre - m_pinchCenter);
            m_view.zoomBy(std::log2(spread / m_pinchSpread), centre);
            double turn = angle - m_pinchAngle;
            if (turn > 180)
                turn -= 360;
            else if (turn < -180)
                turn += 360;
            m_view.rotateBy(turn, centre);
            viewMoved();
        }
        m_pinching = true;
        m_pinchCenter = centre;
        m_pinchSpread = spread;
        m_pinchAngle = angle;
    } else if (down.size() == 1) {
        if (!m_pinching && event->type() != QEvent::TouchBegin)
            panBy(down[0].x() - m_lastTouch.x(), down[0].y() - m_lastTouch.y());
        // A finger lifted from a pinch: the other one drags on from where it is.
        m_pinching = false;
        m_lastTouch = down[0];
    } else {
        m_pinching = false;
        setKeepTouchGrab(false);
    }
    event->accept();
}

void MapView::touchUngrabEvent() {
    m_pinching = false;
}

void MapView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Left:
        panBy(keyPanPixels, 0);
        break;
    case Qt::Key_Right:
        panBy(-keyPanPixels, 0);
        break;
    case Qt::Key_Up:
        panBy(0, keyPanPixels);
        break;
    case Qt::Key_Down:
        panBy(0, -keyPanPixels);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_BracketLeft:
        rotateBy(-keyTurnDegrees);
        break;
    case Qt::Key_BracketRight:
        rotateBy(keyTurnDegrees);
        break;
    case Qt::Key_0:
    case Qt::Key_Home:
        resetView();
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}
