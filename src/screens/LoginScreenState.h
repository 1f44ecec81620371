#pragma once

#include "ScreenState.h"

#include <QCoroTask>
#include <QString>

// The login screen: the two typed texts, whether the password is hidden and whether a login runs.
class LoginScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordHidden READ passwordHidden WRITE setPasswordHidden NOTIFY passwordHiddenChanged)
    Q_PROPERTY(bool loginRunning READ loginRunning NOTIFY loginRunningChanged)

public:
    explicit LoginScreenState(QObject *parent = nullptr);

    QString username() const { return m_username; }
    void setUsername(const QString &text);
    QString password() const { return m_password; }
    void setPassword(const QString &text);
    bool passwordHidden() const { return m_passwordHidden; }
    void setPasswordHidden(bool hidden);
    bool loginRunning() const { return m_loginRunning; }

    Q_INVOKABLE void togglePasswordHidden() { setPasswordHidden(!m_passwordHidden); }
    // "Login": checks the typed texts against the directory; opens the home or the failure dialog.
    Q_INVOKABLE void _handleLogin();
    Q_INVOKABLE void _showLoginFailedDialog();
    // "Review and Agree to Terms": the terms page on top of this screen.
    Q_INVOKABLE void openTerms();

    // Completes when the login attempt is over (for tests and callers that want to wait).
    QCoro::Task<void> handleLogin();

signals:
    void usernameChanged();
    void passwordChanged();
    void passwordHiddenChanged();
    void loginRunningChanged();

private:
    void setLoginRunning(bool running);

    QString m_username;
    QString m_password;
    bool m_passwordHidden = true;
    bool m_loginRunning = false;
};
