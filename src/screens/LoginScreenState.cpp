#include "LoginScreenState.h"

#include "AppServices.h"
#include "AuthService.h"
#include "Navigation.h"
#include "Overlay.h"
#include "UserProvider.h"

LoginScreenState::LoginScreenState(QObject *parent)
    : ScreenState(parent) {}

void LoginScreenState::setUsername(const QString &text) {
    if (text == m_username)
        return;
    m_username = text;
    emit usernameChanged();
}

void LoginScreenState::setPassword(const QString &text) {
    if (text == m_password)
        return;
    m_password = text;
    emit passwordChanged();
}

void LoginScreenState::setPasswordHidden(bool hidden) {
    if (hidden == m_passwordHidden)
        return;
    m_passwordHidden = hidden;
    emit passwordHiddenChanged();
}

void LoginScreenState::setLoginRunning(bool running) {
    if (running == m_loginRunning)
        return;
    m_loginRunning = running;
    emit loginRunningChanged();
}

void LoginScreenState::_handleLogin() {
    handleLogin();
}

QCoro::Task<void> LoginScreenState::handleLogin() {
    // The spinner replaces the button, so a second press cannot start a second login.
    if (m_loginRunning)
        co_return;
    setLoginRunning(true);

    QPointer<LoginScreenState> self(this);
    AuthService &auth = AppServices::authService();
    QPointer<UserProvider> users(&AppServices::userProvider());

    // Empty texts are not refused here: they go to the directory like any others.
    using Outcome = AuthService::LoginOutcome;
    const Outcome outcome = co_await auth.signIn(m_username.trimmed(), m_password.trimmed(), this);
    if (outcome == Outcome::SignedIn && ScreenState::stillShown(self)) {
        if (users)
            co_await users->loadCurrentUser();
        // The login screen is the bottom of the stack; the terms page may have been opened over it
        // while the login ran. Replacing everything keeps back from leading to either of them.
        if (ScreenState::stillShown(self))
            Navigation::instance()->clearAll(ScreenId::HomeScreen);
    } else if (outcome == Outcome::NoMatch && ScreenState::stillShown(self)) {
        // A directory that could not be read has said so in its own dialog: the password may be right.
        self->_showLoginFailedDialog();
    }
    if (ScreenState::stillShown(self))
        self->setLoginRunning(false);
}

void LoginScreenState::_showLoginFailedDialog() {
    Overlay::instance()->showDialog(Overlay::Dialog::LoginFailed);
}

void LoginScreenState::openTerms() {
    Navigation::instance()->push(ScreenId::TermsAndConditionsPage);
}
