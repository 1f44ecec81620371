#include "DestinationDetailPageState.h"

#include <QCoreApplication>

#include "Logging.h"
#include "Overlay.h"
#include "Platform.h"
#include "Settings.h"

#include <QLocale>

#include <cmath>

namespace {
QString shortest(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

DestinationDetailPageState::DestinationDetailPageState(QObject *parent)
    : ScreenState(parent) {
    setReady();
}

void DestinationDetailPageState::setDestination(const QVariantMap &destination) {
    m_destination = destination;
    const QVariantList coordinates = destination.value(QStringLiteral("coordinates")).toList();
    bool latOk = false;
    bool lonOk = false;
    m_latitude = coordinates.value(0).toDouble(&latOk);
    m_longitude = coordinates.value(1).toDouble(&lonOk);
    m_hasCoordinates = coordinates.size() == 2 && latOk && lonOk && std::isfinite(m_latitude) &&
                       std::isfinite(m_longitude) && std::abs(m_latitude) <= 90 && std::abs(m_longitude) <= 180;
    if (!m_hasCoordinates)
        m_latitude = m_longitude = 0;
    emit destinationChanged();
}

QString DestinationDetailPageState::text(const char *key) const {
    return m_destination.value(QLatin1String(key)).toString();
}

QStringList DestinationDetailPageState::list(const char *key) const {
    return m_destination.value(QLatin1String(key)).toStringList();
}

QUrl DestinationDetailPageState::picture() const {
    const QString path = text("image");
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc:/") + path);
}

QUrl DestinationDetailPageState::directionsUrl() const {
    const Result<QUrl> service = Settings::current().directionsServiceUrl();
    if (!service || !m_hasCoordinates)
        return {};
    QString base = service->toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/maps/dir/?api=1&destination=") + shortest(m_latitude) + QLatin1Char(',') +
                shortest(m_longitude));
}

QString DestinationDetailPageState::shareText() const {
    return //: The text shared about a destination: %1 its name, %2 its town
    tr("Check out %1 in %2, Tunisia!")
        .arg(QCoreApplication::translate("Destinations", title().toUtf8().constData()),
             QCoreApplication::translate("Destinations", location().toUtf8().constData()));
}

void DestinationDetailPageState::_launchUrl(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        qCDebug(lcUi).noquote() << QStringLiteral("Failed to open URL: not an address: ") + address;
        return;
    }
    if (!Platform::instance().urlLauncher().openUrl(url))
        qCDebug(lcUi).noquote() << QStringLiteral("Failed to open URL: no application opened ") + address;
}

void DestinationDetailPageState::_openInMaps() {
    const Result<QUrl> service = Settings::current().directionsServiceUrl();
    if (!service) {
        qCDebug(lcUi).noquote() << QStringLiteral("Failed to open maps: ") + service.error();
        return;
    }
    const QUrl link = directionsUrl();
    if (link.isEmpty()) {
        qCDebug(lcUi).noquote() << QStringLiteral("Failed to open maps: the destination has no coordinates");
        return;
    }
    if (!Platform::instance().urlLauncher().openUrl(link))
        qCDebug(lcUi).noquote() << QStringLiteral("Failed to open maps: no application opened ") + link.toString();
}

void DestinationDetailPageState::_shareDestination() {
    Platform::instance().clipboard().setText(shareText());
    Overlay::instance()->showMessage(tr("Copied to the clipboard, ready to share"), Overlay::Tone::Plain);
}
