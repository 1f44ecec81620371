#pragma once

#include "AuthService.h"
#include "Result.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoroQmlTask>
#include <QCoroTask>

#include <optional>

class QQuickWindow;

// The current user record every screen reads (name, role). It changes only when loadCurrentUser
// reads the session back; logout leaves it as it was until the next load.
class UserProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root provides the one UserProvider.")
    Q_PROPERTY(QVariantMap currentUser READ currentUser NOTIFY changed)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY changed)
    Q_PROPERTY(QString role READ role NOTIFY changed)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    // With the directory URL from the settings.
    explicit UserProvider(QObject *parent = nullptr);
    explicit UserProvider(Result<QUrl> directoryUrl, QObject *parent = nullptr);

    // The held record; empty until the first successful load.
    QVariantMap currentUser() const { return m_currentUser.value_or(QVariantMap()); }
    const std::optional<QVariantMap> &record() const { return m_currentUser; }
    bool hasUser() const { return m_currentUser.has_value(); }
    QString role() const;
    // The role equals "admin" exactly.
    bool isAdmin() const;
    bool loading() const { return m_loading > 0; }

    // Reloads the record from the preferences store; completes when done.
    QCoro::Task<void> loadCurrentUser();
    Q_INVOKABLE QCoro::QmlTask loadCurrentUserForQml();

    // The window whose drawn frames pace the change notifications. Without one, they go out at once.
    void attachWindow(QQuickWindow *window);

    AuthService &authService() { return m_auth; }

signals:
    void changed();

private:
    void _safeNotifyListeners();
    void deliverPending();

    AuthService m_auth;
    std::optional<QVariantMap> m_currentUser;
    int m_loading = 0;
    QPointer<QQuickWindow> m_window;
    bool m_lifecycleReported = false;
    bool m_pending = false;
};
