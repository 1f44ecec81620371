#include "Network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace {
QPointer<QNetworkAccessManager> nam;
}

QNetworkAccessManager &Network::manager() {
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        nam->setAutoDeleteReplies(false);
    }
    return *nam;
}

void Network::shutdown() {
    delete nam;
}
