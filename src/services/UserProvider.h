#pragma once

#include "AuthService.h"
#include "Result.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <QCoroTask>

#include <optional>

class QQuickWindow;

// The current user record every screen reads (name, role). It changes only when loadCurrentUser
// reads the session back; logout leaves it as it was until the next load.
class UserProvider : public QObject {
    Q_OBJECT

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
