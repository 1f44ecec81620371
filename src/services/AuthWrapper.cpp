#include "AuthWrapper.h"

#include "AppServices.h"
#include "AuthService.h"
#include "Logging.h"
#include "Navigation.h"
#include "ProcessState.h"
#include "Timings.h"
#include "UserProvider.h"

#include <QCoroTimer>
#include <QTimer>

namespace {
AuthWrapper::SessionCheck &sessionCheck() {
    static AuthWrapper::SessionCheck check;
    return check;
}

const bool registered = ProcessState::add("session check", [] { sessionCheck() = nullptr; });
} // namespace

AuthWrapper::AuthWrapper(QObject *parent)
    : ScreenState(parent)
    , m_minimumWaitMs(int(Timings::current().gateWait.count())) {}

void AuthWrapper::setMinimumWaitMs(int ms) {
    if (ms == m_minimumWaitMs)
        return;
    m_minimumWaitMs = ms;
    emit minimumWaitMsChanged();
}

void AuthWrapper::setSessionCheckForTesting(SessionCheck check) {
    sessionCheck() = std::move(check);
}

QCoro::Task<bool> AuthWrapper::isLoggedIn() {
    if (sessionCheck())
        co_return co_await sessionCheck()();
    co_return co_await AppServices::authService().isLoggedIn();
}

void AuthWrapper::_initializeApp() {
    if (m_started)
        return;
    m_started = true;
    initializeApp();
}

QCoro::Task<void> AuthWrapper::initializeApp() {
    QPointer<AuthWrapper> self(this);
    // Looked up once; the gate does not follow later changes of the record.
    UserProvider &users = AppServices::userProvider();
    QPointer<UserProvider> usersAlive(&users);

    // Both start now; the gate decides when both are done, so never before the minimum wait (a
    // precise timer: a coarse one may fire a little early).
    QTimer wait;
    wait.setTimerType(Qt::PreciseTimer);
    wait.setSingleShot(true);
    wait.start(m_minimumWaitMs);
    const bool signedIn = co_await isLoggedIn();
    if (wait.isActive())
        co_await wait;
    if (!ScreenState::stillShown(self))
        co_return;

    if (signedIn) {
        if (usersAlive)
            co_await usersAlive->loadCurrentUser();
        if (!ScreenState::stillShown(self))
            co_return;
        emit self->decided(true);
        Navigation::instance()->replace(ScreenId::HomeScreen);
    } else {
        emit self->decided(false);
        Navigation::instance()->replace(ScreenId::LoginScreen);
    }
}
