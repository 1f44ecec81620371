#pragma once

#include "AuthService.h"
#include "UserProvider.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The root's two services, found by every screen: the session service and the current-user holder.
// Each is made on first lookup with the directory URL from the settings and kept for the life of the
// process.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UserProvider *userProvider READ userProviderObject CONSTANT)
    Q_PROPERTY(AuthService *authService READ authServiceObject CONSTANT)

public:
    static AppServices *instance();
    static AppServices *create(QQmlEngine *, QJSEngine *);

    static AuthService &authService();
    static UserProvider &userProvider();
    // Releases both; the next lookup makes new ones (tests, after changing the settings).
    static void reset();

    UserProvider *userProviderObject() { return &userProvider(); }
    AuthService *authServiceObject() { return &authService(); }

private:
    // Not default-constructible, so QML uses create() and shares the one instance.
    explicit AppServices(QObject *parent)
        : QObject(parent) {}
};
