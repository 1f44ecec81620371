#include "AuthService.h"

#include "Platform.h"
#include "Settings.h"

AuthService::AuthService(QObject *parent)
    : AuthService(Settings::current().directoryUrl(), parent) {}

AuthService::AuthService(Result<QUrl> directoryUrl, QObject *parent)
    : QObject(parent)
    , m_sheets(std::move(directoryUrl)) {}

const QStringList &AuthService::currentUserKeys() {
    static const QStringList keys{QStringLiteral("id"),       QStringLiteral("username"),
                                  QStringLiteral("role"),     QStringLiteral("name"),
                                  QStringLiteral("lastname"), QStringLiteral("Country"),
                                  QStringLiteral("Branch"),   QStringLiteral("sex")};
    return keys;
}

QCoro::Task<Result<QList<QVariantMap>>> AuthService::fetchUsers() {
    co_return QList<QVariantMap>();
}
QCoro::Task<bool> AuthService::login(QString, QString, QObject *) {
    co_return false;
}
QCoro::Task<bool> AuthService::isLoggedIn() {
    co_return false;
}
QCoro::Task<Result<std::optional<QVariantMap>>> AuthService::getCurrentUserData() {
    co_return std::optional<QVariantMap>();
}
QCoro::Task<bool> AuthService::logout() {
    co_return true;
}
QCoro::Task<PreferencesStore *> AuthService::getPrefsInstance() {
    co_return &Platform::instance().preferences();
}

QCoro::QmlTask AuthService::loginForQml(const QString &username, const QString &password, QObject *context) {
    return login(username, password, context);
}
QCoro::QmlTask AuthService::isLoggedInForQml() {
    return isLoggedIn();
}
QCoro::QmlTask AuthService::logoutForQml() {
    return logout();
}

std::optional<QVariantMap> AuthService::findUser(const QList<QVariantMap> &, const QString &,
                                                 const QString &) {
    return std::nullopt;
}
QVariantMap AuthService::currentUserRecord(const QVariantMap &) {
    return {};
}
QByteArray AuthService::currentUserJson(const QVariantMap &) {
    return "{}";
}
void AuthService::_showErrorDialog(const QString &) {}
