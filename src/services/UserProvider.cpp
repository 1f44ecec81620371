#include "UserProvider.h"

#include <QQuickWindow>

UserProvider::UserProvider(QObject *parent)
    : QObject(parent)
    , m_auth() {}

UserProvider::UserProvider(Result<QUrl> directoryUrl, QObject *parent)
    : QObject(parent)
    , m_auth(std::move(directoryUrl)) {}

QString UserProvider::role() const {
    return currentUser().value(QStringLiteral("role")).toString();
}
bool UserProvider::isAdmin() const {
    return role() == QLatin1String("admin");
}
QCoro::Task<void> UserProvider::loadCurrentUser() {
    co_return;
}
QCoro::QmlTask UserProvider::loadCurrentUserForQml() {
    return loadCurrentUser();
}
void UserProvider::attachWindow(QQuickWindow *window) {
    m_window = window;
}
void UserProvider::_safeNotifyListeners() {
    emit changed();
}
void UserProvider::deliverPending() {}
