#include "Connectivity.h"

#include "Device.h"
#include "Logging.h"
#include "ProcessState.h"

#include <QCoreApplication>
#include <QNetworkInformation>

#include <memory>

namespace {
PerDevice<std::unique_ptr<Connectivity>> slot;
bool platformWatched = false;

const bool registered = ProcessState::add("connectivity", [] {
    slot.reset();
    platformWatched = false;
});
} // namespace

Connectivity &Connectivity::instance() {
    if (!slot)
        slot = std::make_unique<Connectivity>();
    return **&slot;
}

void Connectivity::noteAnswer() {
    if (m_reachable)
        return;
    m_reachable = true;
    emit reachableChanged();
    emit cameBack();
}

void Connectivity::noteNoConnection() {
    if (!m_reachable)
        return;
    m_reachable = false;
    emit reachableChanged();
}

void Connectivity::notePlatformOnline() {
    const bool was = m_reachable;
    m_reachable = true;
    if (!was)
        emit reachableChanged();
    emit cameBack();
}

void Connectivity::watchPlatform() {
    if (platformWatched || !QCoreApplication::instance())
        return;
    platformWatched = true;
    // Qt 6.4: a backend per platform (NetworkManager on Linux, the system's own elsewhere); on a
    // system without one, load fails and the requests' findings are all there is.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCDebug(lcApp) << "no network reachability backend; retrying on the app's own schedule";
        return;
    }
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
        return;
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, QCoreApplication::instance(),
                     [](QNetworkInformation::Reachability reachability) {
                         if (reachability == QNetworkInformation::Reachability::Online ||
                             reachability == QNetworkInformation::Reachability::Site)
                             Connectivity::instance().notePlatformOnline();
                     });
}
