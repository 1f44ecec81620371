#include "AppServices.h"

#include "AuthService.h"
#include "Settings.h"
#include "UserProvider.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

namespace {
QPointer<AuthService> &auth() {
    static QPointer<AuthService> service;
    return service;
}

QPointer<UserProvider> &users() {
    static QPointer<UserProvider> provider;
    return provider;
}
} // namespace

AppServices *AppServices::instance() {
    static QPointer<AppServices> services;
    if (!services)
        services = new AppServices(QCoreApplication::instance());
    return services;
}

AppServices *AppServices::create(QQmlEngine *, QJSEngine *) {
    AppServices *services = instance();
    QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
    return services;
}

AuthService &AppServices::authService() {
    if (!auth()) {
        auth() = new AuthService(Settings::current().directoryUrl(), instance());
        QJSEngine::setObjectOwnership(auth(), QJSEngine::CppOwnership);
    }
    return *auth();
}

UserProvider &AppServices::userProvider() {
    if (!users()) {
        users() = new UserProvider(Settings::current().directoryUrl(), instance());
        QJSEngine::setObjectOwnership(users(), QJSEngine::CppOwnership);
    }
    return *users();
}

void AppServices::reset() {
    delete auth().data();
    delete users().data();
}
