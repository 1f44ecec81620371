#include "RoundedImage.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

RoundedImage::RoundedImage(QQuickItem *parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

QString RoundedImage::path() const {
    if (m_source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + m_source.path();
    return m_source.isLocalFile() ? m_source.toLocalFile() : m_source.toString();
}

void RoundedImage::invalidate() {
    m_dirty = true;
    update();
}

void RoundedImage::setSource(const QUrl &source) {
    if (m_source == source)
        return;
    m_source = source;
    probe();
    emit sourceChanged();
    invalidate();
}

void RoundedImage::setRadius(qreal radius) {
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    invalidate();
}

void RoundedImage::setCrop(bool crop) {
    if (m_crop == crop)
        return;
    m_crop = crop;
    emit cropChanged();
    invalidate();
}

// Reads only the header: whether there is a picture and its proportions.
void RoundedImage::probe() {
    QImageReader reader(path());
    const QSize size = reader.size();
    const bool failed = m_source.isEmpty() || !reader.canRead() || size.isEmpty();
    const qreal aspect = failed ? 0 : qreal(size.width()) / size.height();
    if (failed == m_failed && qFuzzyCompare(aspect + 1, m_aspect + 1))
        return;
    m_failed = failed;
    m_aspect = aspect;
    emit failedChanged();
}

void RoundedImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

QRectF RoundedImage::targetRect() const {
    const QRectF box(0, 0, width(), height());
    if (m_crop || m_aspect <= 0)
        return box;
    QSizeF fitted(width(), width() / m_aspect);
    if (fitted.height() > height())
        fitted = QSizeF(height() * m_aspect, height());
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

// The picture scaled to `pixels` (cropped to fill, or fitted), its corners cut round.
QImage RoundedImage::render(const QSize &pixels, qreal dpr) const {
    QImageReader reader(path());
    const QImage read = reader.read();
    if (read.isNull())
        return {};
    QImage scaled = read.scaled(pixels, m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(pixels)), m_radius * dpr, m_radius * dpr);
    painter.setClipPath(rounded);
    painter.drawImage(
        QPointF((pixels.width() - scaled.width()) / 2.0, (pixels.height() - scaled.height()) / 2.0), scaled);
    return out;
}

QSGNode *RoundedImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    auto *node = static_cast<QSGImageNode *>(old);
    const QRectF target = targetRect();
    if (m_failed || target.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_dirty = true;
    }
    if (m_dirty) {
        const qreal dpr = window()->effectiveDevicePixelRatio();
        const QImage image = render((target.size() * dpr).toSize(), dpr);
        if (image.isNull()) {
            delete node;
            return nullptr;
        }
        node->setTexture(window()->createTextureFromImage(image));
        node->setFiltering(QSGTexture::Linear);
        m_dirty = false;
    }
    node->setRect(target);
    return node;
}
