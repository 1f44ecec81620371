#include "AuthService.h"

#include "CsvParser.h"
#include "Logging.h"
#include "Overlay.h"
#include "PersonalState.h"
#include "Platform.h"
#include "Settings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <QCoroTimer>

#include <chrono>

namespace {

// The directory's columns by position; the header's wording is not used.
const QStringList &directoryKeys() {
    static const QStringList keys{
        QStringLiteral("id"),      QStringLiteral("username"), QStringLiteral("password"),
        QStringLiteral("role"),    QStringLiteral("name"),     QStringLiteral("lastname"),
        QStringLiteral("Country"), QStringLiteral("Branch"),   QStringLiteral("sex")};
    return keys;
}

QVariantMap userMap(const QStringList &cells) {
    const QStringList &keys = directoryKeys();
    QVariantMap user;
    for (qsizetype k = 0; k < keys.size(); ++k)
        user.insert(keys[k], cells[k]);
    return user;
}

// Calls `visit` with the cells of each user row: the header and rows of fewer than nine cells are
// skipped, and cells after the ninth are never kept. Completes with the text of what went wrong, or
// "": text that cannot be read as CSV, and a directory without a single user, which is no directory.
// A long directory is read in slices with the event loop running between them, so that the window
// keeps drawing; `text` must outlive the reading.
template <typename Visit> QCoro::Task<QString> readUsers(QStringView text, Visit visit) {
    using namespace std::chrono_literals;
    constexpr qint64 sliceMs = 8;
    const qsizetype columns = directoryKeys().size();
    CsvParser::Reader reader(text, columns);
    QStringList cells;
    qsizetype rows = 0;
    qsizetype users = 0;
    QElapsedTimer slice;
    slice.start();
    while (reader.next(cells)) {
        if (slice.elapsed() >= sliceMs) {
            co_await QCoro::sleepFor(0ms);
            slice.restart();
        }
        if (++rows == 1 || cells.size() < columns)
            continue;
        ++users;
        visit(std::as_const(cells));
    }
    QString problem = reader.error();
    if (problem.isEmpty() && users == 0)
        problem = QStringLiteral("the directory holds no users");
    if (!problem.isEmpty())
        qCCritical(lcSession).noquote() << QStringLiteral("Error fetching data: ") + problem;
    co_return problem;
}

QByteArray jsonString(const QString &text) {
    // A one-element array is the simplest way to get Qt's escaping of a lone string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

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
    const Result<QString> text = co_await m_sheets.fetchText();
    QList<QVariantMap> users;
    QString problem = text ? QString() : text.error();
    if (text)
        problem = co_await readUsers(*text, [&](const QStringList &cells) { users.append(userMap(cells)); });
    if (!problem.isEmpty())
        co_return Result<QList<QVariantMap>>::failure(tr("Failed to fetch users: ") + problem);
    co_return users;
}

QCoro::Task<Result<std::optional<QVariantMap>>> AuthService::fetchUser(QString username, QString password) {
    using R = Result<std::optional<QVariantMap>>;
    const Result<QString> text = co_await m_sheets.fetchText();
    // Only the matching row is kept: a directory of thousands of rows never becomes thousands of maps.
    std::optional<QVariantMap> match;
    QString problem = text ? QString() : text.error();
    if (text)
        problem = co_await readUsers(*text, [&](const QStringList &cells) {
            if (!match && matches(cells[1], cells[2], username, password))
                match = userMap(cells);
        });
    if (!problem.isEmpty())
        co_return R::failure(tr("Failed to fetch users: ") + problem);
    co_return match;
}

bool AuthService::matches(const QString &directoryName, const QString &directoryPassword,
                          const QString &username, const QString &password) {
    return !directoryName.isEmpty() && directoryName == username && directoryPassword == password;
}

std::optional<QVariantMap> AuthService::findUser(const QList<QVariantMap> &users, const QString &username,
                                                 const QString &password) {
    for (const QVariantMap &user : users) {
        if (matches(user.value(QStringLiteral("username")).toString(),
                    user.value(QStringLiteral("password")).toString(), username, password))
            return user;
    }
    return std::nullopt;
}

QVariantMap AuthService::currentUserRecord(const QVariantMap &user) {
    QVariantMap record;
    for (const QString &key : currentUserKeys())
        record.insert(key, user.value(key).toString());
    return record;
}

QByteArray AuthService::currentUserJson(const QVariantMap &record) {
    // Written by hand because QJsonObject sorts its keys, and the stored order is part of the format.
    QByteArray json("{");
    for (const QString &key : currentUserKeys()) {
        if (json.size() > 1)
            json += ',';
        json += jsonString(key) + ':' + jsonString(record.value(key).toString());
    }
    json += '}';
    return json;
}

QCoro::Task<bool> AuthService::login(QString username, QString password, QObject *context) {
    const LoginOutcome outcome = co_await signIn(std::move(username), std::move(password), context);
    co_return outcome == LoginOutcome::SignedIn;
}

QCoro::Task<AuthService::LoginOutcome> AuthService::signIn(QString username, QString password,
                                                           QObject *context) {
    const QPointer<QObject> screen(context);
    const QPointer<AuthService> self(this);
    const Result<std::optional<QVariantMap>> found = co_await fetchUser(username, password);
    if (!self)
        co_return LoginOutcome::Failed;
    if (!found) {
        if (screen)
            _showErrorDialog(found.error());
        co_return LoginOutcome::Failed;
    }
    const std::optional<QVariantMap> &user = *found;
    if (!user) {
        if (screen)
            qCDebug(lcSession) << "Invalid username or password";
        co_return LoginOutcome::NoMatch;
    }

    PreferencesStore *prefs = co_await getPrefsInstance();
    QString problem;
    // What belongs to the last person who signed in is put aside first, so nothing of theirs is
    // shown or sent as the new user's.
    const QString id = user->value(QStringLiteral("id")).toString();
    if (!PersonalState::signIn(*prefs, {username, id})) {
        problem = QStringLiteral("the session could not be saved on this device");
    } else if (!prefs->setString(loggedInUserKey, username)) {
        problem = QStringLiteral("the session could not be saved on this device");
    } else if (!prefs->setString(currentUserDataKey,
                                 QString::fromUtf8(currentUserJson(currentUserRecord(*user))))) {
        // Signed in with an older user's record would show that user's name and role: undo the sign-in.
        prefs->remove(loggedInUserKey);
        problem = QStringLiteral("the session could not be saved on this device");
    }
    if (!problem.isEmpty()) {
        qCCritical(lcSession).noquote() << "Error saving the session:" << problem;
        if (screen && self)
            _showErrorDialog(problem);
        co_return LoginOutcome::Failed;
    }
    co_return LoginOutcome::SignedIn;
}

QCoro::Task<bool> AuthService::isLoggedIn() {
    PreferencesStore *prefs = co_await getPrefsInstance();
    const bool signedIn = prefs->contains(loggedInUserKey);
    if (signedIn && PersonalState::owner(*prefs).username.isEmpty()) {
        // A session kept from before people were told apart: what the device holds is its user's.
        const Result<std::optional<QVariantMap>> user = co_await getCurrentUserData();
        const QString id = user && user->has_value() ? (*user)->value(QStringLiteral("id")).toString() : QString();
        PersonalState::claim(*prefs, {prefs->getString(loggedInUserKey).value_or(QString()), id});
    }
    co_return signedIn;
}

QCoro::Task<Result<std::optional<QVariantMap>>> AuthService::getCurrentUserData() {
    using R = Result<std::optional<QVariantMap>>;
    PreferencesStore *prefs = co_await getPrefsInstance();
    if (!prefs->contains(currentUserDataKey))
        co_return std::optional<QVariantMap>();
    const std::optional<QString> text = prefs->getString(currentUserDataKey);
    if (!text)
        co_return R::failure(QStringLiteral("\"currentUserData\" is not text"));
    // A directory row is a few hundred characters: anything this large was not written by a sign-in,
    // and would stall every screen that shows the name.
    constexpr qsizetype largestRecord = 64 * 1024;
    if (text->size() > largestRecord)
        co_return R::failure(QStringLiteral("\"currentUserData\" is too large (%1 characters)").arg(text->size()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (!doc.isObject()) {
        QString message = QStringLiteral("\"currentUserData\" is not a JSON object");
        if (error.error != QJsonParseError::NoError)
            message += QStringLiteral(" (%1 at offset %2)").arg(error.errorString()).arg(error.offset);
        co_return R::failure(message);
    }
    QVariantMap record;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        record.insert(it.key(),
                      it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
    co_return std::optional<QVariantMap>(record);
}

QCoro::Task<bool> AuthService::logout() {
    PreferencesStore *prefs = co_await getPrefsInstance();
    const bool signedOut = prefs->remove(loggedInUserKey);
    const bool cleared = prefs->remove(currentUserDataKey);
    if (!signedOut || !cleared)
        qCCritical(lcSession) << "Error logging out: the preferences store could not be written";
    co_return signedOut &&cleared;
}

QCoro::Task<PreferencesStore *> AuthService::getPrefsInstance() {
    co_return &Platform::instance().preferences();
}

void AuthService::_showErrorDialog(const QString &message) {
    Overlay::instance()->showDialog(
        Overlay::Dialog::Oops,
        {{QStringLiteral("message"), tr("An error occurred: ") + message}});
}
