#pragma once

#include "ScreenState.h"

#include <QCoroTask>

#include <functional>

// The session gate: shown first at start-up and after logout. It keeps the splash up for at least
// the minimum wait while it asks whether a user is signed in, then replaces itself with the home or
// the login screen. The view is AuthWrapper.qml.
class AuthWrapper : public ScreenState {
    Q_OBJECT
    QML_NAMED_ELEMENT(AuthWrapperState)
    Q_PROPERTY(int minimumWaitMs READ minimumWaitMs WRITE setMinimumWaitMs NOTIFY minimumWaitMsChanged)

public:
    using SessionCheck = std::function<QCoro::Task<bool>()>;

    // With the minimum wait of Timings::current().gateWait.
    explicit AuthWrapper(QObject *parent = nullptr);

    int minimumWaitMs() const { return m_minimumWaitMs; }
    void setMinimumWaitMs(int ms);

    // Replaces isLoggedIn of the root's AuthService (nullptr restores it); for tests of a slow check.
    static void setSessionCheckForTesting(SessionCheck check);

    // Runs once, when the gate is first shown; nobody waits for it.
    Q_INVOKABLE void _initializeApp();

signals:
    void minimumWaitMsChanged();
    // The gate has decided; the same moment it asks the navigation to replace it.
    void decided(bool signedIn);

private:
    QCoro::Task<void> initializeApp();
    static QCoro::Task<bool> isLoggedIn();

    int m_minimumWaitMs;
    bool m_started = false;
};
