#pragma once

#include "AuthService.h"
#include "UserProvider.h"

#include <QCoroTask>

#include <functional>

// The root's two services, found by every screen's state: the session service and the current-user
// holder. Each is made on first lookup with the directory URL from the settings and kept for the
// life of the process.
class AppServices {
public:
    static AuthService &authService();
    static UserProvider &userProvider();
    // Releases both; the next lookup makes new ones (a fresh process state).
    static void reset();
};
