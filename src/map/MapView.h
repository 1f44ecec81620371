#pragma once

#include "MapMath.h"
#include "TileSource.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// A raster tile map: 256-pixel Web Mercator tiles from the tileServerUrl setting, drawn at any
// zoom (levels above the server's last by enlarging its tiles) and rotation, with a marker place
// that the view follows. Drag pans, the wheel (once the map has focus, or with Ctrl) and a pinch
// zoom about the pointer, two fingers turn it; the keyboard pans (arrows), zooms (+ and -), turns ([ and ]) and goes home (0), and the
// operations are invokable for buttons beside the map. New tiles fade in over 100 ms; a tile that
// failed is drawn neutral, and while a tile loads its ancestors from memory stand in for it.
class MapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Where the map opens and where "reset" returns.
    Q_PROPERTY(double homeLatitude READ homeLatitude WRITE setHomeLatitude NOTIFY homeChanged)
    Q_PROPERTY(double homeLongitude READ homeLongitude WRITE setHomeLongitude NOTIFY homeChanged)
    Q_PROPERTY(double homeZoom READ homeZoom WRITE setHomeZoom NOTIFY homeChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY viewChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY viewChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    // Degrees clockwise.
    Q_PROPERTY(double bearing READ bearing WRITE setBearing NOTIFY viewChanged)
    Q_PROPERTY(double markerLatitude READ markerLatitude WRITE setMarkerLatitude NOTIFY markerChanged)
    Q_PROPERTY(double markerLongitude READ markerLongitude WRITE setMarkerLongitude NOTIFY markerChanged)
    // The marker's place in the view's pixels.
    Q_PROPERTY(QPointF markerPoint READ markerPoint NOTIFY viewChanged)
    // Every tile in view is drawn, none still fading in.
    Q_PROPERTY(bool fullyDrawn READ fullyDrawn NOTIFY fullyDrawnChanged)
    // Why no tiles can be shown (a missing setting), or empty.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    explicit MapView(QQuickItem *parent = nullptr);

    double homeLatitude() const { return m_homeLatitude; }
    void setHomeLatitude(double latitude);
    double homeLongitude() const { return m_homeLongitude; }
    void setHomeLongitude(double longitude);
    double homeZoom() const { return m_homeZoom; }
    void setHomeZoom(double zoom);
    double latitude() const { return m_view.latitude(); }
    double longitude() const { return m_view.longitude(); }
    double zoom() const { return m_view.zoom(); }
    void setZoom(double zoom);
    double bearing() const { return m_view.rotation(); }
    void setBearing(double degrees);
    double markerLatitude() const { return m_markerLatitude; }
    void setMarkerLatitude(double latitude);
    double markerLongitude() const { return m_markerLongitude; }
    void setMarkerLongitude(double longitude);
    QPointF markerPoint() const;
    bool fullyDrawn() const { return m_fullyDrawn; }
    QString problem() const { return m_problem; }

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void rotateBy(double degrees);
    Q_INVOKABLE void panBy(double dx, double dy);
    Q_INVOKABLE void resetView();
    // Zooms by `levels` about a point of the view (a pinch's centre, the wheel's pointer).
    Q_INVOKABLE void zoomAbout(double levels, double x, double y);

    // Runs on the render thread where there is one (the GUI thread waits meanwhile): it only draws.
    void paint(QPainter *painter) override;

    const MapViewport &viewport() const { return m_view; }
    TileSource &tiles() { return m_tiles; }

signals:
    void homeChanged();
    void viewChanged();
    void markerChanged();
    void fullyDrawnChanged();
    void problemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void goHome();
    void viewMoved();
    void updateFullyDrawn();
    // A tile in view is still fading in.
    bool fading() const;
    void readSettings();
    // The stand-in for a tile not drawn yet: a part of an ancestor held in memory, if any.
    bool drawAncestor(QPainter *painter, const TileKey &tile, const QRectF &target);

    MapViewport m_view;
    TileSource m_tiles;
    QTimer m_fade;
    // Checks once new tiles have faded in, whether or not anything is drawn meanwhile.
    QTimer m_settle;
    double m_homeLatitude = 0;
    double m_homeLongitude = 0;
    double m_homeZoom = 13;
    double m_markerLatitude = 0;
    double m_markerLongitude = 0;
    bool m_fullyDrawn = false;
    QString m_problem;
    bool m_completed = false;

    bool m_dragging = false;
    QPointF m_lastMouse;
    // The two fingers of a pinch: their middle, spread and angle when last seen.
    bool m_pinching = false;
    QPointF m_pinchCenter;
    double m_pinchSpread = 0;
    double m_pinchAngle = 0;
    QPointF m_lastTouch;
};
