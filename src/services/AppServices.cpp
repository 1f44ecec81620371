#include "AppServices.h"

#include "ProcessState.h"
#include "Settings.h"

#include <QCoreApplication>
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

const bool registered = ProcessState::add("root services", &AppServices::reset);
} // namespace

AuthService &AppServices::authService() {
    if (!auth())
        auth() = new AuthService(Settings::current().directoryUrl(), QCoreApplication::instance());
    return *auth();
}

UserProvider &AppServices::userProvider() {
    if (!users())
        users() = new UserProvider(Settings::current().directoryUrl(), QCoreApplication::instance());
    return *users();
}

void AppServices::reset() {
    delete auth().data();
    delete users().data();
}
