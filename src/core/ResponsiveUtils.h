#pragma once

#include <QMarginsF>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Width classes of the window and the sizes that grow with them. The static functions take the
// logical width of the whole window; QML reads the same values through the singleton, whose
// `windowWidth` the application root keeps bound to the window's width.
class ResponsiveUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(bool mobile READ mobile NOTIFY changed)
    Q_PROPERTY(bool tablet READ tablet NOTIFY changed)
    Q_PROPERTY(bool desktop READ desktop NOTIFY changed)
    Q_PROPERTY(qreal padding READ padding NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin NOTIFY changed)
    Q_PROPERTY(qreal borderRadius READ borderRadius NOTIFY changed)

public:
    static constexpr qreal tabletMinWidth = 600;
    static constexpr qreal desktopMinWidth = 900;

    static bool isMobile(qreal width) { return width < tabletMinWidth; }
    static bool isTablet(qreal width) { return width >= tabletMinWidth && width < desktopMinWidth; }
    static bool isDesktop(qreal width) { return width >= desktopMinWidth; }
    static qreal getResponsiveFontSize(qreal width, qreal mobile, qreal tablet, qreal desktop);
    static qreal getResponsivePadding(qreal width);
    static QMarginsF getResponsiveMargin(qreal width);
    static qreal getResponsiveBorderRadius(qreal width);

    explicit ResponsiveUtils(QObject *parent = nullptr)
        : QObject(parent) {}

    qreal windowWidth() const { return m_width; }
    void setWindowWidth(qreal width);
    bool mobile() const { return isMobile(m_width); }
    bool tablet() const { return isTablet(m_width); }
    bool desktop() const { return isDesktop(m_width); }
    qreal padding() const { return getResponsivePadding(m_width); }
    // Equal on all four sides, so one number serves QML's margins.
    qreal margin() const { return getResponsiveMargin(m_width).left(); }
    qreal borderRadius() const { return getResponsiveBorderRadius(m_width); }
    Q_INVOKABLE qreal fontSize(qreal mobile, qreal tablet, qreal desktop) const {
        return getResponsiveFontSize(m_width, mobile, tablet, desktop);
    }

signals:
    void changed();

private:
    qreal m_width = 420;
};
