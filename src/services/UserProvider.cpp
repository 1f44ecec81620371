#include "UserProvider.h"

#include "Logging.h"
#include "Settings.h"

#include <QGuiApplication>
#include <QQuickWindow>

UserProvider::UserProvider(QObject *parent)
    : UserProvider(Settings::current().directoryUrl(), parent) {}

UserProvider::UserProvider(Result<QUrl> directoryUrl, QObject *parent)
    : QObject(parent)
    , m_auth(std::move(directoryUrl)) {
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this] { m_lifecycleReported = true; });
}

QString UserProvider::role() const {
    return currentUser().value(QStringLiteral("role")).toString();
}

bool UserProvider::isAdmin() const {
    return role() == QLatin1String("admin");
}

QCoro::Task<void> UserProvider::loadCurrentUser() {
    const QPointer<UserProvider> self(this);
    ++m_loading;
    _safeNotifyListeners();
    const Result<std::optional<QVariantMap>> record = co_await m_auth.getCurrentUserData();
    if (!self)
        co_return;
    if (!record)
        qCWarning(lcSession).noquote() << QStringLiteral("Error loading user: ") + record.error();
    else if (record->has_value())
        m_currentUser = **record;
    --m_loading;
    _safeNotifyListeners();
}

void UserProvider::attachWindow(QQuickWindow *window) {
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window) {
        deliverPending();
        return;
    }
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        m_lifecycleReported = true;
        deliverPending();
    });
    // A window that goes away draws no more frames: what waits for one goes out now.
    connect(window, &QObject::destroyed, this, &UserProvider::deliverPending);
}

void UserProvider::_safeNotifyListeners() {
    // Before the first frame (or with no window at all) nothing is being built yet: tell at once.
    if (!m_window || !m_lifecycleReported) {
        emit changed();
        return;
    }
    // Afterwards, never in the middle of building a screen: after the next drawn frame. Waiting does
    // not ask for a frame; a pending one is enough, and several changes go out as one.
    m_pending = true;
}

void UserProvider::deliverPending() {
    if (!m_pending)
        return;
    m_pending = false;
    emit changed();
}
