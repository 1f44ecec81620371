#pragma once

#include "GoogleSheetsService.h"
#include "Result.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <QCoroTask>

#include <optional>

class PreferencesStore;

// Login against the user directory and the session kept in the preferences store
// ("loggedInUser", "currentUserData").
class AuthService : public QObject {
    Q_OBJECT

public:
    enum class LoginOutcome {
        SignedIn,
        // The directory was read and no user matched.
        NoMatch,
        // The directory could not be read or the session not saved; the "Oops!" dialog told why.
        Failed,
    };

    // With the directory URL from the settings.
    explicit AuthService(QObject *parent = nullptr);
    explicit AuthService(Result<QUrl> directoryUrl, QObject *parent = nullptr);

    // The keys of a current user record, in the order they are stored.
    static const QStringList &currentUserKeys();
    static inline const QString loggedInUserKey = QStringLiteral("loggedInUser");
    static inline const QString currentUserDataKey = QStringLiteral("currentUserData");

    // The directory's users (rows with at least nine cells, header skipped) as maps of the nine
    // column keys, in directory order. A directory without users is a failure.
    QCoro::Task<Result<QList<QVariantMap>>> fetchUsers();
    // The first user that findUser would pick from fetchUsers (nullopt when none matches), keeping no
    // other row of the directory in memory.
    QCoro::Task<Result<std::optional<QVariantMap>>> fetchUser(QString username, QString password);
    // True when the name and password match a user; the session is then stored. Never fails: errors
    // give false and, while `context` is still alive, the "oops" dialog.
    QCoro::Task<bool> login(QString username, QString password, QObject *context);
    // The same, telling a wrong password apart from a directory that could not be read.
    QCoro::Task<LoginOutcome> signIn(QString username, QString password, QObject *context);
    QCoro::Task<bool> isLoggedIn();
    // The stored record; nullopt when there is none; a failure when it is not a JSON object.
    QCoro::Task<Result<std::optional<QVariantMap>>> getCurrentUserData();
    // Removes "loggedInUser", then "currentUserData". False when the store could not make it durable.
    QCoro::Task<bool> logout();
    QCoro::Task<PreferencesStore *> getPrefsInstance();

    // The first user whose user name and password are both exactly equal; empty user names never match.
    static std::optional<QVariantMap> findUser(const QList<QVariantMap> &users, const QString &username,
                                               const QString &password);
    // The rule of findUser for one directory row.
    static bool matches(const QString &directoryName, const QString &directoryPassword,
                        const QString &username, const QString &password);
    // The current user record of a directory user: the eight keys, without the password.
    static QVariantMap currentUserRecord(const QVariantMap &user);
    // The record as one JSON object with its keys in stored order.
    static QByteArray currentUserJson(const QVariantMap &record);

    const Result<QUrl> &directoryUrl() const { return m_sheets.directoryUrl(); }
    GoogleSheetsService &sheetsService() { return m_sheets; }

private:
    void _showErrorDialog(const QString &message);

    GoogleSheetsService m_sheets;
};
