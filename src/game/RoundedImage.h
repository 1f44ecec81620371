#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A picture from the app's resources drawn with rounded corners, cropped to fill the item or fitted
// inside it, in any renderer (no shader needed). The decoded picture is held at the item's size only
// while the item exists. `failed` tells a picture that cannot be loaded, so the view can draw a
// stand-in.
class RoundedImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool crop READ crop WRITE setCrop NOTIFY cropChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // The picture's own width / height (0 until known), for layouts that follow it.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY failedChanged)

public:
    explicit RoundedImage(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool crop() const { return m_crop; }
    void setCrop(bool crop);
    bool failed() const { return m_failed; }
    qreal aspectRatio() const { return m_aspect; }

signals:
    void sourceChanged();
    void radiusChanged();
    void cropChanged();
    void failedChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void probe();
    void invalidate();
    QString path() const;
    QRectF targetRect() const;
    QImage render(const QSize &pixels, qreal dpr) const;

    QUrl m_source;
    qreal m_radius = 0;
    bool m_crop = true;
    bool m_failed = false;
    qreal m_aspect = 0;
    // The picture is decoded and rounded at the size drawn when that changes.
    bool m_dirty = true;
};
