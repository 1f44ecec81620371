#include "ResponsiveUtils.h"

qreal ResponsiveUtils::getResponsiveFontSize(qreal width, qreal mobile, qreal tablet, qreal desktop) {
    if (isMobile(width))
        return mobile;
    if (isTablet(width))
        return tablet;
    return desktop;
}

qreal ResponsiveUtils::getResponsivePadding(qreal width) {
    if (isMobile(width))
        return 16;
    if (isTablet(width))
        return 24;
    return 32;
}

QMarginsF ResponsiveUtils::getResponsiveMargin(qreal width) {
    const qreal p = getResponsivePadding(width);
    return QMarginsF(p, p, p, p);
}

qreal ResponsiveUtils::getResponsiveBorderRadius(qreal width) {
    if (isMobile(width))
        return 12;
    if (isTablet(width))
        return 16;
    return 20;
}

void ResponsiveUtils::setWindowWidth(qreal width) {
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit changed();
}
