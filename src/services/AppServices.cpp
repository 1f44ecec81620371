#include "AppServices.h"

#include "Device.h"
#include "ProcessState.h"
#include "Settings.h"

#include <QPointer>

namespace {
QPointer<AuthService> &auth() {
    static PerDevice<QPointer<AuthService>> service;
    return service.current();
}

QPointer<UserProvider> &users() {
    static PerDevice<QPointer<UserProvider>> provider;
    return provider.current();
}

const bool registered = ProcessState::add("root services", &AppServices::reset);
} // namespace

AuthService &AppServices::authService() {
    if (!auth())
        auth() = new AuthService(Settings::current().directoryUrl(), Device::owner());
    return *auth();
}

UserProvider &AppServices::userProvider() {
    if (!users())
        users() = new UserProvider(Settings::current().directoryUrl(), Device::owner());
    return *users();
}

void AppServices::reset() {
    delete auth().data();
    delete users().data();
}
